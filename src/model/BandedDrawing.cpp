#include "model/BandedDrawing.h"

#include <QPainter>
#include <QRect>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CJwwDoc.h"
#include "model/PickIndex.h"

namespace {

/// Parts narrower or lower than this many pixels cost more in entities
/// drawn twice than they save.
constexpr int kLeastPartSide = 32;

}  // namespace

int BandedDrawing::DefaultBands() { return std::clamp(QThread::idealThreadCount(), 1, kMaxBands); }

BandedDrawing::BandedDrawing(int maxBands) : bands_(std::clamp(maxBands, 1, kMaxBands)) {}

BandedDrawing::~BandedDrawing() {
  if (pool_) pool_->waitForDone();
}

BandedDrawing::Grid BandedDrawing::PartsOf(int width, int height) const {
  // An entity that crosses a border between parts is visited and drawn by
  // each: of the grids of the most parts that fit, the one whose borders
  // are shortest.
  for (int n = bands_; n > 1; --n) {
    Grid best;
    long bestBorders = 0;
    for (int columns = 1; columns <= n; ++columns) {
      if (n % columns != 0) continue;
      const int rows = n / columns;
      if (width / columns < kLeastPartSide || height / rows < kLeastPartSide) continue;
      const long borders = static_cast<long>(columns - 1) * height + static_cast<long>(rows - 1) * width;
      if (best.columns == 0 || borders < bestBorders) {
        best = Grid{columns, rows};
        bestBorders = borders;
      }
    }
    if (best.columns != 0) return best;
  }
  return Grid{1, 1};
}

int BandedDrawing::PartCount(int width, int height) const {
  const Grid grid = PartsOf(width, height);
  return grid.columns * grid.rows;
}

void BandedDrawing::DrawAll(CJwwDoc& doc, QImage& image, const TDPrnCanvas2d& canvas, bool antialias,
                            int outputFlag, int blockFrames, const DrawColourMode* colourMode,
                            std::optional<QColor> background) {
  if (image.isNull()) return;
  if (doc.entities.empty()) {
    if (background) image.fill(*background);
    return;
  }
  const int width = image.width(), height = image.height();
  const Grid grid = PartsOf(width, height);
  const int n = grid.columns * grid.rows;
  while (static_cast<int>(canvases_.size()) < n) canvases_.push_back(std::make_unique<TDPrnCanvas2d>());
  tallies_.resize(static_cast<std::size_t>(n));

  // Every part paints the image's own pixels through an image object of
  // its own (a painter per image); its clip keeps it within its rectangle.
  uchar* const bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const QImage::Format format = image.format();
  // Whether the index is current is looked at once, not by every part in
  // turn.
  const PickIndex* index = doc.drawThroughIndex && !canvas.printing ? &doc.CurrentPickIndex() : nullptr;
  auto drawBand = [&, bits](int k) {
    TDPrnCanvas2d& bandCanvas = *canvases_[static_cast<std::size_t>(k)];
    bandCanvas.CopySettingsFrom(canvas);
    BlockDrawTally& tally = tallies_[static_cast<std::size_t>(k)];
    tally.Clear();
    const int column = k % grid.columns, row = k / grid.columns;
    const int left = width * column / grid.columns, right = width * (column + 1) / grid.columns;
    const int top = height * row / grid.rows, bottom = height * (row + 1) / grid.rows;
    const QRect rect(left, top, right - left, bottom - top);
    QImage band(bits, width, height, stride, format);
    QPainter painter(&band);
    if (background) {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(rect, *background);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    if (n > 1) painter.setClipRect(rect);
    doc.DrawAllNoting(painter, bandCanvas, outputFlag, blockFrames, colourMode, tally, index);
  };
  // The pool's own wait for its tasks would end its threads too, and each
  // picture would start them anew; the bands count down here instead.
  if (n > 1) {
    if (!pool_) {
      pool_ = std::make_unique<QThreadPool>();
      pool_->setMaxThreadCount(bands_ - 1);
    }
    {
      const std::lock_guard lock(mutex_);
      running_ = n - 1;
    }
    for (int k = 1; k < n; ++k)
      pool_->start([this, &drawBand, k] {
        drawBand(k);
        const std::lock_guard lock(mutex_);
        if (--running_ == 0) bandsEnded_.notify_all();
      });
  }
  drawBand(0);
  if (n > 1) {
    std::unique_lock lock(mutex_);
    bandsEnded_.wait(lock, [this] { return running_ == 0; });
  }

  // The picture is whole unless the image leaves part of the device out.
  const double zoom = canvas.outputZoom;
  const bool partial = width < canvas.DeviceWidth() * zoom - 0.5 || height < canvas.DeviceHeight() * zoom - 0.5;
  if (!partial) doc.ResetBlockDrawFlags();
  for (int k = 1; k < n; ++k) tallies_[0].Merge(tallies_[static_cast<std::size_t>(k)]);
  tallies_[0].Apply();
}
