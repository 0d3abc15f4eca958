/*
 * Builds the widgets of the pipe, duct, duct fitting and wiring pages. Each builder takes its page
 * object from the host, places groups of swatches, lists and buttons on a new PageWidget, and
 * syncs it when the last control stands. Swatches read their colour number through a callback at
 * the time it is needed, while list events and clicks call back into the page object. Dialogs work
 * on copies of the records, and the page object is then given the result. The lambdas keep
 * references to host, dialogs and page objects, which must therefore outlive the widgets.
 */
#include "toolbars/ui/TakeoffPages.h"

#include <QLabel>
#include <QToolButton>

#include "catalog/CableList.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageDialogs.h"
#include "toolbars/ui/PageWidget.h"

namespace {

/// The view's pipe line colour command.
constexpr int kPipeLineColour = 33091;

/// The detail and work-form lists with their swatch, at the duct pages'
/// places.
void AddSubItemLists(PageWidget& page, SubItemLists& lists, std::function<void()> onChange) {
  page.Group();
  page.Swatch(5, 0, 15, 13, [&lists] { return lists.Swatch; });
  page.Label("細目", 23, 2, 17, 8);
  // Holds its own copy of onChange, since both lists call it long after this function has
  // returned. Detail and WorkForm report through the same callback, so the page cannot tell from
  // the call which one changed.
  auto changed = [onChange](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged) onChange();
  };
  page.Combo(lists.Detail, 43, 0, 77, changed)->setObjectName(QStringLiteral("Detail"));
  page.Group();
  page.Label("作業形態", 128, 2, 33, 8);
  page.Combo(lists.WorkForm, 165, 0, 201, changed)->setObjectName(QStringLiteral("WorkForm"));
}

/// A kind or size field of the duct pages: choices and typing recompute
/// the size code.
std::function<void(FieldEvent)> SizeChange(DuctPageBase& page) {
  // EditChanged is included so that a size typed by hand, which matches no list entry, also
  // updates the code; losing the focus does nothing more. The lambda refers to the page object
  // itself, not to a copy.
  return [&page](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged || e == FieldEvent::EditChanged) page.OnCbnSelchangeWidth();
  };
}

}  // namespace

PageWidget* MakeSunpouPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou& pipe = host.Pages().Sunpou;
  auto* page = new PageWidget(pipe, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou"));
  AddSubItemLists(*page, pipe.Lists, [&pipe] { pipe.OnDetailChanged(); });
  // The size swatch is also the pipe line colour button: the view chooses
  // the colour and shows it there.
  page->Group();
  page->Swatch(367, 0, 15, 13, [&pipe] { return pipe.SizeSwatch; }, [&host] { host.RunCommand(kPipeLineColour); })
      ->setObjectName(QStringLiteral("ColourButton"));
  QLabel* label = page->Label("サイズ", 389, 2, 30, 8);
  // The size caption depends on the page's state, so the text given to Label above is just a start
  // value that each sync replaces.
  page->OnSync([label, &pipe] { label->setText(QString::fromStdString(pipe.SizeLabel)); });
  // Unlike the duct pages' size fields, typing here triggers no handler; a pick from the list
  // does.
  page->Combo(pipe.Size, 421, 0, 90, [&pipe](FieldEvent e) {
         if (e == FieldEvent::SelectionChanged) pipe.OnSizeChanged();
       })->setObjectName(QStringLiteral("Size"));
  page->Group();
  page->Label("＆", 515, 2, 8, 8);
  page->Combo(pipe.Suffix, 525, 0, 50, [](FieldEvent) {})->setObjectName(QStringLiteral("Suffix"));
  page->Group();
  page->Button("色", "寸法文字サイズの色設定", 580, 0, 16, 13, [&host, &dialogs, &pipe] {
    // The dialog edits a copy, so the live table stays as it was while the dialog is open.
    // ApplyPenTableEdit is called after a cancel too and learns the outcome from `ok`. The merge
    // comes after it, so the edited table has been handed over before the drawing is renumbered.
    CPenNameWidthNoKikai copy = host.Records().PenNumberTable;
    CPenMergeResult merge;
    const bool ok = dialogs.EditPenNumberTable(copy, pipe.ListMode, merge);
    pipe.ApplyPenTableEdit(ok, copy);
    // Pens taken over from another drawing renumber the open drawing only now.
    if (ok && merge.RenumbersDimensions()) host.ApplyPenMerge(merge);
  });
  page->Button("更", "配管図形の値を更新", 598, 0, 16, 13, [&pipe] { pipe.OnReapply(); });
  page->Group();
  page->Separator(617, 1, 13);
  // The argument selects what is pasted: 0 everything, 1 detail and work form, 2 size. The numbers
  // belong to this page; the duct pages use 10 to 13 and the wiring page has its own set.
  page->Button("全", "全属性の貼り付け", 620, 0, 16, 13, [&pipe] { pipe.OnPaste(0); });
  page->Button("細", "細目・作業形態属性の貼り付け", 636, 0, 16, 13, [&pipe] { pipe.OnPaste(1); });
  page->Button("寸", "サイズ属性の貼り付け", 652, 0, 16, 13, [&pipe] { pipe.OnPaste(2); });
  page->Sync();
  return page;
}

PageWidget* MakeSunpouDuctPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou_d& duct = host.Pages().Sunpou_d;
  auto* page = new PageWidget(duct, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou_d"));
  // Both lists lead to the work form handler here, so a change of Detail runs it as well; the pipe
  // page passes its detail handler instead.
  AddSubItemLists(*page, duct.Lists, [&duct] { duct.OnCbnSelchangeWorkForm(); });
  page->Group();
  page->Swatch(367, 0, 15, 13, [&duct] { return duct.KindSwatch; });
  page->Label("長方形ﾀﾞｸﾄ", 389, 2, 44, 8);
  page->Combo(duct.Kind, 431, 0, 72, SizeChange(duct))->setObjectName(QStringLiteral("Kind"));
  page->Group();
  // Width, the sign and Height share a group so that a row break cannot part them: Width ends at
  // 514 + 52 = 566, the sign covers 571 to 579 and Height starts at 580.
  page->Combo(duct.Width, 514, 0, 52, SizeChange(duct))->setObjectName(QStringLiteral("Width"));
  page->Label("×", 571, 2, 8, 8);
  page->Combo(duct.Height, 580, 0, 52, SizeChange(duct))->setObjectName(QStringLiteral("Height"));
  page->Group();
  page->Separator(638, 1, 13);
  page->Button("更", "配管図形の値を更新", 641, 0, 16, 13, [&duct] { duct.OnReapply(); });
  // The paste modes do not follow the buttons' order: kind is 13 but stands before size, which is
  // 12. The fitting page uses the same four numbers.
  page->Button("全", "全属性の貼り付け", 659, 0, 16, 13, [&duct] { duct.OnPaste(10); });
  page->Button("細", "細目・作業形態属性の貼り付け", 675, 0, 16, 13, [&duct] { duct.OnPaste(11); });
  page->Button("種", "ダクト種類の貼り付け", 691, 0, 16, 13, [&duct] { duct.OnPaste(13); });
  page->Button("寸", "サイズ属性の貼り付け", 707, 0, 16, 13, [&duct] { duct.OnPaste(12); });
  page->Sync();
  return page;
}

PageWidget* MakeSunpouDuctFittingPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou_d_fuzoku& fitting = host.Pages().Sunpou_d_fuzoku;
  auto* page = new PageWidget(fitting, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou_d_fuzoku"));
  AddSubItemLists(*page, fitting.Lists, [&fitting] { fitting.OnCbnSelchangeWorkForm(); });
  page->Group();
  page->Swatch(367, 0, 15, 13, [&fitting] { return fitting.KindSwatch; });
  page->Label("長方形ﾀﾞｸﾄ", 389, 2, 44, 8);
  page->Combo(fitting.Kind, 431, 0, 72, SizeChange(fitting))->setObjectName(QStringLiteral("Kind"));
  page->Group();
  // Three sizes instead of two, hence narrower fields: Width ends at 511 + 42 = 553, and Height
  // starts at 564 after the sign. All three recompute the size code.
  page->Combo(fitting.Width, 511, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Width"));
  page->Label("×", 555, 2, 8, 8);
  page->Combo(fitting.Height, 564, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Height"));
  page->Label("×", 610, 2, 8, 8);
  page->Combo(fitting.Depth, 618, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Depth"));
  page->Group();
  // The count has an empty handler because it plays no part in the size code.
  page->Combo(fitting.Count, 672, 0, 47, [](FieldEvent) {})->setObjectName(QStringLiteral("Count"));
  page->Label("個", 722, 2, 8, 8);
  page->Group();
  page->Button("更", "配管図形の値を更新", 737, 0, 16, 13, [&fitting] { fitting.OnReapply(); });
  page->Group();
  page->Separator(757, 1, 13);
  page->Button("全", "全属性の貼り付け", 763, 0, 16, 13, [&fitting] { fitting.OnPaste(10); });
  page->Button("細", "細目・作業形態属性の貼り付け", 779, 0, 16, 13, [&fitting] { fitting.OnPaste(11); });
  page->Button("種", "ダクトボックスの種類", 795, 0, 16, 13, [&fitting] { fitting.OnPaste(13); });
  page->Button("寸", "サイズ属性の貼り付け", 811, 0, 16, 13, [&fitting] { fitting.OnPaste(12); });
  page->Sync();
  return page;
}

PageWidget* MakeSunpouHaisenPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpouHaisen& wiring = host.Pages().SunpouHaisen;
  auto* page = new PageWidget(wiring, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpouHaisen"));
  // Shared by Power, Circuit, Cable and Protection. Detail and BasePoint have handlers of their
  // own further down.
  auto list = [&wiring](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged) wiring.OnCbnSelchangeList();
  };
  page->Label("電源", 4, 2, 17, 8);
  page->Combo(wiring.Power, 23, 0, 65, list)->setObjectName(QStringLiteral("Power"));
  page->Group();
  page->Label("回路", 92, 2, 17, 8);
  page->Combo(wiring.Circuit, 111, 0, 39, list)->setObjectName(QStringLiteral("Circuit"));
  // The three buttons adjoin the list without gaps: 111 + 39 = 150, then 164 and 178 in steps of
  // 14.
  page->Button("＋", "", 150, 0, 14, 13, [&wiring] { wiring.OnCircuitNext(); });
  page->Button("－", "", 164, 0, 14, 13, [&wiring] { wiring.OnCircuitPrev(); });
  // The dialog changes the class and the 256 flags in these local variables. After a cancel they
  // are dropped and the page is not called, unlike the cable edit below, which reports both
  // outcomes. The two calls take their arguments in opposite order.
  QToolButton* circuits = page->Button("*", "", 178, 0, 14, 13, [&wiring, &dialogs] {
    int circuitClass = wiring.KairoClass;
    std::array<std::uint16_t, 256> flags = wiring.PrepareCircuitDialog();
    if (dialogs.SelectCircuits(circuitClass, flags)) wiring.ApplyCircuitDialog(flags, circuitClass);
  });
  // The tooltip follows the page's state, so it is set at each sync and the button starts with an
  // empty one.
  page->OnSync([circuits, &wiring] { circuits->setToolTip(QString::fromStdString(wiring.CircuitTooltip)); });
  page->Group();
  page->Swatch(195, 0, 15, 13, [&wiring] { return wiring.CableSwatch; });
  page->Label("配線", 213, 2, 17, 8);
  page->Combo(wiring.Cable, 233, 0, 115, list)->setObjectName(QStringLiteral("Cable"));
  page->Button("?", "書き込み済の配管配線を参照", 351, 0, 20, 13, [&wiring] { wiring.OnReuseBrowser(); });
  page->Button("編", "配線の編集", 372, 0, 16, 13, [&host, &dialogs, &wiring] {
    // Without an open document the click does nothing, and the cable list is neither copied nor
    // shown.
    if (!host.Document()) return;
    // The dialog gets a copy of the cable list; the page receives it together with `ok` and so has
    // to tell a cancel from an accepted edit.
    CCableList copy = host.Records().Cables;
    const bool ok = dialogs.EditCables(copy);
    wiring.ApplyCableEdit(ok, copy);
  });
  page->Group();
  page->Label("保護(管)", 393, 2, 30, 8);
  page->Combo(wiring.Protection, 427, 0, 61, list)->setObjectName(QStringLiteral("Protection"));
  page->Swatch(491, 0, 15, 13, [&wiring] { return wiring.ProtectionSwatch; });
  page->Group();
  page->Label("細目", 513, 2, 17, 8);
  page->Combo(wiring.Detail, 530, 0, 74, [&wiring](FieldEvent e) {
         if (e == FieldEvent::SelectionChanged) wiring.OnDetailChanged();
       })->setObjectName(QStringLiteral("Detail"));
  page->Group();
  page->Label("＆", 606, 2, 8, 8);
  page->Combo(wiring.Count, 615, 0, 40, [](FieldEvent) {})->setObjectName(QStringLiteral("Count"));
  page->Combo(wiring.BasePoint, 657, 0, 34, [&wiring](FieldEvent e) {
         if (e == FieldEvent::SelectionChanged) wiring.OnCbnSelchangeKitenNo();
       })->setObjectName(QStringLiteral("BasePoint"));
  page->Group();
  page->Separator(693, 1, 13);
  page->Button("更", "寸法図形の値を更新", 696, 0, 16, 13, [&wiring] { wiring.OnUpdateDimensions(); });
  page->Group();
  struct Paste {
    const char* text;
    const char* tooltip;
    int x, mode;
  };
  // The modes are not in screen order: the second button, for the power supply, carries 3, while 1
  // belongs to the cable in fourth place. Each lambda copies its mode because `p` ends with its
  // loop pass.
  for (const Paste p : {Paste{"全", "全属性の貼り付け", 714, 0}, Paste{"電", "電源属性の貼り付け", 730, 3},
                        Paste{"回", "回路属性の貼り付け", 746, 4}, Paste{"線", "配線属性の貼り付け", 762, 1},
                        Paste{"保", "保護(管)属性の貼り付け", 778, 2}, Paste{"細", "細目属性の貼り付け", 794, 5},
                        Paste{"本", "本数の貼り付け", 812, 6}, Paste{"基", "基点属性の貼り付け", 829, 7}})
    page->Button(p.text, p.tooltip, p.x, 0, 16, 13, [&wiring, mode = p.mode] { wiring.OnPaste(mode); });
  page->Sync();
  return page;
}
