// The pipe takeoff with its text placed apart, and the shared placement:
// dot, leader and underline with the link number, one undo step for the
// item, Space, Escape, leaving the command, and a waiting text that an
// undo took away meanwhile.
#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddSunpouAndLine.h"
#include "takeoff/TextPlacement.h"

namespace {

class TextPlacement : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    frame.pen.penStyle = 3;
    frame.pen.penColour = 5;
    frame.pen.penWidth = 7;
    frame.pen.flags = 0x40;
    tools.records.PipeAttributes.SenHabaGroupNo = 1003;
    command.Begin();
  }
  /// A run from (0, 0) to (40, 0); its text waits.
  void Measure() {
    Left(command, 0, 0);
    Left(command, 40, 0);
  }
  CommandAddSunpouAndLine command{&view, &canvas};
};

TEST_F(TextPlacement, ThePlacedTextGetsADotLeaderAndUnderlineThatShareTheLinkNumber) {
  const std::size_t steps = UndoSteps();
  Measure();
  ASSERT_EQ(command.GetStep(), CommandAddSunpouAndLine::kTextStep);
  ASSERT_EQ(Entities(), 1u);
  // In the drawing, but no undo step yet.
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_TRUE(tools.document.IsModified());
  const std::uint32_t link = Dimensions()[0]->curveNumber;
  // The first link number of a drawing; the header's line code gives way.
  EXPECT_EQ(link, 1u);

  Left(command, 30, 20);
  EXPECT_EQ(command.GetStep(), 0);
  ASSERT_EQ(Entities(), 4u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  const CDataSunpou& dim = *Dimensions()[0];
  EXPECT_NEAR(dim.text.corners[0].x, 30, 1e-9);
  EXPECT_NEAR(dim.text.corners[0].y, 20, 1e-9);
  const auto* dot = dynamic_cast<const CDataEnko*>(tools.document.entities[1].get());
  const auto* leader = dynamic_cast<const CDataSen*>(tools.document.entities[2].get());
  const auto* underline = dynamic_cast<const CDataSen*>(tools.document.entities[3].get());
  ASSERT_TRUE(dot && leader && underline);
  EXPECT_EQ(dot->centreX, 20);
  EXPECT_EQ(dot->radius, 1.0);
  ExpectLine(*leader, 20, 0, 30, 20);
  ExpectLine(*underline, 30, 20, dim.text.corners[3].x, dim.text.corners[3].y);
  for (const CData* e : {static_cast<const CData*>(dot), static_cast<const CData*>(leader),
                         static_cast<const CData*>(underline)}) {
    EXPECT_EQ(e->curveNumber, link);
    EXPECT_EQ(e->penStyle, 1);
    EXPECT_EQ(e->penColour, 1);
    // Width and flag word stay the pen template's.
    EXPECT_EQ(e->penWidth, 7);
    EXPECT_EQ(e->flags, 0x40);
  }

  // The next run takes the next link number; one undo takes all four back.
  Measure();
  Left(command, 30, -20);
  EXPECT_EQ(Dimensions().back()->curveNumber, link + 1);
  tools.document.Undo();
  EXPECT_EQ(Entities(), 4u);
}

TEST_F(TextPlacement, LinkNumbersSkipTheMinusOneOfQuantityTexts) {
  auto quantity = std::make_unique<CDataMoji>();
  quantity->curveNumber = kNoEquipmentNumber;
  quantity->flags = kQuantityFlag;
  tools.document.AddEntity(std::move(quantity), 0, 0, 0);
  Measure();
  EXPECT_EQ(Dimensions()[0]->curveNumber, 1u);
}

TEST_F(TextPlacement, SpaceMovesTheTextOnly) {
  Measure();
  view.spaceDown = true;
  Left(command, 30, 20);
  EXPECT_EQ(Entities(), 1u);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].x, 30, 1e-9);
  EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(TextPlacement, EscapeOrLeavingFinishesTheWaitingDimensionWhereItIs) {
  const std::size_t steps = UndoSteps();
  Measure();
  const GeoPoint2 atBuild = Dimensions()[0]->text.corners[0];
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Dimensions()[0]->text.corners[0].x, atBuild.x);

  // Another command chosen while the text waits.
  Measure();
  tools.document.SetModifiedFlag(false);
  command.OnLeave();
  EXPECT_EQ(UndoSteps(), steps + 2);
  EXPECT_TRUE(tools.document.IsModified());
  EXPECT_EQ(command.GetStep(), 0);
  // A later placement has nothing to place.
  EXPECT_FALSE(command.PlaceSunpouText({0, 0}, {0, 0}, {40, 0}));
  EXPECT_EQ(Entities(), 2u);
}

// The text move of key A (or a Tab pick) runs while the text waits and
// undoes: the waiting dimension becomes a step of its own, which is the
// one undone, and every entity is rebuilt from the snapshot.  The command
// notices instead of writing through a stale pointer; the redo brings the
// dimension back where it was built.
TEST_F(TextPlacement, AWaitingTextTakenAwayByAnUndoIsNoLongerPlaced) {
  AddLine(100, 100, 120, 100);
  Measure();
  Key(command, 'A');
  EXPECT_EQ(view.viewCommands, std::vector<int>{33486});
  tools.document.Undo();  // what an Escape in the text move does
  ASSERT_EQ(Entities(), 1u) << "the line drawn before stays";
  tools.document.Redo();
  ASSERT_EQ(Entities(), 2u) << "the dimension is back";
  command.SetStep(CommandAddSunpouAndLine::kTextStep);  // handed back
  Left(command, 30, 20);
  EXPECT_EQ(Entities(), 2u);
  EXPECT_EQ(command.GetStep(), 0);

  // Kept when the temporary command only adds: the same dimension is placed.
  Measure();
  AddLine(0, 50, 10, 50);
  Left(command, 30, 20);
  EXPECT_EQ(Entities(), 7u);
}

TEST_F(TextPlacement, ARiserIsFinishedWithoutATextStep) {
  view.riserAnswer = "1.5H";
  const std::size_t steps = UndoSteps();
  Left(command, 5, 5);
  Left(command, 5, 5);
  EXPECT_EQ(command.GetStep(), 0);
  ASSERT_EQ(Entities(), 1u);
  EXPECT_EQ(Dimensions()[0]->text.text, "1.5H");
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_FALSE(command.Pending.Holds());
}

TEST_F(TextPlacement, TextPointByCentrePickAndModifierKeys) {
  AddLine(100, 100, 100, 140);
  Measure();
  // A right drag onto a point asks for B; the text lands in the middle.
  RightDrag(command, 100, 100, 60, 0);
  ASSERT_EQ(command.GetStep(), CommandAddSunpouAndLine::kTextCentreStep);
  Right(command, 100, 140);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].x, 100, 1e-9);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].y, 120, 1e-9);

  // Ctrl alone leaves the text point; Shift levels it with the middle.
  Measure();
  Left(command, 27, 13, mouse_flags::kControl);
  EXPECT_NEAR(Dimensions().back()->text.corners[0].x, 27, 1e-9);
  Measure();
  Left(command, 30, 5, mouse_flags::kShift);
  EXPECT_NEAR(Dimensions().back()->text.corners[0].y, 0, 1e-9);
}

// The placement alone, as the quantity commands use it: a waiting text
// without a dimension, companions with the text's own number.
TEST_F(TextPlacement, QuantityTextsPlaceWithTheirOwnNumber) {
  auto text = std::make_unique<CDataMoji>("床－A－3.000", 1, 20, 0, 3, 3, 0, 0, 0);
  text->curveNumber = 77;
  auto* added = static_cast<CDataMoji*>(tools.document.AddEntityHeld(std::move(text)));
  PendingTakeoffText pending;
  pending.HoldText(tools.document, *added);
  TextPlacementRules rules;
  rules.needsDimension = false;
  rules.companionsTakeDimensionNumber = false;
  rules.spaceMovesTextOnly = false;
  rules.dotRadius = 2.0;
  EXPECT_EQ(pending.Dimension(&tools.document), nullptr);
  ASSERT_TRUE(PlaceSunpouText(tools.document, pending, {10, 10}, {0, 0}, {40, 0}, true, rules));
  ASSERT_EQ(Entities(), 4u);
  EXPECT_EQ(static_cast<CDataEnko&>(*tools.document.entities[1]).radius, 2.0);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(tools.document.entities[i]->curveNumber, 77u);
  EXPECT_FALSE(PlaceSunpouText(tools.document, pending, {10, 10}, {0, 0}, {40, 0}, false, rules));
}

}  // namespace
