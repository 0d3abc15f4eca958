#pragma once
/// The arithmetic expression evaluator behind every numeric field.
///
/// A field text is read as one expression: + - * / and the full-width × ÷,
/// powers (^, grouping from the left), comparisons (< <= =< > >= => =,
/// giving 1 or 0), ( ), { } and |x| (absolute value), '[...]' comments and
/// blanks anywhere, "%" and "ﾟ" (degrees) suffixes, digit-group commas, the
/// constants π, PI and e, and the functions sin cos tan asin acos atan sinh
/// cosh tanh exp ln log sqrt √ u round rounddown roundcasedown rgb if.
/// Words and units after a number are skipped ('100mm' is 100).  Only the
/// first complete expression counts ('3)' is 3).
///
/// The text is parsed as its code page 932 bytes, so the byte rules of the
/// field texts (lead bytes, half-width katakana) apply unchanged.

#include <string>
#include <string_view>

/// Evaluates a UTF-8 expression text.  Returns 0 for an empty text and for
/// any error (a zero divisor, a domain error, a missing bracket, ...): there
/// is no other error indication.  The text ends at its first NUL; a text of
/// 1 MiB or more (in code page 932) is refused as an error.  Each call has
/// its own parser state, so calls may overlap or nest.
double EvaluateExpression(std::string_view text);

/// The same for a string object.
double EvaluateExpressionText(const std::string& text);

/// Evaluates as `EvaluateExpression` and tells whether the text was a
/// valid expression: false, with `*value` 0, for an empty text, for any
/// error, for a text in which no number or constant was read ("abc") and
/// for a result that is not finite.
bool TryEvaluateExpression(std::string_view text, double* value);

/// Evaluates a quantity text (a measured or counted takeoff text, a cell of
/// a summary, a value read from a summary file) as `EvaluateExpression`,
/// reading its full-width digits, signs, points and round brackets
/// (０-９ ． ， ＋ － （ ）) as their half-width forms: "１２．５×２" is 25,
/// as "12.5×2" is, and "２×（１＋２）" 6.  The text itself is not changed.
double EvaluateQuantityText(std::string_view text);

/// The same, telling as `TryEvaluateExpression` whether the text was a
/// valid expression with a finite value.
bool TryEvaluateQuantityText(std::string_view text, double* value);
