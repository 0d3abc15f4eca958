#pragma once
/// Wiring takeoff: the wiring dimension picked (the first hit with the
/// left button, the last with the right) becomes the wiring template and
/// is shown on the wiring page, where several circuits can then be chosen
/// for the following runs.  Hands control back to the command current
/// before it.

#include "commands/TakeoffPickCommand.h"

class CommandAddSunpouMultNoHaisen : public TakeoffPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouMultNoHaisen;

  CommandAddSunpouMultNoHaisen(ViewHost* view, TDPrnCanvas2d* canvas);

 protected:
  void Pick(bool left, unsigned flags, int x, int y) override;
};
