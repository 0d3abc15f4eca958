// What a bar writes reads back as the total it shows: on random rows of
// stored texts (lengths, risers, counts, full-width forms, the input
// method's minus forms, comments, comments in a row and stray "]",
// exponents, brackets that never close, operators at the end, a "+" of
// their own, words and texts that cannot be read), the calculation each
// bar writes reads, term by term, as the very total of its texts, with the
// plan and riser split and without: retyped unchanged into its cell, and
// read back from the summary file the bar saved; and as one expression,
// also by a reader that passes over one comment at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

}  // namespace
