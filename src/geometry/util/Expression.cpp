#include "geometry/util/Expression.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/util/CompensatedSum.h"
#include "geometry/util/DecimalArithmetic.h"
#include "geometry/util/DigitWidth.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Rounding.h"
#include "geometry/util/TextHelpers.h"
#include "platform/Cp932.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
constexpr double kRadiansPerDegree = 0.017453292519943295;

constexpr std::size_t kMaxTextBytes = 1048575;
constexpr std::size_t kMaxNumberChars = 1023;
constexpr std::size_t kMaxAsciiName = 14;
constexpr std::size_t kMaxWideName = 65535;
// Bracket and function-argument nesting; bounds the recursion so that a
// text of nothing but "(" cannot exhaust the stack.
constexpr int kMaxNesting = 256;

// Code page 932 bytes of the double-byte characters the evaluator knows.
constexpr unsigned char kLead81 = 0x81;
constexpr unsigned char kTrailTimes = 0x7E;   // × 0x81 0x7E
constexpr unsigned char kTrailDivide = 0x80;  // ÷ 0x81 0x80
constexpr unsigned char kTrailWideStar = 0x96;   // ＊ 0x81 0x96, read as ×
constexpr unsigned char kTrailWideSlash = 0x5E;  // ／ 0x81 0x5E, read as ÷
constexpr unsigned char kTrailWideBlank = 0x40;  // 　 0x81 0x40, read as a blank
constexpr unsigned char kDegreeSign = 0xDF;   // ﾟ
constexpr unsigned char kMiddleDot = 0xA5;    // ･
const std::string_view kPiName("\x83\xCE", 2);
const std::string_view kRootName("\x81\xE3", 2);

/// Thrown at any error; the whole evaluation is abandoned and gives 0.
struct ExpressionError {};

/// A value beyond the doubles' range or no number at all ("1e400", "2^1024",
/// "(-1)^0.5", "0^-1") is an error, as a zero divisor is.
double Finite(double v) {
  if (!std::isfinite(v)) throw ExpressionError{};
  return v;
}

bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
bool IsMultiplyTrail(unsigned char c) { return c == kTrailTimes || c == kTrailWideStar; }
bool IsDivideTrail(unsigned char c) { return c == kTrailDivide || c == kTrailWideSlash; }

/// A double cut toward zero into an int, without undefined behaviour:
/// out-of-range values clamp, NaN gives 0.
int CutToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

/// One colour component of rgb(): the remainder by 256 (sign kept), cut to
/// an integer, low 8 bits.
int ColourComponent(double v) {
  return CutToInt(std::fmod(v, 256.0)) & 0xFF;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

/// Recursive descent over the code page 932 bytes of one expression.
/// Levels: 1 comparison, 2 addition, 3 multiplication, 4 sign and power,
/// 5 names, 6 primary, 7 number.
class Parser {
 public:
  explicit Parser(std::string bytes) : text_(std::move(bytes)) {}

  double Run() {
    Advance();
    return ParseComparison();
  }

  /// Whether a number or a constant was read.
  bool ReadOperand() const { return readOperand_; }

 private:
  enum class MulOp { None, Multiply, Divide };
  /// Whether an operand must stand: after ×, ÷, ^ and a comparison it
  /// must; after + and - an empty operand reads 0, as joined calculations
  /// that end in "+" ("12.5+3+") always have, and so does a first operand.
  enum class Operand { Optional, Required };

  struct NestingGuard {
    explicit NestingGuard(int& d) : depth(d) {
      if (++depth > kMaxNesting) throw ExpressionError{};
    }
    ~NestingGuard() { --depth; }
    int& depth;
  };

  // Takes the next byte.  A byte after a lead byte is that character's
  // second byte whatever its value: it is never a bracket, an operator or a
  // comment mark ("ー" is 0x81 0x5B, "ゾ" 0x83 0x5D).
  unsigned char Take() {
    if (pos_ >= text_.size()) {
      takenTrail_ = nextIsTrail_ = false;
      return 0;
    }
    const unsigned char c = static_cast<unsigned char>(text_[pos_++]);
    takenTrail_ = nextIsTrail_ && IsTrailByte(c);
    nextIsTrail_ = !takenTrail_ && IsCp932LeadByte(c);
    return c;
  }
  unsigned char Peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : 0; }

  // The position of the "]" that closes a comment opened before `from`,
  // skipping the second bytes of double-byte characters; npos when none.
  std::size_t FindCommentClose(std::size_t from) const {
    for (std::size_t i = from; i < text_.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text_[i]);
      if (c == static_cast<unsigned char>(kCommentClose)) return i;
      if (IsCp932LeadByte(c) && i + 1 < text_.size() && IsTrailByte(static_cast<unsigned char>(text_[i + 1]))) ++i;
    }
    return std::string::npos;
  }

  // One step: the next byte becomes current; '[...]' comments are passed
  // over, any number of them in a row ("[a][b]3"), and the byte after the
  // last "]" becomes current.
  void Step() {
    cur_ = Take();
    while (cur_ == kCommentOpen && !takenTrail_) {
      const std::size_t close = FindCommentClose(pos_);
      if (close == std::string::npos) throw ExpressionError{};
      pos_ = close + 1;
      nextIsTrail_ = false;
      cur_ = Take();
    }
  }
  // Whether the current character is a blank; a full-width blank is one,
  // and its second byte is taken with it.
  bool AtBlank() {
    if (IsBlank(cur_)) return true;
    if (cur_ == kLead81 && !takenTrail_ && Peek() == kTrailWideBlank) {
      Take();
      return true;
    }
    return false;
  }
  void Advance() {
    do Step();
    while (AtBlank());
  }
  void AdvancePastLetters() {
    do Step();
    while (AtBlank() || IsLetter(cur_));
  }
  void Expect(unsigned char c) {
    if (cur_ != c) throw ExpressionError{};
    Advance();
  }

  double ParseComparison() {
    NestingGuard guard(depth_);
    double v = ParseAdditive();
    for (;;) {
      enum class Cmp { Less, LessEqual, Greater, GreaterEqual, Equal } op;
      if (cur_ == '<') {
        op = Cmp::Less;
        if (Peek() == '=') {
          Advance();
          op = Cmp::LessEqual;
        }
      } else if (cur_ == '>') {
        op = Cmp::Greater;
        if (Peek() == '=') {
          Advance();
          op = Cmp::GreaterEqual;
        }
      } else if (cur_ == '=') {
        op = Cmp::Equal;
        if (Peek() == '<') {
          Advance();
          op = Cmp::LessEqual;
        } else if (Peek() == '>') {
          Advance();
          op = Cmp::GreaterEqual;
        }
      } else {
        return v;
      }
      Advance();
      const double r = ParseAdditive(Operand::Required);
      bool result = false;
      switch (op) {
        case Cmp::Less: result = v < r; break;
        case Cmp::LessEqual: result = v <= r; break;
        case Cmp::Greater: result = v > r; break;
        case Cmp::GreaterEqual: result = v >= r; break;
        case Cmp::Equal: result = v == r; break;
      }
      v = result ? 1.0 : 0.0;
    }
  }

  // A chain of terms is summed as their exact decimals, so that a long
  // joined calculation ("12.5+2.5+...") and one whose terms cancel
  // ("57.247-845.048+788.6") give the sum of its decimal terms.
  double ParseAdditive(Operand need = Operand::Optional) {
    const double first = ParseMultiplicative(need);
    if (cur_ != '+' && cur_ != '-') return first;
    CompensatedSum sum;
    sum.Add(first);
    while (cur_ == '+' || cur_ == '-') {
      const bool minus = cur_ == '-';
      Advance();
      const double r = ParseMultiplicative();
      sum.Add(minus ? -r : r);
    }
    return Finite(sum.Value());
  }

  // Skips what cannot begin an operator after an operand (units, words,
  // half-width katakana, double-byte characters) and tells which
  // multiplicative operator, if any, stands at the current position.  For
  // × and ÷ the current byte is then their second byte.
  MulOp SkipToOperator() {
    for (;;) {
      const unsigned char c = cur_;
      if (c == '*') return MulOp::Multiply;
      if (c == '/') return MulOp::Divide;
      if (c >= '@' && c <= '~' && c != '{' && c != '|' && c != '}') {
        Advance();
      } else if (c == 0x80 || (c >= 0xA0 && c <= 0xDF && c != kMiddleDot)) {
        Advance();
      } else if (IsCp932LeadByte(c)) {
        Advance();
        if (c == kLead81 && IsMultiplyTrail(cur_)) return MulOp::Multiply;
        if (c == kLead81 && IsDivideTrail(cur_)) return MulOp::Divide;
        Advance();
      } else {
        return MulOp::None;
      }
    }
  }

  double ParseMultiplicative(Operand need = Operand::Optional) {
    double v = ParseSignedPower(need);
    for (;;) {
      switch (SkipToOperator()) {
        case MulOp::None:
          return v;
        case MulOp::Multiply:
          Advance();
          v = Finite(DecimalProduct(v, ParseSignedPower(Operand::Required)));
          break;
        case MulOp::Divide: {
          Advance();
          const double d = ParseSignedPower(Operand::Required);
          if (d == 0.0) throw ExpressionError{};
          v = Finite(DecimalQuotient(v, d));
          break;
        }
      }
    }
  }

  // An optional single sign, then a level-5 operand.
  double ParseSignedOperand(Operand need) {
    bool negate = false;
    if (cur_ == '-') {
      negate = true;
      Advance();
    } else if (cur_ == '+') {
      Advance();
    }
    const double v = ParseFunctionOrConstant(need);
    return negate ? -v : v;
  }

  double ParseSignedPower(Operand need) {
    double v = ParseSignedOperand(need);
    while (cur_ == '^') {
      Advance();
      const double exponent = ParseSignedOperand(Operand::Required);  // it may carry its own sign
      v = Finite(std::pow(v, exponent));
    }
    return v;
  }

  double ParseFunctionOrConstant(Operand need) {
    if (IsCp932LeadByte(cur_)) return ParseDoubleByteName(need);
    if (IsLetter(cur_)) return ParseAsciiName(need);
    return ParsePrimary(need);
  }

  double ParseDoubleByteName(Operand need) {
    // The name runs over whole double-byte characters and half-width kana.
    // An ASCII byte or the operators "×", "÷", "＊" and "／" end it, so
    // 'π^2' and 'π×2' read as the constant followed by an operator.
    std::string name;
    while (name.size() < kMaxWideName) {
      if (IsCp932LeadByte(cur_)) {
        const unsigned char lead = cur_;
        if (lead == kLead81 && (IsMultiplyTrail(Peek()) || IsDivideTrail(Peek()))) break;
        name += static_cast<char>(lead);
        Advance();
        if (IsTrailByte(cur_)) {
          name += static_cast<char>(cur_);
          Advance();
        }
      } else if (cur_ >= 0x80 && cur_ <= 0xFC) {
        name += static_cast<char>(cur_);
        Advance();
      } else {
        break;
      }
    }
    if (name == kPiName) {
      readOperand_ = true;
      return kPi;
    }
    if (name == kRootName) {
      const double a = ParseArgument();
      if (a < 0.0) throw ExpressionError{};
      return std::sqrt(a);
    }
    return ParsePrimary(need);  // an unknown name is passed over
  }

  // "(" a sep b ")" for round, rounddown and roundcasedown.  Without the
  // "(" the closing step fails.
  void ReadArguments(unsigned char separator, double* args, int count) {
    const bool open = cur_ == '(';
    if (open) Advance();
    for (int i = 0; i < count; ++i) {
      if (i > 0) Expect(separator);
      args[i] = ParseComparison();
    }
    if (!open) throw ExpressionError{};
    Expect(')');
  }

  double ParseAsciiName(Operand need) {
    std::string name;
    while (name.size() < kMaxAsciiName && IsLetter(cur_)) {
      name += static_cast<char>(cur_);
      Advance();
    }
    if (name == "PI" || name == "e" || name == "E") {
      readOperand_ = true;
      return name == "PI" ? kPi : kE;
    }
    if (name == "sin") return std::sin(ParseArgument());
    if (name == "cos") return std::cos(ParseArgument());
    if (name == "tan") return std::tan(ParseArgument());
    if (name == "asin" || name == "acos") {
      const double a = ParseArgument();
      if (a < -1.0 || a > 1.0) throw ExpressionError{};
      return name == "asin" ? std::asin(a) : std::acos(a);
    }
    if (name == "atan") return std::atan(ParseArgument());
    if (name == "sinh" || name == "cosh") {
      const double a = ParseArgument();
      if (a > 40.0 || a < -40.0) throw ExpressionError{};
      return name == "sinh" ? std::sinh(a) : std::cosh(a);
    }
    if (name == "tanh") return std::tanh(ParseArgument());
    if (name == "exp") return Finite(std::exp(ParseArgument()));
    if (name == "ln" || name == "log") {
      const double a = ParseArgument();
      if (!(a > 0.0)) throw ExpressionError{};
      return name == "ln" ? std::log(a) : std::log10(a);
    }
    if (name == "sqrt") {
      const double a = ParseArgument();
      if (a < 0.0) throw ExpressionError{};
      return std::sqrt(a);
    }
    if (name == "u") return ParsePrimary(need) > 0.0 ? 1.0 : 0.0;
    if (name == "round" || name == "rounddown" || name == "roundcasedown") {
      double args[2];
      ReadArguments(':', args, 2);
      if (name == "round") return RoundHalfUpDecimals(args[0], CutToInt(args[1]));
      if (name == "rounddown") return RoundDownDecimals(args[0], CutToInt(std::floor(args[1])));
      return RoundToSignificantDigits(args[0], CutToInt(args[1]));
    }
    if (EqualsIgnoringAsciiCase(name, "rgb")) {
      commaSeparates_ = true;
      double c[3];
      ReadArguments(',', c, 3);
      return ColourComponent(c[0]) + 256.0 * ColourComponent(c[1]) + 65536.0 * ColourComponent(c[2]);
    }
    if (name == "if") {
      commaSeparates_ = true;
      double a[3];
      ReadArguments(',', a, 3);
      return CutToInt(a[0]) != 0 ? a[1] : a[2];
    }
    return ParsePrimary(need);  // an unknown name is passed over
  }

  // The argument of a function: a number or a bracket must follow its
  // name ("cos" alone, "cos+3" and "exp×2" are errors, not cos 0).
  double ParseArgument() {
    bool opens = IsDigit(cur_) || cur_ == '.';
    for (const ExpressionBracket& bracket : kExpressionBrackets) opens = opens || cur_ == bracket.open;
    if (!opens) throw ExpressionError{};
    return ParsePrimary();
  }

  double ParsePrimary(Operand need = Operand::Optional) {
    if (IsDigit(cur_) || cur_ == '.') return ParseNumber();
    for (const ExpressionBracket& bracket : kExpressionBrackets) {
      if (cur_ != static_cast<unsigned char>(bracket.open)) continue;
      Advance();
      const double v = ParseComparison();
      Expect(static_cast<unsigned char>(bracket.close));
      // A pair that closes with what opened it is the absolute value.
      return bracket.open == bracket.close ? std::fabs(v) : v;
    }
    // No operand: an error where one must stand ("2*", "2^", "2<", also
    // after a word or function name: "2×表示"), except before a sign, where
    // the empty operand is 0 ("2*--3" as "2*-0-3").  Elsewhere it reads 0
    // (not consumed): after a sign ("--3" is -3, "15A-SUS" 15).
    if (need == Operand::Optional || cur_ == '+' || cur_ == '-') return 0.0;
    throw ExpressionError{};
  }

  double ParseNumber() {
    std::string number;
    bool seenPoint = false;
    bool seenExponent = false;
    double scale = 1.0;
    while (number.size() < kMaxNumberChars) {
      const unsigned char c = cur_;
      if (IsDigit(c)) {
        number += static_cast<char>(c);
        Advance();
      } else if (c == '.') {
        if (seenPoint) throw ExpressionError{};
        seenPoint = true;
        number += '.';
        AdvancePastLetters();
      } else if (!seenExponent && (c == 'E' || c == 'e' || c == 'D' || c == 'd')) {
        seenExponent = true;
        number += 'e';
        Advance();
        if (cur_ == '+' || cur_ == '-' || IsDigit(cur_)) {
          number += static_cast<char>(cur_);
          Advance();
        }
      } else if (c == ',' && !commaSeparates_) {
        AdvancePastLetters();  // a digit-group separator
      } else if (c == '%') {
        AdvancePastLetters();
        scale = 0.01;
        break;
      } else if (c == kDegreeSign) {
        AdvancePastLetters();
        scale = kRadiansPerDegree;
        break;
      } else {
        break;
      }
    }
    readOperand_ = readOperand_ || number.find_first_of("0123456789") != std::string::npos;
    return Finite(ParseLeadingDouble(number)) * scale;
  }

  std::string text_;
  std::size_t pos_ = 0;
  unsigned char cur_ = 0;
  // Off at the start; on for the rest of the evaluation once "rgb" or "if"
  // has been read: a comma then ends a number and separates arguments.
  bool commaSeparates_ = false;
  int depth_ = 0;
  bool readOperand_ = false;
  // Whether the byte last taken is the second byte of a double-byte
  // character, and whether the next one will be.
  bool takenTrail_ = false;
  bool nextIsTrail_ = false;
};

}  // namespace

namespace {

/// Evaluates the text; nothing on an error.  `readOperand` tells whether a
/// number or a constant was read.
std::optional<double> Evaluate(std::string_view text, bool* readOperand) {
  *readOperand = false;
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  if (text.empty()) return 0.0;
  std::string bytes = Utf8ToCp932(text);
  if (bytes.size() > kMaxTextBytes) return std::nullopt;
  try {
    Parser parser(std::move(bytes));
    const double result = Finite(parser.Run());
    *readOperand = parser.ReadOperand();
    return result;
  } catch (const ExpressionError&) {
    return std::nullopt;
  }
}

}  // namespace

double EvaluateExpression(std::string_view text) {
  bool readOperand = false;
  return Evaluate(text, &readOperand).value_or(0.0);
}

double EvaluateExpressionText(const std::string& text) { return EvaluateExpression(text); }

bool TryEvaluateExpression(std::string_view text, double* value) {
  bool readOperand = false;
  const std::optional<double> result = Evaluate(text, &readOperand);
  const bool valid = result && readOperand && std::isfinite(*result);
  *value = valid ? *result : 0.0;
  return valid;
}

namespace {

/// Characters that an input method gives for the minus key: "−" is the
/// code page's "－" (and written so), always a minus; "ー" (typed in kana
/// mode) and "‐" are a minus only where a minus can stand
/// (`MinusCanStandBefore`).
constexpr std::string_view kMinusSign = "−";
constexpr std::string_view kKanaMinus[] = {"ー", "‐"};
constexpr std::size_t kKanaMinusBytes = 3;
static_assert(kKanaMinus[0].size() == kKanaMinusBytes && kKanaMinus[1].size() == kKanaMinusBytes);
constexpr std::string_view kWideBlank = "　";

/// Whether a minus can stand before the character at `at` of a half-width
/// text (its blanks passed over by the caller): a number, a point or an
/// opening bracket.  A sign is none: "２ー+３", a count ending in "ー"
/// joined to the next, keeps its "ー".
bool TakesMinus(std::string_view text, std::size_t at) {
  const char c = text[at];
  if ((c >= '0' && c <= '9') || c == '.') return true;
  for (const ExpressionBracket& bracket : kExpressionBrackets)
    if (c == bracket.open) return true;
  return false;
}

/// Whether the character ending at `end` is a kana (hiragana, katakana or
/// half-width katakana), after which "ー" is the long vowel of a word.
bool KanaBefore(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0 || start == end) return false;
  std::size_t at = --start;
  const char32_t c = NextUtf8CodePoint(text.substr(0, end), at);
  return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || (c >= 0xFF66 && c <= 0xFF9D);
}

/// Turns "−", and "ー" and "‐" where a minus can stand, into "-": not
/// right after a kana ("ケース", "コーナー ２") and before a number, a
/// point, a bracket or another "ー" that became a minus, blanks between
/// allowed ("２ー" keeps its "ー", "ーー３" reads as "--3").  The text is
/// read once from its end and written once, however many signs it holds.
void KanaMinusToHalfWidth(std::string& text) {
  ReplaceAll(text, kMinusSign, "-");
  // The starts of the signs that become "-", from the last.
  std::vector<std::size_t> minuses;
  // Whether the character after the current one, past blanks, takes a minus.
  bool nextTakesMinus = false;
  for (std::size_t at = text.size(); at-- > 0;) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if ((c & 0xC0) == 0x80) continue;  // inside a character
    if (c == ' ' || (c >= '\t' && c <= '\r') || text.compare(at, kWideBlank.size(), kWideBlank) == 0)
      continue;
    bool minus = false;
    for (std::string_view sign : kKanaMinus) {
      if (text.compare(at, sign.size(), sign) != 0) continue;
      minus = nextTakesMinus && !KanaBefore(text, at);
      if (minus) minuses.push_back(at);
      break;
    }
    nextTakesMinus = minus || TakesMinus(text, at);
  }
  if (minuses.empty()) return;
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (auto it = minuses.rbegin(); it != minuses.rend(); ++it) {
    out.append(text, from, *it - from);
    out += '-';
    from = *it + kKanaMinusBytes;
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

/// Whether the text holds a character that `HalfWidthNumbers` may change
/// (every full-width form begins with the byte 0xEF in UTF-8).
bool HasWideForms(std::string_view text) {
  if (text.find('\xEF') != std::string_view::npos) return true;
  if (text.find(kMinusSign) != std::string_view::npos) return true;
  for (std::string_view minus : kKanaMinus)
    if (text.find(minus) != std::string_view::npos) return true;
  return false;
}

/// The text with its full-width digits, signs, points, brackets and
/// comment marks half-width (an input method types "（ ）" where "( )" are
/// meant), and with the minus signs an input method gives read as "-"; a
/// text without such a character is taken as it is, uncopied.
std::string_view HalfWidthNumbers(std::string_view text, std::string& storage) {
  if (!HasWideForms(text)) return text;
  DigitsToHalfWidth(text, {}, storage);
  for (const WideBracket& bracket : kQuantityWideBrackets) ReplaceAll(storage, bracket.wide, std::string(1, bracket.half));
  KanaMinusToHalfWidth(storage);
  return storage;
}

}  // namespace

double EvaluateQuantityText(std::string_view text) {
  double value = 0.0;
  TryEvaluateQuantityText(text, &value);
  return value;
}

namespace {

/// The value of a measured length as the takeoffs write it ("12.3",
/// "1.50H", "4"): digits, at most one point with digits after it, and a
/// riser's "H" after them.  The evaluator reads such a text as this number;
/// the bars read thousands of them per recount.  Nothing for anything else.
std::optional<double> PlainMeasuredValue(std::string_view text) {
  if (text.ends_with('H')) text.remove_suffix(1);
  constexpr std::size_t kMaxPlainDigits = 300;  // far from the doubles' range
  if (text.empty() || text.size() > kMaxPlainDigits) return std::nullopt;
  const std::size_t point = text.find('.');
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != point && !IsDigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  if (point == 0 || point + 1 == text.size()) return std::nullopt;
  return ParseLeadingDouble(text);
}

}  // namespace

bool TryEvaluateQuantityText(std::string_view text, double* value) {
  if (const std::optional<double> plain = PlainMeasuredValue(text)) {
    *value = *plain;
    return true;
  }
  std::string storage;
  return TryEvaluateExpression(HalfWidthNumbers(text, storage), value);
}

std::string DimensionCountedText(std::string_view text) {
  // A text of ASCII characters without a "[" (a measured length, a count
  // typed on the page) has nothing to remove and no full-width digit.
  if (text.find('[') == std::string_view::npos &&
      std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  std::string counted = RemoveEnclosedPart(text, U'[', U']');
  std::string half;
  if (DigitsToHalfWidth(counted, {}, half) != 0) counted = std::move(half);
  return counted;
}

bool TryEvaluateDimensionText(std::string_view text, double* value) {
  return TryEvaluateQuantityText(DimensionCountedText(text), value);
}

namespace {

/// Whether a "+" right after this character is the sign of what follows
/// it, as the evaluator reads it: after an operator ("2×+3" is 6, "2-+3"
/// -1, "2<+3" 1) a "+" joins no terms.  The text is half-width, so "－"
/// and the minus forms are "-" here.
bool SignAfter(std::string_view character) {
  static constexpr std::string_view kOperators[] = {"×", "÷", "＊", "／", "*", "/", "^", "-", "<", ">", "="};
  for (std::string_view op : kOperators)
    if (character == op) return true;
  return false;
}

bool IsExponentLetter(std::string_view c) { return c == "e" || c == "E" || c == "d" || c == "D"; }

/// The terms of a half-width calculation: its parts between the "+" signs
/// that stand outside brackets and comments.  The "+" of an exponent
/// ("1e+5") and a "+" right after an operator (`SignAfter`) join no terms.
std::vector<std::string_view> TopLevelTerms(std::string_view text) {
  std::vector<std::string_view> terms;
  int depth = 0;
  bool insideBars = false;
  std::size_t start = 0;
  // The last two characters other than blanks before the current one.
  std::string_view before, beforeThat;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t from = at;
    NextUtf8CodePoint(text, at);
    const std::string_view c = text.substr(from, at - from);
    if (c.front() == kCommentOpen) {
      const std::size_t close = text.find(kCommentClose, at);
      if (close == std::string_view::npos) break;
      at = close + 1;
      continue;
    }
    if ((c.size() == 1 && IsBlank(c.front())) || c == kWideBlank) continue;
    if (c == "(" || c == "{") {
      ++depth;
    } else if ((c == ")" || c == "}") && depth > 0) {
      --depth;
    } else if (c == "|" && depth == 0) {
      insideBars = !insideBars;
    } else if (c == "+" && depth == 0 && !insideBars) {
      const bool exponent = IsExponentLetter(before) && beforeThat.size() == 1 && IsDigit(beforeThat.front());
      if (!exponent && !SignAfter(before)) {
        terms.push_back(text.substr(start, from - start));
        start = at;
      }
    }
    beforeThat = before;
    before = c;
  }
  terms.push_back(text.substr(start));
  return terms;
}

/// The values of the terms of a half-width calculation, as
/// `EvaluateJoinedCalculation` reads them.
std::vector<double> TermValues(const std::vector<std::string_view>& terms) {
  std::vector<double> values;
  values.reserve(terms.size());
  for (const std::string_view term : terms) {
    double value = 0.0;
    TryEvaluateExpression(term, &value);
    values.push_back(value);
  }
  return values;
}

/// Whether `term` stands in a joined calculation for a text worth `value`:
/// read by itself as `value` (and as no number where the text cannot be
/// read), cut into the same terms between others as alone, those terms
/// summing to exactly `value`, and read as one expression with others, as
/// another program reads the calculation, as worth `value` too, also
/// after a term that reads as nothing (a comment, a blank), whose "+"
/// then stands as the sign of this one ("1+[2*]+ーー3" reads as "1++--3",
/// where "ーー3" would count 3).  The values of its terms are given in
/// `termValues`.
bool StandsAsTerm(std::string_view term, double value, bool readable, std::vector<double>* termValues) {
  double read = 0.0;
  if (TryEvaluateQuantityText(term, &read) != readable || read != value) return false;
  std::string aloneStorage, joinedStorage;
  const std::vector<std::string_view> alone = TopLevelTerms(HalfWidthNumbers(term, aloneStorage));
  const std::string joined = "1+" + std::string(term) + "+1";
  const std::vector<std::string_view> among = TopLevelTerms(HalfWidthNumbers(joined, joinedStorage));
  if (among.size() != alone.size() + 2 || among.front() != "1" || among.back() != "1" ||
      !std::equal(alone.begin(), alone.end(), among.begin() + 1))
    return false;
  std::vector<double> values = TermValues(alone);
  CompensatedSum sum;
  for (const double v : values) sum.Add(v);
  if (sum.Value() != value) return false;
  for (const std::string& context : {joined, "1++" + std::string(term) + "+1"}) {
    double whole = 0.0;
    if (!TryEvaluateQuantityText(context, &whole) ||
        std::fabs(whole - (value + 2.0)) > 1e-12 * std::max(1.0, std::fabs(value + 2.0)))
      return false;
  }
  if (termValues) termValues->insert(termValues->end(), values.begin(), values.end());
  return true;
}

/// The comment marks as a quantity text reads them: half- and full-width.
constexpr std::string_view kCommentOpens[] = {"[", "［"};
constexpr std::string_view kCommentCloses[] = {"]", "］"};

/// The length of the comment mark of `marks` at `at`; 0 when none.
std::size_t MarkAt(std::string_view text, std::size_t at, const std::string_view (&marks)[2]) {
  for (const std::string_view mark : marks)
    if (text.compare(at, mark.size(), mark) == 0) return mark.size();
  return 0;
}

/// The text as a comment that every reader passes over: "[" text "]", a
/// "]" or "］" of its own closing one comment and opening the next after a
/// blank ("x]2" is "[x] [2]").
std::string AsComment(std::string_view text) {
  std::string comment(1, kCommentOpen);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t from = at;
    NextUtf8CodePoint(text, at);
    const std::string_view c = text.substr(from, at - from);
    comment += c;
    if (c == "]") comment += " [";
    if (c == "］") comment += " ［";
  }
  return comment + kCommentClose;
}

}  // namespace

std::string CommentsApart(std::string_view calculation) {
  std::string apart;
  std::size_t from = 0;
  // Byte by byte: in UTF-8 no byte after the first of a character is "]"
  // or "[" or begins "］" or "［".
  for (std::size_t at = 0; at < calculation.size();) {
    const std::size_t close = MarkAt(calculation, at, kCommentCloses);
    if (close == 0) {
      ++at;
      continue;
    }
    at += close;
    if (MarkAt(calculation, at, kCommentOpens) != 0) {
      apart.append(calculation.substr(from, at - from)).append(1, ' ');
      from = at;
    }
  }
  if (from == 0) return std::string(calculation);
  return apart.append(calculation.substr(from));
}

double EvaluateJoinedCalculation(std::string_view calculation) {
  std::string storage;
  CompensatedSum sum;
  for (const double value : TermValues(TopLevelTerms(HalfWidthNumbers(calculation, storage)))) sum.Add(value);
  return std::isfinite(sum.Value()) ? sum.Value() : 0.0;
}

namespace {

/// The term of a text that reads as `read` (`readable`: as a number at
/// all), written to stand for `value`.
std::string WriteTerm(std::string_view text, bool readable, double read, double value,
                      std::vector<double>* termValues) {
  if (readable && read == value) {
    std::string apart = CommentsApart(text);
    if (StandsAsTerm(apart, value, true, termValues)) return apart;
    std::string bracketed = "(" + apart + ")";
    if (StandsAsTerm(bracketed, value, true, termValues)) return bracketed;
  }
  const bool blank = TrimOuterBlanks(text).empty();
  if (!readable && value == 0.0) {
    if (blank) {
      if (termValues) termValues->push_back(0.0);
      return std::string(text);
    }
    if (std::string comment = AsComment(text); StandsAsTerm(comment, 0.0, false, termValues)) return comment;
  } else if (std::string figure = FormatShortestDecimal(value) + (blank ? std::string() : AsComment(text));
             StandsAsTerm(figure, value, true, termValues)) {
    return figure;
  }
  // A text that no comment holds (one with a NUL, where every reader stops)
  // is left out: its value alone stands, 0 too, so that its row keeps a
  // term.
  if (termValues) termValues->push_back(value);
  return FormatShortestDecimal(value);
}

/// A measured length stands as it is, worth its own value (where a value
/// was typed over it, only when that is the same): no evaluator is needed.
bool PlainTerm(std::string_view text, std::optional<double> typed, std::vector<double>* termValues) {
  const std::optional<double> plain = PlainMeasuredValue(text);
  if (!plain || (typed && *typed != *plain)) return false;
  if (termValues) termValues->push_back(*plain);
  return true;
}

/// `CalculationTerm` of a text worth `typed` where given, else its own value.
std::string TermOf(std::string_view text, std::optional<double> typed, std::vector<double>* termValues) {
  if (PlainTerm(text, typed, termValues)) return std::string(text);
  double read = 0.0;
  const bool readable = TryEvaluateQuantityText(text, &read);
  return WriteTerm(text, readable, read, typed.value_or(read), termValues);
}

}  // namespace

std::string CalculationTerm(std::string_view text, std::vector<double>* termValues) {
  return TermOf(text, std::nullopt, termValues);
}

std::string CalculationTerm(std::string_view text, double value, std::vector<double>* termValues) {
  return TermOf(text, value, termValues);
}

std::string CalculationReadingAs(std::string_view calculation, double value) {
  std::string apart = CommentsApart(calculation);
  const std::string shown = FormatDecimalValue(value);
  double whole = 0.0;
  TryEvaluateQuantityText(apart, &whole);
  if (FormatDecimalValue(EvaluateJoinedCalculation(apart)) == shown && FormatDecimalValue(whole) == shown)
    return apart;
  return CalculationTerm(calculation, value);
}

std::string_view CalculationTerms::Term(std::string_view text, std::vector<double>* termValues) {
  // A row repeats its texts: each is read once, a measured length too.
  auto it = written_.find(text);
  if (it == written_.end()) {
    it = written_.try_emplace(std::string(text)).first;
    it->second.term = CalculationTerm(text, &it->second.values);
  }
  if (termValues) termValues->insert(termValues->end(), it->second.values.begin(), it->second.values.end());
  return it->second.term;
}

namespace {

constexpr std::string_view kCountMarks[] = {"×", "＊", "*"};

}  // namespace

std::string TypedCountText(std::string_view typed) {
  std::string_view text = TrimOuterBlanks(typed);
  for (std::string_view mark : kCountMarks) {
    if (text.starts_with(mark)) {
      text = TrimOuterBlanks(text.substr(mark.size()));
      break;
    }
  }
  return std::string(text);
}

bool ReadTypedNumber(std::string_view typed, double* value) {
  const std::string count = TypedCountText(typed);
  if (count.empty()) {
    *value = 0.0;
    return false;
  }
  return TryEvaluateQuantityText(count, value);
}

double TypedNumber(std::string_view typed) {
  double value = 0.0;
  ReadTypedNumber(typed, &value);
  return value;
}

bool ReadPlainNumber(std::string_view typed, double* value) {
  *value = 0.0;
  std::string storage;
  const std::string_view text = TrimOuterBlanks(HalfWidthNumbers(typed, storage));
  const bool sign = !text.empty() && (text.front() == '+' || text.front() == '-');
  int points = 0, digits = 0;
  for (const char c : text.substr(sign ? 1 : 0)) {
    if (c == '.') {
      ++points;
    } else if (IsDigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else {
      return false;
    }
  }
  if (points > 1 || digits == 0) return false;
  const double read = ParseLeadingDouble(text);
  if (!std::isfinite(read)) return false;
  *value = read;
  return true;
}
