// The quantity-text bar: pick-up of quantity texts, totals per name and
// spec, ".ss2" files and their totals.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "summary/QuantitySummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using summarytest::Drawing;

std::vector<std::string> Row(const SummaryGrid& grid, int r) {
  return {grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 3), grid.Text(r, 4)};
}

class QuantitySummaryTest : public ::testing::Test {
 protected:
  void Collect() {
    summary.ResetTables();
    summary.CollectQuantityTexts(d.Sources());
    summary.MakeTotals(d.Sources());
  }
  Drawing d;
  QuantitySummary summary;
};

TEST_F(QuantitySummaryTest, TextsSplitIntoNameSpecAndCalculation) {
  d.AddQuantityText("配管－－3", 5);
  d.AddQuantityText("機器－2", 4);
  d.AddQuantityText("機器", 3);
  d.AddQuantityText("器具　Ａ－φ20－1+2", 2);
  d.AddQuantityText("大－x－1234.5", 1);
  d.AddQuantityText("零－x－0", 0);
  d.AddQuantityText("他－x－9", 7, 0, 1);      // another layer
  d.AddQuantityText("印なし－x－9", 7, 0, 0, 0);  // no quantity flag
  d.AddQuantityText("9,000", 7, 0, 0, 0x4010);     // dimension values
  d.AddQuantityText("1,500", 7, 0, 0, 0x4810);
  Collect();
  const SummaryGrid& pickup = summary.Grid(QuantitySummary::kPickupView);
  ASSERT_EQ(pickup.RowCount(), 7);
  EXPECT_EQ(pickup.Text(0, 1), "名称△");
  // Sorted by item number.
  EXPECT_EQ(Row(pickup, 1), (std::vector<std::string>{"零", "x", "0", "0"}));
  EXPECT_EQ(Row(pickup, 2), (std::vector<std::string>{"大", "x", "1234.5", "1234.5"}));
  EXPECT_EQ(Row(pickup, 3), (std::vector<std::string>{"器具 Ａ", "φ20", "1+2", "3"}));
  EXPECT_EQ(Row(pickup, 4), (std::vector<std::string>{"機器", "", "1", "1"}));
  EXPECT_EQ(Row(pickup, 5), (std::vector<std::string>{"機器", "", "2", "2"}));
  EXPECT_EQ(Row(pickup, 6), (std::vector<std::string>{"配管", "", "3", "3"}));
  EXPECT_EQ(pickup.Data(6, 1), 5u);
  EXPECT_EQ(summary.ViewIndex, QuantitySummary::kTotalView);
}

TEST_F(QuantitySummaryTest, TheNameEndsAtTheFirstDashAndTheCountFollowsTheSizesLast) {
  // Name, size, calculation and quantity of each text: a size may hold
  // dashes of its own, a count its sign (a dash right after the size's
  // last, or one inside the count's brackets or comment), full-width
  // digits count as their half-width forms while the texts keep them, and
  // the name and size are read without trailing blanks.
  const struct {
    const char* text;
    std::vector<std::string> row;
  } cases[] = {
      {"洗面器－ＬＢ－１－3[台]", {"洗面器", "ＬＢ－１", "3[台]", "3"}},
      {"器具A－X－２", {"器具A", "X", "２", "2"}},
      {"管－Ｗ－Ｌ－１．５＋２", {"管", "Ｗ－Ｌ", "１．５＋２", "3.5"}},
      {"弁－a－b－c－4", {"弁", "a－b－c", "4", "4"}},
      {"配管－－3", {"配管", "", "3", "3"}},
      {"機器－2", {"機器", "", "2", "2"}},
      {"機器", {"機器", "", "1", "1"}},
      {"控除－Z－－３", {"控除", "Z", "－３", "-3"}},
      {"括弧－Z－(－３)", {"括弧", "Z", "(－３)", "-3"}},
      {"括弧－Z－２×(－３)×(１－２)", {"括弧", "Z", "２×(－３)×(１－２)", "6"}},
      {"括弧－(－３)", {"括弧", "", "(－３)", "-3"}},
      {"控除－－－３", {"控除", "", "－３", "-3"}},
      {"控除－Ｂ－－－３", {"控除", "Ｂ－", "－３", "-3"}},
      {"管－Ｗ(－)－３", {"管", "Ｗ(－)", "３", "3"}},
      {"管－Ａ－－3)", {"管", "Ａ－", "3)", "3"}},
      // Every bracket pair the evaluator reads, full-width round ones as
      // an input method types them, and a comment hold their dashes.
      {"控除－Z－（－３）", {"控除", "Z", "（－３）", "-3"}},
      {"控除－Z－（－３)", {"控除", "Z", "（－３)", "-3"}},
      {"括弧－Z－{－３}", {"括弧", "Z", "{－３}", "-3"}},
      {"括弧－Z－|－３|", {"括弧", "Z", "|－３|", "3"}},
      {"括弧－Z－{(－３)×|１－２|}", {"括弧", "Z", "{(－３)×|１－２|}", "-3"}},
      {"器具－X－２×（１＋２）", {"器具", "X", "２×（１＋２）", "6"}},
      {"弁－２０Ａ－２[１Ｆ－東]", {"弁", "２０Ａ", "２[１Ｆ－東]", "2"}},
      {"弁－２０Ａ－２[(－東]", {"弁", "２０Ａ", "２[(－東]", "2"}},
      {"弁－２０Ａ[１Ｆ－東]－２", {"弁", "２０Ａ[１Ｆ－東]", "２", "2"}},
      {"管－Ｗ（－）－３", {"管", "Ｗ（－）", "３", "3"}},
      {"管－Ｗ)－(－３)", {"管", "Ｗ)", "(－３)", "-3"}},
      {"長方形ダクト －亜鉛鉄板 低圧 板厚 0.5 －(1.000+2.000)",
       {"長方形ダクト", "亜鉛鉄板 低圧 板厚 0.5", "(1.000+2.000)", "3"}},
      {"器具　－Ｘ　　－2", {"器具", "Ｘ", "2", "2"}},
      {"器具 － －2", {"器具", "", "2", "2"}},
      {"器具 －2", {"器具", "", "2", "2"}},
      {"機器 ", {"機器", "", "1", "1"}},
      // Full-width square and curly brackets and bars, as an input method
      // types them, are read as their half-width forms.
      {"弁－２０Ａ－２［１Ｆ－東］", {"弁", "２０Ａ", "２［１Ｆ－東］", "2"}},
      {"弁－２０Ａ－２［１Ｆ－東]", {"弁", "２０Ａ", "２［１Ｆ－東]", "2"}},
      {"弁－２０Ａ［１Ｆ－東］－２", {"弁", "２０Ａ［１Ｆ－東］", "２", "2"}},
      {"括弧－Z－｛－３｝", {"括弧", "Z", "｛－３｝", "-3"}},
      {"括弧－Z－｛－３}", {"括弧", "Z", "｛－３}", "-3"}},
      {"絶対－Z－｜－３｜", {"絶対", "Z", "｜－３｜", "3"}},
      {"絶対－Z－｜－３|", {"絶対", "Z", "｜－３|", "3"}},
      {"器具－X－２×｛１＋２｝", {"器具", "X", "２×｛１＋２｝", "6"}},
      {"括弧－Z－｛（－３）×｜１－２｜｝", {"括弧", "Z", "｛（－３）×｜１－２｜｝", "-3"}},
      {"管－Ｗ｝－（－３）", {"管", "Ｗ｝", "（－３）", "-3"}},
      // Comments, one after the other, nested or without an end.
      {"弁－２０Ａ－２[１Ｆ－東]×３［２Ｆ－西］", {"弁", "２０Ａ", "２[１Ｆ－東]×３［２Ｆ－西］", "6"}},
      {"弁－２０Ａ－２[１Ｆ[－東]－３", {"弁", "２０Ａ－２[１Ｆ[－東]", "３", "3"}},
      {"弁－Ａ－[１－２", {"弁", "Ａ－[１", "２", "2"}},
  };
  for (const auto& c : cases) {
    Drawing drawing;
    drawing.AddQuantityText(c.text, 1);
    QuantitySummary one;
    one.ResetTables();
    one.CollectQuantityTexts(drawing.Sources());
    const SummaryGrid& pickup = one.Grid(QuantitySummary::kPickupView);
    ASSERT_EQ(pickup.RowCount(), 2) << c.text;
    EXPECT_EQ(Row(pickup, 1), c.row) << c.text;
  }
}

TEST_F(QuantitySummaryTest, TotalsPerNameAndSpecInFullPrecision) {
  d.AddQuantityText("弁－20A－2", 8);
  d.AddQuantityText("弁－20A－3", 9);
  d.AddQuantityText("管－x－1234.5", 3);
  d.AddQuantityText("管－x－0.25", 4);
  // A count that no comment can hold in the calculation (a NUL, where every
  // reader stops) still has its row, worth 0.
  d.AddQuantityText(std::string("栓－Z－a\0b", 13), 10);
  Collect();
  const SummaryGrid& totals = summary.Grid(QuantitySummary::kTotalView);
  ASSERT_EQ(totals.RowCount(), 4);
  EXPECT_EQ(Row(totals, 1), (std::vector<std::string>{"管", "x", "1234.5+0.25", "1234.75"}));
  EXPECT_EQ(Row(totals, 2), (std::vector<std::string>{"弁", "20A", "2+3", "5"}));
  EXPECT_EQ(Row(totals, 3), (std::vector<std::string>{"栓", "Z", "0", "0"}));
  // A total row carries the item number of its first row.
  EXPECT_EQ(totals.Data(1, 1), 3u);
  EXPECT_EQ(totals.Data(2, 1), 8u);
}

TEST_F(QuantitySummaryTest, FilesLoadAndTotalBehindTheirNames) {
  testsupport::TempDir dir;
  d.AddQuantityText("弁－20A－2", 8);
  d.AddQuantityText("弁－20A－3", 9);
  Collect();
  const auto first = dir / "A-1F.ss2", second = dir / "A-2F.ss2";
  ASSERT_EQ(summary.WriteSummaryFile(first.string(), 1), 1);
  ASSERT_EQ(summary.WriteSummaryFile(second.string(), 1), 1);
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(first.string(), &bytes, &error));
  EXPECT_EQ(Cp932ToUtf8(bytes), "－1F－配管,弁,8,20A,2+3,5\r\n");

  QuantitySummary loaded;
  loaded.ResetTables();
  loaded.ReadSummaryFile(first.string(), 0);
  loaded.ReadSummaryFile(second.string(), 0);
  loaded.TotalLoadedRows(d.Sources(), 2);
  EXPECT_EQ(loaded.Loaded, 1);
  EXPECT_EQ(loaded.Edited, 1);
  const SummaryGrid& totals = loaded.Grid(1);
  ASSERT_EQ(totals.RowCount(), 2);
  EXPECT_EQ(Row(totals, 1), (std::vector<std::string>{"弁", "20A", "[A-1F]5+[A-2F]5", "10"}));
  EXPECT_EQ(loaded.TableLayout(d.Sources()).title, "積算数量算出表 (合計) [   ]");

  // A text without a size was saved with the size " " by earlier versions;
  // its total is the item of the empty size, as its text reads now.
  const auto older = dir / "B-1F.ss2", newer = dir / "B-2F.ss2";
  testsupport::WriteFileBytes(older, Utf8ToCp932("－1F－配管,機器,7, ,2,2\r\n"));
  testsupport::WriteFileBytes(newer, Utf8ToCp932("－1F－配管,機器,7,,3,3\r\n"));
  QuantitySummary mixed;
  mixed.ResetTables();
  mixed.ReadSummaryFile(older.string(), 0);
  mixed.ReadSummaryFile(newer.string(), 0);
  mixed.TotalLoadedRows(d.Sources(), 2);
  ASSERT_EQ(mixed.Grid(1).RowCount(), 2);
  EXPECT_EQ(Row(mixed.Grid(1), 1), (std::vector<std::string>{"機器", "", "[B-1F]2+[B-2F]3", "5"}));

  QuantitySummary empty;
  empty.ResetTables();
  EXPECT_EQ(empty.WriteSummaryFile((dir / "none.ss2").string(), 1), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "none.ss2"));
}

// A file an editor saves in UTF-8 without the mark, its corner edited by
// hand, reads as written, so that its rows total with the bar's own rows
// of the same names: the code page reads its bytes as other names ("A→B"
// as "A竊達", "予備S" as "莠亥ｙS").
TEST_F(QuantitySummaryTest, AFileEditedInUtf8TotalsWithTheBarsOwnRowsOfItsNames) {
  testsupport::TempDir dir;
  const auto own = dir / "A-1F.ss2", edited = dir / "A-2F.ss2";
  testsupport::WriteFileBytes(own, Utf8ToCp932("－1F－配管,A→B,8,20A,2,2\r\n－1F－配管,AHU‐A,9,20A,1,1\r\n"
                                               "－1F－配管,予備S,7,20A,5,5\r\n"));
  testsupport::WriteFileBytes(edited, "1F,A→B,8,20A,3,3\r\n1F,AHU‐A,9,20A,4,4\r\n1F,予備S,7,20A,1,1\r\n");
  QuantitySummary loaded;
  loaded.ResetTables();
  ASSERT_EQ(loaded.ReadSummaryFile(own.string(), 0), 1);
  ASSERT_EQ(loaded.ReadSummaryFile(edited.string(), 0), 1);
  loaded.TotalLoadedRows(d.Sources(), 2);
  const SummaryGrid& totals = loaded.Grid(1);
  std::vector<std::vector<std::string>> rows;
  for (int r = totals.FixedRows(); r < totals.RowCount(); ++r) rows.push_back({totals.Text(r, 1), totals.Text(r, 4)});
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"予備S", "6"}, {"A→B", "5"}, {"AHU‐A", "5"}}));
}

TEST_F(QuantitySummaryTest, LinesCutShortAreToldAndNamesAndSizesReadAsTheTextsReadThem) {
  // Each line of a file: the row it loads as (name, size, value), or none.
  // A line of fewer than six fields or one whose quote never closes was
  // cut short and is told; a blank line is none.  Names and sizes read as
  // a quantity text's: without outer blanks, full-width blanks as blanks.
  const struct {
    const char* line;
    std::vector<std::string> row;
  } cases[] = {
      {"－1F－配管,弁,8,20A,2+3,5", {"弁", "20A", "5"}},
      {"－1F－配管,弁,8,20A,2+3", {}},
      {"－1F－配管,弁,8,20A", {}},
      {"－1F－配管,弁,8", {}},
      {"－1F－配管,\"弁,8,20A,2,2", {}},
      {"－1F－配管,弁,8,\"20A,2,2", {}},
      {"－1F－配管,弁,8,20A,2,\"2", {}},
      {"－1F－配管,名　A,9,B　C,3,3", {"名 A", "B C", "3"}},
      {"－1F－配管,　照明 ,9, 　A,4,4", {"照明", "A", "4"}},
      {"－1F－配管,弁", {}},
      {"", {}},
  };
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const auto path = dir / "cut.ss2";
  std::string file;
  std::vector<std::vector<std::string>> rows;
  for (const auto& c : cases) {
    file += std::string(c.line) + "\r\n";
    if (!c.row.empty()) rows.push_back(c.row);
  }
  testsupport::WriteFileBytes(path, Utf8ToCp932(file));
  QuantitySummary loaded;
  loaded.ResetTables();
  ASSERT_EQ(loaded.ReadSummaryFile(path.string(), 0), 1);
  const SummaryGrid& grid = loaded.Grid(0);
  std::vector<std::vector<std::string>> read;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    read.push_back({grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 4)});
  EXPECT_EQ(read, rows);
  EXPECT_EQ(sink.messages, std::vector<std::string>{path.string() +
                                                    " の項目が足りない行を合計から除きました（2, 3, 4, 5, 6, 7, 10 行目）"});
}

}  // namespace
