/*
 * Sets up a quantity page for a fixed list of units and picks its spec item by exact text.
 */
#include "toolbars/CToolDlgKosuu2.h"

namespace {
constexpr int kLengthPage = 2;
}

CToolDlgKosuu2::CToolDlgKosuu2(ToolHost& host) : CToolDlgKosuu2(host, {"㎡", "ｍ", "kg", "㎏"}, kLengthPage, true) {
  LoadEquipmentNames();
  Name.Select(0);
  OnSelChangeName();
}

// This body loads no names and selects none; a derived class has to do so itself, as the public
// constructor does.
CToolDlgKosuu2::CToolDlgKosuu2(ToolHost& host, std::vector<std::string> units, int browserTarget, bool reportProgress)
    : QuantityPageBase(host, std::move(units), browserTarget, reportProgress) {}

void CToolDlgKosuu2::SetSpec(const std::string& spec) {
  Spec.SetText(spec);
  if (const int index = Spec.FindExact(spec); index >= 0) Spec.Select(index);
  Refresh();
}
