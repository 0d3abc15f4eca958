#include "shell/FrameSummaryBars.h"

#include <QDockWidget>
#include <filesystem>

#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/document/DrawingLifecycle.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CSetShukeiDlg.h"
#include "takeoff/CommandAddTable1.h"
#include "takeoff/CommandAddTable2.h"
#include "takeoff/CommandAddTable3.h"
#include "takeoff/CommandAddTable4.h"

FrameSummaryBars::FrameSummaryBars(CMainFrame& frame) : frame_(frame) {}

QDockWidget* FrameSummaryBars::CreateLengthBar() {
  length_ = new CAtaiShuukei1Dlgbar(*this, &frame_);
  frame_.addDockWidget(Qt::RightDockWidgetArea, length_);
  length_->hide();
  return length_;
}

void FrameSummaryBars::ConnectTableCommands(CTORMELINView& view) {
  view.Commands().Get<CommandAddTable1>().PlaceTable = [this](double x, double y) {
    return length_ ? length_->DrawTable(x, y) : 0;
  };
}

const std::vector<int>& FrameSummaryBars::CommandNumbers() {
  static const std::vector<int> numbers = {kLengthCollectTool};
  return numbers;
}

bool FrameSummaryBars::RunCommand(int command) {
  if (command == kLengthCollectTool) {
    if (length_ && length_->ResetTables() == 1) length_->CollectLengthTakeoff();
    return true;
  }
  return false;
}

SummarySources FrameSummaryBars::Sources() {
  SummarySources sources;
  MainFrameRecords& records = frame_.Records;
  sources.doc = &frame_.Document();
  sources.pens = &records.PenNumberTable;
  sources.subItems = &records.SubItemTable;
  sources.palette = frame_.ViewPalette();
  sources.attributes = &records.PipeAttributes;
  sources.nameMode = records.NameModeFlag != 0;
  const std::string path = frame_.Lifecycle().PathName();
  if (!path.empty()) {
    const std::filesystem::path file(path);
    sources.drawingBaseName = file.stem().string();
    sources.drawingFolder = file.parent_path().string();
  }
  return sources;
}

CTORMELINDoc* FrameSummaryBars::Document() { return &frame_.Document(); }

CSunpouZokusei& FrameSummaryBars::Attributes() { return frame_.Records.PipeAttributes; }

DocumentPrompts& FrameSummaryBars::Prompts() { return frame_.Prompts(); }

bool FrameSummaryBars::PipePageShown() {
  if (pipePageShown) return pipePageShown();
  QWidget* page = frame_.ToolDialogBar ? frame_.ToolDialogBar->findChild<QWidget*>(QStringLiteral("CToolDlgSunpou"))
                                       : nullptr;
  return !page || page->isVisible();
}

void FrameSummaryBars::MakeTableCommandCurrent(int bar) {
  CTORMELINView& view = frame_.View();
  switch (bar) {
    case 1:
      view.RestartCommand(view.Commands().Get<CommandAddTable1>());
      break;
    case 2:
      view.RestartCommand(view.Commands().Get<CommandAddTable2>());
      break;
    case 3:
      view.RestartCommand(view.Commands().Get<CommandAddTable3>());
      break;
    case 4:
      view.RestartCommand(view.Commands().Get<CommandAddTable4>());
      break;
    default:
      break;
  }
}

void FrameSummaryBars::UpdateAllViews() { frame_.UpdateAllViews(ViewUpdate::ShowCached); }

bool FrameSummaryBars::EditSummaryOptions(CSunpouZokusei& record) {
  if (optionsEditor) return optionsEditor(record);
  return CSetShukeiDlg::Edit(record, &frame_);
}
