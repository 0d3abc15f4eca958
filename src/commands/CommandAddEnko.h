#pragma once
/// Drawing: circular or elliptic arc by centre, start point and end point.
/// The radius is the typed one of the arc page (full size) or the
/// distance of the start point from the centre; with a flatness typed the
/// arc is elliptic (the page's angle tilts it).  The rubber band decides
/// the sense: the side of the line centre → start on which the cursor is,
/// after the first five previews only when the cursor crosses that line
/// near the radius.

#include "commands/DrawingCommand.h"
#include "model/CSunpouZokusei.h"

class CommandAddEnko : public DrawingCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::AddEnko;

  CommandAddEnko(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  /// Escape: step 2 back to 1, step 1 back to 0, at step 0 the drawing's
  /// last change undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// Copies the arc page's values and the write group's scale.
  void OnViewRefit() override;

  GeoPoint2 Centre;
  GeoPoint2 StartPoint;
  GeoPoint2 EndPoint;
  // The arc page's values (radius at full size, flatness in percent,
  // angle in degrees) with their flags, and the write group's scale.
  double Radius = 0.0;
  bool RadiusSet = false;
  double Flatness = 100.0;
  bool FlatnessSet = false;
  double Tilt = 0.0;
  bool TiltSet = false;
  double Scale = 1.0;
  bool Clockwise = true;
  int PreviewCount = 0;
  double PreviousAngle = 0.0;

  /// Its own takeoff attribute record, filled from the current records
  /// when the command works; kept between activations.
  CSunpouZokusei Zokusei;

 protected:
  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  bool Elliptic() const { return FlatnessSet; }
  double TiltRad() const;
  /// The radius in drawing millimetres for the start point.
  double RadiusMm() const;
  /// The cursor lies on the clockwise side of centre → start.
  bool OnClockwiseSide(GeoPoint2 cursor) const;
  /// Builds the arc to `end`; false (nothing appended) when it cannot.
  bool Build(GeoPoint2 end);
};
