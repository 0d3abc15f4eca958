// Queries of texts, fonts, takeoff codes, dimensions, block counts and
// segments for the summaries.  Each adds what the entity contributes to a
// caller-owned collection; definitions ask their members, insertions their
// definitions (guarded, so a block that contains itself is asked once).

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/EllipseArc.h"
#include "geometry/GeoRecords.h"
#include "geometry/SegmentOps.h"
#include "model/BlockNumbers.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/ImageText.h"
#include "model/TakeoffCodes.h"

namespace {

// Both numbers must match exactly; no value stands for "any layer", so a negative number is
// compared like the rest.
bool OnLayer(const CData& e, int groupNo, int layerNo) { return e.layerGroup == groupNo && e.layer == layerNo; }

// A linear scan using the type's own `==`. Collecting through `AppendNew` therefore costs time in
// proportion to the distinct values already held, which suits short lists of codes, widths and
// names.
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

/// Appends when absent; true when appended.
template <class T>
bool AppendNew(std::vector<T>& values, const T& value) {
  // The values stay in the order they were first met, since nothing here sorts them. Most callers
  // turn the result into the 1 or 0 they report.
  if (Contains(values, value)) return false;
  values.push_back(value);
  return true;
}

// An image is stored as an ordinary text entity and is told apart only by how its string begins.
bool IsImageText(const CDataMoji& t) { return t.text.starts_with(kImageTextPrefix); }

// Both ends belong to the range: 10 to 20 takes in 10 and 20. If the lowest is above the highest,
// no code matches.
bool InRange(std::uint32_t code, std::uint32_t lowest, std::uint32_t highest) {
  return lowest <= code && code <= highest;
}

/// Sums `ask(member)` over the members of a definition.
template <class Ask>
int SumMembers(const EntityList& members, Ask ask) {
  // Members are asked in stored order and dereferenced unchecked, so the list must hold no null
  // entries. An empty definition gives 0.
  int sum = 0;
  for (const auto& member : members) sum += ask(*member);
  return sum;
}

// Turns the arc into straight chords appended behind whatever `segments` already holds. Angles are
// brought into rising order first, then the curve is sampled and neighbouring samples are joined.
// The two outer ends are lengthened only for open arcs below half a turn.
void AppendArcChords(const CDataEnko& arc, std::vector<CGeoLine>& segments) {
  // A radius this small, or a negative one, adds no chords at all.
  if (arc.radius < 0.001) return;
  const double start = arc.startAngle;
  double end = arc.startAngle + arc.arcAngle;
  // An arc running backwards has its end moved on by whole turns until it is no longer before the
  // start. With a full turn of about 6.283, start 1 and arc angle -7 give end -6; 7 / 6.283 rounds
  // up to 2 turns, so the end becomes about 6.57. Non-finite angles stay as they are, since adding
  // turns to an end of minus infinity would give NaN.
  if (std::isfinite(start) && std::isfinite(end) && start > end)
    end += std::ceil((start - end) / kGeoFullTurn) * kGeoFullTurn;
  std::vector<GeoPoint2> samples;
  SampleEllipticArc(40, &samples, arc.centreX, arc.centreY, arc.radius, arc.flatness, start, end, arc.tiltAngle, 1.0);
  // One sample makes no chord. Returning here also guarantees that `segments[first]` below exists.
  if (samples.size() < 2) return;
  // Kept as an index rather than a reference because the appends below may move the vector's
  // storage. Chords before it belong to entities asked earlier and must not be changed.
  const std::size_t first = segments.size();
  // Each inner sample ends one chord and starts the next, so the chain has no gaps: 5 samples give
  // 4 chords.
  for (std::size_t i = 1; i < samples.size(); ++i)
    segments.emplace_back(samples[i - 1].x, samples[i - 1].y, samples[i].x, samples[i].y);
  // Flag 1 is a closed curve; 0 and 2 are circular and elliptic arcs.
  if (arc.fullCircle == 1 || !(arc.arcAngle < kGeoPi)) return;
  // The end chords of a short arc reach past its end points, so that
  // outlines built from them close on the neighbouring segments.
  auto prolong = [](CGeoLine& chord, bool atFirstPoint) {
    // The reach asked for grows with the chord: one spanning 3 by 4 has length 5 and passes 10 to
    // `ExtendSegment`.
    const double length = std::hypot(chord.x2 - chord.x1, chord.y2 - chord.y1);
    CGeoLine longer;
    // If the chord cannot be extended, it keeps its sampled end points.
    if (!ExtendSegment(chord, &longer, 2.0 * length)) return;
    // Only the outer end is taken from the longer segment. The other end must stay on its sample,
    // where the neighbouring chord meets it.
    if (atFirstPoint) {
      chord.x1 = longer.x1;
      chord.y1 = longer.y1;
    } else {
      chord.x2 = longer.x2;
      chord.y2 = longer.y2;
    }
  };
  // Nothing is appended from here on, so references into the vector stay valid. When the arc gave
  // a single chord, both calls work on that one, and the second measures the length the first has
  // left.
  prolong(segments[first], true);
  prolong(segments.back(), false);
}

}  // namespace

// --- base: nothing to add ------------------------------------------------------

void CData::CollectFlaggedTexts(int /*groupNo*/, int /*layerNo*/, std::uint16_t /*mask*/,
                                std::vector<const CDataMoji*>& /*texts*/, const BlockList& /*blocks*/) const {}
// The defaults of this section let a definition ask its members without checking their kind: an
// entity that does not override a query leaves the collections untouched and adds 0 to the sum.
int CData::CollectFontNames(std::vector<std::string>& /*names*/, const BlockList& /*blocks*/) const { return 0; }
int CData::CollectTexts(std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const { return 0; }
int CData::CollectImagePaths(std::vector<std::string>& /*folders*/, std::vector<std::string>& /*paths*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensionTexts(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                 std::uint32_t /*lineCode*/, std::vector<std::string>& /*texts*/,
                                 const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensionTextsBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*textCode*/,
                                          std::uint32_t /*lineCode*/, std::uint32_t /*pointCode*/,
                                          std::vector<std::string>& /*texts*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectTextCodesBySubcode(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                                     std::uint32_t /*pointCode*/, std::vector<std::uint32_t>& /*codes*/,
                                     const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectTextCodes(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lineCode*/,
                            std::vector<std::uint32_t>& /*codes*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineCodes(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*codes*/,
                            const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineWidths(int /*groupNo*/, int /*layerNo*/, std::vector<std::uint32_t>& /*widths*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectLineWidthsByColour(int /*groupNo*/, int /*layerNo*/, int /*lineColour*/,
                                     std::vector<std::uint32_t>& /*widths*/, const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectDimensions(int /*groupNo*/, int /*layerNo*/, std::vector<const CDataSunpou*>& /*dimensions*/,
                             const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectCodePairs(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                            std::uint32_t /*highestCode*/,
                            std::vector<std::pair<std::uint32_t, std::uint32_t>>& /*pairs*/,
                            const BlockList& /*blocks*/) const {
  return 0;
}
int CData::CollectCodesInRange(int /*groupNo*/, int /*layerNo*/, std::uint32_t /*lowestCode*/,
                               std::uint32_t /*highestCode*/, std::vector<std::uint32_t>& /*codes*/,
                               std::vector<std::uint32_t>& /*pointCodes*/, const BlockList& /*blocks*/) const {
  return 0;
}
// The tally travels in `counter`, not in the return value, which is 0 in the overrides below as
// well.
int CData::CountBlockInstances(int /*groupNo*/, int /*layerNo*/, const std::string& /*blockName*/, int& /*counter*/,
                               const BlockList& /*blocks*/) const {
  return 0;
}
// The segment queries get neither a layer nor the block list, so an override has only the entity's
// own data to work from.
void CData::CollectSegments(std::vector<CGeoLine>& /*segments*/) const {}
void CData::CollectSelectedSegments(std::vector<CGeoLine>& /*segments*/) const {}

// --- lines and arcs: segments ----------------------------------------------------

void CDataSen::CollectSegments(std::vector<CGeoLine>& segments) const {
  // The line is added whatever its layer, selection or length; a line of zero length still gives a
  // segment.
  segments.emplace_back(startX, startY, endX, endY);
}
void CDataSen::CollectSelectedSegments(std::vector<CGeoLine>& segments) const {
  // Selection only decides whether to add anything. Going through `CollectSegments` keeps the
  // geometry of both queries the same.
  if (selected != 0) CollectSegments(segments);
}

// May add many chords or none, depending on the radius and the samples.
void CDataEnko::CollectSegments(std::vector<CGeoLine>& segments) const { AppendArcChords(*this, segments); }
void CDataEnko::CollectSelectedSegments(std::vector<CGeoLine>& segments) const {
  if (selected != 0) CollectSegments(segments);
}

// --- texts -----------------------------------------------------------------------------

void CDataMoji::CollectFlaggedTexts(int groupNo, int layerNo, std::uint16_t mask,
                                    std::vector<const CDataMoji*>& texts, const BlockList& /*blocks*/) const {
  // One shared bit with `mask` is enough, so mask 6 accepts a text that has only bit 2 or only bit
  // 4; mask 0 accepts none. `kTakeoffTextFlag` rules a text out even when the mask asks for that
  // bit. The list receives a pointer to this entity, which must outlive its use there.
  if (OnLayer(*this, groupNo, layerNo) && (flags & mask) != 0 && (flags & kTakeoffTextFlag) == 0) texts.push_back(this);
}
int CDataMoji::CollectFontNames(std::vector<std::string>& names, const BlockList& /*blocks*/) const {
  // The font of an image text is left out, as its string describes a picture rather than words to
  // draw. The result is 0 even when a name was added, so callers must look at `names` itself.
  if (!IsImageText(*this)) AppendNew(names, fontName.str());
  return 0;
}
int CDataMoji::CollectTexts(std::vector<std::string>& texts, const BlockList& /*blocks*/) const {
  // Repeated strings are kept, and image texts are included with their raw string.
  texts.push_back(text);
  return 1;
}
int CDataMoji::CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths,
                                 const BlockList& /*blocks*/) const {
  std::string folder, path;
  std::array<double, 8> values{};
  // The string is parsed before either list is touched. A text that does not parse adds to
  // neither, so `folders[i]` and `paths[i]` keep belonging to the same image. The parsed numbers
  // are not needed here.
  if (!ParseImageText(text, folder, path, values)) return 0;
  folders.push_back(std::move(folder));
  paths.push_back(std::move(path));
  return 1;
}

// --- takeoff dimensions ---------------------------------------------------------------

int CDataSunpou::CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const {
  // A dimension's font is that of its embedded text, so the rule about image texts holds here too.
  return text.CollectFontNames(names, blocks);
}
int CDataSunpou::CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                       std::vector<std::string>& texts, const BlockList& /*blocks*/) const {
  // The layer tested is the dimension's own, not that of its text or line parts. The codes are the
  // `curveNumber` values of those two parts, and both must match. Equal texts are kept once per
  // dimension, so the result counts dimensions.
  if (!OnLayer(*this, groupNo, layerNo) || text.curveNumber != textCode || line.curveNumber != lineCode) return 0;
  texts.push_back(text.text);
  return 1;
}
int CDataSunpou::CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode,
                                                std::uint32_t lineCode, std::uint32_t pointCode,
                                                std::vector<std::string>& texts, const BlockList& blocks) const {
  // The third code sits in the `curveNumber` of the first point. It is tested first; the remaining
  // conditions are left to the query without a subcode, so the two cannot drift apart.
  if (points[0].curveNumber != pointCode) return 0;
  return CollectDimensionTexts(groupNo, layerNo, textCode, lineCode, texts, blocks);
}
int CDataSunpou::CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                           std::vector<std::uint32_t>& codes, const BlockList& blocks) const {
  // Narrows `CollectTextCodes` by the first point's code in the same way.
  if (points[0].curveNumber != pointCode) return 0;
  return CollectTextCodes(groupNo, layerNo, lineCode, codes, blocks);
}
int CDataSunpou::CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode,
                                  std::vector<std::uint32_t>& codes, const BlockList& /*blocks*/) const {
  if (!OnLayer(*this, groupNo, layerNo) || line.curveNumber != lineCode) return 0;
  // Reports 1 only for a code new to the caller's list. With 5 already in `codes`, another
  // dimension with text code 5 gives 0, so the sum counts additions and not matching dimensions.
  // Reusing a filled list lowers it accordingly.
  return AppendNew(codes, text.curveNumber) ? 1 : 0;
}
int CDataSunpou::CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes,
                                  const BlockList& /*blocks*/) const {
  if (!OnLayer(*this, groupNo, layerNo)) return 0;
  return AppendNew(codes, line.curveNumber) ? 1 : 0;
}
int CDataSunpou::CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths,
                                   const BlockList& /*blocks*/) const {
  if (!OnLayer(*this, groupNo, layerNo)) return 0;
  // The width is widened explicitly so that its type equals the element type of `widths`;
  // `AppendNew` deduces one type from both arguments and would not compile otherwise.
  return AppendNew(widths, std::uint32_t{line.penWidth}) ? 1 : 0;
}
int CDataSunpou::CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour,
                                           std::vector<std::uint32_t>& widths, const BlockList& /*blocks*/) const {
  // The colour compared is the pen colour of the line part; the text's colour plays no role.
  if (!OnLayer(*this, groupNo, layerNo) || line.penColour != lineColour) return 0;
  return AppendNew(widths, std::uint32_t{line.penWidth}) ? 1 : 0;
}
int CDataSunpou::CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                                   const BlockList& /*blocks*/) const {
  if (!OnLayer(*this, groupNo, layerNo)) return 0;
  // Stores a borrowed pointer without looking for duplicates, so a dimension reached twice is
  // listed twice.
  dimensions.push_back(this);
  return 1;
}
int CDataSunpou::CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                  std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                  const BlockList& /*blocks*/) const {
  if (!OnLayer(*this, groupNo, layerNo) || !InRange(line.curveNumber, lowestCode, highestCode)) return 0;
  // The pair is compared as a whole: (12, 1) and (12, 2) are both kept, while a second (12, 1) is
  // dropped. Only the line code has to lie in the range.
  return AppendNew(pairs, std::pair{line.curveNumber, points[0].curveNumber}) ? 1 : 0;
}
int CDataSunpou::CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                     std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes,
                                     const BlockList& /*blocks*/) const {
  // Flag 5 marks wiring dimensions, which the length summary leaves out.
  if (flags == 5 || !OnLayer(*this, groupNo, layerNo) || !InRange(line.curveNumber, lowestCode, highestCode)) return 0;
  // The point code is looked at only when the line code is new. After a dimension with codes 12
  // and 1, one with 12 and 2 adds nothing. One with 13 and 1 adds 13 but no second 1, so the lists
  // may differ in length and must not be paired by index.
  if (!AppendNew(codes, line.curveNumber)) return 0;
  AppendNew(pointCodes, points[0].curveNumber);
  return 1;
}

// --- block insertions: through their definitions ---------------------------------------

int CDataBlock::CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                                  const BlockList& blocks) const {
  // The insertion's own layer is not tested, unlike in `CountBlockInstances`. The guard is a local
  // so that it stays in force while the nested definitions are asked, and is released on return.
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return 0;
  // The definition's dimensions by their own layers, at their stored
  // coordinates, once per insertion.
  int sum = 0;
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    // The member count is charged before the members are asked, so a definition whose charge is
    // refused contributes nothing.
    if (!guard.Charge(definition.members.size())) return false;
    sum += definition.CollectDimensions(groupNo, layerNo, dimensions, blocks);
    return true;
  });
  return sum;
}
int CDataBlock::CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter,
                                    const BlockList& blocks) const {
  // An insertion on another layer ends the search here, so insertions nested in its definition are
  // not counted through it, even those on the wanted layer.
  if (!OnLayer(*this, groupNo, layerNo)) return 0;
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return 0;
  // As an example, an insertion of A whose definition holds two insertions of B, all on the wanted
  // layer, adds 2 when B is asked for and 1 when A is, provided the guard lets them through.
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    const CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    // Insertions nested in the definition count by their own layers.
    definition.CountBlockInstances(groupNo, layerNo, blockName, counter, blocks);
    // The name comes from the definition found by number, and must match exactly, including case.
    if (definition.name == blockName) ++counter;
    return true;
  });
  return 0;
}

// --- block definitions: their members ---------------------------------------------------

int CDataList::CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const {
  // No layer or other condition of the definition itself is tested in this section; filtering is
  // left to the members.
  return SumMembers(members, [&](const CData& m) { return m.CollectFontNames(names, blocks); });
}
int CDataList::CollectTexts(std::vector<std::string>& texts, const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) { return m.CollectTexts(texts, blocks); });
}
int CDataList::CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths,
                                 const BlockList& blocks) const {
  // Because members are asked one after another and append to both lists together, folder and path
  // stay paired across the whole definition.
  return SumMembers(members, [&](const CData& m) { return m.CollectImagePaths(folders, paths, blocks); });
}
int CDataList::CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                     std::vector<std::string>& texts, const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) {
    return m.CollectDimensionTexts(groupNo, layerNo, textCode, lineCode, texts, blocks);
  });
}
int CDataList::CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                              std::uint32_t pointCode, std::vector<std::string>& texts,
                                              const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) {
    return m.CollectDimensionTextsBySubcode(groupNo, layerNo, textCode, lineCode, pointCode, texts, blocks);
  });
}
int CDataList::CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                         std::vector<std::uint32_t>& codes, const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) {
    return m.CollectTextCodesBySubcode(groupNo, layerNo, lineCode, pointCode, codes, blocks);
  });
}
int CDataList::CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode, std::vector<std::uint32_t>& codes,
                                const BlockList& blocks) const {
  // The members share one `codes` list, so a code used by several of them is added and counted
  // once for the whole definition.
  return SumMembers(members,
                    [&](const CData& m) { return m.CollectTextCodes(groupNo, layerNo, lineCode, codes, blocks); });
}
int CDataList::CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes,
                                const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) { return m.CollectLineCodes(groupNo, layerNo, codes, blocks); });
}
int CDataList::CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths,
                                 const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) { return m.CollectLineWidths(groupNo, layerNo, widths, blocks); });
}
int CDataList::CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour, std::vector<std::uint32_t>& widths,
                                         const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) {
    return m.CollectLineWidthsByColour(groupNo, layerNo, lineColour, widths, blocks);
  });
}
int CDataList::CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                                 const BlockList& blocks) const {
  // A member that is itself an insertion leads on through `CDataBlock::CollectDimensions`, so
  // dimensions in nested definitions arrive in the same list.
  return SumMembers(members,
                    [&](const CData& m) { return m.CollectDimensions(groupNo, layerNo, dimensions, blocks); });
}
int CDataList::CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                                const BlockList& blocks) const {
  return SumMembers(members, [&](const CData& m) {
    return m.CollectCodePairs(groupNo, layerNo, lowestCode, highestCode, pairs, blocks);
  });
}
int CDataList::CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                   std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes,
                                   const BlockList& blocks) const {
  // Member order matters here: the first member with a given line code decides which point code is
  // offered to `pointCodes`.
  return SumMembers(members, [&](const CData& m) {
    return m.CollectCodesInRange(groupNo, layerNo, lowestCode, highestCode, codes, pointCodes, blocks);
  });
}
int CDataList::CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter,
                                   const BlockList& blocks) const {
  // The return values are ignored on purpose, since the members add to `counter` directly; summing
  // them as well would give nothing useful.
  for (const auto& member : members) member->CountBlockInstances(groupNo, layerNo, blockName, counter, blocks);
  return 0;
}
