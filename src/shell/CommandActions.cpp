#include "shell/CommandActions.h"

#include <QAction>
#include <QRegularExpression>

CommandActions::CommandActions(QObject* owner, std::function<void(int)> dispatch)
    : owner_(owner), dispatch_(std::move(dispatch)) {}

QAction* CommandActions::Get(int command, const QString& text) {
  if (QAction* action = Find(command)) return action;
  auto* action = new QAction(text, owner_);
  action->setData(command);
  action->setToolTip(ToolTipFromMenuText(text));
  QObject::connect(action, &QAction::triggered, owner_, [this, command] {
    if (dispatch_) dispatch_(command);
  });
  actions_[command] = action;
  return action;
}

QAction* CommandActions::Find(int command) const {
  const auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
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
  tip.remove(mnemonic);
  tip.remove(QLatin1Char('&'));
  return tip.trimmed();
}
