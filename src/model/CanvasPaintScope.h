#pragma once
/// The painter that entity drawing paints into.
///
/// Entities draw through the canvas they are handed and never through a
/// painter of their own; the canvas's drawing calls, however, take the
/// painter of the output.  A scope binds one painter to one canvas for its
/// lifetime; every `CData::Draw`, `DrawHighlight` and `DrawBlockInstance`
/// on that canvas paints into it.  The document's drawing operations open
/// a scope themselves; a caller that draws single entities (the block
/// thumbnails) opens one around its calls:
///
///   CanvasPaintScope scope(canvas, painter);
///   block.Draw(canvas, doc.blocks, doc, 0, 1, 0, 0, nullptr, nullptr);
///
/// Without a scope an entity draws nothing.  Scopes nest (the innermost
/// binding of a canvas wins) and are kept per thread.

class QPainter;
class TDPrnCanvas2d;

class CanvasPaintScope {
 public:
  CanvasPaintScope(TDPrnCanvas2d& canvas, QPainter& painter);
  ~CanvasPaintScope();
  CanvasPaintScope(const CanvasPaintScope&) = delete;
  CanvasPaintScope& operator=(const CanvasPaintScope&) = delete;

  /// The painter bound to `canvas` on this thread, or null.
  static QPainter* PainterOf(const TDPrnCanvas2d& canvas);

 private:
  const TDPrnCanvas2d* canvas_;
};
