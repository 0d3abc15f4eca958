#pragma once
/// Pipe takeoff along a run of points: a start point, then every next
/// point closes one leg, which becomes one pipe dimension (its own undo
/// step) at once.  A pick on the last point makes a riser item there.  A
/// run holds at most 100 points; then it starts anew.

#include <vector>

#include "geometry/GeoRecords.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpou2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou2;
  /// Points of one run.
  static constexpr std::size_t kMaxPoints = 100;

  CommandAddSunpou2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// The pipe page lists pipe sizes; the base restart; step 0 with an empty
  /// run; the angle step 15.
  void Begin() override;
  /// Step 0 also empties the run.
  void SetStep(int step) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape: without points the last change of the drawing undone; with
  /// one point back to step 0; with more the last leg undone, the run going
  /// on from the point before.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The run so far and the rubber band from its last point.
  void DrawPreview(unsigned flags, int x, int y) override;

  std::vector<GeoPoint2> Points;
  double StepAngleDeg = 15.0;
  ClientPoint LastPoint;
  /// Its own copy of the general record, taken on every release.
  CSunpouZokusei Zokusei;

 private:
  void Release(bool left, unsigned flags, int x, int y);
};
