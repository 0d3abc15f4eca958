#include "takeoff/CommandEditSelectSuuryoumoji.h"

CommandEditSelectSuuryoumoji::CommandEditSelectSuuryoumoji(ViewHost* view, TDPrnCanvas2d* canvas)
    : CommandBaseEditer(view, canvas, kKind) {}
