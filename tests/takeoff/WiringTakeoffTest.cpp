// The wiring takeoff commands: runs carry the wiring page's packed codes
// and count text, the base-point number advances (and stops at 255), one
// dimension per chosen circuit, Ctrl alone changes nothing, and the text
// placed apart with a circle of the riser factor and the text's code.
#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpouE2.h"

namespace {

namespace wiring_takeoff_test {
using namespace mouse_flags;

class WiringTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    // Power group 1, circuit 10 ("01"), cable 20100, conduit 10100, detail.
    page.Power.Select(1);
    page.Circuit.Select(ItemWithNumber(page.Circuit, 10));
    page.Cable.Select(ItemWithNumber(page.Cable, 20100));
    page.Protection.Select(ItemWithNumber(page.Protection, 10100));
    page.Detail.Select(1);
    page.BasePoint.Select(0);
    page.Count.Select(0);
    page.PackCodes();
    wiring.Begin();
    wiringText.Begin();
  }
  static int ItemWithNumber(const ComboList& list, int number) {
    for (int i = 0; i < list.Count(); ++i)
      if ((list.ItemData(i) & 0xFFFF) == number) return i;
    return -1;
  }
  void Run(CommandBaseEditer& c, double x1, double y1, double x2, double y2, unsigned flags = 0) {
    Left(c, x1, y1);
    Left(c, x2, y2, flags);
  }
  static std::uint32_t Bits20To27(std::uint32_t code) { return (code >> 20) & 0xFF; }

  CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
  CommandAddSunpouE1 wiring{&view, &canvas};
  CommandAddSunpouE2 wiringText{&view, &canvas};
};

TEST_F(WiringTakeoff, RunsCarryTheCountAndTheAdvancingBasePointNumber) {
  page.Count.Select(2);  // "×3"
  page.BasePoint.Select(5);
  page.OnCbnSelchangeKitenNo();
  const std::size_t steps = UndoSteps();
  for (int i = 0; i < 3; ++i) Run(wiring, 0, 10.0 * i, 40, 10.0 * i);
  EXPECT_EQ(wiring.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(UndoSteps(), steps + 3);
  for (int i = 0; i < 3; ++i) {
    const CDataSunpou& dim = *Dimensions()[i];
    EXPECT_EQ(dim.text.curveNumber, 0x10A44E84u);
    EXPECT_EQ(Bits20To27(dim.line.curveNumber), 5u + i);
    EXPECT_EQ(dim.line.curveNumber >> 28, 2u);
    EXPECT_EQ(dim.text.text.substr(dim.text.text.size() - 3), "×3");
  }
  EXPECT_EQ(page.BasePoint.Selected(), 8);

  // At the list's end the number stays 255 and the count is kept.
  page.BasePoint.Select(254);
  page.OnCbnSelchangeKitenNo();
  for (int i = 0; i < 3; ++i) Run(wiring, 0, -10.0 * i, 40, -10.0 * i);
  ASSERT_EQ(Dimensions().size(), 6u);
  EXPECT_EQ(Bits20To27(Dimensions()[3]->line.curveNumber), 254u);
  for (std::size_t i = 4; i < 6; ++i) {
    EXPECT_EQ(Bits20To27(Dimensions()[i]->line.curveNumber), 255u);
    EXPECT_EQ(Dimensions()[i]->line.curveNumber >> 28, 2u);
  }
  EXPECT_EQ(page.KitenNo, 255);
  EXPECT_EQ(page.BasePoint.Selected(), 255);
}

TEST_F(WiringTakeoff, SeveralCircuitsMakeOneDimensionEach) {
  std::array<std::uint16_t, 256> flags = page.PrepareCircuitDialog();
  flags[11] = flags[12] = 1;  // 01 is chosen already; 02 and 03
  page.ApplyCircuitDialog(flags, 0);
  ASSERT_EQ(page.Circuit.Selected(), CToolDlgSunpouHaisen::kSeveralCircuits);
  const std::size_t steps = UndoSteps();
  Run(wiring, 0, 0, 40, 0);
  ASSERT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(UndoSteps(), steps + 3);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(Bits20To27(Dimensions()[i]->text.curveNumber), 10u + i);

  // No circuit flagged: nothing is made; the text command only ends the run.
  flags.fill(0);
  flags[255] = 1;
  tools.records.WiringAttributes.MultKairoNo = flags;
  Run(wiringText, 0, 20, 40, 20);
  EXPECT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kTextStep);
  // Nothing waits: the text step shows no preview.
  view.overlay = {};
  const std::size_t statusLines = sink.status.size();
  const ClientPoint cursor = Px(10, 30);
  wiringText.DrawPreview(0, cursor.x, cursor.y);
  EXPECT_TRUE(view.overlay.polylines.empty());
  EXPECT_EQ(sink.status.size(), statusLines);
  Left(wiringText, 10, 30);
  EXPECT_EQ(wiringText.GetStep(), 0);
  EXPECT_EQ(Entities(), 3u);
}

TEST_F(WiringTakeoff, CtrlAloneLeavesTheEndPointAsItIs) {
  Run(wiring, 0, 0, 40, 10, kControl);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 40, 10);
  // Ctrl+Shift still rounds to the angle step, Shift to the nearer axis.
  Run(wiring, 0, 0, 40, 10, kControl | kShift);
  EXPECT_NEAR(Dimensions()[1]->line.endY, Dimensions()[1]->line.endX * std::tan(15.0 * M_PI / 180.0), 1e-9);
  Run(wiring, 0, 0, 40, 10, kShift);
  ExpectLine(Dimensions()[2]->line, 0, 0, 40, 0);
}

TEST_F(WiringTakeoff, TheTextPlacedApartTakesACircleOfTheRiserFactorAndTheTextsCode) {
  tools.records.PipeAttributes.TachiagariBairitsu = 2.0;
  const std::size_t steps = UndoSteps();
  Run(wiringText, 0, 0, 40, 0);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kTextStep);
  ASSERT_EQ(Entities(), 1u);
  // The wiring dimension is an undo step of its own already.
  EXPECT_EQ(UndoSteps(), steps + 1);
  // The preview names the general record's text size first.
  tools.records.PipeAttributes.Mojihaba = 3.5;
  const ClientPoint cursor = Px(30, 20);
  wiringText.DrawPreview(0, cursor.x, cursor.y);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "3.5-4-0");
  EXPECT_EQ(view.overlay.polylines.size(), 3u);
  Left(wiringText, 30, 20);
  EXPECT_EQ(wiringText.GetStep(), 0);
  ASSERT_EQ(Entities(), 4u);
  EXPECT_EQ(UndoSteps(), steps + 2);
  const CDataSunpou& dim = *Dimensions()[0];
  EXPECT_NEAR(dim.text.corners[0].x, 30, 1e-9);
  const auto* circle = dynamic_cast<const CDataEnko*>(tools.document.entities[1].get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius, 2.0);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(tools.document.entities[i]->curveNumber, 0x10A44E84u);
  // One undo takes the placement back, the next the dimension.
  tools.document.Undo();
  EXPECT_EQ(Entities(), 1u);

  // Space held: the text moves only.  A riser waits for its text too.
  view.spaceDown = true;
  view.riserAnswer = "1.5H";
  Run(wiringText, 10, 10, 10, 10);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kTextStep);
  ASSERT_EQ(Dimensions().size(), 2u);
  EXPECT_EQ(Dimensions()[1]->text.text, "1.5H");
  Left(wiringText, -50, -50);
  EXPECT_EQ(Entities(), 2u);
  EXPECT_NEAR(Dimensions()[1]->text.corners[0].y, -50, 1e-9);

  // A waiting text that an undo took away is not placed.
  view.spaceDown = false;
  Run(wiringText, 0, 40, 40, 40);
  ASSERT_EQ(Entities(), 3u);
  tools.document.Undo();
  Left(wiringText, 30, 60);
  EXPECT_EQ(wiringText.GetStep(), 0);
  EXPECT_EQ(Entities(), 2u);
}

TEST_F(WiringTakeoff, ARightDragTakesTheNearestMidpointAtThePress) {
  // Pressed on a circle and 1 unit from a segment's midpoint: the midpoint,
  // not the circle's centre that the other commands look for first.
  AddLine(0, 0, 40, 0);
  tools.document.AddEntity(std::make_unique<CDataEnko>(20, 10, 10), 0, 0, 0);
  AddLine(40, 20, 80, 20);
  RightDrag(wiring, 21, 0, 60, 0);
  EXPECT_EQ(wiring.GetStep(), 1);
  EXPECT_EQ(wiring.StartPoint.x, 20);
  EXPECT_EQ(wiring.StartPoint.y, 0);
  // At the end point the midpoint ends the line at once.
  RightDrag(wiring, 61, 20, 60, 0);
  EXPECT_EQ(wiring.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 20, 0, 60, 20);
  // Shift still applies to a dragged end point; Ctrl alone does not.
  RightDrag(wiring, 21, 0, 60, 0);
  RightDrag(wiring, 61, 20, 60, 0, kShift);
  ASSERT_EQ(Dimensions().size(), 2u);
  ExpectLine(Dimensions()[1]->line, 20, 0, 60, 0);
  RightDrag(wiring, 21, 0, 60, 0);
  RightDrag(wiring, 61, 20, 60, 0, kControl);
  ASSERT_EQ(Dimensions().size(), 3u);
  ExpectLine(Dimensions()[2]->line, 20, 0, 60, 20);
  // Nothing at the press: nothing happens, also for the text command.
  RightDrag(wiring, -100, -100, 60, 0);
  EXPECT_EQ(wiring.GetStep(), 0);
  RightDrag(wiringText, -100, -100, 60, 0);
  EXPECT_EQ(wiringText.GetStep(), 0);
  RightDrag(wiringText, 21, 0, 60, 0);
  EXPECT_EQ(wiringText.GetStep(), 1);
  EXPECT_EQ(wiringText.StartPoint.x, 20);
  EXPECT_TRUE(view.riserQuestions.empty());
}

TEST_F(WiringTakeoff, TheTextPointTakesACentrePickOnStepSix) {
  AddLine(-100, 40, -80, 40);
  Run(wiringText, 0, 0, 40, 0);
  ASSERT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kTextStep);
  // A right click that finds nothing leaves the text step.
  Right(wiringText, -150, -100);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kTextStep);
  // A right drag onto an existing point makes it point A.
  RightDrag(wiringText, -100, 40, 60, 0);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kWiringTextCentreStep);
  Right(wiringText, -150, -100);
  EXPECT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kWiringTextCentreStep);
  EXPECT_EQ(Entities(), 2u);
  // The left button takes B free; the text lands in the middle of A and B.
  Left(wiringText, -80, 60);
  EXPECT_EQ(wiringText.GetStep(), 0);
  ASSERT_EQ(Entities(), 5u);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].x, -90, 1e-9);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].y, 50, 1e-9);

  // A right click takes a found B; Ctrl alone turns the middle about A to
  // 45 degrees at this step: (20, 5) from A (-100, 40) becomes (20, 0).
  struct Case {
    const char* what;
    bool right;
    double bx, by;
    unsigned flags;
    double x, y;
  };
  const Case cases[] = {
      {"found B", true, -80, 40, 0, -90, 40},
      {"Ctrl alone", false, -60, 50, kControl, -80, 40},
      {"Shift", false, -60, 50, kShift, -80, 40},
      {"Ctrl+Shift", false, -98, 80, kControl | kShift, -100, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(wiringText, 0, -20, 40, -20);
    RightDrag(wiringText, -100, 40, 60, 0);
    ASSERT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kWiringTextCentreStep);
    if (c.right) {
      Right(wiringText, c.bx, c.by, c.flags);
    } else {
      Left(wiringText, c.bx, c.by, c.flags);
    }
    EXPECT_EQ(wiringText.GetStep(), 0);
    EXPECT_NEAR(Dimensions().back()->text.corners[0].x, c.x, 1e-9);
    EXPECT_NEAR(Dimensions().back()->text.corners[0].y, c.y, 1e-9);
  }
}

TEST_F(WiringTakeoff, EscapeGoesBackToStepZeroThenUndoesAndTheAKeyMovesTexts) {
  for (CommandBaseEditer* c : {static_cast<CommandBaseEditer*>(&wiring), static_cast<CommandBaseEditer*>(&wiringText)}) {
    SCOPED_TRACE(c == &wiring ? "wiring" : "wiring with text placed apart");
    Run(*c, 0, 0, 40, 0);
    Left(*c, 0, 20);  // a start point, or the text placed
    if (c == &wiringText) Left(*c, 0, 40);
    ASSERT_EQ(c->GetStep(), 1);
    Key(*c, vkey::kEscape);
    EXPECT_EQ(c->GetStep(), 0);
    const std::size_t built = Entities();
    Key(*c, vkey::kEscape);
    EXPECT_EQ(Entities(), built - (c == &wiring ? 1 : 3));
  }
  // At the text step and its centre step the text stays where it is.
  AddLine(-100, 40, -80, 40);
  const std::size_t before = Entities();
  Run(wiringText, 0, -20, 40, -20);
  Key(wiringText, vkey::kEscape);
  EXPECT_EQ(wiringText.GetStep(), 0);
  Run(wiringText, 0, -40, 40, -40);
  RightDrag(wiringText, -100, 40, 60, 0);
  ASSERT_EQ(wiringText.GetStep(), CommandAddSunpouE2::kWiringTextCentreStep);
  Key(wiringText, vkey::kEscape);
  EXPECT_EQ(wiringText.GetStep(), 0);
  EXPECT_EQ(Entities(), before + 2);

  Key(wiring, 'A');
  Key(wiringText, 'A');
  EXPECT_EQ(view.viewCommands, (std::vector<int>{33486, 33486}));
}

}  // namespace wiring_takeoff_test
}  // namespace
