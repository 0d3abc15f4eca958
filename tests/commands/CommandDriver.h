#pragma once
// Drives a command with mouse and key events given in drawing
// coordinates: a 1000 × 1000 pixel view of the drawing from (-500, -500)
// to (500, 500) (one pixel per millimetre, y up), a document with a main
// frame for its pen, and the option pages of a fake main frame.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataEnko.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "model/FakeDocumentHost.h"
#include "shell/protocol/FakeViewHost.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/MouseListener.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"

namespace commandtest {

struct Segment {
  double x1, y1, x2, y2;
};

class Driver {
 public:
  Driver() {
    doc.SetHost(&documentHost);
    host.document = &doc;
    host.tools = &tools;
    canvas.SetDeviceSize(1000, 1000);
    canvas.SetWorldWindow(-500, -500, 500, 500);
  }

  /// The client pixel of a drawing point (rounded).
  static int Px(double x) { return static_cast<int>(std::lround(x + 500)); }
  static int Py(double y) { return static_cast<int>(std::lround(500 - y)); }

  void Left(MouseListener& c, double x, double y, unsigned flags = 0) {
    c.OnMouseMove(flags, Px(x), Py(y));
    c.OnLButtonDown(flags | mouse_flags::kLButton, Px(x), Py(y));
    c.OnLButtonUp(flags, Px(x), Py(y));
  }
  void Right(MouseListener& c, double x, double y, unsigned flags = 0) {
    c.OnMouseMove(flags, Px(x), Py(y));
    c.OnRButtonDown(flags | mouse_flags::kRButton, Px(x), Py(y));
    c.OnRButtonUp(flags, Px(x), Py(y));
  }
  /// Right press at (x, y), release `pixels` to the right.
  void RightDrag(MouseListener& c, double x, double y, int pixels) {
    c.OnRButtonDown(mouse_flags::kRButton, Px(x), Py(y));
    c.OnMouseMove(mouse_flags::kRButton, Px(x) + pixels, Py(y));
    c.OnRButtonUp(0, Px(x) + pixels, Py(y));
  }
  /// A move as the view sends it: the move, then the preview.
  void Move(MouseListener& c, double x, double y, unsigned flags = 0) {
    c.OnMouseMove(flags, Px(x), Py(y));
    c.DrawPreview(flags, Px(x), Py(y));
  }
  void Key(MouseListener& c, unsigned key) { c.OnKeyDown(key, 1, 0); }

  /// Undo levels beyond the first snapshot.
  int UndoSteps() const { return static_cast<int>(doc.History().UndoCount()) - 1; }

  std::vector<const CDataSen*> Lines() const {
    std::vector<const CDataSen*> out;
    for (const auto& e : doc.entities)
      if (auto* line = dynamic_cast<const CDataSen*>(e.get())) out.push_back(line);
    return out;
  }
  std::vector<const CDataEnko*> Arcs() const {
    std::vector<const CDataEnko*> out;
    for (const auto& e : doc.entities)
      if (auto* arc = dynamic_cast<const CDataEnko*>(e.get())) out.push_back(arc);
    return out;
  }
  /// The lines as segments.
  std::vector<Segment> Segments() const {
    std::vector<Segment> out;
    for (const CDataSen* l : Lines()) out.push_back({l->startX, l->startY, l->endX, l->endY});
    return out;
  }
  void SetWriteGroupScale(double scale) { doc.GroupDrawScale[doc.WriteLayerGroup()] = scale; }

  testsupport::RecordingSink sink;
  FakeDocumentHost documentHost;
  FakeToolHost tools;
  CTORMELINDoc& doc = tools.document;
  FakeViewHost host;
  TDPrnCanvas2d canvas;
};

inline bool SameSegment(const Segment& a, const Segment& b, double tol = 1e-6) {
  auto near = [tol](double u, double v) { return std::fabs(u - v) <= tol; };
  const bool forward = near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2);
  const bool backward = near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1);
  return forward || backward;
}

/// Every expected segment is there once, in either direction, and nothing else.
inline ::testing::AssertionResult SameSegments(const std::vector<Segment>& actual, const std::vector<Segment>& expected,
                                               double tol = 1e-6) {
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " segments, expected " << expected.size();
  std::vector<bool> used(actual.size(), false);
  for (const Segment& e : expected) {
    bool found = false;
    for (std::size_t i = 0; i < actual.size() && !found; ++i) {
      if (!used[i] && SameSegment(actual[i], e, tol)) used[i] = found = true;
    }
    if (!found)
      return ::testing::AssertionFailure() << "missing (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2 << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace commandtest
