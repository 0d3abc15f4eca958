/*
 * Keeps a name list and a dependent spec list over the equipment records, and stamps the chosen
 * pair onto the selected quantity texts. The name list has to be loaded before a name can be found
 * in it; choosing a name then rebuilds the spec list. Items in both lists carry record numbers,
 * which the paste uses as the curve number of its template.
 */
#include "toolbars/QuantityPageBase.h"

#include <algorithm>

#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/CTORMELINDoc.h"
#include "model/QuantityText.h"
#include "model/TakeoffCodes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr int kNameReference = 33490;
}  // namespace

QuantityPageBase::QuantityPageBase(ToolHost& host, std::vector<std::string> units, int browserTarget,
                                   bool reportProgress)
    : ToolPage(host), units_(std::move(units)), browserTarget_(browserTarget), reportProgress_(reportProgress) {}

void QuantityPageBase::LoadEquipmentNames() {
  Name.Clear();
  const auto& records = Records().EquipmentTexts.Records();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CStringTable1331& record = records[i];
    // A name already listed is skipped, so its item keeps the number of the first matching record.
    if (std::find(units_.begin(), units_.end(), record.Unit) != units_.end() && Name.FindExact(record.Name) < 0)
      Name.Add(record.Name, record.RecordNo);
    if (reportProgress_ && i % 10 == 0) StatusPrintf("機材文字データを登録中です.(%d)", static_cast<int>(i));
  }
  if (reportProgress_) StatusPrintf("機材文字データを登録しました.");
}

bool QuantityPageBase::SpecsOf(const std::string& name) {
  Spec.Clear();
  const std::string wanted = TrimBlanks(name);
  // The unit is not tested here and equal specs are not merged, so each item leads back to its own
  // record.
  for (const CStringTable1331& record : Records().EquipmentTexts.Records())
    if (TrimBlanks(record.Name) == wanted) Spec.Add(record.Spec, record.RecordNo);
  if (Spec.Count() == 0) return false;
  Spec.Select(0);
  return true;
}

void QuantityPageBase::OnSelChangeName() {
  if (Name.Selected() < 0) return;
  SpecsOf(Name.SelectedText());
  Refresh();
}

void QuantityPageBase::OnKillFocusName() {
  OnSelChangeName();
  // OnSelChangeName returns before its refresh when no item is selected; this call covers that
  // case.
  Refresh();
}

void QuantityPageBase::OnNameEnter() {
  if (!Name.Text().empty()) Name.Select(Name.FindExact(Name.Text()));
  OnSelChangeName();
}

void QuantityPageBase::SetName(const std::string& name) {
  Name.Type(name);
  if (const int index = Name.FindExact(name); index >= 0) Name.Select(index);
  Refresh();
}

void QuantityPageBase::FillSpecs(const std::string& name) {
  if (name.empty()) return;
  SpecsOf(name);
  Refresh();
}

void QuantityPageBase::OnNameReference() {
  Records().NameReferenceTarget = browserTarget_;
  Host().RunCommand(kNameReference);
}

std::uint32_t QuantityPageBase::EquipmentId() const {
  // The spec wins because several records can share a name: with a name item from record 12 and a
  // spec from record 15, the result is 15.
  if (Spec.Selected() >= 0) return static_cast<std::uint32_t>(Spec.SelectedData(0));
  if (Name.Selected() >= 0) return static_cast<std::uint32_t>(Name.SelectedData(0));
  return 0xFFFF;
}

void QuantityPageBase::OnPasteAttributes() {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  // This is a reference to the shared template, so the values set below stay there after the
  // paste.
  CDataMoji& tmpl = Records().QuantityTextTemplate;
  tmpl.textKind = kQuantityTextKind;
  tmpl.penColour = 4;
  tmpl.sizeX = 2.0;
  tmpl.sizeY = 4.0;
  tmpl.flags |= kQuantityFlag;
  // The id of the equipment record, as the quantity commands give their
  // texts, so that pasted and measured texts name their record alike.
  tmpl.curveNumber = EquipmentId();
  // Read back by the paste as the page's name and size.
  tmpl.text = PastedQuantityText(Name.Text(), Spec.Text(), Multiplier.Text());
  {
    // The inner block ends the edit scope before the views are updated.
    CTORMELINDoc::EditScope edit(*doc, ViewUpdate::ShowCached);
    if (doc->ConvertDimensionTexts(tmpl) > 0) edit.MarkChanged();
  }
  Host().UpdateAllViews();
}
