#pragma once
/// The main window and the owner of everything that is current whatever
/// drawing is open: the current pen and text styles, the three takeoff
/// attribute records, the catalogues, the pen-number and sub-item tables,
/// the equipment texts, the wiring and duct templates and the scales handed
/// to new drawings; and of the window's menu, tool bars, status bar and
/// dock areas.  It also owns the one document with its file life cycle and
/// the one view.
///
/// Construction reads the per-user settings files, writing "pipwidno.txt"
/// and the palette file where there are none; nothing is written by a
/// destructor.  `SaveSettingsFiles` writes them back, and the window calls
/// it when it closes (after the save question of a modified drawing was
/// answered): "saimoku1.txt", the three takeoff attribute records,
/// "JwwAttr.txt" (the group scales), "pipwidno.txt", "view.txt" and
/// "HFText.txt", and the window rectangle to the profile; the settings
/// files that could not be written are named in one message.  A file that
/// was there at the start but could not be read (reported then) is never
/// written over; neither is a profile that could not be read.
///
/// The drawing settings reach the document through `DocumentHost`, the
/// file commands' needs through `DocumentFilesHost`.  Other parts read and
/// write the public records in place.

#include <QFont>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/AttributeCommands.h"
#include "document/DocumentFilesHost.h"
#include "model/DocumentHost.h"
#include "shell/CommandActivation.h"
#include "shell/ViewFrame.h"
#include "toolbars/MainFrameRecords.h"

class CommandActions;
class CStatusBar2;
class FrameToolHost;
class SwatchButton;
class ToolDialogbarWidget;
class ToolHost;
class CTORMELINDoc;
class CTORMELINView;
class DrawingLifecycle;
class FrameSummaryBars;
class DocumentPrompts;
class CGridSelectDig;
class CNameListTreeDlg;
class FrameDialogs;
class LeftoverFolders;
class PromptsRelay;
class QDockWidget;
class QMenu;
class QSettings;
class QToolBar;
class QtClipboardSink;
class QPrinter;
class PrintDialogs;
class QtDocumentPrompts;
class QtAttributeDialogs;
class QtTextToolDialogs;
class TextToolDialogs;
class ViewDialogs;

class CMainFrame : public QMainWindow,
                   public DocumentHost,
                   public DocumentFilesHost,
                   public AttributeCommandHost,
                   public ViewFrame {
 public:
  /// Builds the records (reading the settings files), the window with its
  /// bars and menu, the document and the view, and restores the window
  /// rectangle from the profile.  The document starts as an empty drawing
  /// that is not yet initialised: the application makes it a new drawing or
  /// opens one.
  explicit CMainFrame(QWidget* parent = nullptr);
  /// Its windows still shown go down first, as a close takes them: an edit
  /// open in one of them keeps what was typed.
  ~CMainFrame() override;
  CMainFrame(const CMainFrame&) = delete;
  CMainFrame& operator=(const CMainFrame&) = delete;

  /// Everything current whatever drawing is open (see MainFrameRecords).
  MainFrameRecords Records;
  /// Pixels per logical inch / 96, set when the window is made.
  double DpiScaleX = 1.0;
  double DpiScaleY = 1.0;
  /// Bar font 13 px and small font 12 px, both times DpiScaleY.
  QFont BarFont;
  QFont SmallFont;
  /// Folders offered for deletion when the window closes.
  std::vector<std::string> BatchCopyFolders;

  // --- parts ------------------------------------------------------------------------------
  CTORMELINDoc& Document() { return *document_; }
  CTORMELINView& View() { return *view_; }
  DrawingLifecycle& Lifecycle() { return *lifecycle_; }
  CStatusBar2& StatusBar() { return *statusBar_; }
  CommandActions& Actions() { return *actions_; }
  FrameSummaryBars& SummaryBars() { return *summaryBars_; }
  /// The questions and file dialogs (the scripted ones while set).
  DocumentPrompts& Prompts();
  /// The option pages and what they and the commands share of the frame.
  ToolHost& Tools();
  /// The widget of the option bar (inside `ToolDialogBar`).
  ToolDialogbarWidget* ToolPagesWidget() const { return toolPagesWidget_; }
  QToolBar* FileEditToolBar = nullptr;
  QToolBar* DrawingToolBar = nullptr;
  QToolBar* MeasureToolBar = nullptr;
  QDockWidget* ToolDialogBar = nullptr;
  QDockWidget* LengthBar = nullptr;
  QDockWidget* QuantityBar = nullptr;
  QDockWidget* WiringBar = nullptr;
  QDockWidget* DuctBar = nullptr;

  /// Replaces the answers of the file questions and dialogs (null: the Qt
  /// dialogs again).
  void SetDocumentPrompts(DocumentPrompts* prompts);
  /// Replaces the frame's own dialogs (null: the Qt dialogs again).
  void SetFrameDialogs(FrameDialogs* dialogs);
  /// Replaces the dialogs of the document's text commands (null: the Qt
  /// dialogs again).
  void SetTextToolDialogs(TextToolDialogs* dialogs);
  /// Replaces the dialogs of the attribute commands (null: the Qt dialogs
  /// again).
  void SetAttributeDialogs(AttributeDialogs* dialogs);
  /// Replaces the dialogs of the view's commands (null: the Qt dialogs
  /// again).
  void SetViewDialogs(ViewDialogs* dialogs);
  /// Replaces the print dialogs and the printer set-up (null: the Qt
  /// dialogs again).
  void SetPrintDialogs(PrintDialogs* dialogs);
  /// Where folders that could not be deleted are handed for deletion at
  /// exit; null drops them.
  void SetLeftoverFolders(LeftoverFolders* folders) { leftovers_ = folders; }

  // --- settings files and the window rectangle ------------------------------------------------
  /// Writes every settings file (see the class comment); false when one of
  /// them could not be written.
  bool SaveSettingsFiles();
  /// Writes the normal (not maximised) window rectangle to the profile
  /// section "Window".
  void SaveWindowRect();
  /// Moves the window to the rectangle of the profile section "Window"
  /// when it is not empty, moved onto a screen when it lies off every
  /// screen and shrunk to fit that screen.
  void RestoreWindowRect();

  // --- files ------------------------------------------------------------------------------------
  /// Opens a drawing (menu, recent files, dropped files, command line).
  bool OpenDrawing(const std::string& path);
  /// The recent files, newest first.
  std::vector<std::string> RecentFiles() const;

  // --- commands (menus, tool bars, status-bar popups) ----------------------------------------------
  /// Runs a command by its number: the frame's own, then the view's, then
  /// the document's; false when none carries it out.
  bool OnCommand(int command);
  /// The state of a command's items by the rule of whoever carries it out;
  /// nothing (the items are disabled) when nobody does.
  std::optional<CommandUiState> CommandState(int command);
  /// A click on a status-bar pane that its flags allowed.
  void OnPaneCommand(int indicator, int mouseMessage);
  /// Sets the enabled and checked states of the commands from the
  /// document and the bars (before menus open and after every change).
  void UpdateCommandStates();
  /// Refreshes the four drawing panes (and `ScalesOfGroups` from the
  /// document).
  void RefreshPanes();

  void SetPaperSize(std::uint32_t paperIndex);
  void SelectWriteGroup(int group);
  void SelectWriteLayer(int layer);
  /// Sets the write group's scale; when `transformEntities` the group's
  /// entities are scaled by old / new about the paper origin so that their
  /// real sizes stay.  A scale of 0 or below is refused with a message.
  void CheckScale(double scale, bool transformEntities);
  void OnScaleDialog();
  void OnGroupNamePane();
  void OnLayerNamePane();
  void OnTableFactor();
  void OnWriteTextSize();
  void OnRiserFactor();
  void OnTextKinds();
  /// 32992 "G-0～F ..." and 32908 "0～F ...": the group or layer list on a
  /// copy of the layer state, written back on OK.
  void OnLayerSettings(bool groups);
  /// Whether the command's item is enabled now.
  bool CommandEnabled(int command);
  /// The name catalogue, made at its first use and kept (hidden) after.
  void OnNameReference();
  /// The reuse of drawn wiring combinations: modeless and kept, filled at
  /// once; or modal, empty until its update button.
  void OnReuseSelection(bool modeless);
  void OnEquipmentTexts();
  void OnSubItemOverview();
  /// The wiring codes a reuse click chose become the current ones.
  void TakeWiringCodes(std::uint32_t code1, std::uint32_t code2);

  /// The popups of the panes, filled from the document (tests inspect
  /// them without showing them).
  void FillPaperPopup(QMenu& menu);
  void FillScalePopup(QMenu& menu);
  void FillGroupListPopup(QMenu& menu);
  void FillLayerListPopup(QMenu& menu);

  // --- ViewFrame: page methods, the summary bar that goes with a tool family ------------------------
  void ShowDrawingTools() override;
  void ShowPipeTools() override;
  void ShowDuctTools() override;
  void ShowDuctFittingTools() override;
  void ShowWiringTools() override;
  void ShowQuantityTools() override;
  void ShowAreaTools() override;
  void ShowCountTools() override;
  void ShowQuantityLengthTools() override;
  void ShowPrintTools() override;

  // --- ViewFrame: option pages, summary bars, the rest ----------------------------------------------
  void ShowOptionPages(OptionPages pages) override;
  void SelectPipeWorkForm() override;
  void SelectDuctWorkForm() override;
  void SetWiringPageFromTemplate() override;
  void UpdateSelectByAttributeButton(bool anySelected) override;
  bool PipeColourButtonBelow(int& x, int& y) override;
  void SetPipeColourButton(const char* name, unsigned colour) override;
  void PenColourChanged() override;
  int PlaceSummaryTable(int bar, double x, double y) override;
  /// A frame command as its menu item runs it: only while enabled.
  bool RunFrameCommand(int command) override;
  void CommandStatesChanged() override { UpdateCommandStates(); }
  MainFrameRecords& FrameRecords() override { return Records; }
  DrawingLifecycle* DocumentLifecycle() override { return lifecycle_.get(); }
  ViewDialogs& Dialogs() override { return *viewDialogs_; }
  /// The printer, made at first use: the system's default printer, or a
  /// PDF file (A4 landscape, 600 dots per inch, 10 mm margins) where the
  /// system has none.
  QPrinter* Printer() override;
  PrintDialogs* PrintDialogBoxes() override { return printDialogs_; }

  // --- DocumentHost -------------------------------------------------------------------------------
  const CData& PenTemplate() const override { return Records.PenTemplate(); }
  const CDataMoji& TextTemplate() const override { return Records.TextTemplate; }
  int TextKindNumber() const override { return Records.TextKindNumber; }
  CPenNameWidthNoKikai* PenNumberTable() override { return &Records.PenNumberTable; }
  const CSunpouZokusei& PipeAttributes() const override { return Records.PipeAttributes; }
  const CSunpouZokusei& DuctAttributes() const override { return Records.DuctAttributes; }
  const CSunpouZokusei& WiringAttributes() const override { return Records.WiringAttributes; }
  const std::array<double, 16>& GroupScales() const override { return Records.ScalesOfGroups; }
  std::uint32_t CurrentDuctPenNumber() const override { return Records.DuctPenNumber(); }
  void UpdateAllViews(ViewUpdate hint) override;
  /// The view's commands drop what they picked.
  void EntitiesRebuilt() override;
  /// A refusal still in the status bar gives way to the current command's
  /// prompt.
  void EditCommitted() override;
  void PrintScaleReplaced() override;

  // --- AttributeCommandHost (HasActiveView is shared with DocumentFilesHost) ----------------------
  TakeoffPenTables PenTables() override { return Records.PenTables(); }
  void RunViewCommand(int command) override;
  std::optional<std::string> ComposeFittingText() override;
  AttributeDialogs* AttributeDialogsOf() override { return attributeDialogs_; }

  // --- DocumentFilesHost --------------------------------------------------------------------------
  bool HasActiveView() const override { return view_ != nullptr; }
  void ClearImageCache() override;
  void InvalidateView() override;
  void MakeDefaultCommandCurrent() override;
  void MakePasteCommandCurrent() override;
  void RestartCurrentCommand() override;
  const TDPalette* ViewPalette() const override;
  CCableList* CableCatalogue() override { return &Records.Cables; }
  void PenTableChanged(bool) override {}
  /// The wiring page lists the catalogue a drawing's wiring file brought.
  void CableCatalogueChanged() override;
  int SavedSubItemRowCount() const override { return Records.SubItemRowCount; }
  std::string WindowTitle() const override;
  void SetWindowTitle(const std::string& title) override;
  void DocumentPathChanged(const std::string& path) override;
  void AddLeftoverFolder(const std::string& folder) override;
  std::optional<ExportPage> PrinterPage() override;
  ClipboardSink* Clipboard() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class FrameToolHost;
  void CreateWindowParts();
  /// The state of one of the frame's own commands; nothing for others.
  std::optional<CommandUiState> FrameCommandState(int command) const;
  void CreateToolBars();
  QToolBar* MakeToolBar(const char* title, const char* objectName, const std::vector<int>& buttons);
  QDockWidget* MakeDock(const char* title, const char* objectName, int barId, Qt::DockWidgetArea area);
  void ShowOnlySummaryBar(QDockWidget* bar);
  void ToggleBar(QWidget* bar);
  void RefreshRecentFilesMenu();
  void AddRecentFile(const std::string& path);
  void ShowAbout();
  void DispatchPopup(QMenu& menu, int indicator);
  /// The input box of a factor showing `current` to one decimal: true with
  /// the value typed, false on Cancel or when OK confirmed the text as
  /// shown (the value stays exactly as it is).  A value outside low to
  /// high, or no number, is told with `range` and the box stays open.
  bool FactorInput(const char* title, const char* prompt, const char* range, const std::vector<std::string>& presets,
                   double current, double low, double high, double* value);

  /// The pipe page's colour button; null without the option bar.
  SwatchButton* PipeColourButton() const;

  std::unique_ptr<FrameToolHost> tools_;
  ToolDialogbarWidget* toolPagesWidget_ = nullptr;
  /// The modeless catalogue dialogs, once made.
  CNameListTreeDlg* nameReferenceDlg_ = nullptr;
  CGridSelectDig* reuseSelectionDlg_ = nullptr;
  std::unique_ptr<CommandActions> actions_;
  std::unique_ptr<FrameSummaryBars> summaryBars_;
  std::unique_ptr<QtDocumentPrompts> qtPrompts_;
  std::unique_ptr<PromptsRelay> prompts_;
  std::unique_ptr<FrameDialogs> qtDialogs_;
  std::unique_ptr<QtTextToolDialogs> qtTextDialogs_;
  std::unique_ptr<QtAttributeDialogs> qtAttributeDialogs_;
  AttributeDialogs* attributeDialogs_ = nullptr;
  FrameDialogs* dialogs_ = nullptr;
  std::unique_ptr<ViewDialogs> qtViewDialogs_;
  ViewDialogs* viewDialogs_ = nullptr;
  std::unique_ptr<QtClipboardSink> clipboard_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrintDialogs> qtPrintDialogs_;
  PrintDialogs* printDialogs_ = nullptr;
  std::unique_ptr<CTORMELINDoc> document_;
  std::unique_ptr<DrawingLifecycle> lifecycle_;
  CTORMELINView* view_ = nullptr;
  CStatusBar2* statusBar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* exitAction_ = nullptr;
  std::vector<QAction*> recentActions_;
  QAction* recentSeparator_ = nullptr;
  LeftoverFolders* leftovers_ = nullptr;
  /// A drawing has been made or opened: the panes may show it.
  bool documentReady_ = false;
};
