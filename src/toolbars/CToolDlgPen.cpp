/*
 * Edits the width, line type and colour of the pen template in the main frame's records. The
 * template holds the current values: the page's handlers and SetWidth write to it, and the
 * line-type menu reads its check mark back from it.
 */
#include "toolbars/CToolDlgPen.h"

#include <algorithm>

#include "geometry/util/ValueText.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace {

/// The template's width is 16 bits wide.
std::uint16_t ToPenWidth(double value) { return static_cast<std::uint16_t>(std::clamp(TruncateToInt(value), 0, 65535)); }

}  // namespace

CToolDlgPen::CToolDlgPen(ToolHost& host) : ToolPage(host) {
  for (const char* width : {"5", "10", "15", "20", "25", "30", "35", "40", "50", "60", "70", "80", "100"})
    Width.Add(width);
  Width.SetText("20");
}

void CToolDlgPen::OnWidth(FieldEvent event) {
  std::string text;
  if (!EventText(Width, event, text)) return;
  Records().PenTemplate().penWidth = ToPenWidth(CValueText(text, 1).x);
  Countdown(0);
  Refresh();
}

void CToolDlgPen::SetWidth(int width) {
  Width.SetText(std::to_string(width));
  const std::uint16_t penWidth = ToPenWidth(width);
  if (Records().PenTemplate().penWidth != penWidth) Records().PenTemplate().penWidth = penWidth;
  Countdown(0);
  Refresh();
}

int CToolDlgPen::CheckedLineTypeItem() const {
  // Style 4 checks item 3, and ChooseLineType(3) stores 4, so the two agree. The modulo keeps the
  // index inside the ten entries: 12 is looked up as 2 and checks item 1.
  static constexpr int kItem[10] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  return kItem[Records().PenTemplate().penStyle % 10];
}

void CToolDlgPen::ChooseLineType(int item) {
  if (item < 0 || item > 8) return;
  Records().PenTemplate().penStyle = static_cast<std::uint8_t>(item + 1);
  Countdown(0);
  Refresh();
}

void CToolDlgPen::SetColor(int colorNo) {
  // The range must be tested before the cast, which would turn 65536 into 0.
  if (!Document() || colorNo < 0 || colorNo > 65535) return;
  Records().PenTemplate().penColour = static_cast<std::uint16_t>(colorNo);
  Refresh();
  Host().Pages().Brush.Refresh();
}
