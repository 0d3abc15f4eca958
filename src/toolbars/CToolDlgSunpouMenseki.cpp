/*
 * Sets up the area page, filling the multiplier and name lists before their first rows are
 * selected and the name handler runs.
 */
#include "toolbars/CToolDlgSunpouMenseki.h"

namespace {
constexpr int kAreaPage = 3;
}

CToolDlgSunpouMenseki::CToolDlgSunpouMenseki(ToolHost& host) : CToolDlgKosuu2(host, {"㎡", "ｍ3"}, kAreaPage, false) {
  LoadEquipmentNames();
  for (const char* value : {"", "10", "15", "20", "25", "30", "40", "50", "60", "100", "120"}) Multiplier.Add(value);
  Multiplier.Select(0);
  Name.Select(0);
  OnSelChangeName();
}
