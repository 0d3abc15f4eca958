// The wiring bar: decoding the wiring codes, the four views, the ".et2",
// ".et3" and ".et4" files and the totals of loaded ".et2" files.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "catalog/CableList.h"
#include "catalog/CableWires.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "geometry/util/Expression.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "summary/SummaryFiles.h"
#include "summary/WiringSummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using summarytest::Drawing;
using summarytest::FileFields;
using summarytest::ReadBack;

constexpr std::uint16_t kIE16 = 20102, kIE16x3 = 20222, kPF16 = 10100, kNoPlace = 10000;

std::uint32_t Code1(std::uint16_t cable, std::uint8_t place, int circuit, int power) {
  return cable | (std::uint32_t{place} << 16) | (std::uint32_t(circuit) << 20) | (std::uint32_t(power) << 28);
}
std::uint32_t Code2(std::uint16_t protection, int workForm, int subKey = 0) {
  return protection | (std::uint32_t(workForm) << 16) | (std::uint32_t(subKey) << 20);
}

class WiringSummaryTest : public ::testing::Test {
 protected:
  void AddWiring(std::uint32_t code1, std::uint32_t code2, const std::string& text) { d.AddWiring(code1, code2, text); }
  SummarySources Sources() { return d.WiringSources(); }
  int Collect() {
    summary.ResetTables();
    int skipped = 0;
    summary.CollectWiring(Sources(), &skipped);
    return skipped;
  }
  /// The grand total's rows: the material's number and name, the detail
  /// and the total.
  std::vector<std::string> GrandRows() const {
    std::vector<std::string> rows;
    const SummaryGrid& grand = summary.Grid(WiringSummary::kGrandTotalView);
    for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
      rows.push_back(std::to_string(grand.Data(r, 1)) + "|" + grand.Text(r, 1) + "|" + grand.Text(r, 2) + "|" +
                     grand.Text(r, 4));
    return rows;
  }
  /// The grand total written to `et2` and read back alone into the
  /// totals: what the load told.
  std::vector<std::string> WriteAndLoadGrandTotal(const std::filesystem::path& et2) {
    EXPECT_EQ(summary.WriteEt2File(et2.string(), Sources()), 1);
    return LoadIntoTotals(et2);
  }
  /// `et2` read back alone into the totals: what the load told.
  std::vector<std::string> LoadIntoTotals(const std::filesystem::path& et2) {
    testsupport::RecordingSink sink;
    summary.ResetTotalTable();
    EXPECT_EQ(summary.ReadEt2File(et2.string(), Sources()), 1);
    summary.TotalLoadedRows(Sources());
    return sink.messages;
  }
  std::vector<std::string> Row(int view, int r) {
    std::vector<std::string> cells;
    for (int c = 1; c < summary.Grid(view).ColumnCount(); ++c) cells.push_back(summary.Grid(view).Text(r, c));
    return cells;
  }

  Drawing d;
  WiringSummary summary;
};

TEST_F(WiringSummaryTest, SubtotalRowsFromDecodedCodes) {
  AddWiring(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1, 2), "3.5H");
  AddWiring(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1, 0), "H2");
  AddWiring(Code1(kIE16, 4, 255, 1), Code2(kPF16, 1), "2×3");  // the text carries the count
  AddWiring(Code1(999, 4, 1, 1), Code2(kPF16, 1), "7");       // no such cable
  d.AddPipe(1001, "A-a", "5");                                 // a pipe is no wiring run: not counted
  EXPECT_EQ(Collect(), 1);
  ASSERT_EQ(summary.Grid(0).RowCount(), 3);
  // Equal entries make one row, the record with the lower sub-key first.
  EXPECT_EQ(Row(0, 1), (std::vector<std::string>{"単相100V(L1)", "A", "IE1.6mm", "PF16", "隠ぺい", "H2+3.5H", "5.5",
                                                  "2", "3.5"}));
  EXPECT_EQ(Row(0, 2), (std::vector<std::string>{"単相100V(L1)", "*", "IE1.6mm", "PF16", "隠ぺい", "2×3", "6", "6", ""}));
  EXPECT_EQ(summary.Grid(0).Data(1, 4), 4u);          // the protection's place
  EXPECT_EQ(summary.Grid(0).Data(1, 5), kPF16 + 0u);  // the protection's number
  EXPECT_EQ(summary.RowCodes(1), std::make_pair(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1) | (1u << 20) | (1u << 28)));
}

TEST_F(WiringSummaryTest, CrossViewsAndGrandTotal) {
  AddWiring(Code1(kIE16x3, 4, 1, 1), Code2(kPF16, 1), "10");
  AddWiring(Code1(kIE16x3, 4, 2, 1), Code2(kPF16, 1), "2.5H");
  AddWiring(Code1(kIE16, 0, 1, 1), Code2(kNoPlace, 1), "4");  // a bare place of place byte 0
  Collect();
  const SummaryGrid& circuit = summary.Grid(WiringSummary::kCircuitCrossView);
  ASSERT_EQ(circuit.ColumnCount(), 5 + 2 * 2);
  EXPECT_EQ(circuit.Text(0, 5), "単相100V(L1)");
  EXPECT_EQ(circuit.Text(1, 5), "A");
  EXPECT_EQ(circuit.Text(1, 7), "B");
  EXPECT_EQ(circuit.Text(2, 8), "立面");
  int composite = 0;
  for (int r = 3; r < circuit.RowCount(); ++r)
    if (circuit.Text(r, 1) == "IE1.6mm×3") composite = r;
  ASSERT_GT(composite, 0);
  // Two circuits of one cable, protection and work form fill two pairs.
  EXPECT_EQ(Row(1, composite), (std::vector<std::string>{"IE1.6mm×3", "PF16", "隠ぺい", "12.5", "10", "0", "0", "2.5"}));

  // Components at the conduit's place, the conduit by its work form; the
  // cable on a bare place of byte 0 and the bare place itself give none.
  std::vector<std::string> grand;
  for (int r = 1; r < summary.Grid(2).RowCount(); ++r)
    grand.push_back(summary.Grid(2).Text(r, 1) + "|" + summary.Grid(2).Text(r, 2) + "|" + summary.Grid(2).Text(r, 4));
  EXPECT_EQ(grand, (std::vector<std::string>{"PF16|隠ぺい|12.5", "IE1.6mm|PF内|37.5"}));

  // The component cross view opens the composite cable into three rows,
  // each with the pairs' calculations.
  const SummaryGrid& component = summary.Grid(WiringSummary::kComponentCrossView);
  int first = 0;
  for (int r = 3; r < component.RowCount(); ++r)
    if (component.Text(r, 1) == "IE1.6mm×3") first = r;
  ASSERT_GT(first, 0);
  for (int r = first; r < first + 3; ++r) {
    EXPECT_EQ(component.Text(r, 2), "IE1.6mm") << r;
    EXPECT_EQ(component.Text(r, 6), "10") << r;
    EXPECT_EQ(component.Text(r, 9), "2.5H") << r;
  }
  EXPECT_EQ(component.Text(first + 1, 3), "PF内");
  EXPECT_EQ(component.Text(0, 1), "配管");  // layer name first
}

TEST_F(WiringSummaryTest, PairColumnsFollowThePowerSourceAndCircuitOrder) {
  // The cross views' rows go by cable: cable 20101, used by the second and
  // third pairs only, has the first row.
  AddWiring(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1), "10");
  AddWiring(Code1(20101, 4, 2, 1), Code2(kPF16, 1), "3");
  AddWiring(Code1(20101, 4, 1, 2), Code2(kPF16, 1), "2H");
  AddWiring(Code1(kIE16, 4, 2, 1), Code2(kPF16, 1), "4");
  Collect();
  const struct {
    int view, first;
    std::vector<std::string> row3, row4;  // the pairs' plane and elevation cells
  } cases[] = {{WiringSummary::kCircuitCrossView, 5, {"", "", "3", "0", "0", "2"}, {"10", "0", "4", "0", "", ""}},
               {WiringSummary::kComponentCrossView, 6, {"", "", "3", "", "", "2H"}, {"10", "", "4", "", "", ""}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    const SummaryGrid& grid = summary.Grid(c.view);
    ASSERT_EQ(grid.ColumnCount(), c.first + 2 * 3);
    ASSERT_EQ(grid.RowCount(), 5);
    std::vector<std::string> circuits, row3, row4;
    for (int k = 0; k < 3; ++k) circuits.push_back(grid.Text(1, c.first + 2 * k));
    for (int col = c.first; col < c.first + 6; ++col) {
      row3.push_back(grid.Text(3, col));
      row4.push_back(grid.Text(4, col));
    }
    EXPECT_EQ(circuits, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_NE(grid.Text(0, c.first + 4), grid.Text(0, c.first)) << "the third pair's power source";
    EXPECT_EQ(row3, c.row3);
    EXPECT_EQ(row4, c.row4);
  }
}

TEST_F(WiringSummaryTest, FilesAndLoadedTotals) {
  testsupport::TempDir dir;
  d.doc.GroupName[0] = "1F,東";
  AddWiring(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1), "12.5");
  Collect();
  const auto a = dir / "A.et2", b = dir / "B.et2", et3 = dir / "x.et3", et4 = dir / "x.et4";
  ASSERT_EQ(summary.WriteEt2File(a.string(), Sources()), 1);
  ASSERT_EQ(summary.WriteEt2File(b.string(), Sources()), 1);
  ASSERT_EQ(summary.WriteEt3File(et3.string(), Sources()), 1);
  ASSERT_EQ(summary.WriteEt4File(et4.string()), 1);
  auto text = [](const std::filesystem::path& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(path.string(), &bytes, &error));
    return Cp932ToUtf8(bytes);
  };
  // Conduits (from 10100) before cables (from 20100); a comma in a name
  // quotes it.
  EXPECT_EQ(text(a), "\"1F,東\",配管,10100,PF16,1,隠ぺい,12.5,12.5\r\n\"1F,東\",配管,20102,IE1.6mm,4,PF内,12.5,12.5\r\n");
  EXPECT_EQ(text(et3), "1F,東\t配管\t1\t単相100V(L1)\t1\tA\t20102\tIE1.6mm\t10100\tPF16\t隠ぺい\t12.5\t12.5\t12.5\t\r\n");
  EXPECT_TRUE(text(et4).starts_with("0\t0\t0\t0\t0\t配管\t1F,東\t\t回路\t種別\t単相100V(L1)\t\r\n"));

  summary.ResetTotalTable();
  ASSERT_EQ(summary.ReadEt2File(a.string(), Sources()), 1);
  ASSERT_EQ(summary.ReadEt2File(b.string(), Sources()), 1);
  summary.TotalLoadedRows(Sources());
  const SummaryGrid& grand = summary.Grid(2);
  ASSERT_EQ(grand.RowCount(), 3);
  EXPECT_EQ(grand.Text(1, 1), "PF16");
  EXPECT_EQ(grand.Text(1, 3), "[A] 12.5 +[B] 12.5 ");
  EXPECT_EQ(grand.Text(1, 4), "25");
  EXPECT_EQ(grand.Text(2, 2), "PF内");
  EXPECT_EQ(summary.Edited, 1);
  // Saved again, the totals keep the detail's group byte and load again.
  ASSERT_EQ(summary.WriteEt2File(a.string(), Sources()), 1);
  summary.ResetTotalTable();
  summary.ReadEt2File(a.string(), Sources());
  summary.TotalLoadedRows(Sources());
  EXPECT_EQ(summary.Grid(2).RowCount(), 3);
}

// Each run's text counts by itself, as the length and duct bars count a
// dimension's text: a text that cannot be read counts 0 and changes no
// other's count, the part from its first "[" to its last "]" goes.  So in
// every view, in the three files and in the totals of the ".et2" loaded
// again, and each calculation written there reads back as the total beside
// it.  The texts of a row were read joined as one calculation: 2e, 4.0, 2-,
// 3)+4 and 1+2 of IE1.6mm×2 in PF16 (2 + 4.0 + 2 + 3 + 3) showed 19999 in
// the subtotal (2e+4.0 is 20000), and PF16 19999 and IE1.6mm 39998 in the
// grand total and its ".et2".
TEST_F(WiringSummaryTest, EachTextCountsByItselfInEveryViewAndFile) {
  constexpr std::uint16_t kIE16x2 = 20221;
  const struct {
    std::vector<std::string> texts;
    const char* total;  // the row's, and PF16's
    const char* plan;
    const char* riser;
    const char* cores;  // IE1.6mm: two cores
  } cases[] = {
      {{"2e", "4.0", "2-", "3)+4", "1+2"}, "14", "14", "0", "28"},
      // 2*+[GV]3 read 6.
      {{"2*", "[GV]3", "1.5H"}, "4.5", "3", "1.5", "9"},
      // Full-width digits and the input method's minus read in each text
      // alone; the joined 1.5H+2)+... stopped at the ")".
      {{"1.5H", "2)", "１２．５", "ー２"}, "14", "12.5", "1.5", "28"},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    std::string trace;
    for (const std::string& text : c.texts) trace += "「" + text + "」";
    SCOPED_TRACE(trace);
    d.doc.entities.clear();
    for (const std::string& text : c.texts) AddWiring(Code1(kIE16x2, 4, 1, 1), Code2(kPF16, 1), text);
    ASSERT_EQ(Collect(), 0);

    const SummaryGrid& subtotal = summary.Grid(WiringSummary::kSubtotalView);
    ASSERT_EQ(subtotal.RowCount(), 2);
    EXPECT_EQ((std::vector<std::string>{subtotal.Text(1, 7), subtotal.Text(1, 8), subtotal.Text(1, 9)}),
              (std::vector<std::string>{c.total, c.plan, c.riser == std::string("0") ? "" : c.riser}));
    EXPECT_EQ(ReadBack(subtotal.Text(1, 6)), c.total) << subtotal.Text(1, 6);

    const SummaryGrid& circuit = summary.Grid(WiringSummary::kCircuitCrossView);
    ASSERT_EQ(circuit.RowCount(), 4);
    EXPECT_EQ((std::vector<std::string>{circuit.Text(3, 4), circuit.Text(3, 5), circuit.Text(3, 6)}),
              (std::vector<std::string>{c.total, c.plan, c.riser}));

    const SummaryGrid& component = summary.Grid(WiringSummary::kComponentCrossView);
    ASSERT_EQ(component.RowCount(), 5);  // a row per core
    for (int r = 3; r < 5; ++r) {
      EXPECT_EQ(component.Text(r, 5), r == 3 ? c.total : "");
      EXPECT_EQ(ReadBack(component.Text(r, 6)), c.plan) << component.Text(r, 6);
      EXPECT_EQ(ReadBack(component.Text(r, 7)), c.riser) << component.Text(r, 7);
    }

    // The grand total, its ".et2" and the ".et2" loaded again: the
    // calculation and total of PF16 and of IE1.6mm.
    const std::map<std::string, std::string> grandTotals = {{"PF16", c.total}, {"IE1.6mm", c.cores}};
    const auto checkGrand = [&](const std::vector<std::vector<std::string>>& rows, const char* where) {
      SCOPED_TRACE(where);
      std::map<std::string, std::string> shown;
      for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        shown[row[0]] = row[2];
        EXPECT_EQ(ReadBack(row[1]), row[2]) << row[1];
      }
      EXPECT_EQ(shown, grandTotals);
    };
    const auto gridRows = [&] {
      const SummaryGrid& grand = summary.Grid(WiringSummary::kGrandTotalView);
      std::vector<std::vector<std::string>> rows;
      for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
        rows.push_back({grand.Text(r, 1), grand.Text(r, 3), grand.Text(r, 4)});
      return rows;
    };
    checkGrand(gridRows(), "grand total");

    const auto et2 = dir / "x.et2", et3 = dir / "x.et3", et4 = dir / "x.et4";
    ASSERT_EQ(summary.WriteEt2File(et2.string(), Sources()), 1);
    ASSERT_EQ(summary.WriteEt3File(et3.string(), Sources()), 1);
    ASSERT_EQ(summary.WriteEt4File(et4.string()), 1);
    std::vector<std::vector<std::string>> et2Rows;
    for (const auto& fields : FileFields(et2, ',')) {
      ASSERT_EQ(fields.size(), 8u);
      et2Rows.push_back({fields[3], fields[6], fields[7]});
    }
    checkGrand(et2Rows, ".et2");
    const auto et3Lines = FileFields(et3, '\t');
    ASSERT_EQ(et3Lines.size(), 1u);
    ASSERT_EQ(et3Lines[0].size(), 15u);
    EXPECT_EQ((std::vector<std::string>(et3Lines[0].begin() + 12, et3Lines[0].end())),
              (std::vector<std::string>{c.total, c.plan, c.riser == std::string("0") ? "" : c.riser}));
    EXPECT_EQ(ReadBack(et3Lines[0][11]), c.total) << et3Lines[0][11];
    const auto et4Lines = FileFields(et4, '\t');
    ASSERT_EQ(et4Lines.size(), 5u);
    ASSERT_EQ(et4Lines[3].size(), 12u);
    EXPECT_EQ(et4Lines[3][9], c.total);
    EXPECT_EQ(ReadBack(et4Lines[3][10]), c.plan) << et4Lines[3][10];
    EXPECT_EQ(ReadBack(et4Lines[3][11]), c.riser) << et4Lines[3][11];

    summary.ResetTotalTable();
    ASSERT_EQ(summary.ReadEt2File(et2.string(), Sources()), 1);
    summary.TotalLoadedRows(Sources());
    checkGrand(gridRows(), "loaded");
  }
}

// The grand total names every material as the drawing's catalogue does,
// a composite cable's components too, and totals each component the
// catalogue holds; its file reads back without a word to the same totals,
// a number that a stored catalogue gives a cable and a conduit alike
// naming each by the line's names.
TEST_F(WiringSummaryTest, TheGrandTotalNamesMaterialsAsTheCatalogueAndReadsBackWithoutAWord) {
  CCableList& cables = d.cables;
  ASSERT_TRUE(cables.UpdateEntry(20101, 3, "IE1.2mm-改", 123, 15, {}));
  ASSERT_TRUE(cables.UpdateEntry(kIE16, 3, "IE1.6mm-改", 123, 15, {}));
  cables.AddEntry(30627, 3, "ZZ線", 200, 15, {});
  ASSERT_TRUE(cables.UpdateEntry(20221, 3, "IE1.2mm+ZZ", 123, 15, {30627, 20101}));
  cables.AddEntry(kPF16, 3, "自作", 200, 15, {});
  AddWiring(Code1(20221, 4, 1, 1), Code2(kPF16, 1), "10");
  AddWiring(Code1(kIE16, 4, 1, 1), Code2(kPF16, 1), "4");
  AddWiring(Code1(kPF16, 4, 1, 1), Code2(kPF16, 1), "2.5");
  EXPECT_EQ(Collect(), 0);
  const auto grandRows = [&] {
    std::vector<std::string> rows;
    const SummaryGrid& grand = summary.Grid(WiringSummary::kGrandTotalView);
    for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
      rows.push_back(grand.Text(r, 1) + "|" + grand.Text(r, 2) + "|" + grand.Text(r, 4));
    return rows;
  };
  const std::vector<std::string> want = {"自作|PF内|2.5",       "PF16|隠ぺい|16.5", "IE1.2mm-改|PF内|10",
                                         "IE1.6mm-改|PF内|4", "ZZ線|PF内|10"};
  EXPECT_EQ(grandRows(), want);
  // The component cross view names the components so too.
  const SummaryGrid& component = summary.Grid(WiringSummary::kComponentCrossView);
  std::vector<std::string> components;
  for (int r = 3; r < component.RowCount(); ++r) components.push_back(component.Text(r, 2));
  EXPECT_EQ(components, (std::vector<std::string>{"", "", "ZZ線", "IE1.2mm-改"}));

  testsupport::TempDir dir;
  const auto et2 = dir / "x.et2";
  ASSERT_EQ(summary.WriteEt2File(et2.string(), Sources()), 1);
  std::vector<std::string> written;
  for (const auto& fields : FileFields(et2, ',')) written.push_back(fields[2] + "|" + fields[3] + "|" + fields[5]);
  EXPECT_EQ(written, (std::vector<std::string>{"10100|自作|PF内", "10100|PF16|隠ぺい", "20101|IE1.2mm-改|PF内",
                                               "20102|IE1.6mm-改|PF内", "30627|ZZ線|PF内"}));
  testsupport::RecordingSink sink;
  summary.ResetTotalTable();
  ASSERT_EQ(summary.ReadEt2File(et2.string(), Sources()), 1);
  summary.TotalLoadedRows(Sources());
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(grandRows(), want);
}

// A catalogue stored with cable 10100 beside conduit 10100 PF16 (an older
// or hand-edited wiring file), the cable renamed PF16線 since the file was
// written: a line whose detail is a place is a cable's, one whose detail
// is a work form a conduit's, whatever its material's name; a line whose
// kind's catalogue lacks its number, or whose shared number neither its
// detail nor its name tells, is left out and told, never totalled as the
// other kind's material.
TEST_F(WiringSummaryTest, ALoadedLineIsACablesOrAConduitsByItsDetailBeforeItsName) {
  d.cables.AddEntry(kPF16, 3, "PF16線", 200, 15, {});
  enum Told { kNone, kRenamed, kLeftOut };
  const struct {
    const char* line;
    Told told;
  } lines[] = {
      {"1F,配管,10100,PF16,4,PF内,,700096.3", kRenamed},  // the cable's line written before the rename
      {"1F,配管,10100,PF16線,4,PF内,,1", kNone},
      {"1F,配管,10100,PF16,1,隠ぺい,,6", kNone},            // the conduit's
      {"1F,配管,10100,PF16,4,管内,,2", kRenamed},           // another place's name: a cable's line
      {"1F,配管,10100,PF16線,1,露出,,3", kRenamed},         // another work form's: a conduit's line
      {"1F,配管,10100,PF16,9,地中,,4", kRenamed},           // place 9 地中, work form 9 架空
      {"1F,配管,10101,PF22,4,PF内,,7", kLeftOut},           // a cable's line of a conduit's number
      {"1F,配管,20101,IE1.2mm,1,隠ぺい,,8", kLeftOut},      // a conduit's line of a cable's number
      {"1F,配管,10100,X,4,地中,,9", kLeftOut},              // 地中 is a place and a work form; X names neither
  };
  std::string text, renamed, leftOut;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    text += std::string(lines[i].line) + "\r\n";
    std::string& told = lines[i].told == kRenamed ? renamed : leftOut;
    if (lines[i].told != kNone) told += (told.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  testsupport::TempDir dir;
  const auto file = dir / "a.et2";
  testsupport::WriteFileBytes(file, Utf8ToCp932(text));
  EXPECT_EQ(LoadIntoTotals(file), std::vector<std::string>{
                               file.string() + " の名称か細目が登録されていない行を合計から除きました（" + leftOut +
                               " 行目）\n" + file.string() +
                               " の名称か細目が番号の登録と異なる行を登録の名称で合計しました（" + renamed + " 行目）"});
  EXPECT_EQ(GrandRows(), (std::vector<std::string>{"10100|PF16線|PF内|700099.3", "10100|PF16線|地中|4",
                                            "10100|PF16|隠ぺい|9"}));
}

// Cable 10100 named PF16 as conduit 10100: a line of that number and name
// with an unnamed detail (the place and the work form of byte 0) is the
// cable's where one zero more than its number needs stands before the
// detail, the conduit's where two do, and left out and told, as from an
// older file, without them; the zeros tell nothing where the detail tells
// the kind, or names neither.
TEST_F(WiringSummaryTest, ZerosBeforeTheDetailTellALineOfACableAndAConduitAlike) {
  d.cables.AddEntry(kPF16, 3, "PF16", 200, 15, {});
  const std::string lines[] = {
      "1F,配管,10100,PF16,0,,,1",          // as an older file writes it: told
      "1F,配管,10100,PF16,00,,,2",         // the cable's at the place of byte 0
      "1F,配管,10100,PF16,000,,,3",        // the conduit's without a work form
      "1F,配管,10100,PF16, 000 ,,,4",      // blanks passed over
      "1F,配管,10100,PF16,0000,,,5",       // no form the bar writes: told
      "1F,配管,10100,PF16,004,PF内,,6",    // a place: the cable's
      "1F,配管,10100,PF16,001,隠ぺい,,8",  // a work form: the conduit's
      "1F,配管,10100,PF16,000,X,,9",       // a detail of neither: told
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  testsupport::TempDir dir;
  const auto file = dir / "a.et2";
  testsupport::WriteFileBytes(file, Utf8ToCp932(text));
  EXPECT_EQ(LoadIntoTotals(file), std::vector<std::string>{file.string() +
                                                    " の名称か細目が登録されていない行を合計から除きました（1, 5, 8 行目）"});
  EXPECT_EQ(GrandRows(), (std::vector<std::string>{"10100|PF16||2", "10100|PF16|PF内|6", "10100|PF16||7",
                                                   "10100|PF16|隠ぺい|8"}));
}

// A composite linked to a composite (an older or hand-edited catalogue:
// 20221 to IE1.6mm×3 and IE1.2mm) opens into its wires, three IE1.6mm and
// an IE1.2mm, in the grand total, the component cross view and the .et2,
// which reads back to the same totals without a word; beside it cable
// 10100 shares conduit PF16's number and is a component, and both rows
// read back as theirs.  A composite that links back to itself is told and
// its other wires count.
TEST_F(WiringSummaryTest, ACompositeOfCompositesOpensIntoItsWiresAndALoopIsTold) {
  CCableList& cables = d.cables;
  ASSERT_TRUE(cables.UpdateEntry(20221, 3, "IE1.6mm×3+IE1.2mm", 123, 15, {kIE16x3, 20101}));
  cables.AddEntry(kPF16, 3, "PF16", 200, 15, {});
  cables.AddEntry(30627, 3, "PF16+IE1.2mm", 200, 15, {kPF16, 20101});
  AddWiring(Code1(20221, 4, 1, 1), Code2(kPF16, 1), "700096.3");
  AddWiring(Code1(30627, 4, 1, 1), Code2(kPF16, 1), "2");
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(summary.UnopenedComponentsNotice(), "");
  const std::vector<std::string> want = {"10100|PF16|PF内|2", "10100|PF16|隠ぺい|700098.3",
                                         "20101|IE1.2mm|PF内|700098.3", "20102|IE1.6mm|PF内|2100288.9"};
  EXPECT_EQ(GrandRows(), want);
  const SummaryGrid& component = summary.Grid(WiringSummary::kComponentCrossView);
  std::vector<std::string> components;
  for (int r = 3; r < component.RowCount(); ++r) components.push_back(component.Text(r, 2));
  EXPECT_EQ(components, (std::vector<std::string>{"IE1.6mm", "IE1.6mm", "IE1.6mm", "IE1.2mm", "PF16", "IE1.2mm"}));

  testsupport::TempDir dir;
  EXPECT_EQ(WriteAndLoadGrandTotal(dir / "x.et2"), std::vector<std::string>{});
  EXPECT_EQ(GrandRows(), want);

  // IE1.6mm×3 linked back to 20221 in place of its third wire.
  ASSERT_TRUE(cables.UpdateEntry(kIE16x3, 3, "IE1.6mm×3", 123, 15, {kIE16, kIE16, 20221}));
  Collect();
  EXPECT_EQ(summary.UnopenedComponentsNotice(),
            "内容が循環する複合ケーブルの内容を集計から除きました（20221 IE1.6mm×3+IE1.2mm の 20221）");
  EXPECT_EQ(GrandRows(), (std::vector<std::string>{"10100|PF16|PF内|2", "10100|PF16|隠ぺい|700098.3",
                                                   "20101|IE1.2mm|PF内|700098.3", "20102|IE1.6mm|PF内|1400192.6"}));
}

// A composite of more wires than the most (eight levels of ten links, 10^8
// wires) is cut: its first 65,535 wires count, and 集計 tells that the
// wires from the 65,536th on were left out, apart from a composite nested
// too deep, whose contents were.
TEST_F(WiringSummaryTest, ACompositeCutPastTheMostWiresIsToldByWhatWasCut) {
  CCableList& cables = d.cables;
  for (int i = 0; i < 8; ++i) {
    const auto number = static_cast<std::uint16_t>(41001 + i);
    cables.AddEntry(number, 3, "多線" + std::to_string(i), 200, 15,
                    std::vector<std::uint16_t>(10, i < 7 ? number + 1 : kIE16));
  }
  constexpr int kChain = CableWires::kMaxDepth + 2;
  for (int i = 0; i < kChain; ++i) {
    const auto number = static_cast<std::uint16_t>(40001 + i);
    cables.AddEntry(number, 3, "入れ子" + std::to_string(i), 200, 15,
                    {i + 1 < kChain ? static_cast<std::uint16_t>(number + 1) : kIE16, 20101});
  }
  AddWiring(Code1(41001, 4, 1, 1), Code2(kPF16, 1), "2");
  AddWiring(Code1(40001, 4, 1, 1), Code2(kPF16, 1), "1");
  EXPECT_EQ(Collect(), 0);
  EXPECT_EQ(summary.UnopenedComponentsNotice(),
            "入れ子が深すぎる複合ケーブルの内容を集計から除きました（40001 入れ子0 の 40018）。"
            "線が 65535 本を超える複合ケーブルの 65536 本目からの線を集計から除きました（41001 多線0）");
  EXPECT_EQ(GrandRows(), (std::vector<std::string>{"10100|PF16|隠ぺい|3", "20101|IE1.2mm|PF内|17",
                                                   "20102|IE1.6mm|PF内|131070"}));
}

// What the grand total writes reads back as the totals it shows, without a
// word, over random catalogues of cables that share conduits' numbers
// (named as the conduit or otherwise) and of composites linking cables,
// composites (nested, in loops) and numbers the catalogue lacks, with runs
// in conduits and places of every work form: a wire at the place of byte 0
// and a conduit of the work form of byte 0 of one number and name among
// them, whose lines tell them apart by the zeros before the detail alone.
TEST_F(WiringSummaryTest, RandomCataloguesOfSharedNumbersAndNestedCompositesReadBackAsTheirTotals) {
  std::mt19937 random(117);
  const auto pick = [&](const auto& from) { return from[random() % from.size()]; };
  std::vector<const CIndexString*> conduits, places;
  for (const CIndexString& e : d.conduits.Entries()) (e.number >= kPF16 ? conduits : places).push_back(&e);
  ASSERT_EQ(places.front()->groupCode, 0);
  testsupport::TempDir dir;
  const auto et2 = dir / "x.et2";
  int shared = 0, nested = 0;
  // Lines written with one zero more before their detail than its number
  // needs (a cable's) and with two (a conduit's).
  std::array<int, 3> zeros{};
  for (int trial = 0; trial < 300; ++trial) {
    SCOPED_TRACE(trial);
    d.doc.entities.clear();
    d.cables = CCableList();
    const bool sameNames = random() % 2 == 0;
    std::vector<std::uint16_t> cables = {20101, kIE16, 20103, 20221, kIE16x3};
    std::vector<const CIndexString*> sharing;
    for (int i = 0, n = static_cast<int>(random() % 4); i < n; ++i) {
      const CIndexString* conduit = pick(conduits);
      if (d.cables.FindByNo(conduit->number)) continue;
      d.cables.AddEntry(conduit->number, 3, sameNames ? conduit->name : conduit->name + "線", 200, 15, {});
      cables.push_back(conduit->number);
      sharing.push_back(conduit);
    }
    // Composites linking composites, the built-in ones among them.
    const int composites = static_cast<int>(random() % 5);
    std::vector<std::uint16_t> ofComposites;
    for (int i = 0; i < composites; ++i) {
      std::vector<std::uint16_t> links;
      for (int k = 0, n = 1 + static_cast<int>(random() % 4); k < n; ++k) {
        const unsigned choice = random() % 10;
        links.push_back(choice < 3 && !sharing.empty() ? pick(sharing)->number
                        : choice < 6                   ? pick(cables)
                        : choice < 9                   ? static_cast<std::uint16_t>(30627 + random() % composites)
                                                       : std::uint16_t{39999});
        if (links.back() == 20221 || links.back() == kIE16x3 || (links.back() >= 30627 && links.back() < 39999))
          ofComposites.push_back(static_cast<std::uint16_t>(30627 + i));
      }
      d.cables.AddEntry(static_cast<std::uint16_t>(30627 + i), 3, "複合" + std::to_string(i), 200, 15, links);
      cables.push_back(static_cast<std::uint16_t>(30627 + i));
    }
    bool runOfComposites = false;
    for (int i = 0, n = 1 + static_cast<int>(random() % 12); i < n; ++i) {
      // A place (byte 0 for one in two), a conduit whose number a cable
      // has, or any conduit.
      const unsigned in = random() % 6;
      const CIndexString* protection = in == 0                      ? places.front()
                                       : in == 1                     ? pick(places)
                                       : in < 4 && !sharing.empty() ? pick(sharing)
                                                                     : pick(conduits);
      const int workForm = static_cast<int>(random() % 10);
      const std::uint16_t cable = pick(cables);
      runOfComposites |= std::find(ofComposites.begin(), ofComposites.end(), cable) != ofComposites.end();
      const std::string text = std::to_string(random() % 1000) + "." + std::to_string(random() % 10);
      AddWiring(Code1(cable, protection->groupCode, 1, 1), Code2(protection->number, workForm), text);
    }
    EXPECT_EQ(Collect(), 0);
    const std::vector<std::string> collected = GrandRows();
    if (collected.empty()) continue;
    const SummaryGrid& grand = summary.Grid(WiringSummary::kGrandTotalView);
    for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
      shared += grand.Data(r, 1) < 20000 && d.cables.FindByNo(static_cast<std::uint16_t>(grand.Data(r, 1)));
    nested += runOfComposites;
    // Written from the collection, then from the totals that read back.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(WriteAndLoadGrandTotal(et2), std::vector<std::string>{});
      EXPECT_EQ(GrandRows(), collected);
    }
    for (const auto& fields : FileFields(et2, ','))
      ++zeros[std::min<std::size_t>(fields[4].size() - std::to_string(std::stoul(fields[4])).size(), 2)];
  }
  // The draws hold what they are for: rows of shared numbers, runs of
  // composites of composites, lines that only their zeros tell.
  EXPECT_GT(shared, 100);
  EXPECT_GT(nested, 50);
  EXPECT_GT(zeros[1], 10);
  EXPECT_GT(zeros[2], 10);
}

// Texts that read alike alone and joined keep the calculation and totals
// they had when the row's texts were read joined.
TEST_F(WiringSummaryTest, OrdinaryTextsKeepTheirCalculationAndTotals) {
  for (const char* text : {"4.0×1", "12.5", "1.5H"}) AddWiring(Code1(kIE16x3, 4, 1, 1), Code2(kPF16, 1), text);
  Collect();
  EXPECT_EQ(Row(0, 1), (std::vector<std::string>{"単相100V(L1)", "A", "IE1.6mm×3", "PF16", "隠ぺい", "4.0×1+12.5+1.5H",
                                                  "18", "16.5", "1.5"}));
  std::vector<std::string> grand;
  for (int r = 1; r < summary.Grid(2).RowCount(); ++r)
    grand.push_back(summary.Grid(2).Text(r, 1) + "|" + summary.Grid(2).Text(r, 3) + "|" + summary.Grid(2).Text(r, 4));
  EXPECT_EQ(grand, (std::vector<std::string>{"PF16|18|18", "IE1.6mm|18+18+18|54"}));
  EXPECT_EQ(summary.Grid(3).Text(3, 6), "4.0×1+12.5");
  EXPECT_EQ(summary.Grid(3).Text(3, 7), "1.5H");
}

TEST_F(WiringSummaryTest, CircuitCrossTableSpansEachPairsHeader) {
  for (int circuit = 1; circuit <= 8; ++circuit) AddWiring(Code1(kIE16, 4, circuit, 1), Code2(kPF16, 1), "1");
  Collect();
  summary.ViewIndex = WiringSummary::kCircuitCrossView;
  const SummaryTableLayout layout = summary.TableLayout(Sources());
  EXPECT_EQ(layout.title, "積算数量算出表 (中計) [ｍ] 1F-配管");
  const auto def = BuildSummaryTable(summary.Grid(1), layout, 0, 0);
  double right = 0;
  for (const auto& e : def->members)
    if (const auto* line = dynamic_cast<const CDataSen*>(e.get())) right = std::max(right, line->startX);
  EXPECT_DOUBLE_EQ(right, 4 * 20 + 16 * 15);  // every pair column 15 mm wide
}

}  // namespace
