#pragma once
/// One action per command number, shared by the menus, the tool bars and
/// the popups, so that a command is enabled, disabled or checked in one
/// place.  Triggering an action passes its number to the dispatcher.

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;

class CommandActions {
 public:
  CommandActions(QObject* owner, std::function<void(int)> dispatch);

  /// The action of the command, made with `text` on first use (later texts
  /// are ignored: the first text is the menu's).
  QAction* Get(int command, const QString& text);
  /// Null when the command has no action.
  QAction* Find(int command) const;
  const std::map<int, QAction*>& All() const { return actions_; }
  /// Triggers the action of the command as a click would; false when the
  /// command has no action or it is disabled.
  bool Trigger(int command) const;

 private:
  QObject* owner_;
  std::function<void(int)> dispatch_;
  std::map<int, QAction*> actions_;
};

/// The text of a menu item as a tool tip: without the mnemonic "(&X)" or
/// "&" and without the shortcut text after a tab.
QString ToolTipFromMenuText(const QString& text);
