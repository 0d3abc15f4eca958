// The duct takeoff commands: clicks in drawing coordinates build duct
// dimensions with the duct page's kind and size; a size that gives no code
// is refused; riser items; the text placed apart with its link number,
// Escape and Space.
#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "takeoff/CommandAddSunpou_dm.h"

namespace {

class DuctTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    CToolDlgSunpou_d& page = tools.pages.Sunpou_d;
    page.Kind.Select(page.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
    page.Width.Type("500");
    page.Height.Type("300");
    duct.Begin();
    ductText.Begin();
  }
  void Run(CommandBaseEditer& c, double x1, double y1, double x2, double y2) {
    Left(c, x1, y1);
    Left(c, x2, y2);
  }
  CommandAddSunpou_d duct{&view, &canvas};
  CommandAddSunpou_dm ductText{&view, &canvas};
};

TEST_F(DuctTakeoff, ARunTakesTheKindAndSizeOfTheDuctPage) {
  const int colour = tools.records.DuctAttributes.DuctColorNo;
  const std::size_t steps = UndoSteps();
  Run(duct, 0, 0, 40, 0);
  EXPECT_EQ(duct.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  const CDataSunpou& dim = *Dimensions()[0];
  EXPECT_EQ(dim.line.curveNumber, 1050030000u);
  EXPECT_EQ(dim.points[0].curveNumber, 32001u);
  ExpectLine(dim.line, 0, 0, 40, 0);
  EXPECT_EQ(tools.records.PenNumberTable.GetName(1050030000u), "500×300");
  EXPECT_EQ(tools.records.PenNumberTable.GetWidth(1050030000u), 50);
  EXPECT_EQ(tools.records.PenNumberTable.GetColorNo(1050030000u), colour);
  EXPECT_EQ(tools.records.DuctAttributes.MojiColorNo, std::to_string(colour));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(tools.document.IsModified());

  // H emptied: the run is refused with the message instead of taking the
  // previous size; the end point can be given again.
  tools.pages.Sunpou_d.Height.Type("");
  Run(duct, 0, 10, 40, 10);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法を指定してください！"});
  EXPECT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(duct.GetStep(), 1);
  tools.pages.Sunpou_d.Height.Type("200");
  Left(duct, 40, 10);
  ASSERT_EQ(Dimensions().size(), 2u);
  EXPECT_EQ(Dimensions()[1]->line.curveNumber, 1050020000u);

  // Escape: from step 1 back to step 0, at step 0 the last run undone.
  Left(duct, 0, 20);
  Key(duct, vkey::kEscape);
  EXPECT_EQ(duct.GetStep(), 0);
  EXPECT_EQ(Dimensions().size(), 2u);
  Key(duct, vkey::kEscape);
  EXPECT_EQ(Dimensions().size(), 1u);
}

TEST_F(DuctTakeoff, ARiserTakesTheGeneralRecordsStubFactorAndIsFinishedAtOnce) {
  tools.records.PipeAttributes.TachiagariBairitsu = 2.0;
  tools.records.DuctAttributes.TachiagariBairitsu = 5.0;
  view.riserAnswer = "1.5H";
  for (CommandBaseEditer* c : {static_cast<CommandBaseEditer*>(&duct), static_cast<CommandBaseEditer*>(&ductText)}) {
    SCOPED_TRACE(c == &duct ? "duct" : "duct with text placed apart");
    const std::size_t steps = UndoSteps();
    Run(*c, 10, 10, 10, 10);
    EXPECT_EQ(c->GetStep(), 0);
    ASSERT_FALSE(Dimensions().empty());
    const CDataSunpou& dim = *Dimensions().back();
    EXPECT_EQ(dim.text.text, "1.5H");
    ExpectLine(dim.line, 10, 10, 30, 44.6);
    EXPECT_EQ(dim.line.curveNumber, 1050030000u);
    EXPECT_EQ(UndoSteps(), steps + 1);
  }
  // A cancelled value builds nothing.
  view.riserAnswer.reset();
  Run(duct, 0, 0, 0, 0);
  EXPECT_EQ(Dimensions().size(), 2u);
  EXPECT_EQ(duct.GetStep(), 1);
}

TEST_F(DuctTakeoff, TheTextPlacedApartSharesTheDimensionsLinkNumber) {
  const std::size_t steps = UndoSteps();
  Run(ductText, 0, 0, 40, 0);
  // In the drawing at once, without its undo step.
  EXPECT_EQ(ductText.GetStep(), CommandAddSunpou_dm::kTextStep);
  ASSERT_EQ(Entities(), 1u);
  EXPECT_EQ(UndoSteps(), steps);
  const std::uint32_t link = Dimensions()[0]->curveNumber;
  EXPECT_EQ(link, 1u);
  EXPECT_EQ(Dimensions()[0]->line.curveNumber, 1050030000u);
  EXPECT_EQ(Dimensions()[0]->points[0].curveNumber, 32001u);

  Left(ductText, 30, 20);
  EXPECT_EQ(ductText.GetStep(), 0);
  ASSERT_EQ(Entities(), 4u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_NEAR(Dimensions()[0]->text.corners[0].x, 30, 1e-9);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(tools.document.entities[i]->curveNumber, link);
  EXPECT_NE(dynamic_cast<const CDataEnko*>(tools.document.entities[1].get()), nullptr);

  // Space held: the text moves, nothing else is drawn.
  view.spaceDown = true;
  Run(ductText, 0, -20, 40, -20);
  EXPECT_EQ(Dimensions().back()->curveNumber, link + 1);
  Left(ductText, 60, -40);
  EXPECT_EQ(Entities(), 5u);
  EXPECT_NEAR(Dimensions().back()->text.corners[0].y, -40, 1e-9);
  view.spaceDown = false;

  // Escape at the text point: the text stays on the line, one undo step;
  // a second Escape undoes the run.
  Run(ductText, 0, -60, 40, -60);
  const std::size_t before = UndoSteps();
  Key(ductText, vkey::kEscape);
  EXPECT_EQ(ductText.GetStep(), 0);
  EXPECT_EQ(Entities(), 6u);
  EXPECT_EQ(UndoSteps(), before + 1);
  Key(ductText, vkey::kEscape);
  EXPECT_EQ(Entities(), 5u);

  // A size without a code: nothing waits, the step stays.
  tools.pages.Sunpou_d.Width.Type("x");
  Run(ductText, 0, 0, 10, 0);
  EXPECT_EQ(ductText.GetStep(), 1);
  EXPECT_EQ(Entities(), 5u);
}

TEST_F(DuctTakeoff, TheFullWidthOptionWritesTheLengthInFullWidthDigits) {
  CSunpouZokusei& record = tools.records.DuctAttributes;
  record.SunpouFlg |= 8;
  record.Tani = "ｍ";
  record.Shousuten = "1桁";
  record.Ketaika = "四捨五入";
  tools.document.GroupDrawScale[0] = 100;
  Run(duct, 0, 0, 125, 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->text.text, "１２.５");
  EXPECT_EQ(Dimensions()[0]->text.flags & 8, 8);
}

}  // namespace
