// The texts of the status panes and the group and layer lists.
#include <gtest/gtest.h>

#include <string>

#include "model/JwwHeader.h"
#include "shell/StatusPaneTexts.h"

namespace {

TEST(StatusPaneTextsTest, ScalesShowWholeNumbersAndFractionsInFull) {
  struct Case {
    double scale;
    const char* shown;
    const char* edited;
  } cases[] = {
      {100, "100", "100"},       {1.5, "1.5", "1.5"},           {12.5, "12.5", "12.5"},
      {150.5, "150.5", "150.5"}, {0.3333333432674408, "0.333333", "0.3333333432674408"},
      {1e9, "1000000000", "1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(FormatScaleValue(c.scale), c.shown);
    EXPECT_EQ(FormatScaleForEdit(c.scale), c.edited);
  }
}

TEST(StatusPaneTextsTest, PanesAndListLines) {
  CJwwHeader header;
  header.ResetHeaderToDefaults(700);
  header.PaperSize = 1;
  header.WriteGroup = 0x1A;  // group A (the low four bits count)
  header.GroupName[10] = "拾図-配置図";
  header.GroupDrawScale[10] = 12.5;
  header.GroupWriteLayer[10] = 10 * 16 + 11;
  header.LayerName[10][11] = "給水";
  header.GroupProtect[10] = 2;
  EXPECT_EQ(PaperPaneText(header), "A1-841x594 ");
  EXPECT_EQ(GroupPaneText(header), "G A-拾図-配置図 ");
  EXPECT_EQ(ScalePaneText(header), "S=1/12.5 ");
  EXPECT_EQ(LayerPaneText(header), "L B-給水 ");
  // The name takes 16 display columns (a double-byte character counts two).
  EXPECT_EQ(GroupListItemText(header, 10), "A - 拾図-配置図     \t[1/12.5]   P(固定)  ");
  EXPECT_EQ(LayerListItemText(header, 10, 11, 12), "[ A- B]-給水            \t P(無)    (000012)");
  // A pane's text stays on one line; the status bar cuts it to its pane.
  header.LayerName[10][11] = "給水\t系統\n" + std::string(40, 'a');
  EXPECT_EQ(LayerPaneText(header), "L B-給水 系統 " + std::string(40, 'a') + " ");
}

TEST(StatusPaneTextsTest, PaperPopupPositions) {
  EXPECT_EQ(PaperPopupCheckedPosition(0), 0);
  EXPECT_EQ(PaperPopupCheckedPosition(4), 4);
  EXPECT_EQ(PaperPopupCheckedPosition(8), 5);
  EXPECT_EQ(PaperPopupCheckedPosition(14), 11);
  EXPECT_EQ(PaperPopupCheckedPosition(15), 1);
  EXPECT_EQ(PaperPopupCheckedPosition(0xFFFFFFFFu), 1);
}

}  // namespace
