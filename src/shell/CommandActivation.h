#pragma once
/// Choosing the view's current command: which command number makes which
/// command current and how, which tool pages and summary bar come with it,
/// the check marks and enable rules of the activating items, the return
/// from temporary commands, the tools of the current command's family and
/// the attribute pick of the current family (command 33086, key Tab).
///
/// The table is data (`ActivationTable`); `CommandActivation` carries it
/// out on a view host (the current-command slot and the document), the
/// view's command instances and, when there is one, the main window.
///
/// Activation kinds:
/// - restart: the command becomes current and begins anew (step 0, its
///   return target cleared);
/// - step reset: the command becomes current at step 0, nothing else of it
///   is cleared;
/// - temporary: the current command becomes the previous one, the command
///   becomes current (begun first for 33486 and 40501), goes to step 0 and
///   is given the previous command and its step to return to; the
///   selection stays.
/// After the kind most handlers clear the selection, then show tools.
/// Whichever way a command became current (the fill's start too), a
/// refusal of a typed field still in the status bar gives way to its prompt
/// (`MouseListener::ShowPromptOverRefusal`).

#include <optional>
#include <span>

#include "shell/ViewFrame.h"
#include "shell/protocol/CommandCatalogue.h"

class MouseListener;
class ViewCommands;
class ViewHost;

enum class ActivationKind { Restart, StepReset, Temporary, TemporaryBegun };

/// The main window's page method an activation calls.
enum class PageMethod {
  None,
  Drawing,
  Pipe,
  Duct,
  DuctFitting,
  Wiring,
  Quantity,
  Area,
  Count,
  QuantityLength,
  Print,
};

/// What an option page does before the page method.
enum class PagePrelude { None, PipeWorkForm, DuctWorkForm, WiringFromTemplate };

struct ActivationEntry {
  int id;
  CommandKind command;
  ActivationKind kind;
  /// The selection is cleared after the kind.
  bool clearsSelection;
  PagePrelude prelude;
  PageMethod pageMethod;
  /// The option bar's own page set (then the layout), when not a page
  /// method.
  std::optional<OptionPages> optionPages;
  /// The item is checked while its command is current.
  bool checkedWhileCurrent;
};

/// Every activating command number.  33086 (its command follows the
/// current family) and 33411 and 116 (the fill command, whose first step
/// follows the selection) are listed with the command they start from and
/// run their own steps.
std::span<const ActivationEntry> ActivationTable();
/// The entry of a command number; null when it activates no command.
const ActivationEntry* FindActivation(int id);

/// The takeoff families of the activations, tested in this order:
/// quantity, wiring, duct, pipe.  A command in none belongs to no family.
bool IsQuantityCommand(CommandKind kind);
bool IsWiringCommand(CommandKind kind);
bool IsDuctCommand(CommandKind kind);
bool IsPipeCommand(CommandKind kind);

/// Enabled and checked state of a menu item or tool button.
struct CommandUiState {
  bool enabled = true;
  bool checked = false;
  /// The items show a check mark (tool buttons stay pressed) while checked.
  bool checkable = false;
};

class CommandActivation {
 public:
  /// `frame` may be null (no main window: the tools step is skipped).
  CommandActivation(ViewHost& view, ViewCommands& commands, ViewFrame* frame = nullptr);

  void SetFrame(ViewFrame* frame) { frame_ = frame; }

  /// Runs the handler of an activating command number; false when the
  /// number activates nothing.
  bool Run(int id);
  /// The state of an activating item; nothing for other numbers.
  std::optional<CommandUiState> State(int id) const;

  /// The three kinds on one command.
  void Restart(MouseListener& command);
  void ResetStep(MouseListener& command);
  void StartTemporary(MouseListener& command, bool begin = false);
  /// Written by the temporary activations and `ShowToolsForCurrentCommand`.
  MouseListener* Previous() const { return previous_; }

  /// Shows the tools of the current command's family: a quantity command's
  /// own pages, the wiring, duct or pipe tools, else the drawing tools.
  void ShowToolsForCurrentCommand();
  /// Command 33086 and the Tab key: the attribute pick of the current
  /// family as a temporary command (the general pick outside the takeoff
  /// families).
  void PickAttributesForFamily();

  /// The catalogue kind of the current command; nothing for a command the
  /// view does not own.
  std::optional<CommandKind> CurrentKind() const;

 private:
  void Activate(const ActivationEntry& entry);
  void StartFill(bool begin, bool showPage);
  void ShowTools(const ActivationEntry& entry);
  void ShowPageMethod(PageMethod method);
  void ClearSelection();
  /// The current command (and the target of a temporary one) is left.
  void LeaveCurrent();
  bool AttributePickEnabled() const;

  ViewHost& view_;
  ViewCommands& commands_;
  ViewFrame* frame_;
  MouseListener* previous_ = nullptr;
};
