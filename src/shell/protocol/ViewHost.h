#pragma once
/// What a command needs of the view that feeds it: the prompt box, the
/// repaints, the update of all views, the document, the current-command
/// slot, a clock, the busy cursor and the preview overlay.  The drawing
/// view implements it over its widget; tests use a fake, so that every
/// gesture runs without a window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "shell/protocol/PreviewOverlay.h"

class CTORMELINDoc;
class MouseListener;
class ToolHost;

class ViewHost {
 public:
  virtual ~ViewHost() = default;

  /// Stores the text of the prompt box and shows it at the next repaint.
  virtual void SetPromptText(const std::string& text) = 0;
  virtual std::string PromptText() const = 0;

  /// The drawing must be rendered again: the next paint draws the
  /// document anew (edits, settings).
  virtual void InvalidateView() = 0;
  /// Only the canvas's world window changed (pan, zoom): the next paint
  /// shows the drawing in it, reusing what it can of the last picture.
  virtual void WindowChanged() { InvalidateView(); }
  /// Shows the last rendered picture again without asking the document;
  /// the preview overlay is dropped.
  virtual void RepaintFromCache() = 0;
  /// Updates every view of the active document with a hint (0 show the
  /// cache then render, 1 fit the paper, 20 render, 21 fit, 22 re-sort
  /// and fit, anything else invalidate).  Nothing without a document.
  virtual void UpdateAllViews(int hint) = 0;

  /// The active document; null when there is none.
  virtual CTORMELINDoc* Document() = 0;

  /// The command that receives mouse and keys.
  virtual MouseListener* CurrentCommand() = 0;
  /// Only stores the command as current (the caller restarts it or sets
  /// its step as the activation requires).
  virtual void SetCurrentCommand(MouseListener* command) = 0;

  /// Milliseconds of a monotonic clock, wrapping at 2^32 (the wheel's rate
  /// limit compares differences only).
  virtual std::uint32_t TickCountMs() = 0;

  /// Shows or restores the busy cursor around a search.
  virtual void SetBusyCursor(bool busy) = 0;
  /// Shows the cursor of the fill points until the command gives up its
  /// own cursor.
  virtual void SetFillCursor() {}

  /// Replaces the rubber bands drawn over the cached picture.
  virtual void SetOverlay(PreviewOverlay overlay) = 0;
  /// Drops the rubber bands.
  virtual void ClearOverlay() = 0;

  /// Runs one of the view's command numbers as its menu item would: how a
  /// command hands over to another (the key A starts the text move 33486,
  /// a finished pick returns to the window selection 118 or to the pipe
  /// figure selection 33375, the key S starts pipe takeoff 33023).  False
  /// when the view has no such command.
  virtual bool RunViewCommand(int id) {
    (void)id;
    return false;
  }
  /// Shows the option pages and the summary bar of the current command's
  /// family (after a temporary command has handed back).
  virtual void ShowToolsForCurrentCommand() {}
  /// Places the table of summary bar `bar` (1 length, 2 quantity texts,
  /// 3 wiring, 4 ducts) at a drawing point: 1 when a table was inserted,
  /// 0 when none (no bar, nothing to draw).
  virtual int PlaceSummaryTable(int bar, double x, double y) {
    (void)bar, (void)x, (void)y;
    return 0;
  }
  /// Whether a riser value confirmed in its dialog is taken; one that is
  /// not has been told why (in the status bar).
  using RiserValueCheck = std::function<bool(const std::string& value)>;
  /// The riser value dialog with its presets, showing `initial`: the
  /// entered text that `takes` took, or nothing when cancelled (also
  /// without a window).  While `takes` refuses the text confirmed, the
  /// dialog stays open for the value to be corrected.
  virtual std::optional<std::string> AskRiserValue(const std::string& initial, const RiserValueCheck& takes) {
    (void)initial, (void)takes;
    return std::nullopt;
  }
  /// The input box ("入力") opened at a client position, with a prompt and
  /// the text it shows: the text after OK (an empty one included), nothing
  /// after Cancel (also without a window).
  virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& initial, int x, int y) {
    (void)prompt, (void)initial, (void)x, (void)y;
    return std::nullopt;
  }
  /// A Yes/No question; true for Yes (false without a window).
  virtual bool AskYesNo(const std::string& text) {
    (void)text;
    return false;
  }
  /// The user's reverse search: picks that walk the drawing's entities go
  /// from the last one to the first.
  virtual bool SearchesBackwards() const { return false; }
  /// Whether a key is held down now (the view follows Space, which the
  /// text placement of the takeoff commands reads at the click).
  virtual bool IsKeyDown(unsigned key) {
    (void)key;
    return false;
  }
  /// The paste mode: pasted entities go to the write group, to its write
  /// layer, take the current line colour, the current line type.
  struct PasteMode {
    bool toWriteGroup = false;
    bool toWriteLayer = false;
    bool withWriteColour = false;
    bool withWriteLineType = false;
  };
  virtual PasteMode PasteSwitches() const { return {}; }
  /// The main frame's current settings and option pages (see
  /// toolbars/ToolHost.h); null when the view has no frame.
  virtual ToolHost* Tools() { return nullptr; }
};

/// Shows the busy cursor for the lifetime of the object.
class BusyCursorScope {
 public:
  explicit BusyCursorScope(ViewHost* host) : host_(host) {
    if (host_) host_->SetBusyCursor(true);
  }
  ~BusyCursorScope() {
    if (host_) host_->SetBusyCursor(false);
  }
  BusyCursorScope(const BusyCursorScope&) = delete;
  BusyCursorScope& operator=(const BusyCursorScope&) = delete;

 private:
  ViewHost* host_;
};
