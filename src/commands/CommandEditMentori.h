#pragma once
/// Editing: chamfers (left button) or rounds with an arc (right button)
/// the corner of two lines, by the distances of the distance page (full
/// size); a plain corner while no distance is set.

#include "commands/LinePairCommand.h"
#include "model/CSunpouZokusei.h"

class CommandEditMentori : public LinePairCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::EditMentori;

  CommandEditMentori(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  const char* FirstLinePicked() const override { return "図形を選択しました"; }
  bool Join(CDataSen& line1, GeoPoint2 pick1, CDataSen& line2, GeoPoint2 pick2, bool right) override;
};
