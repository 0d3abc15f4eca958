/*
 * Turns the choices in two lists into a packed alpha in the shared records and a plain band width
 * kept on the page itself.
 */
#include "toolbars/CToolDlgBrush.h"

#include <algorithm>

#include "geometry/util/ValueText.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

CToolDlgBrush::CToolDlgBrush(ToolHost& host) : ToolPage(host) {
  for (const char* alpha : {"設定なし", "32", "64", "128", "160", "192", "224", "255"}) Alpha.Add(alpha);
  Alpha.Select(0);
  for (const char* width : {"200", "300", "400", "500", "600", "700", "800", "900", "1000", "2000", "3000"})
    Width.Add(width);
  Width.SetText("400");
}

void CToolDlgBrush::OnAlpha(FieldEvent event) {
  if (event != FieldEvent::SelectionChanged || Alpha.Selected() < 0) return;
  // A value beyond a byte would wrap into another alpha: it is held to the
  // byte's range.
  const int alpha = std::clamp(TruncateToInt(CValueText(Alpha.SelectedText(), 1).x), 0, 255);
  // Casting to unsigned before the shift matters, because 255 << 24 does not fit a signed 32-bit
  // int. The low 24 bits become 0, so 128 is stored as 0x80000000.
  Records().SolidAlpha = static_cast<std::uint32_t>(alpha) << 24;
  Refresh();
}

void CToolDlgBrush::OnWidth(FieldEvent event) {
  std::string text;
  if (!EventText(Width, event, text)) return;
  BrushWidth = CValueText(text, 1).x;
  Refresh();
}
