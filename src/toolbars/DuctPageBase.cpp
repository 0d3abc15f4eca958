/*
 * Carries the steps that duct pages share between their lists and the main frame's records.
 * RefreshSubItems loads the lists from the record, while the selection handlers and RegisterSize
 * write choices back. Derived pages work out the size code and name themselves and pass them in.
 */
#include "toolbars/DuctPageBase.h"

#include "geometry/util/Messages.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

DuctPageBase::DuctPageBase(ToolHost& host, std::uint32_t firstKind, std::uint32_t lastKind)
    : ToolPage(host), firstKind_(firstKind), lastKind_(lastKind) {}

CSunpouZokusei& DuctPageBase::Record() const { return Records().DuctAttributes; }

void DuctPageBase::FillKinds() {
  Kind.Clear();
  const auto& entries = Records().PenNumberTable.Entries();
  // The entries are ordered by pen number, so the walk can stop past lastKind_. Nameless entries
  // are skipped, which is why the pen number is stored with the item and cannot be derived from
  // its index.
  for (auto it = entries.lower_bound(firstKind_); it != entries.end() && it->first <= lastKind_; ++it)
    if (!it->second.Name.empty()) Kind.Add(it->second.Name, it->first);
}

void DuctPageBase::FillSizes(ComboList& list) {
  list.Clear();
  list.Add("");
  for (int size = 100; size <= 1000; size += 50) list.Add(std::to_string(size));
  for (int size = 1100; size <= 2000; size += 50) list.Add(std::to_string(size));
  // Index 0 is the empty item, so index 1 is "100".
  list.Select(1);
}

void DuctPageBase::SelectWorkForm(int colorNo) {
  Lists.SelectWorkForm(Records().SubItemTable, colorNo);
  Refresh();
}

void DuctPageBase::OnCbnSelchangeWorkForm() {
  if (Lists.ApplyTo(Records().SubItemTable, Record())) Refresh();
}

void DuctPageBase::SelectByCode(int colorNo, std::uint32_t) {
  Record().SenColorNo = std::to_string(colorNo);
  SelectWorkForm(colorNo);
  OnCbnSelchangeWorkForm();
}

void DuctPageBase::OnReapply() { Host().ReapplyDimensions(ToolHost::TakeoffFamily::Duct); }

// Refreshes the page itself only when there is no document; otherwise the caller still has fields
// to set and must refresh afterwards.
bool DuctPageBase::RefreshSubItems() {
  Lists.Fill(Records().SubItemTable);
  Lists.Detail.Select(0);
  if (!Document()) {
    Refresh();
    return false;
  }
  Lists.WorkForm.Select(0);
  Lists.SelectWorkForm(Records().SubItemTable, Record().SenColorIndex);
  return true;
}

void DuctPageBase::RegisterSize(std::uint32_t code, const std::string& name, std::uint32_t widthTenths, int colorNo) {
  MainFrameRecords& r = Records();
  // A fitting code with W of 1480 or more exceeds the signed range and is stored as a negative
  // number; casting back to unsigned restores it.
  r.DuctAttributes.SenHabaGroupNo = static_cast<std::int32_t>(code);
  r.DuctAttributes.MojiColorNo = r.DuctAttributes.MojiLinkColorNo = std::to_string(colorNo);
  r.PenNumberTable.Insert(code, name, static_cast<std::uint16_t>(widthTenths), static_cast<std::uint16_t>(colorNo), {});
  r.DuctLineTemplate().curveNumber = code;
}

void DuctPageBase::ComposeSize(std::uint32_t code, const std::string& name, std::uint32_t widthTenths, int colorNo) {
  if (Kind.SelectedText().empty()) {
    MessagePrintf("%s", kNoSizeMessage);
    return;
  }
  RegisterSize(code, name, widthTenths, colorNo);
  Refresh();
}

// Without a code the record keeps its old size and kind, but the colour still follows the kind.
void DuctPageBase::TakeSizeAndKind(std::optional<std::uint32_t> code, std::uint32_t kind, std::int32_t& colorField) {
  MainFrameRecords& r = Records();
  if (code) {
    r.DuctAttributes.SenHabaGroupNo = static_cast<std::int32_t>(*code);
    r.DuctLineTemplate().curveNumber = *code;
    r.DuctAttributes.Ten1HabaGroupNo = kind;
  }
  colorField = r.PenNumberTable.GetColorNo(kind);
  KindSwatch = colorField;
  Refresh();
}
