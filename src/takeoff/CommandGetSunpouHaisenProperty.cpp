/*
 * Copies a picked dimension's attributes to the wiring tools and, for the left button, recovers
 * the count from its text.
 */
#include "takeoff/CommandGetSunpouHaisenProperty.h"

#include <string>
#include <vector>
#include "geometry/util/TextHelpers.h"
#include "model/CDataSunpou.h"
#include "shell/protocol/ViewHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

CommandGetSunpouHaisenProperty::CommandGetSunpouHaisenProperty(ViewHost* view, TDPrnCanvas2d* canvas) : TakeoffPickCommand(view, canvas, kKind) {}

void CommandGetSunpouHaisenProperty::Pick(bool left, unsigned flags, int x, int y) {
  auto* dim = dynamic_cast<CDataSunpou*>(PickDimensionHit(flags, x, y, left ? 1 : 2));
  // A miss leaves the tools and the count field as they were.
  if (!dim) return;
  PickSunpouAttributesToTools(dim);
  if (!left) return;
  // "12.5×3" gives "×3"; a text without a count clears the field.
  std::vector<std::string> parts;
  SplitByDelimiter(dim->text.text, "×", parts);
  // The split drops the "×", so it is put back; only the part after the first one counts, and
  // "12.5×3×2" also gives "×3".
  View->Tools()->Pages().SunpouHaisen.Count.SetText(parts.size() < 2 ? std::string() : "×" + parts[1]);
}
