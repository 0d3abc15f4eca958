#pragma once
// Drives takeoff commands by events in drawing coordinates against a view
// without a window: the main frame's records and pages (FakeToolHost), a
// document with a main frame (FakeDocumentHost) and a canvas of 2 pixels
// per millimetre whose client point (400, 300) is the drawing origin.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/FakeDocumentHost.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/FakeViewHost.h"
#include "shell/protocol/InputCodes.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"

class TakeoffView : public FakeViewHost {
 public:
  std::optional<std::string> AskRiserValue(const std::string& initial, const RiserValueCheck& takes) override {
    riserQuestions.push_back(initial);
    // A refused answer keeps the dialog open; the user then cancels.
    if (riserAnswer && takes && !takes(*riserAnswer)) return std::nullopt;
    return riserAnswer;
  }
  bool IsKeyDown(unsigned key) override { return key == vkey::kSpace && spaceDown; }
  bool RunViewCommand(int id) override {
    viewCommands.push_back(id);
    return true;
  }

  /// The answer of the riser dialog; nothing is Cancel.
  std::optional<std::string> riserAnswer;
  std::vector<std::string> riserQuestions;
  bool spaceDown = false;
  std::vector<int> viewCommands;
};

class TakeoffCommandFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view.document = &tools.document;
    view.tools = &tools;
    tools.document.SetHost(&frame);
    canvas.SetDeviceSize(800, 600);
    ASSERT_TRUE(canvas.SetWorldWindow(-200, -150, 200, 150));
  }

  ClientPoint Px(double x, double y) const {
    canvas.WorldToDevice(x, y);
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
  }
  void Left(CommandBaseEditer& c, double x, double y, unsigned flags = 0) {
    const ClientPoint p = Px(x, y);
    c.OnLButtonDown(flags | mouse_flags::kLButton, p.x, p.y);
    c.OnLButtonUp(flags, p.x, p.y);
  }
  void Right(CommandBaseEditer& c, double x, double y, unsigned flags = 0) {
    const ClientPoint p = Px(x, y);
    c.OnRButtonDown(flags | mouse_flags::kRButton, p.x, p.y);
    c.OnRButtonUp(flags, p.x, p.y);
  }
  /// Right button down at the drawing point, up `dx`, `dy` pixels away.
  void RightDrag(CommandBaseEditer& c, double x, double y, int dx, int dy, unsigned flags = 0) {
    const ClientPoint p = Px(x, y);
    c.OnRButtonDown(flags | mouse_flags::kRButton, p.x, p.y);
    c.OnRButtonUp(flags, p.x + dx, p.y + dy);
  }
  void Key(CommandBaseEditer& c, unsigned key) { c.OnKeyDown(key, 1, 0); }
  /// A run from (x1, y1) to (x2, y2) built by a takeoff command; null when
  /// it built none.
  CDataSunpou* Run(CommandBaseEditer& run, double x1, double y1, double x2, double y2) {
    Left(run, x1, y1);
    Left(run, x2, y2);
    return Dimensions().empty() ? nullptr : Dimensions().back();
  }
  /// Scale 1:100, the pipe, duct and wiring records measuring in metres to
  /// two decimals, and the pipe page's second size.
  void MeasureRunsInMetres() {
    tools.document.GroupDrawScale[0] = 100;
    for (CSunpouZokusei* r : {&tools.records.PipeAttributes, &tools.records.DuctAttributes,
                              &tools.records.WiringAttributes}) {
      r->Tani = "ｍ";
      r->Shousuten = "2桁";
    }
    tools.pages.Sunpou.Size.Select(1);
    tools.pages.Sunpou.OnSizeChanged();
  }

  CDataSen* AddLine(double x1, double y1, double x2, double y2) {
    return static_cast<CDataSen*>(tools.document.AddEntity(std::make_unique<CDataSen>(x1, y1, x2, y2), 0, 0, 0));
  }
  std::size_t Entities() const { return tools.document.entities.size(); }
  std::size_t UndoSteps() const { return tools.document.History().UndoCount(); }
  template <typename T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& e : tools.document.entities)
      if (auto* t = dynamic_cast<T*>(e.get())) found.push_back(t);
    return found;
  }
  std::vector<CDataSunpou*> Dimensions() const { return All<CDataSunpou>(); }

  testsupport::RecordingSink sink;
  FakeDocumentHost frame;
  FakeToolHost tools;
  TakeoffView view;
  mutable TDPrnCanvas2d canvas;
};

inline void ExpectLine(const CDataSen& line, double x1, double y1, double x2, double y2, double tol = 1e-6) {
  EXPECT_NEAR(line.startX, x1, tol);
  EXPECT_NEAR(line.startY, y1, tol);
  EXPECT_NEAR(line.endX, x2, tol);
  EXPECT_NEAR(line.endY, y2, tol);
}
