#pragma once
/// Duct fittings at points: each placement adds a short duct dimension
/// diagonally up to the right whose text names the fitting, its size and
/// the number of pieces ("[kind W×H×D]count"), whose line carries the
/// fitting code and whose first point the fitting kind (36000 to 39999),
/// and the round marker at the point; both share a new link number.  One
/// undo step each.  The clicks are those of the pipe accessories.

#include "takeoff/CommandAddSunpou3.h"

class CDataSunpou;

class CommandAddSunpou_dfuzoku : public CommandAddSunpou3 {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou_dfuzoku;

  CommandAddSunpou_dfuzoku(ViewHost* view, TDPrnCanvas2d* canvas);
  /// Step 0; the pipe page is left as it is.
  void Begin() override;

  /// The fitting at `p` with the duct-fitting page's kind, size and count
  /// and the duct record.  Nothing when W, H or D gives no code: without a
  /// word for an empty W or H, with "寸法は10mm単位で指定してください！" for a
  /// size off the 10 mm grid and "寸法を指定してください！" for any other
  /// size typed (a word, "(400", "1e400", a depth of those too, which is
  /// no "no depth"); no kind shows "寸法を指定してください！" and places
  /// nothing, and neither does a count that the text would not read as,
  /// which the status bar tells (`CToolDlgSunpou_d_fuzoku::FittingText`,
  /// a refusal that the command notes).  Returns the dimension.
  CDataSunpou* CreateFuzokuSunpou(GeoPoint2 p);

 protected:
  void Place(GeoPoint2 p) override { CreateFuzokuSunpou(p); }
};
