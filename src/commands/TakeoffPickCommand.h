#pragma once
/// The attribute picks, the general one (F3) and those of the takeoff
/// families: each is current for one click.  Started as a temporary command (Tab, or its view command), it
/// takes what the click hits into the tools and hands control back to the
/// command that was current before it, at that command's step, whether or
/// not anything was hit.  With no command to hand back to, the view runs
/// `FallbackCommand` instead.

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"

class CData;

class TakeoffPickCommand : public CommandBaseEditer {
 public:
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// The navigation keys; Escape at step 1 goes back to step 0.  Nothing is
  /// ever undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The pipe selection.
  static constexpr int kPipeSelection = 33375;
  /// The duct selection.
  static constexpr int kDuctSelection = 33377;
  /// The general window selection.
  static constexpr int kWindowSelection = 118;

  /// The last click in drawing coordinates and in pixels.
  GeoPoint2 ClickPoint;
  ClientPoint ClickPixel;

 protected:
  TakeoffPickCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// The family's work for one release (`left`: the left button).
  virtual void Pick(bool left, unsigned flags, int x, int y) = 0;
  /// The view command run when no command to hand back to is known.
  virtual int FallbackCommand(bool /*left*/) const { return kPipeSelection; }

 private:
  void Release(bool left, unsigned flags, int x, int y);
};
