#pragma once
/// The takeoff codes: what the curve numbers and flag words of takeoff
/// dimensions and quantity texts mean, the ranges that tell the kinds
/// apart, the packed size and wiring codes (encoded and decoded both ways),
/// the link numbers that tie a dimension to its dot, leader and underline,
/// and the reading of the colour numbers that takeoff attribute records
/// keep as texts.  Every takeoff command, option page and summary bar reads
/// and writes codes through this one module.
///
/// Curve numbers of a takeoff dimension by kind:
///
///   kind            line code              text code        point code
///   pipe run        pen number 1..19999    sub-item colour  0
///   pipe fitting    pen number 20000..29999 sub-item colour 0
///   duct run        duct size code         sub-item colour  duct kind 32000..32998
///   duct fitting    fitting size code      sub-item colour  fitting kind 36000..39999
///   wiring run      wiring code 2          wiring code 1    0
///
/// The dimension header carries the line code, or a link number where a
/// command places the text apart with companions.  All codes are unsigned
/// 32-bit values; files hold them as they stand.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/util/NumberFormat.h"  // ParseLeadingInt

class CJwwDoc;

/// Flag word of the line part of a takeoff dimension, and of a duct or
/// duct-fitting dimension itself.
inline constexpr std::uint16_t kTakeoffLineFlag = 0x2000;
/// Flag word of the text part of a takeoff dimension, and of a pipe
/// dimension itself.
inline constexpr std::uint16_t kTakeoffTextFlag = 0x10;
/// Flag word of a wiring dimension.
inline constexpr std::uint16_t kWiringDimensionFlag = 5;
/// Flag bit of quantity texts and of the marker solids of counts, pipe
/// accessories and duct fittings.
inline constexpr std::uint16_t kQuantityFlag = 0x4000;

/// Whether a text's flag word marks a quantity text: the quantity bit
/// without the bit of a dimension's text (0x10).  Jw_cad writes the values
/// of its own dimensions with both (0x4010, 0x4810); those are no
/// quantities.  Every quantity text this program writes has the quantity
/// bit alone of the two.
constexpr bool IsQuantityTextFlags(std::uint16_t flags) {
  return (flags & kQuantityFlag) != 0 && (flags & kTakeoffTextFlag) == 0;
}
/// Bit of the text part's flag word of a dimension whose digits are written
/// in full width.
inline constexpr std::uint16_t kFullWidthDigitsFlag = 8;

/// Text kind of a takeoff text part in the fixed style (`Shotai` 1).
inline constexpr std::uint32_t kFixedStyleTextKind = 20000;
/// Added to the text kind of a bold takeoff text part (`Futoji` 1).
inline constexpr std::uint32_t kBoldTextKindAddend = 10000;
/// Text kind of quantity texts and of the labels of the area commands.
inline constexpr std::uint32_t kQuantityTextKind = 30000;
/// Curve number of a quantity text without an equipment number (-1).
inline constexpr std::uint32_t kNoEquipmentNumber = 0xFFFFFFFFu;

namespace SunpouGroupCode {

/// A closed range of unsigned codes.
struct CodeRange {
  std::uint32_t lowest;
  std::uint32_t highest;
  constexpr bool Contains(std::uint32_t code) const { return code >= lowest && code <= highest; }
};

/// Line codes by kind, and what the summary bars collect.
inline constexpr CodeRange kPipe{1, 19999};
inline constexpr CodeRange kPipeFitting{20000, 29999};
inline constexpr CodeRange kPiping{1, 29999};
inline constexpr CodeRange kDuct{1'000'000'001u, 1'999'999'999u};
inline constexpr CodeRange kDuctFitting{2'000'000'001u, 2'999'999'999u};
inline constexpr CodeRange kDuctBar{1'000'000'000u, 2'999'999'999u};
/// Point codes of duct runs and duct fittings.
inline constexpr CodeRange kDuctKind{32000, 32998};
inline constexpr CodeRange kFittingKind{36000, 39999};
/// Line codes a click of the wiring selection takes (every non-zero code
/// in its window).
inline constexpr CodeRange kWiringPick{200'000'000u, 0xFFFFFFFFu};

/// The kind a line code falls in; wiring codes have no range of their own
/// and read as `Other`.
enum class LineKind { None, Pipe, PipeFitting, Duct, DuctFitting, Other };
constexpr LineKind KindOfLineCode(std::uint32_t code) {
  if (code == 0) return LineKind::None;
  if (kPipe.Contains(code)) return LineKind::Pipe;
  if (kPipeFitting.Contains(code)) return LineKind::PipeFitting;
  if (kDuct.Contains(code)) return LineKind::Duct;
  if (kDuctFitting.Contains(code)) return LineKind::DuctFitting;
  return LineKind::Other;
}

/// The summary bar that counts a takeoff dimension.  A wiring run is told
/// by its header's flag word, since its codes can take any value: the
/// count in bits 28-31 of code 2 puts the line code of a run of ×5 to ×10
/// in the duct bar's range, a blank count with a small conduit number in
/// the piping bar's.  Every other dimension is told by its line code.  Each
/// bar takes its own family only, so a run is counted in one bar at most.
enum class SummaryFamily { None, Piping, Duct, Wiring };
constexpr SummaryFamily SummaryFamilyOf(std::uint16_t headerFlags, std::uint32_t lineCode) {
  if (headerFlags == kWiringDimensionFlag) return SummaryFamily::Wiring;
  if (kPiping.Contains(lineCode)) return SummaryFamily::Piping;
  if (kDuctBar.Contains(lineCode)) return SummaryFamily::Duct;
  return SummaryFamily::None;
}

// --- size codes -------------------------------------------------------------------------------
//   duct:    1,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000
//   fitting: 2,000,000,000 + W/10 × 1,000,000 + H/10 × 1,000 + D/10
// Each tenth has room for three digits: a size whose tenths exceed 999
// would run into the next field and read back as another size, so it is
// refused (as is a width or height of tenths 0).

inline constexpr std::uint32_t kDuctCodeBase = 1'000'000'000u;
inline constexpr std::uint32_t kFittingCodeBase = 2'000'000'000u;
inline constexpr std::uint32_t kMaxSizeTenths = 999;

/// The sizes of a size code in tens of millimetres (W/10, H/10, D/10).
struct SizeTenths {
  std::uint32_t w10 = 0;
  std::uint32_t h10 = 0;
  std::uint32_t d10 = 0;
  bool operator==(const SizeTenths&) const = default;
};

/// The duct code of W/10 and H/10; nothing when either is 0 or above 999.
constexpr std::optional<std::uint32_t> DuctSizeCode(std::uint32_t w10, std::uint32_t h10) {
  if (w10 == 0 || h10 == 0 || w10 > kMaxSizeTenths || h10 > kMaxSizeTenths) return std::nullopt;
  return kDuctCodeBase + w10 * 1'000'000u + h10 * 1'000u;
}
/// The fitting code; D/10 may be 0.
constexpr std::optional<std::uint32_t> FittingSizeCode(std::uint32_t w10, std::uint32_t h10, std::uint32_t d10) {
  if (w10 == 0 || h10 == 0 || w10 > kMaxSizeTenths || h10 > kMaxSizeTenths || d10 > kMaxSizeTenths)
    return std::nullopt;
  return kFittingCodeBase + w10 * 1'000'000u + h10 * 1'000u + d10;
}
/// The sizes of a duct or fitting code (a duct code has D/10 0); nothing
/// for a code outside both ranges.
constexpr std::optional<SizeTenths> DecodeSizeCode(std::uint32_t code) {
  if (!kDuct.Contains(code) && !kDuctFitting.Contains(code)) return std::nullopt;
  const std::uint32_t rest = code % 1'000'000'000u;
  return SizeTenths{rest / 1'000'000u, rest / 1'000u % 1'000u, rest % 1'000u};
}

// --- wiring codes -----------------------------------------------------------------------------

/// Wiring code 1, the text code of a wiring dimension.
struct WiringCode1 {
  std::uint16_t cable = 0;           ///< bits 0-15
  std::uint8_t protectionGroup = 0;  ///< bits 16-19
  std::uint8_t circuit = 0;          ///< bits 20-27; 255 several circuits
  std::uint8_t powerGroup = 0;       ///< bits 28-31

  constexpr std::uint32_t Encode() const {
    return std::uint32_t{powerGroup & 0xFu} << 28 | std::uint32_t{circuit} << 20 |
           std::uint32_t{protectionGroup & 0xFu} << 16 | cable;
  }
  static constexpr WiringCode1 Decode(std::uint32_t code) {
    return {static_cast<std::uint16_t>(code & 0xFFFF), static_cast<std::uint8_t>(code >> 16 & 0xF),
            static_cast<std::uint8_t>(code >> 20 & 0xFF), static_cast<std::uint8_t>(code >> 28)};
  }
  bool operator==(const WiringCode1&) const = default;
};

/// Wiring code 2, the line code of a wiring dimension.
struct WiringCode2 {
  std::uint16_t protection = 0;  ///< bits 0-15
  std::uint8_t detail = 0;       ///< bits 16-19, the work-form group
  std::uint8_t basePoint = 0;    ///< bits 20-27
  std::uint8_t count = 0;        ///< bits 28-31: 0 blank, 1..9 "×2".."×10", 15 typed

  constexpr std::uint32_t Encode() const {
    return std::uint32_t{count & 0xFu} << 28 | std::uint32_t{basePoint} << 20 | std::uint32_t{detail & 0xFu} << 16 |
           protection;
  }
  static constexpr WiringCode2 Decode(std::uint32_t code) {
    return {static_cast<std::uint16_t>(code & 0xFFFF), static_cast<std::uint8_t>(code >> 16 & 0xF),
            static_cast<std::uint8_t>(code >> 20 & 0xFF), static_cast<std::uint8_t>(code >> 28)};
  }
  bool operator==(const WiringCode2&) const = default;
};

/// The count that a run's text carries after its length, as the takeoff
/// appended it: the pipe page's "＆" text ("16.0×2" gives "×2") or the
/// wiring page's count ("12.5×3" gives "×3").  The text from its first
/// "×" or "＊" on; empty when there is none.
std::string CountText(std::string_view text);

/// What a run's text carries after `run` (its measured length, a riser's
/// value, an accessory's "[name]1") for the count typed into the "＆"
/// field of the pipe or wiring page: "×" and the count as typed, without
/// its outer blanks and its own leading count mark ("2", "×2", "＊２" and
/// " *2 " follow "4.0" as "×2", "×2", "×２" and "×2"); empty for a field
/// of blanks.  No value when the field holds no count ("a") or when the
/// bar that totals the run would not count the text as the run's value
/// times the count: the length and wiring bars read each text by itself,
/// without the part from its first "[" to its last "]"
/// (`DimensionCountedText`), so "[a]2[b]" after "4.0" leaves "4.0×", and
/// any "]" after an accessory's "[name]" takes the count with the name.
std::optional<std::string> CountAfter(std::string_view run, std::string_view typed);

/// The count that a duct fitting's text carries after `fitting` (its
/// "[kind W×H×D]") for the count typed into the fitting page's "個": the
/// count as typed, without its outer blanks and its own leading count mark
/// ("2", "×２" and " *2 " give "2", "２" and "2"); empty for a field of
/// blanks, which writes the fitting without a count.  No value when the
/// field holds no count ("表示", "２＊", "2*") or when the duct bar would
/// not count the text as the count: it reads the text without the part
/// from its first "[" to its last "]" (`DimensionCountedText`), so "2[個]"
/// and "2]" leave nothing of the count, while "[a]2" is 2.
std::optional<std::string> CountOfFitting(std::string_view fitting, std::string_view typed);

/// A run's text as a takeoff dimension carries it (a measured length, a
/// riser's value, a fitting's name and count): with `fullWidthDigits` (the
/// attribute record's `kFullWidthDigitsFlag`) its digits and the signs "-"
/// and "+" in full width, "." and "," as they are ("-12.5" is "－１２.５");
/// else the text as it stands.
std::string RunText(std::string_view text, bool fullWidthDigits);

/// Whether a riser's value typed into 値の入力 is written so that the bar
/// that totals the riser counts it as the dialog reads it: the value reads
/// as a number (`TryEvaluateQuantityText`) and the riser's text
/// (`RunText`) counts as that number where the length and duct bars count
/// each text of a row by itself, without the part from its first "[" to its
/// last "]" (`DimensionCountedText`).  "1.5H", "１／２" and "2[本]" are
/// taken; "表示" and "２＊" read as no number, "[a]2[b]" reads 2 where the
/// bar counts 0, and "1[a]+[b]2" reads 3 where the bar counts 12.
bool RiserValueCounted(std::string_view typed, bool fullWidthDigits);

/// Wiring code 1 with another circuit number (bits 20-27); its other bits
/// stay.  Code 2 of a copy made for one of several circuits keeps its own
/// bits: it carries the base-point number and the count there.
constexpr std::uint32_t WithCircuit(std::uint32_t code1, std::uint8_t circuit) {
  return (code1 & ~0x0FF00000u) | std::uint32_t{circuit} << 20;
}

// --- link numbers -----------------------------------------------------------------------------

/// The link number after the largest curve number in use: one more, where
/// the -1 of quantity texts without an equipment number does not count
/// and the result is never 0 (nor -1): with every number up to 0xFFFFFFFE
/// in use, that last one is given again.
constexpr std::uint32_t LinkNumberAfter(std::uint32_t largest) {
  if (largest >= 0xFFFFFFFEu) return 0xFFFFFFFEu;
  return largest + 1;
}
/// The link number of a new item of the drawing: after the largest curve
/// number of its entities and block definitions (1 in an empty drawing).
std::uint32_t NextLinkNumber(const CJwwDoc& doc);

}  // namespace SunpouGroupCode
