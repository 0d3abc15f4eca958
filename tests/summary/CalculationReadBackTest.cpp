// What a bar writes reads back as the total it shows: on random rows of
// stored texts (lengths, risers, counts, full-width forms, the input
// method's minus forms, comments, comments in a row and stray "]",
// exponents, brackets that never close, operators at the end, a "+" of
// their own, words and texts that cannot be read), the calculation each
// bar writes reads, term by term, as the very total of its texts, with the
// plan and riser split and without: retyped unchanged into its cell, and
// read back from the summary file the bar saved; and as one expression,
// also by a reader that passes over one comment at a time; and the wiring
// bar, which counts each text by itself in every view and file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "summary/DuctSummary.h"
#include "summary/LengthSummary.h"
#include "summary/QuantitySummary.h"
#include "summary/SummaryText.h"
#include "summary/WiringSummary.h"
#include "summary/SummaryTestSupport.h"
#include "support/OneCommentReader.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

/// Texts as drawings hold them, written by takeoffs or typed over, among
/// them ones that would not stand as a term of a joined calculation.
const std::vector<std::string> kStoredTexts = {
    "12.3", "1.50H", "0.35H", "4", "4.0×2", "１２．５", "１．５Ｈ", "ー２", "３ー", "２ー", "５ー２", "ーー３", "−1.5",
    "‐２", "2e", "2E", "1d", "1e+2", "1e5", "[a]3", "［１Ｆ］３", "[a][b]3", "(1", "2(", "|3", "[x", "x]2", "2]",
    "2-", "2×", "2*", "2/", "2^", "2<", "2×+3", "2-+3", "2/+4", "4.0×＋２", "2*+4.0", "1+2", "2*3+4", "（１＋２）×２",
    "表示", "cos", "２＊", "2)", "3)+4", "2<3", "", " ", "　", "1/3", "2.000×表示", "3ケース", "ｹｰｽ2", "|-3|",
    "{1+2}", "2,500", "50%", "π", "a］b", "[GV]1×[a]2", "[a][b]", "x]]2", "［a］［b］３", "2[a]", "]", "][",
    "[GV][a]2", "1+[x][2]+3",
};

/// Pieces of which random texts are made.
const std::vector<std::string> kPieces = {
    "1", "2.5", "3", "０", "７", "．", ".", "H", "Ｈ", "ー", "‐", "−", "+", "＋", "-", "－", "×", "*", "＊", "/", "／",
    "^", "e", "E", "d", "(", ")", "（", "）", "{", "}", "|", "｜", "[", "]", "［", "］", " ", "　", "a", "表示", "cos",
    "ケ", "ｹ", "<", "=", ",", "，", "%", "π", "ゾ", "[a]", "][", "［b］", "]2",
};

class Corpus {
 public:
  explicit Corpus(unsigned seed) : random_(seed) {}

  std::string Text() {
    if (Pick(3) > 0) return kStoredTexts[Pick(kStoredTexts.size())];
    std::string text;
    for (std::size_t n = 1 + Pick(6); n > 0; --n) text += kPieces[Pick(kPieces.size())];
    return text;
  }
  std::vector<std::string> Row() {
    std::vector<std::string> texts;
    for (std::size_t n = 1 + Pick(6); n > 0; --n) texts.push_back(Text());
    return texts;
  }
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

std::string RowTrace(const std::vector<std::string>& texts) {
  std::string trace;
  for (const std::string& text : texts) trace += "「" + text + "」";
  return trace;
}

/// Whether a written calculation reads as `total`: exactly term by term,
/// and as one expression, here and by a reader that passes over one
/// comment at a time, up to the rounding of a sum of terms of that
/// magnitude.
::testing::AssertionResult ReadsAs(const std::string& calculation, double total, double magnitude) {
  const double slack = 1e-12 * std::max(1.0, magnitude);
  const double joined = EvaluateJoinedCalculation(calculation);
  const double whole = EvaluateQuantityText(calculation);
  const double oneAtATime = testsupport::ReadOneCommentAtATime(calculation);
  if (joined == total && std::fabs(whole - total) <= slack && std::fabs(oneAtATime - total) <= slack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "「" << calculation << "」 should read " << total << ": by its terms "
                                       << joined << ", as one expression " << whole << ", one comment at a time "
                                       << oneAtATime;
}

// Each text counts by itself as the bars count it; the calculation reads
// back as exactly the total, by itself and behind a file's label, and as
// one expression in any reader; so do the quantity bar's totals of the
// texts, and a calculation behind a quantity typed over it.
TEST(CalculationReadBack, ACalculationReadsAsTheSumOfItsTextsOnRandomRows) {
  Corpus corpus(20261216);
  for (int i = 0; i < 4000; ++i) {
    const std::vector<std::string> texts = corpus.Row();
    SCOPED_TRACE(RowTrace(texts));
    for (const bool split : {false, true}) {
      const JoinedCalculation joined = BuildCalculation(texts, split);
      SCOPED_TRACE(joined.text);
      // The texts' own values; a text kept with "+" parts of its own adds
      // them, which may round otherwise in the last bit.
      CompensatedSum sum;
      double magnitude = 0.0;
      for (const std::string& text : texts) {
        const double value = EvaluateQuantityText(DimensionCountedText(text));
        sum.Add(value);
        magnitude += std::fabs(value);
      }
      ASSERT_NEAR(joined.value, sum.Value(), 1e-13 * magnitude);
      ASSERT_TRUE(ReadsAs(joined.text, joined.value, magnitude));
      ASSERT_TRUE(ReadsAs(LabelledCalculation("1F-配管", joined.text), joined.value, magnitude));
      if (joined.value != 0.0) {
        ASSERT_TRUE(ReadsAs(LabelledCalculation("1F-配管", joined.text, joined.value), joined.value, magnitude));
      }
      // A quantity typed over the calculation.
      const double typed = static_cast<double>(corpus.Pick(40)) / 4;
      ASSERT_TRUE(ReadsAs(CalculationReadingAs(joined.text, typed), typed, magnitude + typed));
    }
    // The quantity bar's total of the texts as they stand, each worth its
    // own value or a value typed over it.
    std::string total;
    CompensatedSum sum;
    double magnitude = 0.0;
    for (const std::string& text : texts) {
      std::vector<double> values;
      const std::string term = corpus.Pick(4) == 0 ? CalculationTerm(text, 2.5, &values) : CalculationTerm(text, &values);
      for (const double value : values) {
        sum.Add(value);
        magnitude += std::fabs(value);
      }
      total += (total.empty() ? "" : "+") + term;
    }
    ASSERT_TRUE(ReadsAs(total, sum.Value(), magnitude));
  }
}

struct BarRows {
  summarytest::Drawing d;
  std::vector<std::vector<std::string>> rows;
};

/// A drawing whose pipe runs, ducts and quantity texts hold random rows:
/// one pen number (one duct size, one quantity name) per row.
void FillDrawing(BarRows& b, unsigned seed, int rowCount) {
  Corpus corpus(seed);
  constexpr std::uint32_t kDuctKind = 32001;
  for (int r = 0; r < rowCount; ++r) {
    b.rows.push_back(corpus.Row());
    const auto pen = static_cast<std::uint32_t>(1001 + r);
    const auto duct = static_cast<std::uint32_t>(1'040'030'000u + static_cast<std::uint32_t>(r));
    b.d.pens.Insert(pen, std::to_string(10 + r) + "A", 1, 0, {});
    b.d.pens.Insert(duct, "400×" + std::to_string(100 + r), 1, 0, {});
    for (const std::string& text : b.rows.back()) {
      b.d.AddPipe(pen, "A-a", text);
      b.d.AddDuct(duct, kDuctKind, "A-a", text);
      b.d.AddQuantityText("品" + std::to_string(r) + "－Ｓ－" + text, static_cast<std::uint32_t>(r + 1));
    }
  }
}

/// Retypes every calculation cell of a view unchanged, as the bar's cell
/// editor does, and tells the rows whose quantity then changed.
template <typename Retype>
std::vector<std::string> MovedByRetyping(SummaryGrid& grid, int calculationColumn, Retype retype) {
  std::vector<std::string> moved;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const std::string shown = grid.Text(r, calculationColumn + 1);
    retype(r);
    if (grid.Text(r, calculationColumn + 1) != shown)
      moved.push_back(grid.Text(r, calculationColumn) + ": " + shown + " -> " + grid.Text(r, calculationColumn + 1));
  }
  return moved;
}

// Every bar, split on and off: each calculation cell retyped unchanged
// shows the quantity the bar showed, and a saved summary file read back
// totals as saved.
TEST(CalculationReadBack, EveryBarsCalculationRetypedOrReadBackShowsItsTotal) {
  testsupport::RecordingSink sink;
  testsupport::TempDir dir;
  for (const bool split : {false, true}) {
    SCOPED_TRACE(split ? "split" : "joined");
    BarRows b;
    FillDrawing(b, split ? 7u : 11u, 150);
    b.d.record.XyzWay = split ? 1 : 0;
    b.d.record.Shousuten = split ? "3桁" : "1桁";
    const SummarySources sources = b.d.Sources();

    LengthSummary lengths;
    lengths.CollectLengthTakeoff(sources, true);
    SummaryGrid& pipes = lengths.Grid(LengthSummary::kPickupView);
    ASSERT_EQ(pipes.DataRowCount(), 150);
    EXPECT_EQ(MovedByRetyping(pipes, 3, [&](int r) { lengths.CellEdited(LengthSummary::kPickupView, r, 3, sources); }),
              std::vector<std::string>{});
    const std::string file = (dir / (split ? "split.ss0" : "joined.ss0")).string();
    ASSERT_EQ(lengths.WriteSummaryFile(file, LengthSummary::kPickupView), 1);
    LengthSummary loaded;
    loaded.ResetTables();
    ASSERT_EQ(loaded.ReadSummaryFile(file, LengthSummary::kSubtotalView), 1);
    SummaryGrid& read = loaded.Grid(LengthSummary::kSubtotalView);
    for (int r = read.FixedRows() + 1; r < read.RowCount(); ++r) {
      SCOPED_TRACE(read.Text(r, 3));
      EXPECT_EQ(FormatDecimals(EvaluateJoinedCalculation(read.Text(r, 3)), b.d.record.Shousuten),
                read.Text(r, 4).empty() ? FormatDecimals(0.0, b.d.record.Shousuten) : read.Text(r, 4));
      // What the totals count, the quantity of the file, in every reader
      // to the digits a total shows.
      const std::string quantity = FormatDecimalValue(EvaluateQuantityText(read.Text(r, 4)));
      EXPECT_EQ(FormatDecimalValue(EvaluateJoinedCalculation(read.Text(r, 3))), quantity);
      EXPECT_EQ(FormatDecimalValue(EvaluateQuantityText(read.Text(r, 3))), quantity);
      EXPECT_EQ(FormatDecimalValue(testsupport::ReadOneCommentAtATime(read.Text(r, 3))), quantity);
    }

    DuctSummary ducts;
    ducts.CollectDuctTakeoff(sources);
    SummaryGrid& duct = ducts.Grid(DuctSummary::kPickupView);
    ASSERT_EQ(duct.DataRowCount(), 150);
    EXPECT_EQ(MovedByRetyping(duct, 4, [&](int r) { ducts.CellEdited(DuctSummary::kPickupView, r, 4, sources); }),
              std::vector<std::string>{});

    QuantitySummary quantities;
    quantities.CollectQuantityTexts(sources);
    EXPECT_EQ(MovedByRetyping(quantities.Grid(QuantitySummary::kPickupView), 3,
                              [&](int r) { quantities.CellEdited(QuantitySummary::kPickupView, r, 3); }),
              std::vector<std::string>{});
    quantities.MakeTotals(sources);
    SummaryGrid& totals = quantities.Grid(QuantitySummary::kTotalView);
    ASSERT_GE(totals.DataRowCount(), 150);
    EXPECT_EQ(MovedByRetyping(totals, 3, [&](int r) { quantities.CellEdited(QuantitySummary::kTotalView, r, 3); }),
              std::vector<std::string>{});
    for (int r = totals.FixedRows(); r < totals.RowCount(); ++r)
      EXPECT_EQ(FormatDecimalValue(testsupport::ReadOneCommentAtATime(totals.Text(r, 3))), totals.Text(r, 4))
          << totals.Text(r, 3);
  }
}

/// The sums of the texts of a wiring row, each read by itself as the
/// length bar reads a dimension's text (0 where it cannot be read): of all,
/// of the plan texts and of the riser texts (an "H" after the first
/// character), with the magnitude that bounds their rounding.
struct WiringRowSums {
  CompensatedSum total, plan, riser;
  double magnitude = 0.0;
};

/// Whether a shown wiring total is the sum, to the rounding of its terms'
/// order and of its 15 digits.
::testing::AssertionResult TotalsTo(const std::string& shown, const CompensatedSum& sum, double magnitude) {
  const double value = EvaluateQuantityText(shown);
  if (std::fabs(value - sum.Value()) <= 1e-13 * magnitude + 1e-14 * std::fabs(sum.Value()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << shown << " for " << CElDataList::FormatValue(sum.Value());
}

// The wiring bar on random rows of stored texts, a row per power source and
// circuit of IE1.6mm×2 in PF16 or PF22, the texts of a row in the order of
// their random base points: the subtotal, the circuit cross view, the
// grand total (each conduit, and the cores), the component cross view,
// the ".et2", ".et3" and ".et4" files and the ".et2" loaded again total
// each text by itself, and every calculation written reads back as the
// total shown beside it.
TEST(CalculationReadBack, TheWiringBarCountsEachTextByItselfInEveryViewAndFileOnRandomRows) {
  testsupport::RecordingSink sink;
  testsupport::TempDir dir;
  summarytest::Drawing d;
  Corpus corpus(20261217);
  constexpr int kRows = 300;
  constexpr std::uint16_t kConduits[] = {10100, 10101};  // PF16, PF22
  std::vector<WiringRowSums> rows(kRows);
  std::map<std::pair<std::string, std::string>, int> rowOfPair;
  std::map<std::string, WiringRowSums> conduits;
  for (int r = 0; r < kRows; ++r) {
    const std::vector<std::string> texts = corpus.Row();
    SunpouGroupCode::WiringCode1 first{20221, 4, static_cast<std::uint8_t>(1 + r % 200),
                                       static_cast<std::uint8_t>(1 + r / 200)};
    const std::uint16_t conduit = kConduits[r % 2];
    rowOfPair[{d.powerSources.FindByNo(first.powerGroup)->name, d.circuits.FindByNo(first.circuit)->name}] = r;
    WiringRowSums& sums = rows[static_cast<std::size_t>(r)];
    WiringRowSums& conduitSums = conduits[d.conduits.FindByNo(conduit)->name];
    for (const std::string& text : texts) {
      SunpouGroupCode::WiringCode2 second{conduit, 1, static_cast<std::uint8_t>(corpus.Pick(4)), 0};
      d.AddWiring(first.Encode(), second.Encode(), text);
      double value = 0.0;
      TryEvaluateDimensionText(text, &value);
      const std::size_t h = text.find('H');
      (h != std::string::npos && h > 0 ? sums.riser : sums.plan).Add(value);
      for (WiringRowSums* s : {&sums, &conduitSums}) {
        s->total.Add(value);
        s->magnitude += std::fabs(value);
      }
    }
  }
  const SummarySources sources = d.WiringSources();
  WiringSummary summary;
  summary.ResetTables();
  int skipped = 0;
  summary.CollectWiring(sources, &skipped);
  ASSERT_EQ(skipped, 0);

  // The subtotal: a row per random row.
  const SummaryGrid& subtotal = summary.Grid(WiringSummary::kSubtotalView);
  ASSERT_EQ(subtotal.DataRowCount(), kRows);
  for (int r = subtotal.FixedRows(); r < subtotal.RowCount(); ++r) {
    const int row = rowOfPair.at({subtotal.Text(r, 1), subtotal.Text(r, 2)});
    const WiringRowSums& sums = rows[static_cast<std::size_t>(row)];
    SCOPED_TRACE(subtotal.Text(r, 6));
    EXPECT_EQ(summarytest::ReadBack(subtotal.Text(r, 6)), subtotal.Text(r, 7));
    EXPECT_TRUE(TotalsTo(subtotal.Text(r, 7), sums.total, sums.magnitude));
    EXPECT_TRUE(TotalsTo(subtotal.Text(r, 8), sums.plan, sums.magnitude));
    EXPECT_TRUE(TotalsTo(subtotal.Text(r, 9), sums.riser, sums.magnitude));
  }

  // The circuit cross view: a row per conduit, its plan and riser columns
  // of each row's power source and circuit as the subtotal shows them.
  const SummaryGrid& circuit = summary.Grid(WiringSummary::kCircuitCrossView);
  ASSERT_EQ(circuit.DataRowCount(), 2);
  std::map<std::string, std::string> conduitTotals;
  std::map<std::pair<std::string, int>, std::pair<std::string, std::string>> pairValues;  // conduit, row
  for (int r = 3; r < circuit.RowCount(); ++r) {
    const WiringRowSums& sums = conduits.at(circuit.Text(r, 2));
    EXPECT_TRUE(TotalsTo(circuit.Text(r, 4), sums.total, sums.magnitude));
    conduitTotals[circuit.Text(r, 2)] = circuit.Text(r, 4);
    for (int c = 5; c + 1 < circuit.ColumnCount(); c += 2) {
      if (circuit.Text(r, c).empty()) continue;
      const int row = rowOfPair.at({circuit.Text(0, c), circuit.Text(1, c)});
      const WiringRowSums& own = rows[static_cast<std::size_t>(row)];
      EXPECT_TRUE(TotalsTo(circuit.Text(r, c), own.plan, own.magnitude));
      EXPECT_TRUE(TotalsTo(circuit.Text(r, c + 1), own.riser, own.magnitude));
      pairValues[{circuit.Text(r, 2), c}] = {circuit.Text(r, c), circuit.Text(r, c + 1)};
    }
  }
  ASSERT_EQ(pairValues.size(), static_cast<std::size_t>(kRows));

  // The component cross view: a row per core of each conduit's cable, its
  // total the circuit cross view's, its calculations reading back as the
  // plan and riser values there.
  const SummaryGrid& component = summary.Grid(WiringSummary::kComponentCrossView);
  ASSERT_EQ(component.DataRowCount(), 4);
  std::string conduit;
  for (int r = 3; r < component.RowCount(); ++r) {
    if (!component.Text(r, 5).empty()) {
      conduit = component.Text(r, 3);
      EXPECT_EQ(component.Text(r, 5), conduitTotals.at(conduit));
    }
    for (int c = 6; c + 1 < component.ColumnCount(); c += 2) {
      const auto values = pairValues.find({conduit, c - 1});
      if (values == pairValues.end()) continue;
      EXPECT_EQ(summarytest::ReadBack(component.Text(r, c)), values->second.first) << component.Text(r, c);
      EXPECT_EQ(summarytest::ReadBack(component.Text(r, c + 1)), values->second.second) << component.Text(r, c + 1);
    }
  }

  // The grand total: each conduit, and the two cores of every run.
  const auto grandRows = [&] {
    const SummaryGrid& grand = summary.Grid(WiringSummary::kGrandTotalView);
    std::map<std::string, std::pair<std::string, std::string>> shown;
    for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
      shown[grand.Text(r, 1)] = {grand.Text(r, 3), grand.Text(r, 4)};
    return shown;
  };
  const auto grand = grandRows();
  ASSERT_EQ(grand.size(), 3u);
  CompensatedSum cores;
  double coreMagnitude = 0.0;
  for (const auto& [name, sums] : conduits) {
    EXPECT_TRUE(TotalsTo(grand.at(name).second, sums.total, sums.magnitude)) << name;
    for (int k = 0; k < 2; ++k) cores.Add(sums.total.Value());
    coreMagnitude += 2.0 * sums.magnitude;
  }
  EXPECT_TRUE(TotalsTo(grand.at("IE1.6mm").second, cores, coreMagnitude));
  for (const auto& [name, cells] : grand) EXPECT_EQ(summarytest::ReadBack(cells.first), cells.second) << name;

  // The three files hold the views' totals, and their calculations read
  // back as them.
  const auto et2 = dir / "w.et2", et3 = dir / "w.et3", et4 = dir / "w.et4";
  ASSERT_EQ(summary.WriteEt2File(et2.string(), sources), 1);
  ASSERT_EQ(summary.WriteEt3File(et3.string(), sources), 1);
  ASSERT_EQ(summary.WriteEt4File(et4.string()), 1);
  for (const auto& fields : summarytest::FileFields(et2, ',')) {
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[7], grand.at(fields[3]).second);
    EXPECT_EQ(summarytest::ReadBack(fields[6]), fields[7]) << fields[6];
  }
  const auto et3Lines = summarytest::FileFields(et3, '\t');
  ASSERT_EQ(et3Lines.size(), static_cast<std::size_t>(kRows));
  for (std::size_t i = 0; i < et3Lines.size(); ++i) {
    ASSERT_EQ(et3Lines[i].size(), 15u);
    const int r = subtotal.FixedRows() + static_cast<int>(i);
    EXPECT_EQ((std::vector<std::string>(et3Lines[i].begin() + 12, et3Lines[i].end())),
              (std::vector<std::string>{subtotal.Text(r, 7), subtotal.Text(r, 8), subtotal.Text(r, 9)}));
    EXPECT_EQ(summarytest::ReadBack(et3Lines[i][11]), et3Lines[i][12]) << et3Lines[i][11];
  }
  const auto et4Lines = summarytest::FileFields(et4, '\t');
  ASSERT_EQ(et4Lines.size(), static_cast<std::size_t>(component.RowCount()));
  for (int r = 3; r < component.RowCount(); ++r) {
    const std::vector<std::string>& fields = et4Lines[static_cast<std::size_t>(r)];
    ASSERT_EQ(fields.size(), static_cast<std::size_t>(4 + component.ColumnCount()));
    EXPECT_EQ(fields[9], component.Text(r, 5));
    for (int c = 6; c < component.ColumnCount(); ++c)
      EXPECT_EQ(summarytest::ReadBack(fields[static_cast<std::size_t>(4 + c)]),
                summarytest::ReadBack(component.Text(r, c)))
          << fields[static_cast<std::size_t>(4 + c)];
  }

  // The ".et2" loaded again totals as the grand total, without a word.
  summary.ResetTotalTable();
  ASSERT_EQ(summary.ReadEt2File(et2.string(), sources), 1);
  summary.TotalLoadedRows(sources);
  const auto loaded = grandRows();
  ASSERT_EQ(loaded.size(), grand.size());
  for (const auto& [name, cells] : loaded) {
    EXPECT_EQ(cells.second, grand.at(name).second) << name;
    EXPECT_EQ(summarytest::ReadBack(cells.first), cells.second) << name << " " << cells.first;
  }
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
}

}  // namespace
