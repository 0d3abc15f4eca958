/*
 * Carries out what the tool pages ask of the main frame: it passes tool input to the view's
 * current command, applies pen and dimension changes to the document, and runs the print actions.
 * The view, the document and the current command may each be absent, and most requests then do
 * nothing. Changes to the drawing go through the document's ChangeInOneStep. Print actions and
 * scale changes meet in SetViewPrintScale, which derives the print frame on the view.
 */
#include "shell/FrameToolHost.h"

#include "document/PenTableMerge.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/protocol/CommandCatalogue.h"


FrameToolHost::FrameToolHost(CMainFrame& frame) : frame_(frame), pages_(*this) {}

MainFrameRecords& FrameToolHost::Records() { return frame_.Records; }

CTORMELINDoc* FrameToolHost::Document() { return frame_.document_.get(); }

MouseListener* FrameToolHost::Current() const { return frame_.view_ ? frame_.view_->CurrentCommand() : nullptr; }

// The value is stored on the command itself, so without a current command it is dropped.
void FrameToolHost::SetRedrawCountdown(int value) {
  if (MouseListener* command = Current()) command->SkipEraseCount = value;
}

void FrameToolHost::FocusView() {
  if (frame_.view_) frame_.view_->setFocus();
}

void FrameToolHost::ApplyToolSize() {
  if (MouseListener* command = Current()) command->ApplyToolSize();
}

// Other commands are left alone when the arc page changes. A command may have no catalogue entry,
// so that is tested before its kind.
void FrameToolHost::ApplyArcPage() {
  MouseListener* command = Current();
  if (command && command->CatalogueEntry() && command->CatalogueEntry()->kind == CommandKind::AddEnko)
    command->OnViewRefit();
}

void FrameToolHost::TextInputChanged(bool fromList) {
  if (MouseListener* command = Current()) command->OnToolTextChanged(fromList);
}

// False when there is no command, just as when the command does not take the key.
bool FrameToolHost::TextInputEnter() {
  MouseListener* command = Current();
  return command && command->OnToolTextEnter();
}

void FrameToolHost::UpdateAllViews() {
  if (frame_.document_) frame_.UpdateAllViews(ViewUpdate::ShowCached);
}

void FrameToolHost::ApplyPenMerge(const CPenMergeResult& merge) {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  // The leading :: is needed: this method has the same name and would hide the free function.
  doc->ChangeInOneStep(ViewUpdate::Render, [&] { return ::ApplyPenMerge(*doc, merge); });
  const std::string notice = DroppedPenNotice(merge);
  // The notice is passed as an argument, not as the format, so a percent sign in it is printed as
  // it stands.
  if (!notice.empty()) MessagePrintf("%s", notice.c_str());
}

void FrameToolHost::ReapplyDimensions(TakeoffFamily family) {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  const MainFrameRecords& r = frame_.Records;
  // Kept in a local because the calls below take its address.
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
  CTORMELINView* view = frame_.view_;
  if (!view) return;
  switch (action) {
    case PrintAction::PrinterSetup:
      view->OnPrinterSetup();
      // The dialog may have changed the paper, so the unchanged scale is applied again to
      // recompute the print frame.
      SetViewPrintScale(view->PrintScale, PrintSize::AfterDialog);
      break;
    case PrintAction::HeaderFooter:
      view->OnPrintArea();
      pages_.Print.OnShow();
      break;
    case PrintAction::PrintPens:
      view->OnPrintPens();
      break;
    case PrintAction::BasePoint:
      view->OnPrintBasePoint();
      break;
    case PrintAction::BatchList:
      // The page's count is refreshed only when the list dialog reports success.
      if (view->OnPrintFiles() && frame_.document_)
        pages_.Print.SetBatchFileCount(static_cast<int>(frame_.document_->PrintFiles.size()));
      break;
    case PrintAction::Print:
      view->PrintFileList();
      pages_.Print.OnShow();
      break;
  }
}

void FrameToolHost::SetViewPrintScale(double scale, PrintSize size) {
  CTORMELINView* view = frame_.view_;
  if (!view) return;
  // Stored even when no frame can be worked out, so that a later printer setup can apply it again.
  view->PrintScale = scale;
  const std::optional<ExportPage> page = frame_.PrinterPage();
  // The frame is the paper size divided by the scale: a page of 210 x 297 mm at 0.5 gives 420 x
  // 594. Without a page, or with a scale of zero or less, the frame is cleared and hidden, which
  // also avoids dividing by zero; `size` then decides whether and how the user is told.
  if (page && scale > 0) {
    view->PrintFrameWidth = page->widthMm / scale;
    view->PrintFrameHeight = page->heightMm / scale;
    view->PrintFrameShown = 1;
  } else {
    view->PrintFrameWidth = 0;
    view->PrintFrameHeight = 0;
    view->PrintFrameShown = 0;
    if (size == PrintSize::Keep) {
      // Showing the page says nothing.
    } else if (size == PrintSize::AfterDialog)
      MessagePrintf("プレビュー又はプリンタの設定で出力サイズを設定してください");
    else
      MessagePrintf("プリンタの設定で出力サイズを設定してください");
  }
  view->OnUpdate(0);
}
