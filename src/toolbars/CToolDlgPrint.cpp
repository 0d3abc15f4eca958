/*
 * Keeps the scale list, the document's print scale and the view in step. A user's choice goes
 * through TakeScale, which records it, writes it to the document if it differs and passes it to
 * the view; a scale coming from the document goes through ShowScale, which changes the page alone.
 * The label of the last entry is built from LastScale, so LastScale has to be set before FillList
 * runs.
 */
#include "toolbars/CToolDlgPrint.h"

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/PrintScales.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace {

using Preset = PrintScalePreset;
constexpr const Preset (&kPresets)[kPrintScalePresetCount] = kPrintScalePresets;

}  // namespace

CToolDlgPrint::CToolDlgPrint(ToolHost& host) : ToolPage(host) {
  FillList();
  ScaleList.Select(kArbitrary);
}

double CToolDlgPrint::PresetScale(int index) {
  return index >= 0 && index < kPresetCount ? kPresets[index].scale : 1.0;
}

int CToolDlgPrint::EntryOf(double scale) { return PrintScalePresetIndex(scale); }

void CToolDlgPrint::FillList() {
  // The selection is saved before the list is emptied and set again once it is full. Presets go in
  // first, in table order, so that a list index is also a preset index.
  const int selected = ScaleList.Selected();
  ScaleList.Clear();
  for (const Preset& preset : kPresets) ScaleList.Add(preset.text);
  ScaleList.Add("任意倍率 (" + FormatFixed(LastScale * 100.0, 2) + "%)");
  ScaleList.Select(selected);
}

void CToolDlgPrint::OnShow() {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  Host().SetViewPrintScale(PrintedScale(doc->PrintScale), ToolHost::PrintSize::Keep);
  SelectDrawingScale();
}

void CToolDlgPrint::SelectDrawingScale() {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  ShowScale(PrintedScale(doc->PrintScale));
}

void CToolDlgPrint::ShowScale(double scale) {
  const int entry = EntryOf(scale);
  // The arbitrary entry shows the scale that is printed.
  if (entry == kArbitrary) {
    LastScale = scale;
    FillList();
  }
  ScaleList.Select(entry);
  Refresh();
}

void CToolDlgPrint::TakeScale(double scale) {
  LastScale = scale;
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  // An unchanged scale does not mark the drawing settings as changed, yet the view is still told.
  if (doc->PrintScale != scale) {
    doc->PrintScale = scale;
    MarkDrawingSettingsChanged(*doc);
  }
  Host().SetViewPrintScale(scale, ToolHost::PrintSize::AfterScaleList);
}

void CToolDlgPrint::OnScaleSelected() {
  const int index = ScaleList.Selected();
  // The arbitrary entry, index 7, and a negative index for no choice both stop here.
  if (index < 0 || index >= kPresetCount) return;
  TakeScale(kPresets[index].scale);
  Refresh();
}

void CToolDlgPrint::ApplyArbitraryScale(const std::optional<std::string>& percent) {
  if (!percent) {
    TakeScale(1.0);
    // The entry stays chosen and reads the 100 % that is printed.
    FillList();
    Refresh();
    return;
  }
  // "150" gives 1.5 and the entry then reads 150.00%; "300" gives 3.0 and is refused.
  const double scale = TypedNumber(*percent) / 100.0;
  if (!PrintScaleInRange(scale)) {
    MessagePrintf("倍率は、25%%～200%% の範囲で指定してください");
    // The list shows again the scale that stays.
    CTORMELINDoc* doc = Document();
    ShowScale(doc ? PrintedScale(doc->PrintScale) : LastScale);
    return;
  }
  LastScale = scale;
  FillList();
  ScaleList.Select(kArbitrary);
  TakeScale(scale);
  Refresh();
}

void CToolDlgPrint::SetBatchFileCount(int count) {
  if (count <= 0) {
    BatchTooltip = "一括印刷ファイルを指定・解除できます";
    PrintCaption = "編集中のデータを印刷";
    PrintTooltip = "編集ファイルの印刷処理を実行";
  } else {
    // The count is padded to three digits, so 5 files read as 005.
    BatchTooltip = FormatString("一括印刷に %03d個のファイルが設定されています", count);
    PrintCaption = "一括印刷実行";
    PrintTooltip = "選択した複数ファイルの一括印刷実行";
  }
  Refresh();
}

void CToolDlgPrint::RunAction(ToolHost::PrintAction action) { Host().RunPrintAction(action); }
