#pragma once
/// Length quantity takeoff: a length measured between two points becomes a
/// line and a quantity text "name－size－length" (or "name－size－multiplier
/// ×length") with the equipment's id; a third click places the text, with
/// a dot on the middle of the line, a leader and an underline.  Line, text
/// and companions are one undo step.
///
/// Steps 0 to 3 as the line takeoff commands (the line page's fixed angle
/// and length apply to the end point); 4 the text point; 6 point B of a
/// centre pick for the text point.  Between the end point and the text
/// point line and text are in the drawing without an undo step; placing
/// the text, Escape, or leaving the command makes them one.

#include <optional>
#include <string>

#include "takeoff/TakeoffLineCommand.h"
#include "takeoff/TextPlacement.h"

class CDataMoji;

class CommandAddKosuu2 : public TakeoffLineCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu2;
  static constexpr int kTextStep = 4;
  static constexpr int kTextCentreStep = 6;

  CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas);
  /// A text still waiting stays where it is; then the restart of the line
  /// commands.
  void Begin() override;
  /// Another command was chosen: a text still waiting stays where it is,
  /// one undo step with its line.
  void OnLeave() override;
  /// Escape: at step 0 the last change of the drawing undone; at any other
  /// step back to step 0, a waiting text left on the line.  A: the text
  /// move (33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// Step 1 the rubber band; step 4 the waiting text's bottom edge, a line
  /// from its middle to the cursor and the text's box at the cursor.
  void DrawPreview(unsigned flags, int x, int y) override;

  /// The line `start`–`end` and its quantity text on the middle, along the
  /// line; the text waits for its point.  Nothing is written for a line
  /// shorter than 0.01 (`NothingMeasured`), and without a document or when
  /// the page's fields make no text that reads back as them (`Refused`; the
  /// status bar says so, unless the line was too short as well).
  Written CreateKosuuText(GeoPoint2 start, GeoPoint2 end);
  /// The text as the length-quantity page composes it for a length in
  /// drawing units; nothing when no text reads back as the page's name,
  /// size and the count typed times the length.
  std::optional<std::string> ComposeText(double drawingLength) const;
  /// Moves the waiting text to `point` and adds its dot, leader and
  /// underline; one undo step; step 0.  False when no text waits.
  bool PlaceKosuuText(GeoPoint2 point);

  // `Pending`: the quantity text that waits for its point.

 protected:
  /// For the band area command, which runs as this one.
  CommandAddKosuu2(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);
  /// The measured line as the waiting text knows it.
  struct MeasuredEdge {
    GeoPoint2 from, to;
  };
  /// Here the bottom edge of the text, which lies centred on the line.
  virtual MeasuredEdge EdgeOf(const CDataMoji& waiting) const;
  /// The origin of the modifier keys at the text step: here the centre of
  /// the waiting text's box.
  GeoPoint2 TextStepOrigin() override;
  /// `PlaceKosuuText`.
  bool PlaceTextAt(GeoPoint2 point) override { return PlaceKosuuText(point); }
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  GeoPoint2 EndWithRules(GeoPoint2 end, unsigned flags) const override;
  void SamePointPicked(unsigned flags) override;
};
