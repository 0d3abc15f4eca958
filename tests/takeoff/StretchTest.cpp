// The stretch of takeoff lines: the line is cut or lengthened to the foot
// of the stretch point on the side of the pick, its text measured again
// with the family's record and set on the new middle; the dimension keeps
// its codes; one undo step; the duct stretch takes over the duct tools and
// leaves the wiring record alone; Escape never undoes while a dimension is
// held.
#include "TakeoffCommandFixture.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "takeoff/CommandEditTrim.h"
#include "takeoff/CommandEditTrimDuct.h"
#include "takeoff/CommandEditTrimHaisen.h"

namespace {

class Stretch : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    MeasureRunsInMetres();
    for (CommandBaseEditer* c :
         std::initializer_list<CommandBaseEditer*>{&pipeRun, &ductRun, &pipeTrim, &ductTrim, &wiringTrim})
      c->Begin();
  }
  static GeoPoint2 BottomMiddle(const CDataMoji& text) {
    return {(text.corners[0].x + text.corners[3].x) * 0.5, (text.corners[0].y + text.corners[3].y) * 0.5};
  }

  CommandAddSunpou pipeRun{&view, &canvas};
  CommandAddSunpou_d ductRun{&view, &canvas};
  CommandEditTrim pipeTrim{&view, &canvas};
  CommandEditTrimDuct ductTrim{&view, &canvas};
  CommandEditTrimHaisen wiringTrim{&view, &canvas};
};

TEST_F(Stretch, TheLineRunsToTheFootOfTheStretchPointOnThePicksSide) {
  struct Case {
    double pickX;
    GeoPoint2 t;
    double x1, x2;
    const char* text;
  };
  const Case cases[] = {
      {8, {5, 3}, 5, 10, "0.50"},
      {8, {15, 0}, 0, 15, "1.50"},
      {8, {-5, 0}, -5, 10, "1.50"},
      {2, {5, 0}, 0, 5, "0.50"},
  };
  // Built with text offsets: after the stretch the text sits on the middle.
  tools.records.PipeAttributes.MojiOffX = 2;
  tools.records.PipeAttributes.MojiOffY = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" from x ") + std::to_string(c.pickX));
    tools.document.entities.clear();
    const CDataSunpou original = *Run(pipeRun, 0, 0, 10, 0);
    Left(pipeTrim, c.pickX, 0);
    const std::size_t steps = UndoSteps();
    EXPECT_EQ(pipeTrim.GetStep(), TakeoffStretchCommand::kStretchStep);
    EXPECT_TRUE(Dimensions()[0]->selected);
    Left(pipeTrim, c.t.x, c.t.y);
    EXPECT_EQ(pipeTrim.GetStep(), 0);
    ASSERT_EQ(Dimensions().size(), 1u);
    const CDataSunpou& dim = *Dimensions()[0];
    ExpectLine(dim.line, c.x1, 0, c.x2, 0);
    EXPECT_EQ(dim.text.text, c.text);
    EXPECT_NEAR(dim.text.angle, 0, 1e-9);
    const GeoPoint2 bottom = BottomMiddle(dim.text);
    EXPECT_NEAR(bottom.x, (c.x1 + c.x2) / 2, 1e-6);
    EXPECT_NEAR(bottom.y, 0, 1e-6);
    EXPECT_EQ(dim.line.curveNumber, original.line.curveNumber);
    EXPECT_EQ(dim.text.curveNumber, original.text.curveNumber);
    EXPECT_EQ(dim.curveNumber, original.curveNumber);
    EXPECT_EQ(dim.flags, original.flags);
    EXPECT_EQ(dim.text.sizeX, original.text.sizeX);
    EXPECT_FALSE(dim.selected);
    EXPECT_EQ(UndoSteps(), steps + 1);
  }

  // A riser's typed value becomes the measured length of its stretched line.
  tools.document.entities.clear();
  tools.records.PipeAttributes.TachiagariBairitsu = 1.0;
  view.riserAnswer = "1.5H";
  Run(pipeRun, 0, 0, 0, 0);
  ASSERT_EQ(Dimensions()[0]->text.text, "1.5H");
  Left(pipeTrim, 5, 8.5);
  Left(pipeTrim, 20, 34.5);
  EXPECT_EQ(Dimensions()[0]->text.text, "3.99");
}

TEST_F(Stretch, DuctAndWiringTakeTheirOwnToolsAndRecords) {
  CToolDlgSunpou_d& page = tools.pages.Sunpou_d;
  page.Kind.Select(page.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
  page.Width.Type("500");
  page.Height.Type("300");
  const std::uint32_t code = Run(ductRun, 0, 0, 10, 0)->line.curveNumber;
  page.Width.Type("800");
  tools.records.DuctAttributes.Shousuten = "1桁";
  tools.records.WiringTemplate.line.curveNumber = 0x1234;
  const CSunpouZokusei wiring = tools.records.WiringAttributes;

  // The pipe member refuses the duct.
  Left(pipeTrim, 8, 0);
  EXPECT_EQ(pipeTrim.GetStep(), 0);
  EXPECT_FALSE(Dimensions()[0]->selected);

  Left(ductTrim, 8, 0);
  Left(ductTrim, 25, 0);
  const CDataSunpou& dim = *Dimensions()[0];
  ExpectLine(dim.line, 0, 0, 25, 0);
  EXPECT_EQ(dim.text.text, "2.5");
  EXPECT_EQ(dim.line.curveNumber, code);
  EXPECT_EQ(page.Width.Text(), "500");
  EXPECT_EQ(static_cast<std::uint32_t>(tools.records.DuctAttributes.SenHabaGroupNo), code);
  EXPECT_EQ(tools.records.WiringTemplate.line.curveNumber, 0x1234u);
  EXPECT_EQ(tools.records.WiringAttributes.SenHabaGroupNo, wiring.SenHabaGroupNo);
  EXPECT_EQ(tools.records.WiringAttributes.MojiShu, wiring.MojiShu);

  // A wiring run, measured with the wiring record.
  CommandAddSunpouE1 wiringRun{&view, &canvas};
  wiringRun.Begin();
  tools.records.WiringAttributes.Shousuten = "3桁";
  Run(wiringRun, 0, 20, 10, 20);
  const std::uint32_t wiringCode = Dimensions().back()->line.curveNumber;
  Left(wiringTrim, 2, 20);
  Left(wiringTrim, 4, 25);
  ExpectLine(Dimensions().back()->line, 0, 20, 4, 20);
  EXPECT_EQ(Dimensions().back()->text.text, "0.400");
  EXPECT_EQ(Dimensions().back()->line.curveNumber, wiringCode);
  EXPECT_EQ(Dimensions().back()->flags, kWiringDimensionFlag);
}

TEST_F(Stretch, EscapeWithADimensionHeldNeverUndoes) {
  Run(pipeRun, 0, 0, 10, 0);
  Run(pipeRun, 0, 20, 10, 20);
  // Right after the pick: back to step 0, the dimension still selected.
  Left(pipeTrim, 8, 0);
  const std::size_t steps = UndoSteps();
  Key(pipeTrim, vkey::kEscape);
  EXPECT_EQ(pipeTrim.GetStep(), 0);
  EXPECT_TRUE(Dimensions()[0]->selected);
  EXPECT_EQ(Dimensions().size(), 2u);
  // While waiting for point B of a centre pick, the same.
  Left(pipeTrim, 8, 0);
  RightDrag(pipeTrim, 0, 20, 60, 0);
  EXPECT_EQ(pipeTrim.GetStep(), TakeoffStretchCommand::kStretchBStep);
  Key(pipeTrim, vkey::kEscape);
  EXPECT_EQ(pipeTrim.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Dimensions().size(), 2u);

  // A centre pick gives the middle of A and B: (0, 20) and (30, 20).
  Left(pipeTrim, 8, 0);
  RightDrag(pipeTrim, 0, 20, 60, 0);
  Left(pipeTrim, 30, 20);
  ExpectLine(Dimensions()[0]->line, 0, 0, 15, 0);
  // At step 0 Escape undoes the stretch.
  Key(pipeTrim, vkey::kEscape);
  ExpectLine(Dimensions()[0]->line, 0, 0, 10, 0);
  ASSERT_EQ(UndoSteps(), steps);

  // The held dimension undone under the pick: nothing is stretched.
  Left(pipeTrim, 8, 20);
  while (Dimensions().size() > 1) ASSERT_TRUE(tools.document.Undo());
  Left(pipeTrim, 30, 20);
  EXPECT_EQ(pipeTrim.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 10, 0);
}

}  // namespace
