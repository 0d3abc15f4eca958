#include "model/QuantityText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "geometry/util/Expression.h"
#include "geometry/util/TextHelpers.h"

namespace {

constexpr std::string_view kDash = "－";

/// The bracket or comment mark at the start of `rest`, in its half-width
/// form, and its length; 0 for any other character.
struct Mark {
  char half = 0;
  std::size_t length = 1;
};
Mark MarkAt(std::string_view rest) {
  for (const WideBracket& bracket : kQuantityWideBrackets)
    if (rest.starts_with(bracket.wide)) return {bracket.half, bracket.wide.size()};
  const char c = rest.front();
  if (c == kCommentOpen || c == kCommentClose) return {c, 1};
  for (const ExpressionBracket& bracket : kExpressionBrackets)
    if (c == bracket.open || c == bracket.close) return {c, 1};
  return {};
}

/// The "－" that ends the size, or npos (see `SplitQuantityText`).  The
/// text after the name's dash is read forward: `dashes` holds the dashes
/// that no closed pair or comment holds so far; a pair that closes takes
/// back those it held.
std::size_t CalculationSeparator(std::string_view text, std::size_t nameEnd) {
  struct Open {
    const ExpressionBracket* bracket;
    std::size_t dashesBefore;
  };
  std::vector<Open> open;
  std::vector<std::size_t> dashes;
  bool strayClose = false;
  // The first closing comment mark at or after the current comment's
  // opening, and its end; found once per comment, npos when there is none
  // left, so a text of many unclosed comments is read in one pass.
  std::size_t commentClose = 0, commentEnd = 0;
  bool commentCloseKnown = false;
  for (std::size_t i = nameEnd + kDash.size(); i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kDash)) {
      dashes.push_back(i);
      i += kDash.size();
      continue;
    }
    const Mark mark = MarkAt(rest);
    i += mark.length;
    if (mark.half == 0 || mark.half == kCommentClose) continue;
    if (mark.half == kCommentOpen) {
      // A comment runs to the first closing mark, whatever it holds;
      // without one the opening mark is a plain character.
      if (!commentCloseKnown || (commentClose != std::string_view::npos && commentClose < i)) {
        commentCloseKnown = true;
        commentClose = std::string_view::npos;
        for (std::size_t at = i; at < text.size(); ++at) {
          const Mark inside = MarkAt(text.substr(at));
          if (inside.half == kCommentClose) {
            commentClose = at;
            commentEnd = at + inside.length;
            break;
          }
        }
      }
      if (commentClose != std::string_view::npos) i = commentEnd;
      continue;
    }
    if (!open.empty() && open.back().bracket->close == mark.half) {
      dashes.resize(open.back().dashesBefore);
      open.pop_back();
      continue;
    }
    const ExpressionBracket* opener = nullptr;
    for (const ExpressionBracket& bracket : kExpressionBrackets)
      if (bracket.open == mark.half) opener = &bracket;
    if (opener) {
      open.push_back({opener, dashes.size()});
      continue;
    }
    // A closing bracket that closes nothing.
    dashes.clear();
    open.clear();
    strayClose = true;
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

/// "name－size－", each without its outer blanks: what a written text
/// holds before its calculation.
std::string TextHead(std::string_view name, std::string_view size) {
  return std::string(TrimOuterBlanks(name)) + std::string(kDash) + std::string(TrimOuterBlanks(size)) + std::string(kDash);
}

}  // namespace

std::string QuantityTextField(std::string_view text) {
  std::string field(TrimOuterBlanks(text));
  ReplaceAll(field, "　", " ");
  return field;
}

QuantityTextParts SplitQuantityText(std::string_view typed) {
  std::string text(typed);
  ReplaceAll(text, "　", " ");
  QuantityTextParts parts{text, "", "1"};
  const std::size_t first = text.find(kDash);
  if (first != std::string::npos) {
    parts.name = text.substr(0, first);
    const std::size_t separator = CalculationSeparator(text, first);
    if (separator == std::string_view::npos) {
      parts.calculation = text.substr(first + kDash.size());
    } else {
      parts.size = QuantityTextField(text.substr(first + kDash.size(), separator - first - kDash.size()));
      parts.calculation = text.substr(separator + kDash.size());
    }
  }
  parts.name = QuantityTextField(parts.name);
  return parts;
}

std::optional<std::string> ComposeQuantityText(std::string_view name, std::string_view size, std::string_view count,
                                               std::string_view after) {
  const std::string head = TextHead(name, size);
  const std::string wanted = QuantityTextField(name) + std::string(kDash) + QuantityTextField(size);
  // A text without a count (a paste's template) needs only its name and
  // size to read back.
  const bool noCount = count.empty() && after.empty();
  // The value the text must total: the count's, times what follows it (a
  // unit's comment is worth 1, "×" and a figure that figure).
  double value = 0.0, factor = 1.0;
  if (!noCount &&
      (!TryEvaluateQuantityText(count, &value) || !TryEvaluateQuantityText("1" + std::string(after), &factor)))
    return std::nullopt;
  const auto readsBack = [&](const std::string& text) {
    const QuantityTextParts read = SplitQuantityText(text);
    if (read.name + std::string(kDash) + read.size != wanted) return false;
    if (noCount) return read.calculation.empty();
    return ReadsAsValue(read.calculation, value * factor);
  };
  for (const std::string& text : {head + std::string(count) + std::string(after),
                                  head + "(" + std::string(count) + ")" + std::string(after)})
    if (readsBack(text)) return text;
  return std::nullopt;
}

bool ReadsAsValue(std::string_view calculation, double value) {
  double total = 0.0;
  return TryEvaluateQuantityText(calculation, &total) &&
         std::fabs(total - value) <= 1e-12 * std::max(1.0, std::fabs(value));
}

std::string PastedQuantityText(std::string_view name, std::string_view size, std::string_view calculation) {
  if (std::optional<std::string> text = ComposeQuantityText(name, size, calculation)) return std::move(*text);
  return TextHead(name, size) + std::string(calculation);
}
