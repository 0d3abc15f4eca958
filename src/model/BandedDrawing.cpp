#include "model/BandedDrawing.h"

#include <QPainter>
#include <QRect>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CJwwDoc.h"

namespace {

/// Bands thinner than this many rows cost more in entities drawn twice
/// than they save.
constexpr int kLeastRowsPerBand = 32;

}  // namespace

int BandedDrawing::DefaultBands() { return std::clamp(QThread::idealThreadCount(), 1, kMaxBands); }

BandedDrawing::BandedDrawing(int maxBands) : bands_(std::clamp(maxBands, 1, kMaxBands)) {}

BandedDrawing::~BandedDrawing() {
  if (pool_) pool_->waitForDone();
}

int BandedDrawing::BandCount(int height) const { return std::clamp(height / kLeastRowsPerBand, 1, bands_); }

void BandedDrawing::DrawAll(CJwwDoc& doc, QImage& image, const TDPrnCanvas2d& canvas, bool antialias,
                            int outputFlag, int blockFrames, const DrawColourMode* colourMode) {
  if (doc.entities.empty() || image.isNull()) return;
  const int n = BandCount(image.height());
  while (static_cast<int>(canvases_.size()) < n) canvases_.push_back(std::make_unique<TDPrnCanvas2d>());
  tallies_.resize(static_cast<std::size_t>(n));

  // Every band paints the image's own pixels through an image object of
  // its own (a painter per image); its clip keeps it within its rows.
  uchar* const bits = image.bits();
  const int width = image.width(), height = image.height();
  const qsizetype stride = image.bytesPerLine();
  const QImage::Format format = image.format();
  auto drawBand = [&, bits](int k) {
    TDPrnCanvas2d& bandCanvas = *canvases_[static_cast<std::size_t>(k)];
    bandCanvas.CopySettingsFrom(canvas);
    BlockDrawTally& tally = tallies_[static_cast<std::size_t>(k)];
    tally.Clear();
    const int top = height * k / n, bottom = height * (k + 1) / n;
    QImage band(bits, width, height, stride, format);
    QPainter painter(&band);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    if (n > 1) painter.setClipRect(QRect(0, top, width, bottom - top));
    doc.DrawAllNoting(painter, bandCanvas, outputFlag, blockFrames, colourMode, tally);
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
