#pragma once
/// Duct takeoff with the text placed apart: the duct dimension of
/// `CommandAddSunpou_d` with a link number, whose length text a third click
/// places with a dot, a leader and an underline (as the pipe command with
/// its text placed apart).  A riser item is finished at once.

#include <string>

#include "takeoff/CommandAddSunpouAndLine.h"

class CommandAddSunpou_dm : public CommandAddSunpouAndLine {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou_dm;

  CommandAddSunpou_dm(ViewHost* view, TDPrnCanvas2d* canvas);

  /// Builds the duct dimension of a line with the next link number: with an
  /// empty text it waits for its text point (no undo step yet), with a text
  /// (a riser) it is finished at once.  Null, nothing built, for a size that
  /// gives no code or no kind (with "寸法を指定してください！").
  CDataSunpou* CreateDuctSunpou(const CDataSen& line, const std::string& text);

 protected:
  CDataSunpou* BuildDimension(const CDataSen& line, const std::string& text, PipeFinish finish) override;
  const CSunpouZokusei& BuiltRecord(const MainFrameRecords& records) const override;
};
