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
///
/// The commands that place their text apart share the text step
/// (`TextStep`, 4) and the step of point B of a centre pick for the text
/// point (`TextCentreStep`): `TextStepRelease` takes the point and hands it
/// to `PlaceTextAt`; the waiting item is `Pending`, finished where it is by
/// `FinishWaitingText` (Escape, leaving the command).

#include <string>
#include <vector>

#include "geometry/GeoRecords.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "takeoff/TakeoffInput.h"
#include "takeoff/TextPlacement.h"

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
  /// A waiting item went with the rebuilt entities: nothing waits.
  bool OnEntitiesRebuilt() override;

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
  /// The modifier flags of the last release.
  unsigned ReleaseFlags = 0;
  /// The text point, also point A of a centre pick for it.
  GeoPoint2 TextPoint;
  /// The item whose text waits for its point.
  PendingTakeoffText Pending;

  /// What a measured quantity wrote: its text, nothing for want of length
  /// or area, or nothing because the page's fields make no text that reads
  /// as them (the status bar says so), for the quantity to be measured anew.
  enum class Written { Text, NothingMeasured, Refused };

 protected:
  TakeoffLineCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// A line was measured: `riserText` is empty for a measured length and
  /// holds the entered value for a riser stub.  Builds the item and sets
  /// the next step.
  virtual void Measured(const CDataSen& line, const std::string& riserText, bool riser) = 0;
  /// A release at a step before `TextStep`: here the line's steps 0 to 3.
  virtual void PointRelease(bool left, unsigned flags, int x, int y);
  /// A release at `TextStep` or later: here `TextStepRelease`.
  virtual void OnLaterRelease(bool left, unsigned flags, int x, int y) { TextStepRelease(left, flags, x, y); }
  /// What a right drag searches at a step before `TextStep`: here
  /// `PointDragRule` at the start and the end.
  virtual takeoff_input::DragRule DragRuleAt(int step) const;
  /// A start point was taken (before the step becomes 1).
  virtual void StartTaken() {}
  /// The family's record that `Zokusei` copies on every release (the
  /// general record; the duct and wiring commands give theirs).
  virtual const CSunpouZokusei& FamilyRecord(const MainFrameRecords& records) const;
  /// The record the command builds its dimensions with (their codes, the
  /// size of their texts and the full-width digits of the riser's value):
  /// the general record here; the duct and wiring commands give theirs.
  virtual const CSunpouZokusei& BuiltRecord(const MainFrameRecords& records) const;
  /// The end point as the modifier keys (and a subclass's rules) make it;
  /// here the modifier keys with `CtrlStepDeg`.
  virtual GeoPoint2 EndWithRules(GeoPoint2 end, unsigned flags) const;
  /// The end was picked on the start point: here the riser question
  /// (`takeoff_input::AskRiserValue` with `BuiltRecord`) and its stub.
  virtual void SamePointPicked(unsigned flags);
  /// The step rounding of Ctrl alone on the end point; 0 for none.
  double CtrlStepDeg = 45.0;
  /// An end point found by a right drag (a circle centre or a midpoint)
  /// takes Shift only and ends the line at once; else it goes through
  /// `EndWithRules` as any other end point.
  bool DragEndShiftOnly = true;
  /// What a right drag searches for the start and the end point: an
  /// existing point (a centre pick), a circle centre or a midpoint here;
  /// only the nearest midpoint in the wiring commands.
  takeoff_input::DragRule PointDragRule = takeoff_input::DragRule::PointCentreOrMidpoint;

  /// The main frame's tools, the document and the canvas are there.
  bool CanWork() const;

  // --- the text placed apart --------------------------------------------------------------
  /// The step of the text point.
  int TextStep = 4;
  /// The step of point B of a centre pick for the text point.
  int TextCentreStep = 6;
  /// The step rounding of Ctrl alone on the text point; 0 for none.
  double TextCtrlStepDeg = 0.0;
  /// At the text step a release does nothing while no text waits.
  bool TextStepNeedsText = false;
  /// At the text step: the free point, the found point, or by a right drag
  /// point A of a centre pick (then `TextCentreStep`), a circle centre or a
  /// midpoint; adjusted by the modifier keys about `TextStepOrigin`.  At
  /// the centre step: point B (free, or found by the drag's searches or at
  /// the release), the middle of A and B adjusted about A (Ctrl alone by
  /// 45 degrees).  Then `PlaceTextAt`; when that places nothing and nothing
  /// waits any more, step 0.  A right release that finds nothing does
  /// nothing.
  void TextStepRelease(bool left, unsigned flags, int x, int y);
  /// The origin of the modifier keys at the text step: here the middle of
  /// the measured line.
  virtual GeoPoint2 TextStepOrigin();
  /// Places the waiting text at `point`; false when nothing was placed.
  virtual bool PlaceTextAt(GeoPoint2 point) {
    (void)point;
    return false;
  }
  /// A waiting text stays where it is and becomes one undo step with its
  /// item; nothing waits any more; from the text steps back to step 0.
  void FinishWaitingText();
  /// The keys of the commands with a text placed apart: Escape at step 0
  /// undoes the last change of the drawing, at any other step goes back to
  /// step 0 with a waiting text finished where it is; A starts the text
  /// move (33486), which hands back afterwards.
  void TextStepKey(unsigned key, unsigned repeat, unsigned flags);
  /// The overlay of one rubber band from `origin` to the cursor with the
  /// modifier keys applied (`ctrlStepDeg` for Ctrl alone).
  void ShowRubberBand(GeoPoint2 origin, unsigned flags, int x, int y, double ctrlStepDeg);
  /// The overlay of these polylines (drawing coordinates) in the rubber
  /// band's colour.
  void ShowPolylines(const std::vector<std::vector<GeoPoint2>>& polylines);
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
