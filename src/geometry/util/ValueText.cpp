#include "geometry/util/ValueText.h"

#include <utility>
#include <vector>

#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/TextHelpers.h"

CValueText::CValueText(std::string text) : inputText(std::move(text)) { Parse(); }

void CValueText::Parse() {
  std::string replaced;
  replaced.reserve(inputText.size());
  for (std::size_t i = 0; i < inputText.size(); ++i) {
    if (inputText[i] == '.' && i + 1 < inputText.size() && inputText[i + 1] == '.') {
      replaced += ',';
      ++i;
    } else {
      replaced += inputText[i];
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
