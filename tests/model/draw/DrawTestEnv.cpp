/*
 * Records what entities paint as a list of operations, and compares rendered images with stored
 * references. A Recorder keeps one painter open on a RecordingDevice, whose engine receives Qt's
 * drawing calls and turns them into PaintOp values instead of pixels. Qt reports pen, brush and
 * transform changes separately from the shapes, so the engine remembers the latest ones and copies
 * them into each operation. Draw and Highlight attach the canvas to that painter for the length of
 * one call, and Print changes the canvas flags that later calls read.
 */
#include "DrawTestEnv.h"

#include <QPaintEngineState>
#include <QPainterPath>
#include <QPixmap>
#include <climits>

#include "model/CData.h"
#include "model/CanvasPaintScope.h"
#include "support/GuiTestSupport.h"

namespace {

// Registration happens during static initialisation, before the tests run. GoogleTest takes
// ownership of the environment, so nothing deletes it here.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::GuiEnvironment("draw_tests"));

using drawtest::PaintOp;

// Claiming all features keeps QPainter from emulating operations itself, so shapes arrive as they
// were issued, with the transform passed through updateState.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<PaintOp> ops;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    // The dirty flags tell which parts of the state changed; the others must keep their remembered
    // values.
    const QPaintEngine::DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyTransform) transform_ = state.transform();
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) Add(PaintOp::Kind::Line, {lines[i].p1(), lines[i].p2()}, false);
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) Add(PaintOp::Kind::Line, {QPointF(lines[i].p1()), QPointF(lines[i].p2())}, false);
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    // A polyline is open and has no fill, so its brush is left out. The remaining modes differ in
    // fill rule and are all recorded as polygons.
    Add(mode == PolylineMode ? PaintOp::Kind::Polyline : PaintOp::Kind::Polygon,
        std::vector<QPointF>(points, points + count), mode != PolylineMode);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    std::vector<QPointF> pts;
    for (int i = 0; i < count; ++i) pts.emplace_back(points[i]);
    Add(mode == PolylineMode ? PaintOp::Kind::Polyline : PaintOp::Kind::Polygon, pts, mode != PolylineMode);
  }
  void drawPath(const QPainterPath& path) override {
    std::vector<QPointF> pts;
    // Curve control points are stored like ordinary points: a move followed by one cubic gives
    // four. The bounds can therefore be larger than the visible curve.
    for (int i = 0; i < path.elementCount(); ++i) pts.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    Add(PaintOp::Kind::Path, pts, true);
  }
  void drawEllipse(const QRectF& rect) override {
    // Two opposite corners stand for the ellipse, so the recorded bounds match its rectangle as
    // long as the transform does not rotate.
    Add(PaintOp::Kind::Ellipse, {rect.topLeft(), rect.bottomRight()}, true);
  }
  void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    // All four corners are kept in order, so a rotated picture can be recognised from its points.
    // Pixmaps are recorded as the same kind.
    Add(PaintOp::Kind::Image, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, false);
  }
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
    Add(PaintOp::Kind::Image, {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}, false);
  }
  void drawTextItem(const QPointF& p, const QTextItem&) override { Add(PaintOp::Kind::Other, {p}, false); }

 private:
  // Points are stored in device coordinates: under a translation by (10, 5), (1, 2) becomes (11,
  // 7). The pen width is stored as set, without the transform, and the bounds do not include it.
  void Add(PaintOp::Kind kind, const std::vector<QPointF>& pts, bool filled) {
    PaintOp op;
    op.kind = kind;
    op.penStyle = pen_.style();
    op.penColor = pen_.color();
    op.penWidth = pen_.widthF();
    // Built-in dash styles are already identified by penStyle. Qt gives the pattern in units of
    // the pen width, not in pixels.
    if (pen_.style() == Qt::CustomDashLine) op.dashes = pen_.dashPattern();
    if (filled) {
      op.brushStyle = brush_.style();
      op.brushColor = brush_.color();
    }
    QPolygonF mapped;
    for (const QPointF& p : pts) {
      op.points.push_back(transform_.map(p));
      mapped << op.points.back();
    }
    op.bounds = mapped.boundingRect();
    ops.push_back(std::move(op));
  }

  QPen pen_;
  QBrush brush_;
  QTransform transform_;
};

}  // namespace

namespace drawtest {

const char* KindName(PaintOp::Kind kind) {
  switch (kind) {
    case PaintOp::Kind::Line:
      return "line";
    case PaintOp::Kind::Polyline:
      return "polyline";
    case PaintOp::Kind::Polygon:
      return "polygon";
    case PaintOp::Kind::Path:
      return "path";
    case PaintOp::Kind::Ellipse:
      return "ellipse";
    case PaintOp::Kind::Image:
      return "image";
    case PaintOp::Kind::Other:
      return "other";
  }
  return "?";
}

RecordingDevice::RecordingDevice(int width, int height)
    : width_(width), height_(height), engine_(std::make_unique<RecordingEngine>()) {}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const { return engine_.get(); }

// The cast is valid because the constructor creates no other kind of engine. The reference is to
// the live list, which grows as painting goes on.
std::vector<PaintOp>& RecordingDevice::Ops() { return static_cast<RecordingEngine*>(engine_.get())->ops; }

// Describes a 96 dpi device with a pixel ratio of 1. The millimetre sizes are cut to whole
// numbers: 200 pixels are 52.9 mm and are reported as 52.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return width_;
    case PdmHeight:
      return height_;
    case PdmWidthMM:
      return static_cast<int>(width_ * 25.4 / 96);
    case PdmHeightMM:
      return static_cast<int>(height_ * 25.4 / 96);
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  }
  return 0;
}

// 200 pixels cover 200 world units, so one unit is one pixel and the world origin lies at the
// centre, device (100, 100).
Recorder::Recorder() {
  canvas.SetDeviceSize(200, 200);
  canvas.SetWorldWindow(-100, -100, 100, 100);
  canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
  painter_ = std::make_unique<QPainter>(&device_);
}

// The painter must finish while the device and its engine still exist, whatever the order in which
// the members are destroyed.
Recorder::~Recorder() { painter_->end(); }

void Recorder::Print(bool skipAuxiliary) {
  canvas.printing = true;
  canvas.skipAuxiliary = skipAuxiliary;
}

std::vector<PaintOp> Recorder::Draw(CData& entity, int dimmed, const DrawColourMode* mode, int blockFrames,
                                    int topLevel) {
  // The entity is drawn directly and need not be in the document, which supplies the blocks and
  // settings. The scope ends with the callback, so the canvas uses this painter for this call
  // alone.
  return Record([&](QPainter& painter) {
    CanvasPaintScope scope(canvas, painter);
    entity.Draw(canvas, doc.blocks, doc, canvas.printing ? 1 : 0, topLevel, dimmed, blockFrames, mode, nullptr);
  });
}

std::vector<PaintOp> Recorder::Highlight(CData& entity, int dimmed) {
  return Record([&](QPainter& painter) {
    CanvasPaintScope scope(canvas, painter);
    // Same path as Draw, but with top level and block frames fixed at 1 and no colour mode.
    entity.DrawHighlight(canvas, doc.blocks, doc, canvas.printing ? 1 : 0, 1, dimmed, 1, nullptr, nullptr);
  });
}

QImage WhiteImage(int width, int height) { return testsupport::WhiteImage(width, height); }

::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name, int channelTolerance,
                                            int maxDiffering) {
  return testsupport::MatchesReferenceImage(image, "draw", name, "TAKEOFF_UPDATE_DRAW_REFERENCES", channelTolerance,
                                            maxDiffering);
}

}  // namespace drawtest
