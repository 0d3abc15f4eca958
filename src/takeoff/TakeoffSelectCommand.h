#pragma once
/// The window selections of takeoff entities of one kind.  Step 0 takes
/// the first corner, step 1 the second and selects (everything selected
/// before is dropped); at step 2 clicks add entities of the kind or remove
/// them, and a right drag up or to the right moves the edit base point to
/// the point or midpoint found at the press.  Escape with a first corner
/// held only drops it; at any other step it undoes the last edit and goes
/// back to step 0.

#include <cstdint>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"

class TakeoffSelectCommand : public CommandBaseEditer {
 public:
  void Begin() override;
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  void DrawPreview(unsigned flags, int x, int y) override;
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// Inclusive line-code range, compared as unsigned numbers.
  struct CodeRange {
    std::uint32_t lowest;
    std::uint32_t highest;
  };
  static constexpr CodeRange kPipeCodes{1, 19999};
  static constexpr CodeRange kPipeFittingCodes{20000, 29999};
  static constexpr CodeRange kDuctCodes{1'000'000'001u, 1'999'999'999u};
  static constexpr CodeRange kDuctFittingCodes{2'000'000'001u, 2'999'999'999u};
  static constexpr CodeRange kAnyCode{1, 0xFFFF'FFFFu};
  static constexpr CodeRange kWiringCodes{200'000'000u, 0xFFFF'FFFFu};

  GeoPoint2 Corner1;
  GeoPoint2 Corner2;
  GeoPoint2 ClickPoint;
  ClientPoint ReleasePixel;
  /// The left button went down since the last begin.
  bool LeftPressed = false;

 protected:
  TakeoffSelectCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  /// The codes the window selects and the codes a click reaches.
  virtual CodeRange WindowRange() const = 0;
  virtual CodeRange ClickRange() const { return WindowRange(); }
  /// Selects inside the ordered window; the number selected.
  virtual int SelectWindow(unsigned flags, double x1, double y1, double x2, double y2);
  /// A step-2 click: toggles the line part (`left`) or text part of a
  /// dimension in the click range.
  virtual void ToggleAt(bool left, unsigned flags, int x, int y);
  /// False: the right button does nothing.
  virtual bool TakesRightButton() const { return true; }

 private:
  /// Step 1's work with the second corner.
  void CloseWindow(unsigned flags, GeoPoint2 corner);
  void MoveEditBase(bool upward);
};
