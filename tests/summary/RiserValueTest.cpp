// The riser value typed into 値の入力 and the bars that total the riser:
// on a random corpus of what an estimator types there (numbers, full-width
// forms, the input method's minus forms, units, comments, operators and
// words), the value is taken exactly where the length and duct bars count
// the riser's text, as the command writes it, as the number the dialog
// reads (a text the bar cannot read, which counts 0, is no count of 0);
// alone, and among other texts of its row.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "geometry/util/Expression.h"
#include "model/TakeoffCodes.h"
#include "summary/SummarySources.h"

namespace {

/// Pieces of which typed riser values are made.
const std::vector<std::string> kTypedPieces = {
    "1",   "2",   "1.5", "0.5", "１",   "２",   "．",  "５",  "H",   "Ｈ",   "h",  "m",  "ｍ",   "mm", "本",
    "ヶ所", "ー",  "-",   "－",  "−",   "+",   "＋",  "×",  "*",   "＊",   "/",  "／", "(",   ")",  "（",
    "）",   "[",   "]",   "［",  "］",   "[PS]", "[a]", "[m]", " ",   "　",   "表示", "立上", "e",   ",",  "，",
    "%",   "π",   "FL",  "・",  "1e3",
};

std::string TypedValue(std::mt19937& random) {
  const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  // A preset of the dialog's table now and then.
  if (pick(8) == 0) return std::to_string(pick(10)) + "." + std::to_string(pick(10)) + "H";
  std::string text;
  for (std::size_t n = 1 + pick(5); n > 0; --n) text += kTypedPieces[pick(kTypedPieces.size())];
  return text;
}

TEST(RiserValue, IsTakenExactlyWhereTheBarsCountItAsTheDialogReadsIt) {
  std::mt19937 random(20261217);
  int taken = 0, refused = 0;
  for (int i = 0; i < 10000; ++i) {
    const std::string typed = TypedValue(random);
    SCOPED_TRACE("「" + typed + "」");
    double read = 0.0;
    const bool readable = TryEvaluateQuantityText(typed, &read);
    for (const bool fullWidthDigits : {false, true}) {
      const std::string text = SunpouGroupCode::RunText(typed, fullWidthDigits);
      SCOPED_TRACE(text);
      const JoinedCalculation alone = BuildCalculation({text}, false);
      double dimension = 0.0;
      const bool counts = TryEvaluateDimensionText(text, &dimension);
      ASSERT_EQ(alone.value, dimension);
      const bool takes = SunpouGroupCode::RiserValueCounted(typed, fullWidthDigits);
      ASSERT_EQ(takes, readable && counts && alone.value == read) << read << " against " << alone.text;
      (takes ? taken : refused) += 1;
      if (!takes) continue;
      for (const bool split : {false, true}) {
        const JoinedCalculation row = BuildCalculation({"4.0", text, "0.5H", text}, split);
        ASSERT_DOUBLE_EQ(row.value, 4.5 + 2.0 * read) << row.text;
      }
    }
  }
  // Both kinds are met often enough to tell.
  EXPECT_GT(taken, 2000) << refused;
  EXPECT_GT(refused, 2000);
}

}  // namespace
