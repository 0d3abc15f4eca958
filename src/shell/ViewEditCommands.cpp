// The view's key handler and its Edit commands: undo, redo, copy, cut,
// paste and delete with their enable rules.
#include <algorithm>
#include <array>

#include "document/CopyBufferFile.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureExport.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/ViewFrame.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"

namespace {

constexpr int kUndo = 57643;
constexpr int kRedo = 57644;
constexpr int kCopy = 57634;
constexpr int kCut = 57635;
constexpr int kPaste = 57637;
constexpr int kDelete = 57632;
constexpr int kSelectAll = 57642;
constexpr int kRangeSelect = 118;
constexpr int kBasePoint = 57638;
constexpr int kPropertyPick = 33033;
constexpr int kFamilyPick = 33086;
constexpr int kPenColour = 33405;
constexpr int kChart = 40100;

constexpr unsigned kF2 = vkey::kF1 + 1;
constexpr unsigned kF3 = vkey::kF1 + 2;
constexpr unsigned kF4 = vkey::kF1 + 3;

/// The commands during which cut is enabled and delete always may run.
constexpr std::array kSelectingCommands = {
    CommandKind::EditSelectSunpouHaisen, CommandKind::EditSelectSunpou,     CommandKind::EditSelectSunpouFuzoku,
    CommandKind::EditSelectSunpouDuct,   CommandKind::EditSelectSunpouDFuzoku, CommandKind::EditSelectSuuryoumoji,
    CommandKind::EditPaste,              CommandKind::EditSelectArea};

/// The letters of the frame's accelerators.
bool IsFrameKey(unsigned key) {
  for (const unsigned letter : {'N', 'O', 'S', 'P', 'Z', 'Y', 'G'})
    if (key == letter) return true;
  return false;
}

/// The number of entities and block definitions: what a deletion changes.
std::size_t DrawingSize(const CTORMELINDoc& doc) { return doc.entities.size() + doc.blocks.size(); }

}  // namespace

DrawingLifecycle* CTORMELINView::Lifecycle() const { return frame_ ? frame_->DocumentLifecycle() : nullptr; }

// --- keys ---------------------------------------------------------------------------------

void CTORMELINView::OnKeyDown(unsigned key, bool control, unsigned repeat, unsigned flags) {
  if (!document_) return;
  // A key runs its command only when the command's item would be enabled.
  const auto run = [this](int id) {
    const std::optional<CommandUiState> state = CommandState(id);
    if (state && state->enabled) OnCommand(id);
  };
  // The letters are virtual keys: Shift and Caps Lock make no difference.
  if (control && key == 'C') {
    run(kCopy);
  } else if (control && key == 'X') {
    run(kCut);
  } else if (control && key == 'V') {
    run(kPaste);
  } else if (control && key == 'H') {
    run(kRangeSelect);
  } else if (control && key == 'A') {
    if (frame_) frame_->RunFrameCommand(kSelectAll);
  } else if (control && key == 'B') {
    // The one key that ignores its item's rule: the base point may be set
    // anew while pasting, although the menu item is disabled then.
    OnCommand(kBasePoint);
  } else if ((control && key == 'D') || (!control && key == vkey::kDelete)) {
    run(kDelete);
  } else if (key == kF3) {
    run(kPropertyPick);
  } else if (key == vkey::kTab) {
    // The family's attribute pick, whatever the menu item's rule says.
    activation_->PickAttributesForFamily();
  } else if (key == kF2) {
    run(kPenColour);
  } else if (key == kF4) {
    if (frame_) frame_->RunFrameCommand(kChart);
  } else if (control && IsFrameKey(key)) {
    // The frame's keys (Ctrl+N, O, S, P, Z, Y, G) arrive here only while
    // their command is disabled; they never reach the command.
  } else {
    current_->OnKeyDown(key, repeat, flags);
    if (key == vkey::kEscape) GiveRefusalWay();
  }
  if (frame_ && document_) frame_->UpdateSelectByAttributeButton(document_->HasSelection());
  NotifyCommandStates();
}

// --- states ---------------------------------------------------------------------------------

bool CTORMELINView::IsSelectingCommand() const {
  const std::optional<CommandKind> kind = activation_->CurrentKind();
  return kind && std::find(kSelectingCommands.begin(), kSelectingCommands.end(), *kind) != kSelectingCommands.end();
}

bool CTORMELINView::DeleteConditionHolds() const {
  if (IsSelectingCommand()) return true;
  return activation_->CurrentKind() == CommandKind::EditDelLine && current_->GetStep() == 1;
}

std::optional<CommandUiState> CTORMELINView::EditCommandState(int id) {
  CommandUiState state;
  CTORMELINDoc* doc = document_;
  switch (id) {
    case kUndo:
      state.enabled = doc && doc->History().CanUndo();
      return state;
    case kRedo:
      state.enabled = doc && doc->History().CanRedo();
      return state;
    case kCopy:
      state.enabled = doc && doc->HasSelection();
      return state;
    case kCut:
      state.enabled = doc && doc->HasSelection() && IsSelectingCommand();
      return state;
    case kPaste:
      state.enabled = doc && CopyBufferExists();
      state.checkable = true;
      state.checked = activation_->CurrentKind() == CommandKind::EditPaste;
      return state;
    case kDelete:
      state.enabled = doc && DeleteConditionHolds() && doc->HasSelection();
      return state;
    default:
      return std::nullopt;
  }
}

bool CTORMELINView::RunEditCommand(int id) {
  switch (id) {
    case kUndo:
      OnEditUndo();
      return true;
    case kRedo:
      OnEditRedo();
      return true;
    case kCopy:
      OnEditCopy();
      return true;
    case kCut:
      OnEditCut();
      return true;
    case kPaste:
      OnEditPaste();
      return true;
    case kDelete:
      OnEditDelete();
      return true;
    default:
      return false;
  }
}

// --- the commands -----------------------------------------------------------------------------

void CTORMELINView::OnEditUndo() {
  if (!document_) return;
  // The current command takes Escape, which at its step 1 only drops the
  // pending input.  A command that does nothing with it (Escape at its
  // first step is no undo in some) leaves the undo to the view: undo
  // always undoes while its item is enabled.
  MouseListener* const command = current_;
  const int step = command->GetStep();
  const std::size_t redoable = document_->History().RedoCount();
  command->OnKeyDown(vkey::kEscape, 0, 0);
  if (current_ == command && command->GetStep() == step && document_->History().RedoCount() == redoable)
    document_->Undo();
  UpdateAllViews(0);
  GiveRefusalWay();
}

void CTORMELINView::OnEditRedo() {
  if (!document_) return;
  document_->Redo();
  UpdateAllViews(0);
  GiveRefusalWay();
}

bool CTORMELINView::CopyToBufferAndClipboard() {
  DrawingLifecycle* life = Lifecycle();
  if (!life) return false;
  StatusPrintf("%s", "コピー中");
  DispatchPendingMessages();
  BusyCursorScope busy(this);
  const bool written = CopySelection(*life) > 0;
  CopyPictureToClipboard(*life);
  return written;
}

void CTORMELINView::OnEditCopy() {
  if (!document_ || !document_->HasSelection()) return;
  CopyToBufferAndClipboard();
}

void CTORMELINView::OnEditCut() {
  if (!document_ || !document_->HasSelection() || !Lifecycle()) return;
  // Entities that are not in the buffer stay in the drawing.
  if (!CopyToBufferAndClipboard()) return;
  BusyCursorScope busy(this);
  CTORMELINDoc::EditScope edit(*document_, ViewUpdate::ShowCached);
  const std::size_t before = DrawingSize(*document_);
  document_->DeleteSelection();
  // Entities on protected groups or layers stay: then nothing changed.
  if (DrawingSize(*document_) != before) edit.MarkChanged();
}

void CTORMELINView::OnEditPaste() {
  DrawingLifecycle* life = Lifecycle();
  if (!document_ || !life) return;
  // A buffer that could not be read changes nothing and marks nothing.
  if (PasteCopyBuffer(*life) > 0) life->SetModifiedFlag(true);
  if (frame_) frame_->ShowOptionPages(OptionPages::PenAndEdit);
  UpdateAllViews(0);
}

void CTORMELINView::OnEditDelete() {
  if (!document_ || !DeleteConditionHolds()) return;
  CTORMELINDoc::EditScope edit(*document_, ViewUpdate::ShowCached);
  const std::size_t before = DrawingSize(*document_);
  document_->DeleteSelection();
  document_->PurgeUnusedBlocks();
  if (DrawingSize(*document_) != before) edit.MarkChanged();
  current_->SetStep(0);
}
