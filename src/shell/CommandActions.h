#pragma once
/// The actions of the command numbers, shared by the menus, the tool bars
/// and the popups, so that a command is enabled, disabled or checked in one
/// place.  Triggering an action passes its number to the dispatcher.
///
/// A command has one action per distinct text, and more where one place
/// shows the same command twice (a tool bar with three buttons of one
/// command needs three actions: Qt shows an action once per widget).  Every
/// action of a command takes the same enabled and checked state.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;

class CommandActions {
 public:
  CommandActions(QObject* owner, std::function<void(int)> dispatch);

  /// The first action of the command, made with `text` when the command has
  /// none yet (its later texts are ignored).
  QAction* Get(int command, const QString& text);
  /// The action of the command that carries `text`, made when there is none
  /// (a second menu item of one command with its own text).
  QAction* GetWithText(int command, const QString& text);
  /// Always a new action of the command (a second button in one bar); it
  /// takes the first action's icon and checkability.
  QAction* Add(int command, const QString& text);
  /// The first action of the command; null when the command has none.
  QAction* Find(int command) const;
  /// Every action of the command (empty when none).
  const std::vector<QAction*>& ActionsOf(int command) const;
  const std::map<int, std::vector<QAction*>>& All() const { return actions_; }
  /// Enables every action of the command, and checks those that can be
  /// checked.
  void SetState(int command, bool enabled, bool checked);
  void SetCheckable(int command, bool checkable);
  /// Triggers the first action of the command as a click would; false when
  /// the command has no action or it is disabled.
  bool Trigger(int command) const;

 private:
  QAction* Make(int command, const QString& text);

  QObject* owner_;
  std::function<void(int)> dispatch_;
  std::map<int, std::vector<QAction*>> actions_;
};

/// The text of a menu item as a tool tip: without the mnemonic "(&X)" or
/// "&" and without the shortcut text after a tab.
QString ToolTipFromMenuText(const QString& text);
