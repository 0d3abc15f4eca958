#pragma once
/// What the partial erase and the stretch of takeoff lines share: step 0
/// picks a takeoff dimension of the command's own family (pipe, duct or
/// wiring) and takes its attributes into that family's tools; the picked
/// dimension is held by a handle that finds it again in the document (an
/// undo or a temporary command may run in between); the cut and stretch
/// points are free, found or the middle of two points; Escape.
///
/// A dimension of another family is refused at the pick, so that a cut or
/// a stretch never turns a duct into pipes or a pipe into wiring.

#include <optional>
#include <string>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "takeoff/TextPlacement.h"

class CDataSen;
class CDataSunpou;
class CSunpouZokusei;

enum class TakeoffLineFamily { Pipe, Duct, Wiring };

/// Whether `dimension` is a run of `family`.  Wiring runs are told by their
/// flag word 5 (their codes may take any value); pipe runs by line codes 1
/// to 19999 and duct runs by 1,000,000,001 to 1,999,999,999, neither with
/// the wiring flag.  Fittings and accessories belong to none.
bool BelongsToFamily(const CDataSunpou& dimension, TakeoffLineFamily family);

class TakeoffLineEditCommand : public CommandBaseEditer {
 public:
  /// Escape: with a dimension picked, back to step 0 (the pick is dropped,
  /// nothing undone); at step 0 the last edit of the drawing is undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The picked dimension is dropped.
  bool OnEntitiesRebuilt() override;

  TakeoffLineFamily Family() const { return family_; }
  /// The picked dimension found again in the document; null when none is
  /// picked or it is no longer there.
  CDataSunpou* PickedDimension();

 protected:
  TakeoffLineEditCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind, TakeoffLineFamily family);

  /// The view's canvas, the main frame's tools and a document are there.
  bool CanWork() const;
  /// Step 0's pick at a client position: the first takeoff dimension hit
  /// within 6 pixels on an editable layer.  One of another family is
  /// refused with "<<検索対象要素はありませんでした>>".  Otherwise its
  /// attributes go into the family's tools (pipe page and general record,
  /// duct page and duct record, wiring page with the run's count and wiring
  /// record; the write layer becomes the dimension's), `selectedText` goes
  /// to the status line as a hint of the step (`ShowStepHint`), and the
  /// dimension is selected and held.  Null when nothing was picked.
  CDataSunpou* PickDimension(unsigned flags, int x, int y, const char* selectedText);
  /// Nothing is held any more.
  void ForgetPicked() { picked_.Clear(); }
  /// The family's takeoff attribute record.
  const CSunpouZokusei& FamilyRecord() const;
  /// The length text of `dimension` laid along `line`: measured in the
  /// dimension's own group with the family's record, in full-width digits
  /// when its text is marked so, and followed by the count that the run's
  /// text carries after its length (`SunpouGroupCode::CountText`: a pipe
  /// run's "＆" text, a wiring run's count).
  std::string MeasuredText(const CDataSunpou& dimension, const CDataSen& line) const;

  /// A point of a release: free (left), found (plain right click), or by a
  /// right drag point A of a centre pick (`centreA` set) or a circle centre
  /// or a midpoint used as it is (`asFound` set).  Nothing when a right
  /// button found nothing.
  struct TakenPoint {
    GeoPoint2 point;
    bool centreA = false;
    bool asFound = false;
  };
  std::optional<TakenPoint> TakePoint(bool left, unsigned flags, int x, int y);
  /// Point B of a centre pick: free (left) or found (right).
  std::optional<GeoPoint2> TakePointB(bool left, unsigned flags, int x, int y);

 private:
  TakeoffLineFamily family_;
  /// The picked dimension (the handle finds a dimension again whether or
  /// not its text waits).
  PendingTakeoffText picked_;
};
