#pragma once
/// The program's table of command classes: which class is made for each
/// command of the catalogue.  It sits above the commands, so that the
/// shell knows only the command base and receives the instances through
/// the factory installed here.

#include <memory>

#include "shell/protocol/CommandCatalogue.h"

class CommandBaseEditer;
class TDPrnCanvas2d;
class ViewHost;

/// The instance of the class of `kind`, given the view and its canvas.
std::unique_ptr<CommandBaseEditer> MakeCommand(CommandKind kind, ViewHost* view, TDPrnCanvas2d* canvas);

/// Installs `MakeCommand` as the views' command factory and the riser
/// value dialog the views ask with (once, before the first view is made).
void InstallProgramCommands();
