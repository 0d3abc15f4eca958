#pragma once
/// Count takeoff: each click writes one quantity text "name－size－multiplier"
/// (with "[unit]" when the count page has a unit text) with the equipment's
/// id and a red ring at the point, so that the quantity bar counts it.  One
/// undo step each.  Ctrl with a press on a text takes that text as the unit
/// text instead.
///
/// Steps: 0 the text point; 2 point B of a centre pick (a right drag onto an
/// existing point): each left click there writes a text midway between A
/// and the click, a right click writes one at the middle of A and the found
/// point and ends the pick.

#include <optional>
#include <string>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"

class CommandAddKosuu : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddKosuu;
  static constexpr int kCentreStep = 2;

  CommandAddKosuu(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Step 0; no release swallowed.
  void Begin() override;
  /// With Ctrl: a text under the cursor becomes the unit text, and the
  /// release that follows writes nothing.
  void OnLButtonDown(unsigned flags, int x, int y) override;
  void OnRButtonDown(unsigned flags, int x, int y) override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape: at step 0 the last change of the drawing undone, else back to
  /// step 0.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The text under the client position becomes the count page's unit text
  /// (and an item of its list unless one has that text, letter case
  /// ignored).  1 when a text was taken, else 0.
  int PickUnitText(int x, int y);
  /// The count text and its ring at `p`: one undo step.
  void CreateKosuuText(GeoPoint2 p);
  /// The text as the count page composes it now (one for an empty × field);
  /// nothing when no text reads back as the page's name, size and count.
  std::optional<std::string> ComposeText() const;

  /// Where the last count text went.
  GeoPoint2 Placement;
  /// Point A of a centre pick.
  GeoPoint2 PointA;
  /// The last release position.
  ClientPoint LastRelease;
  /// A Ctrl press took a unit text: the next release writes nothing.
  bool ReleaseSwallowed = false;

 private:
  void PressWithCtrl(unsigned flags, int x, int y);
  /// The common start of a release: false when it takes no step.
  bool ReleaseTakesStep(int x, int y);
};
