// Row records, number formats, the half-width names of files and the
// clipboard texts made from a grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/PenNameWidthNoKikai.h"
#include "summary/CStringTable5.h"
#include "summary/CTable4.h"
#include "summary/CTable5.h"
#include "summary/SubtotalRules.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryText.h"

namespace {

// Sorting relies on the records' own operator<, which takes the code first, then the number after
// it, and reads the direction from the records themselves.
TEST(SummaryRecordsTest, OrderKeysAndCopies) {
  // Codes above 2^31 order as unsigned numbers.
  std::vector<CTable5> rows = {CTable5("a", "b", "c", "", "", 1, 2'040'030'015u, 1),
                               CTable5("d", "e", "f", "", "", 1, 1'040'030'000u, 9),
                               CTable5("g", "h", "i", "", "", 1, 1'040'030'000u, 2)};
  std::sort(rows.begin(), rows.end());
  // Two rows share the code 1'040'030'000, so their last numbers decide, 2 before 9. The texts do
  // not: by them "d" would come before "g".
  EXPECT_EQ(rows[0].Texts[0], "g");
  EXPECT_EQ(rows[2].FirstCode, 2'040'030'015u);
  // Set on all rows, so that both sides of a comparison agree on the direction.
  for (auto& row : rows) row.Descending = 1;
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows[0].FirstCode, 2'040'030'015u);

  // Extreme pen numbers compare without overflow.
  CTable4 low("n", "s", "c", 1, INT32_MIN), high("n", "s", "c", 1, INT32_MAX);
  EXPECT_TRUE(low < high);
  EXPECT_FALSE(high < low);

  // Keys are formed once; assigning a record to itself keeps it.
  CStringTable5 total("a", "b", "c", "d", "e", 2.5, 1, 2);
  // The key "abc" was joined from the first three texts at construction, so a later change of a
  // text does not reach it.
  total.Texts[0] = "changed";
  EXPECT_EQ(total.Key, "abc");
  CStringTable5& same = total;
  total = same;
  EXPECT_EQ(total.Key, "abc");
  EXPECT_EQ(total.Clone()->Value, 2.5);
}

TEST(SummaryRecordsTest, PenNumbersTheTableLacksKeepKeysOfTheirOwn) {
  CPenNameWidthNoKikai pens;
  pens.Clear();
  pens.Insert(1001, "15A", 50, 0, {});
  EXPECT_EQ(PenNameOrNumber(pens, 1001), "15A");
  EXPECT_EQ(PenNameOrNumber(pens, 3'000'000'001u), "3000000001");
  EXPECT_EQ(PenKeyText(pens, 1001), "[1001]15A");
  // A pen without a name takes its number as the name, in the key text too.
  EXPECT_EQ(PenKeyText(pens, 1500), "[1500]1500");
  // A key text is read back only if it is whole and its name fits the table: "[1001]1001" gives 0
  // because pen 1001 is named "15A", and 99999999999 does not fit in 32 bits.
  const std::pair<const char*, std::uint32_t> keys[] = {
      {"[1001]15A", 1001},  {"[1500]1500", 1500}, {"[3000000001]3000000001", 3'000'000'001u},
      {"[1001]1001", 0},    {"[1500]1501", 0},    {"[1500]", 0},
      {"1500", 0},          {"[]", 0},            {"", 0},
      {"[99999999999]99999999999", 0}};
  for (const auto& [text, pen] : keys) EXPECT_EQ(PenOfKeyText(pens, text), pen) << text;
}

TEST(SummaryTextTest, NumbersAndHalfWidthNames) {
  EXPECT_EQ(FormatDecimals(3.5, "1桁"), "3.5");
  EXPECT_EQ(FormatDecimals(3.5, "3桁"), "3.500");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(FormatDecimals(-0.01, "1桁"), "0.0");
  // Half up on the decimal value, as the measured lengths are rounded.
  EXPECT_EQ(FormatDecimals(0.35, "1桁"), "0.4");
  // The double nearest to 1.005 lies just below it, so rounding the binary value would give 1.00.
  EXPECT_EQ(FormatDecimals(1.005, "2桁"), "1.01");
  // An unknown format text falls back to one decimal.
  EXPECT_EQ(FormatDecimals(1.25, "other"), "1.3");

  struct Case {
    const char* full;
    const char* half;
  };
  // A voiced kana becomes two half-width characters, ガ to ｶﾞ, while hiragana and kanji stay as
  // they are.
  const Case cases[] = {{"1F－配管", "1F-配管"},   {"ＡＢＣ１２３", "ABC123"}, {"ガス　パイプ", "ｶﾞｽ ﾊﾟｲﾌﾟ"},
                        {"ヴォ", "ｳﾞｫ"},           {"／＼．", "/\\."},         {"１階￥系統", "1階\\系統"},
                        {"ひらがな漢字", "ひらがな漢字"}};
  for (const Case& c : cases) EXPECT_EQ(ToHalfWidth(c.full), c.half) << c.full;

  EXPECT_EQ(QuoteField("a,b", ','), "\"a,b\"");
  EXPECT_EQ(QuoteField("say \"x\"", ','), "\"say \"\"x\"\"\"");
  EXPECT_EQ(QuoteField("plain", ','), "plain");
  // Both helpers count characters, not bytes.
  EXPECT_EQ(LastChar("A-ｷ"), "ｷ");
  EXPECT_EQ(FirstChars("配管小計", 2), "配管");
}

SummaryGrid FiveColumns() {
  SummaryGrid grid;
  grid.Reset({"", "名称", "摘要", "計算", "数量"}, {});
  return grid;
}

TEST(SummaryTextTest, CopyTexts) {
  SummaryGrid grid = FiveColumns();
  grid.SetText(0, 1, "");
  grid.SetText(0, 2, "");
  grid.SetText(0, 3, "");
  grid.SetText(0, 4, "");
  // A header row only: blanks for empty cells, four TABs, no line end.
  EXPECT_EQ(CopyAllText(grid), " \t \t \t \t ");

  SummaryGrid data = FiveColumns();
  const int r = data.AppendRow();
  data.SetText(r, 1, "--配管小計[x]--");
  data.SetText(r, 2, "");
  data.SetText(r, 3, "[平面]1.5+2.0+ [立上]1.5H+");
  data.SetText(r, 4, "say \"5\"");
  auto except2 = [](int row, int column) { return row == 1 && column != 2 && column != 0; };
  // The unselected column 2 keeps its place as an empty field, hence the two TABs.
  EXPECT_EQ(CopySelectionText(data, except2, CopyStyle::Plain), "■配管小計[x]■\t\t[平面]1.5+2.0+ [立上]1.5H+\tsay \"5\"");
  auto all = [](int row, int column) { return row == 1 && column > 0; };
  // Wrapped quotes each cell, fills the empty one with a blank and turns the blank between "+" and
  // "[" into a line break inside the cell.
  EXPECT_EQ(CopySelectionText(data, all, CopyStyle::Wrapped),
            "\"■配管小計[x]■\"\t\" \"\t\"[平面]1.5+2.0+\n[立上]1.5H+\"\t\"say \"\"5\"\"\"");
  EXPECT_EQ(CopySelectionText(data, all, CopyStyle::AsIs), "--配管小計[x]--\t\t[平面]1.5+2.0+ [立上]1.5H+\tsay \"5\"");
  EXPECT_EQ(CopySelectionText(data, [](int, int) { return false; }, CopyStyle::Plain), "");
}

}  // namespace
