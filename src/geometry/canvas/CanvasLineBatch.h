#pragma once
/// Line batches: while a batch is open on a canvas (on this thread), the
/// lines of `TDPrnCanvas2d::DrawLine` into a raster image without
/// antialiasing, in an opaque solid pen, are gathered and painted with one
/// `QPainter::drawLines` call when the pen, the painter or the kind of
/// drawing changes, or when the batch closes.  The pixels are those of one
/// call per line; what is drawn between the lines stays in its place.
/// Dashed lines are not gathered: Qt may start the dashes of a line a
/// pixel aside after another line in the same call.
///
///   CanvasLineBatch batch(canvas);
///   ... entities draw through the canvas ...
///   // the lines are painted when `batch` ends

#include <QRect>

class QLineF;
class QPainter;
class TDPrnCanvas2d;

/// What the canvas knows of a painter's clip while a batch is open: whether
/// it is one rectangle, and which (device pixels).
struct CanvasClipMemo {
  const QPainter* painter = nullptr;  ///< the painter it was found for; null while unknown
  bool rectangular = false;
  QRect deviceClip;
};

class CanvasLineBatch {
 public:
  explicit CanvasLineBatch(const TDPrnCanvas2d& canvas);
  /// Paints what is gathered; lines that memory runs out for are dropped.
  ~CanvasLineBatch();
  CanvasLineBatch(const CanvasLineBatch&) = delete;
  CanvasLineBatch& operator=(const CanvasLineBatch&) = delete;

  /// Keeps the line for later when a batch is open on `canvas` and the
  /// line may wait; false when the caller must draw it now.
  static bool Gather(const TDPrnCanvas2d& canvas, QPainter& painter, const QLineF& line);
  /// Paints the lines gathered for `canvas` in its current pen.  The canvas
  /// calls it before anything else reaches the painter and before the pen
  /// changes.
  static void Flush(const TDPrnCanvas2d& canvas);
  /// The memo of the clip of the batch open on `canvas`, or null when none
  /// is open.  A batch spans a drawing pass, during which the painter's
  /// clip stays as it is: the canvas finds it once per pass and painter
  /// (the memo starts unknown when the batch opens).
  static CanvasClipMemo* ClipMemo(const TDPrnCanvas2d& canvas);

 private:
  const TDPrnCanvas2d& canvas_;
};
