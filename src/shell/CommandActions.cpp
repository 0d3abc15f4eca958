/*
 * Keeps the actions of each command number in a list, in the order they were made, and passes
 * their triggers to one callback. The front of the list stands for the command: lookups return it,
 * and Add copies its icon and state to the new action. State changes walk the whole list, so the
 * copies stay alike.
 */
#include "shell/CommandActions.h"

#include <QAction>
#include <QRegularExpression>

CommandActions::CommandActions(QObject* owner, std::function<void(int)> dispatch)
    : owner_(owner), dispatch_(std::move(dispatch)) {}

QAction* CommandActions::Make(int command, const QString& text) {
  auto* action = new QAction(text, owner_);
  action->setData(command);
  action->setToolTip(ToolTipFromMenuText(text));
  // The lambda holds `this`, but the connection ends with owner_, so this object must outlive any
  // trigger of its actions.
  QObject::connect(action, &QAction::triggered, owner_, [this, command] {
    if (dispatch_) dispatch_(command);
  });
  actions_[command].push_back(action);
  return action;
}

QAction* CommandActions::Get(int command, const QString& text) {
  if (QAction* action = Find(command)) return action;
  return Make(command, text);
}

QAction* CommandActions::GetWithText(int command, const QString& text) {
  for (QAction* action : ActionsOf(command))
    if (action->text() == text) return action;
  return Find(command) ? Add(command, text) : Make(command, text);
}

QAction* CommandActions::Add(int command, const QString& text) {
  // Looked up before Make, which appends to the same list: afterwards Find could return the new
  // action itself.
  const QAction* first = Find(command);
  QAction* action = Make(command, text);
  if (first) {
    action->setIcon(first->icon());
    action->setCheckable(first->isCheckable());
    action->setChecked(first->isChecked());
    action->setEnabled(first->isEnabled());
  }
  return action;
}

QAction* CommandActions::Find(int command) const {
  const auto it = actions_.find(command);
  return it == actions_.end() || it->second.empty() ? nullptr : it->second.front();
}

const std::vector<QAction*>& CommandActions::ActionsOf(int command) const {
  static const std::vector<QAction*> none;
  const auto it = actions_.find(command);
  return it == actions_.end() ? none : it->second;
}

void CommandActions::SetState(int command, bool enabled, bool checked) {
  for (QAction* action : ActionsOf(command)) {
    action->setEnabled(enabled);
    // setChecked emits toggled but not triggered, so updating the state runs no command.
    if (action->isCheckable()) action->setChecked(checked);
  }
}

void CommandActions::SetCheckable(int command, bool checkable) {
  for (QAction* action : ActionsOf(command)) action->setCheckable(checkable);
}

bool CommandActions::Trigger(int command) const {
  QAction* action = Find(command);
  if (!action || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

QString ToolTipFromMenuText(const QString& text) {
  QString tip = text.section(QLatin1Char('\t'), 0, 0);
  static const QRegularExpression mnemonic(QStringLiteral("\\s*\\(&.\\)"));
  // The mnemonic goes before the lone "&", or its brackets would stay: "Open (&O)...", a tab and
  // "Ctrl+O" give "Open...".
  tip.remove(mnemonic);
  tip.remove(QLatin1Char('&'));
  return tip.trimmed();
}
