#include "geometry/canvas/CanvasLineBatch.h"

#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <new>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

/// An open batch: its canvas, how deep the batches on it nest, the painter
/// of the lines gathered and the lines (output coordinates).
struct OpenBatch {
  const TDPrnCanvas2d* canvas = nullptr;
  int depth = 0;
  QPainter* painter = nullptr;
  std::vector<QLineF> lines;
  CanvasClipMemo clip;
};

/// The batches open on this thread (mostly none or one).  Closed ones keep
/// their place, and the capacity of their lines, for the next batch.
thread_local std::vector<OpenBatch> batches;

OpenBatch* Find(const TDPrnCanvas2d& canvas) {
  for (OpenBatch& b : batches)
    if (b.canvas == &canvas && b.depth > 0) return &b;
  return nullptr;
}

void Paint(OpenBatch& b, const TDPrnCanvas2d& canvas) {
  if (b.lines.empty()) return;
  b.painter->setPen(canvas.Pen());
  b.painter->drawLines(b.lines.data(), static_cast<int>(b.lines.size()));
  b.lines.clear();
}

}  // namespace

CanvasLineBatch::CanvasLineBatch(const TDPrnCanvas2d& canvas) : canvas_(canvas) {
  if (OpenBatch* open = Find(canvas)) {
    // A pass within a pass may clip otherwise.
    ++open->depth;
    open->clip = CanvasClipMemo{};
    return;
  }
  auto free = std::find_if(batches.begin(), batches.end(), [](const OpenBatch& b) { return b.depth == 0; });
  if (free == batches.end()) free = batches.insert(batches.end(), OpenBatch{});
  free->canvas = &canvas;
  free->depth = 1;
  free->painter = nullptr;
  free->clip = CanvasClipMemo{};
}

CanvasLineBatch::~CanvasLineBatch() {
  OpenBatch* open = Find(canvas_);
  if (!open) return;
  // A pass that ends because memory ran out keeps what it drew; the lines
  // still gathered are painted as far as memory allows.
  try {
    Paint(*open, canvas_);
  } catch (const std::bad_alloc&) {
    open->lines.clear();
  }
  open->clip = CanvasClipMemo{};
  if (--open->depth == 0) {
    open->canvas = nullptr;
    open->painter = nullptr;
  }
}

bool CanvasLineBatch::Gather(const TDPrnCanvas2d& canvas, QPainter& painter, const QLineF& line) {
  if (batches.empty()) return false;
  OpenBatch* open = Find(canvas);
  if (!open) return false;
  // Opaque solid lines without antialiasing paint the same pixels one by
  // one and together; elsewhere overlaps would blend differently, and Qt
  // may start the dashes of a line a pixel aside after another line in the
  // same call.
  const QPaintEngine* engine = painter.paintEngine();
  if ((canvas.PenArgb() >> 24) != 0xFF || painter.testRenderHint(QPainter::Antialiasing) || !engine ||
      engine->type() != QPaintEngine::Raster || !canvas.DashArray().empty()) {
    Paint(*open, canvas);
    return false;
  }
  if (open->painter != &painter) {
    Paint(*open, canvas);
    open->painter = &painter;
  }
  open->lines.push_back(line);
  return true;
}

void CanvasLineBatch::Flush(const TDPrnCanvas2d& canvas) {
  if (batches.empty()) return;
  if (OpenBatch* open = Find(canvas)) Paint(*open, canvas);
}

CanvasClipMemo* CanvasLineBatch::ClipMemo(const TDPrnCanvas2d& canvas) {
  if (batches.empty()) return nullptr;
  OpenBatch* open = Find(canvas);
  return open ? &open->clip : nullptr;
}
