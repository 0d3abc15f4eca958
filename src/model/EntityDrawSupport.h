#pragma once
/// Rules shared by the drawing of every entity class: the auxiliary test,
/// the pen widths from the document's tables, the colour precedence of
/// lines and arcs, and the colour-mode rule.  Internal to the model.

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "geometry/GeoRecords.h"
#include "model/EntityTypes.h"

class CData;
class CJwwDoc;
class QPainter;
class TDPrnCanvas2d;
struct DrawColourMode;

namespace entitydraw {

inline constexpr std::uint32_t kSelectedArgb = 0xFFFF0000;
inline constexpr std::uint32_t kMonochromeArgb = 0xFF000000;
inline constexpr std::uint32_t kDimmedArgb = 0xFF808080;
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

/// True when what the entity paints may depend on what the entity drawn
/// before it left in the canvas: the pen width of point marks and of the
/// frames of selected texts and missing pictures, the pen colour and line
/// type of solids drawn as a line or an arc, the text style that a text's
/// escapes restore, and what the members of the definition an insertion
/// shows take over.  False only where the entity sets everything it paints
/// with.  `definitions` keeps the answers for the definitions of `blocks`
/// (definitions that insert each other, and those nested too deep, count
/// as taking over).
using StateTakingDefinitions = std::unordered_map<const CDataList*, bool>;
bool TakesOverCanvasState(const CData& entity, const BlockList& blocks, StateTakingDefinitions& definitions);

}  // namespace entitydraw
