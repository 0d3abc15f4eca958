#include "shell/FrameToolHost.h"

#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/protocol/CommandCatalogue.h"

namespace {
constexpr int kFilePrintSetup = 57606;
constexpr int kFilePrint = 57607;
}  // namespace

FrameToolHost::FrameToolHost(CMainFrame& frame) : frame_(frame), pages_(*this) {}

MainFrameRecords& FrameToolHost::Records() { return frame_.Records; }

CTORMELINDoc* FrameToolHost::Document() { return frame_.document_.get(); }

MouseListener* FrameToolHost::Current() const { return frame_.view_ ? frame_.view_->CurrentCommand() : nullptr; }

void FrameToolHost::SetRedrawCountdown(int value) {
  if (MouseListener* command = Current()) command->SkipEraseCount = value;
}

void FrameToolHost::FocusView() {
  if (frame_.view_) frame_.view_->setFocus();
}

void FrameToolHost::ApplyToolSize() {
  if (MouseListener* command = Current()) command->ApplyToolSize();
}

void FrameToolHost::ApplyArcPage() {
  MouseListener* command = Current();
  if (command && command->CatalogueEntry() && command->CatalogueEntry()->kind == CommandKind::AddEnko)
    command->OnViewRefit();
}

void FrameToolHost::TextInputChanged(bool fromList) {
  if (MouseListener* command = Current()) command->OnToolTextChanged(fromList);
}

bool FrameToolHost::TextInputEnter() {
  MouseListener* command = Current();
  return command && command->OnToolTextEnter();
}

void FrameToolHost::UpdateAllViews() {
  if (frame_.document_) frame_.UpdateAllViews(ViewUpdate::ShowCached);
}

void FrameToolHost::ReapplyDimensions(TakeoffFamily family) {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  const MainFrameRecords& r = frame_.Records;
  const TakeoffPenTables tables = r.PenTables();
  doc->ChangeInOneStep(ViewUpdate::ShowCached, [&] {
    switch (family) {
      case TakeoffFamily::Pipe: return doc->ReapplyDimensionAttributes(r.PipeAttributes, &tables);
      case TakeoffFamily::Duct: return doc->ReapplyDimensionAttributesAlt(r.DuctAttributes, &tables);
      case TakeoffFamily::Wiring: return doc->ReapplyDimensionAttributesMode1(r.WiringAttributes, &tables);
    }
    return 0;
  });
}

bool FrameToolHost::RunCommand(int command) { return frame_.OnCommand(command); }

void FrameToolHost::RunPrintAction(PrintAction action) {
  switch (action) {
    case PrintAction::PrinterSetup:
      RunCommand(kFilePrintSetup);
      SetViewPrintScale(frame_.view_ ? frame_.view_->PrintScale : 1.0, PrintSize::AfterDialog);
      break;
    case PrintAction::Print:
      RunCommand(kFilePrint);
      break;
    case PrintAction::BasePoint:
      if (frame_.view_) frame_.view_->ResetCommandStep(frame_.view_->Commands().Get(CommandKind::PrintBasePoint));
      break;
    case PrintAction::HeaderFooter:
    case PrintAction::PrintPens:
    case PrintAction::BatchList:
      // The print area, print pen and batch list dialogs come with printing.
      break;
  }
}

void FrameToolHost::SetViewPrintScale(double scale, PrintSize size) {
  CTORMELINView* view = frame_.view_;
  if (!view) return;
  view->PrintScale = scale;
  if (size == PrintSize::Keep) return;
  const std::optional<ExportPage> page = frame_.PrinterPage();
  if (page && scale > 0) {
    view->PrintFrameWidth = page->widthMm / scale;
    view->PrintFrameHeight = page->heightMm / scale;
  } else {
    view->PrintFrameWidth = 0;
    view->PrintFrameHeight = 0;
    if (size == PrintSize::AfterDialog)
      MessagePrintf("プレビュー又はプリンタの設定で出力サイズを設定してください");
    else
      MessagePrintf("プリンタの設定で出力サイズを設定してください");
  }
  view->OnUpdate(0);
}
