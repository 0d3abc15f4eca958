#pragma once
/// Drawing: place the chosen block.  Every click (free point, found point,
/// or with a right drag the midpoint of a segment) places one insertion of
/// the main frame's current block with the edit page's scale and rotation,
/// on the write layer with the current pen, as one undo level; the command
/// stays current.  No block chosen, or one the drawing has no definition
/// for: the error "参照データがありません。\nブロックデータを追加してください。"
/// and nothing is placed.

#include <memory>

#include "commands/DrawingCommand.h"
#include "model/CSunpouZokusei.h"

class CDataBlock;

class CommandAddMark : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddMark;

  CommandAddMark(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The outline of the insertion at the cursor.
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  /// An insertion of the current block at the point, scaled and turned by
  /// the edit page, its extent computed; null when no block is chosen or
  /// the drawing has no definition of it.
  std::unique_ptr<CDataBlock> InsertionAt(GeoPoint2 point) const;
};
