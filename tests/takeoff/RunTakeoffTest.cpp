// Pipe takeoff along runs: the continuous point run, the line-picking run
// and the accessory marker.
#include <cmath>

#include "TakeoffCommandFixture.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddSunpou2.h"
#include "takeoff/CommandAddSunpou3.h"
#include "takeoff/CommandAddSunpou4.h"

namespace {

namespace run_takeoff_test {
using namespace mouse_flags;

class ContinuousRun : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CommandAddSunpou2 command{&view, &canvas};
};

TEST_F(ContinuousRun, EveryNextPointClosesOneLegWithItsOwnUndoStep) {
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  Left(command, 30, 0);
  Left(command, 30, 40);
  Left(command, 0, 40);
  ASSERT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(UndoSteps(), steps + 3);
  ExpectLine(Dimensions()[2]->line, 30, 40, 0, 40);

  // Escape takes the last leg back; the run goes on from C.
  Key(command, vkey::kEscape);
  ASSERT_EQ(Dimensions().size(), 2u);
  Left(command, 60, 40);
  ExpectLine(Dimensions().back()->line, 30, 40, 60, 40);

  // A pick on the last point: a riser there, and the run goes on from it.
  view.riserAnswer = "0.5H";
  Left(command, 60, 40);
  ExpectLine(Dimensions().back()->line, 60, 40, 70, 57.3);
  EXPECT_EQ(Dimensions().back()->text.text, "0.5H");
  Left(command, 60, 0);
  ExpectLine(Dimensions().back()->line, 60, 40, 60, 0);

  // With one point, Escape only drops it; without points it undoes.
  command.SetStep(0);
  Left(command, 0, 0);
  const std::size_t before = Dimensions().size();
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(Dimensions().size(), before);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Dimensions().size(), before - 1);
}

TEST_F(ContinuousRun, CtrlAloneDoesNothingAndARunRestartsAfterAHundredPoints) {
  Left(command, 0, 0);
  Left(command, 20, 9, kControl);
  ExpectLine(Dimensions().back()->line, 0, 0, 20, 9);
  Left(command, 40, 10, kControl | kShift);  // from (20, 9): rounded to 0 degrees
  EXPECT_NEAR(Dimensions().back()->line.endY, 9, 1e-9);

  command.SetStep(0);
  for (int i = 0; i < 100; ++i) Left(command, i % 2 ? 10 : 0, i);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_TRUE(command.Points.empty());
  const std::size_t built = Dimensions().size();
  Left(command, 50, 50);  // a new start point
  EXPECT_EQ(Dimensions().size(), built);
  EXPECT_EQ(command.GetStep(), 1);
}

// A "＆" that is no count builds no leg: the leg is given again from the
// run's last measured point.
TEST_F(ContinuousRun, ALegRefusedForItsCountIsGivenAgain) {
  Left(command, 0, 0);
  Left(command, 30, 0);
  tools.pages.Sunpou.Suffix.Type("a");
  Left(command, 30, 40);
  EXPECT_EQ(Dimensions().size(), 1u);
  tools.pages.Sunpou.Suffix.Type("2");
  Left(command, 30, 40);
  ASSERT_EQ(Dimensions().size(), 2u);
  ExpectLine(Dimensions()[1]->line, 30, 0, 30, 40);
  EXPECT_TRUE(Dimensions()[1]->text.text.ends_with("×2")) << Dimensions()[1]->text.text;
}

class LineRun : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CommandAddSunpou4 command{&view, &canvas};
};

TEST_F(LineRun, EachCornerMeasuresThePreviousLine) {
  AddLine(0, 0, 50, 0);
  AddLine(40, -20, 40, 60);
  AddLine(10, 10, 60, 10);  // parallel to the first
  AddLine(0, 50, 60, 50);
  const std::size_t steps = UndoSteps();
  Left(command, 10, 0);   // the first line, picked near its start
  Left(command, 20, 10);  // parallel: nothing happens
  EXPECT_TRUE(Dimensions().empty());
  ASSERT_EQ(command.Held.size(), 1u);
  Left(command, 40, 30);  // crossing at (40, 0)
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 40, 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Left(command, 55, 50);  // the second line measured from (40, 0) to (40, 50)
  ASSERT_EQ(Dimensions().size(), 2u);
  ExpectLine(Dimensions()[1]->line, 40, 0, 40, 50);

  // Escape takes the corner back with its dimension.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(command.Held.size(), 2u);
}

TEST_F(LineRun, EscapeAfterTheFirstPickForgetsTheLineOnly) {
  AddLine(0, 0, 50, 0);
  const std::size_t steps = UndoSteps();
  Left(command, 10, 0);
  ASSERT_EQ(command.Held.size(), 1u);
  Key(command, vkey::kEscape);
  EXPECT_TRUE(command.Held.empty());
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Entities(), 1u);
  // A right click on a point: a riser there.
  view.riserAnswer = "2H";
  Right(command, 50, 0);
  ExpectLine(Dimensions().back()->line, 50, 0, 60, 17.3);
  Key(command, vkey::kEscape);
  EXPECT_TRUE(Dimensions().empty());
}

TEST_F(LineRun, ACornerRefusedForItsCountIsPickedAgain) {
  AddLine(0, 0, 50, 0);
  AddLine(40, -20, 40, 60);
  Left(command, 10, 0);
  tools.pages.Sunpou.Suffix.Type("a");
  Left(command, 40, 30);
  EXPECT_TRUE(Dimensions().empty());
  EXPECT_EQ(command.Held.size(), 1u);
  tools.pages.Sunpou.Suffix.Type("");
  Left(command, 40, 30);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 40, 0);
  EXPECT_EQ(command.Held.size(), 2u);
}

class AccessoryMarker : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CommandAddSunpou3 command{&view, &canvas};
};

TEST_F(AccessoryMarker, EachPlacementIsAMarkerAndANamedDimensionInOneUndoStep) {
  CToolDlgSunpou& page = tools.pages.Sunpou;
  EXPECT_EQ(page.SizeLabel, "名称");
  EXPECT_EQ(page.ListMode, 1);
  tools.records.PipeAttributes.SenHabaGroupNo = 20005;
  tools.records.PipeAttributes.TachiagariBairitsu = 2.0;
  page.Size.SetText("　 ゲート弁 ");
  page.Suffix.Type("×2");
  const std::size_t steps = UndoSteps();
  Left(command, 10, 10);
  ASSERT_EQ(Entities(), 2u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  const auto& marker = dynamic_cast<const CDataSolid&>(*tools.document.entities[0]);
  EXPECT_EQ(marker.corners[0].x, 10);
  EXPECT_EQ(marker.corners[1].x, 4.0);
  EXPECT_NEAR(marker.corners[3].x, 6.283185307179586, 1e-12);
  EXPECT_EQ(marker.rgb, 0x880000FFu);
  EXPECT_EQ(marker.penStyle, 106);
  EXPECT_EQ(marker.flags & 0x4000, 0x4000);
  const CDataSunpou& dim = *Dimensions()[0];
  EXPECT_EQ(dim.text.text, "[ゲート弁]1×2");
  EXPECT_EQ(dim.line.curveNumber, 20005u);
  ExpectLine(dim.line, 10, 10, 30, 44.6);

  // Full-width digits; Escape takes marker and dimension back together.
  tools.records.PipeAttributes.SunpouFlg = 8;
  page.Suffix.Type("");
  Left(command, 50, 10);
  EXPECT_EQ(Dimensions().back()->text.text, "[ゲート弁]１");
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 2u);

  // A centre pick: the middle of two found points.
  AddLine(-40, -40, 0, -40);
  RightDrag(command, -40, -40, 60, 0);
  EXPECT_EQ(command.GetStep(), CommandAddSunpou3::kCentreStep);
  Right(command, 0, -40);
  EXPECT_EQ(command.GetStep(), 0);
  ExpectLine(Dimensions().back()->line, -20, -40, 0, -5.4);

  // The basic pipe command lists sizes again.
  tools.records.PipeAttributes.SunpouFlg = 0;
}

}  // namespace run_takeoff_test
}  // namespace
