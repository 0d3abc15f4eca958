#include "toolbars/CToolDlgSunpou.h"

#include "catalog/PenNameWidthNoKikai.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {

constexpr std::uint32_t kAccessoryFrom = 20000;
/// The sizes offered when the pen-number table is empty, pen numbers 1000
/// upward.
constexpr const char* kFallbackSizes[] = {"15", "20", "25", "32", "40", "50", "65", "75",
                                          "80", "100", "125", "150", "200", "250", "300", "400"};
constexpr int kPasteCommands[] = {33118, 33426, 33427};

}  // namespace

CToolDlgSunpou::CToolDlgSunpou(ToolHost& host) : ToolPage(host) {
  for (int n = 1; n <= 16; ++n) Suffix.Add("×" + std::to_string(n));
  // Filled once; the records stay as they were read until the pipe tools
  // are chosen (their `ReloadLists` applies the choice).
  FillLists();
}

void CToolDlgSunpou::SetListMode(int mode) {
  ListMode = mode == 1 ? 1 : 0;
  SizeLabel = ListMode == 0 ? "サイズ" : "名称";
  ReloadLists();
}

void CToolDlgSunpou::FillLists() {
  MainFrameRecords& r = Records();
  Lists.Fill(r.SubItemTable);
  Lists.Detail.Select(0);
  Lists.WorkForm.Select(0);
  Lists.SelectWorkForm(r.SubItemTable, r.PipeAttributes.SenColorIndex);

  Size.Clear();
  PenNumbers.clear();
  const CPenNameWidthNoKikai& pens = r.PenNumberTable;
  if (pens.GetCount() > 0) {
    std::vector<std::string> numbers, names;
    pens.ListNumbersAndNames(numbers, names);
    for (std::size_t i = 0; i < numbers.size() && i < names.size(); ++i) {
      const std::uint32_t number = LeadingNumber(numbers[i]);
      if (ListMode == 0 ? number >= kAccessoryFrom : number <= kAccessoryFrom) continue;
      Size.Add(names[i]);
      PenNumbers.push_back(numbers[i]);
    }
  } else {
    for (std::size_t i = 0; i < std::size(kFallbackSizes); ++i) {
      Size.Add(kFallbackSizes[i]);
      PenNumbers.push_back(std::to_string(1000 + i));
    }
  }
}

void CToolDlgSunpou::ReloadLists() {
  FillLists();
  MainFrameRecords& r = Records();
  const CPenNameWidthNoKikai& pens = r.PenNumberTable;

  // The size of the pen template: the entry of the same name first, so
  // that "10" is not taken for "100".
  const std::string text = pens.FormatText(r.PenTemplate().curveNumber, "[", "]");
  const std::string name = text.substr(std::min(text.size(), text.find(']') + 1));
  int index = Size.FindExact(name);
  if (index < 0) index = Size.FindPrefix(name);
  if (index < 0 || text.empty()) index = 1;
  Size.Select(index);
  SizeSwatch = pens.FindColorNoByText(text, "[", "]");
  OnSizeChanged();
  OnDetailChanged();
}

void CToolDlgSunpou::OnSizeChanged() {
  const int index = Size.Selected();
  if (index < 0) return;
  MainFrameRecords& r = Records();
  const std::string number =
      static_cast<std::size_t>(index) < PenNumbers.size() ? PenNumbers[static_cast<std::size_t>(index)] : "";
  const std::string text = "[" + number + "]" + Size.SelectedText();
  const CPenNameWidthNoKikai& pens = r.PenNumberTable;
  const std::uint16_t colorNo = pens.FindColorNoByText(text, "[", "]");
  std::uint32_t penNumber = pens.FindNoByText(text, "[", "]");
  // A size of the fallback list has no entry: it keeps its listed number.
  if (penNumber == 0) penNumber = LeadingNumber(number);
  r.PipeAttributes.MojiLinkColorNo = std::to_string(colorNo);
  r.PipeAttributes.SenHabaGroupNo = static_cast<std::int32_t>(penNumber);
  r.PipeAttributes.SenHaba = pens.FindWidthByText(text, "[", "]");
  r.PenTemplate().curveNumber = LeadingNumber(number);
  SizeSwatch = colorNo;
  Refresh();
}

void CToolDlgSunpou::OnDetailChanged() {
  if (Lists.ApplyTo(Records().SubItemTable, Records().PipeAttributes)) Refresh();
}

void CToolDlgSunpou::SelectByCode(int colorNo, std::uint32_t penNumber) {
  MainFrameRecords& r = Records();
  r.PipeAttributes.SenColorNo = std::to_string(colorNo);
  Lists.SelectWorkForm(r.SubItemTable, colorNo);
  const std::string name = r.PenNumberTable.GetName(penNumber);
  if (const int index = Size.FindExact(name); index >= 0 && !name.empty()) Size.Select(index);
  SizeSwatch = r.PenNumberTable.FindColorNoByText("[" + std::to_string(penNumber) + "]" + name, "[", "]");
  OnSizeChanged();
  OnDetailChanged();
  Refresh();
}

void CToolDlgSunpou::ApplyPenTableEdit(bool ok, const CPenNameWidthNoKikai& edited) {
  if (!ok) return;
  // The table is saved in the drawing.
  const bool changed = Records().PenNumberTable.Entries() != edited.Entries();
  Records().PenNumberTable = edited;
  // And in the settings file at once, not only at exit: an end that is no
  // exit keeps the edit.
  Records().SavePenNumberTable();
  ReloadLists();
  if (changed) MarkDrawingModified();
}

void CToolDlgSunpou::OnReapply() { Host().ReapplyDimensions(ToolHost::TakeoffFamily::Pipe); }

void CToolDlgSunpou::OnPaste(int mode) {
  if (mode < 0 || mode > 2 || !Document()) return;
  Host().RunCommand(kPasteCommands[mode]);
}
