#pragma once
// Scripted answers for the main frame's questions and dialogs, and a clean
// settings folder and profile for each test.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QMenu>
#include <QString>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/util/Settings.h"
#include "prompts/DocumentPrompts.h"
#include "shell/FrameDialogs.h"
#include "shell/ShellProfile.h"
#include "toolbars/CToolDlgSunpouHaisen.h"

namespace shelltest {

/// Answers every question with `answer` and records the texts.
class ScriptedPrompts : public DocumentPrompts {
 public:
  PromptAnswer answer = PromptAnswer::No;
  std::string saveAs;
  std::vector<std::string> questions;
  /// The files the next open dialog chooses (then none).
  std::vector<std::string> openFiles;

  PromptAnswer AskYesNoCancel(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return answer == PromptAnswer::Yes;
  }
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest&, bool) override {
    return std::exchange(openFiles, {});
  }
  std::string ChooseFileToSave(const FileDialogRequest&) override { return saveAs; }
  bool EditFigureFileSettings(FigureFileSettings&) override { return false; }
};

/// Records what the dialogs were given and answers with scripted values;
/// an unset answer is Cancel.
class ScriptedDialogs : public FrameDialogs {
 public:
  std::optional<std::string> text;
  std::optional<GroupScaleDialogValues> scale;
  std::vector<std::string> titles;
  std::string shownText;
  GroupScaleDialogValues shownScale;

  /// The input box: the scripted text, or Cancel when it is refused (the
  /// box that stays open is left with Cancel).
  std::optional<std::string> InputText(const std::string& title, const std::string&, const std::vector<std::string>&,
                                       const std::string& current, const TextCheck& takes) override {
    titles.push_back(title);
    shownText = current;
    if (text && takes && !takes(*text)) return std::nullopt;
    return text;
  }
  bool EditGroupScale(GroupScaleDialogValues& values) override {
    shownScale = values;
    if (!scale) return false;
    values = *scale;
    return true;
  }
  /// The text kinds dialog: the values shown, and the edit the test makes
  /// before OK (none: Cancel).
  std::vector<TextKindValues> textKindsShown;
  std::function<void(TextKindValues&)> textKinds;
  bool EditTextKinds(TextKindValues& values, const TDPalette*) override {
    textKindsShown.push_back(values);
    if (!textKinds) return false;
    textKinds(values);
    return true;
  }
};

/// The first action with this text in the menus, submenus included; null
/// when none has it.
inline QAction* FindMenuItem(const QList<QAction*>& actions, const QString& text) {
  for (QAction* action : actions) {
    if (action->text() == text) return action;
    if (QMenu* menu = action->menu())
      if (QAction* found = FindMenuItem(menu->actions(), text)) return found;
  }
  return nullptr;
}

/// Chooses on the wiring page the power "単相100V(L1)", the circuit "A",
/// the cable "IE1.6mm", the protection "PF16" and the detail "隠ぺい".
inline void ChooseWiringEntries(CToolDlgSunpouHaisen& page) {
  const std::pair<ComboList*, const char*> choices[] = {{&page.Power, "単相100V(L1)"}, {&page.Circuit, "A"},
                                                        {&page.Cable, "IE1.6mm"},      {&page.Protection, "PF16"},
                                                        {&page.Detail, "隠ぺい"}};
  for (const auto& [list, text] : choices) {
    ASSERT_GE(list->FindExact(text), 0) << text;
    list->Select(list->FindExact(text));
  }
  page.OnCbnSelchangeList();
}

/// Handles the events posted so far (a message the view asks for after
/// its paint, say) and the timers due: a marker posted behind them is
/// waited for, not a time, so nothing posted before is left however slowly
/// the machine runs.
inline void HandlePostedEvents() {
  bool reached = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
  while (!reached) QCoreApplication::processEvents();
}

/// Handles events until `done` holds: false only when it still does not
/// after a minute, which a fault takes, not a busy machine.
template <class Done>
bool HandleEventsUntil(Done done) {
  return QTest::qWaitFor(done, 60000);
}

/// Empties the settings folder and the profile, as a new session finds
/// them.
inline void ClearSettings() {
  StartProfileSession();
  const std::string folder = GetSettingsFolder();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  // Removed before it is opened: a profile that a test damaged would be
  // reported.  Opened once missing, so that the next damage is told again.
  if (const std::string profile = ProfilePath(); !profile.empty()) std::filesystem::remove(profile, ec);
  OpenProfile();
}

}  // namespace shelltest
