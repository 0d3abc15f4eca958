#pragma once
/// The one view of the drawing window.
///
/// It renders the document through its canvas into a cached picture (the
/// background from the palette, the grid, the entities, the base-point
/// markers or the print frame), shows that picture with the current
/// command's prompt box and the preview overlay painted over it, fits the
/// paper into the window on request, and routes mouse, wheel and keys to
/// the current command.
///
/// Rendering happens once per change of the drawing or of the window
/// (`InvalidateView`, the update hints, a resize); every other repaint
/// (prompt changes, rubber bands, exposes) copies the cached picture.
///
/// A pan (`WindowChanged` with the scale kept and a shift of whole
/// pixels) moves the cached picture instead and renders only the strips
/// it uncovers, together with a margin along every edge of the part kept:
/// there an entity that the earlier window left out may paint in the new
/// one (`CJwwDoc::DrawingReachNear`).  A zoom shows the cached picture
/// scaled at once and renders the exact picture right after that paint;
/// the picture that `ComposedImage` and the cache hold is always the exact
/// one.
///
/// A rendering that runs out of memory stops there: the view shows what
/// was drawn, and after the paint the user is told once, until a rendering
/// is whole again (the next change renders the whole picture anew).
///
/// The view owns one instance of every command class for its whole life
/// and starts with `CommandEditSelectArea` current.  Commands become
/// current in one of three ways: `RestartCommand` (menu commands),
/// `ResetCommandStep`, or `StartTemporaryCommand` (the command hands control
/// back to the one that was current when its job is done); the command
/// numbers that do so are the activation table (CommandActivation.h).
///
/// The view answers its own command numbers (`OnCommand`, `CommandState`):
/// the activations, the Edit commands (undo, redo, cut, copy, paste,
/// delete) and the view menu commands (grid, block frames and lists, the
/// overviews, redraw, colours, drawing attributes, basic settings).  Its
/// key handler turns Ctrl+C/X/V/H/A/B, Ctrl+D and Delete, F3, Tab, F2 and F4
/// into those commands, in that order of tests, and hands every other key
/// to the current command; a key obeys the same enable rule as its menu
/// item, except Tab (the attribute pick of the current family).

#include <QColor>
#include <QImage>
#include <array>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/ExportPage.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BandedDrawing.h"
#include "model/DrawColourMode.h"
#include "shell/CommandActivation.h"
#include "shell/protocol/PreviewOverlay.h"
#include "shell/protocol/ViewHost.h"

class CTORMELINDoc;
class DrawingLifecycle;
class ViewCommands;
class ViewFrame;

/// The riser value dialog the views ask with: the text on OK that `takes`
/// took (it stays open while `takes` refuses one), nothing on Cancel.  It
/// belongs to the takeoff commands above the shell, so the
/// program installs it at start-up; without one the question is answered
/// Cancel.
using RiserValueDialog = std::optional<std::string> (*)(const std::string& initial, QWidget* parent,
                                                        const ViewHost::RiserValueCheck& takes);
void InstallRiserValueDialog(RiserValueDialog dialog);

class CTORMELINView : public QWidget, public ViewHost {
 public:
  /// Reads "HFText.txt" and "view.txt" in the settings folder, creates every
  /// command, and makes the window-select command current at step 0.
  explicit CTORMELINView(QWidget* parent = nullptr);
  ~CTORMELINView() override;

  // --- document ----------------------------------------------------------------------
  /// The document shown; null for none (then nothing is rendered but the
  /// background, and updates and fits do nothing).
  void SetDocument(CTORMELINDoc* document);
  /// The framework's first update: fits the paper when there is a
  /// document.
  void OnInitialUpdate();

  // --- updates and rendering -----------------------------------------------------------------
  /// 0: show the cache, render at the next paint; 1 and 21: fit the paper;
  /// 20: render now without a new fit; 22: re-sort the entities for
  /// drawing, then fit; any other: invalidate.  Nothing without a
  /// document.
  void OnUpdate(int hint);
  /// Fits the landscape paper, centred on the drawing's origin, into the
  /// window: the long side spans the width when the window is less than 1.4
  /// times as wide as high, otherwise the short side spans the height.  The
  /// window becomes the home and the previous window; renders; tells the
  /// current command.  Nothing without a document or for an empty window.
  void FitPaper();
  /// Renders the whole drawing into the cached picture now; what a lack of
  /// memory leaves out is told after the paint.
  void RenderView();
  /// The last rendered picture (without prompt box and overlay).
  const QImage& CachedBitmap() const { return cache_; }
  /// What the window shows: the cached picture with the prompt box and the
  /// overlay (bringing the picture up to date first).
  QImage ComposedImage();

  // --- commands ----------------------------------------------------------------------------
  ViewCommands& Commands() { return *commands_; }
  CommandActivation& Activation() { return *activation_; }
  /// Restart: the command becomes current and begins at step 0.
  void RestartCommand(MouseListener& command);
  /// Step reset: the command becomes current at step 0; nothing else of
  /// it is cleared.
  void ResetCommandStep(MouseListener& command);
  /// Temporary: the current command becomes the previous one, the command
  /// becomes current (begun first when `begin`), goes to step 0 and is
  /// given the previous command and its step as its return target.
  void StartTemporaryCommand(MouseListener& command, bool begin = false);
  MouseListener* PreviousCommand() const;
  /// Every entity was rebuilt (an undo or a redo): the current command and
  /// the commands it hands back to drop what they picked
  /// (`MouseListener::OnEntitiesRebuilt`).
  void OnEntitiesRebuilt();
  /// An edit of the document became an undo step (a placement succeeded):
  /// a refusal still in the status bar gives way to the current command's
  /// prompt (`GiveRefusalWay`).
  void OnEditCommitted();

  /// The main window: tool pages, dialogs, the document's file side; null
  /// for none (the commands that need it then do nothing).
  void SetFrame(ViewFrame* frame);
  ViewFrame* Frame() const { return frame_; }
  /// Runs one of the view's command numbers (menu item, tool button, key);
  /// false when the number is not the view's.
  bool OnCommand(int id);
  /// The enabled and checked state of one of the view's command numbers;
  /// nothing for other numbers.
  std::optional<CommandUiState> CommandState(int id);
  /// The key handler (see the class comment): a virtual key code with the
  /// Control key's state.
  void OnKeyDown(unsigned key, bool control, unsigned repeat = 1, unsigned flags = 0);

  // Operations that commands, pages and bars call.
  /// 118: the window-select command at step 0, selection cleared, pen and
  /// edit pages.
  void OnRangeSelect();
  /// 33023: pipe takeoff.
  void OnPipeStartEnd();
  /// 33375, 33377, 33378: selection of pipe, duct and duct-fitting figures.
  void OnSelectPipeFigures();
  void OnSelectDuctFigures();
  void OnSelectDuctFittings();
  /// 33486: text move as a temporary command.
  void OnMoveEditText();
  /// The tools of the current command's family (after a return).
  void ShowToolsForCurrentCommand() override;
  /// 33405 and F2: the current pen colour.
  void ChoosePenColor();
  /// 33107: the drawing attributes (paste settings, clipboard colour,
  /// metafile percentages).
  void OnDrawingAttributes();

  // --- settings ------------------------------------------------------------------------------
  TDPrnCanvas2d& Canvas() { return canvas_; }
  /// 1 keeps the wheel's direction, -1 reverses it.
  int MouseWheelDelta = 1;
  /// Non-zero: the text-move command searches from the end of the list.
  int BackFindShapes = -1;
  /// Screen position of the block list dialog.
  int BlockListX = 0;
  int BlockListY = 0;
  /// The page header and footer texts of printing with their fonts and
  /// sizes (three header positions, then three footer positions).
  std::array<std::string, 6> HeaderFooterTexts{};
  std::array<std::string, 6> HeaderFooterFonts{};
  std::array<double, 6> HeaderFooterSizes{};
  /// Writes "view.txt" and "HFText.txt" (the main window does when it
  /// closes; never the destructor), except one that could not be read
  /// when the view was made.  False when either was not written.
  bool SaveViewSettings() const;
  /// 1: the document draws a frame around every block insertion.
  int ShowBlockFrames = 0;
  /// 1: colour output ("カラー"), otherwise black and white; printing,
  /// export and the clipboard picture.
  int ColorOutput = 0;
  /// Paste settings: 1 puts pasted entities on the write group, on the
  /// write layer, gives them the current pen colour, line type.
  int PasteToWriteGroup = 1;
  int PasteToWriteLayer = 1;
  int PasteWithWriteColor = 0;
  int PasteWithWriteLineType = 0;
  /// 1: the print frame is drawn instead of the base-point markers.
  int PrintFrameShown = 0;
  double PrintFrameWidth = 0.0;
  double PrintFrameHeight = 0.0;
  double PrintScale = 0.5;

  // --- printing (ViewPrinting.cpp) ------------------------------------------------------------
  /// The print options ("印刷"), asked at the first print of a run: the
  /// output form (1 vector, 2 raster, 3 SVG, 4 JPEG) and the colour modes.
  int OutputMode = 1;
  int PrintSettingsConfirmed = 0;
  int DimensionColourMode = 0;
  bool EditLayersMonochrome = false;
  std::uint32_t PrintBlackColour = 0xFFFF0000;
  std::uint32_t PrintMonoColour = 0xFFA9A9A9;
  /// Pages printed; a batch starts it at 1.
  int PageCounter = 0;
  /// The print options were cancelled: a batch stops.
  bool PrintCancelled = false;
  /// The printer's printable area with the drawing's print origin and
  /// scale and the colour mode of a vector page (`vector`) or of a raster
  /// page and the exports; nothing without a document or a usable printer.
  std::optional<ExportPage> PrinterPage(bool vector);
  /// 57607, 57608: prints the drawing (or runs the export the options
  /// chose), asking for the options the first time.
  void OnFilePrint();
  /// 57609 and the print page's "ヘッダ・フッタ": the print area dialog.
  void OnPrintArea();
  /// 1086: the print base point command at step 0, handing back to the
  /// print command.
  void OnPrintBasePoint();
  /// 57606: the printer set-up; true when confirmed.
  bool OnPrinterSetup();
  /// The print page's "ペン幅・色": the print pens of the drawing.
  void OnPrintPens();
  /// The print page's "一括印刷ﾌｧｲﾙ指定・解除": true when the list was
  /// confirmed.
  bool OnPrintFiles();
  /// The print page's print button: the batch list, or the drawing when
  /// the list is empty.
  void PrintFileList();
  /// Replaces the clock of the wheel's rate limit (tests).
  void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }
  const PreviewOverlay& Overlay() const { return overlay_; }
  /// True while the cached picture does not show the drawing in the
  /// current window.
  bool RenderPending() const { return renderPending_ || !CacheShowsWindow(); }
  /// How the cached picture was last brought up to date.
  enum class CacheUpdate { None, Render, Scroll };
  CacheUpdate LastCacheUpdate() const { return lastUpdate_; }

  // --- ViewHost ------------------------------------------------------------------------------
  void SetPromptText(const std::string& text) override;
  std::string PromptText() const override { return promptText_; }
  void InvalidateView() override;
  void WindowChanged() override;
  void RepaintFromCache() override;
  void UpdateAllViews(int hint) override;
  CTORMELINDoc* Document() override { return document_; }
  MouseListener* CurrentCommand() override { return current_; }
  void SetCurrentCommand(MouseListener* command) override;
  std::uint32_t TickCountMs() override;
  void SetBusyCursor(bool busy) override;
  void SetFillCursor() override;
  void SetOverlay(PreviewOverlay overlay) override;
  void ClearOverlay() override;
  bool RunViewCommand(int id) override { return OnCommand(id); }
  int PlaceSummaryTable(int bar, double x, double y) override;
  ToolHost* Tools() override { return tools_; }
  PasteMode PasteSwitches() const override {
    return {PasteToWriteGroup != 0, PasteToWriteLayer != 0, PasteWithWriteColor != 0, PasteWithWriteLineType != 0};
  }
  /// The main frame's settings and option pages that commands read.
  void SetToolHost(ToolHost* tools) { tools_ = tools; }
  /// The riser value dialog that the program installed, or the answer of
  /// `riserDialog` when one is set (tests script it): an answer that
  /// `takes` refuses is no value, as if the dialog, kept open, was then
  /// cancelled.
  std::optional<std::string> AskRiserValue(const std::string& initial, const RiserValueCheck& takes) override;
  std::function<std::optional<std::string>(const std::string&)> riserDialog;
  bool IsKeyDown(unsigned key) override;
  /// The input box (`CInputBox`) with its top left corner at the client
  /// point, kept on the screen.
  std::optional<std::string> AskText(const std::string& prompt, const std::string& initial, int x, int y) override;
  bool AskYesNo(const std::string& text) override;
  bool SearchesBackwards() const override { return BackFindShapes != 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  /// Tab is the attribute pick's key, not a focus move.
  bool focusNextPrevChild(bool next) override;

 private:
  /// The canvas's world window and scales, with the client size.
  struct WindowState {
    double left = 0.0, top = 0.0, scaleX = 0.0, scaleY = 0.0;
    QSize size;
  };
  WindowState CurrentWindowState() const;
  /// Equal scales, but for the last bits a pan may change.
  static bool SameScale(const WindowState& a, const WindowState& b);
  bool CacheShowsWindow() const;
  /// Renders the whole picture, or moves it and renders what a pan
  /// uncovers, when the cache does not show the current window.
  void BringCacheUpToDate();
  /// A rendering or a paint ran out of memory: what was drawn stays, and
  /// the user is told after the paint, once until a rendering is whole.
  void PictureCutShort();
  bool ScrollCache();
  /// Renders the part of the picture inside `part`, as a full rendering
  /// paints it there: background, grid, entities, markers; without
  /// `entities`, only the background and the grid.
  void RenderPart(QPainter& painter, const QRect& part, bool entities = true);
  /// Sets the canvas up for drawing on screen; the background colour.
  QColor SetScreenOutput();
  /// The cached picture placed for a window of another scale, and true;
  /// false when the cache cannot stand in for it.
  bool PaintZoomPreview(QPainter& painter);
  void ReadViewSettings();
  void PaintOver(QPainter& painter);
  void DrawMarkers(QPainter& painter);
  void DrawPromptBox(QPainter& painter);
  void DrawOverlay(QPainter& painter);

  // Edit commands (ViewEditCommands.cpp) and view menu commands
  // (ViewMenuCommands.cpp): each returns nothing on a number it does not
  // own.
  std::optional<CommandUiState> EditCommandState(int id);
  bool RunEditCommand(int id);
  std::optional<CommandUiState> MenuCommandState(int id);
  bool RunMenuCommand(int id);
  bool IsSelectingCommand() const;
  // Printing (ViewPrinting.cpp).
  std::optional<CommandUiState> PrintCommandState(int id);
  bool RunPrintCommand(int id);
  /// The printer check and the print options; false (reported, or with
  /// `PrintCancelled` set) when nothing may be printed.
  bool ConfirmPrintOptions();
  /// The export the options chose (forms 3 and 4), then the refit.
  void RunChosenExport();
  /// Draws the document as the next page onto `painter` with the header
  /// and footer of `title`.  False when memory ran out while the drawing
  /// was drawn (a page that cannot be mapped is left blank).
  bool PrintOnePage(QPainter& painter, double dotsPerInch, const std::string& title);
  std::string DocumentTitle() const;
  friend class ViewPageSink;
  bool DeleteConditionHolds() const;
  /// A refusal still in the status bar, or the prompt that took its place,
  /// gives way to the current command's prompt (a placement, an undo, a
  /// redo, Escape; `MouseListener::ShowPromptOverRefusal`).
  void GiveRefusalWay();
  void OnEditUndo();
  void OnEditRedo();
  /// Copy steps 1 to 4 (status text, busy cursor, buffer, picture).
  /// False when the buffer file could not be written (reported).
  bool CopyToBufferAndClipboard();
  void OnEditCopy();
  void OnEditCut();
  void OnEditPaste();
  void OnEditDelete();
  void OnEditGrid();
  void OnToggleBlockFrames();
  void OnBlockList();
  void OnLayerPens();
  void OnPaletteEditor();
  void OnRedraw();
  void OnPipeLineColour();
  void OnLayerOverview(bool groups);
  void OnBlockThumbnails();
  void OnChangeBlock();
  void OnBasicSettings();
  /// The document's file side, or null.
  DrawingLifecycle* Lifecycle() const;
  /// Tells the frame that command states may have changed.
  void NotifyCommandStates();

  TDPrnCanvas2d canvas_;
  /// Draws the entities of a whole rendering in parts on several threads.
  std::unique_ptr<BandedDrawing> bands_;
  QImage cache_;
  /// The window the cached picture shows.
  WindowState cacheWindow_;
  /// The drawing changed since the last rendering.
  bool renderPending_ = true;
  /// The cached picture lacks what memory ran out for (and the user was
  /// told): a pan renders the whole picture.
  bool pictureShort_ = false;
  CacheUpdate lastUpdate_ = CacheUpdate::None;
  std::string promptText_;
  PreviewOverlay overlay_;
  /// The colour mode of the page being printed or exported.
  DrawColourMode printColourMode_;
  CTORMELINDoc* document_ = nullptr;
  std::unique_ptr<ViewCommands> commands_;
  std::unique_ptr<CommandActivation> activation_;
  ViewFrame* frame_ = nullptr;
  MouseListener* current_ = nullptr;
  std::function<std::uint32_t()> clock_;
  int busyDepth_ = 0;
  /// The settings files that could not be read when the view was made:
  /// SaveViewSettings leaves them as they are.
  bool viewFileUnreadable_ = false;
  bool headerFooterFileUnreadable_ = false;
  ToolHost* tools_ = nullptr;
  /// Space is held (pressed in this view and not yet released).
  bool spaceDown_ = false;
};
