#pragma once
/// What the drawing view needs of its main window: the tool pages and the
/// summary bar that go with a command family, the option-page operations
/// that the activations run, the frame's own commands that view keys reach,
/// the records, the dialogs and the document's file side.  `CMainFrame`
/// implements it; tests use a fake that records the calls.
///
/// The page methods switch the option bar to the family's pages and show
/// the family's summary bar; `ShowOptionPages` switches only the option
/// bar (one of its page sets) and lays the window out again.

class DrawingLifecycle;
class ViewDialogs;
class PrintDialogs;
class QPrinter;
struct MainFrameRecords;

/// The option bar's page sets that activations show by themselves (the
/// option bar's `CToolDialogbar::Show…` operations).
enum class OptionPages {
  PenAndEdit,      ///< ShowPenAndEdit: the pen and edit pages
  Sunpou,          ///< ShowSunpou: the pipe page
  SunpouHaisen,    ///< ShowSunpouHaisen: the wiring page
  PenAndSen,       ///< ShowPenAndSen: the pen and line pages
  PenAndSikaku,    ///< ShowPenAndSikaku: the pen and rectangle pages
  BrushAndSikaku,  ///< ShowBrushAndSikaku: the brush and rectangle pages
  PenAndEnko,      ///< ShowPenAndEnko: the pen and arc pages
  Moji,            ///< ShowMoji: the text page
  BrushAndSen,     ///< ShowBrushAndSen: the brush and line pages
  FillTool,        ///< ShowFillTool: the fill confirmation page
  Brush,           ///< ShowBrush: the brush page
};

class ViewFrame {
 public:
  virtual ~ViewFrame() = default;

  // --- page methods --------------------------------------------------------------------
  /// Pen and edit pages; the summary bars keep their state.
  virtual void ShowDrawingTools() = 0;
  /// Pipe page (refilled first); only the length bar shown.
  virtual void ShowPipeTools() = 0;
  /// Duct page; only the duct bar shown.
  virtual void ShowDuctTools() = 0;
  /// Duct-fitting page; only the duct bar shown.
  virtual void ShowDuctFittingTools() = 0;
  /// Wiring page; only the wiring bar shown.
  virtual void ShowWiringTools() = 0;
  /// Rectangle and area pages; only the quantity bar shown.
  virtual void ShowQuantityTools() = 0;
  /// Brush and area pages; only the quantity bar shown.
  virtual void ShowAreaTools() = 0;
  /// Count page; only the quantity bar shown.
  virtual void ShowCountTools() = 0;
  /// Quantity-length page; only the quantity bar shown.
  virtual void ShowQuantityLengthTools() = 0;
  /// Print page; all four summary bars hidden.
  virtual void ShowPrintTools() = 0;

  // --- option pages ----------------------------------------------------------------------
  /// One of the option bar's page sets, then the window's layout.
  virtual void ShowOptionPages(OptionPages pages) = 0;
  /// The pipe page selects its work form from `SenHabaGroupNo` of the pipe
  /// attributes.
  virtual void SelectPipeWorkForm() = 0;
  /// The duct page selects its work form from `SenHabaGroupNo` of the duct
  /// attributes.
  virtual void SelectDuctWorkForm() = 0;
  /// The wiring page takes the codes of the wiring template.
  virtual void SetWiringPageFromTemplate() = 0;
  /// The edit page's "属性選択" button: enabled while anything is selected.
  virtual void UpdateSelectByAttributeButton(bool anySelected) = 0;
  /// The pipe page's colour button: false when there is none; else the
  /// screen point below its left edge.
  virtual bool PipeColourButtonBelow(int& x, int& y) = 0;
  /// Shows a colour on the pipe page's colour button (name and COLORREF).
  virtual void SetPipeColourButton(const char* name, unsigned colour) = 0;
  /// The current pen colour changed: the two pen-colour buttons and the
  /// brush page's colour button are repainted.
  virtual void PenColourChanged() = 0;

  // --- summary bars --------------------------------------------------------------------------
  /// The table of summary bar 1 to 4 (length, quantity texts, wiring,
  /// ducts) at a drawing point; 1 when one was placed.
  virtual int PlaceSummaryTable(int bar, double x, double y) = 0;

  // --- the rest of the window ------------------------------------------------------------------
  /// Runs one of the frame's own commands (key F4: the chart 40100); false
  /// when the frame does not carry it out.
  virtual bool RunFrameCommand(int command) = 0;
  /// The current command or the selection changed: the frame refreshes the
  /// states of its menu items and buttons.
  virtual void CommandStatesChanged() = 0;
  virtual MainFrameRecords& FrameRecords() = 0;
  /// The open document's file side (copy buffer, clipboard picture,
  /// questions); null when there is none.
  virtual DrawingLifecycle* DocumentLifecycle() = 0;
  virtual ViewDialogs& Dialogs() = 0;
  /// The printer (a PDF file where the system has none); null without one.
  virtual QPrinter* Printer() { return nullptr; }
  /// The print dialogs; null without them.
  virtual PrintDialogs* PrintDialogBoxes() { return nullptr; }
};
