// The main window's parts: DPI factors and fonts, the status bar, the three
// tool bars, the dock areas of the option bar and the summary bars, the
// menu; the pane texts, the command states and the page methods.
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <cmath>

#include "document/DocumentCommandMap.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CStatusBar2.h"
#include "shell/CommandActions.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/FrameToolHost.h"
#include "shell/MainMenu.h"
#include "shell/StatusPaneTexts.h"
#include "shell/ToolIcons.h"
#include "shell/WindowOnScreen.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

// Negative so that it cannot clash with a command number in the lists below. MakeToolBar tests for
// it before it asks for an action and puts a separator there instead.
constexpr int kSep = -1;

// The buttons of the three tool bars in their order; kSep is a separator.
const std::vector<int> kFileEditButtons = {57600, 57601, 57603, 33382, kSep,  57643, 57644, kSep,  118,
                                           57638, kSep,  57635, 57634, 57637, kSep,  57632, kSep,  33324,
                                           33326, kSep,  33310, 33311, 33312, kSep,  33315, 33316, 33317,
                                           kSep,  33033, 33072, kSep,  123,   40110};
const std::vector<int> kDrawingButtons = {33343, 33346, 33348, 33331, 33401, 33402, 33403,
                                          33410, 33411, kSep,  36011, 36012, 33344};
// 33086 stands in this list three times, at the head of three groups. The first gets the action
// that CommandActions hands out for the number; MakeToolBar adds separate actions for the second
// and third, because a bar cannot hold one QAction twice. The closing kSep leaves a separator
// after the last button.
const std::vector<int> kMeasureButtons = {33086, kSep,  33375, 33023, 33024, 33075, 33460, 33468, kSep,  33376,
                                          33087, kSep,  33380, 33478, 33479, kSep,  33472, 33444, 33447, 33457,
                                          kSep,  33086, 33379, 33476, 33477, 33461, 33462, kSep,  33086, 33377,
                                          33076, 33025, 34447, 34448, kSep,  33378, 33077, kSep};

// Qt takes the first of these families that is installed, so Japanese texts keep a fitting face on
// systems without the Windows fonts. The size is in pixels because the caller has already
// multiplied it by the DPI factor. It is held at 1 or more, since QFont refuses a pixel size of 0
// or less.
QFont MakeBarFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
  font.setPixelSize(std::max(1, pixelSize));
  return font;
}

}  // namespace

// Runs once actions_, tools_ and summaryBars_ exist, as it uses them without a check. The order
// matters: the DPI factors and fonts come first because the status bar, the tool bars and the
// option pages read them, the menu comes before the tool bars that reuse its actions, and the
// icons come after both so that each action made by then can get one.
void CMainFrame::CreateWindowParts() {
  // 96 dpi counts as factor 1. At 144 dpi the factor is 1.5, so BarFont gets 13 * 1.5 = 19.5, cut
  // to 19 pixels, and SmallFont gets 18.
  DpiScaleX = logicalDpiX() / 96.0;
  DpiScaleY = logicalDpiY() / 96.0;
  BarFont = MakeBarFont(static_cast<int>(13 * DpiScaleY));
  SmallFont = MakeBarFont(static_cast<int>(12 * DpiScaleY));

  statusBar_ = new CStatusBar2(this);
  statusBar_->SetupPanes();
  statusBar_->setFont(BarFont);
  // The lock-key states can be neither read nor set portably: the panes
  // stay as labels and their clicks do nothing.
  for (int indicator : {frame_id::kPaneCapsLock, frame_id::kPaneNumLock, frame_id::kPaneScrollLock})
    if (QWidget* pane = statusBar_->PaneWidget(statusBar_->PositionOf(indicator)))
      pane->setStyleSheet(QStringLiteral("color: gray"));
  statusBar_->onPaneCommand = [this](int indicator, int message) { OnPaneCommand(indicator, message); };
  setStatusBar(statusBar_);

  fileMenu_ = BuildMainMenu(*menuBar(), *actions_);
  exitAction_ = actions_->Find(frame_id::kAppExit);
  // Only the top-level menus are hooked. Submenus are children of their parent menu, and one
  // UpdateCommandStates goes through all actions, so the nested items are up to date before they
  // can be opened.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });

  CreateToolBars();

  ToolDialogBar = MakeDock("ツールバー", "ToolDialogBar", 59392, Qt::TopDockWidgetArea);
  ToolDialogBar->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
  PageMetrics metrics;
  metrics.fx = DpiScaleX;
  metrics.fy = DpiScaleY;
  metrics.font = BarFont;
  // The palette is asked for at each call and not kept, so the pages follow whatever ViewPalette
  // returns at that moment. Without a palette the colour is white and the count below is 0.
  metrics.paletteColor = [this](int number) {
    const TDPalette* palette = ViewPalette();
    return ColorRefToQColor(palette ? palette->GetColor(number) : 0x00FFFFFFu);
  };
  metrics.paletteCount = [this] {
    const TDPalette* palette = ViewPalette();
    return palette ? palette->GetCount() : 0;
  };
  metrics.palette = [this] { return ViewPalette(); };
  toolPagesWidget_ = new ToolDialogbarWidget(*tools_, metrics, ToolDialogBar);
  // MakeDock gave the dock an empty placeholder widget. Setting another widget does not delete the
  // old one, which would stay behind as a child of the dock.
  delete ToolDialogBar->widget();
  ToolDialogBar->setWidget(toolPagesWidget_);
  ToolDialogBar->show();
  LengthBar = summaryBars_->CreateLengthBar();
  QuantityBar = summaryBars_->CreateQuantityBar();
  WiringBar = summaryBars_->CreateWiringBar();
  DuctBar = summaryBars_->CreateDuctBar();

  // The accelerators: the frame's keys, handled before the view sees them.
  // Print (57608) has only its key, Ctrl+P: the menu item "印刷(&P)..." and
  // its tool button show the print page (33382).
  QAction* print = actions_->Get(frame_id::kFilePrint, QStringLiteral("印刷設定と印刷"));
  // A shortcut works only while its action belongs to a widget. This action is put into no menu or
  // tool bar here, so the frame itself holds it.
  addAction(print);
  for (const auto& [command, keys] : {std::pair{frame_id::kFileNew, "Ctrl+N"}, std::pair{frame_id::kFileOpen, "Ctrl+O"},
                                       std::pair{frame_id::kFileSave, "Ctrl+S"}, std::pair{frame_id::kFilePrint, "Ctrl+P"},
                                       std::pair{frame_id::kEditUndo, "Ctrl+Z"}, std::pair{frame_id::kEditRedo, "Ctrl+Y"},
                                       std::pair{frame_id::kBlockList, "Ctrl+G"}}) {
    // The result is used without a check, so each command in this list needs its action by now,
    // from the menu, the tool bars or the Get above. A command added here without one would crash
    // at start.
    QAction* action = actions_->Find(command);
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    action->setShortcutContext(Qt::WindowShortcut);
  }

  for (int command : {frame_id::kToggleFileEditBar, frame_id::kToggleDrawingBar, frame_id::kToggleMeasureBar,
                      frame_id::kToggleLengthSummary, frame_id::kToggleQuantitySummary, frame_id::kLengthSummaryBar,
                      frame_id::kQuantitySummaryBar})
    actions_->SetCheckable(command, true);
  // The same rule as in MakeToolBar: 16 pixels at factor 1, 32 at anything above, such as 1.25.
  // Change both together, or the icons are scaled to a size they were not made for.
  const int iconSize = DpiScaleX > 1 ? 32 : 16;
  // One command can have several actions, such as a menu item and a repeated tool button, and each
  // gets the icon. A command without a picture keeps its text.
  for (const auto& [command, list] : actions_->All()) {
    const QIcon icon = MakeToolIcon(command, iconSize);
    if (icon.isNull()) continue;
    for (QAction* action : list) action->setIcon(icon);
  }

  ShowDrawingTools();
  RestoreWindowRect();
  new WindowOnScreen(*this);
}

// MakeToolBar only builds a bar; its place comes from the order of the addToolBar calls at the
// end. The file and measuring bars may dock at the top or bottom only, while the drawing bar keeps
// Qt's default of all four sides.
void CMainFrame::CreateToolBars() {
  FileEditToolBar = MakeToolBar("ファイル・編集", "FileEditToolBar", kFileEditButtons);
  FileEditToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  DrawingToolBar = MakeToolBar("作図", "DrawingToolBar", kDrawingButtons);
  DrawingToolBar->setFont(BarFont);
  MeasureToolBar = MakeToolBar("数量・長さ・面積ツール", "MeasureToolBar", kMeasureButtons);
  MeasureToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  MeasureToolBar->setFont(BarFont);
  // The file bar on its own row; the measuring bar just right of the
  // drawing bar on the next.
  addToolBar(Qt::TopToolBarArea, FileEditToolBar);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, DrawingToolBar);
  addToolBar(Qt::TopToolBarArea, MeasureToolBar);
}

// Builds a bar owned by the frame but not yet placed in a tool bar area. The object name is what
// QMainWindow uses to tell bars apart when it saves or restores a layout, so it should be unique
// and stay the same. The icon size depends on DpiScaleX, which must be set before.
QToolBar* CMainFrame::MakeToolBar(const char* title, const char* objectName, const std::vector<int>& buttons) {
  auto* bar = new QToolBar(QString::fromUtf8(title), this);
  bar->setObjectName(QString::fromUtf8(objectName));
  const int iconSize = DpiScaleX > 1 ? 32 : 16;
  bar->setIconSize(QSize(iconSize, iconSize));
  for (int command : buttons) {
    if (command == kSep) {
      bar->addSeparator();
      continue;
    }
    // Buttons without a menu item are named here.
    QString text;
    if (command == 33376) text = QStringLiteral("配管付属品選択");
    QAction* action = actions_->Get(command, text);
    // A bar shows an action once: a command's second button there is an
    // action of its own.
    if (bar->actions().contains(action)) action = actions_->Add(command, action->text());
    bar->addAction(action);
  }
  return bar;
}

// The dock comes back hidden and with an empty widget; the caller replaces the contents and shows
// it. The barId property lets other code find out which bar a dock is without comparing pointers.
QDockWidget* CMainFrame::MakeDock(const char* title, const char* objectName, int barId, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(QString::fromUtf8(title), this);
  dock->setObjectName(QString::fromUtf8(objectName));
  dock->setProperty("barId", barId);
  // The contents come with the option pages and the summary bars.
  dock->setWidget(new QWidget(dock));
  addDockWidget(area, dock);
  dock->hide();
  return dock;
}

// --- panes and command states --------------------------------------------------------------------

void CMainFrame::RefreshPanes() {
  // Does nothing until the document is ready and both the status bar and the document exist, so it
  // may be called early while the frame is still being built.
  if (!documentReady_ || !statusBar_ || !document_) return;
  const CTORMELINDoc& doc = *document_;
  statusBar_->SetPaneText(statusBar_->PositionOf(frame_id::kPanePaper), PaperPaneText(doc));
  statusBar_->SetPaneNameText(statusBar_->PositionOf(frame_id::kPaneGroup), GroupPaneText(doc),
                              WriteGroupName(doc));
  statusBar_->SetPaneText(statusBar_->PositionOf(frame_id::kPaneScale), ScalePaneText(doc));
  statusBar_->SetPaneNameText(statusBar_->PositionOf(frame_id::kPaneLayer), LayerPaneText(doc),
                              WriteLayerName(doc));
  // The scales of the drawing on screen are the ones the next new drawing
  // starts with.
  Records.ScalesOfGroups = doc.GroupDrawScale;
}

void CMainFrame::UpdateCommandStates() {
  // Every action under a number gets the same state, so a menu item and its tool buttons stay
  // alike. A command for which CommandState returns nothing becomes disabled and unchecked.
  // Checkability is only switched on here, because a checked state has no effect on an action that
  // is not checkable.
  if (!actions_) return;
  for (const auto& [command, list] : actions_->All()) {
    const std::optional<CommandUiState> state = CommandState(command);
    // A command that nobody carries out in this build stays disabled.
    if (state && state->checkable) actions_->SetCheckable(command, true);
    actions_->SetState(command, state && state->enabled, state && state->checked);
  }
}

// --- bars ---------------------------------------------------------------------------------------

void CMainFrame::ToggleBar(QWidget* bar) {
  // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
  // frame is not on screen, and the toggle would then go the wrong way.
  if (bar) bar->setVisible(bar->isHidden());
  UpdateCommandStates();
}

// At most one of the four summary bars stays up through this method. Passing null hides them all,
// which ShowPrintTools relies on. The states are refreshed last so that the check marks see the
// new visibility.
void CMainFrame::ShowOnlySummaryBar(QDockWidget* bar) {
  for (QDockWidget* other : {LengthBar, QuantityBar, WiringBar, DuctBar})
    if (other && other != bar) other->hide();
  if (bar) bar->show();
  UpdateCommandStates();
}

// Each tool family shows its option pages and the summary bar that goes
// with it.
void CMainFrame::ShowDrawingTools() { tools_->Pages().ShowPenAndEdit(); }
// The lists are reloaded before the page is shown, so it does not appear with old entries.
void CMainFrame::ShowPipeTools() {
  tools_->Pages().Sunpou.ReloadLists();
  tools_->Pages().ShowSunpou();
  ShowOnlySummaryBar(LengthBar);
}
// The width handler is run by hand after SetFromSunpou, so that it works with the values just set;
// the other way round it would act on the former ones.
void CMainFrame::ShowDuctTools() {
  tools_->Pages().Sunpou_d.SetFromSunpou();
  tools_->Pages().Sunpou_d.OnCbnSelchangeWidth();
  tools_->Pages().ShowSunpou_d();
  ShowOnlySummaryBar(DuctBar);
}
// Same sequence as ShowDuctTools on the fitting page. Both share DuctBar, so switching between
// them leaves that bar open.
void CMainFrame::ShowDuctFittingTools() {
  tools_->Pages().Sunpou_d_fuzoku.SetFromSunpou();
  tools_->Pages().Sunpou_d_fuzoku.OnCbnSelchangeWidth();
  tools_->Pages().ShowSunpou_d_fuzoku();
  ShowOnlySummaryBar(DuctBar);
}
void CMainFrame::CableCatalogueChanged() {
  if (tools_) tools_->Pages().SunpouHaisen.ReloadLists();
}
// The codes are packed and the base point is cleared before the page appears, so each entry into
// the wiring tools starts without an earlier base point.
void CMainFrame::ShowWiringTools() {
  tools_->Pages().SunpouHaisen.PackCodes();
  tools_->Pages().SunpouHaisen.ClearBasePoint();
  tools_->Pages().ShowSunpouHaisen();
  ShowOnlySummaryBar(WiringBar);
}
// This family and the area, count and quantity length tools share QuantityBar. ShowOnlySummaryBar
// does not hide the bar it is given, so moving among the four keeps the bar in place.
void CMainFrame::ShowQuantityTools() {
  tools_->Pages().ShowSikakuAndMenseki();
  ShowOnlySummaryBar(QuantityBar);
}
void CMainFrame::ShowAreaTools() {
  tools_->Pages().ShowBrushAndMenseki();
  ShowOnlySummaryBar(QuantityBar);
}
void CMainFrame::ShowCountTools() {
  tools_->Pages().ShowKosuu();
  ShowOnlySummaryBar(QuantityBar);
}
void CMainFrame::ShowQuantityLengthTools() {
  tools_->Pages().ShowKosuu2();
  ShowOnlySummaryBar(QuantityBar);
}
void CMainFrame::ShowPrintTools() {
  tools_->Pages().ShowPrint();
  ShowOnlySummaryBar(nullptr);
}

// --- what the view asks of the option pages -------------------------------------------------------

void CMainFrame::ShowOptionPages(OptionPages pages) {
  CToolDialogbar& bar = tools_->Pages();
  // Switches the pages only: unlike the Show...Tools methods it reloads no lists and leaves the
  // summary bars alone. There is no default, so a value without a case keeps the current page.
  switch (pages) {
    case OptionPages::PenAndEdit: bar.ShowPenAndEdit(); break;
    case OptionPages::Sunpou: bar.ShowSunpou(); break;
    case OptionPages::SunpouHaisen: bar.ShowSunpouHaisen(); break;
    case OptionPages::PenAndSen: bar.ShowPenAndSen(); break;
    case OptionPages::PenAndSikaku: bar.ShowPenAndSikaku(); break;
    case OptionPages::BrushAndSikaku: bar.ShowBrushAndSikaku(); break;
    case OptionPages::PenAndEnko: bar.ShowPenAndEnko(); break;
    case OptionPages::Moji: bar.ShowMoji(); break;
    case OptionPages::BrushAndSen: bar.ShowBrushAndSen(); break;
    case OptionPages::FillTool: bar.ShowFillTool(); break;
    case OptionPages::Brush: bar.ShowBrush(); break;
  }
}

// The selection is made in the page's Lists object, so Refresh has to follow for the page to show
// it.
void CMainFrame::SelectPipeWorkForm() {
  tools_->Pages().Sunpou.Lists.SelectWorkForm(Records.SubItemTable, Records.PipeAttributes.SenHabaGroupNo);
  tools_->Pages().Sunpou.Refresh();
}

void CMainFrame::SelectDuctWorkForm() {
  tools_->Pages().Sunpou_d.SelectWorkForm(Records.DuctAttributes.SenHabaGroupNo);
}

void CMainFrame::SetWiringPageFromTemplate() {
  const CDataSunpou wiring = Records.WiringTemplate;
  tools_->Pages().SunpouHaisen.SetFromSunpou(wiring);
}

void CMainFrame::UpdateSelectByAttributeButton(bool anySelected) {
  CToolDlgEdit& edit = tools_->Pages().Edit;
  edit.SelectByAttributeEnabled = anySelected;
  edit.Refresh();
}

// Gives the screen position of the button's lower left corner, where a popup can open. A button at
// (100, 200) that is 24 high gives (100, 224). On false, x and y are left as they were.
bool CMainFrame::PipeColourButtonBelow(int& x, int& y) {
  SwatchButton* button = PipeColourButton();
  if (!button) return false;
  const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
  x = below.x();
  y = below.y();
  return true;
}

void CMainFrame::SetPipeColourButton(const char* name, unsigned colour) {
  if (SwatchButton* button = PipeColourButton())
    button->ShowColour(QString::fromUtf8(name), ColorRefToQColor(colour));
}

// Searches anew at each call, so no pointer can outlive the page's widgets. The object name alone
// is not enough: the cast skips a widget of that name that is no SwatchButton. Null when the pages
// are not built yet, so both callers check.
SwatchButton* CMainFrame::PipeColourButton() const {
  PageWidget* page = toolPagesWidget_ ? toolPagesWidget_->Page(ToolPageId::Sunpou) : nullptr;
  if (!page) return nullptr;
  for (QWidget* child : page->findChildren<QWidget*>(QStringLiteral("ColourButton")))
    if (auto* button = dynamic_cast<SwatchButton*>(child)) return button;
  return nullptr;
}

// Only the Pen and Brush pages are synchronised; a page that does not exist is passed over.
void CMainFrame::PenColourChanged() {
  if (!toolPagesWidget_) return;
  for (ToolPageId id : {ToolPageId::Pen, ToolPageId::Brush})
    if (PageWidget* page = toolPagesWidget_->Page(id)) page->Sync();
}

int CMainFrame::PlaceSummaryTable(int bar, double x, double y) { return summaryBars_->PlaceTable(bar, x, y); }
