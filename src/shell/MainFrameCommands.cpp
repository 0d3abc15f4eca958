// The main frame's own commands: files, paper, write group and layer,
// scales, names, factors, bar toggles, and the status-bar panes' clicks and
// popups.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <cmath>

#include "catalog/ui/MessageBoxes.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"

#include "document/DocumentCommandMap.h"
#include "document/DrawingLifecycle.h"
#include "document/LayerLists.h"
#include "document/LayerPanel.h"
#include "document/NamePresets.h"
#include "shell/CStatusBar2.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameDialogs.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/MainMenu.h"
#include "shell/QtDocumentPrompts.h"
#include "shell/StatusPaneTexts.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/TextKinds.h"
#include "toolbars/ToolHost.h"

namespace {

/// The ranges of the factor and text size boxes, in their prompts and their
/// refusals.
constexpr const char* kFactorRange = "倍率は 0.2～2.0 を設定してください";
constexpr const char* kTextSizeRange = "サイズは 1～10 を設定してください";

// Gives "0.2" to "2.0" in steps of a tenth. Counting in whole tenths keeps the last entry from
// being lost to rounding, as could happen when adding 0.1 repeatedly.
std::vector<std::string> FactorPresets() {
  std::vector<std::string> presets;
  for (int tenths = 2; tenths <= 20; ++tenths) presets.push_back(FormatString("%.1f", tenths / 10.0));
  return presets;
}

// Returns the paper index that belongs to a menu command, or -1 when the command is not a paper
// choice. OnCommand and FrameCommandState use the -1 to tell paper commands from the others.
int PaperIndexOf(int command) {
  for (const PaperChoice& choice : kPaperChoices)
    if (choice.command == command) return static_cast<int>(choice.paperIndex);
  return -1;
}

// Stores the command number in the action's data, where DispatchPopup reads it back after the
// choice. Nothing is connected to the action itself.
QAction* AddPopupItem(QMenu& menu, int command, const QString& text) {
  QAction* action = menu.addAction(text);
  action->setData(command);
  return action;
}

}  // namespace

// Tries the frame's own commands first, then the summary bars, the view and last the document
// commands; the first taker ends the search. False means that nobody knew the number. Whether a
// command is enabled is not checked here, so callers that need this go through RunFrameCommand.
bool CMainFrame::OnCommand(int command) {
  using namespace frame_id;
  if (command == kFileNew) {
    lifecycle_->NewDocument();
  } else if (command == kFileOpen) {
    FileDialogRequest request;
    request.filter = DrawingFileFilter();
    request.defaultExtension = "jww";
    const std::vector<std::string> files = prompts_->ChooseFilesToOpen(request, false);
    // An empty list means that no file was chosen, and the current drawing stays.
    if (!files.empty()) OpenDrawing(files.front());
  } else if (command == kFileSave) {
    lifecycle_->Save();
  } else if (command == kFileSaveAs) {
    lifecycle_->SaveAs();
  } else if (command >= kRecentFirst && command < kRecentFirst + kRecentCount) {
    const std::vector<std::string> files = RecentFiles();
    const auto index = static_cast<std::size_t>(command - kRecentFirst);
    // The list of recent files can be shorter than the range of command numbers. A number past its
    // end does nothing but still counts as handled.
    if (index < files.size()) OpenDrawing(files[index]);
  } else if (command == kAppExit) {
    close();
  } else if (command == kAppAbout) {
    ShowAbout();
  } else if (PaperIndexOf(command) >= 0) {
    // The test above has ruled out -1, so the conversion to unsigned is sound.
    SetPaperSize(static_cast<std::uint32_t>(PaperIndexOf(command)));
  } else if (command >= kWriteGroupFirst && command < kWriteGroupFirst + 16) {
    SelectWriteGroup(command - kWriteGroupFirst);
  } else if (command >= kWriteLayerFirst && command < kWriteLayerFirst + 16) {
    SelectWriteLayer(command - kWriteLayerFirst);
  } else if (command >= kScaleFirst && command < kScaleFirst + kScaleCount) {
    // A scale picked from the list leaves transformEntities off; the scale dialog passes the
    // user's choice instead.
    CheckScale(kScaleValues[command - kScaleFirst], false);
  } else if (command == kScaleCustom) {
    OnScaleDialog();
  } else if (command == kToggleFileEditBar) {
    ToggleBar(FileEditToolBar);
  } else if (command == kToggleDrawingBar) {
    ToggleBar(DrawingToolBar);
  } else if (command == kToggleMeasureBar) {
    ToggleBar(MeasureToolBar);
  } else if (command == kToggleQuantityBarLayout) {
    // This toggle has no bar of its own; the layout is renewed anyway.
    UpdateCommandStates();
  } else if (command == kToggleLengthSummary) {
    ToggleBar(LengthBar);
  } else if (command == kToggleQuantitySummary) {
    ToggleBar(QuantityBar);
  } else if (command == kLengthSummaryBar) {
    ToggleBar(LengthBar);
    // The other summary bar gets the opposite of what this one has just become, so exactly one of
    // the two is shown afterwards. With LengthBar now visible, isHidden is false and QuantityBar
    // goes away.
    QuantityBar->setVisible(LengthBar->isHidden());
    UpdateCommandStates();
  } else if (command == kQuantitySummaryBar) {
    ToggleBar(QuantityBar);
    LengthBar->setVisible(QuantityBar->isHidden());
    UpdateCommandStates();
  } else if (command == kTableFactor) {
    OnTableFactor();
  } else if (command == kWriteTextSize) {
    OnWriteTextSize();
  } else if (command == kRiserFactor) {
    OnRiserFactor();
  } else if (command == kTextKinds) {
    OnTextKinds();
  } else if (command == kGroupSettings || command == kLayerSettings) {
    // Both list dialogs share one handler, and the flag selects groups or layers.
    OnLayerSettings(command == kGroupSettings);
  } else if (command == kNameReference) {
    OnNameReference();
  } else if (command == kReuseSelection || command == kReuseSelectionModal) {
    OnReuseSelection(command == kReuseSelection);
  } else if (command == kEquipmentTexts) {
    OnEquipmentTexts();
  } else if (command == kSubItemOverview) {
    OnSubItemOverview();
  } else if (command == kQuantityTextPaste) {
    Tools().Pages().Kosuu.OnPasteAttributes();
  } else if (summaryBars_->RunCommand(command)) {
    // The call in the condition already does the work; its result only tells whether the command
    // was taken.
    UpdateCommandStates();
  } else if (view_ && view_->OnCommand(command)) {
    // The view's commands return directly, without the UpdateCommandStates call that the branches
    // around this one make.
    return true;
  } else if (RunDocumentCommand(*lifecycle_, command)) {
    UpdateCommandStates();
  } else {
    return false;
  }
  return true;
}

// Runs a command only if its present state allows it. An unknown command has no state and gives
// false, just as a disabled one does, so false does not tell the two apart.
bool CMainFrame::RunFrameCommand(int command) {
  const std::optional<CommandUiState> state = CommandState(command);
  return state && state->enabled && OnCommand(command);
}

// Asks the frame, then the view, then the document commands, in the same order as OnCommand, so
// that the state comes from the part that would run the command. An empty result means that none
// of them knows the number.
std::optional<CommandUiState> CMainFrame::CommandState(int command) {
  if (auto state = FrameCommandState(command)) return state;
  if (view_)
    if (auto state = view_->CommandState(command)) return state;
  if (DocumentCommandNumbers().contains(command)) {
    CommandUiState state;
    state.enabled = !document_ || DocumentCommandEnabled(*document_, command);
    return state;
  }
  return std::nullopt;
}

// Gives the state of a command the frame itself owns. Empty is not the same as disabled here: it
// lets CommandState go on to the view and the document.
std::optional<CommandUiState> CMainFrame::FrameCommandState(int command) const {
  using namespace frame_id;
  if (!FrameCommandNumbers().contains(command)) return std::nullopt;
  CommandUiState state;
  // A bar that does not exist counts as hidden. isHidden tells whether the bar itself was put
  // away, so the tick stays right while the main window is not on the screen.
  const auto shown = [](const QWidget* bar) { return bar && !bar->isHidden(); };
  const auto barState = [&](const QWidget* bar) {
    state.checkable = true;
    state.checked = shown(bar);
    return state;
  };
  // The bars are answered before the test for a document, because their ticks do not depend on a
  // drawing.
  switch (command) {
    case kToggleFileEditBar:
      return barState(FileEditToolBar);
    case kToggleDrawingBar:
      return barState(DrawingToolBar);
    case kToggleMeasureBar:
      return barState(MeasureToolBar);
    case kToggleLengthSummary:
    case kLengthSummaryBar:
      return barState(LengthBar);
    case kToggleQuantitySummary:
    case kQuantitySummaryBar:
      return barState(QuantityBar);
    default:
      break;
  }
  if (!document_) {
    // The layer lists and the paste need a drawing.
    state.enabled = command != kGroupSettings && command != kLayerSettings && command != kQuantityTextPaste;
    return state;
  }
  const CTORMELINDoc& doc = *document_;
  const int group = doc.WriteLayerGroup();
  if (command >= kWriteGroupFirst && command < kWriteGroupFirst + 16) {
    const int n = command - kWriteGroupFirst;
    // The same condition that SelectWriteGroup checks, so an enabled item is one that it will
    // accept. The two must be changed together.
    state.enabled = doc.GroupProtect[static_cast<std::size_t>(n)] == 0;
    state.checked = n == group;
  } else if (command >= kWriteLayerFirst && command < kWriteLayerFirst + 16) {
    const int n = command - kWriteLayerFirst;
    state.enabled = doc.LayerProtect[static_cast<std::size_t>(group)][static_cast<std::size_t>(n)] == 0;
    state.checked = n == doc.WriteLayer();
  } else if (PaperIndexOf(command) >= 0) {
    const int paper = PaperPopupCheckedPosition(doc.PaperSize);
    // The position is negative when the drawing's paper size has no entry in the list, and then no
    // paper is ticked.
    state.checked = paper >= 0 && kPaperChoices[paper].command == command;
  } else if (command >= kScaleFirst && command <= kScaleCustom) {
    const double scale = doc.GroupDrawScale[static_cast<std::size_t>(group)];
    bool listed = false;
    // The comparison is exact, so a scale merely close to a listed one counts as custom.
    for (int i = 0; i < kScaleCount; ++i) listed = listed || scale == kScaleValues[i];
    // The custom command is sorted out first, as it has no entry in kScaleValues and must not be
    // used as an index.
    state.checked = command == kScaleCustom ? !listed : scale == kScaleValues[command - kScaleFirst];
  }
  return state;
}

// --- status-bar panes ----------------------------------------------------------------------------

void CMainFrame::OnPaneCommand(int indicator, int mouseMessage) {
  using namespace frame_id;
  // The popups below read document_ without testing it, so nothing may open before the document is
  // ready.
  if (!documentReady_) return;
  // The paper and scale panes open their popup whatever the mouse message is. The group and layer
  // panes tell the buttons apart: left edits the name, right opens the list.
  if (indicator == kPanePaper) {
    QMenu menu(this);
    FillPaperPopup(menu);
    DispatchPopup(menu, indicator);
  } else if (indicator == kPaneScale) {
    QMenu menu(this);
    FillScalePopup(menu);
    DispatchPopup(menu, indicator);
  } else if (indicator == kPaneGroup) {
    if (mouseMessage == kLeftPress) {
      OnGroupNamePane();
    } else if (mouseMessage == kRightPress) {
      QMenu menu(this);
      FillGroupListPopup(menu);
      DispatchPopup(menu, indicator);
    }
  } else if (indicator == kPaneLayer) {
    if (mouseMessage == kLeftPress) {
      OnLayerNamePane();
    } else if (mouseMessage == kRightPress) {
      QMenu menu(this);
      FillLayerListPopup(menu);
      DispatchPopup(menu, indicator);
    }
  }
  // The lock-key panes: no portable way to read or set those states.
}

// Opens the popup at the pane and runs the chosen command. exec blocks until the menu closes, so
// the caller's local menu and its actions are still alive when the data is read.
void CMainFrame::DispatchPopup(QMenu& menu, int indicator) {
  QLabel* pane = statusBar_->PaneWidget(statusBar_->PositionOf(indicator));
  // If the status bar has no widget for the pane, the popup opens at the mouse pointer.
  const QPoint at = pane ? pane->mapToGlobal(QPoint(0, 0)) : QCursor::pos();
  QAction* chosen = menu.exec(at);
  // exec returns null when the menu is dismissed. The test for valid data passes over an item that
  // carries no command number.
  if (chosen && chosen->isEnabled() && chosen->data().isValid()) OnCommand(chosen->data().toInt());
}

void CMainFrame::FillPaperPopup(QMenu& menu) {
  const int checked = PaperPopupCheckedPosition(document_->PaperSize);
  // The position in the popup is also the index into kPaperChoices, and the tick relies on this:
  // PaperPopupCheckedPosition answers in the same positions.
  for (int position = 0; position < 12; ++position) {
    const PaperChoice& choice = kPaperChoices[position];
    QAction* action = AddPopupItem(menu, choice.command, QString::fromUtf8(choice.name));
    action->setCheckable(true);
    action->setChecked(position == checked);
  }
}

void CMainFrame::FillScalePopup(QMenu& menu) {
  const double scale = document_->GroupDrawScale[document_->WriteLayerGroup()];
  bool listed = false;
  for (int i = 0; i < frame_id::kScaleCount; ++i) {
    QAction* action = AddPopupItem(menu, frame_id::kScaleFirst + i, QStringLiteral("1 / %1").arg(kScaleValues[i]));
    action->setCheckable(true);
    action->setChecked(scale == kScaleValues[i]);
    // Notes whether a listed scale matched, so that the custom entry takes the tick when none did.
    // This repeats the rule in FrameCommandState, and both need the same comparison.
    listed = listed || scale == kScaleValues[i];
  }
  QAction* custom = AddPopupItem(menu, frame_id::kScaleCustom, QStringLiteral("カスタム"));
  custom->setCheckable(true);
  custom->setChecked(!listed);
}

void CMainFrame::FillGroupListPopup(QMenu& menu) {
  const CTORMELINDoc& doc = *document_;
  const int writeGroup = doc.WriteLayerGroup();
  // Qt menus do not show the tool tips of their actions unless told to, so the name tips set below
  // would stay unseen.
  menu.setToolTipsVisible(true);
  for (int g = 0; g < 16; ++g) {
    QAction* action =
        AddPopupItem(menu, frame_id::kWriteGroupFirst + g, QString::fromStdString(GroupListItemText(doc, g)));
    action->setToolTip(QString::fromStdString(NameTip(doc.GroupName[static_cast<std::size_t>(g)])));
    action->setCheckable(true);
    action->setChecked(g == writeGroup);
    // A protected group cannot become the write group.
    action->setEnabled(doc.GroupProtect[static_cast<std::size_t>(g)] == 0);
  }
  menu.addSeparator();
  AddPopupItem(menu, frame_id::kGroupSettings, QStringLiteral("0 ～ Fｸﾞﾙｰﾌﾟ ..."));
  // OnCommand has no branch of its own for the overview, so its state is looked up through
  // CommandState. If nobody answers for it, the item is greyed.
  AddPopupItem(menu, frame_id::kGroupOverview, QStringLiteral("ｸﾞﾙｰﾌﾟ一覧表示 ..."))->setEnabled(CommandEnabled(frame_id::kGroupOverview));
}

void CMainFrame::FillLayerListPopup(QMenu& menu) {
  const CTORMELINDoc& doc = *document_;
  const int group = doc.WriteLayerGroup();
  const int writeLayer = doc.WriteLayer();
  // Counted afresh in one pass each time the list opens.
  const LayerEntityCounts counts = doc.CountEntitiesPerLayer();
  menu.setToolTipsVisible(true);
  for (int l = 0; l < 16; ++l) {
    const std::string text =
        LayerListItemText(doc, group, l, counts.layer[static_cast<std::size_t>(group)][static_cast<std::size_t>(l)]);
    QAction* action = AddPopupItem(menu, frame_id::kWriteLayerFirst + l, QString::fromStdString(text));
    action->setToolTip(QString::fromStdString(
        NameTip(doc.LayerName[static_cast<std::size_t>(group)][static_cast<std::size_t>(l)])));
    action->setCheckable(true);
    action->setChecked(l == writeLayer);
    // SelectWriteLayer refuses a protected layer by the same test, so the list does not offer one.
    action->setEnabled(doc.LayerProtect[static_cast<std::size_t>(group)][static_cast<std::size_t>(l)] == 0);
  }
  menu.addSeparator();
  AddPopupItem(menu, frame_id::kLayerSettings, QStringLiteral("0 ～ Fﾚｲﾔ ..."));
  AddPopupItem(menu, frame_id::kLayerOverview, QStringLiteral("書込グループ内一覧表示 ..."))->setEnabled(CommandEnabled(frame_id::kLayerOverview));
}

// --- paper, write group and layer, scale -------------------------------------------------------------

void CMainFrame::SetPaperSize(std::uint32_t paperIndex) {
  if (!documentReady_) return;
  CTORMELINDoc::EditScope edit(*document_, ViewUpdate::FitPaper);
  document_->PaperSize = paperIndex;
  edit.MarkChanged();
}

void CMainFrame::SelectWriteGroup(int group) {
  if (!documentReady_ || group < 0 || group > 15) return;
  // Range and protection are checked before anything is written, so a refused group leaves the
  // drawing as it was.
  if (document_->GroupProtect[static_cast<std::size_t>(group)] != 0) return;
  document_->WriteGroup = static_cast<std::uint32_t>(group);
  document_->SetWriteGroup(group);
}

// Makes a layer of the current write group the write layer. The group's record and the layer
// states both express this choice, so they are updated together in one edit scope.
void CMainFrame::SelectWriteLayer(int layer) {
  if (!documentReady_ || layer < 0 || layer > 15) return;
  CTORMELINDoc& doc = *document_;
  const auto g = static_cast<std::size_t>(doc.WriteLayerGroup());
  if (doc.LayerProtect[g][static_cast<std::size_t>(layer)] != 0) return;
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  // The stored number counts through all groups, 16 layers to each: layer 5 of group 2 is kept as
  // 2 * 16 + 5 = 37.
  doc.GroupWriteLayer[g] = static_cast<std::uint32_t>(g * 16 + static_cast<std::size_t>(layer));
  // The former write layer drops from state 3 to 2 before the new one is raised, which leaves a
  // single layer in state 3. In the reverse order the new one would be lowered again.
  for (std::uint32_t& state : doc.LayerState[g])
    if (state == 3) state = 2;
  doc.LayerState[g][static_cast<std::size_t>(layer)] = 3;
  edit.MarkChanged();
}

void CMainFrame::CheckScale(double scale, bool transformEntities) {
  if (!documentReady_) return;
  CTORMELINDoc& doc = *document_;
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::FitPaper);
  // The change is marked only if the scale was really altered, so choosing the current scale again
  // leaves the edit unmarked.
  if (ApplyScaleToGroup(doc, doc.WriteLayerGroup(), scale, transformEntities) == ScaleChange::Changed)
    edit.MarkChanged();
}

void CMainFrame::OnScaleDialog() {
  if (!documentReady_) return;
  CTORMELINDoc& doc = *document_;
  const auto g = static_cast<std::size_t>(doc.WriteLayerGroup());
  const double old = doc.GroupDrawScale[g];
  GroupScaleDialogValues values;
  values.name = doc.GroupName[g];
  values.scaleText = FormatScaleForEdit(old);
  // Kept because the dialog writes its result into values; the comparison below needs the text as
  // it was first shown.
  const std::string shownScale = values.scaleText;
  // The edit scope is opened after this point, so a cancelled dialog has not begun an edit.
  if (!dialogs_->EditGroupScale(values)) return;
  // The name and the scale change in one undo step.
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::FitPaper);
  if (values.name != doc.GroupName[g]) {
    doc.GroupName[g] = values.name;
    edit.MarkChanged();
  }
  // An untouched scale keeps its exact value.
  const double scale = values.scaleText == shownScale ? old : TypedNumber(values.scaleText);
  // CheckScale opens a scope of its own inside the one above. The outer scope must still be open
  // here for the name and the scale to stay together.
  CheckScale(scale, values.keepPaperSize);
}

void CMainFrame::OnLayerSettings(bool groups) {
  if (!documentReady_) return;
  CTORMELINDoc& doc = *document_;
  // The dialog edits a copy; only OK writes it back, as one undo step.
  LayerStateSnapshot snapshot = doc.SaveLayerState();
  LayerListModel model(snapshot, doc, groups);
  // On Cancel the snapshot is simply dropped; whatever the list changed in it has not touched the
  // document.
  if (!dialogs_->EditLayerList(model)) return;
  doc.ChangeInOneStep(ViewUpdate::Render, [&] { doc.RestoreLayerState(snapshot); });
}

// A command without any state counts as disabled, so popup items built on this are greyed when
// nobody handles them.
bool CMainFrame::CommandEnabled(int command) {
  const std::optional<CommandUiState> state = CommandState(command);
  return state && state->enabled;
}

// --- names ----------------------------------------------------------------------------------------

void CMainFrame::OnGroupNamePane() {
  if (!documentReady_) return;
  CTORMELINDoc& doc = *document_;
  const auto g = static_cast<std::size_t>(doc.WriteLayerGroup());
  const auto name = dialogs_->InputText(kGroupNameTitle, kGroupNamePrompt, GroupNamePresets(), doc.GroupName[g], {});
  // No value means Cancel. An empty text is a value and is stored as the name.
  if (!name) return;
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  doc.GroupName[g] = *name;
  edit.MarkChanged();
}

void CMainFrame::OnLayerNamePane() {
  if (!documentReady_) return;
  CTORMELINDoc& doc = *document_;
  const auto g = static_cast<std::size_t>(doc.WriteLayerGroup());
  // Group and layer are read before the input box opens, so the name goes to the layer whose old
  // name was offered.
  const auto l = static_cast<std::size_t>(doc.WriteLayer());
  const auto name =
      dialogs_->InputText(kLayerNameTitle, kLayerNamePrompt, LayerNamePresets(), doc.LayerName[g][l], {});
  if (!name) return;
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  doc.LayerName[g][l] = *name;
  edit.MarkChanged();
}

// --- factors of the attribute records ----------------------------------------------------------------

bool CMainFrame::FactorInput(const char* title, const char* prompt, const char* range,
                             const std::vector<std::string>& presets, double current, double low, double high,
                             double* value) {
  // The text as shown stands for the value itself, whose decimals the box
  // does not show (1.75 is shown as 1.8).
  const std::string shown = FormatString("%.1f", current);
  // An invalid expression gives 0, outside every range.
  const auto inRange = [low, high](double v) { return v >= low && v <= high; };
  // Judges the text while the box is open: a refusal shows the permitted range and returns false.
  // The text first shown passes even if it is out of range, so a stored value beyond the limits
  // can be left as it is.
  const auto takes = [&](const std::string& text) {
    if (text == shown || inRange(TypedNumber(text))) return true;
    MessagePrintf("%s", range);
    return false;
  };
  const auto text = dialogs_->InputText(title, prompt, presets, shown, takes);
  // Leaving the shown text alone reports no change. A stored 1.75 appears as 1.8, and confirming
  // it must not round the record to 1.8.
  if (!text || *text == shown) return false;
  const double entered = TypedNumber(*text);
  // Checked once more on the final text, so the caller's value is written only with a number
  // inside the range.
  if (!inRange(entered)) return false;
  *value = entered;
  return true;
}

void CMainFrame::OnTableFactor() {
  double value = 0;
  // Both limits belong to the range, so 0.2 and 2.0 themselves are accepted. The record is written
  // only after FactorInput has returned true.
  if (FactorInput("集計表の倍率設定", kFactorRange, kFactorRange, FactorPresets(),
                  Records.PipeAttributes.HyouBairitsu, 0.2, 2.0, &value))
    Records.PipeAttributes.HyouBairitsu = value;
}

void CMainFrame::OnWriteTextSize() {
  static const std::vector<std::string> presets = {"1.5", "2", "2.5", "3", "4", "5", "6", "7", "8", "9", "10"};
  double value = 0;
  // The box starts from the pipe record's size, which stands for all three records. If it is
  // cancelled or left unchanged, the function returns here and each record keeps its own sizes.
  if (!FactorInput("書込文字のサイズ設定", kTextSizeRange, kTextSizeRange, presets,
                   Records.PipeAttributes.SunpouMojitaka1, 1.0, 10.0, &value))
    return;
  // Width and height get the same value, for the plain texts and the dimension texts alike, in
  // pipes, ducts and wiring.
  for (CSunpouZokusei* record : {&Records.PipeAttributes, &Records.DuctAttributes, &Records.WiringAttributes}) {
    record->Mojihaba = value;
    record->Mojitaka = value;
    record->SunpouMojihaba1 = value;
    record->SunpouMojitaka1 = value;
  }
}

void CMainFrame::OnRiserFactor() {
  double value = 0;
  // The prompt also names the base size, while the refusal gives just the range, so two different
  // texts are passed.
  if (FactorInput("立ち上げ線の倍率設定", "倍率は 0.2～2.0 を設定してください。(基準サイズX=10.0,Y=17.3)",
                  kFactorRange, FactorPresets(), Records.PipeAttributes.TachiagariBairitsu, 0.2, 2.0, &value))
    Records.PipeAttributes.TachiagariBairitsu = value;
}

void CMainFrame::OnTextKinds() {
  if (!document_) return;
  // The dialog edits a copy gathered from the frame's records and the document. Cancel therefore
  // leaves both alone, while OK writes the copy back to both.
  TextKindValues values = TextKindsOf(Records, *document_);
  if (dialogs_->EditTextKinds(values, ViewPalette())) {
    ApplyTextKinds(values, Records, *document_);
    // The text page is refreshed after the values are applied; before that it would pick up the
    // old ones.
    Tools().Pages().Moji.Refresh();
  }
  // The whole window shows the text kinds again, whatever closed the dialog.
  if (view_) view_->InvalidateView();
  update();
}

// --- about ----------------------------------------------------------------------------------------

void CMainFrame::ShowAbout() {
  ExecMessageBox(this, QMessageBox::NoIcon, QStringLiteral("バージョン情報 VESKAR"),
                 QStringLiteral("VESKAR for Jww v20220606\n\n"
                                "JＷＷデータの長さ、面積、個数を拾い出します。拾い出しデータを元に集計表を作成し、書き込みます。\n\n"
                                "その他注意事項は、同梱する VESKAR.txt を参照してください."),
                 QMessageBox::Ok);
}
