#pragma once
/// Pipe takeoff: the length between a start and an end point becomes a
/// pipe dimension with the general record's codes; two picks on one point
/// make a riser item with a typed value.

#include <string>

#include "takeoff/TakeoffLineCommand.h"

class CDataSunpou;

class CommandAddSunpou : public TakeoffLineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou;

  CommandAddSunpou(ViewHost* view, TDPrnCanvas2d* canvas);
  /// The pipe page lists pipe sizes; then the restart of the line commands.
  void Begin() override;
  /// Escape: from steps 1 to 3 back to step 0, at step 0 the last change of
  /// the drawing undone.  A: the text move (view command 33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The pipe dimension of a line, its own undo step (see
  /// `CreatePipeSunpou` in PipeSunpouBuild.h); `text` empty for the
  /// measured length.
  CDataSunpou* CreatePipeSunpou(const CDataSen& line, const std::string& text);

 protected:
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
};
