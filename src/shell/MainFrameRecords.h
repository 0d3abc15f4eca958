#pragma once
// The main frame's records moved beside the option pages that edit them.
#include "toolbars/MainFrameRecords.h"
