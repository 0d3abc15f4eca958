#pragma once
/// Editing: extends or trims two lines to meet at their crossing (left
/// button only).

#include "commands/LinePairCommand.h"
#include "model/CSunpouZokusei.h"

class CommandEditTrimV : public LinePairCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditTrimV;

  CommandEditTrimV(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  bool RightButtonPicks() const override { return false; }
  const char* FirstLinePicked() const override { return "線分1を選択しました"; }
  bool Join(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2, bool right) override;
};
