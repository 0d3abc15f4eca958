#include "summary/WiringSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalog/CableList.h"
#include "catalog/CableWires.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/PipeList.h"
#include "catalog/ProtectionList.h"
#include "catalog/WorkFormList.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "model/TakeoffCodes.h"
#include "summary/SummaryFiles.h"
#include "summary/SummarySources.h"
#include "summary/SummaryText.h"

namespace {

constexpr int kDataRowHeight = 50;
constexpr int kPairColumnWidth = 50;

const CIndexString* FindByGroup(const CMaterialList& list, std::uint8_t group) {
  for (const CIndexString& entry : list.Entries())
    if (entry.groupCode == group) return &entry;
  return nullptr;
}

/// The value as every view and file of the bar shows it, and "" for a
/// text "0" where `blankZero`.
std::string ValueText(double value, bool blankZero = false) {
  std::string text = CElDataList::FormatValue(value);
  return blankZero && text == "0" ? std::string() : text;
}

void SetValue(SummaryGrid& grid, int r, int c, const std::string& text) {
  grid.SetText(r, c, text);
  grid.SetFormat(r, c, kCellRightAlign);
}

void SetEntry(SummaryGrid& grid, int r, int c, const CIndexString& entry, std::uint32_t data,
              const SummarySources* colours) {
  grid.SetText(r, c, entry.name);
  grid.SetData(r, c, data);
  if (colours) grid.SetBackground(r, c, colours->Colour(entry.colorNo));
}

/// The pair of a record: its power source and circuit numbers.
std::pair<int, int> PairOf(const CElData& record) {
  return {record.GetIndex1().number, record.GetIndex2().number};
}

/// Gives pair k its two columns' headers: the power source over the
/// circuit in the first, "平面" and "立面" below.
void NamePairColumns(SummaryGrid& grid, int firstColumn, const CElData& record) {
  grid.SetText(0, firstColumn, record.GetIndex1().name);
  grid.SetText(0, firstColumn + 1, "");
  grid.SetText(2, firstColumn, "平面");
  grid.SetText(2, firstColumn + 1, "立面");
}

/// The decoded codes of a run as one number: runs of equal codes have
/// equal records but for their texts.
std::uint64_t CodesKey(const WiringCodes& codes) {
  return std::uint64_t{codes.cable} | std::uint64_t{codes.circuit} << 16 | std::uint64_t{codes.powerSource} << 24 |
         std::uint64_t{codes.protection} << 32 | std::uint64_t{codes.workForm} << 48 |
         std::uint64_t{codes.subKey} << 56;
}

std::string FieldLine(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    line += fields[i];
  }
  return line;
}

/// Whether a name of a loaded line is the catalogue's `registered` name,
/// blanks around either passed over (as around a number field).
bool SameName(std::string_view written, std::string_view registered) {
  return WithoutBlanks(written) == WithoutBlanks(registered);
}

/// The material of a loaded grand-total row and the place or work form of
/// its detail: a cable at its conduit's place, or a conduit by its work
/// form; nulls when the catalogues hold neither.
struct LoadedMaterial {
  const CIndexString* material = nullptr;
  const CIndexString* detail = nullptr;
  bool conduit = false;
  explicit operator bool() const { return material && detail; }
};

/// The cable, or with `conduit` the conduit, of these numbers.
LoadedMaterial MaterialOf(const SummarySources& sources, std::uint32_t material, std::uint32_t detail, bool conduit) {
  if (material > std::numeric_limits<std::uint16_t>::max() || detail > std::numeric_limits<std::uint8_t>::max() ||
      !sources.conduits || (conduit ? !sources.workForms : !sources.cables))
    return {};
  const auto number = static_cast<std::uint16_t>(material);
  const auto group = static_cast<std::uint8_t>(detail);
  if (conduit) return {sources.conduits->FindByNo(number), FindByGroup(*sources.workForms, group), true};
  return {sources.cables->FindByNo(number), FindByGroup(*sources.conduits, group), false};
}

/// The kind of material a line's detail tells: a cable's line carries the
/// place of its conduit, a conduit's line its work form.
enum class LineKind { Cable, Conduit, Either };

/// The kinds the details of loaded lines tell.  A detail whose name is the
/// place's of its number and not the work form's (or the other way) tells
/// its kind; so does one whose name is another number's, where that name
/// is a place's and no work form's (or the other way).  Names that places
/// and work forms share ("地中", "架空", the empty ones of 0) tell neither.
class DetailKinds {
 public:
  explicit DetailKinds(const SummarySources& sources) : sources_(sources) {
    if (!sources.conduits || !sources.workForms) return;
    AddNames(*sources.conduits, places_);
    AddNames(*sources.workForms, forms_);
  }

  LineKind Of(std::uint32_t detail, std::string_view name) const {
    if (detail > std::numeric_limits<std::uint8_t>::max() || !sources_.conduits || !sources_.workForms)
      return LineKind::Either;
    const auto group = static_cast<std::uint8_t>(detail);
    const CIndexString* place = FindByGroup(*sources_.conduits, group);
    const CIndexString* form = FindByGroup(*sources_.workForms, group);
    bool isPlace = place && SameName(name, place->name);
    bool isForm = form && SameName(name, form->name);
    if (!isPlace && !isForm) {
      const std::string bare(WithoutBlanks(name));
      isPlace = places_.count(bare) > 0;
      isForm = forms_.count(bare) > 0;
    }
    if (isPlace == isForm) return LineKind::Either;
    return isPlace ? LineKind::Cable : LineKind::Conduit;
  }

 private:
  /// The names of the first entries of each group: the places of a
  /// conduit list, the work forms.
  static void AddNames(const CMaterialList& list, std::unordered_set<std::string>& names) {
    std::array<bool, 256> seen{};
    for (const CIndexString& entry : list.Entries())
      if (!std::exchange(seen[entry.groupCode], true)) names.emplace(WithoutBlanks(entry.name));
  }

  const SummarySources& sources_;
  std::unordered_set<std::string> places_, forms_;
};

/// The kind the bar's own line tells by the zeros before its detail's
/// number, where nothing else in it does: a cable and a conduit of one
/// number and one name, at a place and with a work form of one byte that
/// are named alike (those of byte 0 are both unnamed), write lines alike
/// but for these zeros.  One zero more than the number needs for a
/// cable's place ("00"), two for a conduit's work form ("000"); every
/// reader of the number reads the byte through them, as before.  Either
/// for any other form of the number.
LineKind KindMarkOf(std::string_view detailField) {
  detailField = WithoutBlanks(detailField);
  if (detailField.empty() ||
      !std::all_of(detailField.begin(), detailField.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return LineKind::Either;
  // The zeros before the number's own digits (a 0 its own digit).
  const std::size_t zeros = std::min(detailField.find_first_not_of('0'), detailField.size() - 1);
  return zeros == 1 ? LineKind::Cable : zeros == 2 ? LineKind::Conduit : LineKind::Either;
}

std::string MarkedDetailField(std::uint32_t detail, bool conduit) {
  return (conduit ? "00" : "0") + std::to_string(detail);
}

/// The material a line of these numbers and names names, or none.  What
/// only one kind carries decides first: a detail that is a place makes the
/// line a cable's, one that is a work form a conduit's, and the number
/// then names that kind's material or none (a line is never taken for the
/// other kind's material of its number).  Else the number decides where
/// one kind alone has it; where a cable and a conduit share it (a
/// catalogue stored so), the material's name, and none where that names
/// neither, or both but for a line that all its names fit to both, whose
/// kind `mark` tells (`KindMarkOf`).
LoadedMaterial MaterialOfLine(const SummarySources& sources, const DetailKinds& kinds, std::uint32_t material,
                              std::uint32_t detail, std::string_view materialName, std::string_view detailName,
                              LineKind mark) {
  const LoadedMaterial cable = MaterialOf(sources, material, detail, false);
  const LoadedMaterial conduit = MaterialOf(sources, material, detail, true);
  switch (kinds.Of(detail, detailName)) {
    case LineKind::Cable:
      return cable;
    case LineKind::Conduit:
      return conduit;
    case LineKind::Either:
      break;
  }
  if (!cable || !conduit) return cable ? cable : conduit;
  const bool cableNamed = SameName(materialName, cable.material->name);
  const bool conduitNamed = SameName(materialName, conduit.material->name);
  if (cableNamed != conduitNamed) return cableNamed ? cable : conduit;
  if (cableNamed && mark != LineKind::Either && SameName(detailName, cable.detail->name) &&
      SameName(detailName, conduit.detail->name))
    return mark == LineKind::Cable ? cable : conduit;
  return {};
}

int WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  return WriteSummaryLines(path, lines) ? 1 : 0;
}

}  // namespace

WiringCodes WiringCodes::Decode(std::uint32_t code1, std::uint32_t code2) {
  const auto first = SunpouGroupCode::WiringCode1::Decode(code1);
  const auto second = SunpouGroupCode::WiringCode2::Decode(code2);
  WiringCodes codes;
  codes.cable = first.cable;
  codes.circuit = first.circuit;
  codes.powerSource = first.powerGroup;
  codes.protection = second.protection;
  codes.workForm = second.detail;
  codes.subKey = second.basePoint;
  return codes;
}

WiringSummary::WiringSummary() {
  WidthTables[0] = {20, 35, 30, 90, 80, 70, 200, 50, 50, 50};
  WidthTables[1] = {20, 90, 80, 70, 70, 70, 70};
  WidthTables[2] = {20, 90, 90, 90, 90, 90, 90};
  WidthTables[3] = {20, 90, 10, 90, 90, 90, 90};
}

void WiringSummary::ResetTables() {
  for (std::size_t i = 0; i < 2; ++i)
    if (grids_[i].ColumnCount() > 0) {
      WidthTables[i] = grids_[i].ColumnWidths();
      if (WidthTables[i].size() > 100) WidthTables[i].resize(100);
    }
  grids_[kSubtotalView].Reset({"", "電源等", "回路", "配線", "保護(管)", "細目", "計算", "小計", "平面", "立面"},
                              WidthTables[0]);
  grids_[kSubtotalView].MarkCalculationAndTotals(6, 7);
  SummaryGrid& circuit = grids_[kCircuitCrossView];
  circuit.Reset({"", "", "", "", ""}, WidthTables[1], 3);
  circuit.MarkCalculationAndTotals(0, 4);
  const char* circuitRow1[] = {"", "配線", "配管", "細目", "中計"};
  for (int c = 0; c < 5; ++c) circuit.SetText(1, c, circuitRow1[c]);
  grids_[kGrandTotalView].Reset({"", "名称", "細目", "計算", "大計"}, WidthTables[2]);
  grids_[kGrandTotalView].MarkCalculationAndTotals(3, 4);
  SummaryGrid& component = grids_[kComponentCrossView];
  component.Reset({"", "", "", "", "回路", "種別"}, WidthTables[3], 3);
  component.MarkCalculationAndTotals(0, 5);
  component.SetText(1, 5, "番号");
  const char* componentRow2[] = {"", "配線", "", "配管", "細目", "集計"};
  for (int c = 0; c < 6; ++c) {
    component.SetText(2, c, componentRow2[c]);
    if (c >= 1) component.SetFormat(2, c, kCellCentre);
  }
  component.SetFormat(0, 4, kCellRightAlign);
  component.SetFormat(0, 5, kCellRightAlign);
  component.SetFormat(1, 5, kCellRightAlign);
  Edited = 0;
  load_.Reset();
}

void WiringSummary::ResetTotalTable() {
  WidthTables[2] = {20, 100, 85, 115, 50};
  grids_[kGrandTotalView].Reset({"", "名称", "規格寸法", "計　算", "数量"}, WidthTables[2]);
  grids_[kGrandTotalView].MarkCalculationAndTotals(3, 4);
  load_.Reset();
}

std::string WiringSummary::CollectWiring(const SummarySources& sources, int* skipped) {
  if (skipped) *skipped = 0;
  unopened_.clear();
  if (!sources.doc || !sources.powerSources || !sources.circuits || !sources.cables || !sources.conduits ||
      !sources.workForms)
    return {};
  if (grids_[0].ColumnCount() == 0) ResetTables();
  const CJwwDoc& doc = *sources.doc;
  const std::string title = sources.Title();
  SummaryGrid& grid = grids_[kSubtotalView];
  grid.DeleteDataRows();
  std::vector<const CDataSunpou*> dimensions;
  doc.CollectDimensions(doc.WriteLayerGroup(), doc.WriteLayer(), dimensions);
  Collection.RemoveAll();
  const std::string groupName = doc.GroupName[doc.WriteLayerGroup() & 15u];
  const std::string layerName = doc.LayerName[doc.WriteLayerGroup() & 15u][doc.WriteLayer() & 15u];
  const std::string none;
  // The catalogues are searched once for each distinct codes; the later
  // runs of those codes take the first one's record's classification.
  constexpr std::size_t kNotFound = SIZE_MAX;
  std::unordered_map<std::uint64_t, std::size_t> firstRecord;
  // Runs repeat their texts.
  std::unordered_map<std::string_view, std::string> countedTexts;
  int missed = 0;
  for (std::size_t i = 0; i < dimensions.size(); ++i) {
    const CDataSunpou& d = *dimensions[i];
    if (SunpouGroupCode::SummaryFamilyOf(d.flags, d.line.curveNumber) != SunpouGroupCode::SummaryFamily::Wiring)
      continue;
    const WiringCodes codes = WiringCodes::Decode(d.text.curveNumber, d.line.curveNumber);
    const std::string& text = d.text.text;
    const std::size_t h = text.find('H');
    const bool elevation = h != std::string::npos && h > 0;
    const auto [first, added] = firstRecord.try_emplace(CodesKey(codes), kNotFound);
    const CIndexString *power = nullptr, *circuit = nullptr, *cable = nullptr, *protection = nullptr,
                       *workForm = nullptr;
    if (added) {
      power = sources.powerSources->FindByNo(codes.powerSource);
      circuit = sources.circuits->FindByNo(codes.circuit);
      cable = sources.cables->FindByNo(codes.cable);
      protection = sources.conduits->FindByNo(codes.protection);
      workForm = FindByGroup(*sources.workForms, codes.workForm);
      if (power && circuit && cable && protection && workForm) first->second = Collection.Records().size();
    }
    if (first->second == kNotFound) {
      ++missed;
      continue;
    }
    // Each run counts by itself as the length and duct bars count a
    // dimension's text: without its bracketed part, in half-width digits.
    const auto [at, read] = countedTexts.try_emplace(text);
    if (read) at->second = DimensionCountedText(text);
    const std::string& counted = at->second;
    const auto index = static_cast<std::int32_t>(i);
    const std::string& plane = elevation ? none : counted;
    const std::string& riser = elevation ? counted : none;
    if (added)
      Collection.AddRecord(index, groupName, layerName, *power, *circuit, *cable, *protection, *workForm, counted,
                           plane, riser, codes.subKey, 0, 0, 0, 0);
    else
      Collection.AddRecordLike(Collection.Records()[first->second], index, counted, plane, riser);
  }
  if (skipped) *skipped = missed;
  Collection.SortByKey1();
  Collection.MergeByKey2();
  for (const CElData& record : Collection.MergedByKey2()) {
    const int r = grid.AppendRow();
    SetEntry(grid, r, 1, record.GetIndex1(), record.GetIndex1().number, nullptr);
    SetEntry(grid, r, 2, record.GetIndex2(), record.GetIndex2().number, nullptr);
    SetEntry(grid, r, 3, record.GetIndex3(), record.GetIndex3().number, &sources);
    SetEntry(grid, r, 4, record.GetIndex4(), record.GetIndex4().groupCode, &sources);
    SetEntry(grid, r, 5, record.GetIndex5(), record.GetIndex4().number, nullptr);
    grid.SetText(r, 6, record.GetSizeText1());
    grid.SetData(r, 6, record.GetIndex5().groupCode);
    SetValue(grid, r, 7, ValueText(record.GetValue1()));
    SetValue(grid, r, 8, ValueText(record.GetValue2(), true));
    SetValue(grid, r, 9, ValueText(record.GetValue3(), true));
  }
  BuildTotalViews(sources);
  ViewIndex = kSubtotalView;
  return title;
}

std::string WiringSummary::UnopenedComponentsNotice() const {
  using Numbers = std::vector<std::uint16_t> CElDataList::UnopenedComponents::*;
  const struct {
    Numbers numbers;
    const char* what;
  } reasons[] = {{&CElDataList::UnopenedComponents::unlisted, "目録にない"},
                 {&CElDataList::UnopenedComponents::looped, "内容が循環する"},
                 {&CElDataList::UnopenedComponents::tooDeep, "入れ子が深すぎる"}};
  std::string told;
  for (const auto& reason : reasons) {
    std::string listed;
    for (const CElDataList::UnopenedComponents& u : unopened_) {
      const std::vector<std::uint16_t>& numbers = u.*reason.numbers;
      if (numbers.empty()) continue;
      if (!listed.empty()) listed += "／";
      listed += std::to_string(u.cable.number) + " " + u.cable.name + " の ";
      for (std::size_t i = 0; i < numbers.size(); ++i) listed += (i ? "、" : "") + std::to_string(numbers[i]);
    }
    if (listed.empty()) continue;
    if (!told.empty()) told += "。";
    told += std::string(reason.what) + "複合ケーブルの内容を集計から除きました（" + listed + "）";
  }
  // A cable cut past the most wires counts the wires before the cut.
  std::string cut;
  for (const CElDataList::UnopenedComponents& u : unopened_)
    if (u.cut) cut += (cut.empty() ? "" : "／") + std::to_string(u.cable.number) + " " + u.cable.name;
  if (cut.empty()) return told;
  if (!told.empty()) told += "。";
  return told + FormatString("線が %zu 本を超える複合ケーブルの %zu 本目からの線を集計から除きました（%s）",
                             CableWires::kMaxWires, CableWires::kMaxWires + 1, cut.c_str());
}

/// What the cross views take from the subtotal rows: the pairs of power
/// source and circuit, numbered in key-1 order, and the subtotal rows of
/// each cable, protection and work form.
struct WiringSummary::CrossRows {
  explicit CrossRows(const CElDataList& collection) {
    // A subtotal row stands for a run of records of one pair (its key 2
    // holds the pair's numbers), so its rows meet the pairs in the order
    // the records do, each first at the row of the pair's first record.
    for (const CElData& row : collection.MergedByKey2()) {
      if (index.try_emplace(PairOf(row), static_cast<int>(firstRows.size())).second) firstRows.push_back(&row);
      byKey3[row.GetKey3()].push_back(&row);
    }
  }
  /// The number k of a subtotal row's pair.
  int PairIndex(const CElData& row) const { return index.at(PairOf(row)); }
  /// The subtotal rows of a key 3, in their order.
  const std::vector<const CElData*>& RowsOf(std::string_view key3) const {
    static const std::vector<const CElData*> none;
    const auto it = byKey3.find(key3);
    return it == byKey3.end() ? none : it->second;
  }

  /// The first subtotal row of pair k.
  std::vector<const CElData*> firstRows;
  std::map<std::pair<int, int>, int> index;
  std::unordered_map<std::string_view, std::vector<const CElData*>> byKey3;
};

namespace {

/// Appends the two columns of every pair, the circuit name in rows 0 and
/// 1 of the first; `role`: what the columns hold, values or calculations.
void AddPairColumns(SummaryGrid& grid, const std::vector<const CElData*>& firstRows, SummaryColumnRole role) {
  for (const CElData* row : firstRows) {
    const int column = grid.ColumnCount();
    grid.AppendColumn(kPairColumnWidth, role);
    grid.AppendColumn(kPairColumnWidth, role);
    grid.SetText(0, column, row->GetIndex2().name);
    grid.SetText(1, column, row->GetIndex2().name);
  }
}

}  // namespace

void WiringSummary::BuildTotalViews(const SummarySources& sources) {
  Collection.SortByKey3();
  Collection.MergeByKey3();
  const CrossRows cross(Collection);
  BuildCircuitCross(sources, cross);
  BuildGrandTotal(sources);
  BuildComponentCross(sources, cross);
}

void WiringSummary::BuildCircuitCross(const SummarySources& sources, const CrossRows& cross) {
  SummaryGrid& grid = grids_[kCircuitCrossView];
  grid.DeleteRowsFrom(3);
  AddPairColumns(grid, cross.firstRows, SummaryColumnRole::Total);
  for (const CElData& total : Collection.MergedByKey3()) {
    const int r = grid.AppendRow();
    SetEntry(grid, r, 1, total.GetIndex3(), total.GetIndex3().number, &sources);
    SetEntry(grid, r, 2, total.GetIndex4(), total.GetIndex4().number, &sources);
    SetEntry(grid, r, 3, total.GetIndex5(), total.GetIndex5().groupCode, nullptr);
    SetValue(grid, r, 4, ValueText(total.GetValue1()));
    for (const CElData* record : cross.RowsOf(total.GetKey3())) {
      const int k = cross.PairIndex(*record);
      NamePairColumns(grid, 5 + 2 * k, *record);
      SetValue(grid, r, 5 + 2 * k, ValueText(record->GetValue2()));
      SetValue(grid, r, 6 + 2 * k, ValueText(record->GetValue3()));
    }
  }
}

void WiringSummary::BuildGrandTotal(const SummarySources& sources) {
  SummaryGrid& grid = grids_[kGrandTotalView];
  grid.DeleteDataRows();
  unopened_ = Collection.ExpandCompositeCables(*sources.cables, *sources.conduits, *sources.workForms);
  for (const CElData& material : Collection.Expanded()) {
    const int r = grid.AppendRow();
    SetEntry(grid, r, 1, material.GetIndex3(), material.GetIndex3().number, &sources);
    SetEntry(grid, r, 2, material.GetIndex5(), material.GetIndex5().groupCode, nullptr);
    // A conduit's detail is its work form, a cable's the place.
    const CIndexString* form = FindByGroup(*sources.workForms, material.GetIndex5().groupCode);
    grid.SetData(r, 3, form && *form == material.GetIndex5() ? 1 : 0);
    grid.SetText(r, 3, material.GetSizeText1());
    SetValue(grid, r, 4, ValueText(material.GetValue1()));
  }
}

void WiringSummary::BuildComponentCross(const SummarySources& sources, const CrossRows& cross) {
  SummaryGrid& grid = grids_[kComponentCrossView];
  grid.DeleteRowsFrom(3);
  const auto [layerFirst, groupFirst] = GroupLayerNames(*sources.doc, true);
  grid.SetText(0, 1, layerFirst);
  grid.SetText(0, 2, groupFirst);
  AddPairColumns(grid, cross.firstRows, SummaryColumnRole::Calculation);
  for (const CElData& total : Collection.MergedByKey3()) {
    const CableWires wires(total.GetIndex3(), *sources.cables);
    const CIndexString& protection = total.GetIndex4();
    const int firstRow = grid.AppendRow();
    grid.SetData(firstRow, 0, protection.groupCode);
    SetEntry(grid, firstRow, 1, total.GetIndex3(), total.GetIndex3().number, &sources);
    SetEntry(grid, firstRow, 3, protection, protection.number, &sources);
    SetEntry(grid, firstRow, 4, total.GetIndex5(), total.GetIndex5().groupCode, nullptr);
    SetValue(grid, firstRow, 5, ValueText(total.GetValue1()));
    if (!wires.Composite()) {
      grid.SetBackground(firstRow, 2, sources.Colour(total.GetIndex3().colorNo));
    } else {
      if (grid.ColumnCount() > 2) grid.ColumnWidths()[2] = 90;
      const CIndexString* place = FindByGroup(*sources.conduits, protection.groupCode);
      // A row per wire; one that could not be opened names nothing.
      for (std::size_t i = 0; i < wires.Wires().size(); ++i) {
        const int r = i == 0 ? firstRow : grid.AppendRow();
        if (const CIndexString* component = wires.Wires()[i])
          SetEntry(grid, r, 2, *component, component->number, &sources);
        if (i > 0 && place) {
          grid.SetData(r, 0, place->groupCode);
          SetEntry(grid, r, 3, *place, place->number, &sources);
        }
      }
    }
    for (const CElData* record : cross.RowsOf(total.GetKey3())) {
      const int k = cross.PairIndex(*record);
      NamePairColumns(grid, 6 + 2 * k, *record);
      for (int r = firstRow; r < grid.RowCount(); ++r) {
        grid.SetText(r, 6 + 2 * k, record->GetSizeText2());
        grid.SetText(r, 7 + 2 * k, record->GetSizeText3());
      }
    }
  }
}

int WiringSummary::WriteEt2File(const std::string& path, const SummarySources& sources) const {
  const SummaryGrid& grid = grids_[kGrandTotalView];
  if (grid.DataRowCount() < 1 || !sources.doc) return 0;
  const auto [group, layer] = GroupLayerNames(*sources.doc, false);
  const DetailKinds kinds(sources);
  std::vector<std::string> lines;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    // A line that would name a cable and a conduit alike tells its row's
    // kind by the zeros before its detail.
    const std::uint32_t material = grid.Data(r, 1), detail = grid.Data(r, 2);
    const bool conduit = grid.Data(r, 3) != 0;
    const bool marked =
        !MaterialOfLine(sources, kinds, material, detail, grid.Text(r, 1), grid.Text(r, 2), LineKind::Either) &&
        MaterialOf(sources, material, detail, conduit);
    lines.push_back(FieldLine({QuoteField(group, ','), QuoteField(layer, ','), std::to_string(material),
                               QuoteField(grid.Text(r, 1), ','),
                               marked ? MarkedDetailField(detail, conduit) : std::to_string(detail),
                               QuoteField(grid.Text(r, 2), ','), QuoteField(grid.Text(r, 3), ','),
                               QuoteField(grid.Text(r, 4), ',')},
                              ','));
  }
  return WriteLines(path, lines);
}

int WiringSummary::WriteEt3File(const std::string& path, const SummarySources& sources) const {
  const SummaryGrid& grid = grids_[kSubtotalView];
  if (grid.DataRowCount() < 1 || !sources.doc) return 0;
  const auto [group, layer] = GroupLayerNames(*sources.doc, false);
  auto q = [](const std::string& text) { return QuoteField(text, '\t'); };
  std::vector<std::string> lines;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    std::vector<std::string> fields = {q(group), q(layer)};
    for (int c = 1; c <= 3; ++c) {
      fields.push_back(std::to_string(grid.Data(r, c)));
      fields.push_back(q(grid.Text(r, c)));
    }
    fields.push_back(std::to_string(grid.Data(r, 5)));
    for (int c = 4; c <= 9; ++c) fields.push_back(q(grid.Text(r, c)));
    lines.push_back(FieldLine(fields, '\t'));
  }
  return WriteLines(path, lines);
}

int WiringSummary::WriteEt4File(const std::string& path) const {
  const SummaryGrid& grid = grids_[kComponentCrossView];
  if (grid.RowCount() < 2) return 0;
  std::vector<std::string> lines;
  for (int r = 0; r < grid.RowCount(); ++r) {
    std::vector<std::string> fields;
    for (int c = 0; c <= 4; ++c) fields.push_back(std::to_string(grid.Data(r, c)));
    for (int c = 1; c < grid.ColumnCount(); ++c) fields.push_back(QuoteField(grid.Text(r, c), '\t'));
    lines.push_back(FieldLine(fields, '\t'));
  }
  return WriteLines(path, lines);
}

int WiringSummary::ReadEt2File(const std::string& path, const SummarySources& sources) {
  SummaryGrid& grid = grids_[kGrandTotalView];
  if (grid.ColumnCount() == 0) ResetTotalTable();
  const std::string label = SummaryFileLabel(path, 0);
  const int separator = grid.AppendRow();
  const DetailKinds kinds(sources);
  // Group, layer, the material's number and name, its place's or work
  // form's number and name, calculation and total; a material, place or
  // work form no catalogue holds has no total, and is told.
  const SummaryLineFields layout{.whole = 8, .numbers = {2, 4}};
  const int read = load_.ReadFile(path, layout, [&](const std::vector<std::string>& fields, int line) {
    std::uint32_t material = 0, detail = 0;
    if (!load_.TakeNumber(line, fields[2], &material) || !load_.TakeNumber(line, fields[4], &detail)) return false;
    const LoadedMaterial found =
        MaterialOfLine(sources, kinds, material, detail, fields[3], fields[5], KindMarkOf(fields[4]));
    if (!found) {
      load_.LeaveOut(line, LeftOutLine::Unregistered);
      return false;
    }
    double value = 0.0;
    if (!load_.TakeValue(line, fields[7], &value)) return false;
    // The totals name a row as the catalogues name its numbers: a line
    // that names them otherwise (a catalogue edited since, another
    // drawing's file) is told.
    if (!SameName(fields[3], found.material->name) || !SameName(fields[5], found.detail->name))
      load_.TotalUnderRegisteredName(line);
    const int r = grid.AppendRow();
    grid.SetData(r, 1, material);
    grid.SetText(r, 1, fields[3]);
    grid.SetData(r, 2, detail);
    grid.SetText(r, 2, fields[5]);
    // Which of the two a shared number names.
    grid.SetData(r, 3, found.conduit ? 1 : 0);
    // The row's total as its term of the totals' calculation, behind the
    // file's label, and as the file holds it.
    grid.SetText(r, 3, LabelledCalculation(label, CalculationTerm(fields[7], value)));
    grid.SetText(r, 4, fields[7]);
    return true;
  });
  if (read) grid.SetText(separator, 1, "--大集計");
  else grid.DeleteRowsFrom(separator);
  return read;
}

void WiringSummary::TotalLoadedRows(const SummarySources& sources) {
  SummaryGrid& grid = grids_[kGrandTotalView];
  // The loaded rows of each material and place or work form, the groups
  // in the order of their numbers, the rows of a group as loaded.
  struct Loaded {
    const CIndexString* material;
    const CIndexString* place;
    bool conduit;
    int row;
  };
  std::vector<Loaded> loaded;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    const LoadedMaterial found = MaterialOf(sources, grid.Data(r, 1), grid.Data(r, 2), grid.Data(r, 3) != 0);
    if (found) loaded.push_back({found.material, found.detail, found.conduit, r});
  }
  const auto numbers = [](const Loaded& l) { return std::pair(l.material->number, l.place->number); };
  std::stable_sort(loaded.begin(), loaded.end(),
                   [&](const Loaded& a, const Loaded& b) { return numbers(a) < numbers(b); });
  // Each group's calculation joins its rows' terms (a row of 0 has none);
  // its total is the sum of the rows' own totals, each read from its file
  // as the load took it.
  struct Total {
    const CIndexString* material;
    const CIndexString* place;
    bool conduit;
    std::string calculation;
    CompensatedSum sum;
  };
  std::vector<Total> totals;
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const Loaded& l = loaded[i];
    if (i == 0 || numbers(loaded[i - 1]) != numbers(l)) totals.push_back({l.material, l.place, l.conduit, {}, {}});
    Total& total = totals.back();
    total.sum.Add(EvaluateQuantityText(grid.Text(l.row, 4)));
    const std::string term = grid.Text(l.row, 3);
    if (term.empty()) continue;
    if (!total.calculation.empty()) total.calculation += '+';
    total.calculation += term;
  }
  grid.DeleteDataRows();
  for (const Total& total : totals) {
    const int r = grid.AppendRow();
    SetEntry(grid, r, 1, *total.material, total.material->number, nullptr);
    SetEntry(grid, r, 2, *total.place, total.place->groupCode, nullptr);
    grid.SetData(r, 3, total.conduit ? 1 : 0);
    grid.SetText(r, 3, total.calculation);
    const double value = total.sum.Value();
    SetValue(grid, r, 4, ValueText(std::isfinite(value) ? value : 0.0));
    grid.SetFormat(r, 3, kCellWordBreak);
    grid.SetRowHeight(r, kDataRowHeight);
  }
  Edited = 1;
  ViewIndex = kGrandTotalView;
}

std::pair<std::uint32_t, std::uint32_t> WiringSummary::RowCodes(int row) const {
  const SummaryGrid& grid = grids_[kSubtotalView];
  const std::uint32_t power = grid.Data(row, 1), circuit = grid.Data(row, 2);
  const std::uint32_t high = (circuit << 20) | (power << 28);
  const std::uint32_t code1 = grid.Data(row, 3) | (grid.Data(row, 4) << 16) | high;
  const std::uint32_t code2 = grid.Data(row, 5) | (grid.Data(row, 6) << 16) | high;
  return {code1, code2};
}

SummaryTableLayout WiringSummary::TableLayout(const SummarySources& sources) const {
  SummaryTableLayout layout;
  const SummaryGrid& grid = CurrentGrid();
  layout.lastColumn = grid.ColumnCount() - 1;
  layout.rightRuleFromColumn = layout.lastColumn;
  layout.markerRowsBelow = 2.0;
  layout.titleY = 1.0;
  const char* suffix = "(小計)";
  switch (ViewIndex) {
    case kSubtotalView:
      layout.widthsMm = {24, 8, 20, 20, 20, 60, 20, 20};
      layout.wraps = {12, 4, 10, 10, 10, 30, 10, 10};
      layout.bandColumns = {3, 4};
      break;
    case kCircuitCrossView:
      suffix = "(中計)";
      layout.widthsMm = {20, 20, 20, 20, 15, 15, 15, 15};
      layout.wraps = {10, 10, 10, 10, 7, 7, 7, 7};
      layout.bandColumns = {1, 2};
      layout.bandFromRow = 3;
      layout.rulesOverride = [last = layout.lastColumn](int r, int c) -> std::optional<SummaryCellRules> {
        // The header cells of each column pair read as one.
        if (c >= 1 && c <= 4 && r <= 2) return SummaryCellRules{r == 0, true, false, false};
        if (r <= 1 && c >= 6 && c % 2 == 0) return SummaryCellRules{true, false, false, c == last};
        return std::nullopt;
      };
      break;
    case kGrandTotalView:
      suffix = "(大計)";
      layout.widthsMm = {20, 20, 60, 20, 20, 20, 60, 20};
      layout.wraps = {10, 10, 30, 10, 10, 10, 30, 10};
      layout.bandColumns = {1};
      break;
    default:
      suffix = "(集計)";
      layout.widthsMm = {20, 20, 20, 20, 15, 30, 30, 30};
      layout.wraps = {10, 10, 10, 10, 7, 15, 15, 15};
      layout.bandColumns = {1, 2, 3};
      layout.bandFromRow = 3;
      break;
  }
  const auto [first, second] = sources.Names();
  layout.title = std::string("積算数量算出表 ") + suffix + " [" +
                 (sources.attributes ? sources.attributes->Tani : std::string()) + "] " + first + "-" + second;
  return layout;
}
