// The rules of the print dialogs, without their windows.

#include <gtest/gtest.h>

#include "document/PrintDialogModels.h"
#include "model/CJwwDoc.h"

namespace {

// Passes the scale twice, as the item index found by PresetIndexOf and as the value itself, then
// runs OnInitDialog, which has to come before the tests read Selected, ScaleItems or OriginText.
CSetPrintAreaDlg Opened(double scale, double x = 0, double y = 0) {
  CSetPrintAreaDlg dlg(CSetPrintAreaDlg::PresetIndexOf(scale), x, y, {}, scale);
  dlg.OnInitDialog();
  return dlg;
}

// A scale without a preset of its own gets item 7. The match is not exact: 0.509 still counts as
// the 0.5 of item 4, while 0.6 is too far from it.
TEST(PrintAreaDialog, PresetIndexAndCustomScale) {
  const struct {
    double scale;
    int index;
  } presets[] = {{2.0, 0}, {1.41, 1}, {1.0, 2}, {0.5, 4}, {0.25, 6}, {0.6, 7}, {1.2, 7}, {0.509, 4}};
  for (const auto& c : presets) EXPECT_EQ(CSetPrintAreaDlg::PresetIndexOf(c.scale), c.index) << c.scale;

  CSetPrintAreaDlg custom = Opened(1.2);
  EXPECT_EQ(custom.Selected, 7);
  ASSERT_EQ(custom.ScaleItems.size(), 8u);
  EXPECT_EQ(custom.ScaleItems[7], "任意倍率 (120.000000%)");
  EXPECT_DOUBLE_EQ(custom.Scale, 1.2);

  CSetPrintAreaDlg dlg = Opened(0.5);
  EXPECT_EQ(dlg.Selected, 4);
  EXPECT_EQ(dlg.ScaleItems[7], "任意倍率");
  // Leaves preset 1 selected, so that the cancelled choice below has an earlier item and scale to
  // fall back on.
  dlg.OnScaleSelChange(1);
  EXPECT_DOUBLE_EQ(dlg.Scale, 1.41);
  // A cancelled custom scale keeps the item and scale chosen before.
  dlg.OnScaleSelChange(7, std::nullopt);
  EXPECT_EQ(dlg.Selected, 1);
  EXPECT_DOUBLE_EQ(dlg.Scale, 1.41);
  // The expression is a percentage: 60*2 is 120, stored as a scale of 1.2, and the item text is
  // rewritten to show it.
  dlg.OnScaleSelChange(7, "60*2");
  EXPECT_EQ(dlg.Selected, 7);
  EXPECT_DOUBLE_EQ(dlg.Scale, 1.2);
  EXPECT_EQ(dlg.ScaleItems[7], "任意倍率 (120.000000%)");
  // An invalid expression gives 0, which the opener refuses.
  dlg.OnScaleSelChange(7, "abc(");
  EXPECT_DOUBLE_EQ(dlg.Scale, 0.0);

  // Index 9 lies past the last of the eight items (0 to 7); opening selects item 2, the preset of
  // scale 1.0.
  CSetPrintAreaDlg outside(9, 0, 0, {}, 1.0);
  outside.OnInitDialog();
  EXPECT_EQ(outside.Selected, 2);
}

TEST(PrintAreaDialog, OriginTextRules) {
  CSetPrintAreaDlg dlg = Opened(1.0, 12.5, -3);
  EXPECT_EQ(dlg.OriginText, "12.500000, -3.000000");
  const struct {
    const char* text;
    double x, y;
  } cases[] = {{"1000", 1000, 1000}, {"20000, 5", 0, 0}, {"30, -9999", 30, -9999}, {"5, -10000", 0, 0},
               {"100/4, 2*3", 25, 6}};
  // The rows share one dialog. "1000" leaves (1000, 1000), so the zeros after "20000, 5" show that
  // one coordinate out of range resets both instead of keeping the former origin. A single number
  // serves for both coordinates.
  for (const auto& c : cases) {
    dlg.OnOriginChange(c.text);
    EXPECT_DOUBLE_EQ(dlg.OriginX, c.x) << c.text;
    EXPECT_DOUBLE_EQ(dlg.OriginY, c.y) << c.text;
  }
  EXPECT_EQ(dlg.OriginText, "25 , 6");
  dlg.OnZeroOrigin();
  EXPECT_EQ(dlg.OriginText, "0.0, 0.0");
  EXPECT_EQ(dlg.OriginX, 0.0);
  EXPECT_EQ(dlg.OriginY, 0.0);
  EXPECT_EQ(CSetPrintAreaDlg::TokenItems().size(), 5u);
}

TEST(PrintOptionsDialog, OpensAtVectorAndTheColourChecksExcludeEachOther) {
  CSetPrnBefore dlg(1, 0, 0xFFFF0000, 0xFFA9A9A9, true);
  // Set to other values before opening, so that the checks below prove OnInitDialog puts them
  // back.
  dlg.OutputForm = CSetPrnBefore::kJpeg;
  dlg.EditLayersMonochrome = 1;
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.OutputForm, CSetPrnBefore::kVector);
  EXPECT_EQ(dlg.EditLayersMonochrome, 0);
  EXPECT_EQ(dlg.Colour, 1);

  dlg.SetDimensionColourMode(true);
  EXPECT_EQ(dlg.Colour, 0);
  EXPECT_EQ(dlg.DimensionColourMode, 1);
  dlg.SetEditLayersMonochrome(true);
  EXPECT_EQ(dlg.DimensionColourMode, 0);
  EXPECT_EQ(dlg.EditLayersMonochrome, 1);
  dlg.SetColour(true);
  EXPECT_EQ(dlg.EditLayersMonochrome, 0);
  dlg.SetColour(false);
  EXPECT_EQ(dlg.Colour + dlg.DimensionColourMode + dlg.EditLayersMonochrome, 0);

  // The alpha byte is forced to FF, whatever the value passed in holds there.
  dlg.SetBlackColour(0x123456);
  dlg.SetMonoColour(0x00ABCDEF);
  EXPECT_EQ(dlg.BlackArgb, 0xFF123456u);
  EXPECT_EQ(dlg.MonoArgb, 0xFFABCDEFu);
}

TEST(PrintPenDialog, FactorsRangesAndTheDocumentsPens) {
  CJwwDoc doc;
  for (std::size_t pen = 1; pen <= 8; ++pen) {
    // The document counts its pens from 1 and the dialog from 0, so pen 1 is Widths[0] and pen 3
    // is Red[2].
    doc.PrintPenWidth[pen] = static_cast<std::uint32_t>(pen * 10);
    doc.PrintPenColor[pen] = 0x00030201u * static_cast<std::uint32_t>(pen);  // COLORREF: R = pen
  }
  doc.PrintPenWidth[9] = 77;
  CSetPrntPenWidthDlg dlg;
  dlg.LoadFrom(doc);
  EXPECT_EQ(dlg.Widths[0], 10);
  EXPECT_EQ(dlg.Red[2], 3);
  EXPECT_EQ(dlg.Green[2], 6);
  EXPECT_EQ(dlg.Blue[2], 9);

  dlg.Widths[0] = 13;
  dlg.Times8_5();
  EXPECT_EQ(dlg.Widths[0], 111);  // 13 × 8.5 = 110.5
  EXPECT_EQ(dlg.Widths[1], 170);
  dlg.Times10();
  EXPECT_EQ(dlg.Widths[0], 1110);
  EXPECT_FALSE(dlg.RangeError());
  for (int i = 0; i < 40; ++i) dlg.Times10();  // never overflows
  EXPECT_EQ(*dlg.RangeError(), "0 から 10000 までの整数を入力してください。");

  dlg.LoadFrom(doc);
  dlg.SetPenColour(7, 0x0A0B0C);
  EXPECT_EQ(dlg.Red[7], 0x0A);
  EXPECT_EQ(dlg.Blue[7], 0x0C);
  dlg.Green[0] = 256;
  EXPECT_EQ(*dlg.RangeError(), "0 から 255 までの整数を入力してください。");
  dlg.Green[0] = 2;
  // Index 3 is pen 4 of the document, where the new width is looked for after storing.
  dlg.Widths[3] = 500;
  EXPECT_TRUE(dlg.StoreTo(doc));
  EXPECT_EQ(doc.PrintPenWidth[4], 500u);
  // SetPenColour took red as the highest byte (0x0A0B0C), while the document keeps red in the
  // lowest, so the bytes come out reversed.
  EXPECT_EQ(doc.PrintPenColor[8], 0x000C0B0Au);
  EXPECT_EQ(doc.PrintPenWidth[9], 77u) << "pen 9 is not the dialog's";
  // Storing the same values a second time changes nothing, and the result says so.
  EXPECT_FALSE(dlg.StoreTo(doc));
}

TEST(PrintFileDialog, RowsAreNumberedAndRenumbered) {
  CFileSelectDlg dlg;
  dlg.Add({"/d/a.jww", "/d/b.jww", "/d/c.jww"});
  EXPECT_EQ(dlg.ListItems(), (std::vector<std::string>{"[001] /d/a.jww", "[002] /d/b.jww", "[003] /d/c.jww"}));
  dlg.Remove({1});
  EXPECT_EQ(dlg.ListItems(), (std::vector<std::string>{"[001] /d/a.jww", "[002] /d/c.jww"}));
  dlg.Add({"/d/a.jww"});
  EXPECT_EQ(dlg.Paths.size(), 3u) << "a file already listed is listed again";
  // The rows may come in any order and refer to the list before the removal: of a, c, a the rows 0
  // and 2 go and c stays. Row 7 does not exist and is ignored.
  dlg.Remove({2, 0, 7});
  EXPECT_EQ(dlg.Paths, (std::vector<std::string>{"/d/c.jww"}));
  dlg.RemoveAll();
  EXPECT_TRUE(dlg.ListItems().empty());
}

}  // namespace
