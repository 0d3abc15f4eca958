#pragma once
/// Area of a band along a line: two clicks give the centre line, the band
/// of the brush page's width is drawn as two translucent solids and a
/// quantity text "name－size－W×L" (or "…W×H×L" with the area page's "×"
/// value) waits on the middle of the line for its point, as the length
/// quantity's text does.  One undo step per band once its text is placed.

#include <optional>
#include <string>

#include "takeoff/CommandAddKosuu2.h"

class CommandAddMensekiLine : public CommandAddKosuu2 {
 public:
  static constexpr CommandKind kKind = CommandKind::AddMensekiLine;

  CommandAddMensekiLine(ViewHost* view, TDPrnCanvas2d* canvas);

  /// The band solids and the text for the centre line `start`–`end` and
  /// the half width `half` (full size); the text waits.  Nothing when the
  /// parallels cannot be made or without a document, and nothing when the
  /// area page makes no text (`Refused`, told in the status bar).
  Written CreateMensekiText(GeoPoint2 start, GeoPoint2 end, double half);
  /// The text for a band width and length in drawing units; nothing when
  /// the area page's × field holds no number, which the status bar tells
  /// (`TakeoffAreaCommand::ReadMultiplierFigure`).
  std::optional<std::string> ComposeBandText(double width, double length) const;

 protected:
  void Measured(const CDataSen& line, const std::string& riserText, bool riser) override;
  GeoPoint2 EndWithRules(GeoPoint2 end, unsigned flags) const override;
  GeoPoint2 TextStepOrigin() override;
  MeasuredEdge EdgeOf(const CDataMoji& waiting) const override;
};
