#pragma once
/// Duct takeoff: the length between a start and an end point becomes a
/// duct dimension with the duct page's kind and size W × H and the duct
/// record; two picks on one point make a riser item with a typed value
/// (the riser stub and its value from the general record, as for pipes).

#include <string>

#include "takeoff/TakeoffLineCommand.h"

class CDataSunpou;

class CommandAddSunpou_d : public TakeoffLineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou_d;

  CommandAddSunpou_d(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Escape: from steps 1 to 3 back to step 0, at step 0 the last change of
  /// the drawing undone.  A: the text move (view command 33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The duct dimension of a line, its own undo step; `text` empty for the
  /// measured length.  A size that gives no code or no kind shows
  /// "寸法を指定してください！" and builds nothing (null).
  CDataSunpou* CreateDuctSunpou(const CDataSen& line, const std::string& text);

 protected:
  /// Built: step 0; refused: the step stays, the end can be given again.
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  /// The duct record.
  const CSunpouZokusei& BuiltRecord(const MainFrameRecords& records) const override;
};
