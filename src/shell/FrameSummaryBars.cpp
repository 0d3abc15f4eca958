/*
 * Connects the four summary bars with the main frame in both directions. The frame has the bars
 * created and sends menu commands and table placements here, where they go to the matching bar;
 * the bars call back through the host interface for the drawing, records, prompts and views. A
 * bar's pointer is null until its create method has run, so the routing methods test it first. The
 * bars work on the frame's live records, not on copies.
 */
#include "shell/FrameSummaryBars.h"

#include <QDockWidget>
#include <filesystem>

#include "document/DrawingLifecycle.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CAtaiShuukei2Dlgbar.h"
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "summary/ui/CSetShukeiDlg.h"

FrameSummaryBars::FrameSummaryBars(CMainFrame& frame) : frame_(frame) {}

namespace {

// Takes the concrete bar type and returns it, so that one expression can both fill the typed
// member and give the frame its dock. Docking makes the frame the bar's Qt parent, which then
// deletes it.
template <class Bar>
Bar* Docked(Bar* bar, CMainFrame& frame) {
  frame.addDockWidget(Qt::RightDockWidgetArea, bar);
  bar->hide();
  return bar;
}

}  // namespace

QDockWidget* FrameSummaryBars::CreateLengthBar() { return length_ = Docked(new CAtaiShuukei1Dlgbar(*this, &frame_), frame_); }

QDockWidget* FrameSummaryBars::CreateQuantityBar() {
  return quantity_ = Docked(new CAtaiShuukei2Dlgbar(*this, &frame_), frame_);
}

QDockWidget* FrameSummaryBars::CreateWiringBar() {
  return wiring_ = Docked(new CAtaiShuukeiHaisenDlgbar(*this, &frame_), frame_);
}

QDockWidget* FrameSummaryBars::CreateDuctBar() {
  return duct_ = Docked(new CAtaiShuukeiDFuzokuDlgbar(*this, &frame_), frame_);
}

// Also gives 0 for a bar not yet created and for numbers outside 1 to 4.
int FrameSummaryBars::PlaceTable(int bar, double x, double y) {
  switch (bar) {
    case 1:
      return length_ ? length_->DrawTable(x, y) : 0;
    case 2:
      return quantity_ ? quantity_->DrawTable(x, y) : 0;
    case 3:
      return wiring_ ? wiring_->DrawTable(x, y) : 0;
    case 4:
      return duct_ ? duct_->DrawTable(x, y) : 0;
    default:
      return 0;
  }
}

// Must list the same numbers that RunCommand tests; a command added to one has to be added to the
// other.
const std::vector<int>& FrameSummaryBars::CommandNumbers() {
  static const std::vector<int> numbers = {kLengthCollectTool, kQuantityCollectTool, kWiringCollect, kDuctCollect, kDeleteFigures};
  return numbers;
}

// True means that the number belongs to the bars, not that something was done: it is also returned
// when the bar does not exist.
bool FrameSummaryBars::RunCommand(int command) {
  if (command == kLengthCollectTool) {
    // Collecting starts only if the reset answers 1; with any other answer nothing is collected.
    if (length_ && length_->ResetTables() == 1) length_->CollectLengthTakeoff();
    return true;
  }
  if (command == kQuantityCollectTool) {
    if (quantity_ && quantity_->ResetTables() == 1) quantity_->CollectQuantityTexts();
    return true;
  }
  if (command == kWiringCollect) {
    // The menu item carries the id of the bar's "集計+".
    if (wiring_) wiring_->OnCollect();
    return true;
  }
  if (command == kDeleteFigures) {
    // Deleting needs the wiring bar on show; while it is hidden the command counts as handled but
    // does nothing.
    if (wiring_ && wiring_->isVisible()) wiring_->OnDeleteFigures();
    return true;
  }
  if (command == kDuctCollect) {
    // The menu item carries the id of the bar's "集計+".
    if (duct_) duct_->OnCollect();
    return true;
  }
  return false;
}

// Hands out pointers into the frame's records and document, so the result must not outlive them.
// The file parts are read anew on each call: "/jobs/plan.dat" gives the stem "plan" and the folder
// "/jobs", and a drawing without a path leaves both at their defaults.
SummarySources FrameSummaryBars::Sources() {
  SummarySources sources;
  MainFrameRecords& records = frame_.Records;
  sources.doc = &frame_.Document();
  sources.pens = &records.PenNumberTable;
  sources.subItems = &records.SubItemTable;
  sources.palette = frame_.ViewPalette();
  sources.attributes = &records.PipeAttributes;
  sources.nameMode = records.NameModeFlag != 0;
  sources.powerSources = &records.PowerSources;
  sources.circuits = &records.CircuitNumbers;
  sources.cables = &records.Cables;
  sources.conduits = &records.Conduits;
  sources.workForms = &records.WorkForms;
  const std::string path = frame_.Lifecycle().PathName();
  if (!path.empty()) {
    const std::filesystem::path file(path);
    sources.drawingFileStem = file.stem().string();
    sources.drawingFolder = file.parent_path().string();
  }
  return sources;
}

CTORMELINDoc* FrameSummaryBars::Document() { return &frame_.Document(); }

// The same record that Sources points to; a change shows there at once, but reaches the settings
// only through AttributesChanged.
CSunpouZokusei& FrameSummaryBars::Attributes() { return frame_.Records.PipeAttributes; }

void FrameSummaryBars::AttributesChanged() { frame_.Records.SavePipeAttributes(); }

void FrameSummaryBars::ReloadAttributes() { frame_.Records.ReloadPipeAttributes(); }

DocumentPrompts& FrameSummaryBars::Prompts() { return frame_.Prompts(); }

bool FrameSummaryBars::PipePageShown() {
  if (pipePageShown) return pipePageShown();
  QWidget* page = frame_.ToolDialogBar ? frame_.ToolDialogBar->findChild<QWidget*>(QStringLiteral("CToolDlgSunpou"))
                                       : nullptr;
  // A page also counts as not visible while a widget around it is hidden.
  return !page || page->isVisible();
}

void FrameSummaryBars::MakeTableCommandCurrent(int bar) {
  // The bar number is added to the first table command: bar 3 gives AddTable1 + 2. This needs the
  // four table kinds to stay consecutive and in the order of PlaceTable's bars.
  if (bar < 1 || bar > 4) return;
  CTORMELINView& view = frame_.View();
  // Begun as a temporary command: one table, then back to the command
  // that was current.
  view.StartTemporaryCommand(
      view.Commands().Get(static_cast<CommandKind>(static_cast<int>(CommandKind::AddTable1) + bar - 1)), true);
}

void FrameSummaryBars::UpdateAllViews() { frame_.UpdateAllViews(ViewUpdate::ShowCached); }

bool FrameSummaryBars::EditSummaryOptions(CSunpouZokusei& record) {
  if (optionsEditor) return optionsEditor(record);
  return CSetShukeiDlg::Edit(record, &frame_);
}

void FrameSummaryBars::FocusDrawingView() { frame_.View().setFocus(Qt::OtherFocusReason); }
