/*
 * Keeps the wiring page's lists and the packed wiring codes in step, in both directions. A choice
 * in a list runs PackCodes, which builds two 32-bit codes and writes them with colours, width and
 * circuit flags into the shared wiring record and template. SetFromSunpou goes the other way and
 * selects rows from the codes of a dimension. The catalogue lists must be filled before either can
 * work, since rows are found by the group and number stored with each item.
 */
#include "toolbars/CToolDlgSunpouHaisen.h"

#include "catalog/CableList.h"
#include "geometry/util/Messages.h"
#include "model/CDataSunpou.h"
#include "model/TakeoffCodes.h"
#include "platform/Cp932.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

constexpr int kReuseSelection = 33492;
constexpr int kWiringPasteBase = 35000;
/// The eleven place entries lead the protection list.
constexpr int kLastPlace = 10;
/// The status text of a circuit choice keeps to this many bytes.
constexpr std::size_t kMaxCircuitText = 480;

// Item data is group << 16 | number, so 0x00030012 gives number 0x12 here and group 3 in GroupOf.
std::uint32_t NumberOf(const ComboList& list) { return static_cast<std::uint32_t>(list.SelectedData(0) & 0xFFFF); }
std::uint32_t GroupOf(const ComboList& list) { return static_cast<std::uint32_t>(list.SelectedData(0) >> 16); }

/// The first item whose number (or group) part equals the value; -1.
int FindItem(const ComboList& list, std::uint32_t value, bool group) {
  for (int i = 0; i < list.Count(); ++i) {
    const auto data = static_cast<std::uint32_t>(list.ItemData(i));
    if ((group ? data >> 16 : data & 0xFFFF) == value) return i;
  }
  return -1;
}

/// The text cut after `limit` bytes, before a character that would not fit.
std::string Bounded(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t next = pos;
    NextUtf8CodePoint(text, next);
    // A character that would end past the limit is dropped whole, so no UTF-8 sequence is split.
    // With a limit of 10 and three-byte characters the cut falls at 9. The ellipsis is added on
    // top of the limit.
    if (next > limit) break;
    end = pos = next;
  }
  return text.substr(0, end) + "…";
}

}  // namespace

CToolDlgSunpouHaisen::CToolDlgSunpouHaisen(ToolHost& host) : ToolPage(host) {
  FillCatalogueLists();
  BasePoint.Add("");
  for (int n = 1; n <= kMaxBasePoint; ++n) BasePoint.Add(std::to_string(n));
  BasePoint.Select(0);
  Count.Add("");
  for (int n = 2; n <= 10; ++n) Count.Add("×" + std::to_string(n));
  Count.Select(0);
  // Comes after the lists are filled, because only rows that exist can be found and selected.
  SetFromSunpou(Records().WiringTemplate);
}

void CToolDlgSunpouHaisen::Fill(ComboList& list, const CMaterialList& catalogue) {
  list.Clear();
  for (const CIndexString& entry : catalogue.Entries())
    list.Add(entry.name, (static_cast<std::int64_t>(entry.groupCode) << 16) | entry.number);
  list.Select(0);
}

void CToolDlgSunpouHaisen::FillCatalogueLists() {
  const MainFrameRecords& r = Records();
  Fill(Detail, r.WorkForms);
  Fill(Protection, r.Conduits);
  Fill(Cable, r.Cables);
  Fill(Circuit, r.CircuitNumbers);
  Fill(Power, r.PowerSources);
}

// Each bound belongs to the next class: 129 gives 1 and 130 gives 2. From 250 upward, which
// includes the several-circuits entry 255, the class is 0 again.
int CToolDlgSunpouHaisen::KairoClassOf(int circuit) {
  if (circuit < 70) return 0;
  if (circuit < 130) return 1;
  if (circuit < 190) return 2;
  if (circuit < 220) return 3;
  if (circuit < 250) return 4;
  return 0;
}

void CToolDlgSunpouHaisen::PackCodes() {
  const int protection = Protection.Selected();
  // A place without a conduit has no detail of its own.
  if (protection >= 0 && protection <= kLastPlace) Detail.Select(0);
  // All five lists need a selection, as each supplies a part of the codes. On this return the
  // record, the template and CodesText keep their earlier values.
  if (Power.Selected() < 0 || Circuit.Selected() < 0 || Cable.Selected() < 0 || protection < 0 ||
      Detail.Selected() < 0)
    return;
  // Every field is held to its width.  A count that is not one of the
  // listed entries (typed, emptied, or added to the list by Enter) is
  // marked as typed.
  const int countIndex = Count.Selected();
  // The row index is stored, not the multiplier: "×3" is row 2 and packs 2, and "×10" packs 9.
  // Rows from 10 on and no selection (-1) both pack 15.
  const std::uint32_t count =
      countIndex >= 0 && countIndex < kListedCounts ? static_cast<std::uint32_t>(countIndex) : kTypedCount;
  // No selection (-1) is clamped to 0, the blank entry.
  const auto basePoint = static_cast<std::uint32_t>(std::clamp(BasePoint.Selected(), 0, kMaxBasePoint));
  // For example, power group 1, circuit 5, protection group 2 and cable 0x12 give 0x10520012.
  const std::uint32_t code1 =
      SunpouGroupCode::WiringCode1{static_cast<std::uint16_t>(NumberOf(Cable)),
                                   static_cast<std::uint8_t>(GroupOf(Protection) & 0xF),
                                   static_cast<std::uint8_t>(NumberOf(Circuit) & 0xFF),
                                   static_cast<std::uint8_t>(GroupOf(Power) & 0xF)}
          .Encode();
  // For example, count index 2, base point 7, detail group 3 and protection number 4 give
  // 0x20730004.
  const std::uint32_t code2 =
      SunpouGroupCode::WiringCode2{static_cast<std::uint16_t>(NumberOf(Protection)),
                                   static_cast<std::uint8_t>(GroupOf(Detail) & 0xF),
                                   static_cast<std::uint8_t>(basePoint), static_cast<std::uint8_t>(count)}
          .Encode();
  CodesText = FormatString("%08x-%08x", code1, code2);
  StatusPrintf("%s", CodesText.c_str());

  MainFrameRecords& r = Records();
  r.WiringAttributes.MojiHabaGroupNo = code1;
  r.WiringAttributes.SenHabaGroupNo = static_cast<std::int32_t>(code2);
  r.WiringTemplate.text.curveNumber = code1;
  r.WiringTemplate.line.curveNumber = code2;
  // The number is looked up in the catalogue again for colour and width; if it has no entry, the
  // previous ones stay.
  if (const CIndexString* cable = r.Cables.FindByNo(static_cast<std::uint16_t>(NumberOf(Cable))))
    ApplyCableColor(cable->colorNo, cable->lineWidth);
  if (const CIndexString* conduit = r.Conduits.FindByNo(static_cast<std::uint16_t>(NumberOf(Protection))))
    ApplyProtectionColor(conduit->colorNo);
  const int circuit = Circuit.Selected();
  // A single circuit replaces all flags by its own. The several-circuits entry leaves them alone,
  // since they hold the set chosen in the circuit dialog.
  if (circuit < kSeveralCircuits) {
    r.WiringAttributes.MultKairoNo.fill(0);
    r.WiringAttributes.MultKairoNo[static_cast<std::size_t>(circuit)] = 1;
  }
  KairoClass = KairoClassOf(circuit);
  Refresh();
}

void CToolDlgSunpouHaisen::ApplyCableColor(std::uint16_t colorNo, std::uint16_t width) {
  Records().WiringAttributes.SenColorNo = std::to_string(colorNo);
  Records().WiringAttributes.SenHaba = width;
  CableSwatch = colorNo;
  Refresh();
}

void CToolDlgSunpouHaisen::ApplyProtectionColor(std::uint16_t colorNo) {
  Records().WiringAttributes.MojiColorNo = Records().WiringAttributes.MojiLinkColorNo = std::to_string(colorNo);
  ProtectionSwatch = colorNo;
  Refresh();
}

// Unpacks the fields that PackCodes packs; 0x20730004 as code 2 selects base point 7, detail group
// 3 and protection number 4. Colours and the cable width are written to the record, but the codes
// are not packed again. The count is not taken from code 2 here; TakeCountOf reads it from the
// run's text.
void CToolDlgSunpouHaisen::SetFromSunpou(const CDataSunpou& dimension) {
  const std::uint32_t code1 = dimension.text.curveNumber;
  const std::uint32_t code2 = dimension.line.curveNumber;
  const MainFrameRecords& r = Records();
  KitenNo = static_cast<int>((code2 >> 20) & 0xFF);
  BasePoint.Select(KitenNo);
  const int cable = FindItem(Cable, code1 & 0xFFFF, false);
  Cable.Select(cable >= 0 ? cable : 0);
  // Fill adds one row per catalogue entry in order, so the row found also serves as the catalogue
  // index.
  if (cable >= 0 && static_cast<std::size_t>(cable) < r.Cables.GetCount()) {
    const CIndexString& entry = r.Cables.GetAt(static_cast<std::size_t>(cable));
    ApplyCableColor(entry.colorNo, entry.lineWidth);
  }
  if (const int protection = FindItem(Protection, code2 & 0xFFFF, false); protection >= 0) {
    Protection.Select(protection);
    if (static_cast<std::size_t>(protection) < r.Conduits.GetCount())
      ApplyProtectionColor(r.Conduits.GetAt(static_cast<std::size_t>(protection)).colorNo);
  }
  // Detail and power are matched by group, as the codes hold only that part; the first row of the
  // group is chosen.
  if (const int detail = FindItem(Detail, (code2 >> 16) & 0xF, true); detail >= 0) Detail.Select(detail);
  if (const int circuit = FindItem(Circuit, (code1 >> 20) & 0xFF, false); circuit >= 0) Circuit.Select(circuit);
  if (const int power = FindItem(Power, code1 >> 28, true); power >= 0) Power.Select(power);
  Refresh();
}

// Only the list changes here; the count enters code 2 at the next PackCodes.
void CToolDlgSunpouHaisen::TakeCountOf(const std::string& runText) {
  const std::string count = SunpouGroupCode::CountText(runText);
  if (const int index = Count.FindExact(count); index >= 0) {
    Count.Select(index);
  } else {
    Count.Type(count);
  }
  Refresh();
}

// Refilling puts every catalogue list back on its first row, so the choices are restored from the
// template's codes afterwards.
int CToolDlgSunpouHaisen::ReloadLists() {
  FillCatalogueLists();
  SetFromSunpou(CDataSunpou(Records().WiringTemplate));
  return 1;
}

void CToolDlgSunpouHaisen::ClearBasePoint() {
  KitenNo = 0;
  BasePoint.Select(0);
  Refresh();
}

void CToolDlgSunpouHaisen::OnCbnSelchangeList() {
  PackCodes();
  ClearBasePoint();
}

void CToolDlgSunpouHaisen::OnCbnSelchangeKitenNo() {
  if (BasePoint.Selected() < 0) return;
  PackCodes();
  KitenNo = BasePoint.Selected();
  Refresh();
}

void CToolDlgSunpouHaisen::OnCircuitNext() {
  const int index = Circuit.Selected();
  // Stops at the last row without wrapping. An empty list also returns here, as -1 >= -1.
  if (index >= Circuit.Count() - 1) return;
  Circuit.Select(index < 0 ? 0 : index + 1);
  OnCbnSelchangeList();
}

void CToolDlgSunpouHaisen::OnCircuitPrev() {
  const int index = Circuit.Selected();
  if (index <= 0) return;
  Circuit.Select(index - 1);
  OnCbnSelchangeList();
}

// With the several-circuits entry chosen the flags stay as they are, so the dialog starts from the
// last set. The result is a copy; edits come back through ApplyCircuitDialog.
std::array<std::uint16_t, 256> CToolDlgSunpouHaisen::PrepareCircuitDialog() {
  auto& flags = Records().WiringAttributes.MultKairoNo;
  const int circuit = Circuit.Selected();
  if (circuit >= 0 && circuit < kSeveralCircuits) {
    flags.fill(0);
    flags[static_cast<std::size_t>(circuit)] = 1;
  }
  return flags;
}

std::string CToolDlgSunpouHaisen::CircuitNamesText(const std::array<std::uint16_t, 256>& flags) const {
  // Circuits 0 to 254: the flag of 255 only says that there are several.
  std::string names;
  for (std::size_t n = 0; n < static_cast<std::size_t>(kSeveralCircuits); ++n) {
    if (flags[n] != 1) continue;
    const CIndexString* entry = Records().CircuitNumbers.FindByNo(static_cast<std::uint16_t>(n));
    if (!names.empty()) names += "|";
    names += entry ? entry->name : std::to_string(n);
  }
  return names;
}

void CToolDlgSunpouHaisen::ApplyCircuitDialog(const std::array<std::uint16_t, 256>& flags, int circuitClass) {
  auto& mine = Records().WiringAttributes.MultKairoNo;
  mine = flags;
  int chosen = 0, last = 0;
  // Flag 0 is not counted, so a set with no other flag selects the first row. Flags 3 and 7 give a
  // count of 2, which selects the several-circuits entry and sets flag 255.
  for (int n = 1; n < kSeveralCircuits; ++n)
    if (mine[static_cast<std::size_t>(n)] == 1) {
      ++chosen;
      last = n;
    }
  if (chosen == 0) {
    Circuit.Select(0);
  } else if (chosen == 1) {
    Circuit.Select(FindItem(Circuit, static_cast<std::uint32_t>(last), false));
  } else {
    Circuit.Select(kSeveralCircuits);
    mine[kSeveralCircuits] = 1;
  }
  // Packs with the circuit row just selected. This also sets KairoClass from that row, so the
  // dialog's own class has to be assigned after it.
  PackCodes();

  const std::string before = KairoText;
  const std::string names = CircuitNamesText(flags);
  if (!names.empty()) {
    CircuitTooltip = names;
    // Passed as data, and kept to a length a status line can show.
    KairoText = " 【回路は |" + Bounded(names, kMaxCircuitText) + "| に設定されました。】";
    StatusPrintf("%s", KairoText.c_str());
  } else {
    KairoText = names;
    CircuitTooltip = "複数回路の設定";
  }
  // The base-point number is blanked only when the circuit text differs from the last one;
  // confirming the same circuits keeps it.
  if (KairoText != before) ClearBasePoint();
  KairoClass = circuitClass;
  Refresh();
}

void CToolDlgSunpouHaisen::ApplyCableEdit(bool ok, const CCableList& edited) {
  if (!ok || !Document()) return;
  // The catalogue is saved beside the drawing (".es1") when the drawing is.
  const bool changed = Records().Cables.Entries() != edited.Entries();
  Records().Cables = edited;
  ReloadLists();
  if (changed) MarkDrawingModified();
}

void CToolDlgSunpouHaisen::OnReuseBrowser() {
  // Set first, so that the target is in place when the command runs.
  Records().ReuseSelectionTarget = 1;
  Host().RunCommand(kReuseSelection);
}

void CToolDlgSunpouHaisen::OnUpdateDimensions() {
  if (Document()) Host().ReapplyDimensions(ToolHost::TakeoffFamily::Wiring);
}

void CToolDlgSunpouHaisen::OnPaste(int mode) {
  if (mode < 0 || mode > 7 || !Document()) return;
  // Modes 0 to 7 map straight onto commands 35000 to 35007.
  Host().RunCommand(kWiringPasteBase + mode);
}

void CToolDlgSunpouHaisen::AdvanceBasePoint() {
  // The base-point list ends at 255: the number stays there instead of
  // running past the list.
  KitenNo = KitenNo >= kMaxBasePoint ? kMaxBasePoint : KitenNo + 1;
  BasePoint.Select(KitenNo);
  Refresh();
}
