#pragma once
/// Quantity and area takeoff: area rectangle (width × height).

#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpouMenseki2 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouMenseki2;

  CommandAddSunpouMenseki2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from step 1 back to step 0, at any other step the last
  /// change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Empties the prompts and appends the corner prompts with a text
  /// placement (x · u · a · a · c · a · a); the title and the step stay.
  void SetCornerPrompts();

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;
};
