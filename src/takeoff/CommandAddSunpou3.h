#pragma once
/// Pipe accessories at points: each placement adds a round marker solid
/// and a short pipe dimension diagonally up to the right that carries the
/// accessory's name as "[name]1", followed by the count of the pipe page's
/// "＆" field ("2" or "×2" gives "[name]1×2"), and its pen number (20000
/// to 29999), so that the length bar counts it with the fittings.  One
/// undo step each; a "＆" that is no count places nothing.
///
/// Steps: 0 the placement point; 2 point B of a centre pick (a right drag
/// onto an existing point).

#include "geometry/GeoRecords.h"
#include "model/CSunpouZokusei.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddSunpou3 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou3;
  static constexpr int kCentreStep = 2;

  CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas);
  /// The pipe page lists accessories under the label "名称"; step 0.
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape: during a centre pick back to step 0, else the last placement
  /// (or other change of the drawing) undone.  A: the text move (33486).
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The marker and the dimension at `p`, one undo step; nothing, with a
  /// word in the status bar, for a "＆" that is no count.
  void CreateAccessorySunpou(GeoPoint2 p);

  /// Point A of a centre pick.
  GeoPoint2 PointA;
  /// Its own copy of the general record.
  CSunpouZokusei Zokusei;

 protected:
  /// For the commands that place their items as this one does (the duct
  /// fittings): their own catalogue entry.
  CommandAddSunpou3(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);
  /// The item at a point found by the clicks; the accessory here.
  virtual void Place(GeoPoint2 p) { CreateAccessorySunpou(p); }

 private:
  void Release(bool left, unsigned flags, int x, int y);
};
