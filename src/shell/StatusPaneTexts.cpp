/*
 * Turns fields of the document's header into short display texts, and a paper index into a menu
 * position. The pane texts start from the write group, whose number picks the scale, the name and
 * the write layer kept for that group; the list texts take their group and layer from the caller
 * instead. Group and layer numbers are cut to four bits before they index the header's arrays.
 * Nothing is kept between calls, so the functions can be called in any order.
 */
#include "shell/StatusPaneTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/JwwHeader.h"
#include "model/PaperSize.h"
#include "platform/Cp932.h"

namespace {

// Keeps the low four bits of a number: an index from 0 to 15, which also prints as one hexadecimal
// digit. 0x13, for example, becomes 3.
constexpr int kNibble = 0xF;

/// The text followed by blanks up to `columns` display columns (a
/// double-byte character counts two); a longer text stays whole.
std::string PadRight(const std::string& text, std::size_t columns) {
  const std::size_t width = Cp932Length(text);
  // The comparison comes before the subtraction because both are unsigned: a text wider than the
  // column would otherwise ask for a huge number of blanks.
  return width >= columns ? text : text + std::string(columns - width, ' ');
}

int WriteGroupOf(const CJwwHeader& header) { return static_cast<int>(header.WriteGroup & kNibble); }

// `group` indexes the array as it is, so it must already be within 0 to 15, as WriteGroupOf
// returns it.
int WriteLayerOf(const CJwwHeader& header, int group) {
  return static_cast<int>(header.GroupWriteLayer[static_cast<std::size_t>(group)] & kNibble);
}

}  // namespace

std::string FormatScaleValue(double scale) {
  if (!std::isfinite(scale)) return "0";
  // Whole numbers as such, whatever their size.
  if (scale == std::floor(scale) && std::fabs(scale) < 1e15) return FormatString("%.0f", scale);
  // 12.5 is printed as "12.500000" and cut to "12.5". The decimal point stops the loop, so zeros
  // of the whole part stay; a point left at the end is dropped next, which turns "0.000000" into
  // "0".
  std::string text = FormatString("%.6f", scale);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string FormatScaleForEdit(double scale) {
  if (!std::isfinite(scale)) return "0";
  // Room for any double in fixed notation: the largest has 309 digits before the point, and the
  // smallest need well over 300 after it.
  char buffer[512];
  // Fixed notation: an exponent would confuse the user, and the shortest
  // fixed form still reads back as the same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, scale, std::chars_format::fixed);
  // Seventeen significant digits also read back as the same double, though possibly with an
  // exponent.
  if (result.ec != std::errc()) return FormatString("%.17g", scale);
  return std::string(buffer, result.ptr);
}

std::string PaperPaneText(const CJwwHeader& header) {
  std::string name;
  double width = 0, height = 0;
  GetPaperSize(header.PaperSize, name, width, height);
  // Ordering the sides by size makes a 297 by 420 sheet read "420x297"; the casts drop fractions
  // of a millimetre.
  return FormatString("%s-%dx%d ", name.c_str(), static_cast<int>(std::max(width, height)),
                      static_cast<int>(std::min(width, height)));
}

std::string GroupPaneText(const CJwwHeader& header) {
  return FormatString("G %X-", static_cast<unsigned>(WriteGroupOf(header))) + OnOneLine(WriteGroupName(header)) + " ";
}

std::string ScalePaneText(const CJwwHeader& header) {
  const double scale = header.GroupDrawScale[static_cast<std::size_t>(WriteGroupOf(header))];
  return "S=1/" + FormatScaleValue(scale) + " ";
}

std::string LayerPaneText(const CJwwHeader& header) {
  const int layer = WriteLayerOf(header, WriteGroupOf(header));
  return FormatString("L %X-", static_cast<unsigned>(layer)) + OnOneLine(WriteLayerName(header)) + " ";
}

// Refers to the string inside `header`, so the result must not outlive it.
const std::string& WriteGroupName(const CJwwHeader& header) {
  return header.GroupName[static_cast<std::size_t>(WriteGroupOf(header))];
}

const std::string& WriteLayerName(const CJwwHeader& header) {
  const int group = WriteGroupOf(header);
  return header.LayerName[static_cast<std::size_t>(group)][static_cast<std::size_t>(WriteLayerOf(header, group))];
}

std::string ProtectionText(std::uint32_t protectFlag) {
  switch (protectFlag) {
    case 0:
      return " P(無)";
    case 1:
      return " P(変更可)";
    case 2:
      return " P(固定)";
    default:
      return "";
  }
}

std::string GroupListItemText(const CJwwHeader& header, int group) {
  // A number above 15 wraps instead of reading past the arrays: 16 shows group 0.
  const auto g = static_cast<std::size_t>(group & kNibble);
  const std::string scale = "[1/" + FormatScaleValue(header.GroupDrawScale[g]) + "] ";
  return FormatString("%X - ", static_cast<unsigned>(g)) + PadRight(ShownName(header.GroupName[g]), 16) + "\t" +
         PadRight(scale, 10) + PadRight(ProtectionText(header.GroupProtect[g]), 10);
}

std::string LayerListItemText(const CJwwHeader& header, int group, int layer, int entityCount) {
  const auto g = static_cast<std::size_t>(group & kNibble);
  const auto l = static_cast<std::size_t>(layer & kNibble);
  // Six digits are a minimum: 12 entities give "(000012)", while 1234567 is shown whole.
  return FormatString("[%2X-%2X]-", static_cast<unsigned>(g), static_cast<unsigned>(l)) +
         PadRight(ShownName(header.LayerName[g][l]), 16) + "\t" +
         PadRight(ProtectionText(header.LayerProtect[g][l]), 10) + FormatString("(%06d)", entityCount);
}

int PaperPopupCheckedPosition(std::uint32_t paperIndex) {
  // Paper codes 8 to 14 (2A to 100m) follow A4 in the popup.
  std::int64_t position = paperIndex;
  // Closes the gap between A4 at 4 and 2A at 8: 8 becomes 5 and 14 becomes 11, the places these
  // papers have in kPaperChoices.
  if (position > 4) position -= 3;
  // An index beyond the list checks A1: 15 becomes 12 above, and then 1.
  if (position < 0 || position > 11) position = 1;
  return static_cast<int>(position);
}
