#pragma once
// A reader of calculations that passes over one comment at a time, as
// another program may read them (and as this one did before comments in a
// row were passed over as one): after a comment's "]" only blanks are
// passed over, and a "[" right after the "]" is a word character, not a
// comment, so "[a][b]3" reads no number (0) and "1+[x][2]+3" reads 1.
// Whatever a bar writes must read as its total here too.

#include <array>
#include <string>
#include <string_view>

#include "geometry/util/Expression.h"

namespace testsupport {

/// The calculation read as one expression, as a quantity text is (its
/// full-width forms as their half-width ones), by that reader.
inline double ReadOneCommentAtATime(std::string_view calculation) {
  constexpr std::array<std::string_view, 2> kOpens = {"[", "［"};
  constexpr std::array<std::string_view, 2> kCloses = {"]", "］"};
  auto markAt = [](std::string_view text, std::size_t at, const std::array<std::string_view, 2>& marks) {
    for (const std::string_view mark : marks)
      if (text.compare(at, mark.size(), mark) == 0) return mark.size();
    return std::size_t{0};
  };
  // This program's reader passes over a comment as that reader does; the
  // "[" after one, which that reader takes for a word, is given a word
  // character that this reader takes alike ("@": passed over after an
  // operand, ending a number, beginning nothing).  No byte of a UTF-8
  // character after its first is a mark or begins one.
  std::string text(calculation);
  for (std::size_t at = 0; at < text.size();) {
    if (markAt(text, at, kOpens) == 0) {
      ++at;
      continue;
    }
    std::size_t close = at + 1;
    while (close < text.size() && markAt(text, close, kCloses) == 0) ++close;
    if (close >= text.size()) break;  // never closes: an error in both
    at = close + markAt(text, close, kCloses);
    if (const std::size_t open = markAt(text, at, kOpens); open != 0) {
      text.replace(at, open, "@");
      ++at;
    }
  }
  return EvaluateQuantityText(text);
}

}  // namespace testsupport
