#pragma once
/// Editing: moves the end of an arc nearest its pick point to the angle of
/// a target point, shortening or lengthening the arc.

#include "commands/DrawingCommand.h"
#include "model/CSunpouZokusei.h"
#include "model/EntityHandle.h"

class CDataEnko;

class CommandEditTrimArc : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimArc;

  CommandEditTrimArc(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape at step 1 also deselects the arc.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The picked arc is dropped.
  bool OnEntitiesRebuilt() override;

  /// The picked arc and its pick point.
  EntityHandle Arc;
  GeoPoint2 Pick;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// A red mark at the pick point.
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  void PickArc(unsigned flags, int x, int y);
  /// Moves the end; false with "<<伸縮できませんでした!!>>" when the target
  /// is out of reach.
  bool Stretch(CDataEnko& arc, GeoPoint2 target);
};
