/*
 * Checks the counts and riser values typed for takeoff texts, and finds link numbers above those a
 * drawing uses. A typed count is stripped of blanks and its leading mark, read as a number, then
 * joined to its text, which must read back as the expected value under the bars' own rule. An
 * empty string therefore stands for a blank field and an empty optional for a refused one, and
 * callers must tell the two apart.
 */
#include "model/TakeoffCodes.h"

#include <algorithm>

#include "geometry/util/DigitWidth.h"
#include "geometry/util/Expression.h"
#include "model/CData.h"
#include "model/CDataList.h"
#include "model/CJwwDoc.h"
#include "model/QuantityText.h"

std::uint32_t SunpouGroupCode::NextLinkNumber(const CJwwDoc& doc) {
  std::uint32_t largest = 0;
  const auto take = [&largest](std::uint32_t curve) {
    // Let in, the -1 would be the largest number and fix the result at 0xFFFFFFFE whatever the
    // others are.
    if (curve != kNoEquipmentNumber) largest = std::max(largest, curve);
  };
  for (const auto& e : doc.entities) take(e->curveNumber);
  for (const auto& definition : doc.blocks) take(definition->curveNumber);
  return LinkNumberAfter(largest);
}

std::string SunpouGroupCode::CountText(std::string_view text) {
  // "＊" multiplies as "×" does.
  const std::size_t at = std::min(text.find("×"), text.find("＊"));
  // npos is the largest size_t, so the minimum is npos only when neither mark occurs.
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at));
}

namespace {

/// Whether the length, duct and wiring bars count a dimension's text as
/// `value`: each text by itself, without its bracketed part
/// (`DimensionCountedText`).
bool CountedAsValue(std::string_view text, double value) { return ReadsAsValue(DimensionCountedText(text), value); }

}  // namespace

std::optional<std::string> SunpouGroupCode::CountAfter(std::string_view run, std::string_view typed) {
  const std::string count = TypedCountText(typed);
  if (count.empty()) return std::string();
  double times = 0.0;
  if (!TryEvaluateQuantityText(count, &times)) return std::nullopt;
  double length = 0.0;
  // For "4.0" and "2" the joined text "4.0×2" has to read as 8.
  if (!TryEvaluateDimensionText(run, &length) || !CountedAsValue(std::string(run) + "×" + count, length * times))
    return std::nullopt;
  return "×" + count;
}

std::optional<std::string> SunpouGroupCode::CountOfFitting(std::string_view fitting, std::string_view typed) {
  std::string count = TypedCountText(typed);
  if (count.empty()) return count;
  double pieces = 0.0;
  if (!TryEvaluateQuantityText(count, &pieces)) return std::nullopt;
  // The bracketed part drops out, so "[name]2" has to read as 2.
  if (!CountedAsValue(std::string(fitting) + count, pieces)) return std::nullopt;
  return count;
}

std::string SunpouGroupCode::RunText(std::string_view text, bool fullWidthDigits) {
  if (!fullWidthDigits) return std::string(text);
  std::string full;
  DigitsToFullWidth(text, {".", ","}, full);
  return full;
}

bool SunpouGroupCode::RiserValueCounted(std::string_view typed, bool fullWidthDigits) {
  double read = 0.0;
  return TryEvaluateQuantityText(typed, &read) && CountedAsValue(RunText(typed, fullWidthDigits), read);
}
