// The writing of a quantity text from a page's name, size and count: what
// is written reads back as that name, size and value, or nothing is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "geometry/util/Expression.h"
#include "model/QuantityText.h"

namespace {

TEST(QuantityTextTest, AComposedTextReadsBackAsItsNameSizeAndValueOrIsRefused) {
  const struct {
    const char* name;
    const char* size;
    const char* count;
    const char* after;
    std::optional<std::string> written;
  } cases[] = {
      {"照明", "A", "3", "[台]", "照明－A－3[台]"},
      {"控除", "Z", "－３", "", "控除－Z－－３"},
      {"弁", "２０Ａ", "２", "[１Ｆ－東]", "弁－２０Ａ－２[１Ｆ－東]"},
      {"管", "Ｗ)", "3", "", "管－Ｗ)－3"},
      // Brackets where the plain count would end the size or change its
      // value before the length.
      {"差", "B", "５－２", "", "差－B－(５－２)"},
      {"差", "B", "－－３", "", "差－B－(－－３)"},
      {"差", "B", "5-2", "×1.234", "差－B－(5-2)×1.234"},
      {"差", "B", "1+2", "×4.000", "差－B－(1+2)×4.000"},
      // A figure of two factors, which the text multiplies in another
      // order than the count's value times their product.
      {"管", "A", "3", "×0.1×7", "管－A－3×0.1×7"},
      // Blanks around the name and size go, those inside stay; a name with
      // a dash of its own reads as the name before it.
      {"　照明 ", " A　", "2", "", "照明－A－2"},
      {"名　A", "B", "1", "", "名　A－B－1"},
      {"VP－50", "A", "1", "", "VP－50－A－1"},
      // No count: the text ends in the size's dash.
      {"配管", "50A", "", "", "配管－50A－"},
      {"配管", "", "", "", "配管－－"},
      // No form reads back: a size ending in a dash, which the reader takes
      // for the count's sign; a comment the size opens, which holds the
      // count; a count whose brackets do not close, before the length or
      // anywhere; no number at all.
      {"k00", "A－", "3", "", std::nullopt},
      {"k00", "A－", "", "", std::nullopt},
      {"名", "A[B", "5", "[台]", std::nullopt},
      {"配管", "A", "3)", "×1.234", std::nullopt},
      {"配管", "A", "(2", "", std::nullopt},
      {"器具", "X", "abc", "", std::nullopt},
      {"器具", "X", "1e400", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.size + "/" + c.count + "/" + c.after);
    const std::optional<std::string> text = ComposeQuantityText(c.name, c.size, c.count, c.after);
    EXPECT_EQ(text, c.written);
    if (!text) continue;
    const QuantityTextParts read = SplitQuantityText(*text);
    EXPECT_EQ(read.name + "－" + read.size, QuantityTextField(c.name) + "－" + QuantityTextField(c.size));
    if (*c.count == '\0') {
      EXPECT_EQ(read.calculation, "");
      continue;
    }
    double value = 0.0, total = 0.0;
    ASSERT_TRUE(TryEvaluateQuantityText(c.count, &value));
    ASSERT_TRUE(TryEvaluateQuantityText(read.calculation, &total));
    EXPECT_DOUBLE_EQ(total, value * EvaluateQuantityText(std::string("1") + c.after));
  }
}

TEST(QuantityTextTest, NamesAndSizesAreReadWithoutTheirOuterBlanks) {
  // Half- and full-width blanks before or after a name or size, as an
  // input method leaves them, read as the same name and size; one inside
  // reads as a half-width blank.
  const struct {
    const char* text;
    const char* name;
    const char* size;
  } cases[] = {
      {"　照明－A－1", "照明", "A"},
      {" 照明 － 　A　－1", "照明", "A"},
      {"照明－　－1", "照明", ""},
      {"名　A－ B　C －1", "名 A", "B C"},
      {"　照明", "照明", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QuantityTextParts read = SplitQuantityText(c.text);
    EXPECT_EQ(read.name, c.name);
    EXPECT_EQ(read.size, c.size);
  }
}

TEST(QuantityTextTest, ACalculationReadsAsAValueUpToTheRoundingOfItsTerms) {
  const struct {
    const char* calculation;
    double value;
    bool reads;
  } cases[] = {
      // The last bits of a product taken in another order.
      {"12.5×3×1.05", 12.5 * (3.0 * 1.05), true},
      {"3×0.1×7", 3.0 * (0.1 * 7.0), true},
      {"１２３４５６７８９．１２３", 123456789.123, true},
      // What an estimator would see: a thousandth, a lost factor, a sign.
      {"123456789.124", 123456789.123, false},
      {"0.001", 0.0, false},
      {"3", 3.702, false},
      {"-3", 3.0, false},
      // No number at all is no 0.
      {"表示", 0.0, false},
      {"2*", 0.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calculation);
    EXPECT_EQ(ReadsAsValue(c.calculation, c.value), c.reads);
  }
}

}  // namespace
