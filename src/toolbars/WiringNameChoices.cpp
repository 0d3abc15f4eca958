/*
 * Handles circuit choices held as 256 flags and the reuse of names already placed on wiring
 * dimensions. CircuitChoice maps letters, numbers and P entries to flag indexes and after each
 * change recomputes entry 0, which is 1 while entries 1 to 254 hold no 1. CollectReuseRows
 * resolves the dimensions of the current write layer against the catalogues into merged rows.
 * ReuseCodes then puts one row's numbers, wholly or by column, into a pair of wiring codes.
 */
#include "toolbars/WiringNameChoices.h"

#include "catalog/ElDataList.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/TakeoffCodes.h"
#include "toolbars/MainFrameRecords.h"

using SunpouGroupCode::WiringCode1;
using SunpouGroupCode::WiringCode2;

namespace {

constexpr int kFirstNumbered = 10;
constexpr int kLastNumbered = 249;
constexpr int kFirstP = 250;
constexpr int kSeveral = 255;

/// First flag and count of each number series.
constexpr std::pair<int, int> kSeries[CircuitChoice::kPrefixes] = {{10, 60}, {70, 60}, {130, 60}, {190, 30}, {220, 30}};
constexpr const char* kSeriesLetters[CircuitChoice::kPrefixes] = {"", "L", "C", "E", "G"};

}  // namespace

CircuitChoice::CircuitChoice(const std::array<std::uint16_t, 256>& flags, int prefix)
    : flags_(flags), prefix_(prefix >= 0 && prefix < kPrefixes ? prefix : 0) {
  Refresh();
}

// Prefix 1 with k = 4 gives entry 74, captioned L5. Prefix 3 has 30 numbers, so k = 30 gives -1,
// which NumberPressed, NumberEnabled and SetNumber take as no such number.
int CircuitChoice::NumberIndex(int k) const {
  const auto [first, count] = kSeries[prefix_];
  return k >= 0 && k < count ? first + k : -1;
}

std::string CircuitChoice::NumberCaption(int k) const { return kSeriesLetters[prefix_] + std::to_string(k + 1); }

bool CircuitChoice::NumberPressed(int k) const {
  const int index = NumberIndex(k);
  return index >= 0 && flags_[static_cast<std::size_t>(index)] == 1;
}

bool CircuitChoice::NumberEnabled(int k) const { return NumberIndex(k) >= 0; }

void CircuitChoice::SetPrefix(int prefix) {
  if (prefix < 0 || prefix >= kPrefixes) return;
  prefix_ = prefix;
  Refresh();
}

// Numbers pressed earlier stay set here; the next Refresh, such as the one in SetPrefix, drops
// them.
void CircuitChoice::SetLetter(int letter, bool pressed) {
  if (letter < 0 || letter >= 9) return;
  flags_[static_cast<std::size_t>(1 + letter)] = pressed ? 1 : 0;
  UpdateClearState();
}

void CircuitChoice::SetNumber(int k, bool pressed) {
  const int index = NumberIndex(k);
  if (index < 0) return;
  flags_[static_cast<std::size_t>(index)] = pressed ? 1 : 0;
  UpdateClearState();
}

void CircuitChoice::SetP(int p, bool pressed) {
  if (p < 0 || p >= 5) return;
  flags_[static_cast<std::size_t>(kFirstP + p)] = pressed ? 1 : 0;
  UpdateClearState();
}

void CircuitChoice::Clear() {
  for (int i = 1; i < kSeveral; ++i) flags_[static_cast<std::size_t>(i)] = 0;
  UpdateClearState();
}

void CircuitChoice::Refresh() {
  bool letter = false, p = false;
  for (int i = 1; i <= 9; ++i) letter = letter || flags_[static_cast<std::size_t>(i)] == 1;
  for (int i = kFirstP; i < kSeveral; ++i) p = p || flags_[static_cast<std::size_t>(i)] == 1;
  if (letter || p)
    for (int i = kFirstNumbered; i <= kLastNumbered; ++i) flags_[static_cast<std::size_t>(i)] = 0;
  // With a letter but no P the range runs on to 255, so that entry is cleared too; with a P set it
  // stays.
  if (letter && !p)
    for (int i = kFirstNumbered; i <= kSeveral; ++i) flags_[static_cast<std::size_t>(i)] = 0;
  UpdateClearState();
}

void CircuitChoice::UpdateClearState() {
  bool any = false;
  for (int i = 1; i < kSeveral; ++i) any = any || flags_[static_cast<std::size_t>(i)] == 1;
  flags_[0] = any ? 0 : 1;
}

std::vector<ReuseRow> CollectReuseRows(const CJwwDoc& doc, const MainFrameRecords& records) {
  std::vector<const CDataSunpou*> dimensions;
  doc.CollectDimensions(doc.WriteLayerGroup(), doc.WriteLayer(), dimensions);
  CElDataList list;
  for (const CDataSunpou* dimension : dimensions) {
    const CDataSunpou& d = *dimension;
    const WiringCode1 c1 = WiringCode1::Decode(d.text.curveNumber);
    const WiringCode2 c2 = WiringCode2::Decode(d.line.curveNumber);
    const CIndexString* power = records.PowerSources.FindByNo(c1.powerGroup);
    const CIndexString* circuit = records.CircuitNumbers.FindByNo(c1.circuit);
    const CIndexString* cable = records.Cables.FindByNo(c1.cable);
    const CIndexString* protection = records.Conduits.FindByNo(c2.protection);
    const CIndexString* detail = nullptr;
    // Work forms are matched by group code, not by number, and the first match wins.
    for (const CIndexString& e : records.WorkForms.Entries())
      if (e.groupCode == c2.detail) {
        detail = &e;
        break;
      }
    // A dimension with even one code that has no catalogue entry is left out, since the record
    // needs all five.
    if (!power || !circuit || !cable || !protection || !detail) continue;
    const std::string& text = d.text.text;
    // The search starts at the second character: "3H2" counts as a riser, "H32" does not. The text
    // then fills one of two arguments of the record and the other stays empty.
    const bool riser = text.size() > 1 && text.find('H', 1) != std::string::npos;
    list.AddRecord(c2.basePoint, riser ? text : std::string(), riser ? std::string() : text, *power, *circuit, *cable,
                   *protection, *detail, text, "", "", 0, 0, 0, 0, 0);
  }
  list.SortByKey1();
  list.MergeByKey2();
  std::vector<ReuseRow> rows;
  for (const CElData& r : list.MergedByKey2()) {
    ReuseRow row;
    const CIndexString &power = r.GetIndex1(), &circuit = r.GetIndex2(), &cable = r.GetIndex3(),
                       &protection = r.GetIndex4(), &detail = r.GetIndex5();
    row.texts = {power.name, circuit.name, cable.name, protection.name, detail.name,
                 cable.name + " (" + protection.name + ")" + detail.name};
    // ReuseCodes reads these by position, so the order must match there. Protection gives both
    // group code and number, detail its group code only.
    row.values = {power.number, circuit.number, cable.number, protection.groupCode, protection.number,
                  detail.groupCode};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::pair<std::uint32_t, std::uint32_t> ReuseCodes(std::uint32_t code1, std::uint32_t code2, const ReuseRow& row,
                                                   int column) {
  WiringCode1 c1 = WiringCode1::Decode(code1);
  WiringCode2 c2 = WiringCode2::Decode(code2);
  const auto power = static_cast<std::uint8_t>(row.values[0]);
  const auto circuit = static_cast<std::uint8_t>(row.values[1]);
  const auto cable = static_cast<std::uint16_t>(row.values[2]);
  const auto protectionGroup = static_cast<std::uint8_t>(row.values[3]);
  const auto protection = static_cast<std::uint16_t>(row.values[4]);
  const auto detail = static_cast<std::uint8_t>(row.values[5]);
  // Column 0 takes the whole row; 1 to 6 follow the order of `row.texts`. Column 2 changes only
  // the circuit, 3 brings the protection group along with the cable, and 4 the detail along with
  // the protection.
  switch (column) {
    case 0:
      c1 = {cable, protectionGroup, circuit, power};
      c2.detail = detail;
      c2.protection = protection;
      break;
    case 1:
      c1.powerGroup = power;
      break;
    case 2:
      c1.circuit = circuit;
      break;
    case 3:
      c1.protectionGroup = protectionGroup;
      c1.cable = cable;
      break;
    case 4:
      c2.detail = detail;
      c2.protection = protection;
      break;
    case 5:
      c2.detail = detail;
      break;
    case 6:
      c1.cable = cable;
      c2.detail = detail;
      c2.protection = protection;
      break;
    default:
      break;
  }
  // Cleared on every path, even for an unknown column, so the second code carries over no base
  // point or count from `code2`.
  c2.basePoint = 0;
  c2.count = 0;
  return {c1.Encode(), c2.Encode()};
}
