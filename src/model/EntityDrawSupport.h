#pragma once
/// Rules shared by the drawing of every entity class: the auxiliary test,
/// the pen widths from the document's tables, the colour precedence of
/// lines and arcs, and the colour-mode rule.  Internal to the model.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/GeoRecords.h"
#include "model/EntityTypes.h"

class CData;
class CDataList;
class CDataSolid;
class CJwwDoc;
class QPainter;
class TDPrnCanvas2d;
struct DrawColourMode;

namespace entitydraw {

inline constexpr std::uint32_t kSelectedArgb = 0xFFFF0000;
inline constexpr std::uint32_t kMonochromeArgb = 0xFF000000;
inline constexpr std::uint32_t kDimmedArgb = 0xFF808080;
/// Line type of a special point, whose code chooses a mark.
inline constexpr int kSpecialPointStyle = 100;
/// Line type of auxiliary lines, left off paper with the skip flag.
inline constexpr int kAuxiliaryLineType = 9;
/// Pen colour of auxiliary entities, left off paper with the skip flag.
inline constexpr int kAuxiliaryColour = 9;

/// The entry of a per-colour table for a pen colour.  Tables are indexed
/// modulo their real size, so every colour number finds an entry.
template <typename T, std::size_t N>
T TableEntry(const std::array<T, N>& table, int colour) {
  return table[static_cast<std::size_t>(colour < 0 ? -colour : colour) % N];
}

/// While printing with the skip-auxiliary flag: line type 9 or pen colour
/// 9 is left out.
bool SkippedAsAuxiliary(const TDPrnCanvas2d& canvas, int lineType, int penColour);

/// True when the entity is drawn in the selection's colours.  The
/// selection is a state of the screen: on paper and in every export (PDF,
/// pictures, SVG, the clipboard's copy of an export) an entity is drawn as
/// it is whatever is selected, so what leaves the program does not depend
/// on the selection.
bool DrawnSelected(const TDPrnCanvas2d& canvas, const CData& entity);

/// The world window as the clipping helpers take it (xmin, ymin, xmax,
/// ymax).
CGeoLine WorldWindowRect(const TDPrnCanvas2d& canvas);

/// True when the box (minimum corner and size) reaches into the window.
bool BoxTouchesWindow(const TDPrnCanvas2d& canvas, const EntityBox& box);

/// True when the four-corner shape reaches into the window
/// (`QuadTouchesRect` with the window); a shape whose bounds lie apart from
/// the window, as most do when zoomed in, is answered from the bounds.
bool QuadTouchesWindow(const TDPrnCanvas2d& canvas, const GeoPoint2 quad[4]);

/// Opaque ARGB of the print colour table entry of a colour.
std::uint32_t PrintArgb(const CJwwDoc& doc, int colour);

/// Which colour the colour-mode rule gives an entity of a kind.
enum class ModeColour { Fallback, Fixed, Own };
ModeColour PickModeColour(const DrawColourMode& mode, std::uint8_t kindFlag, int dimmed);

/// Pen width of lines and arcs (world millimetres for `SetPenWidth`).
double LinePenWidthMm(const TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity);

/// Pen colour and line type of lines and arcs by the precedence selected
/// (`DrawnSelected`), dimmed on screen, colour mode (`kindFlag` of the
/// record), dimmed on paper, print table, palette; then the line type with
/// dash scale 1.
void SetLinePen(TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity, int dimmed,
                const DrawColourMode* colourMode, std::uint8_t DrawColourMode::*kindFlag);

/// Pen width of lines and arcs in the selection picture.
double HighlightPenWidthMm(const TDPrnCanvas2d& canvas, const CJwwDoc& doc, const CData& entity);

/// Line types 10 to 15 draw as wave lines and wave arcs.
inline bool IsWaveLineType(int lineType) { return lineType >= 10 && lineType <= 15; }

/// The four sides of a four-corner shape, closed.
void DrawQuadOutline(TDPrnCanvas2d& canvas, QPainter& painter, const GeoPoint2 quad[4]);

/// The corners of an axis-parallel box in the order of a four-corner shape.
void BoxCorners(const EntityBox& box, GeoPoint2 quad[4]);

/// True when the four-corner shape lies wholly inside the world window.
bool QuadInsideWindow(const TDPrnCanvas2d& canvas, const GeoPoint2 quad[4]);

/// True when a four-corner solid's last three corners coincide: it is
/// drawn as a line.
bool SolidCollapsesToLine(const CDataSolid& solid);

/// The pass of `CJwwDoc::DrawAll` that draws an entity: pictures first,
/// then solids, then lines, texts and everything else, dimensions last.
enum class DrawPass : unsigned char { ImageText = 0, Solid = 1, Other = 2, Dimension = 3 };
inline constexpr int kDrawPasses = 4;
DrawPass DrawPassOf(const CData& entity);

/// True when what the entity paints may depend on what the entity drawn
/// before it left in the canvas: the pen width of point marks and of the
/// frames of selected texts and missing pictures, the pen colour and line
/// type of solids drawn as a line or an arc, the text style that a text's
/// escapes restore, and what the members of the definition an insertion
/// shows take over.  False only where the entity sets everything it paints
/// with.  `definitions` keeps the answers for the definitions of `blocks`
/// (definitions that insert each other, and those nested too deep, count
/// as taking over), by definition and by how far the insertions around
/// them magnify them (a solid drawn as a line once it is placed small
/// enough takes over the pen).
using StateTakingDefinitions = std::map<std::pair<const CDataList*, int>, bool>;
bool TakesOverCanvasState(const CData& entity, const BlockList& blocks, StateTakingDefinitions& definitions);

/// What drawing an entity does with the canvas states that the entities
/// hand on to each other (`CanvasStateBits`): those it sets whenever it is
/// drawn, whatever they were (`sure`); those it may set (`may`, holding
/// `sure`); and those whose values as the entity before it left them what
/// it paints or sets depends on (`reads`).  The brush, the current text
/// style and the current point are no such states: every entity sets them
/// before it uses them.
struct StateEffect {
  std::uint8_t sure = 0;
  std::uint8_t may = 0;
  std::uint8_t reads = 0;
};

/// Of the states that some drawing of the entity may set, in any pass and
/// settings, those kept apart by the drawing's lists of setters: the pen
/// width and the saved text style (every entity may set the pen colour and
/// the dashes).  Insertions count as setting the pen width (their frames
/// do).  `definitions` keeps the answers for the definitions, by position
/// (empty at first).
unsigned StateSettersOf(const CData& entity, const BlockList& blocks, std::vector<std::uint8_t>& definitions);

/// The effects of drawing entities in one pass of `CJwwDoc::DrawAll`
/// through `canvas` (its settings: paper or screen, monochrome, skipping
/// the auxiliary), `blockFrames` and `colourMode`, for an entity that is
/// drawn (not left out for lying outside the window).
///
/// The members of a definition are drawn as an insertion places them: a
/// point of scale 0 is drawn at the insertion's scale, a solid placed
/// small enough is drawn as a line, a text of a picture is a picture.  On
/// screen each part of an insertion or a dimension that lies partly
/// outside the window may cull itself, so none but the arc solids, which
/// are never culled, surely sets what it sets for the parts after it.
class StateEffects {
 public:
  StateEffects(const TDPrnCanvas2d& canvas, const BlockList& blocks, int blockFrames,
               const DrawColourMode* colourMode)
      : canvas_(canvas), blocks_(blocks), blockFrames_(blockFrames), colourMode_(colourMode) {}
  /// `partlyShown`: on screen, the entity may lie partly outside the
  /// window.
  StateEffect Of(const CData& entity, int dimmed, bool partlyShown = false) {
    return Effect(entity, dimmed, colourMode_, -1, 0, Placing{kUnplaced, partlyShown && !Printing()});
  }

  /// How far the insertions around an entity magnify it: at least 2 to
  /// this power along either axis; not placed (an entity of the list), or
  /// by no scale known.
  static constexpr int kUnplaced = -1 << 30;
  static constexpr int kAnyScale = 1 << 30;

 private:
  /// How the entity is placed: the magnification, and whether its parts
  /// may cull themselves.
  struct Placing {
    int scale;
    bool partly;
  };
  bool Printing() const;
  /// `selected`: the selected flag the entity is drawn with (below 0 its
  /// own).
  StateEffect Effect(const CData& entity, int dimmed, const DrawColourMode* mode, int selected, int depth,
                     Placing placing);
  StateEffect Definition(const CDataList& definition, int dimmed, int selected, int depth, Placing placing);
  /// What a part of an insertion or a dimension surely does, as placed.
  static StateEffect Part(StateEffect effect, Placing placing);

  const TDPrnCanvas2d& canvas_;
  const BlockList& blocks_;
  int blockFrames_;
  const DrawColourMode* colourMode_;
  /// The effects of the definitions by how they are drawn (dimmed,
  /// selected, partly culled, magnified), and the definitions being
  /// looked into.
  struct DefinitionKey {
    const CDataList* definition;
    int flags;
    int scale;
    bool operator==(const DefinitionKey&) const = default;
  };
  struct DefinitionKeyHash {
    std::size_t operator()(const DefinitionKey& k) const {
      return std::hash<const void*>()(k.definition) ^ (static_cast<std::size_t>(k.scale) * 31 + k.flags) * 0x9E3779B9u;
    }
  };
  std::unordered_map<DefinitionKey, StateEffect, DefinitionKeyHash> definitions_;
  std::vector<const CDataList*> visiting_;
};

}  // namespace entitydraw
