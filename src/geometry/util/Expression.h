#pragma once
/// The arithmetic expression evaluator behind every numeric field.
///
/// A field text is read as one expression: + - * / and the full-width × ÷
/// (＊ and ／ read as × and ÷),
/// powers (^, grouping from the left), comparisons (< <= =< > >= => =,
/// giving 1 or 0), ( ), { } and |x| (absolute value), '[...]' comments and
/// blanks anywhere, "%" and "ﾟ" (degrees) suffixes, digit-group commas, the
/// constants π, PI and e, and the functions sin cos tan asin acos atan sinh
/// cosh tanh exp ln log sqrt √ u round rounddown roundcasedown rgb if.
/// Words and units after a number are skipped ('100mm' is 100).  Only the
/// first complete expression counts ('3)' is 3).  The operators × ÷ ^ and
/// the comparisons need their operand: "2*", "2×", "2**3", "2^" and "2<"
/// are errors.  An empty operand after + or - reads 0 ("2+" is 2, "--3"
/// is -3, "15A-SUS" 15), as joined calculations ending in "+" need.  A
/// function needs its argument, a number or a bracket after its name:
/// "cos", "cos+3" and "√" are errors.  Numbers are read as the decimals
/// they spell: a sum, difference or product of them, and a quotient that
/// is a decimal of 15 digits, is the double nearest to its exact decimal
/// ("57.247-845.048+788.6" is 0.799, "0.1+0.2-0.3" 0, "0.3/0.1" 3); what is
/// no such decimal ("1/3", "√2") is computed in binary.
///
/// The text is parsed as its code page 932 bytes, so the byte rules of the
/// field texts (lead bytes, half-width katakana) apply unchanged; the second
/// byte of a double-byte character is never an operator, bracket or comment
/// mark ("ー" 0x81 0x5B opens no comment), and a full-width blank is a blank.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A bracket pair of an expression: "( )" and "{ }" group, "| |" takes the
/// absolute value (its bar both opens and closes).
struct ExpressionBracket {
  char open;
  char close;
};
inline constexpr ExpressionBracket kExpressionBrackets[] = {{'(', ')'}, {'{', '}'}, {'|', '|'}};

/// A comment: from "[" to the first "]" after it, whatever it holds.
inline constexpr char kCommentOpen = '[';
inline constexpr char kCommentClose = ']';

/// The full-width forms of the brackets and comment marks, as an input
/// method types them into a quantity text; a quantity text reads each as
/// its half-width form (`EvaluateQuantityText`, and the reading of a
/// quantity text's parts).
struct WideBracket {
  std::string_view wide;
  char half;
};
inline constexpr WideBracket kQuantityWideBrackets[] = {
    {"（", '('}, {"）", ')'}, {"｛", '{'}, {"｝", '}'}, {"｜", '|'}, {"［", '['}, {"］", ']'},
};

/// Evaluates a UTF-8 expression text.  Returns 0 for an empty text and for
/// any error (a zero divisor, a domain error, a missing bracket or operand,
/// a value beyond the range of doubles, ...): there is no other error
/// indication.  The text ends at its first NUL; a text of
/// 1 MiB or more (in code page 932) is refused as an error.  Each call has
/// its own parser state, so calls may overlap or nest.
double EvaluateExpression(std::string_view text);

/// The same for a string object.
double EvaluateExpressionText(const std::string& text);

/// Evaluates as `EvaluateExpression` and tells whether the text was a
/// valid expression: false, with `*value` 0, for an empty text, for any
/// error and for a text in which no number or constant was read (".").
bool TryEvaluateExpression(std::string_view text, double* value);

/// Evaluates a quantity text (a measured or counted takeoff text, a cell of
/// a summary, a value read from a summary file) as `TryEvaluateExpression`
/// (0 for a text that cannot be read, also for a function without its
/// argument such as "cos"),
/// reading its full-width digits, signs and points (０-９ ． ， ＋ －) and
/// its full-width brackets and comment marks (`kQuantityWideBrackets`) as
/// their half-width forms: "１２．５×２" is 25, as "12.5×2" is,
/// "２×（１＋２）" and "２×｛１＋２｝" 6, "｜－３｜" 3 and "２［１Ｆ］" 2.
/// The minus signs an input method gives are read as "-": "−" always,
/// "ー" (the minus key in kana mode) and "‐" where a minus can stand,
/// before a number or a bracket and not right after a kana ("ー３"
/// is -3, "１００ー５０" 50), not in a word ("３ケース" is 3, "コーナー２"
/// 2, "２ー" 2, "２ー+３" 5).  The text itself is not changed.
double EvaluateQuantityText(std::string_view text);

/// The same, telling as `TryEvaluateExpression` whether the text was a
/// valid expression with a finite value.
bool TryEvaluateQuantityText(std::string_view text, double* value);

/// Evaluates the calculation of a summary row: quantity texts joined by
/// "+" ("1+[2*]", "[平面]3.000+4.000+ [立上]2.000H+").  Each term between
/// the "+" signs outside brackets and comments ("＋" too; not the "+" of
/// an exponent, "1e+5", nor a "+" right after an operator, the sign of
/// what follows it: "2×+3" and "2-+3" are one term each) counts by itself
/// as `EvaluateQuantityText` reads it, and the terms are summed: one that
/// cannot be read ("2*", "表示", "cos") counts 0 and changes no other
/// term, so "1+2*" is 1.  The bars write each text as a term that reads
/// so (`CalculationTerm`).
double EvaluateJoinedCalculation(std::string_view calculation);

/// How a text is written as one term of a joined calculation so that the
/// calculation reads back as its total: each term by itself
/// (`EvaluateJoinedCalculation`) and the whole as one expression (the
/// reading of another program) read the text's own value for it
/// (`TryEvaluateQuantityText`; 0 for a text that cannot be read).  A text
/// that stands as a term of its own is written as it is ("12.3", "1.50H",
/// "2×+3", "2*+4.0", and "1+2" or "２[ゾーン]＋１", whose own "+" parts add
/// up to exactly its value); one that would not stand so (an operator or
/// an exponent's letter at its end, a comparison, "+" parts that do not
/// add up to it: "2e", "2-", "2<3", "1+2<3") is enclosed in brackets,
/// "(2e)", where that reads as its value.  A text that cannot be read is
/// written as a comment that every reader passes over ("[2*]", "[(1]"; a
/// "]" of its own closes one comment and opens the next after a blank:
/// "[x] [2]"), a blank one as it is.  Comments in a row are written apart
/// (`CommentsApart`: "[a][b]3" as "[a] [b]3").  Any other text (one that
/// brackets do not hold, "2)") is written as the exact decimal of its
/// value followed by the text as a comment: "2[2)]"; one that no comment
/// holds (with a NUL, where every reader stops) as that decimal alone, "0"
/// too.  `termValues`, when given, is extended by the values of the terms
/// written, which a bar sums into its total, so that the calculation reads
/// back as that very total.
std::string CalculationTerm(std::string_view text, std::vector<double>* termValues = nullptr);

/// The same for a text whose `value` was typed over it (a quantity typed
/// over its calculation): written as above where the text reads as
/// `value`, otherwise as the exact decimal of `value` followed by the text
/// as a comment ("5[1/3]"), or the decimal alone for a blank text.
std::string CalculationTerm(std::string_view text, double value, std::vector<double>* termValues = nullptr);

/// The calculation with a blank between two comments in a row, after a
/// "]" or "］" that a "[" or "［" follows ("[平面][2*]+3+" is written
/// "[平面] [2*]+3+", "[x][2]" "[x] [2]").  This reader passes over comments
/// in a row as one, but a reader that passes over one comment and takes
/// the character after it as it stands reads that "[" as a word and the
/// next comment as figures ("[平面][2*]+3+" 0); after a blank every reader
/// opens the next comment.  Nothing else is changed, and no value: a blank
/// counts nowhere.
std::string CommentsApart(std::string_view calculation);

/// A calculation written beside the quantity `value` it stands for (a
/// quantity typed over it, one of a file), so that it reads back as that
/// quantity: the calculation itself, its comments apart (`CommentsApart`),
/// where it reads so, by its terms (`EvaluateJoinedCalculation`) and as
/// one expression, to the 15 digits a quantity is shown with
/// (`FormatDecimalValue`: "0.1+0.2" stands for 0.3); else
/// `CalculationTerm(calculation, value)`, the value followed by the
/// calculation as a comment: "4.0+2.5" beside 10 is "10[4.0+2.5]".
std::string CalculationReadingAs(std::string_view calculation, double value);

/// Writes the texts of one calculation as its terms (`CalculationTerm`),
/// working out each distinct text once: a bar's row repeats its texts.
class CalculationTerms {
 public:
  /// `CalculationTerm(text, termValues)`; the view holds while `text` and
  /// this object do.
  std::string_view Term(std::string_view text, std::vector<double>* termValues);

 private:
  struct Written {
    std::string term;
    std::vector<double> values;
  };
  /// Looks a text up without making a string of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, Written, TextHash, std::equal_to<>> written_;
};

/// A takeoff dimension's text as the length and duct bars count it: the
/// part from its first "[" to its last "]" removed, with every other copy
/// of that part (`RemoveEnclosedPart`), and full-width digits and signs
/// made half-width ("[ﾎﾞｯｸｽ500×300×100]２" is "2").
std::string DimensionCountedText(std::string_view text);

/// Reads a dimension's text as the length and duct bars count it:
/// `TryEvaluateQuantityText` of `DimensionCountedText`.
bool TryEvaluateDimensionText(std::string_view text, double* value);

/// What an estimator typed into a numeric field of a page or dialog, read
/// as the quantity texts' evaluator reads it (full-width digits, signs,
/// points, operators ＊ ／, brackets and blanks as their half-width forms;
/// a unit word after a number skipped), with a leading count mark
/// (×, ＊ or *) before a count dropped.  False, with *value 0, for a field
/// of blanks only (half- or full-width) and for a text that is no valid
/// expression.
bool ReadTypedNumber(std::string_view typed, double* value);

/// The value `ReadTypedNumber` reads; 0 when it reads none.
double TypedNumber(std::string_view typed);

/// A typed count as a takeoff text writes it: the typed text without its
/// outer blanks (half- and full-width) and without one leading count mark
/// (×, ＊ or *), and without the blanks after that mark.  Empty for a field
/// of blanks.
std::string TypedCountText(std::string_view typed);

/// One plain number as an input method types it into a field that takes a
/// number and nothing else: blanks (half- or full-width) around it, an
/// optional sign (+ and -, and their full-width forms and the minus signs
/// an input method gives, read as the quantity texts read them: "ー２．５"
/// is -2.5), decimal digits with at most one point (０-９ and ． too) and
/// at least one digit.  False, with *value 0, for anything else: a unit or
/// a word ("2mm", "2abc"), a comma ("1,5"), an operator ("×2", "*2",
/// "1+2"), a bracket, a constant ("π"), an exponent ("1e2"), a field of
/// blanks, and a value past the range of doubles.
bool ReadPlainNumber(std::string_view typed, double* value);
