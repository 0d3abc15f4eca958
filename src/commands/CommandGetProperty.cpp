#include "commands/CommandGetProperty.h"

CommandGetProperty::CommandGetProperty(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
