#pragma once
/// The build of a pipe takeoff dimension that the pipe commands share.

#include <string>

class CDataSen;
class CDataSunpou;
class MouseListener;

/// How the dimension ends.
enum class PipeFinish {
  /// Its own undo step at once; the view shows its cached picture.
  Commit,
  /// In the drawing without an undo step: its text waits for a placement
  /// click (`PendingTakeoffText`).
  HoldForText,
};

/// Measures `line` with a copy of the general record (mode 0: codes, pens,
/// length text, the write layer), gives it `text` when that is not empty,
/// writes the digits in full width when the record's `SunpouFlg` has 8,
/// appends it and follows its text with the count of the pipe page's "＆"
/// field (a riser 1.5H with "×2" or "2" reads 1.5H×2).  With `linkNumber`
/// the dimension's own curve number is the drawing's next link number (its
/// dot, leader and underline will share it); else it keeps the line code.
/// Returns the dimension; null, nothing changed, without the main frame's
/// tools, the document or the view's canvas, and for a "＆" text that
/// cannot follow the run as its count (`MouseListener::CountAfterRun`
/// says so in the status bar).
CDataSunpou* CreatePipeSunpou(MouseListener& command, const CDataSen& line, const std::string& text, bool linkNumber,
                              PipeFinish finish);
