#pragma once
/// Wiring takeoff with the text placed apart: the wiring dimension of
/// `CommandAddSunpouE1` (its own undo step at once), then a click places
/// its text with a circle of the general record's riser factor as radius,
/// a leader and an underline that carry the text's wiring code; the
/// placement is a second undo step.  A riser's text is placed the same way.
///
/// Steps 0 and 1 the line; 4 the text point; 6 point B of a centre pick
/// for the text point.

#include "takeoff/CommandAddSunpouAndLine.h"

class CommandAddSunpouE2 : public CommandAddSunpouAndLine {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouE2;
  static constexpr int kWiringTextCentreStep = 6;

  CommandAddSunpouE2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// A text still waiting is left where it is; step 0.  The pipe page is
  /// left as it is.
  void Begin() override;
  /// At the text step: nothing while no text waits; else the general
  /// record's text size "width-height-spacing" in the status line, then the
  /// placement preview.
  void DrawPreview(unsigned flags, int x, int y) override;

 protected:
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  const CSunpouZokusei& BuiltRecord(const MainFrameRecords& records) const override;
  TextPlacementRules PlacementRules() const override;
};
