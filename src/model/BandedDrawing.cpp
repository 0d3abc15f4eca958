#include "model/BandedDrawing.h"

#include <QPainter>
#include <QRect>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cmath>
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

namespace {

std::vector<double> EvenEdges(int size, int count) {
  std::vector<double> edges(static_cast<std::size_t>(count) + 1);
  for (int j = 0; j <= count; ++j) edges[static_cast<std::size_t>(j)] = static_cast<double>(size) * j / count;
  return edges;
}

}  // namespace

void BandedDrawing::ShareByCost(std::vector<double>& edges, const std::vector<double>& costs, double least) {
  const std::size_t n = costs.size();
  if (n < 2 || edges.size() != n + 1) return;
  double total = 0;
  for (double c : costs) total += c;
  if (!(total > 0) || !std::isfinite(total)) return;
  std::vector<double> target(edges);
  std::size_t span = 0;
  double before = 0;  // the cost of the spans left of `span`
  for (std::size_t j = 1; j < n; ++j) {
    const double want = total * static_cast<double>(j) / static_cast<double>(n);
    while (span + 1 < n && before + costs[span] < want) before += costs[span++];
    const double into = costs[span] > 0 ? std::clamp((want - before) / costs[span], 0.0, 1.0) : 0.5;
    target[j] = edges[span] + into * (edges[span + 1] - edges[span]);
  }
  for (std::size_t j = 1; j < n; ++j) target[j] = edges[j] + kShareStep * (target[j] - edges[j]);
  // Keep every span at least `least` wide: from the left, then from the
  // right.
  const double lo = edges.front(), hi = edges.back();
  if (least * static_cast<double>(n) > hi - lo) return;
  for (std::size_t j = 1; j < n; ++j) target[j] = std::max(target[j], target[j - 1] + least);
  target[n] = hi;
  for (std::size_t j = n - 1; j >= 1; --j) target[j] = std::min(target[j], target[j + 1] - least);
  target[0] = lo;
  edges = std::move(target);
}

void BandedDrawing::CutParts(int width, int height, Grid grid) {
  const std::size_t columns = static_cast<std::size_t>(grid.columns), rows = static_cast<std::size_t>(grid.rows);
  const bool fresh = width != cutWidth_ || height != cutHeight_ || grid.columns != cutGrid_.columns ||
                     grid.rows != cutGrid_.rows || parts_.size() != columns * rows;
  if (fresh) {
    cutWidth_ = width;
    cutHeight_ = height;
    cutGrid_ = grid;
    columnEdges_ = EvenEdges(width, grid.columns);
    rowEdges_.assign(columns, EvenEdges(height, grid.rows));
  } else {
    // Part k lies in column k % columns, row k / columns.
    std::vector<double> columnCosts(columns, 0.0);
    for (std::size_t k = 0; k < parts_.size(); ++k) columnCosts[k % columns] += parts_[k].seconds;
    ShareByCost(columnEdges_, columnCosts, kLeastPartSide);
    for (std::size_t c = 0; c < columns; ++c) {
      std::vector<double> rowCosts(rows);
      for (std::size_t r = 0; r < rows; ++r) rowCosts[r] = parts_[r * columns + c].seconds;
      ShareByCost(rowEdges_[c], rowCosts, kLeastPartSide);
    }
  }
  parts_.assign(columns * rows, Part{});
  for (std::size_t k = 0; k < parts_.size(); ++k) {
    const std::size_t c = k % columns, r = k / columns;
    Part& part = parts_[k];
    part.left = static_cast<int>(std::lround(columnEdges_[c]));
    part.right = static_cast<int>(std::lround(columnEdges_[c + 1]));
    part.top = static_cast<int>(std::lround(rowEdges_[c][r]));
    part.bottom = static_cast<int>(std::lround(rowEdges_[c][r + 1]));
  }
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
  CutParts(width, height, grid);
  auto drawBand = [&, bits](int k) {
    TDPrnCanvas2d& bandCanvas = *canvases_[static_cast<std::size_t>(k)];
    bandCanvas.CopySettingsFrom(canvas);
    BlockDrawTally& tally = tallies_[static_cast<std::size_t>(k)];
    tally.Clear();
    Part& part = parts_[static_cast<std::size_t>(k)];
    const auto started = std::chrono::steady_clock::now();
    const QRect rect(part.left, part.top, part.right - part.left, part.bottom - part.top);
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
    painter.end();
    part.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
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
