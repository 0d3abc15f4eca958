// What drawing each entity class does with the canvas states that entities
// hand on to each other: which states it sets, and which it takes over
// from the entity before it.  The rules follow the drawing functions of
// EntityDraw.cpp, EntityDrawText.cpp and EntityDrawBlocks.cpp branch by
// branch; a change there that sets or uses a pen, dashes or a saved style
// otherwise must change them here too (the culling tests compare every
// picture drawn through the index with the pass over every entity).

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "geometry/canvas/CanvasGeometry.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/DrawColourMode.h"
#include "model/EntityDrawSupport.h"
#include "model/ImageText.h"

namespace entitydraw {

namespace {

/// How deep definitions are followed; deeper ones count as taking over
/// everything and setting anything.
constexpr int kMaxStateNesting = 100;

constexpr std::uint8_t kW = kPenWidthState, kP = kPenColourState, kD = kDashState, kS = kSavedTextStyleState;
constexpr std::uint8_t kPen = kP | kD;
constexpr std::uint8_t kAll = kEveryCanvasState;

/// What nothing is known of: it may set anything and take over anything.
constexpr StateEffect kUnknownEffect{0, kAll, kAll};

/// `a`, then `b`.
StateEffect Then(const StateEffect& a, const StateEffect& b) {
  return StateEffect{static_cast<std::uint8_t>(a.sure | b.sure), static_cast<std::uint8_t>(a.may | b.may),
                     static_cast<std::uint8_t>(a.reads | (b.reads & ~a.sure))};
}

StateEffect Sets(std::uint8_t states, std::uint8_t reads = 0) { return StateEffect{states, states, reads}; }

/// The dashes of a line type while printing are measured in the pen width
/// then current.
std::uint8_t DashesRead(const TDPrnCanvas2d& canvas, int lineType) {
  return canvas.printing && !LineTypePattern(lineType).empty() ? kW : 0;
}

bool HasEscapes(const std::string& text) { return text.find('^') != std::string::npos; }

constexpr int kUnplaced = StateEffects::kUnplaced, kAnyScale = StateEffects::kAnyScale;

/// How far the members of an insertion are magnified at least, along
/// either axis (2 to the power returned), when the insertion itself is
/// magnified by `scale`: the drawing places them by the product of the
/// factors of every insertion around them.
int MemberScale(int scale, const CDataBlock& insertion) {
  if (scale == kAnyScale) return kAnyScale;
  const double around = scale == kUnplaced ? 1.0 : std::ldexp(1.0, scale);
  const double magnified = around * std::min(std::fabs(insertion.scaleX), std::fabs(insertion.scaleY));
  if (!(magnified > 0.0) || !std::isfinite(magnified)) return kAnyScale;
  int exponent = 0;
  std::frexp(magnified, &exponent);  // at least 2 to the exponent less one
  constexpr int kFarthest = 900;
  return exponent > kFarthest || exponent < -kFarthest ? kAnyScale : exponent - 1;
}

/// How close the last three corners of a solid come at most to be drawn as
/// a line (`SolidCollapsesToLine`), and a hundredth more for the rounding
/// of placed corners.
constexpr double kCollapsedReach = 0.0101;

/// True when the solid, magnified by `scale`, may be drawn as a line or an
/// arc (the pen it takes over) rather than filled.
bool MayStroke(const CDataSolid& s, int scale) {
  if (s.penStyle == 111) return true;
  if (s.penStyle > 100) return false;
  if (SolidCollapsesToLine(s)) return true;
  if (scale == kUnplaced) return false;
  if (scale == kAnyScale) return true;
  const auto& c = s.corners;
  const double reach =
      std::max(std::hypot(c[1].x - c[2].x, c[1].y - c[2].y), std::hypot(c[2].x - c[3].x, c[2].y - c[3].y));
  // Placed, each distance shrinks at most by the magnification.
  return !(reach * std::ldexp(1.0, scale) >= kCollapsedReach);
}

/// True when a text is drawn as a picture: a placed copy takes it so by
/// its text alone, as a file read does.
bool DrawnAsPicture(const CDataMoji& t, int scale) {
  return scale == kUnplaced ? t.isImageText == 1 : t.text.starts_with(kImageTextPrefix);
}

bool TakesOverState(const CData& entity, const BlockList& blocks, StateTakingDefinitions& definitions, int depth,
                    int scale) {
  const std::type_info& type = typeid(entity);
  if (type == typeid(CDataSen) || type == typeid(CDataEnko)) return false;
  if (type == typeid(CDataTen)) return entity.penStyle == kSpecialPointStyle;
  if (type == typeid(CDataSolid)) {
    // Fills take the brush they set and no pen.
    return MayStroke(static_cast<const CDataSolid&>(entity), scale);
  }
  if (type == typeid(CDataMoji)) {
    const auto& t = static_cast<const CDataMoji&>(entity);
    return t.selected != 0 || DrawnAsPicture(t, scale) || HasEscapes(t.text);
  }
  if (type == typeid(CDataSunpou)) {
    // Its lines set their pens; its end marks and text may take over.
    const auto& d = static_cast<const CDataSunpou&>(entity);
    return d.selected != 0 || TakesOverState(d.points[2], blocks, definitions, depth, scale) ||
           TakesOverState(d.points[3], blocks, definitions, depth, scale) ||
           TakesOverState(d.text, blocks, definitions, depth, scale);
  }
  if (type == typeid(CDataBlock)) {
    // The frame sets its own pen.
    const auto& insertion = static_cast<const CDataBlock&>(entity);
    const CDataList* definition = FirstDefinitionNumbered(blocks, insertion.blockNumber);
    if (!definition) return false;
    if (depth >= kMaxStateNesting) return true;
    const int members = MemberScale(scale, insertion);
    // A definition met again while it is asked about counts as taking over.
    const auto [it, added] = definitions.try_emplace(std::pair{definition, members}, true);
    if (!added) return it->second;
    bool takes = false;
    for (const auto& member : definition->members)
      if ((takes = TakesOverState(*member, blocks, definitions, depth + 1, members))) break;
    definitions[std::pair{definition, members}] = takes;
    return takes;
  }
  return true;
}

/// `definitions`: per definition position, what it may set, kUnknown
/// before it is asked about.
constexpr std::uint8_t kUnknownSetters = 0xFF;

unsigned SettersOf(const CData& entity, const BlockList& blocks, std::vector<std::uint8_t>& definitions, int depth) {
  const std::type_info& type = typeid(entity);
  if (type == typeid(CDataSen) || type == typeid(CDataEnko) || type == typeid(CDataSolid)) return kW;
  if (type == typeid(CDataTen)) return 0;
  if (type == typeid(CDataMoji)) return HasEscapes(static_cast<const CDataMoji&>(entity).text) ? kS : 0;
  if (type == typeid(CDataSunpou)) return kW | (HasEscapes(static_cast<const CDataSunpou&>(entity).text.text) ? kS : 0);
  if (type == typeid(CDataBlock)) {
    std::size_t position = blocks.size();
    ForEachDefinitionNumbered(blocks, static_cast<const CDataBlock&>(entity).blockNumber, [&](std::size_t k) {
      position = k;
      return false;
    });
    if (position == blocks.size()) return kW;
    if (depth >= kMaxStateNesting) return kW | kS;
    std::uint8_t& known = definitions[position];
    if (known != kUnknownSetters) return known;
    // A definition met again while it is asked about counts as setting
    // both.
    known = kW | kS;
    unsigned setters = kW;
    for (const auto& member : blocks[position]->members) setters |= SettersOf(*member, blocks, definitions, depth + 1);
    definitions[position] = static_cast<std::uint8_t>(setters);
    return setters;
  }
  return kW | kS;
}

}  // namespace

bool SolidCollapsesToLine(const CDataSolid& s) {
  const auto& c = s.corners;
  auto same = [](const GeoPoint2& a, const GeoPoint2& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-4;
  };
  return same(c[2], c[1]) && same(c[3], c[2]);
}

DrawPass DrawPassOf(const CData& entity) {
  // typeid is cheaper than a cast here, which runs for every entity.
  const std::type_info& type = typeid(entity);
  if (type == typeid(CDataSolid)) return DrawPass::Solid;
  if (type == typeid(CDataSunpou)) return DrawPass::Dimension;
  if (type == typeid(CDataMoji) && static_cast<const CDataMoji&>(entity).isImageText == 1) return DrawPass::ImageText;
  return DrawPass::Other;
}

bool TakesOverCanvasState(const CData& entity, const BlockList& blocks, StateTakingDefinitions& definitions) {
  return TakesOverState(entity, blocks, definitions, 0, kUnplaced);
}

bool StateEffects::Printing() const { return canvas_.printing; }

unsigned StateSettersOf(const CData& entity, const BlockList& blocks, std::vector<std::uint8_t>& definitions) {
  if (definitions.size() != blocks.size()) definitions.assign(blocks.size(), kUnknownSetters);
  return SettersOf(entity, blocks, definitions, 0);
}

StateEffect StateEffects::Effect(const CData& entity, int dimmed, const DrawColourMode* mode, int selected,
                                 int depth, Placing placing) {
  const TDPrnCanvas2d& canvas = canvas_;
  const bool printing = canvas.printing;
  const bool shownSelected = (selected < 0 ? static_cast<int>(entity.selected) : selected) != 0 && !printing;
  const std::type_info& type = typeid(entity);

  if (type == typeid(CDataSen) || type == typeid(CDataEnko)) {
    // Its width, then its colour and line type (waves: no dashes).
    if (SkippedAsAuxiliary(canvas, entity.penStyle, entity.penColour)) return {};
    return Sets(kW | kPen);
  }

  if (type == typeid(CDataTen)) {
    const auto& p = static_cast<const CDataTen&>(entity);
    // A placed point's scale is its own (1 for 0) times the insertions'
    // factors, which may come to 0: it is drawn, but not surely.
    const bool placed = placing.scale != kUnplaced;
    const double scale = placed && p.scale == 0.0 ? 1.0 : p.scale;
    if (SkippedAsAuxiliary(canvas, p.penStyle, p.penColour) || !(scale > 0.0)) return {};
    StateEffect e;
    if (shownSelected)
      e = {};
    else if (dimmed != 0 && !printing)
      e = Sets(kD);
    else if (mode)
      e = Sets(kD, DashesRead(canvas, p.penStyle));
    else if (dimmed != 0)
      e = Sets(kPen);
    else if (printing)
      e = Sets(kPen, DashesRead(canvas, p.penStyle));
    // A mark draws its lines in its colour, solid, with the width it
    // finds.
    if (p.penStyle == kSpecialPointStyle) e = Then(e, Sets(kPen, kW | DashesRead(canvas, 1)));
    if (placed) e.sure = 0;
    return e;
  }

  if (type == typeid(CDataSolid)) {
    const auto& s = static_cast<const CDataSolid&>(entity);
    if (printing && canvas.skipAuxiliary && s.penColour == kAuxiliaryColour) return {};
    std::uint8_t pen;
    if (shownSelected || (dimmed != 0 && !printing) || (mode && (mode->solids == 0 || dimmed != 0)) || dimmed != 0)
      pen = kPen;
    else
      pen = s.penColour >= 10 ? kP : 0;  // its own colour: the pen's only from 10 on
    // Lines and arcs take the pen colour and dashes they find unless set;
    // the width ends at 1.
    const bool stroked = MayStroke(s, placing.scale);
    return Sets(static_cast<std::uint8_t>(kW | pen), stroked ? static_cast<std::uint8_t>(kPen & ~pen) : 0);
  }

  if (type == typeid(CDataMoji)) {
    const auto& t = static_cast<const CDataMoji&>(entity);
    if (SkippedAsAuxiliary(canvas, t.penStyle, t.penColour)) return {};
    const bool imageText = DrawnAsPicture(t, placing.scale);
    // The frames of selected texts and of missing pictures take the width.
    if (shownSelected && imageText) return Sets(kPen, kW);
    StateEffect e = Sets(kPen);
    if (shownSelected)
      e.reads |= kW;
    else if (printing && !mode && dimmed == 0)
      e.reads |= DashesRead(canvas, t.penStyle);
    if (t.text.empty()) return e;
    if (imageText) {
      if (!printing) e.reads |= kW;
      return e;
    }
    // A text too low to read shows its box in a pen of its own and gives
    // the width back as it was.  Escapes may save a style and restore one.
    if (HasEscapes(t.text)) {
      e.may |= kS;
      e.reads |= kS;
    }
    return e;
  }

  if (type == typeid(CDataSunpou)) {
    const auto& d = static_cast<const CDataSunpou&>(entity);
    if (SkippedAsAuxiliary(canvas, d.penStyle, d.penColour)) return {};
    // The dimension's own selection decides how its line and text show.
    int shown = 0, partsDimmed = dimmed;
    if (shownSelected) {
      shown = 1;
    } else if (mode && mode->dimensions != 0 && dimmed == 0) {
      shown = -1;
      partsDimmed = 0;
    }
    auto part = [&](const CData& of, int partSelected) {
      return Part(Effect(of, partsDimmed, mode, partSelected, depth, placing), placing);
    };
    StateEffect e = part(d.auxLine1, -1);
    e = Then(e, part(d.auxLine2, -1));
    e = Then(e, part(d.line, shown));
    e = Then(e, part(d.points[2], -1));
    e = Then(e, part(d.points[3], -1));
    return Then(e, part(d.text, shown));
  }

  if (type == typeid(CDataBlock)) {
    const auto& b = static_cast<const CDataBlock&>(entity);
    const CDataList* definition = FirstDefinitionNumbered(blocks_, b.blockNumber);
    if (!definition) return {};
    // The members take the insertion's selected flag; the frame comes last.
    StateEffect e = Definition(*definition, dimmed, selected < 0 ? static_cast<int>(b.selected) : selected, depth + 1,
                               Placing{MemberScale(placing.scale, b), placing.partly});
    if (blockFrames_ != 0) e = Then(e, StateEffect{0, kW | kPen, 0});
    return e;
  }
  return kUnknownEffect;
}

StateEffect StateEffects::Part(StateEffect effect, Placing placing) {
  if (placing.partly) effect.sure = 0;
  return effect;
}

StateEffect StateEffects::Definition(const CDataList& definition, int dimmed, int selected, int depth,
                                     Placing placing) {
  // A definition met again on its own path is not drawn there; as one
  // drawn elsewhere it is what nothing is known of.
  if (depth >= kMaxStateNesting || std::find(visiting_.begin(), visiting_.end(), &definition) != visiting_.end())
    return kUnknownEffect;
  const DefinitionKey key{&definition, (dimmed != 0 ? 1 : 0) | (selected != 0 ? 2 : 0) | (placing.partly ? 4 : 0),
                          placing.scale};
  if (const auto it = definitions_.find(key); it != definitions_.end()) return it->second;
  visiting_.push_back(&definition);
  StateEffect e;
  for (const auto& member : definition.members) {
    // Arc solids are never culled.
    const CData& m = *member;
    const bool culls = !(typeid(m) == typeid(CDataSolid) && m.penStyle > 100);
    const StateEffect effect = Effect(m, dimmed, colourMode_, selected, depth, placing);
    e = Then(e, culls ? Part(effect, placing) : effect);
  }
  visiting_.pop_back();
  definitions_.emplace(key, e);
  return e;
}

}  // namespace entitydraw
