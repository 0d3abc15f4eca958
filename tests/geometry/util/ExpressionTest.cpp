#include "geometry/util/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "support/OneCommentReader.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Case {
  const char* text;
  double expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(EvaluateExpression(c.text), c.expected);
  }
}

TEST(Expression, OperatorsBracketsAndPrecedence) {
  ExpectAll({
      {"", 0},           {"1+2*3", 7},      {"(1+2)*3", 9},  {"{2}", 2},     {"|-3|", 3},   {"3)", 3},
      {"2^3^2", 64},     {"-2^2", 4},       {"2^-1", 0.5},   {"6×7", 42},    {"7÷2", 3.5},  {"8/2/2", 2},
      {"10-2-3", 5},     {"+5", 5},         {"2*-3", -6},    {"(1+2", 0},    {"{1)", 0},    {"|1", 0},
  });
}

TEST(Expression, ComparisonsAreInclusiveWhereTheySayEqual) {
  ExpectAll({
      {"1<2", 1},  {"2<1", 0},  {"1<1", 0},  {"1<=1", 1}, {"1=<1", 1}, {"2<=1", 0}, {"2>=2", 1},
      {"2=>1", 1}, {"1>=2", 0}, {"2>2", 0},  {"1=1", 1},  {"1=2", 0},  {"1<2<3", 1}, {"3>2>1", 0},
  });
}

TEST(Expression, UnitsCommentsBlanksAndSuffixes) {
  ExpectAll({
      {"100mm", 100}, {"3個", 3},      {"2π", 2},        {"1,000", 1000}, {"1 000", 1000}, {"1[comment]00", 100},
      {"50%", 0.5},   {"1e3", 1000},   {"1d3", 1000},    {"1E-2", 0.01},  {"2e", 2},       {".5", 0.5},
      {"30ﾟ", kPi / 6}, {"1.5ｍ+1", 2.5}, {"s i n(0)+1", 1},
  });
}

TEST(Expression, ErrorsGiveZero) {
  ExpectAll({
      {"10/0", 0},     {"10÷0", 0},      {"5/(2-2)+7", 0}, {"1.2.3", 0},  {"[open", 0},     {"1+[x", 0},
      {"sqrt(-1)", 0}, {"√(-4)", 0},     {"ln 0", 0},      {"log(-1)", 0}, {"asin 2", 0},    {"acos(-1.5)", 0},
      {"cosh 41", 0},  {"sinh(-41)", 0}, {"round 2.5:0", 0}, {"round(2.5 0)", 0}, {"round(2.5:0", 0},
      {"rgb(1,2)", 0}, {"if(1,2", 0},
  });
}

// ×, ÷, ^ and the comparisons need their operand, and a value must be a
// finite number: the text is refused (0, and invalid) where it read 0 or 1,
// or gave infinity or NaN.  An empty operand after + or - reads 0, as a
// joined calculation ending in "+" and a size such as "15A-SUS" need.
TEST(Expression, MissingOperandsAndValuesOutOfRangeAreErrors) {
  for (const char* text : {"2*", "2×", "2 *", "2**3", "2*×3", "2<", "2<=", "2=", "2^", "2/", "2÷", "2*-", "2*(",
                           "表示", "sqrt", "1e400", "10^400", "2^1024", "(-1)^0.5", "0^-1", "1e300*1e300",
                           "1e300/1e-300", "exp(1000)", "1/10^400", "1e308+1e308",
                           // A function without its argument reads no number.
                           "cos", "cosh", "exp", "acos", "√", "cos+3", "exp×2", "2*sin", "sinπ"}) {
    SCOPED_TRACE(text);
    double value = -7;
    EXPECT_FALSE(TryEvaluateExpression(text, &value));
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(EvaluateExpression(text), 0.0);
  }
  ExpectAll({{"--3", -3},   {"+-3", -3},         {"約-3", -3},    {"2*-3", -6}, {"2^-1", 0.5}, {"1e308", 1e308},
             {"3ケース", 3}, {"12.5+3+4+1+", 20.5}, {"15A-SUS", 15}, {"2-", 2},    {"2*--3", -3}});
}

TEST(Expression, ConstantsAndFunctions) {
  ExpectAll({
      {"PI", kPi},       {"π", kPi},          {"e", 2.718281828459045}, {"E", 2.718281828459045},
      {"π*2", 6.283185307179586}, {"π^2", kPi * kPi}, {"π×2", 2 * kPi}, {"√(16)", 4}, {"sqrt 16", 4},       {"sin(PI/2)", 1},
      {"u(0)", 0},       {"u(0.1)", 1},       {"log 1000", 3},        {"exp(0)", 1},
      {"round(2.345:2)", 2.35}, {"round(2.5:0)", 3}, {"round(-2.5:0)", -2}, {"rounddown(2.349:2)", 2.34},
      {"rounddown(2.349:1.9)", 2.3}, {"roundcasedown(12345:2)", 12000},
      // Exact decimals that a double holds just below themselves.
      {"rounddown(11*0.03:2)", 0.33}, {"round(1.005:2)", 1.01}, {"roundcasedown(0.29:2)", 0.29},
      {"rgb(255,0,0)", 255}, {"rgb(0,0,1)", 65536}, {"RGB(1,1,1)", 65793}, {"rgb(256,-1,0)", 65280},
      {"if(1,2,3)", 2},  {"if(0,2,3)", 3},     {"if(0.5,2,3)", 3},     {"if(2>=2,10,20)", 10},
      {"Sin(2)", 2},     {"abc", 0},          {"abc(3)", 3},          {"１２", 0},
  });
  EXPECT_NEAR(EvaluateExpression("sin 30ﾟ"), 0.5, 1e-12);
}

TEST(Expression, CommaSeparatesOnlyAfterRgbOrIfInTheSameText) {
  EXPECT_DOUBLE_EQ(EvaluateExpression("if(1,1,0)+1,000"), 2);  // "1,000" now ends at the comma
  EXPECT_DOUBLE_EQ(EvaluateExpression("rgb(0,0,0)"), 0);
  EXPECT_DOUBLE_EQ(EvaluateExpression("1,000"), 1000);  // nothing carried over from the last call
}

TEST(Expression, HostileTextsEndWithoutCrashing) {
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(100, '(') + "7" + std::string(100, ')')), 7);
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(200000, '(') + "1"), 0);
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(200000, '|')), 0);
  EXPECT_DOUBLE_EQ(EvaluateExpression("1+" + std::string(1048576, ' ')), 0);  // 1 MiB or more is refused
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string("4\0+1", 4)), 4);           // the text ends at NUL
  // A number text is cut after 1023 characters; the rest is trailing text.
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(1023, '0') + "5"), 0);
  EXPECT_DOUBLE_EQ(EvaluateExpression(std::string(1022, '0') + "5"), 5);
  std::string binary;
  for (int i = 1; i < 256; ++i) binary += static_cast<char>(i);
  EvaluateExpression(binary);  // any value; must not crash or hang
}

}  // namespace

// "ー" is 0x81 0x5B and "深" 0x90 0x5B (the byte of "["), "ゾ" 0x83 0x5D and
// "転" 0x93 0x5D (the byte of "]"), "ポ" 0x83 0x7C (the byte of "|").
TEST(Expression, SecondBytesAreNoMarksAndWideFormsRead) {
  struct QuantityCase {
    const char* text;
    double expected;
  };
  for (const QuantityCase& c : std::initializer_list<QuantityCase>{
           {"3ケース", 3},   {"４ロール", 4},   {"２[ゾーン]＋１", 3}, {"2ゾ+1", 3},     {"2転+1", 3},
           {"2深+1", 3},     {"1[深]+1", 2},    {"1[ゾ]2", 12},          {"2ポンプ+1", 3}, {"2ｹｰｽ", 2},
           {"２　－　－３", 5}, {"5　９", 59},   {"２＊３", 6},         {"１／２", 0.5},  {"6／(1＋2)", 2},
           {"π＊2", 2 * kPi}, {"[ー", 0},
           // The minus key in kana mode types "ー"; "−" and "‐" are minus
           // signs too, "ー" and "‐" only where a minus can stand.
           {"ー３０", -30},   {"ー２", -2},        {"１００ー５０", 50},    {"1000ー500", 500}, {"ー（２＋１）", -3},
           {"ー　３", -3},    {"ーー３", -3},      {"２×ー３", -6},         {"２ーー３", 5},    {"−３", -3},
           {"１００−５０", 50}, {"‐３", -3},       {"２‐１", 1},            {"２ー", 2},        {"２‐", 2},
           {"３ケースー１", 3}, {"コーナー ２", 2},  {"３個ー１", 2},        {"ーケース", 0},    {"[ゾーンー２]３", 3},   {"２−", 2},
           // A count ending in "ー" joined to the next by the bars.
           {"２ー+３", 5},       {"２ー－３", -1},     {"２ー＋ー３", -1},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(EvaluateQuantityText(c.text), c.expected);
  }
  EXPECT_DOUBLE_EQ(EvaluateExpression("2＊3／4"), 1.5);  // as × and ÷, also in a field's text
}

// Tens of thousands of minus forms read as their half-width signs;
// reading them takes one pass over the text.
TEST(Expression, LongRunsOfInputMethodMinusSignsReadAsTheirHalfWidthSigns) {
  for (const std::string sign : {"ー", "‐", "−", "ー　"}) {
    for (const int count : {20000, 20001}) {
      std::string wide, half;
      for (int i = 0; i < count; ++i) wide += sign;
      half.assign(static_cast<std::size_t>(count), '-');
      SCOPED_TRACE(sign + " " + std::to_string(count));
      EXPECT_DOUBLE_EQ(EvaluateQuantityText(wide + "３"), EvaluateExpression(half + "3"));
      EXPECT_DOUBLE_EQ(EvaluateQuantityText("３" + wide + "２"), EvaluateExpression("3" + half + "2"));
    }
  }
  // Before a sign or after a kana "ー" stays a word however long the run.
  EXPECT_DOUBLE_EQ(EvaluateQuantityText("２" + std::string(300000, ' ') + "ー+３"), 5);
}

// The bars' calculations join texts by "+": each term counts by itself, a
// term that cannot be read counts 0 and leaves the others as they read.  A
// "+" right after an operator is the sign of what follows, as in a whole
// expression.
TEST(Expression, JoinedCalculationsCountEachTermByItself) {
  struct JoinedCase {
    const char* calculation;
    double expected;
  };
  for (const JoinedCase& c : std::initializer_list<JoinedCase>{
           // Terms that read total as the calculation reads.
           {"1.5+2.0", 3.5},
           {"12.5+3+4+1+", 20.5},
           {"[平面]3.000+4.000+ [立上]2.000H+", 9},
           {"(1+2)×3+1", 10},
           {"|-1+-2|+1", 4},
           {"1e+2+1", 101},
           {"2ー+３", 5},
           {"１＋２", 3},
           {"5-2+1", 4},
           {"", 0},
           // A "+" after an operator signs what follows.
           {"2×+3+1", 7},
           {"1.5+4.0×＋２", 9.5},
           {"2-+3+1", 0},
           {"2/+4", 0.5},
           {"2^+2+1", 5},
           {"2<+3+1", 2},
           {"2× +3", 6},
           {"2×[x]+3", 6},
           {"２＊＋４", 8},
           {"2*+4.0+1.5", 9.5},
           // A term that cannot be read counts 0.
           {"1+2*", 1},
           {"3.000+4.000×2*", 3},
           {"3.000+2.000×表示", 3},
           {"[平面]3.000+ [立上]4.000×2*+", 3},
           {"１＋２＊", 1},
           {"cos+3", 3},
           {"exp+acos+2", 2},
           {"1e+2+2*", 100},
           {"(1+2*)+3", 3},
           {"3+表示+2", 5},
           // The terms the bars write for texts that would not stand alone.
           {"(2e)+4.0", 6},
           {"[(1]+2.5", 2.5},
           {"(2*+4.0)+1.5", 9.5},
           {"[2*]+4.0", 4},
           {"[平面][2*]+4.0+", 4},
           {"[平面][1Ｆ]3+12.3+", 15.3},
           {"2[2)]+1", 3},
           {"[x][2]+1", 1},
       }) {
    SCOPED_TRACE(c.calculation);
    EXPECT_DOUBLE_EQ(EvaluateJoinedCalculation(c.calculation), c.expected);
  }
  // Decimal terms keep their decimal sum, as a whole calculation does.
  std::string many;
  for (int i = 0; i < 1000; ++i) many += "0.1+";
  EXPECT_EQ(EvaluateJoinedCalculation(many + "2*"), EvaluateQuantityText(many));
}

// Comments stand anywhere, any number of them in a row, with or without
// blanks between them; one that never closes is an error.
TEST(Expression, CommentsInARowArePassedOverAlike) {
  struct CommentCase {
    const char* text;
    bool valid;
    double value;
  };
  for (const CommentCase& c : std::initializer_list<CommentCase>{
           {"[a][b]3", true, 3},
           {"[a] [b]3", true, 3},
           {"[a][b][c]3", true, 3},
           {"［a］［b］３", true, 3},
           {"［１Ｆ］［東］３", true, 3},
           {"[a]　[b]３", true, 3},
           {"3[a][b]", true, 3},
           {"2×[a][b]3", true, 6},
           {"[a][b]", false, 0},
           {"[a][b", false, 0},
           {"3[a][b", false, 0},
       }) {
    SCOPED_TRACE(c.text);
    double value = -7;
    EXPECT_EQ(TryEvaluateQuantityText(c.text, &value), c.valid);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// A text written as a term of a bar's calculation reads as its value by
// itself, among other terms, and in the whole calculation read as one
// expression, also by a reader that passes over one comment at a time: as
// it is where it stands so, in brackets where its own "+" parts do not add
// up to it or it ends in an operator, as a comment where it cannot be
// read, and as its value before it as a comment where brackets do not hold
// it or its value was typed over it; two comments in a row stand apart.
TEST(Expression, ATermOfACalculationReadsAsItsValueWhereverItStands) {
  struct TermCase {
    const char* text;
    double value;
    const char* term;
  };
  for (const TermCase& c : std::initializer_list<TermCase>{
           {"12.3", 12.3, "12.3"},
           {"1.50H", 1.5, "1.50H"},
           {"2×+3", 6, "2×+3"},
           {"4.0×＋２", 8, "4.0×＋２"},
           {"ー２", -2, "ー２"},
           {"２ー", 2, "２ー"},
           {"[1Ｆ]3", 3, "[1Ｆ]3"},
           {"2*+4.0", 8, "2*+4.0"},
           {"1+2", 3, "1+2"},
           {"２[ゾーン]＋１", 3, "２[ゾーン]＋１"},
           {"1+2<3", 0, "(1+2<3)"},
           {"2e", 2, "(2e)"},
           {"2-", 2, "(2-)"},
           {"2<3", 1, "(2<3)"},
           {"2*", 0, "[2*]"},
           {"２＊", 0, "[２＊]"},
           {"表示", 0, "[表示]"},
           {"(1", 0, "[(1]"},
           {"x]2", 0, "[x] [2]"},
           {"a］b", 0, "[a］ ［b]"},
           {"[a][b]3", 3, "[a] [b]3"},
           {"［１Ｆ］［東］３", 3, "［１Ｆ］ ［東］３"},
           {"x]]2", 0, "[x] [] [2]"},
           {"", 0, ""},
           {" ", 0, " "},
           {"2)", 2, "2[2)]"},
           {"3)+4", 3, "3[3)+4]"},
           {"2[", 0, "[2[]"},
           // A value typed over the text.
           {"1/3", 5, "5[1/3]"},
           {"2*", 0.5, "0.5[2*]"},
           {"", 4, "4"},
       }) {
    SCOPED_TRACE(c.text);
    std::vector<double> values;
    const std::string term = CalculationTerm(c.text, c.value, &values);
    EXPECT_EQ(term, c.term);
    EXPECT_EQ(EvaluateJoinedCalculation(term), std::accumulate(values.begin(), values.end(), 0.0));
    // Written for its own value, as the bars write their texts: the same,
    // and once more from a writer that has seen it.
    if (EvaluateQuantityText(c.text) == c.value) {
      EXPECT_EQ(CalculationTerm(c.text), c.term);
      CalculationTerms terms;
      terms.Term(c.text, nullptr);
      std::vector<double> again;
      EXPECT_EQ(terms.Term(c.text, &again), c.term);
      EXPECT_EQ(again, values);
    }
    EXPECT_DOUBLE_EQ(EvaluateJoinedCalculation(term), c.value);
    EXPECT_DOUBLE_EQ(EvaluateJoinedCalculation("1.5+" + term + "+" + term + "+2"), 3.5 + 2 * c.value);
    EXPECT_DOUBLE_EQ(EvaluateQuantityText("1.5+" + term + "+" + term + "+2"), 3.5 + 2 * c.value);
    EXPECT_DOUBLE_EQ(testsupport::ReadOneCommentAtATime("1.5+" + term + "+" + term + "+2"), 3.5 + 2 * c.value);
  }
}

// A blank goes between two comments in a row, half- or full-width: every
// reader then reads each as a comment, and this one reads the same as
// before.
TEST(Expression, CommentsInARowAreWrittenApart) {
  struct ApartCase {
    const char* calculation;
    const char* apart;
    double value;
  };
  for (const ApartCase& c : std::initializer_list<ApartCase>{
           {"[平面][2*]+3+", "[平面] [2*]+3+", 3},
           {"1+[x][2]+3", "1+[x] [2]+3", 4},
           {"[a]［b］[c]３", "[a] ［b］ [c]３", 3},
           {"［a］[b]3", "［a］ [b]3", 3},
           {"2[x][[y]", "2[x] [[y]", 2},
       }) {
    SCOPED_TRACE(c.calculation);
    const std::string apart = CommentsApart(c.calculation);
    EXPECT_EQ(apart, c.apart);
    EXPECT_EQ(EvaluateQuantityText(apart), EvaluateQuantityText(c.calculation));
    EXPECT_DOUBLE_EQ(testsupport::ReadOneCommentAtATime(apart), c.value);
  }
}

// A calculation beside the quantity shown for it reads back as that
// quantity where it did not: as the quantity followed by the calculation
// as a comment (a quantity typed over it, a calculation joined by an older
// bar, one that is an error as one expression, a quantity rounded), its
// comments in a row apart.
TEST(Expression, ACalculationIsWrittenToReadAsTheQuantityBesideIt) {
  struct ReadingCase {
    const char* calculation;
    double value;
    const char* written;
  };
  for (const ReadingCase& c : std::initializer_list<ReadingCase>{
           {"4.0+2.5", 10, "10[4.0+2.5]"},
           {"[平面][2*]+3+", 3, "[平面] [2*]+3+"},
           {"2e+4.0", 6, "6[2e+4.0]"},
           {"1+2*", 1, "1[1+2*]"},
           {"(1+2.5", 2.5, "2.5[(1+2.5]"},
           {"1.25", 1.3, "1.3[1.25]"},
           {"x]2+3", 3, "3[x] [2+3]"},
           {"", 2, "2"},
       }) {
    SCOPED_TRACE(c.calculation);
    const std::string written = CalculationReadingAs(c.calculation, c.value);
    EXPECT_EQ(written, c.written);
    EXPECT_DOUBLE_EQ(EvaluateJoinedCalculation(written), c.value);
    EXPECT_DOUBLE_EQ(EvaluateQuantityText(written), c.value);
    EXPECT_DOUBLE_EQ(testsupport::ReadOneCommentAtATime(written), c.value);
  }
}

TEST(Expression, TypedNumbersReadAsAnEstimatorTypesThem) {
  struct TypedCase {
    const char* typed;
    bool valid;
    double value;
  };
  for (const TypedCase& c : std::initializer_list<TypedCase>{
           {"２５００", true, 2500}, {"２５００．５", true, 2500.5}, {"２＊３", true, 6},   {"１／２", true, 0.5},
           {"×２", true, 2},         {"＊２", true, 2},             {"*2", true, 2},       {"　×　２　", true, 2},
           {"2.5m", true, 2.5},      {"３ー", true, 3},             {"3ゾ", true, 3},      {"3転", true, 3},
           {"3深", true, 3},         {"－３", true, -3},            {"（１＋２）×２", true, 6},
           {"５　９", true, 59},     {"", false, 0},                {" ", false, 0},       {"　 　", false, 0},
           {"×", false, 0},          {"abc", false, 0},             {"(1+2", false, 0},    {"1/0", false, 0},
           {"ー３０", true, -30},    {"×ー２", true, -2},           {"2*", false, 0},      {"２＊", false, 0},
           {"表示", false, 0},       {"２×表示", false, 0},         {"１，０００", true, 1000},
       }) {
    SCOPED_TRACE(c.typed);
    double value = -7;
    EXPECT_EQ(ReadTypedNumber(c.typed, &value), c.valid);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}

// A field that takes one number: what an input method types for a number
// (full-width digits and point, the minus signs it gives, blanks around
// it) is that number; anything more is none.
TEST(Expression, APlainNumberIsANumberAsTypedAndNothingElse) {
  struct PlainCase {
    const char* typed;
    bool valid;
    double value;
  };
  for (const PlainCase& c : std::initializer_list<PlainCase>{
           {"2", true, 2},          {"-2.5", true, -2.5},      {"+3", true, 3},          {" 1.5 ", true, 1.5},
           {"２", true, 2},         {"ー２．５", true, -2.5},  {"－２．５", true, -2.5}, {"−２", true, -2},
           {"‐２", true, -2},       {"＋２", true, 2},         {"　２　", true, 2},      {"\t2\n", true, 2},
           {".5", true, 0.5},       {"2.", true, 2},           {"０", true, 0},          {"-0", true, 0},
           {"2abc", false, 0},      {"2mm", false, 0},         {"×2", false, 0},         {"*2", false, 0},
           {"＊２", false, 0},      {"1,5", false, 0},         {"１，５", false, 0},     {"(1+2)", false, 0},
           {"（１）", false, 0},    {"1+2", false, 0},         {"2-1", false, 0},        {"π", false, 0},
           {"PI", false, 0},        {"1e2", false, 0},         {"1e400", false, 0},      {"inf", false, 0},
           {"nan", false, 0},       {"0x10", false, 0},        {"", false, 0},           {"　", false, 0},
           {"-", false, 0},         {".", false, 0},           {"1.2.3", false, 0},      {"--2", false, 0},
           {"ーー２", false, 0},    {"- 2", false, 0},         {"ー　２", false, 0},     {"2 3", false, 0},
           {"２ー", false, 0},      {"2[m]", false, 0},        {"2%", false, 0},         {"表示", false, 0},
           {"１２３４５６７８９０１２３４５６７８９０", true, 12345678901234567890.0},
       }) {
    SCOPED_TRACE(c.typed);
    double value = -7;
    EXPECT_EQ(ReadPlainNumber(c.typed, &value), c.valid);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
  // Digits past the range of doubles.
  double value = -7;
  EXPECT_FALSE(ReadPlainNumber("1" + std::string(400, '0'), &value));
  EXPECT_EQ(value, 0);
}

TEST(Expression, TypedCountTextDropsBlanksAndOneCountMark) {
  struct CountCase {
    const char* typed;
    const char* text;
  };
  for (const CountCase& c : std::initializer_list<CountCase>{
           {" ２ ", "２"},    {"　×２　", "２"}, {"＊ 3", "3"},     {"*2", "2"},    {"××2", "×2"},
           {"２＊３", "２＊３"}, {"5 9", "5 9"}, {"　 ", ""},       {"×", ""},
       }) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TypedCountText(c.typed), c.text);
  }
}

TEST(Expression, TryEvaluateTellsValidFromInvalid) {
  struct TryCase {
    const char* text;
    bool valid;
    double value;
  };
  for (const TryCase& c : std::initializer_list<TryCase>{
           {"2*1.5", true, 3.0}, {"0", true, 0.0},   {"-1.5", true, -1.5},  {"PI", true, kPi},
           {"100mm", true, 100}, {"", false, 0.0},   {"abc", false, 0.0},   {"1/0", false, 0.0},
           {"(1+2", false, 0.0}, {".", false, 0.0},  {"()", false, 0.0},    {"10^400", false, 0.0},
       }) {
    SCOPED_TRACE(c.text);
    double value = -7;
    EXPECT_EQ(TryEvaluateExpression(c.text, &value), c.valid);
    EXPECT_DOUBLE_EQ(value, c.value);
  }
}
