#pragma once
/// Drawing: double line along a polyline.  Enter builds, for every
/// segment, its parallel at the first distance on the right and at the
/// second on the left, mitred at the corners (the centre line itself when
/// no parallel can be formed).  A polyline whose last point is its first
/// is closed and mitred there too.

#include "commands/PolylineCommand.h"

class CommandAddRen2Sen : public PolylineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddRen2Sen;

  CommandAddRen2Sen(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Also shows the two distances on the distance page.
  void Begin() override;

  /// The offsets of the double line to either side (drawing units).
  double Offset1 = 5.0;
  double Offset2 = 5.0;

 protected:
  void Finish() override;
};
