#include "commands/CommandFilePrinter.h"

CommandFilePrinter::CommandFilePrinter(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
