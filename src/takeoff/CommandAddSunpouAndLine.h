#pragma once
/// Pipe takeoff with the text placed apart: after the start and end point
/// (as `CommandAddSunpou`) a third click places the length text, with a dot
/// on the middle of the line, a leader and an underline that share the
/// dimension's link number.
///
/// Steps 0 to 3 as the line commands; 4 the text point; 5 point B of a
/// centre pick for the text point.  Between the end point and the text
/// point the dimension is in the drawing without an undo step; placing the
/// text, Escape, or leaving the command makes it one undo step.

#include <string>

#include "takeoff/PipeSunpouBuild.h"
#include "takeoff/TakeoffLineCommand.h"
#include "takeoff/TextPlacement.h"

class CDataSunpou;

class CommandAddSunpouAndLine : public TakeoffLineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpouAndLine;
  static constexpr int kTextStep = 4;
  static constexpr int kTextCentreStep = 5;

  CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas);
  /// The pipe page lists pipe sizes; a text still waiting is finished
  /// where it is; then the restart of the line commands.
  void Begin() override;
  /// Another command was chosen: a text still waiting stays where it is
  /// and its dimension becomes an undo step.
  void OnLeave() override;
  /// Escape: at step 0 the last change of the drawing undone; at any other
  /// step back to step 0, a waiting text finished where it is.  A: the
  /// text move (33486), which hands back to the text step.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// Step 1 the rubber band; step 4 the line from the middle of the
  /// measured line to the cursor and the text's box at the cursor.
  void DrawPreview(unsigned flags, int x, int y) override;

  /// Builds the pipe dimension of a line with the next link number: with an
  /// empty text it waits for its text point (no undo step yet), with a text
  /// (a riser) it is finished at once.
  CDataSunpou* CreatePipeSunpou(const CDataSen& line, const std::string& text);
  /// Moves the waiting text to `point` and adds its dot, leader and
  /// underline for the line `start`–`end` (none while Space is held); one
  /// undo step with the dimension; step 0.  False, nothing changed, when no
  /// text waits.
  bool PlaceSunpouText(GeoPoint2 point, GeoPoint2 start, GeoPoint2 end);

  // `Pending`: the dimension whose text waits.

 protected:
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  /// `PlaceSunpouText` for the measured line.
  bool PlaceTextAt(GeoPoint2 point) override;
  /// For the commands that share the text placement (the duct command with
  /// its text placed apart): their own catalogue entry.
  CommandAddSunpouAndLine(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);
  /// Builds the dimension of a measured line (`HoldForText`: its text
  /// waits) or of a riser (`Commit`); the pipe build with the next link
  /// number here.  Null when nothing was built.
  virtual CDataSunpou* BuildDimension(const CDataSen& line, const std::string& text, PipeFinish finish);
  /// `BuildDimension`, then the waiting text held.
  CDataSunpou* Build(const CDataSen& line, const std::string& text, PipeFinish finish);
  /// How the placement differs from the pipe command's (see TextPlacement.h).
  virtual TextPlacementRules PlacementRules() const { return {}; }
  /// A measured run whose build was refused (a "＆" that is no count)
  /// starts over at the start point, as `CommandAddSunpou` does; false
  /// keeps the end step, for the end to be given again.
  bool RefusedRunStartsOver = true;
};
