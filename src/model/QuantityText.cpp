#include "model/QuantityText.h"

#include <vector>

#include "geometry/util/TextHelpers.h"

namespace {

constexpr std::string_view kDash = "－";
constexpr std::string_view kWideOpen = "（";
constexpr std::string_view kWideClose = "）";

/// The bracket pairs of the calculation's evaluator.  It reads "（ ）" as
/// "( )", so a full-width bracket pairs with an ASCII one.
enum class Bracket { Round, Brace, Bar };

/// The "－" that ends the size, or npos (see `SplitQuantityText`).  The
/// text after the name's dash is read forward: `dashes` holds the dashes
/// that no closed pair or comment holds so far; a pair that closes takes
/// back those it held.
std::size_t CalculationSeparator(std::string_view text, std::size_t nameEnd) {
  struct Open {
    Bracket kind;
    std::size_t dashesBefore;
  };
  std::vector<Open> open;
  std::vector<std::size_t> dashes;
  bool strayClose = false;
  const auto opens = [&](Bracket kind) { open.push_back({kind, dashes.size()}); };
  const auto closes = [&](Bracket kind) {
    if (!open.empty() && open.back().kind == kind) {
      dashes.resize(open.back().dashesBefore);
      open.pop_back();
      return;
    }
    dashes.clear();
    open.clear();
    strayClose = true;
  };
  for (std::size_t i = nameEnd + kDash.size(); i < text.size();) {
    const std::string_view rest = text.substr(i);
    std::size_t length = 1;
    if (rest.starts_with(kDash)) {
      dashes.push_back(i);
      length = kDash.size();
    } else if (rest.starts_with(kWideOpen)) {
      opens(Bracket::Round);
      length = kWideOpen.size();
    } else if (rest.starts_with(kWideClose)) {
      closes(Bracket::Round);
      length = kWideClose.size();
    } else {
      switch (text[i]) {
        case '(': opens(Bracket::Round); break;
        case ')': closes(Bracket::Round); break;
        case '{': opens(Bracket::Brace); break;
        case '}': closes(Bracket::Brace); break;
        case '|':
          if (!open.empty() && open.back().kind == Bracket::Bar)
            closes(Bracket::Bar);
          else
            opens(Bracket::Bar);
          break;
        case '[':
          // A comment runs to the first "]", whatever it holds; without
          // one the "[" is a plain character.
          if (const std::size_t end = text.find(']', i + 1); end != std::string_view::npos) length = end + 1 - i;
          break;
        default: break;
      }
    }
    i += length;
  }
  if (dashes.empty()) {
    if (!strayClose) return std::string_view::npos;
    const std::size_t last = text.rfind(kDash);
    return last > nameEnd ? last : std::string_view::npos;
  }
  const std::size_t last = dashes.back();
  if (dashes.size() >= 2 && dashes[dashes.size() - 2] + kDash.size() == last) return dashes[dashes.size() - 2];
  return last;
}

}  // namespace

QuantityTextParts SplitQuantityText(std::string_view text) {
  QuantityTextParts parts{std::string(text), " ", "1"};
  const std::size_t first = text.find(kDash);
  if (first != std::string_view::npos) {
    parts.name = text.substr(0, first);
    const std::size_t separator = CalculationSeparator(text, first);
    if (separator == std::string_view::npos) {
      parts.calculation = text.substr(first + kDash.size());
    } else {
      parts.size = text.substr(first + kDash.size(), separator - first - kDash.size());
      parts.calculation = text.substr(separator + kDash.size());
      TrimTrailingBlanks(parts.size);
    }
  }
  TrimTrailingBlanks(parts.name);
  return parts;
}
