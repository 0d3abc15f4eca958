#pragma once
/// The pen page: the current line colour, line type and width of the main
/// frame's pen template, which new plain entities take.  Nothing is saved.

#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

class CToolDlgPen : public ToolPage {
 public:
  explicit CToolDlgPen(ToolHost& host);

  /// Width field 1397: 5 to 100; the field starts with "20".
  ComboList Width{true};

  /// A change of the width field: the first value of the text (typed or
  /// chosen), truncated and kept to the template's 16-bit width, becomes
  /// the current pen width at once.
  void OnWidth(FieldEvent event);
  /// Shows the width and makes it the current pen width (a picked entity's
  /// width); the redraw countdown is reset even when it did not change.
  void SetWidth(int width);

  /// The item 0 to 8 of the line-type menu that shows the check for the
  /// current line type (line types 0 and 1 both check the first).
  int CheckedLineTypeItem() const;
  /// Menu item 0 to 8 chosen: line type item + 1.
  void ChooseLineType(int item);
  /// The colour chosen with the colour button of this page or the brush
  /// page: the current colour of new entities (both pages show it).
  void SetColor(int colorNo);
};
