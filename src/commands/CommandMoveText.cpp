#include "commands/CommandMoveText.h"

CommandMoveText::CommandMoveText(ViewHost* view, TDPrnCanvas2d* canvas) : CommandBaseEditer(view, canvas, kKind) {}
