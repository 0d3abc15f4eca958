#pragma once
/// The root of every interactive command: the operations the view calls
/// with mouse, wheel and key events, the numbered steps with their prompts,
/// the return target of temporary commands, and the snapping, picking and
/// selection operations through which commands search the drawing at the
/// cursor.
///
/// A command works in steps 0 .. GetStepCount() - 1; the title and the
/// prompt of the current step are shown in the view's prompt box.  A
/// command never ends by itself: it goes back to step 0, or a temporary
/// command hands control back to its return target.
///
/// Mouse operations take the mouse-key mask (`mouse_flags`) and a client
/// position in pixels (y downward); key operations a virtual key code
/// (`vkey`), a repeat count and flags.  The root answers every operation
/// neutrally; `CommandBaseEditer` adds button tracking and navigation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CData;
class CDataSen;
class CDataSunpou;
class CTORMELINDoc;
class TDPrnCanvas2d;
class ViewHost;
struct CommandCatalogueEntry;

class MouseListener {
 public:
  /// Title "【ﾚﾃﾞｨ】", step 0, eight prompts "コマンドを選択してください．．．".
  /// The command keeps both pointers for its life and owns neither; either
  /// may be null (then nothing is shown, or the mouse handlers do nothing).
  MouseListener(ViewHost* view, TDPrnCanvas2d* canvas);
  virtual ~MouseListener() = default;
  MouseListener(const MouseListener&) = delete;
  MouseListener& operator=(const MouseListener&) = delete;

  // --- steps and prompts -------------------------------------------------------
  /// The number of prompts.
  virtual int GetStepCount() const;
  /// A copy of the prompt of that step; "" beyond the list.
  virtual std::string GetPrompt(int index) const;

  // --- mouse -------------------------------------------------------------------------
  virtual void OnMouseMove(unsigned flags, int x, int y);
  /// The command's rubber band at the cursor (the view calls it after
  /// every move).  A preview replaces the view's whole overlay
  /// (`ViewHost::SetOverlay`); while a both-button drag runs
  /// (`CommandBaseEditer::DragActive`) the overlay shows the drag
  /// rectangle and previews leave it alone.
  virtual void DrawPreview(unsigned flags, int x, int y);
  virtual void OnLButtonDown(unsigned flags, int x, int y);
  virtual void OnRButtonDown(unsigned flags, int x, int y);
  /// Commands take their steps on button-up.
  virtual void OnLButtonUp(unsigned flags, int x, int y);
  virtual void OnRButtonUp(unsigned flags, int x, int y);
  /// Never called by the view.
  virtual void ReservedButtonHandler1(unsigned flags, int x, int y);
  virtual void ReservedButtonHandler2(unsigned flags, int x, int y);

  // --- keys, wheel, cursor ---------------------------------------------------------------
  /// Every key the view does not take itself, Escape included.
  virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
  /// Never called by the view.
  virtual void ReservedKeyHandler(unsigned key, unsigned repeat, unsigned flags);
  /// `delta` is the wheel delta already multiplied by the user's wheel
  /// direction.  The root returns 0.
  virtual int OnMouseWheel(unsigned flags, std::int16_t delta, int x, int y);
  /// Non-zero when the command has set a cursor of its own.
  virtual int OnSetCursor();
  virtual void ReservedNotify1();

  // --- life cycle -----------------------------------------------------------------------
  /// Starts or restarts the command: no preview, step 0 (through the
  /// virtual `SetStep`), buttons up, no return target.  Every command that
  /// overrides it calls its base first.
  virtual void Begin();
  /// The command stops being current for good (another command was made
  /// current; a temporary command started from it is no such end): what it
  /// holds unfinished is finished.  The root does nothing.
  virtual void OnLeave() {}
  /// Every entity of the document was rebuilt (an undo or a redo), so the
  /// entities the command picked are gone: it drops them, and returns true
  /// when it held any; the view then takes it back to step 0 (at once, or
  /// when a temporary command hands control back to it).  The root holds
  /// none and returns false.
  virtual bool OnEntitiesRebuilt() { return false; }
  virtual int GetStep() const;
  virtual std::string GetTitle() const;
  /// Goes to the step (0 when outside the prompt list) and shows "title
  /// prompt" in the view's prompt box over the cached picture, which drops
  /// every rubber band; in the status bar too while it shows the prompt
  /// that took a refusal's or a step hint's place (`ShowPromptOverRefusal`).
  virtual void SetStep(int step);
  virtual void ReservedNotify2();

  // --- the view ---------------------------------------------------------------------------
  /// The drawing is rendered again at the next paint; nothing without a
  /// view.
  virtual void InvalidateView();
  /// The view shows its cached picture again, which wipes every preview.
  virtual void RepaintFromCache();
  /// Called after the view has fitted the paper into the window.
  virtual void OnViewRefit();
  /// Shows the title and the current prompt again.
  virtual void ShowPrompt();

  // --- refusals in the status bar ---------------------------------------------------------
  /// The status bar has just been told why a typed field was refused, so
  /// that nothing was placed.  The refusal is kept in view until it gives
  /// way (`ShowPromptOverRefusal`).
  /// The status bar is one for every command: so is the refusal noted.
  static void NoteRefusalShown();
  /// How many refusals have been noted so far: a command that compares the
  /// count before and after a build tells a refused field from a build
  /// that made nothing for another reason.
  static unsigned long long RefusalsNoted() { return refusalsNoted_; }
  /// The refusal gives way, called on the current command when a command
  /// becomes current, a placement succeeded (an edit became an undo step),
  /// on undo, redo and Escape: when the status bar still shows the last
  /// refusal noted or step hint shown, by this command or another, or the
  /// prompt that took its place, it shows "title prompt" of the current
  /// step instead, as the view's prompt box does.  From then on it follows
  /// the prompt box at every step (`SetStep`), until another text is shown
  /// there.  Any other status text (a result, a report) stays.
  void ShowPromptOverRefusal();

  // --- the option pages ---------------------------------------------------------------------
  /// The rectangle page's angle or size changed: a command that places a
  /// box of fixed size builds it anew from the page.  The root does nothing.
  virtual void ApplyToolSize();
  /// The text page's input text changed (typed, or chosen from its history
  /// with `fromList`); the command reads it from the page.  The root does
  /// nothing.
  virtual void OnToolTextChanged(bool fromList);
  /// Enter in the text page's input field; true when the command took it.
  /// The root returns false.
  virtual bool OnToolTextEnter();

  // --- snapping, picking and selection (client position in, drawing out) -------------------
  // Each converts its screen tolerance with the canvas's |y scale|, asks
  // the active document to search, and shows the busy cursor meanwhile.
  // Without a view, document or canvas, or at a zero scale, the result is
  // false, 0 or null.

  /// The nearest end point, intersection or arc point within 15 pixels;
  /// with none, the nearest grid point when the grid is shown.  The
  /// outputs are left unchanged when nothing is found.
  virtual bool SnapToPoint(unsigned flags, int x, int y, double& worldX, double& worldY, bool& found);
  /// The midpoint of the nearest segment within 10 pixels.
  virtual bool SnapToMidpoint(unsigned flags, int x, int y, double& worldX, double& worldY, bool& found);
  /// The centre of the nearest circle or arc within 10 pixels.
  virtual bool SnapToCircleCentre(unsigned flags, int x, int y, double& worldX, double& worldY, bool& found);
  /// The first line or arc hit within 6 pixels (its selected flag is set to
  /// its hit result); null with the status text
  /// "<<検索対象要素はありませんでした>>" when none.
  virtual CData* PickNearestEntity(unsigned flags, int x, int y, int kind);
  /// Toggles the selection of hits within 6 pixels: mode 1 non-texts, mode
  /// 2 texts; the first hit, with Shift the last, with Ctrl all.  Returns
  /// the number of hits.  Nothing is redrawn.
  virtual int PickIntoSelection(unsigned flags, int x, int y, int mode);
  /// As `PickIntoSelection` over the dimensions whose line code lies in
  /// [lowestCode, highestCode].
  virtual int PickIntoSelectionFiltered(unsigned flags, int x, int y, int mode, std::uint32_t lowestCode,
                                        std::uint32_t highestCode, int kind);

  // --- takeoff dimensions (TakeoffBuilders.cpp) ------------------------------------------------
  // The builders measure a line with the current attribute record of the
  // family (taken from the main frame through `ViewHost::Tools`), put the
  // dimension on the write layer, give it `text` when that is not empty
  // (with full-width digits when the record's `SunpouFlg` has 8), append it
  // as one undo step and return it; null, with nothing changed, without a
  // canvas, the main frame's tools or a document.  The line stays the
  // caller's; the dimension belongs to the document.

  /// A pipe dimension with the general record.
  CDataSunpou* AddSunpouFromLine(const CDataSen& line, const std::string& text);
  /// What follows a run's text `run` for the count typed into a page's
  /// "＆" field, as the bar that totals the run reads it
  /// (`SunpouGroupCode::CountAfter`); when the count cannot follow it, the
  /// status bar says so (a refusal, `NoteRefusalShown`) and there is no
  /// value, for the caller to build nothing.
  std::optional<std::string> CountAfterRun(const std::string& run, const std::string& typed);
  /// A duct dimension with the duct record and the duct page's kind and
  /// size: the size code goes into the record, the pen-number table (as
  /// "W×H", unless there) and the duct line template.  A size outside 10 to
  /// 9999 millimetres or no kind shows "寸法を指定してください！" and builds
  /// nothing.
  CDataSunpou* AddDuctSunpouFromLine(const CDataSen& line, const std::string& text);
  /// The same; with `linkNumber` the dimension's own curve number is the
  /// drawing's next link number (its leader will share it), with `held` it
  /// is appended without its undo step (`CTORMELINDoc::AddEntityHeld`), for
  /// a text that a later click places.
  CDataSunpou* AddDuctSunpouFromLine(const CDataSen& line, const std::string& text, bool linkNumber, bool held);
  /// Whether the duct page gives a size and a kind to build with; when not,
  /// "寸法を指定してください！" is shown.  False without a canvas, the main
  /// frame's tools or a document.
  bool CanBuildDuctSunpou();
  /// A wiring dimension with the wiring record, after the wiring page
  /// packed its choices; the page's base-point number advances (at most
  /// 255) and the count field's count follows the dimension's text
  /// (`CountAfterRun`: a count that cannot builds nothing and leaves the
  /// base-point number).
  /// With several circuits ("*") one dimension per flagged circuit is made
  /// (`AddWiringSunpouPerCircuit`) and the last is returned.
  CDataSunpou* AddWiringSunpouFromLine(const CDataSen& line, const std::string& text);
  /// One wiring dimension, one undo step each, for every circuit 1 to 254
  /// flagged in the wiring record, with the circuit number in bits 20 to 27
  /// of its first wiring code; the second code keeps its base-point number
  /// and count.  The last one, or null when none was made.
  CDataSunpou* AddWiringSunpouPerCircuit(const CDataSen& line, const std::string& text);
  /// Stores a circuit number (1 to 255) in bits 20 to 27 of both wiring
  /// codes of a dimension; the line part's top four bits become the text
  /// part's.  0, nothing changed, for no dimension or a circuit of 0 or
  /// above 255.
  int SetCodeBits(CDataSunpou* dimension, std::uint32_t circuit);
  /// Makes a picked entity's layer the write layer and its pen the current
  /// pen; a picked takeoff dimension also gives the pipe page its detail,
  /// work form and size, the text page its style and vertical writing, and
  /// the general record its text kind and size; with `reloadLists` also
  /// the quantity-text template, and the pipe page's lists are reloaded.
  void PickAttributesToTools(CData* entity, bool reloadLists = true);
  /// The same for the wiring tools: a picked takeoff dimension becomes the
  /// wiring template, gives the wiring record its text kind and size, and
  /// the wiring page shows its codes.
  void PickSunpouAttributesToTools(CData* entity);
  /// The same for the duct tools: the picked pen goes into the duct line
  /// template; a picked takeoff dimension becomes the duct template and
  /// the quantity-text template, gives the duct record its text kind and
  /// size, and the duct page (the fitting page with `fitting`) shows it.
  void PickDuctAttributesToTools(CData* entity, bool fitting);
  /// The general pick (F3): the picked entity's layer becomes the write
  /// layer and its header (curve number, line type, colour, width) the pen
  /// template; a takeoff dimension also gives the text template, the pen
  /// template its line part, the pipe page its codes, the text page its
  /// angle, vertical writing and style and the general record its text
  /// kind; a text gives the text template and the text page's angle,
  /// vertical writing and style (its own kind); with `left`, a solid whose
  /// colour is in the palette makes that palette entry the current colour.
  /// Neither template comes out selected.
  void PickPropertiesToTools(CData* entity, bool left);

  // --- return target ------------------------------------------------------------------------
  /// Temporary commands store the command and step to hand control back
  /// to; every other command ignores the call.
  virtual void SetReturnCommand(MouseListener* command, int step);

  /// The first (which 1) or last (which 2) entity hit within 6 pixels; the
  /// last is searched from the last entity drawn back, so of several
  /// entities at the point it finds the newest.  The document reports the
  /// count in the status line.
  virtual CData* PickFirstHit(unsigned flags, int x, int y, int which);
  /// The first (which 1) or last (which 2) takeoff dimension hit.
  virtual CData* PickDimensionHit(unsigned flags, int x, int y, int which);

  // --- helpers (not part of the event protocol) -------------------------------------------------
  /// Makes the stored return target the view's current command again at
  /// its stored step.  False, nothing changed, when none is stored.
  bool HandBackToReturnCommand();
  /// The catalogue entry of the command's class; null for the two bare
  /// base commands.
  const CommandCatalogueEntry* CatalogueEntry() const { return catalogueEntry_; }

  // --- state ----------------------------------------------------------------------------------
  ViewHost* View = nullptr;
  std::string Title;
  std::int32_t Step = 0;
  /// One prompt per step; its size is the number of steps.
  std::vector<std::string> Prompts;
  TDPrnCanvas2d* Canvas = nullptr;
  /// Both buttons went down: a both-button drag runs.
  bool Dragging = false;
  bool LeftDown = false;
  bool RightDown = false;
  MouseListener* ReturnCommand = nullptr;
  std::int32_t ReturnStep = 0;
  /// Pointer movements between press and release longer than this (in
  /// pixels) are drag gestures.
  std::int32_t DragThreshold = 50;
  /// The step for which the command's preview was last drawn.
  std::int32_t PreviewStep = 0;
  /// Coming previews that must not erase the previous one because the
  /// view was redrawn under it; counted down, never below 0.
  std::int32_t SkipEraseCount = 0;

 protected:
  /// The active document, or null without a view.
  CTORMELINDoc* ActiveDocument() const;
  /// Shows "title prompt" when the step lies within the prompts.
  void ShowStepPrompt();
  /// Shows a hint of the step the command is at in the status bar: what to
  /// do there, or what the command picked for the steps that follow.  It
  /// holds only while the command stays on that course, so it gives way as
  /// a refusal does (`ShowPromptOverRefusal`: Escape, undo, a placement, a
  /// command made current); it is no refusal (`RefusalsNoted` stays).
  void ShowStepHint(const std::string& hint);
  /// Title and prompts from the catalogue; remembered for the family.
  void ApplyCatalogueEntry(const CommandCatalogueEntry& entry);
  /// The searches' common frame: the tolerance in drawing units, or a
  /// negative value when no search may run.
  double ToleranceMm(double pixels) const;

 private:
  /// "title prompt" of the current step.
  std::string PromptText() const;
  /// "title prompt" in the status bar, unless it is the text in view.
  void ShowPromptInStatusBar() const;
  /// The prompt just shown in the prompt box: in the status bar too, while
  /// the status bar still shows the prompt that took a refusal's place.
  void FollowPromptInStatusBar() const;
  /// The last refusal noted or step hint shown is the status text in view.
  static bool GivingWayInView();
  static bool PromptInView();

  const CommandCatalogueEntry* catalogueEntry_ = nullptr;
  /// `StatusTextCount` right after the last refusal noted or step hint
  /// shown, until it gives way.
  static inline std::optional<unsigned long long> givingWayShown_;
  /// `StatusTextCount` right after a prompt took a refusal's or a step
  /// hint's place in the status bar (or followed one there), and that
  /// prompt.
  static inline std::optional<unsigned long long> promptShown_;
  static inline std::string promptShownText_;
  static inline unsigned long long refusalsNoted_ = 0;
};
