#pragma once
/// The print page: the print scale (seven presets and an arbitrary scale),
/// and buttons for the printer set-up, header and footer, print pens,
/// print base point, batch list and printing, which the main frame carries
/// out (`ToolHost::RunPrintAction`).  The scale belongs to the document;
/// the page keeps the last scale chosen.

#include <optional>
#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ToolPage.h"

class CToolDlgPrint : public ToolPage {
 public:
  static constexpr int kPresetCount = 7;
  static constexpr int kArbitrary = 7;

  explicit CToolDlgPrint(ToolHost& host);

  /// Scale list 1489: the seven presets and "任意倍率 (%.2f%%)".
  ComboList ScaleList;
  /// The scale the arbitrary entry reads (1.0 is 100 %): the last one
  /// chosen, or the drawing's when no preset shows it.
  double LastScale = 1.0;
  std::string PrintCaption = "編集ファイル印刷";
  std::string PrintTooltip = "編集中のデータを印刷";
  std::string BatchTooltip = "一括印刷ファイル設定";

  /// The scale of preset entry 0 to 6.
  static double PresetScale(int index);
  /// The entry that shows a print scale: the last preset equal to its
  /// whole hundredths, else the arbitrary entry.
  static int EntryOf(double scale);

  /// The page became visible: the view takes the scale the document's
  /// scale is printed at (`PrintedScale`) and the list shows its entry.
  void OnShow();
  /// The list shows the entry of the scale the document's scale is printed
  /// at (the drawing's scale came from elsewhere: an open, an undo or a
  /// redo, the print area dialog); a scale of no preset shows in the
  /// arbitrary entry.
  void SelectDrawingScale();
  /// A preset was chosen (the arbitrary entry goes to
  /// `ApplyArbitraryScale` through the widget's input box).
  void OnScaleSelected();
  /// The answer of the box "任意倍率を入力してください(25%～200%)" (nothing for
  /// Cancel, which sets 100 % and shows it in the arbitrary entry).  A
  /// value outside 25 % to 200 % is refused with a message: the scale
  /// stays and the list shows it again.
  void ApplyArbitraryScale(const std::optional<std::string>& percent);
  /// Captions after the batch list changed to `count` files.
  void SetBatchFileCount(int count);
  /// A button of the page.
  void RunAction(ToolHost::PrintAction action);

 private:
  void FillList();
  void TakeScale(double scale);
  /// Selects the entry of `scale`, the arbitrary one reading it.
  void ShowScale(double scale);
};
