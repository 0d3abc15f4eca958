#pragma once
/// Wiring takeoff: the length between a start and an end point becomes a
/// wiring dimension with the wiring page's packed codes and count text
/// (one per circuit when the page stands on several circuits); two picks
/// on one point make a riser item with a typed value.  No centre picks: a
/// right drag takes a midpoint at the press, and Ctrl alone changes
/// nothing on the end point.

#include "takeoff/TakeoffLineCommand.h"

class CommandAddSunpouE1 : public TakeoffLineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouE1;

  CommandAddSunpouE1(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: at step 1 back to step 0, at step 0 the last change of the
  /// drawing undone.  A: the text move (view command 33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

 protected:
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  /// The wiring record.
  const CSunpouZokusei& BuiltRecord(const MainFrameRecords& records) const override;
};
