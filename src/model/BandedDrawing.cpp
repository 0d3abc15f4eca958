#include "model/BandedDrawing.h"

#include <QPainter>
#include <QRect>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CJwwDoc.h"
#include "model/PickIndex.h"

namespace {

/// Parts narrower or lower than this many pixels cost more in entities
/// drawn twice than they save.
constexpr int kLeastPartSide = 32;

// Set only by tests; looked at only when a thread is to start.
std::atomic<bool> g_threadStartFault{false};
// Set only by tests; looked at once per picture.
std::atomic<bool> g_partsLeftToThreads{false};

}  // namespace

int BandedDrawing::DefaultBands() { return std::clamp(QThread::idealThreadCount(), 1, kMaxBands); }

BandedDrawing::BandedDrawing(int maxBands) : bands_(std::clamp(maxBands, 1, kMaxBands)) {}

BandedDrawing::~BandedDrawing() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  partsWaiting_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandedDrawing::SetThreadStartFault(bool on) { g_threadStartFault.store(on, std::memory_order_relaxed); }

void BandedDrawing::SetPartsLeftToThreads(bool on) { g_partsLeftToThreads.store(on, std::memory_order_relaxed); }

void BandedDrawing::StartThreads(int count) {
  try {
    while (static_cast<int>(threads_.size()) < count) {
      if (g_threadStartFault.load(std::memory_order_relaxed))
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      threads_.emplace_back([this] { DrawClaimedParts(); });
    }
  } catch (const std::exception&) {
    // Refused (at the system's limit of threads, or with the address space
    // used up): the threads that run, the caller among them, draw the
    // parts, and the next picture asks again.
  }
}

void BandedDrawing::DrawClaimedParts() {
  std::unique_lock lock(mutex_);
  for (;;) {
    partsWaiting_.wait(lock, [this] { return closing_ || nextPart_ < partCount_; });
    if (closing_) return;
    DrawPartsLeft(lock);
  }
}

void BandedDrawing::DrawPartsLeft(std::unique_lock<std::mutex>& lock) {
  while (nextPart_ < partCount_) {
    const int k = nextPart_++;
    lock.unlock();
    drawPart_(k);
    lock.lock();
    if (++partsDone_ == partCount_) partsEnded_.notify_all();
  }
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

std::vector<double> BandedDrawing::EdgesByCost(double lo, double hi, const std::vector<double>& stripCosts,
                                               int spans, double least) {
  std::vector<double> edges(static_cast<std::size_t>(std::max(spans, 1)) + 1);
  const std::size_t n = edges.size() - 1, strips = stripCosts.size();
  for (std::size_t j = 0; j <= n; ++j) edges[j] = lo + (hi - lo) * static_cast<double>(j) / static_cast<double>(n);
  std::vector<double> costs(strips);
  double total = 0;
  for (std::size_t i = 0; i < strips; ++i) total += costs[i] = stripCosts[i] > 0 ? stripCosts[i] : 0.0;
  if (n < 2 || strips == 0 || !(total > 0) || !std::isfinite(total)) return edges;
  const double strip = (hi - lo) / static_cast<double>(strips);
  std::size_t k = 0;
  double before = 0;  // the cost of the strips left of strip k
  for (std::size_t j = 1; j < n; ++j) {
    const double want = total * static_cast<double>(j) / static_cast<double>(n);
    while (k + 1 < strips && before + costs[k] < want) before += costs[k++];
    const double into = costs[k] > 0 ? std::clamp((want - before) / costs[k], 0.0, 1.0) : 0.5;
    edges[j] = lo + (static_cast<double>(k) + into) * strip;
  }
  // Every span at least `least` wide: from the left, then from the right.
  if (least * static_cast<double>(n) > hi - lo) return edges;
  for (std::size_t j = 1; j < n; ++j) edges[j] = std::max(edges[j], edges[j - 1] + least);
  for (std::size_t j = n - 1; j >= 1; --j) edges[j] = std::min(edges[j], edges[j + 1] - least);
  return edges;
}

void BandedDrawing::CutParts(int width, int height, Grid grid, const TDPrnCanvas2d& canvas, const PickIndex* index) {
  const std::size_t columns = static_cast<std::size_t>(grid.columns), rows = static_cast<std::size_t>(grid.rows);
  // What a rectangle of the image costs: the entities that lie in it, and
  // a little for its pixels, so that empty parts do not shrink to nothing.
  const double z = canvas.outputZoom > 0 ? canvas.outputZoom : 1.0;
  auto entitiesIn = [&](double x0, double y0, double x1, double y1) {
    double ax = x0 / z, ay = y0 / z, bx = x1 / z, by = y1 / z;
    canvas.DeviceToWorld(ax, ay);
    canvas.DeviceToWorld(bx, by);
    return index->BoxShareIn(
        PickBox{std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
  };
  // Nothing to cost with one span, or without an index: even spans.
  auto costs = [&](double x0, double y0, double x1, double y1, bool across, int spans) {
    std::vector<double> strips;
    if (!index || spans < 2) return strips;
    strips.resize(kCostStrips);
    double total = 0;
    for (int i = 0; i < kCostStrips; ++i) {
      const double f0 = static_cast<double>(i) / kCostStrips, f1 = static_cast<double>(i + 1) / kCostStrips;
      strips[static_cast<std::size_t>(i)] = across ? entitiesIn(x0 + (x1 - x0) * f0, y0, x0 + (x1 - x0) * f1, y1)
                                                   : entitiesIn(x0, y0 + (y1 - y0) * f0, x1, y0 + (y1 - y0) * f1);
      total += strips[static_cast<std::size_t>(i)];
    }
    for (double& c : strips) c += kPixelShare * total / kCostStrips;
    return strips;
  };
  const std::vector<double> columnEdges =
      EdgesByCost(0, width, costs(0, 0, width, height, true, grid.columns), grid.columns, kLeastPartSide);
  parts_.assign(columns * rows, Part{});
  for (std::size_t c = 0; c < columns; ++c) {
    const int left = static_cast<int>(std::lround(columnEdges[c]));
    const int right = static_cast<int>(std::lround(columnEdges[c + 1]));
    const std::vector<double> rowEdges =
        EdgesByCost(0, height, costs(left, 0, right, height, false, grid.rows), grid.rows, kLeastPartSide);
    for (std::size_t r = 0; r < rows; ++r) {
      Part& part = parts_[r * columns + c];
      part.left = left;
      part.right = right;
      part.top = static_cast<int>(std::lround(rowEdges[r]));
      part.bottom = static_cast<int>(std::lround(rowEdges[r + 1]));
    }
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
  for (BlockDrawTally& tally : tallies_) tally.Clear();

  // Every part paints the image's own pixels through an image object of
  // its own (a painter per image); its clip keeps it within its rectangle.
  uchar* const bits = image.bits();  // null when a shared image could not be copied
  if (!bits) throw std::bad_alloc();
  const qsizetype stride = image.bytesPerLine();
  const QImage::Format format = image.format();
  // Whether the index is current is looked at once, not by every part in
  // turn.
  const PickIndex* index = doc.drawThroughIndex && !canvas.printing ? &doc.CurrentPickIndex() : nullptr;
  CutParts(width, height, grid, canvas, index);
  auto drawBand = [&, bits](int k) {
    TDPrnCanvas2d& bandCanvas = *canvases_[static_cast<std::size_t>(k)];
    bandCanvas.CopySettingsFrom(canvas);
    BlockDrawTally& tally = tallies_[static_cast<std::size_t>(k)];
    const Part& part = parts_[static_cast<std::size_t>(k)];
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
  };
  // A part that fails (runs out of memory) ends there; what it drew stays.
  // The first failure is thrown again once every part has ended.
  std::exception_ptr failure;
  auto drawBandKeeping = [&](int k) {
    try {
      drawBand(k);
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!failure) failure = std::current_exception();
    }
  };
  // The threads draw the parts they claim, and so does the caller: every
  // part claimed is drawn by a thread that runs, however many started.
  if (n > 1) StartThreads(n - 1);
  const bool callerDraws = n == 1 || threads_.empty() || !g_partsLeftToThreads.load(std::memory_order_relaxed);
  {
    std::unique_lock lock(mutex_);
    drawPart_ = [&drawBandKeeping](int k) { drawBandKeeping(k); };
    partCount_ = n;
    nextPart_ = partsDone_ = 0;
    if (n > 1) partsWaiting_.notify_all();
    if (callerDraws) DrawPartsLeft(lock);
    partsEnded_.wait(lock, [this] { return partsDone_ == partCount_; });
    partCount_ = nextPart_ = partsDone_ = 0;
    drawPart_ = nullptr;
  }

  // The picture is whole unless the image leaves part of the device out or
  // a part failed: the definitions then keep their notes, as after a
  // clipped pass, and take those of what was drawn.
  const double zoom = canvas.outputZoom;
  const bool partial = width < canvas.DeviceWidth() * zoom - 0.5 ||
                       height < canvas.DeviceHeight() * zoom - 0.5 || failure;
  if (!partial) doc.ResetBlockDrawFlags();
  for (int k = 1; k < n; ++k) tallies_[0].Merge(tallies_[static_cast<std::size_t>(k)]);
  tallies_[0].Apply();
  if (failure) std::rethrow_exception(failure);
}
