#pragma once
/// Drawing: a text written at a clicked point.  A left click takes the
/// point under the cursor, a right click the existing point nearby, a right
/// drag the midpoint of a segment; the input box opens there and the typed
/// text is written with the current text style, its bottom left corner on
/// the point.  A red stroke as high as the current text marks where the
/// last text went (nothing before the first click).

#include "commands/DrawingCommand.h"

class CommandAddText : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddText;

  CommandAddText(ViewHost* view, TDPrnCanvas2d* canvas);

  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;

  /// The point of the last accepted click.
  GeoPoint2 Position;
  /// False until the first click gave a position.
  bool HasPosition = false;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  /// The marker at the last position.
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  void ShowMarker();
  bool leftRelease_ = false;
  ClientPoint release_;
};
