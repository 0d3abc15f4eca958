#pragma once
/// The codes the duct selections reach: duct fittings while the
/// duct-fitting page is shown, else ducts.

#include "shell/protocol/ViewHost.h"
#include "takeoff/TakeoffSelectCommand.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

inline TakeoffSelectCommand::CodeRange DuctOrFittingCodes(ViewHost* view) {
  ToolHost* tools = view ? view->Tools() : nullptr;
  if (tools && tools->Pages().IsShown(ToolPageId::SunpouDuctFitting)) return TakeoffSelectCommand::kDuctFittingCodes;
  return TakeoffSelectCommand::kDuctCodes;
}
