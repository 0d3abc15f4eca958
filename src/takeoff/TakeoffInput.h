#pragma once
/// The point rules the takeoff commands share: the right drag ("<RD→>")
/// and its searches at the press position, the modifier keys on a picked
/// point, and the riser item of a zero-length pick (the value asked
/// through the view, the stub it is written on).

#include <optional>
#include <string>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"

class CData;
class CDataSen;
class CSunpouZokusei;
class CTORMELINDoc;
class ToolHost;

namespace takeoff_input {

/// A right release more than this many pixels right of the press and less
/// than this many above or below it is a drag to the right.
inline constexpr int kRightDragPx = 50;
/// The view's text move ("文字を移動・編集"), started by the key A; it
/// hands back to the command afterwards.
inline constexpr int kTextMoveCommand = 33486;
/// Step of the Ctrl+Shift direction rounding after each restart.
inline constexpr double kAngleStepDeg = 15.0;
/// Step of the Ctrl direction rounding where a command offers it.
inline constexpr double kCtrlAngleStepDeg = 45.0;

bool IsRightDrag(ClientPoint press, int x, int y);

/// The point under the cursor in drawing coordinates (no search).
GeoPoint2 FreePoint(const CommandBaseEditer& command, int x, int y);

/// What a search at a right drag's press position found.
enum class DragFind {
  /// Nothing: the release does nothing.
  None,
  /// An existing point: point A of a centre pick (the point used is the
  /// middle of A and a second point B).
  CentreA,
  /// A circle centre or a segment midpoint, used as it is.
  Point,
};
/// The searches of a right drag at the press position, in order: an
/// existing point (only when `withCentrePick`), a circle centre, a segment
/// midpoint.
DragFind SearchAtRightDrag(CommandBaseEditer& command, unsigned flags, bool withCentrePick, GeoPoint2& found);
/// The existing point at a client position (a plain right click).
std::optional<GeoPoint2> SnapPoint(CommandBaseEditer& command, unsigned flags, int x, int y);

/// What a right drag to the right searches at the press position.
enum class DragRule {
  /// No drag: a right release is a plain right click.
  None,
  /// A segment midpoint only.
  Midpoint,
  /// A circle centre, then a segment midpoint.
  CentreOrMidpoint,
  /// An existing point (point A of a centre pick), then a circle centre,
  /// then a segment midpoint.
  PointCentreOrMidpoint,
};
/// The point of a release at a step that takes a point: the free point
/// (left button); for a right drag to the right the searches of `rule` at
/// the press position; else the existing point at the release position.
/// `Point` with the point in `found`, `CentreA` with point A of a centre
/// pick, `None` when a right release found nothing.
DragFind TakeReleasePoint(CommandBaseEditer& command, bool left, unsigned flags, int x, int y, DragRule rule,
                          GeoPoint2& found);

/// The modifier keys on `point` picked from `origin`, tested in this order:
/// Ctrl+Shift rounds the direction half up to a multiple of `stepDeg` (a
/// step of 0 or less counts as 15) and projects the distance onto it
/// (distance × cos of the difference); Ctrl alone does the same with
/// `ctrlStepDeg` when that is positive, else nothing; Shift alone makes the
/// leg vertical when it rises more than it runs, else horizontal.
GeoPoint2 ApplyModifierKeys(GeoPoint2 origin, GeoPoint2 point, unsigned flags, double stepDeg, double ctrlStepDeg);

/// Closer than 0.01: a zero-length pick.
bool SamePoint(GeoPoint2 a, GeoPoint2 b);
GeoPoint2 Middle(GeoPoint2 a, GeoPoint2 b);

/// The end of a riser stub from `start`: start + (10, 17.3) × factor, or
/// minus that offset with `reversed` (Shift held).
GeoPoint2 RiserStubEnd(GeoPoint2 start, double factor, bool reversed);
/// The riser value dialog, opened through the view with the general
/// record's `TachiagariH`; on OK the entered text becomes `TachiagariH` and
/// is returned.  Nothing on cancel, for a blank text, or without a view or
/// tools.  A value is taken only when the bar that totals the riser counts
/// the text written for it with `built`, the record the command builds its
/// dimension with, as the number the value reads
/// (`SunpouGroupCode::RiserValueCounted`): any other ("表示", "２＊",
/// "[a]2[b]") is told in the status bar (a refusal noted,
/// `MouseListener::NoteRefusalShown`) and the dialog stays open.
std::optional<std::string> AskRiserValue(CommandBaseEditer& command, const CSunpouZokusei& built);

CDataSen LineOf(GeoPoint2 start, GeoPoint2 end);

/// The marker of a counted point: a translucent red ring (solid style 106,
/// outer radius 4, inner radius 2, drawing units) at `centre`, appended
/// with the current pen and carrying the quantity flag.  Null when the
/// document refuses it.
CData* AddRingMarker(CTORMELINDoc& doc, GeoPoint2 centre);

/// Tells in the status bar that the page's name, size and × field make no
/// quantity text that reads back as them, so nothing was written (a
/// refusal noted, `MouseListener::NoteRefusalShown`).
void TellUnwritableQuantityText(const std::string& name, const std::string& size, const std::string& typed);

}  // namespace takeoff_input

class CToolDlgSunpou;

namespace takeoff_input {
/// The pipe page lists pipe sizes (mode 0, label "サイズ") or accessories
/// (mode 1, label "名称"); its widget shows it again.  Nothing without the
/// main frame's tools.
void SetPipePageMode(CommandBaseEditer& command, int mode);
}  // namespace takeoff_input
