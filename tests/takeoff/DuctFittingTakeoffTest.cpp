// The duct-fitting takeoff: a click places a short dimension that names the
// fitting, its size and count, and a marker, both under a new link number;
// the size and kind refusals, full-width digits and Escape.
#include "TakeoffCommandFixture.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddSunpou_dfuzoku.h"

namespace {

class DuctFittingTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    page.Kind.Select(page.Kind.FindExact("ﾁｬﾝﾊﾞｰ"));
    page.Width.Type("500");
    page.Height.Type("300");
    page.Depth.Type("200");
    page.Count.Type("2");
    tools.records.PipeAttributes.TachiagariBairitsu = 1.0;
    command.Begin();
  }
  CToolDlgSunpou_d_fuzoku& page = tools.pages.Sunpou_d_fuzoku;
  CommandAddSunpou_dfuzoku command{&view, &canvas};
};

TEST_F(DuctFittingTakeoff, AClickPlacesTheFittingAndItsMarkerUnderOneLinkNumber) {
  ASSERT_GE(page.Kind.Selected(), 0);
  const std::size_t steps = UndoSteps();
  Left(command, 100, 50);
  EXPECT_EQ(command.GetStep(), 0);
  ASSERT_EQ(Entities(), 2u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  // The dimension comes before its marker.
  const auto* dim = dynamic_cast<const CDataSunpou*>(tools.document.entities[0].get());
  const auto* marker = dynamic_cast<const CDataSolid*>(tools.document.entities[1].get());
  ASSERT_TRUE(dim && marker);
  ExpectLine(dim->line, 100, 50, 110, 67.3);
  EXPECT_EQ(dim->text.text, "[ﾁｬﾝﾊﾞｰ500×300×200]2");
  EXPECT_EQ(dim->line.curveNumber, 2050030020u);
  EXPECT_EQ(dim->points[0].curveNumber, 36011u);
  EXPECT_NE(dim->curveNumber, 0u);
  EXPECT_EQ(marker->curveNumber, dim->curveNumber);
  EXPECT_EQ(marker->corners[0].x, 100);
  EXPECT_EQ(marker->corners[0].y, 50);
  EXPECT_EQ(marker->penStyle, 106);
  EXPECT_EQ(marker->flags & 0x4000, 0x4000);
  EXPECT_EQ(tools.records.PenNumberTable.GetName(2050030020u), "500×300×200");
  EXPECT_EQ(tools.records.DuctAttributes.MojiColorNo,
            std::to_string(tools.records.DuctAttributes.DuctFuzokuhinColorNo));

  // The next fitting takes the next link number; D empty is 0 in the code.
  page.Depth.Type("");
  Left(command, 0, 0);
  ASSERT_EQ(Dimensions().size(), 2u);
  const CDataSunpou& second = *Dimensions()[1];
  EXPECT_EQ(second.curveNumber, dim->curveNumber + 1);
  EXPECT_EQ(second.line.curveNumber, 2050030000u);
  EXPECT_EQ(second.text.text, "[ﾁｬﾝﾊﾞｰ500×300×]2");

  // Escape undoes the last fitting with its marker.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 2u);
}

TEST_F(DuctFittingTakeoff, NoSizeOrNoKindPlacesNothing) {
  // W giving no code: nothing and no message.
  page.Width.Type("");
  Left(command, 0, 0);
  EXPECT_EQ(Entities(), 0u);
  EXPECT_TRUE(sink.messages.empty());
  // W off the 10 mm grid, which would take the code of 500: nothing, and
  // the message says why.
  page.Width.Type("505");
  Left(command, 0, 0);
  EXPECT_EQ(Entities(), 0u);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法は10mm単位で指定してください！"});
  sink.messages.clear();
  page.Width.Type("500");
  page.Kind.Select(-1);
  Left(command, 0, 0);
  EXPECT_EQ(Entities(), 0u);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法を指定してください！"});
  // An empty count is not refused.
  page.Kind.Select(page.Kind.FindExact("ﾁｬﾝﾊﾞｰ"));
  page.Count.Type("");
  Left(command, 0, 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->text.text, "[ﾁｬﾝﾊﾞｰ500×300×200]");
}

TEST_F(DuctFittingTakeoff, TheFullWidthOptionConvertsTheDigitsOfTheText) {
  tools.records.DuctAttributes.SunpouFlg |= 8;
  Left(command, 0, 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  EXPECT_EQ(Dimensions()[0]->text.text, "[ﾁｬﾝﾊﾞｰ５００×３００×２００]２");
  EXPECT_EQ(Dimensions()[0]->text.flags & 8, 8);
}

}  // namespace
