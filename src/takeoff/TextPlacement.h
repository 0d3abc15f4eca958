#pragma once
/// The text placement that the takeoff commands with a separate text click
/// share (pipe, duct, wiring, length quantities, areas): the text of an
/// item just built waits, the next click moves it there and adds a dot on
/// the middle of the measured line, a leader from the dot to the text and
/// an underline under it, and the item becomes one undo step.
///
/// The waiting item is already in the drawing, appended with
/// `CTORMELINDoc::AddEntityHeld` (no undo step yet, the drawing marked
/// modified).  It is held by `PendingTakeoffText`, never by a bare
/// pointer: an undo or redo rebuilds every entity, and a temporary command
/// (the text move of key A, the attribute picks of Tab) may run while the
/// text waits, so the item is found again in the document each time it is
/// used, and when it is gone nothing waits any more.
///
///   pending.HoldDimension(doc, *dim);           // after the end point
///   ...                                          // clicks, temporary commands
///   PlaceSunpouText(doc, pending, point, start, end, spaceDown, rules);
///   // or, on Escape or when the command is left:
///   pending.Finish(doc);                         // the text stays, one undo step

#include "geometry/GeoRecords.h"
#include "model/DocumentHost.h"
#include "model/EntityHandle.h"

class CData;
class CDataMoji;
class CDataSunpou;
class CTORMELINDoc;

class PendingTakeoffText {
 public:
  /// The text part of `dimension`, an entity of `doc`, waits.
  void HoldDimension(const CTORMELINDoc& doc, const CDataSunpou& dimension);
  /// `text`, an entity of `doc` (a quantity text), waits.
  void HoldText(const CTORMELINDoc& doc, const CDataMoji& text);
  /// Nothing waits any more; the drawing is left as it is.  True when
  /// something waited.
  bool Clear() { return held_.Clear(); }
  /// Something was held and not yet placed, finished or found gone.
  bool Holds() const { return held_.Holds(); }

  /// The waiting dimension found again in `doc`; null when a text without
  /// a dimension waits, nothing waits, or the item is no longer in `doc`
  /// (then nothing waits any more).
  CDataSunpou* Dimension(CTORMELINDoc* doc);
  /// The waiting text (the dimension's text part, or the quantity text);
  /// null as for `Dimension`.
  CDataMoji* Text(CTORMELINDoc* doc);

  /// The waiting item stays where it was built and becomes its own undo
  /// step (the drawing marked modified, the views updated with `hint`).
  /// False, nothing done, when nothing waits or it is gone.
  bool Finish(CTORMELINDoc* doc, ViewUpdate hint = ViewUpdate::ShowCached);

 private:
  EntityHandle held_;
  bool isDimension_ = false;
};

/// How a command's placement differs from the pipe command's.
struct TextPlacementRules {
  /// Radius of the dot on the middle of the line.
  double dotRadius = 1.0;
  /// Space held at the click moves the text but makes no dot, leader or
  /// underline.
  bool spaceMovesTextOnly = true;
  /// The dot, leader and underline take the waiting dimension's curve
  /// number (its link number); else the text's own curve number.
  bool companionsTakeDimensionNumber = true;
  /// A waiting dimension is needed (else a waiting text is enough).
  bool needsDimension = true;
  /// How the views are updated at the end.
  ViewUpdate update = ViewUpdate::ShowCached;
};

/// Moves the waiting text to `point` (its box's bottom-left corner, with
/// the document's text base-point settings) keeping its angle, size and
/// font; unless Space is held (`spaceDown`, where the rules consult it)
/// adds, with the current pen, pen style 1 and colour 1 and the rules'
/// curve number, a circle on the middle of `start`–`end`, a leader from
/// there to the text box's first corner and an underline from its first to
/// its fourth corner.  Then nothing waits, and the item with its companions
/// is one undo step.  False, nothing changed, when nothing waits (or it is
/// gone).
bool PlaceSunpouText(CTORMELINDoc& doc, PendingTakeoffText& pending, GeoPoint2 point, GeoPoint2 start, GeoPoint2 end,
                     bool spaceDown, const TextPlacementRules& rules = {});
