#pragma once
/// Editing: the string of a text picked with the left button is retyped in
/// the input box; the text stays centred on the middle of its old base
/// line.  A dimension's text (flag word 16) is edited only after a Yes to
/// "寸法文字ですが編集しますか？".

#include "shell/protocol/CommandBaseEditer.h"

class CommandEditText : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::EditText;

  CommandEditText(ViewHost* view, TDPrnCanvas2d* canvas);
  void OnLButtonUp(unsigned flags, int x, int y) override;
  /// Escape: the drawing's last change undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;

  /// The client point of the last handled release.
  ClientPoint LastBand;

 private:
  void EditTextAt(int x, int y);
};
