#pragma once
/// The one instance of every command class of the catalogue, created
/// together with the view and destroyed with it, plus one bare
/// `MouseListener` and one bare `CommandBaseEditer` that are never made
/// current.  A command is never created on demand: making it current again
/// restarts the same object, which keeps its state between activations.

#include <array>
#include <memory>

#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/CommandCatalogue.h"

class TDPrnCanvas2d;
class ViewHost;

class ViewCommands {
 public:
  /// Every command is given the view and its canvas.
  ViewCommands(ViewHost* view, TDPrnCanvas2d* canvas);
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
  template <class T>
  void Make(ViewHost* view, TDPrnCanvas2d* canvas) {
    commands_[static_cast<std::size_t>(T::kKind)] = std::make_unique<T>(view, canvas);
  }

  std::unique_ptr<MouseListener> bareListener_;
  std::unique_ptr<CommandBaseEditer> bareEditer_;
  std::array<std::unique_ptr<CommandBaseEditer>, kCommandKindCount> commands_;
};
