/*
 * Turns a field text into three numbers and their display texts: separators become commas, the
 * parts between them are evaluated, and each longer text extends the shorter one.
 */
#include "geometry/util/ValueText.h"

#include <string_view>
#include <utility>
#include <vector>

#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/TextHelpers.h"

CValueText::CValueText(std::string text, int values) : inputText(std::move(text)), valueCount(values) { Parse(); }

void CValueText::Parse() {
  std::string replaced;
  replaced.reserve(inputText.size());
  const std::string_view wideComma = valueCount > 1 ? "，" : "";
  for (std::size_t i = 0; i < inputText.size();) {
    const std::string_view rest = std::string_view(inputText).substr(i);
    std::size_t separator = 0;
    // The marks begin with different bytes, so at most one matches at a position. An empty
    // `wideComma` must be skipped, since every text starts with an empty one. "1...2" becomes
    // "1,.2".
    for (std::string_view mark : {std::string_view(".."), std::string_view("．．"), wideComma})
      if (!mark.empty() && rest.starts_with(mark)) separator = mark.size();
    if (separator > 0) {
      replaced += ',';
      i += separator;
    } else {
      replaced += inputText[i++];
    }
  }
  inputText = std::move(replaced);

  std::vector<std::string> parts;
  SplitString(inputText, ",", parts);
  double* const values[] = {&x, &y, &z};
  for (std::size_t i = 0; i < parts.size() && i < 3; ++i) *values[i] = TypedNumber(parts[i]);
  if (parts.size() == 1) y = z = x;

  singleText = FormatDoubleG(x);
  pairText = singleText + " , " + FormatDoubleG(y);
  tripleText = pairText + " , " + FormatDoubleG(z);
}
