#pragma once
/// The one instance of every command class of the catalogue, created
/// together with the view and destroyed with it, plus one bare
/// `MouseListener` and one bare `CommandBaseEditer` that are never made
/// current.  A command is never created on demand: making it current again
/// restarts the same object, which keeps its state between activations.
///
/// The shell knows only the command base: the instances come from the
/// command factory that the program installs at start-up (the table of
/// command classes lives above the commands, in app/).

#include <array>
#include <memory>

#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/CommandCatalogue.h"

class TDPrnCanvas2d;
class ViewHost;

/// Makes the instance of the class of `kind` for a view and its canvas.
using CommandFactory = std::unique_ptr<CommandBaseEditer> (*)(CommandKind kind, ViewHost* view,
                                                              TDPrnCanvas2d* canvas);
/// Sets the factory every view made afterwards uses (the program does once
/// at start-up, before its first view).
void InstallCommandFactory(CommandFactory factory);
CommandFactory InstalledCommandFactory();

class ViewCommands {
 public:
  /// Every command is given the view and its canvas.  Without a factory, or
  /// when it makes no instance of the right class for a kind, the program
  /// ends: a view without all its commands cannot route input.
  ViewCommands(ViewHost* view, TDPrnCanvas2d* canvas, CommandFactory factory = InstalledCommandFactory());
  ~ViewCommands();
  ViewCommands(const ViewCommands&) = delete;
  ViewCommands& operator=(const ViewCommands&) = delete;

  CommandBaseEditer& Get(CommandKind kind);
  /// The instance of a class: `Get<CommandAddSen>()`.
  template <class T>
  T& Get() {
    return static_cast<T&>(Get(T::kKind));
  }
  /// The owned instance that `command` is, or null.
  CommandBaseEditer* Find(const MouseListener* command);

  MouseListener& BareListener() { return *bareListener_; }
  CommandBaseEditer& BareEditer() { return *bareEditer_; }

 private:
  std::unique_ptr<MouseListener> bareListener_;
  std::unique_ptr<CommandBaseEditer> bareEditer_;
  std::array<std::unique_ptr<CommandBaseEditer>, kCommandKindCount> commands_;
};
