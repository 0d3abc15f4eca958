// The band area takeoff: a centre line becomes a band of the brush page's
// width (two solids going round, no bow-tie) and a "W×L" quantity text
// centred on the line, placed by a third click; the width is required.
#include <cmath>

#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddMensekiLine.h"

namespace {

/// Signed area of a solid's four corners (shoelace); a bow-tie gives 0.
double SolidArea(const CDataSolid& s) {
  double twice = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const GeoPoint2 a = s.corners[i], b = s.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

class BandAreaTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    tools.document.GroupDrawScale[0] = 100;
    tools.records.PipeAttributes.Tani = "ｍ";
    Page().Name.Type("床塗装 ");
    Page().Spec.Type("A種");
    Page().Multiplier.Type("");
    command.Begin();
  }
  CToolDlgSunpouMenseki& Page() { return tools.pages.SunpouMenseki; }
  CommandAddMensekiLine command{&view, &canvas};
};

TEST_F(BandAreaTakeoff, BandOfWidth400IsTwoRoundSolidsAndAWidthTimesLengthText) {
  tools.pages.Brush.BrushWidth = 400;
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  Left(command, 40, 30);  // 50 drawing units: 5 m at 1:100
  EXPECT_EQ(command.GetStep(), CommandAddMensekiLine::kTextStep);
  const auto solids = All<CDataSolid>();
  const auto texts = All<CDataMoji>();
  ASSERT_EQ(solids.size(), 2u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(UndoSteps(), steps);
  // 400 mm at 1:100 is 4 drawing units: 4 × 50 in all, half each side.
  EXPECT_NEAR(SolidArea(*solids[0]), 100.0, 1e-9);
  EXPECT_NEAR(SolidArea(*solids[1]), 100.0, 1e-9);
  EXPECT_EQ(solids[0]->penColour, 10);
  const CDataMoji& text = *texts[0];
  EXPECT_EQ(text.text, "床塗装－A種－0.400W×5.000L");
  EXPECT_EQ(text.textKind, kQuantityTextKind);
  EXPECT_EQ(text.flags, kQuantityFlag);
  EXPECT_EQ(text.curveNumber, kNoEquipmentNumber);
  EXPECT_NEAR(text.angle, std::atan2(30, 40) * 180 / M_PI, 1e-9);
  // Centred on the middle of the line.
  EXPECT_NEAR((text.corners[0].x + text.corners[2].x) / 2, 20, 1e-9);
  EXPECT_NEAR((text.corners[0].y + text.corners[2].y) / 2, 15, 1e-9);

  Left(command, 60, 60);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  const auto dots = All<CDataEnko>();
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0]->centreX, 20, 1e-9);
  EXPECT_NEAR(dots[0]->centreY, 15, 1e-9);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(BandAreaTakeoff, HeightPartAndUnits) {
  tools.pages.Brush.BrushWidth = 500;
  Page().Multiplier.Type("100+50");
  EXPECT_EQ(command.ComposeBandText(5, 40), "床塗装－A種－0.500W×0.150H×4.000L");
  tools.records.PipeAttributes.Tani = "mm";
  EXPECT_EQ(command.ComposeBandText(5, 40), "床塗装－A種－500.000W×150.000H×4000.000L");
}

TEST_F(BandAreaTakeoff, WithoutWidthNothingIsWrittenAndTheEndIsAskedAgain) {
  tools.pages.Brush.BrushWidth = 0;
  Left(command, 0, 0);
  Left(command, 40, 0);
  EXPECT_EQ(Entities(), 0u);
  EXPECT_EQ(command.GetStep(), 1);
  // Escape at the text step leaves band and text, one undo step.
  tools.pages.Brush.BrushWidth = 300;
  const std::size_t steps = UndoSteps();
  Left(command, 40, 0);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 3u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

}  // namespace
