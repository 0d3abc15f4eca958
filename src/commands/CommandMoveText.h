#pragma once
/// Drawing: the text tool that works with the text page.
/// - A text typed on the page at step 0 is placed by a click, the page's
///   anchor on the point.
/// - A text picked with the left button is moved (with the string and
///   style edited on the page) to the next point; picked with the right
///   button it is copied there.  Shift keeps the move horizontal or
///   vertical, Ctrl+Shift in steps of 15°.
/// - Enter puts a picked text back where it was with the page's string.
/// - S: the pipe takeoff.
/// Started as a temporary command (33486), a left-button placement hands
/// control back to the command that was current before it.

#include "commands/TextPickCommand.h"

class CommandMoveText : public TextPickCommand {
 public:
  static constexpr CommandKind kKind = CommandKind::MoveText;

  CommandMoveText(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Step 0, nothing picked, the page's input emptied and its angle set
  /// from the text template.
  void Begin() override;
  /// The shared keys, Enter (put back) and S.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// A string typed on the page at step 0 starts placing it.
  void OnToolTextChanged(bool fromList) override;
  /// Enter in the page's input at step 1 is the command's Enter.
  bool OnToolTextEnter() override;

  /// The first corner of the picked text's box.
  GeoPoint2 Origin;
  bool CopyMode = false;
  bool NewTextMode = false;
  double AngleStep = 15.0;

 protected:
  void Pick(unsigned flags, int x, int y, bool right) override;
  void TakePoint(int step, GeoPoint2 point, unsigned flags) override;
  void Preview(unsigned flags, GeoPoint2 cursor) override;

 private:
  /// Places a new text, or moves or copies the picked one; false when the
  /// page's string was refused (the step stays).
  bool Place(GeoPoint2 destination, unsigned flags);
  void PutBack();
  GeoPoint2 Constrained(GeoPoint2 point, unsigned flags) const;
  std::string PageText() const;
};
