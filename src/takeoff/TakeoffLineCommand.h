#pragma once
/// The two-point measuring that the line takeoff commands share: a start
/// and an end point, each free (left button), found (right button) or the
/// middle of two points (a right drag onto an existing point, then point
/// B), the modifier keys on the end point, and the riser item of two picks
/// on the same point.
///
/// Steps: 0 start, 1 end, 2 point B of a centre pick for the start, 3 point
/// B for the end; a subclass adds its own steps from 4 on
/// (`OnLaterRelease`).  A measured line goes to `Measured`, which builds
/// the item and sets the next step.

#include <string>

#include "geometry/GeoRecords.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CDataMoji;
class CDataSen;
struct MainFrameRecords;

class TakeoffLineCommand : public CommandBaseEditer {
 public:
  /// The base restart, step 0, the angle step 15.
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Step 1: the rubber band from the start point to the cursor, with the
  /// modifier keys applied.
  void DrawPreview(unsigned flags, int x, int y) override;

  GeoPoint2 StartPoint;
  GeoPoint2 EndPoint;
  /// Point A of a centre pick.
  GeoPoint2 PointA;
  /// Step of the Ctrl+Shift direction rounding, degrees.
  double StepAngleDeg = 15.0;
  /// The release position of the last release.
  ClientPoint LastPoint;
  /// Its own copy of the general record, taken on every release.
  CSunpouZokusei Zokusei;

 protected:
  TakeoffLineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// A line was measured: `riserText` is empty for a measured length and
  /// holds the entered value for a riser stub.  Builds the item and sets
  /// the next step.
  virtual void Measured(const CDataSen& line, const std::string& riserText, bool riser) = 0;
  /// A release at a step after 3.
  virtual void OnLaterRelease(bool left, unsigned flags, int x, int y) {
    (void)left, (void)flags, (void)x, (void)y;
  }
  /// The family's record that `Zokusei` copies on every release (the
  /// general record; the duct and wiring commands give theirs).
  virtual const CSunpouZokusei& FamilyRecord(const MainFrameRecords& records) const;
  /// The end point as the modifier keys (and a subclass's rules) make it;
  /// here the modifier keys with `CtrlStepDeg`.
  virtual GeoPoint2 EndWithRules(GeoPoint2 end, unsigned flags) const;
  /// The end was picked on the start point: here the riser question and
  /// its stub.
  virtual void SamePointPicked(unsigned flags);
  /// The step rounding of Ctrl alone on the end point; 0 for none.
  double CtrlStepDeg = 45.0;
  /// An end point found by a right drag (a circle centre or a midpoint)
  /// takes Shift only and ends the line at once; else it goes through
  /// `EndWithRules` as any other end point.
  bool DragEndShiftOnly = true;
  /// A right drag onto an existing point starts a centre pick; without it
  /// a right drag takes only circle centres and midpoints.
  bool CentrePick = true;

  /// The main frame's tools, the document and the canvas are there.
  bool CanWork() const;
  /// The overlay of one rubber band from `origin` to the cursor with the
  /// modifier keys applied (`ctrlStepDeg` for Ctrl alone).
  void ShowRubberBand(GeoPoint2 origin, unsigned flags, int x, int y, double ctrlStepDeg);
  /// The overlay of a text placement: the measured edge `edgeFrom`–`edgeTo`,
  /// a line from `middle` to `at` and the outline of `box`.
  void ShowPlacementPreview(GeoPoint2 edgeFrom, GeoPoint2 edgeTo, GeoPoint2 middle, GeoPoint2 at,
                            const CDataMoji& box);

 private:
  void Release(bool left, unsigned flags, int x, int y);
  void ShowBand(GeoPoint2 from, GeoPoint2 to);
  /// The end point is known: modifier keys, then the riser question or the
  /// measured line.
  void TakeEnd(GeoPoint2 end, unsigned flags);
};
