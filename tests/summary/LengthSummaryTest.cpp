// The length bar's pick-up and subtotals on drawings built directly.
#include <gtest/gtest.h>

#include <map>

#include "summary/LengthSummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/RecordingSink.h"

namespace {

using summarytest::Drawing;

// The texts of columns 1 to 4 of one grid row, named after the pick-up. In the subtotals the same
// columns hold other things: size is then the group label or the "--" heading, and code is the
// size name.
struct Row {
  std::string size, code, calculation, quantity;
};

// Skips grid row 0, the column headings, so rows[i] is grid row i + 1. The texts are copied, so a
// later pick-up or cell edit does not change a result already taken.
std::vector<Row> Rows(const SummaryGrid& grid) {
  std::vector<Row> rows;
  for (int r = 1; r < grid.RowCount(); ++r)
    rows.push_back({grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 3), grid.Text(r, 4)});
  return rows;
}

class LengthSummaryTest : public ::testing::Test {
 protected:
  // Pens 1, 19999, 20001 and 29999 are the range ends that the category test needs. 1500 and 25000
  // must stay out of this table, as another test counts on their having no name.
  void SetUp() override {
    d.pens.Insert(1, "SGP1", 50, 0, {});
    d.pens.Insert(1001, "15A", 50, 3, {});
    d.pens.Insert(1002, "20A", 50, 0, {});
    d.pens.Insert(19999, "last", 50, 0, {});
    d.pens.Insert(20001, "弁15", 50, 0, {});
    d.pens.Insert(21000, "弁50", 50, 0, {});
    d.pens.Insert(21001, "弁65", 65, 0, {});
    d.pens.Insert(22000, "弁30", 30, 0, {});
    d.pens.Insert(29999, "弁last", 50, 0, {});
  }

  // Resets first, so a test can change the drawing or the record and pick up again without adding
  // to the earlier rows.
  std::vector<Row> Pickup() {
    summary.ResetTables();
    summary.CollectLengthTakeoff(d.Sources(), true);
    return Rows(summary.Grid(LengthSummary::kPickupView));
  }

  // Repeats the pick-up before the subtotals, so that each call reflects the drawing and record as
  // they stand now.
  std::vector<Row> Subtotals() {
    Pickup();
    summary.BuildSubtotals(d.Sources());
    return Rows(summary.Grid(LengthSummary::kSubtotalView));
  }

  Drawing d;
  LengthSummary summary;
};

TEST_F(LengthSummaryTest, PickupJoinsTextsPerPenAndSubItem) {
  d.AddPipe(1001, "A-a", "1.5");
  d.AddPipe(1002, "A-a", "[SGP]2.0[x]");  // everything from the first "[" to the last "]" goes
  d.AddPipe(1001, "A-a", "２.０");         // full-width digits made half-width
  d.AddPipe(1001, "B-a", "Ｈ1");           // a full-width Ｈ is no riser mark
  d.AddPipe(1001, "A-a", "9", 1, 0);       // another group
  d.AddPipe(30000, "A-a", "9");            // outside the piping codes
  d.AddPipe(0, "A-a", "9");
  d.AddPipe(1001, "A-a", "7", 0, 0, 5);    // wiring dimensions count in the wiring bar only,
  d.AddPipe(1003, "A-a", "7", 0, 0, 5);    // whatever their line code
  const std::vector<Row> rows = Pickup();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].size, "15A");
  EXPECT_EQ(rows[0].code, "A-a");
  // The two readable 1001 texts under A-a join in drawing order: 1.5 + 2.0 = 3.5.
  EXPECT_EQ(rows[0].calculation, "1.5+2.0");
  EXPECT_EQ(rows[0].quantity, "3.5");
  EXPECT_EQ(rows[1].code, "B-a");
  EXPECT_EQ(rows[1].calculation, "Ｈ1");
  // Pen 1002 keeps its row although its text is stripped to nothing; it counts as 0.0.
  EXPECT_EQ(rows[2].calculation, "");
  EXPECT_EQ(rows[2].quantity, "0.0");
  const SummaryGrid& grid = summary.Grid(LengthSummary::kPickupView);
  EXPECT_EQ(grid.Text(0, 0), "－1F－配管");
  EXPECT_EQ(grid.Text(0, 1), "ｻｲｽﾞ△");
  EXPECT_EQ(grid.Data(1, 1), 1001u);
  EXPECT_EQ(grid.RowHeight(1), 50);
  EXPECT_TRUE(grid.Cell(1, 3)->format & kCellWordBreak);
  EXPECT_EQ(grid.Cell(1, 1)->background, 0x00FFFFFFu);  // pen colour 3, no palette: white
  // Grid row 3 is pen 1002, whose colour is 0, so the cell gets no background at all rather than
  // white.
  EXPECT_FALSE(grid.Cell(3, 1)->background.has_value());
}

TEST_F(LengthSummaryTest, PlanAndRiserSplit) {
  // Splits each calculation into a plan part and a riser part. Only a trailing H marks a riser
  // here: "3H" is one, while "H2" stays in the plan part.
  d.record.XyzWay = 1;
  d.AddPipe(1001, "A-a", "1.5");
  d.AddPipe(1001, "A-a", "2.0");
  d.AddPipe(1001, "A-a", "1.5H");
  d.AddPipe(1002, "A-a", "3H");
  d.AddPipe(1002, "A-a", "H2");
  std::vector<Row> rows = Pickup();
  ASSERT_EQ(rows.size(), 2u);
  // Each part keeps a "+" after its last text, and the quantity covers both parts: 1.5 + 2.0 + 1.5
  // = 5.0.
  EXPECT_EQ(rows[0].calculation, "[平面]1.5+2.0+ [立上]1.5H+");
  EXPECT_EQ(rows[0].quantity, "5.0");
  EXPECT_EQ(rows[1].calculation, "[平面]H2+ [立上]3H+");
  // Removes "H2", the last pipe added and the only plan text of pen 1002, so the plan label must
  // go with it.
  d.doc.entities.pop_back();
  rows = Pickup();
  EXPECT_EQ(rows[1].calculation, "[立上]3H+");
}

TEST_F(LengthSummaryTest, SortFlipsAndColoursStay) {
  // Added in descending order, so that 15A standing first below comes from sorting and not from
  // the drawing order.
  d.AddPipe(1002, "A-a", "1");
  d.AddPipe(1001, "A-a", "2");
  Pickup();
  SummaryGrid& grid = summary.Grid(LengthSummary::kPickupView);
  EXPECT_EQ(grid.Text(1, 1), "15A");
  const auto firstColour = grid.Cell(1, 1)->background;
  summary.FlipSortDirection(d.Sources());
  EXPECT_EQ(grid.Text(0, 1), "ｻｲｽﾞ▽");
  EXPECT_EQ(grid.Text(1, 1), "20A");
  // The background belongs to the row's position, not to the pen: 20A now stands in row 1 with the
  // colour 15A had there.
  EXPECT_EQ(grid.Cell(1, 1)->background, firstColour);
  summary.FlipSortDirection(d.Sources());
  EXPECT_EQ(grid.Text(1, 1), "15A");
}

TEST_F(LengthSummaryTest, HiddenPipePageListsNothing) {
  testsupport::RecordingSink sink;
  d.AddPipe(1001, "A-a", "1");
  summary.ResetTables();
  // The title is returned even when nothing is listed, and the grid keeps just its heading row.
  EXPECT_EQ(summary.CollectLengthTakeoff(d.Sources(), false), "積算数量算出表 [ｍ] 1F-配管");
  EXPECT_EQ(summary.Grid(0).RowCount(), 1);
  // Said in the status line, not left silently empty.
  EXPECT_EQ(sink.status, std::vector<std::string>{"【長さ集計】配管のツールを選んでから集計してください"});
}

TEST_F(LengthSummaryTest, SubtotalsByPlaceGroupAndItemBlock) {
  d.AddPipe(1001, "A-a", "1.2");
  d.AddPipe(1001, "B-a", "3.4");
  d.AddPipe(1001, "F-ｷ", "1");
  const std::vector<Row> rows = Subtotals();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].size, "--配管小計[plan]--");
  EXPECT_EQ(rows[1].size, "ABC.機械室･便所 計");
  EXPECT_EQ(rows[1].code, "15A");
  EXPECT_EQ(rows[1].calculation, "1.2+3.4");
  EXPECT_EQ(rows[1].quantity, "4.6");
  EXPECT_EQ(rows[2].size, "DEF.一般 計");  // SumWay on: F counts as indoor
  // ｷ is an insulation and a painting code.
  EXPECT_EQ(rows[3].size, "--保温小計[plan]--");
  EXPECT_EQ(rows[4].size, "a.屋内露出(一般室)(衛生) 計");
  EXPECT_EQ(rows[4].calculation, "1.2+3.4");
  EXPECT_EQ(rows[5].size, "ｷ.屋内露出(一般室)(塗装共) 計");
  EXPECT_EQ(rows[6].size, "--塗装小計[plan]--");
  EXPECT_EQ(rows[7].calculation, "1.0");
  EXPECT_EQ(summary.Grid(1).Text(0, 0), "－1F－配管");

  // With SumWay off, F leaves the indoor group for the outdoor one. The empty base name leaves
  // empty brackets in the headings.
  d.record.SumWay = 0;
  d.baseName.clear();
  const std::vector<Row> outdoor = Subtotals();
  EXPECT_EQ(outdoor[0].size, "--配管小計[]--");
  EXPECT_EQ(outdoor[2].size, "FH.屋外架空 計");
}

TEST_F(LengthSummaryTest, CategoriesTakePensStrictlyInsideTheirRangesAndRowsWithoutSubItemOnce) {
  for (const auto& [pen, name] : {std::pair{2u, "p2"}, std::pair{19998u, "p19998"}, std::pair{20000u, "v20000"},
                                  std::pair{20002u, "v20002"}, std::pair{29998u, "v29998"}})
    d.pens.Insert(pen, name, 50, 0, {});
  for (std::uint32_t pen : {1u, 2u, 19998u, 19999u, 20000u, 20001u, 20002u, 29998u, 29999u}) d.AddPipe(pen, "A-a", "1");
  d.AddPipe(1001, "", "2.5");
  // Switched off so that the insulation block leaves out no fitting and all nine pens can be
  // counted in it.
  d.record.Hoon65upOnly = 0;
  std::map<std::string, std::vector<std::string>> sizes;  // per heading
  std::string heading;
  // A heading enters the map only with a row below it, and a row before any heading would enter
  // under an empty key. The final size of 3 therefore rules out both a further filled block and a
  // stray row.
  for (const Row& row : Subtotals()) {
    if (row.size.starts_with("--")) heading = row.size;
    else sizes[heading].push_back(row.code + "=" + row.quantity);
  }
  // The ends of each range are in neither category, and 20000 is no
  // fitting; the row without a sub-item counts once, in no item block.
  EXPECT_EQ(sizes["--配管小計[plan]--"], (std::vector<std::string>{"p19998=1.0", "p2=1.0", "15A=2.5"}));
  EXPECT_EQ(sizes["--付属品小計[plan]--"], (std::vector<std::string>{"v20002=1.0", "v29998=1.0"}));
  // The item blocks take every pen number.
  EXPECT_EQ(sizes["--保温小計[plan]--"].size(), 9u);
  EXPECT_EQ(sizes.size(), 3u);
}

TEST_F(LengthSummaryTest, PensTheTableLacksAreSubtotalledUnderTheirNumber) {
  testsupport::RecordingSink sink;
  d.AddPipe(1001, "A-a", "2");
  d.AddPipe(1500, "A-a", "7");
  d.AddPipe(1500, "B-a", "1");
  d.AddPipe(25000, "A-a", "3");
  const std::vector<Row> rows = Subtotals();
  auto find = [&rows](const std::string& label, const std::string& size) {
    for (const Row& row : rows)
      if (row.size == label && row.code == size) return row.calculation + "=" + row.quantity;
    return std::string("none");
  };
  EXPECT_EQ(find("ABC.機械室･便所 計", "15A"), "2.0=2.0");
  EXPECT_EQ(find("ABC.機械室･便所 計", "1500"), "7.0+1.0=8.0");
  EXPECT_EQ(find("ABC.機械室･便所 計", "25000"), "3.0=3.0");  // a fitting by its number
  EXPECT_EQ(find("a.屋内露出(一般室)(衛生) 計", "1500"), "7.0+1.0=8.0");
  ASSERT_FALSE(sink.status.empty());
  // Counts pick-up rows, not pens: 1500 under A-a, 1500 under B-a and 25000 under A-a make 3.
  EXPECT_EQ(sink.status.back(), "【長さ集計】ペン番号表にない番号の行 3 行を番号のまま集計しました");
}

TEST_F(LengthSummaryTest, ThinFittingInsulationAndSplitPens) {
  d.AddPipe(21000, "A-a", "1");
  d.AddPipe(21001, "A-a", "2");
  d.AddPipe(22000, "A-a", "4");
  // Rebuilds the subtotals on each call, so it follows changes to the record, and gathers sizes
  // only between the insulation heading and the next one.
  auto insulated = [this] {
    std::vector<std::string> sizes;
    bool inBlock = false;
    for (const Row& row : Subtotals()) {
      if (row.size.starts_with("--")) inBlock = row.size.starts_with("--保温");
      else if (inBlock) sizes.push_back(row.code);
    }
    return sizes;
  };
  // 弁50 is left out while 弁30 stays, so a small size alone does not exclude a fitting.
  EXPECT_EQ(insulated(), (std::vector<std::string>{"弁65", "弁30"}));
  d.record.Hoon65upOnly = 0;
  EXPECT_EQ(insulated(), (std::vector<std::string>{"弁50", "弁65", "弁30"}));

  d.doc.entities.clear();
  // The last argument names the pens a combined pen splits into when SplitAB is on.
  d.pens.Insert(1500, "15A×20A", 50, 0, {1001, 1002});
  d.record.SplitAB = 1;
  d.AddPipe(1500, "A-a", "5");
  Subtotals();
  ASSERT_EQ(summary.SubtotalRows.size(), 2u);
  EXPECT_EQ(summary.SubtotalRows[0].Name, "[1001]15A");
  EXPECT_EQ(summary.SubtotalRows[1].OrderCode, 1002);
  // Each part takes the full length of 5, not a half.
  EXPECT_EQ(summary.SubtotalRows[1].Quantity, 5.0);
}

TEST_F(LengthSummaryTest, EditedCalculationRecomputesOnlyItsRow) {
  d.AddPipe(1001, "A-a", "1");
  Pickup();
  SummaryGrid& grid = summary.Grid(0);
  grid.SetText(1, 3, "2+2.3");
  // Setting the text does not recompute by itself; the quantity follows from this call, with grid,
  // row and column.
  summary.CellEdited(0, 1, 3, d.Sources());
  EXPECT_EQ(grid.Text(1, 4), "4.3");
  EXPECT_EQ(summary.Edited, 1);
  // Each text of an edited calculation counts by itself; one that cannot
  // be read counts 0, and a "+" after an operator signs what follows.
  for (const auto& [calculation, quantity] : std::initializer_list<std::pair<const char*, const char*>>{
           {"1+2*", "1.0"}, {"2*+4.0", "8.0"}, {"[2*]+4.0", "4.0"}, {"3.000+4.000×2*", "3.0"}, {"cos+2.3", "2.3"}}) {
    // For example, "2*+4.0" is one text, 2 × (+4.0) = 8.0, while in "3.000+4.000×2*" the second
    // text is unreadable as a whole and only 3.0 remains.
    grid.SetText(1, 3, calculation);
    summary.CellEdited(0, 1, 3, d.Sources());
    EXPECT_EQ(grid.Text(1, 4), quantity) << calculation;
  }
  // Puts back a calculation worth 4.3 and clears the mark the edits above left, so the check below
  // shows that editing the sub-item column touches neither.
  grid.SetText(1, 3, "2+2.3");
  summary.CellEdited(0, 1, 3, d.Sources());
  summary.Edited = 0;
  grid.SetText(1, 2, "Z-z");
  summary.CellEdited(0, 1, 2, d.Sources());
  EXPECT_EQ(summary.Edited, 0);
  EXPECT_EQ(grid.Text(1, 4), "4.3");
}

}  // namespace
