// The duct bar: pick-up by size code, kind and sub-item, subtotals by kind
// and place group and by item code, ".ss4" files and their totals per
// duct kind.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "summary/DuctSummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using summarytest::Drawing;

constexpr std::uint32_t kDuct = 1'040'030'000u, kSmallDuct = 1'020'010'000u, kFitting = 2'040'030'015u;
constexpr std::uint32_t kZinc = 32001, kSteel = 32002, kChamber = 36001;

std::vector<std::string> Labels(const SummaryGrid& grid) {
  std::vector<std::string> labels;
  for (int r = 1; r < grid.RowCount(); ++r) labels.push_back(grid.Text(r, 1) + "|" + grid.Text(r, 2) + "|" + grid.Text(r, 3));
  return labels;
}

class DuctSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.pens.Insert(kZinc, "亜鉛鉄板ﾀﾞｸﾄ", 1, 0, {});
    d.pens.Insert(kSteel, "ｽﾃﾝﾚｽﾀﾞｸﾄ", 1, 0, {});
    d.pens.Insert(kChamber, "ﾁｬﾝﾊﾞｰ", 1, 0, {});
    d.pens.Insert(kDuct, "400×300", 1, 0, {});
    d.pens.Insert(kSmallDuct, "200×100", 1, 0, {});
    d.pens.Insert(kFitting, "400×300×150", 1, 0, {});
  }
  void Subtotals() {
    summary.ResetTables();
    summary.CollectDuctTakeoff(d.Sources());
    summary.BuildSubtotals(d.Sources());
  }
  Drawing d;
  DuctSummary summary;
  testsupport::RecordingSink sink;
};

TEST_F(DuctSummaryTest, PickupSortsCodesAboveTwoToTheThirtyOneUnsigned) {
  d.AddDuct(kFitting, kChamber, "A-a", "1");
  d.AddDuct(kDuct, kZinc, "A-a", "1.5");
  d.AddDuct(kDuct, kZinc, "A-a", "2.5");
  d.AddDuct(kSmallDuct, kZinc, "A-a", "3");
  d.AddPipe(1001, "A-a", "9");  // a pipe is no duct
  summary.ResetTables();
  summary.CollectDuctTakeoff(d.Sources());
  EXPECT_EQ(Labels(summary.Grid(0)), (std::vector<std::string>{"亜鉛鉄板ﾀﾞｸﾄ|200×100|A-a", "亜鉛鉄板ﾀﾞｸﾄ|400×300|A-a",
                                                                "ﾁｬﾝﾊﾞｰ|400×300×150|A-a"}));
  EXPECT_EQ(summary.Grid(0).Text(2, 4), "1.5+2.5");
  EXPECT_EQ(summary.Grid(0).Text(2, 5), "4.0");
  EXPECT_EQ(summary.Grid(0).Data(3, 2), kFitting);
  summary.FlipSortDirection(d.Sources());
  EXPECT_EQ(summary.Grid(0).Data(1, 2), kFitting);
  EXPECT_EQ(summary.Grid(0).Text(0, 2), "ｻｲｽﾞ▽");
}

TEST_F(DuctSummaryTest, KindBlocksStayApartAndItemBlocksJoinKinds) {
  d.AddDuct(kDuct, kZinc, "A-a", "1");
  d.AddDuct(kDuct, kZinc, "B-a", "2");
  d.AddDuct(kDuct, kSteel, "A-a", "4");
  Subtotals();
  EXPECT_EQ(Labels(summary.Grid(1)),
            (std::vector<std::string>{"--亜鉛鉄板ﾀﾞｸﾄ小計[plan]--||", "ABC.機械室･便所 計|400×300|1.0+2.0",
                                      "--ｽﾃﾝﾚｽﾀﾞｸﾄ小計[plan]--||", "ABC.機械室･便所 計|400×300|4.0",
                                      "--保温小計[plan]--||", "a.屋内露出(一般室)(衛生) 計|400×300|1.0+2.0+4.0"}));
  EXPECT_EQ(summary.Grid(1).Data(2, 1), kZinc);
  EXPECT_EQ(summary.Grid(1).Data(2, 2), kDuct);

  // A row without a sub-item code counts once, in no place group and no
  // item block.
  d.doc.entities.clear();
  d.AddDuct(kDuct, kZinc, "", "5");
  Subtotals();
  EXPECT_EQ(Labels(summary.Grid(1)),
            (std::vector<std::string>{"--亜鉛鉄板ﾀﾞｸﾄ小計[plan]--||", "摘要なし 計|400×300|5.0"}));
}

TEST_F(DuctSummaryTest, FilesTotalPerKeyword) {
  testsupport::TempDir dir;
  d.AddDuct(kDuct, kZinc, "A-a", "1000");
  d.AddDuct(kFitting, kChamber, "A-3", "1");
  Subtotals();
  const auto first = dir / "A-1F.ss4";
  ASSERT_EQ(summary.WriteSummaryFile(first.string(), 1), 1);
  d.doc.entities.clear();
  d.AddDuct(kDuct, kZinc, "A-a", "234.5");
  Subtotals();
  const auto second = dir / "A-2F.ss4";
  ASSERT_EQ(summary.WriteSummaryFile(second.string(), 1), 1);

  // Loaded where the pen table names no kind: the rows keep their section.
  Drawing other;
  DuctSummary totals;
  totals.ResetTables();
  ASSERT_EQ(totals.ReadSummaryFile(first.string(), 1), 1);
  ASSERT_EQ(totals.ReadSummaryFile(second.string(), 1), 1);
  EXPECT_EQ(totals.Grid(1).Data(4, 2), kFitting);  // codes above 2^31 read back
  ASSERT_TRUE(totals.TotalLoadedRows(other.Sources()));
  const std::vector<std::string> labels = Labels(totals.Grid(1));
  // The corrosion-proofing block is no keyword and is not totalled.
  EXPECT_EQ(labels, (std::vector<std::string>{"--亜鉛鉄板ﾀﾞｸﾄ||", "ABC.機械室･便所 計|400×300|[A-1F] 1000.0 +[A-2F] 234.5 ",
                                              "--ﾁｬﾝﾊﾞｰ||", "ABC.機械室･便所 計|400×300×150|[A-1F] 1.0 ", "--保温||",
                                              "a.屋内露出(一般室)(衛生) 計|400×300|[A-1F] 1000.0 +[A-2F] 234.5 "}));
  EXPECT_EQ(totals.Grid(1).Text(2, 4), "1234.5");
  EXPECT_EQ(totals.Totals, 1);

  DuctSummary none;
  none.ResetTables();
  EXPECT_FALSE(none.TotalLoadedRows(other.Sources()));
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "キーワードを取得できませんでした");
}

// A file that gives no row below a heading of a duct-kind keyword is told,
// as the totals take none of its rows (those before a file's first heading
// are told, and count under no heading, not even the last one of the file
// loaded before it; so are those below a heading of no category the bar
// writes, not those of a fitting's kind block).  A line cut short of its
// quantity is told too.
TEST_F(DuctSummaryTest, AFileWithoutARowBelowAKeywordHeadingIsTold) {
  d.pens.Insert(36101, "ﾀﾞｸﾄ継手", 1, 0, {});
  const std::string zinc = "s,--亜鉛鉄板ﾀﾞｸﾄ小計[x]--,0,,0,,\r\n";
  const std::string row = "s,ABC.機械室･便所 計,32001,400×300,1040030000,1.5,1.5\r\n";
  const std::string before = "見出しより前の", unknown = "分類のわからない見出しの下の";
  const struct {
    std::vector<std::string> files;
    std::vector<std::pair<std::string, const char*>> leftOut;  // per file: why and the lines told
    std::vector<bool> told;  // per file: told that it has no row to total
    const char* total;
  } cases[] = {
      {{row + row}, {{before, "1, 2"}}, {true}, nullptr},
      {{"s,--ﾀﾞｸﾄ継手小計[x]--,0,,0,,\r\n" + row}, {{}}, {true}, nullptr},
      {{"s,--断熱小計[x]--,0,,0,,\r\n" + row}, {{unknown, "2"}}, {true}, nullptr},
      {{row, zinc + row}, {{before, "1"}, {}}, {true, false}, "1.5"},
      {{zinc + row, row + zinc + row}, {{}, {before, "1"}}, {false, false}, "3"},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.front());
    DuctSummary loaded;
    loaded.ResetTables();
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      const auto path = dir / ("f" + std::to_string(i) + ".ss4");
      testsupport::WriteFileBytes(path, Utf8ToCp932(c.files[i]));
      sink.messages.clear();
      ASSERT_EQ(loaded.ReadSummaryFile(path.string(), 1, &d.pens), 1);
      std::string told;
      if (const auto& [why, lines] = c.leftOut[i]; lines)
        told = path.string() + " の" + why + "行を合計から除きました（" + lines + " 行目）";
      if (c.told[i]) told += (told.empty() ? "" : "\n") + path.string() + " には合計できる行がありません";
      EXPECT_EQ(sink.messages, told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
    }
    sink.messages.clear();
    const bool totalled = loaded.TotalLoadedRows(d.Sources());
    EXPECT_EQ(totalled ? loaded.Grid(1).Text(2, 4) : "none", c.total ? c.total : "none");
  }
  const auto cut = dir / "cut.ss4";
  testsupport::WriteFileBytes(cut, Utf8ToCp932(zinc + row + "s,ABC.機械室･便所 計,32001,400×300,1040030000,1.5\r\n"));
  DuctSummary loaded;
  loaded.ResetTables();
  sink.messages.clear();
  ASSERT_EQ(loaded.ReadSummaryFile(cut.string(), 1), 1);
  EXPECT_EQ(sink.messages, std::vector<std::string>{cut.string() + " の項目が足りない行を合計から除きました（3 行目）"});
}

// A fitting's count that cannot be read ("2*", written before such counts
// were refused) counts 0 and leaves the other texts of its row, in the
// pick-up, the subtotals, an edited calculation and a file read back.
TEST_F(DuctSummaryTest, ACountThatCannotBeReadCountsZeroAndLeavesItsRow) {
  testsupport::TempDir dir;
  d.AddDuct(kFitting, kChamber, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]1");
  d.AddDuct(kFitting, kChamber, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]2*");
  d.AddDuct(kFitting, kChamber, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]表示");
  Subtotals();
  EXPECT_EQ(summary.Grid(0).Text(1, 4), "1+[2*]+[表示]");
  EXPECT_EQ(summary.Grid(0).Text(1, 5), "1.0");
  SummaryGrid& subtotals = summary.Grid(1);
  ASSERT_EQ(Labels(subtotals)[1], "ABC.機械室･便所 計|400×300×150|1.0");
  EXPECT_EQ(subtotals.Text(2, 4), "1.0");

  subtotals.SetText(2, 3, "2*++4.0");
  summary.CellEdited(1, 2, 3, d.Sources());
  EXPECT_EQ(subtotals.Text(2, 4), "4.0");
  subtotals.SetText(2, 3, "1+2*");
  summary.CellEdited(1, 2, 3, d.Sources());
  EXPECT_EQ(subtotals.Text(2, 4), "1.0");

  // Written so that it reads as its quantity as one expression too, where
  // "2*" would be an error.
  const auto file = dir / "A-1F.ss4";
  ASSERT_EQ(summary.WriteSummaryFile(file.string(), 1), 1);
  DuctSummary loaded;
  loaded.ResetTables();
  ASSERT_EQ(loaded.ReadSummaryFile(file.string(), 1), 1);
  EXPECT_EQ(Labels(loaded.Grid(1))[1], "ABC.機械室･便所 計|400×300×150|[A-1F] 1[1+2*] ");
  EXPECT_EQ(loaded.Grid(1).Text(2, 4), "1.0");
  ASSERT_TRUE(loaded.TotalLoadedRows(d.Sources()));
  EXPECT_EQ(Labels(loaded.Grid(1))[1], "ABC.機械室･便所 計|400×300×150|[A-1F] 1[1+2*] ");
  EXPECT_EQ(loaded.Grid(1).Text(2, 4), "1");
}

}  // namespace
