// The one instance of every command class that the view owns.
#include "shell/ViewCommands.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Null until InstallCommandFactory is called; a later call replaces the factory.
CommandFactory installedFactory = nullptr;
}  // namespace

void InstallCommandFactory(CommandFactory factory) { installedFactory = factory; }

CommandFactory InstalledCommandFactory() { return installedFactory; }

// Makes every command of the catalogue at once, so a missing factory or a wrong instance ends the
// program here and not at a command's first use.
ViewCommands::ViewCommands(ViewHost* view, TDPrnCanvas2d* canvas, CommandFactory factory)
    : bareListener_(std::make_unique<MouseListener>(view, canvas)),
      bareEditer_(std::make_unique<CommandBaseEditer>(view, canvas)) {
  if (!factory) {
    std::fputs("takeoff: no command factory installed\n", stderr);
    std::abort();
  }
  for (const CommandCatalogueEntry& entry : CommandCatalogue()) {
    std::unique_ptr<CommandBaseEditer> command = factory(entry.kind, view, canvas);
    // A class of the catalogue without an instance, or the wrong class.
    if (!command || command->CatalogueEntry() != &entry) std::abort();
    // The kind's number is the slot, which lets Get go straight to it.
    commands_[static_cast<std::size_t>(entry.kind)] = std::move(command);
  }
}

ViewCommands::~ViewCommands() = default;

// Unchecked: `kind` must have an entry in the catalogue, or its slot is empty.
CommandBaseEditer& ViewCommands::Get(CommandKind kind) { return *commands_[static_cast<std::size_t>(kind)]; }

// Compares addresses without using `command`, so null gives null, as do the two bare instances,
// which are not in commands_.
CommandBaseEditer* ViewCommands::Find(const MouseListener* command) {
  for (const auto& owned : commands_) {
    if (owned.get() == command) return owned.get();
  }
  return nullptr;
}
