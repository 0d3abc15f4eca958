// The length-quantity takeoff: a measured line with its quantity text, the
// text placed by a third click with dot, leader and underline, all one undo
// step; the line page's fixed angle and length; Escape at the text step.
#include <cmath>

#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddKosuu2.h"

namespace {

class LengthQuantityTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CToolDlgKosuu2& Page() { return tools.pages.Kosuu2; }
  CommandAddKosuu2 command{&view, &canvas};
};

TEST_F(LengthQuantityTakeoff, TextStatesTheLengthInTheRecordsUnit) {
  struct Case {
    const char* unit;
    const char* spec;
    const char* multiplier;
    const char* expected;
  };
  const Case cases[] = {
      {"ｍ", "20A", "", "鋼管－20A－3.000"},
      {"mm", "20A", "", "鋼管－20A－3000.000"},
      {"ｍ", "20A ", "2 ", "鋼管－20A－2×3.000"},
      {"ｍ", "20A ", "", "鋼管－20A－3.000"},
  };
  tools.document.GroupDrawScale[0] = 50;
  Page().Name.Type("鋼管 ");
  for (const Case& c : cases) {
    tools.records.PipeAttributes.Tani = c.unit;
    Page().Spec.Type(c.spec);
    Page().Multiplier.Type(c.multiplier);
    EXPECT_EQ(command.ComposeText(60.0), c.expected) << c.unit << "/" << c.spec << "/" << c.multiplier;
  }
  // 2.0025 m, just below its half in doubles, rounds half up.
  EXPECT_EQ(command.ComposeText(40.05), "鋼管－20A－2.003");
}

TEST_F(LengthQuantityTakeoff, LineTextAndCompanionsAreOneUndoStep) {
  CSunpouZokusei& record = tools.records.PipeAttributes;
  record.Tani = "ｍ";
  record.Mojihaba = 3.0;
  record.Mojitaka = 3.5;
  tools.document.GroupDrawScale[0] = 100;
  Page().Name.Type("配線");
  Page().Spec.Add("VVF2.0-2C", 812);
  Page().Spec.Select(0);
  Page().Multiplier.Type("");
  const std::size_t steps = UndoSteps();

  Left(command, 0, 0);
  Left(command, 0, 40);
  EXPECT_EQ(command.GetStep(), CommandAddKosuu2::kTextStep);
  ASSERT_EQ(Entities(), 2u);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_TRUE(tools.document.IsModified());
  const auto* text = dynamic_cast<const CDataMoji*>(tools.document.entities[0].get());
  const auto* line = dynamic_cast<const CDataSen*>(tools.document.entities[1].get());
  ASSERT_TRUE(text && line);
  EXPECT_EQ(text->text, "配線－VVF2.0-2C－4.000");
  EXPECT_EQ(text->curveNumber, 812u);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_TRUE(text->flags & kQuantityFlag);
  EXPECT_EQ(text->penColour, 4);
  EXPECT_DOUBLE_EQ(text->sizeY, 3.5);
  EXPECT_NEAR(text->angle, 90.0, 1e-9);
  ExpectLine(*line, 0, 0, 0, 40);
  EXPECT_EQ(line->penStyle, 1);
  EXPECT_EQ(line->penColour, 1);
  EXPECT_EQ(tools.records.QuantityTextTemplate.text, text->text);
  // Bottom centre on the middle of the line, along it.
  EXPECT_NEAR((text->corners[0].x + text->corners[3].x) / 2, 0, 1e-9);
  EXPECT_NEAR((text->corners[0].y + text->corners[3].y) / 2, 20, 1e-9);

  // A right click that finds nothing keeps the text waiting.
  Right(command, 80, 80);
  EXPECT_EQ(command.GetStep(), CommandAddKosuu2::kTextStep);
  EXPECT_EQ(Entities(), 2u);

  Left(command, 30, 10);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(Entities(), 5u);
  const auto* dot = dynamic_cast<const CDataEnko*>(tools.document.entities[2].get());
  const auto* leader = dynamic_cast<const CDataSen*>(tools.document.entities[3].get());
  const auto* underline = dynamic_cast<const CDataSen*>(tools.document.entities[4].get());
  ASSERT_TRUE(dot && leader && underline);
  EXPECT_NEAR(dot->centreX, 0, 1e-9);
  EXPECT_NEAR(dot->centreY, 20, 1e-9);
  EXPECT_DOUBLE_EQ(dot->radius, 1.0);
  for (const CData* companion : {static_cast<const CData*>(dot), static_cast<const CData*>(leader),
                                 static_cast<const CData*>(underline)})
    EXPECT_EQ(companion->curveNumber, 812u);
  EXPECT_NEAR(text->corners[0].x, 30, 1e-9);
  EXPECT_NEAR(text->corners[0].y, 10, 1e-9);
  ExpectLine(*leader, 0, 20, 30, 10);
  // Escape at step 0 takes the whole measurement back.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(LengthQuantityTakeoff, FixedAngleAndLengthOfTheLinePage) {
  tools.document.GroupDrawScale[0] = 100;
  CToolDlgSen& line = tools.pages.Sen;
  line.AngleField.flag = 1;
  line.Angle = 90;
  line.LengthField.flag = 1;
  line.Length = 1000;
  const GeoPoint2 ends[] = {{3, 50}, {47, 4}, {-30, -2}, {1, -90}};
  const GeoPoint2 expected[] = {{10, 10}, {20, 0}, {0, 0}, {10, -10}};
  for (std::size_t i = 0; i < 4; ++i) {
    Left(command, 10, 0);
    Left(command, ends[i].x, ends[i].y);
    const auto* measured = All<CDataSen>().back();
    ExpectLine(*measured, 10, 0, expected[i].x, expected[i].y);
    Key(command, vkey::kEscape);
  }
}

TEST_F(LengthQuantityTakeoff, EscapeAtTheTextStepAndZeroLengthPicks) {
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  Left(command, 50, 0);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Entities(), 2u);  // the text stays on the line, no companions
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);

  // Two picks on one point: nothing measured, no question, the text step
  // takes no click, Escape leaves it.
  Left(command, 5, 5);
  Left(command, 5, 5);
  EXPECT_EQ(command.GetStep(), CommandAddKosuu2::kTextStep);
  EXPECT_TRUE(view.riserQuestions.empty());
  Left(command, 30, 30);
  EXPECT_EQ(Entities(), 0u);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace
