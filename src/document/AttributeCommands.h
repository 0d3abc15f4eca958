#pragma once
/// The document's commands that apply the main frame's takeoff attribute
/// records and pens to the selection, change the pen attributes of the
/// selection, narrow the selection by kind and show the pen colours of an
/// environment file.  Each takes one undo step, marked modified, only when
/// the drawing changed; without a main frame (the document's host and the
/// life cycle's attribute host) a command does nothing, and a cancelled
/// dialog changes nothing.

#include <optional>
#include <string>
#include <vector>

#include "model/CJwwDoc.h"
#include "model/TakeoffPenTables.h"
#include "prompts/AttributeDialogs.h"

class DrawingLifecycle;

/// What these commands need of the main frame and its view besides the
/// document's host.
class AttributeCommandHost {
 public:
  virtual ~AttributeCommandHost() = default;
  virtual TakeoffPenTables PenTables() = 0;
  virtual bool HasActiveView() const = 0;
  /// Runs a command of the view (the selection of pipe figures 33375, duct
  /// figures 33377, duct fittings 33378).
  virtual void RunViewCommand(int command) = 0;
  /// The duct-fitting page's composed fitting text; nothing when the page
  /// refused (it said why).
  virtual std::optional<std::string> ComposeFittingText() = 0;
  /// Null cancels every dialog.
  virtual AttributeDialogs* AttributeDialogsOf() = 0;
};

/// The pipe pastes 33118, 33426, 33427 (modes 0, 1, 2); afterwards the view
/// selects pipe figures.
void OnPastePipeAttributes(DrawingLifecycle& life, int mode);
/// The duct pastes 40241 to 40244 (modes 10 to 13) with the name of the
/// current duct size; afterwards the view selects duct figures.
void OnPasteDuctAttributes(DrawingLifecycle& life, int mode);
/// The duct-fitting pastes 40251 to 40254: modes 10, 12 and 13 paste the
/// fitting page's composed text, mode 11 the duct name; afterwards the
/// view selects duct fittings.
void OnPasteDuctFittingAttributes(DrawingLifecycle& life, int mode);
/// The wiring pastes 35000 to 35007 (modes 0 to 7).
void OnPasteWiringAttributes(DrawingLifecycle& life, int mode);
/// "属性変更 (&X)" 33433 (and 35010 through the second copy operation).
void OnChangeAttributes(DrawingLifecycle& life, bool alt);
/// The flag bits of the copy operations the attribute change runs, in
/// order: colour 1; line type (colour bit) | 2; write layer (bits so far)
/// | 0xC; write group (bits so far) | 8.
std::vector<int> AttributeChangeSteps(const AttributeChangeRequest& request);
/// "寸法文字色を線幅を元にリンク色に変更" 33113: selected dimensions take
/// the line width and text colour of their pen numbers; the status line
/// tells how many and the selection is cleared.  When none was converted
/// nothing else happens: no status text, the selection stays.
void OnApplyCodePens(DrawingLifecycle& life);
/// 33338: narrows the selection by the kinds chosen; no undo step.
void OnSelectByKind(DrawingLifecycle& life);
/// 32949 "線色の設定...": the pen colour view.
void OnSetLineColors(DrawingLifecycle& life);
/// 33409: lengthens the selected lines by a paper millimetre at each end
/// in one undo step; the drawing's extent follows.
void OnLengthenSelectedLines(DrawingLifecycle& life);
