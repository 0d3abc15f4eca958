#pragma once
/// The base of the commands that change two picked lines in place (corner,
/// chamfer and fillet): the first line at step 0, the second at step 1,
/// then back to step 0 with both lines deselected.  A circle or arc picked
/// as the first line is refused with a hint to the arc stretch.

#include "commands/DrawingCommand.h"
#include "model/EntityHandle.h"

class CDataSen;

class LinePairCommand : public DrawingCommand {
 public:
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape at step 1 also deselects the first line.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The first line is dropped.
  bool OnEntitiesRebuilt() override;

  /// The first line and its pick point (drawing coordinates).
  EntityHandle FirstLine;
  GeoPoint2 FirstPick;

 protected:
  LinePairCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;

  /// Whether the right button picks too.
  virtual bool RightButtonPicks() const { return true; }
  /// "図形を選択しました" or the command's own text: the status bar's hint
  /// once the first line is picked (`ShowStepHint`).
  virtual const char* FirstLinePicked() const = 0;
  /// Changes the two lines (line 2 normalised: its first end has the
  /// smaller x); false when nothing changed.  The lines are copies: the
  /// drawing's lines take their ends only when the join succeeds.
  virtual bool Join(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2, bool right) = 0;

  /// Both lines end at their crossing, each keeping the part of its pick
  /// point; "<<選択した２線分は、平行である可能性があります。>>" when they do
  /// not cross.
  bool MakeCorner(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2);
  /// Gives the entity new end points.
  static void SetEnds(CDataSen& line, const CGeoLine& ends);

 private:
  void Pick(bool right, unsigned flags, int x, int y);
};
