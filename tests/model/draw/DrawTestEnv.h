#pragma once
// Shared helpers of the drawing tests: a paint device that records what the
// painter is asked to draw, scenes that draw entities through a canvas onto
// it or onto an image, and the comparison with reference pictures in
// tests/data/draw.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CJwwDoc.h"

namespace drawtest {

/// One drawing request as the paint engine received it, with the pen and
/// brush in force.  Points are in device pixels (after the painter's
/// transform).
struct PaintOp {
  enum class Kind { Line, Polyline, Polygon, Path, Ellipse, Image, Other };
  Kind kind = Kind::Other;
  QColor penColor;
  Qt::PenStyle penStyle = Qt::NoPen;
  double penWidth = 0.0;
  QList<qreal> dashes;
  QColor brushColor;
  Qt::BrushStyle brushStyle = Qt::NoBrush;
  std::vector<QPointF> points;
  QRectF bounds;

  bool Stroked() const { return penStyle != Qt::NoPen; }
  bool Filled() const { return brushStyle != Qt::NoBrush; }
  bool Dashed() const { return penStyle == Qt::CustomDashLine; }
  /// The colour that shows: the pen's when stroked, else the brush's.
  QRgb Colour() const { return Stroked() ? penColor.rgba() : brushColor.rgba(); }
};

const char* KindName(PaintOp::Kind kind);

/// A paint device of the given size at 96 dots per inch that paints
/// nothing and records every request.
class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(int width, int height);
  ~RecordingDevice() override;
  QPaintEngine* paintEngine() const override;
  std::vector<PaintOp>& Ops();

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  int width_, height_;
  std::unique_ptr<QPaintEngine> engine_;
};

/// A drawing surface: canvas over a recording device of 200 × 200 pixels
/// showing the world window (-100, -100)-(100, 100), one pixel per
/// millimetre, on a palette with a white background.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  TDPrnCanvas2d canvas;
  CJwwDoc doc;
  /// Sets the canvas up for paper: printing, an output of one unit per
  /// millimetre.
  void Print(bool skipAuxiliary = true);
  /// Draws one entity (`Draw`) in a paint scope and returns what was
  /// painted since the last call.
  std::vector<PaintOp> Draw(CData& entity, int dimmed = 0, const DrawColourMode* mode = nullptr,
                            int blockFrames = 0, int topLevel = 1);
  std::vector<PaintOp> Highlight(CData& entity, int dimmed = 0);
  /// Runs `paint(painter)` and returns what was painted.
  template <typename F>
  std::vector<PaintOp> Record(F paint) {
    Ops().clear();
    paint(*painter_);
    std::vector<PaintOp> ops = std::move(Ops());
    Ops().clear();
    return ops;
  }

 private:
  std::vector<PaintOp>& Ops() { return device_.Ops(); }
  RecordingDevice device_{200, 200};
  std::unique_ptr<QPainter> painter_;
};

/// A white ARGB image of the given size at 96 dots per inch.
QImage WhiteImage(int width, int height);

/// Compares `image` with tests/data/draw/<name>.png: two pixels differ when
/// a channel differs by more than `channelTolerance`; the images match when
/// at most `maxDiffering` pixels differ.  With the environment variable
/// TAKEOFF_UPDATE_DRAW_REFERENCES set, writes the reference instead (and
/// passes).  On a mismatch the actual picture is written beside the test
/// binary as <name>.actual.png.
::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name, int channelTolerance = 48,
                                            int maxDiffering = 16);

}  // namespace drawtest
