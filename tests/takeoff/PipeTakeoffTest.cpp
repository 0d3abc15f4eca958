// The two-point pipe takeoff: clicks in drawing coordinates build pipe
// dimensions with the general record's codes; riser items, the right drag,
// the modifier keys and Escape.
#include <cmath>

#include "TakeoffCommandFixture.h"
#include "geometry/GeoPrimitives.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/TakeoffInput.h"

namespace {

namespace pipe_takeoff_test {
using namespace mouse_flags;

class PipeTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CommandAddSunpou command{&view, &canvas};
};

TEST_F(PipeTakeoff, TwoClicksMeasureADimensionWithTheRecordsCodes) {
  CSunpouZokusei& record = tools.records.PipeAttributes;
  record.SenHabaGroupNo = 1003;
  record.SenColorIndex = 250;
  record.Tani = "ｍ";
  record.Shousuten = "1桁";
  record.Ketaika = "四捨五入";
  tools.document.GroupDrawScale[0] = 50;
  const std::size_t steps = UndoSteps();

  Left(command, 0, 0);
  EXPECT_EQ(command.GetStep(), 1);
  EXPECT_EQ(Entities(), 0u);
  Left(command, 0, 100);
  EXPECT_EQ(command.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  const CDataSunpou& dim = *Dimensions()[0];
  EXPECT_EQ(dim.text.text, "5.0");
  EXPECT_EQ(dim.line.curveNumber, 1003u);
  EXPECT_EQ(dim.text.curveNumber, 250u);
  // No companions: the header keeps the line code.
  EXPECT_EQ(dim.curveNumber, 1003u);
  EXPECT_EQ(dim.flags, 0x10);
  EXPECT_EQ(dim.line.flags, 0x2000);
  ExpectLine(dim.line, 0, 0, 0, 100);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(tools.document.IsModified());

  // The pipe page's "＆" text follows the length.
  tools.pages.Sunpou.Suffix.Type("×2");
  Left(command, 0, 0);
  Left(command, 50, 0);
  EXPECT_EQ(Dimensions().back()->text.text, "2.5×2");
}

TEST_F(PipeTakeoff, TwoPicksOnOnePointMakeARiserWithTheEnteredValue) {
  tools.pages.Sunpou.Suffix.Type("×2");
  tools.records.PipeAttributes.TachiagariBairitsu = 2.0;
  // Cancelled: nothing is built and the end can be given again.
  Left(command, 10, 10);
  Left(command, 10, 10);
  EXPECT_EQ(view.riserQuestions, std::vector<std::string>{"1.5"});
  EXPECT_EQ(Entities(), 0u);
  EXPECT_EQ(command.GetStep(), 1);

  view.riserAnswer = "2.0H";
  Left(command, 10, 10);
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->text.text, "2.0H×2");
  ExpectLine(Dimensions()[0]->line, 10, 10, 30, 44.6);
  EXPECT_EQ(tools.records.PipeAttributes.TachiagariH, "2.0H");
  EXPECT_EQ(command.GetStep(), 0);

  // With Shift the stub goes down to the left; the dialog opens with the
  // last value.  The right button finds the point.
  Right(command, 10, 10);
  Right(command, 10, 10, kShift);
  EXPECT_EQ(view.riserQuestions.back(), "2.0H");
  ExpectLine(Dimensions().back()->line, 10, 10, -10, -24.6);

  // Full-width digits turn the value, not the "＆" text after it.
  tools.records.PipeAttributes.SunpouFlg = 8;
  view.riserAnswer = "-1.5H";
  Left(command, 50, 50);
  Left(command, 50, 50);
  EXPECT_EQ(Dimensions().back()->text.text, "－１.５H×2");
  EXPECT_EQ(Dimensions().back()->text.flags & 8, 8);
}

TEST_F(PipeTakeoff, RightDragToTheRightSearchesAtThePress) {
  AddLine(0, 0, 40, 0);
  // 60 pixels right and 10 down, pressed on a line end: point A of a centre
  // pick; B at the other end makes the start the middle.
  RightDrag(command, 0.5, 0, 60, 10);
  EXPECT_EQ(command.GetStep(), 2);
  Right(command, 40, 0);
  EXPECT_EQ(command.GetStep(), 1);
  EXPECT_NEAR(command.StartPoint.x, 20, 1e-9);
  // 60 right and 60 down is a plain right click: no point at the release.
  RightDrag(command, 40, 0, 60, 60);
  EXPECT_EQ(command.GetStep(), 1);
  // A drag away from any end but onto the line's middle ends the line there
  // at once.
  Key(command, vkey::kEscape);
  Left(command, 20, 30);
  RightDrag(command, 21, 0, 60, 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 20, 30, 20, 0);
}

TEST(TakeoffModifierKeys, RoundOrLevelTheLegFromItsOrigin) {
  const double rad = 3.14159265358979323846 / 180.0;
  const auto polar = [rad](double deg, double len) {
    return GeoPoint2{len * std::cos(deg * rad), len * std::sin(deg * rad)};
  };
  struct Case {
    const char* name;
    GeoPoint2 picked;
    unsigned flags;
    double ctrlStep;
    GeoPoint2 expected;
  };
  const Case cases[] = {
      {"Ctrl+Shift rounds to the 15 degree step", polar(50, 10), kControl | kShift, 45,
       polar(45, 10 * std::cos(5 * rad))},
      {"Ctrl rounds to 45 degrees", polar(70, 10), kControl, 45, polar(90, 10 * std::cos(20 * rad))},
      {"Ctrl alone does nothing without its step", polar(70, 10), kControl, 0, polar(70, 10)},
      {"Shift levels a flat leg", {5, 5}, kShift, 45, {5, 0}},
      {"Shift makes a steep leg vertical", {5, 6}, kShift, 45, {0, 6}},
      {"no key keeps the point", {5, 6}, 0, 45, {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GeoPoint2 got = takeoff_input::ApplyModifierKeys({0, 0}, c.picked, c.flags, 15, c.ctrlStep);
    EXPECT_NEAR(got.x, c.expected.x, 1e-9);
    EXPECT_NEAR(got.y, c.expected.y, 1e-9);
  }
}

TEST_F(PipeTakeoff, ModifierKeysAtTheEndPointClick) {
  Left(command, 0, 0);
  Left(command, 20, 1, kControl | kShift);
  ExpectLine(Dimensions().back()->line, 0, 0, 20, 0, 1e-9);  // the length projected
  Left(command, 0, 0);
  Left(command, 3, 20, kShift);
  ExpectLine(Dimensions().back()->line, 0, 0, 0, 20);
}

TEST_F(PipeTakeoff, EscapeDropsAPendingPickOrUndoesAtTheFirstStep) {
  Left(command, 0, 0);
  Left(command, 30, 0);
  const std::size_t steps = UndoSteps();
  AddLine(50, 50, 90, 50);
  // A centre pick waiting for B goes back without an undo.
  Left(command, 0, 10);
  RightDrag(command, 50, 50, 60, 0);
  ASSERT_EQ(command.GetStep(), 3);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // At step 0 the last change goes: the line, then the dimension.
  Key(command, vkey::kEscape);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
  // A starts the text move.
  Key(command, 'A');
  EXPECT_EQ(view.viewCommands, std::vector<int>{33486});
}

}  // namespace pipe_takeoff_test
}  // namespace
