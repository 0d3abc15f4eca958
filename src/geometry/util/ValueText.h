#pragma once
/// A field text of one to three numbers ("1200", "1200, 600", "W*2, H, 50").

#include <string>

/// Reads the text: every ".." becomes "," (from the left, without overlap),
/// the text is split at every ",", and the first three parts are evaluated
/// as expressions into x, y and z (an empty or invalid part is 0; further
/// parts are ignored).  As an input method types them, "．．" and, in a field
/// of more than one value, "，" separate values as ".." and "," do; in a
/// one-value field "，" stays a digit-group mark ("１，０００" is 1000).  With one part y and z equal x; with two parts z
/// keeps its value (0 after construction).  The normalised texts that the
/// field shows afterwards are formatted with "%g" (six significant digits,
/// independent of the locale).
///
/// The text is split before evaluation, so a comma never reaches the
/// evaluator here: "1,000" is the two values 1 and 0.
struct CValueText {
  /// `values`: how many values the field takes (1 to 3).
  explicit CValueText(std::string text, int values = 3);

  /// Reads inputText again; the result is the same as after construction.
  void Parse();

  /// The two-value text "x , y".
  std::string GetText() const { return pairText; }
  /// The one-value text "x".
  std::string GetSingleText() const { return singleText; }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  std::string inputText;   ///< the text passed in, its separators replaced by ","
  std::string singleText;  ///< "%g"
  std::string pairText;    ///< "%g , %g"
  std::string tripleText;  ///< "%g , %g , %g"
  int valueCount = 3;      ///< how many values the field takes
};
