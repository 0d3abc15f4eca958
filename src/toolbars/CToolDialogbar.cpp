/*
 * Owns the tool pages and decides which are visible by replacing one list of places. Every show
 * method builds its list with Alone or Pair and hands it to Show, which stores it and then
 * notifies the widget through onLayoutChanged. Pages that need a reset get it before Show, so the
 * callback already sees their fresh values.
 */
#include "toolbars/CToolDialogbar.h"

#include <algorithm>

#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

// The pages take the parameter rather than host_, which is declared after them and so is
// initialised last.
CToolDialogbar::CToolDialogbar(ToolHost& host)
    : Edit(host),
      Pen(host),
      Moji(host),
      Sunpou(host),
      Sunpou_d(host),
      Sunpou_d_fuzoku(host),
      Print(host),
      Brush(host),
      Sen(host),
      Sikaku(host),
      SunpouMenseki(host),
      Trim(host),
      Enko(host),
      Kosuu(host),
      Kosuu2(host),
      SunpouHaisen(host),
      host_(host) {
  // Set directly, with no callback. The edit page stands 2 pixels after the pen page here but 0
  // after it through Pair: with a pen page 200 wide, at 202 instead of 200.
  shown_ = {{ToolPageId::Pen, 1, 1, false}, {ToolPageId::Edit, 2, 1, true}};
}

void CToolDialogbar::ApplyNameReference(const std::string& name, const std::string& spec) {
  QuantityPageBase* page = nullptr;
  switch (host_.Records().NameReferenceTarget) {
    case 1: page = &Kosuu; break;
    case 2: page = &Kosuu2; break;
    case 3: page = &SunpouMenseki; break;
    default: return;
  }
  // An unknown target has returned by now, so page is not null. The spec comes last, when the
  // specs of the name have been filled in.
  page->SetName(name);
  page->FillSpecs(name);
  page->SetSpec(spec);
}

bool CToolDialogbar::IsShown(ToolPageId page) const {
  return std::any_of(shown_.begin(), shown_.end(), [page](const ToolPagePlace& p) { return p.page == page; });
}

std::vector<ToolPagePlace> CToolDialogbar::Alone(ToolPageId page, int y) { return {{page, 1, y, false}}; }

std::vector<ToolPagePlace> CToolDialogbar::Pair(ToolPageId first, ToolPageId second) {
  return {{first, 1, 1, false}, {second, 0, 1, true}};
}

// Whatever is missing from the new list is hidden, and an empty list hides everything. The
// callback runs even when the list is the same as before.
void CToolDialogbar::Show(std::vector<ToolPagePlace> places) {
  shown_ = std::move(places);
  if (onLayoutChanged) onLayoutChanged();
}

void CToolDialogbar::ShowPenAndEdit() { Show(Pair(ToolPageId::Pen, ToolPageId::Edit)); }

void CToolDialogbar::ShowMoji() { Show(Alone(ToolPageId::Moji)); }

void CToolDialogbar::ShowPenAndSen() {
  Sen.Reset();
  Show(Pair(ToolPageId::Pen, ToolPageId::Sen));
}

void CToolDialogbar::ShowPenAndSikaku() {
  Sikaku.Reset();
  Show(Pair(ToolPageId::Pen, ToolPageId::Sikaku));
}

void CToolDialogbar::ShowSunpou() { Show(Alone(ToolPageId::Sunpou, 3)); }

void CToolDialogbar::ShowSunpou_d() { Show(Alone(ToolPageId::SunpouDuct, 3)); }

void CToolDialogbar::ShowSunpou_d_fuzoku() { Show(Alone(ToolPageId::SunpouDuctFitting, 3)); }

void CToolDialogbar::ShowSunpouHaisen() { Show(Alone(ToolPageId::SunpouHaisen, 3)); }

// Unlike the resets, OnShow runs after the layout callback, so that callback still sees the print
// page's earlier values.
void CToolDialogbar::ShowPrint() {
  Show(Alone(ToolPageId::Print));
  Print.OnShow();
}

void CToolDialogbar::ShowBrush() { Show(Alone(ToolPageId::Brush)); }

void CToolDialogbar::ShowBrushAndSen() {
  Sen.Reset();
  Show(Pair(ToolPageId::Brush, ToolPageId::Sen));
}

void CToolDialogbar::ShowBrushAndSikaku() {
  Sikaku.Reset();
  Show(Pair(ToolPageId::Brush, ToolPageId::Sikaku));
}

void CToolDialogbar::ShowFillTool() { Show({}); }

void CToolDialogbar::ShowSikakuAndMenseki() { Show(Pair(ToolPageId::Sikaku, ToolPageId::SunpouMenseki)); }

void CToolDialogbar::ShowBrushAndMenseki() {
  Sikaku.Reset();
  Show(Pair(ToolPageId::Brush, ToolPageId::SunpouMenseki));
}

void CToolDialogbar::ShowKosuu() { Show(Alone(ToolPageId::Kosuu)); }

void CToolDialogbar::ShowKosuu2() { Show(Alone(ToolPageId::Kosuu2)); }

void CToolDialogbar::ShowPenAndEnko() {
  Enko.Reset();
  Show(Pair(ToolPageId::Pen, ToolPageId::Enko));
}
