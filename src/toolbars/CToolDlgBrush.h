#pragma once
/// The brush page: the alpha of new translucent solids (the main frame's
/// `SolidAlpha`) and the band width that the solid-line command and the
/// area-by-line takeoff read from `BrushWidth`.  The colour is the pen
/// page's.  Nothing is saved.

#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

class CToolDlgBrush : public ToolPage {
 public:
  explicit CToolDlgBrush(ToolHost& host);

  /// Alpha list 1400: "設定なし", 32 ... 255; starts at "設定なし".
  ComboList Alpha{true};
  /// Band width field 1626: 200 ... 3000; starts with "400".
  ComboList Width{true};
  /// The band width in millimetres at full size (the readers divide it by
  /// the layer group's scale).
  double BrushWidth = 400.0;

  /// Only a chosen item counts: its first value, truncated and kept to 0
  /// to 255, goes into the top byte of the main frame's alpha.
  void OnAlpha(FieldEvent event);
  /// The first value of the width text (typed or chosen).
  void OnWidth(FieldEvent event);
};
