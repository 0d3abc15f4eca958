#pragma once
/// ToolHost: how the option pages and the commands reach the main frame's
/// current settings and one another.
///
/// The main frame owns everything that is current whatever drawing is
/// open (`MainFrameRecords`: the pen and text templates, the three takeoff
/// attribute records, the catalogues and pen tables, the duct and wiring
/// templates) and the option pages of the tool dialog bar
/// (`CToolDialogbar`: one widget-free page object per tool family, holding
/// every value the page shows).  The page widgets edit those objects in
/// place; the commands read them at the moment they build, also from pages
/// that are not shown:
///
///   ToolHost* tools = View->Tools();           // ViewHost; null without a frame
///   if (!tools) return;
///   const CToolDlgSikaku& box = tools->Pages().Sikaku;
///   if (box.SizeFlag) { ... box.SizeW, box.SizeH ... }
///   CSunpouZokusei record = tools->Records().PipeAttributes;  // copy per click
///
/// The second half of the interface is what the pages ask of the frame,
/// the view and its current command; the pages call no command directly.
/// The main frame implements it over its view; tests use a fake (see
/// tests/support/FakeToolHost.h), so pages and commands run without a
/// window.

class CToolDialogbar;
class CTORMELINDoc;
struct CPenMergeResult;
struct MainFrameRecords;

class ToolHost {
 public:
  virtual ~ToolHost() = default;

  // --- shared state -------------------------------------------------------------------
  /// The main frame's current settings, read and written in place.
  virtual MainFrameRecords& Records() = 0;
  /// The option pages.
  virtual CToolDialogbar& Pages() = 0;
  /// The active document; null when there is none (page operations that
  /// need one then do nothing).
  virtual CTORMELINDoc* Document() = 0;

  // --- the view and its current command ---------------------------------------------------
  /// Sets the redraw countdown of the view's current command (the number
  /// of coming previews that repaint the view first).
  virtual void SetRedrawCountdown(int value) = 0;
  /// Gives the keyboard focus back to the drawing view.
  virtual void FocusView() = 0;
  /// The rectangle page's angle or size changed: a current command that
  /// places a box of fixed size rebuilds it (`MouseListener::ApplyToolSize`).
  virtual void ApplyToolSize() = 0;
  /// Enter on the arc page: when the arc command is current it copies the
  /// arc page's values (its view-refit notification).
  virtual void ApplyArcPage() = 0;
  /// The text page's input text changed (typed, or chosen from its history
  /// with `fromList`): the current command may take it at once
  /// (`MouseListener::OnToolTextChanged`).
  virtual void TextInputChanged(bool fromList) = 0;
  /// Enter in the text page's input field: true when the current command
  /// took it (`MouseListener::OnToolTextEnter`).
  virtual bool TextInputEnter() = 0;
  /// Updates every view of the active document with hint 0.
  virtual void UpdateAllViews() = 0;

  /// The takeoff families of the pages' re-measure buttons.
  enum class TakeoffFamily { Pipe, Duct, Wiring };
  /// The selected takeoff dimensions on editable, unprotected layers are
  /// measured again and take the family's current attributes (one undo
  /// step; none when nothing changed).
  virtual void ReapplyDimensions(TakeoffFamily family) = 0;
  /// The open drawing's dimensions take the renumberings of a pen-number
  /// table merge (one undo step; none when nothing changed); entries the
  /// merge could not place are reported.
  virtual void ApplyPenMerge(const CPenMergeResult& merge) = 0;

  // --- frame commands and dialogs -----------------------------------------------------------
  /// Runs a command of the menus by its number, as its menu item does (the
  /// document's attribute pastes, the name reference 33490, the drawing
  /// attributes 33107, selection by kind 33338, ...).  False when no part of
  /// the program knows the number.
  virtual bool RunCommand(int command) = 0;
  /// What the print page's buttons ask for.
  enum class PrintAction { PrinterSetup, HeaderFooter, PrintPens, BasePoint, BatchList, Print };
  virtual void RunPrintAction(PrintAction action) = 0;
  /// How the view's output size follows a new print scale.
  enum class PrintSize {
    /// The page was shown: the output size follows without a message.
    Keep,
    /// The output size is computed from the printer's page; without a
    /// printer it is 0 × 0 and "プリンタの設定で出力サイズを設定してください"
    /// is shown.
    AfterScaleList,
    /// The same after a dialog, with "プレビュー又はプリンタの設定で出力サイズを
    /// 設定してください".
    AfterDialog,
  };
  /// The view takes the print scale.
  virtual void SetViewPrintScale(double scale, PrintSize size) = 0;
};
