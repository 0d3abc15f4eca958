// The view's menu commands: grid, block frames and block lists, the pens
// per layer, the palette editor, redraw, colours, drawing attributes, the
// group and layer overviews and basic settings.  (The summary pick-ups
// 33081 and 33362 are the summary bars', routed by the main frame.)
#include <cmath>

#include "document/DrawingLifecycle.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "model/CTORMELINDoc.h"
#include "prompts/DocumentPrompts.h"
#include "shell/CTORMELINView.h"
#include "shell/MainFrameRecords.h"
#include "shell/ViewDialogs.h"
#include "shell/ViewFrame.h"
#include "shell/protocol/MouseListener.h"

namespace {

constexpr int kGrid = 32774;
constexpr int kBlockFrames = 32923;
constexpr int kBlockList = 123;
constexpr int kLayerPens = 124;
constexpr int kPaletteEditor = 32954;
constexpr int kRedraw = 33072;
constexpr int kPipeColour = 33091;
constexpr int kDrawingAttributes = 33107;
constexpr int kGroupOverview = 33324;
constexpr int kLayerOverview = 33326;
constexpr int kBlockThumbnails = 33365;
constexpr int kChangeBlock = 40110;
constexpr int kPenColour = 33405;
constexpr int kBasicSettings = 33491;

constexpr const char* kGroupOverviewTitle =
    "[グループ] <R>書込 <Shift>+<R>選択以外切替 <L>切替 <Shift>+<CTRL>+<L>固定プロテクト <CTRL>+<L>表示プロテクト "
    "<LD>順番入替";
constexpr const char* kLayerOverviewTitle =
    "[レイヤ] <R>書込 <Shift>+<R>選択以外切替 <L>切替 <Shift>+<CTRL>+<L>固定プロテクト <CTRL>+<L>表示プロテクト "
    "<LD>順番入替";
constexpr const char* kPaletteQuestion =
    "編集中のドキュメントのパレットも変更しますか？\n変更しない場合、次回起動時に変更されます";

/// The dialog a command opens, when it opens one.
std::optional<ViewDialog> DialogOf(int id) {
  switch (id) {
    case kGrid:
      return ViewDialog::Grid;
    case kBlockList:
      return ViewDialog::BlockList;
    case kLayerPens:
      return ViewDialog::LayerPens;
    case kPaletteEditor:
      return ViewDialog::PaletteEditor;
    case kPipeColour:
      return ViewDialog::PenColourNumber;
    case kDrawingAttributes:
      return ViewDialog::DrawingAttributes;
    case kGroupOverview:
    case kLayerOverview:
      return ViewDialog::LayerOverview;
    case kBlockThumbnails:
    case kChangeBlock:
      return ViewDialog::BlockThumbnails;
    case kPenColour:
      return ViewDialog::PenColour;
    case kBasicSettings:
      return ViewDialog::BasicSettings;
    default:
      return std::nullopt;
  }
}

/// A slider's percentage as stored: above 100 or negative becomes 100.
double StoredPercent(double percent) { return percent > 100.0 || percent < 0.0 ? 100.0 : percent; }

/// A stored percentage whose whole part lies outside 0 to 100 becomes 100.
double GuardedPercent(double percent) {
  const double whole = std::trunc(percent);
  return whole < 0.0 || whole > 100.0 || !std::isfinite(percent) ? 100.0 : percent;
}

}  // namespace

std::optional<CommandUiState> CTORMELINView::MenuCommandState(int id) {
  CommandUiState state;
  const CTORMELINDoc* doc = document_;
  switch (id) {
    case kGrid:
      state.checkable = true;
      state.checked = canvas_.gridShown;
      break;
    case kBlockFrames:
      // Only the item's state: an update never redraws the views.
      state.enabled = doc && !doc->blocks.empty();
      state.checkable = true;
      state.checked = ShowBlockFrames == 1;
      return state;
    case kBlockList:
    case kLayerPens:
      state.enabled = doc && !doc->entities.empty();
      break;
    case kChangeBlock:
      state.enabled = doc && doc->HasSelection();
      break;
    case kRedraw:
      return state;
    case kPaletteEditor:
    case kPipeColour:
    case kDrawingAttributes:
    case kGroupOverview:
    case kLayerOverview:
    case kBlockThumbnails:
    case kPenColour:
    case kBasicSettings:
      break;
    default:
      return std::nullopt;
  }
  // A command whose dialog is not in this build is disabled.
  if (const std::optional<ViewDialog> dialog = DialogOf(id))
    state.enabled = state.enabled && frame_ && frame_->Dialogs().Has(*dialog);
  return state;
}

bool CTORMELINView::RunMenuCommand(int id) {
  switch (id) {
    case kGrid:
      OnEditGrid();
      return true;
    case kBlockFrames:
      OnToggleBlockFrames();
      return true;
    case kBlockList:
      OnBlockList();
      return true;
    case kLayerPens:
      OnLayerPens();
      return true;
    case kPaletteEditor:
      OnPaletteEditor();
      return true;
    case kRedraw:
      OnRedraw();
      return true;
    case kPipeColour:
      OnPipeLineColour();
      return true;
    case kDrawingAttributes:
      OnDrawingAttributes();
      return true;
    case kGroupOverview:
    case kLayerOverview:
      OnLayerOverview(id == kGroupOverview);
      return true;
    case kBlockThumbnails:
      OnBlockThumbnails();
      return true;
    case kChangeBlock:
      OnChangeBlock();
      return true;
    case kPenColour:
      ChoosePenColor();
      return true;
    case kBasicSettings:
      OnBasicSettings();
      return true;
    default:
      return false;
  }
}

void CTORMELINView::OnEditGrid() {
  if (frame_ && frame_->Dialogs().EditGrid(canvas_)) InvalidateView();
}

void CTORMELINView::OnToggleBlockFrames() {
  ShowBlockFrames = ShowBlockFrames == 1 ? 0 : 1;
  StatusPrintf("%s", ShowBlockFrames == 1 ? "ブロック図形に枠を付加しました" : "ブロック図形に枠をはずしました");
  UpdateAllViews(0);
}

void CTORMELINView::OnBlockList() {
  if (!frame_ || !document_) return;
  const ScreenPosition shown{BlockListX, BlockListY};
  const ScreenPosition last = frame_->Dialogs().ShowBlockList(*document_, shown).value_or(shown);
  BlockListX = last.x;
  BlockListY = last.y;
  // However the list was closed, the frames come on (without a message).
  ShowBlockFrames = 1;
  InvalidateView();
}

void CTORMELINView::OnLayerPens() {
  if (frame_ && document_ && frame_->Dialogs().ShowLayerPens(*document_)) UpdateAllViews(1);
}

void CTORMELINView::OnPaletteEditor() {
  DrawingLifecycle* life = Lifecycle();
  if (!frame_ || !document_ || !life) return;
  const std::optional<PaletteRows> edited = frame_->Dialogs().EditPalette(*document_);
  if (!edited) return;
  // A file that could not be written is reported and ends the command: the
  // previous file stays, and the view keeps its colours.
  if (!edited->SavePaletteFile()) return;
  // The palettes made from now on (the panels' canvases) take the new file.
  TDPalette::ReadUserPalette();
  DocumentPrompts* prompts = life->Prompts();
  if (prompts && prompts->AskYesNo(kPaletteQuestion)) {
    edited->ApplyTo(canvas_.Palette());
    canvas_.ClearImageCache();
  }
  InvalidateView();
}

void CTORMELINView::OnRedraw() {
  if (!document_) return;
  document_->PurgeUnusedBlocks();
  OnUpdate(22);
}

void CTORMELINView::OnPipeLineColour() {
  int x = 0, y = 0;
  if (!frame_ || !document_ || !frame_->PipeColourButtonBelow(x, y)) return;
  CSunpouZokusei& pipe = frame_->FrameRecords().PipeAttributes;
  const std::optional<int> chosen =
      frame_->Dialogs().ChoosePenColourNumber(*document_, ParseLeadingInt(pipe.SenColorNo), ScreenPosition{x, y});
  if (!chosen) return;
  pipe.SenColorNo = FormatString("%d", *chosen);
  const TDPalette& palette = canvas_.Palette();
  frame_->SetPipeColourButton(palette.GetName(*chosen).c_str(), palette.GetColor(*chosen));
}

void CTORMELINView::OnDrawingAttributes() {
  if (!frame_) return;
  canvas_.metafileLineWidthPercent = GuardedPercent(canvas_.metafileLineWidthPercent);
  canvas_.metafileSizePercent = GuardedPercent(canvas_.metafileSizePercent);
  DrawingAttributeValues values;
  values.colourClipboard = ColorOutput == 1;
  values.pasteToWriteGroup = PasteToWriteGroup == 1;
  values.pasteToWriteLayer = PasteToWriteLayer == 1;
  values.pasteWithWriteColour = PasteWithWriteColor == 1;
  values.pasteWithWriteLineType = PasteWithWriteLineType == 1;
  // The sliders show whole percentages.
  values.lineWidthPercent = std::trunc(canvas_.metafileLineWidthPercent);
  values.sizePercent = std::trunc(canvas_.metafileSizePercent);
  if (!frame_->Dialogs().EditDrawingAttributes(values)) return;
  ColorOutput = values.colourClipboard ? 1 : 0;
  PasteToWriteGroup = values.pasteToWriteGroup ? 1 : 0;
  PasteToWriteLayer = values.pasteToWriteLayer ? 1 : 0;
  PasteWithWriteColor = values.pasteWithWriteColour ? 1 : 0;
  PasteWithWriteLineType = values.pasteWithWriteLineType ? 1 : 0;
  canvas_.metafileLineWidthPercent = StoredPercent(values.lineWidthPercent);
  // The picture's size is divided by this percentage: below 1 % it stays.
  if (values.sizePercent >= 1.0) canvas_.metafileSizePercent = StoredPercent(values.sizePercent);
}

void CTORMELINView::OnLayerOverview(bool groups) {
  if (!frame_ || !document_) return;
  CTORMELINDoc& doc = *document_;
  const LayerStateSnapshot before = doc.SaveLayerState();
  const bool confirmed =
      frame_->Dialogs().ShowLayerOverview(doc, groups, groups ? kGroupOverviewTitle : kLayerOverviewTitle);
  if (!confirmed) {
    // A cancelled overview leaves the layers as they were, without an undo
    // step or a modified mark.
    if (doc.SaveLayerState() != before) {
      doc.RestoreLayerState(before);
      OnUpdate(20);
    }
    return;
  }
  // Everything changed while the panel was open is one undo step; nothing
  // changed, no step.
  doc.ChangeInOneStep(ViewUpdate::Render, [&] { doc.DeselectUneditable(); });
}

void CTORMELINView::OnBlockThumbnails() {
  if (!frame_ || !document_) return;
  MainFrameRecords& records = frame_->FrameRecords();
  const std::optional<int> block = frame_->Dialogs().ChooseBlock(*document_, "一覧表示", records.CurrentBlockNumber);
  // A cancelled list changes nothing.
  if (!block) return;
  document_->DeselectUneditable();
  OnUpdate(20);
  records.CurrentBlockNumber = *block;
}

void CTORMELINView::OnChangeBlock() {
  if (!frame_ || !document_) return;
  const std::optional<int> block =
      frame_->Dialogs().ChooseBlock(*document_, "", frame_->FrameRecords().CurrentBlockNumber);
  if (!block || !document_->HasSelection() || *block < 0) return;
  CTORMELINDoc::EditScope edit(*document_, ViewUpdate::ShowCached);
  document_->ChangeBlockNumbers(static_cast<std::uint32_t>(*block));
  document_->SelectAll(0);
  current_->SetStep(0);
  edit.MarkChanged();
}

void CTORMELINView::ChoosePenColor() {
  if (!frame_ || !document_) return;
  CDataSen& pen = frame_->FrameRecords().PenTemplate();
  const std::optional<int> colour = frame_->Dialogs().ChoosePenColour(*document_, pen.penColour);
  if (!colour) return;
  pen.penColour = static_cast<std::uint16_t>(*colour);
  frame_->PenColourChanged();
}

void CTORMELINView::OnBasicSettings() {
  if (!frame_) return;
  BasicSettingsValues values;
  values.reverseWheel = MouseWheelDelta != 1;
  values.searchBackwards = BackFindShapes != 0;
  if (!frame_->Dialogs().EditBasicSettings(values)) return;
  // Written to "view.txt" with the view's other settings.
  MouseWheelDelta = values.reverseWheel ? -1 : 1;
  BackFindShapes = values.searchBackwards ? -1 : 0;
}
