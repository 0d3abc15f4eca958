#pragma once
/// The tool dialog bar's pages and which of them are shown.
///
/// One widget-free page object per tool family holds every value that
/// family's page shows; the bar's widget (toolbars/ui) shows the pages
/// listed by `Shown()` at their places and follows every change through
/// `onLayoutChanged`.  The show methods are called when a tool is chosen;
/// each shows its page or pair of pages, hides the others and resets the
/// pages whose fixed values must be chosen again after a change of tools.
///
/// The distance page shows only with the chamfer; the double line sets its
/// values while it stays hidden.

#include <functional>
#include <vector>

#include "toolbars/CToolDlgBrush.h"
#include "toolbars/CToolDlgEdit.h"
#include "toolbars/CToolDlgEnko.h"
#include "toolbars/CToolDlgKosuu.h"
#include "toolbars/CToolDlgKosuu2.h"
#include "toolbars/CToolDlgMoji.h"
#include "toolbars/CToolDlgPen.h"
#include "toolbars/CToolDlgPrint.h"
#include "toolbars/CToolDlgSen.h"
#include "toolbars/CToolDlgSikaku.h"
#include "toolbars/CToolDlgSunpou.h"
#include "toolbars/CToolDlgSunpou_d.h"
#include "toolbars/CToolDlgSunpouHaisen.h"
#include "toolbars/CToolDlgSunpouMenseki.h"
#include "toolbars/CToolDlgSunpou_d_fuzoku.h"
#include "toolbars/CToolDlgTrim.h"

class ToolHost;

enum class ToolPageId {
  Edit,
  Pen,
  Moji,
  Sunpou,
  SunpouDuct,
  SunpouDuctFitting,
  Print,
  Brush,
  Sen,
  Sikaku,
  SunpouMenseki,
  Trim,
  Enko,
  Kosuu,
  Kosuu2,
  SunpouHaisen,
};

/// Where a shown page stands in the bar, in pixels.  A page placed after
/// the previous one stands at the previous page's width plus `x`.  The
/// bar's widget keeps only the order: it puts the pages side by side where
/// its width allows and below each other where it does not.
struct ToolPagePlace {
  ToolPageId page = ToolPageId::Pen;
  int x = 1;
  int y = 1;
  bool afterPrevious = false;
  bool operator==(const ToolPagePlace&) const = default;
};

class CToolDialogbar {
 public:
  /// The pages, and the pen and edit pages shown as at start (the edit
  /// page 2 pixels right of the pen page).
  explicit CToolDialogbar(ToolHost& host);
  CToolDialogbar(const CToolDialogbar&) = delete;
  CToolDialogbar& operator=(const CToolDialogbar&) = delete;

  CToolDlgEdit Edit;
  CToolDlgPen Pen;
  CToolDlgMoji Moji;
  CToolDlgSunpou Sunpou;
  CToolDlgSunpou_d Sunpou_d;
  CToolDlgSunpou_d_fuzoku Sunpou_d_fuzoku;
  CToolDlgPrint Print;
  CToolDlgBrush Brush;
  CToolDlgSen Sen;
  CToolDlgSikaku Sikaku;
  CToolDlgSunpouMenseki SunpouMenseki;
  CToolDlgTrim Trim;
  CToolDlgEnko Enko;
  CToolDlgKosuu Kosuu;
  CToolDlgKosuu2 Kosuu2;
  CToolDlgSunpouHaisen SunpouHaisen;

  /// The name browser's choice for the page that opened it
  /// (`MainFrameRecords::NameReferenceTarget`: 1 count, 2 length quantity,
  /// 3 area): its name, its specs, and its spec chosen.  Nothing for another
  /// target.
  void ApplyNameReference(const std::string& name, const std::string& spec);

  /// The pages shown, in placing order.
  const std::vector<ToolPagePlace>& Shown() const { return shown_; }
  bool IsShown(ToolPageId page) const;
  /// Called after every show method.
  std::function<void()> onLayoutChanged;

  void ShowPenAndEdit();
  void ShowMoji();
  /// Resets the line page.
  void ShowPenAndSen();
  /// Resets the rectangle page.
  void ShowPenAndSikaku();
  void ShowSunpou();
  void ShowSunpou_d();
  void ShowSunpou_d_fuzoku();
  void ShowSunpouHaisen();
  /// The print page takes the document's print scale.
  void ShowPrint();
  void ShowBrush();
  /// Resets the line page.
  void ShowBrushAndSen();
  /// Resets the rectangle page.
  void ShowBrushAndSikaku();
  /// Hides every page.
  void ShowFillTool();
  /// The rectangle page is not reset.
  void ShowSikakuAndMenseki();
  /// Resets the rectangle page although it stays hidden.
  void ShowBrushAndMenseki();
  void ShowKosuu();
  void ShowKosuu2();
  /// Resets the arc page.
  void ShowPenAndEnko();

 private:
  void Show(std::vector<ToolPagePlace> places);
  static std::vector<ToolPagePlace> Alone(ToolPageId page, int y = 1);
  static std::vector<ToolPagePlace> Pair(ToolPageId first, ToolPageId second);

  std::vector<ToolPagePlace> shown_;
  ToolHost& host_;
};
