#include "toolbars/ui/TakeoffPages.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "catalog/PenNameWidthNoKikai.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageDialogs.h"
#include "toolbars/ui/PageWidget.h"

namespace {

void Separator(PageWidget& page, int x) {
  auto* line = new QFrame(&page);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  page.Place(line, x, 1, 1, 13);
}

/// The detail and work-form lists with their swatch, at the duct pages'
/// places.
void AddSubItemLists(PageWidget& page, SubItemLists& lists, std::function<void()> onChange) {
  page.Swatch(5, 0, 15, 13, [&lists] { return lists.Swatch; });
  page.Label("細目", 23, 2, 17, 8);
  auto changed = [onChange](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged) onChange();
  };
  page.Combo(lists.Detail, 43, 0, 77, changed)->setObjectName(QStringLiteral("Detail"));
  page.Label("作業形態", 128, 2, 33, 8);
  page.Combo(lists.WorkForm, 165, 0, 201, changed)->setObjectName(QStringLiteral("WorkForm"));
}

/// A kind or size field of the duct pages: choices and typing recompute
/// the size code.
std::function<void(FieldEvent)> SizeChange(DuctPageBase& page) {
  return [&page](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged || e == FieldEvent::EditChanged) page.OnCbnSelchangeWidth();
  };
}

}  // namespace

PageWidget* MakeSunpouPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou& pipe = host.Pages().Sunpou;
  auto* page = new PageWidget(pipe, 840, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou"));
  AddSubItemLists(*page, pipe.Lists, [&pipe] { pipe.OnDetailChanged(); });
  page->Swatch(367, 0, 15, 13, [&pipe] { return pipe.SizeSwatch; });
  QLabel* label = page->Label("サイズ", 389, 2, 30, 8);
  page->OnSync([label, &pipe] { label->setText(QString::fromStdString(pipe.SizeLabel)); });
  page->Combo(pipe.Size, 421, 0, 90, [&pipe](FieldEvent e) {
         if (e == FieldEvent::SelectionChanged) pipe.OnSizeChanged();
       })->setObjectName(QStringLiteral("Size"));
  page->Label("＆", 515, 2, 8, 8);
  page->Combo(pipe.Suffix, 525, 0, 50, [](FieldEvent) {})->setObjectName(QStringLiteral("Suffix"));
  page->Button("色", "寸法文字サイズの色設定", 580, 0, 16, 13, [&host, &dialogs, &pipe] {
    CPenNameWidthNoKikai copy = host.Records().PenNumberTable;
    const bool ok = dialogs.EditPenNumberTable(copy, pipe.ListMode);
    pipe.ApplyPenTableEdit(ok, copy);
  });
  page->Button("更", "配管図形の値を更新", 598, 0, 16, 13, [&pipe] { pipe.OnReapply(); });
  Separator(*page, 617);
  page->Button("全", "全属性の貼り付け", 620, 0, 16, 13, [&pipe] { pipe.OnPaste(0); });
  page->Button("細", "細目・作業形態属性の貼り付け", 636, 0, 16, 13, [&pipe] { pipe.OnPaste(1); });
  page->Button("寸", "サイズ属性の貼り付け", 652, 0, 16, 13, [&pipe] { pipe.OnPaste(2); });
  page->Sync();
  return page;
}

PageWidget* MakeSunpouDuctPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou_d& duct = host.Pages().Sunpou_d;
  auto* page = new PageWidget(duct, 840, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou_d"));
  AddSubItemLists(*page, duct.Lists, [&duct] { duct.OnCbnSelchangeWorkForm(); });
  page->Swatch(367, 0, 15, 13, [&duct] { return duct.KindSwatch; });
  page->Label("長方形ﾀﾞｸﾄ", 389, 2, 44, 8);
  page->Combo(duct.Kind, 431, 0, 72, SizeChange(duct))->setObjectName(QStringLiteral("Kind"));
  page->Combo(duct.Width, 514, 0, 52, SizeChange(duct))->setObjectName(QStringLiteral("Width"));
  page->Label("×", 571, 2, 8, 8);
  page->Combo(duct.Height, 580, 0, 52, SizeChange(duct))->setObjectName(QStringLiteral("Height"));
  Separator(*page, 638);
  page->Button("更", "配管図形の値を更新", 641, 0, 16, 13, [&duct] { duct.OnReapply(); });
  page->Button("全", "全属性の貼り付け", 659, 0, 16, 13, [&duct] { duct.OnPaste(10); });
  page->Button("細", "細目・作業形態属性の貼り付け", 675, 0, 16, 13, [&duct] { duct.OnPaste(11); });
  page->Button("種", "ダクト種類の貼り付け", 691, 0, 16, 13, [&duct] { duct.OnPaste(13); });
  page->Button("寸", "サイズ属性の貼り付け", 707, 0, 16, 13, [&duct] { duct.OnPaste(12); });
  page->Sync();
  return page;
}

PageWidget* MakeSunpouDuctFittingPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSunpou_d_fuzoku& fitting = host.Pages().Sunpou_d_fuzoku;
  auto* page = new PageWidget(fitting, 840, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgSunpou_d_fuzoku"));
  AddSubItemLists(*page, fitting.Lists, [&fitting] { fitting.OnCbnSelchangeWorkForm(); });
  page->Swatch(367, 0, 15, 13, [&fitting] { return fitting.KindSwatch; });
  page->Label("長方形ﾀﾞｸﾄ", 389, 2, 44, 8);
  page->Combo(fitting.Kind, 431, 0, 72, SizeChange(fitting))->setObjectName(QStringLiteral("Kind"));
  page->Combo(fitting.Width, 511, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Width"));
  page->Label("×", 555, 2, 8, 8);
  page->Combo(fitting.Height, 564, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Height"));
  page->Label("×", 610, 2, 8, 8);
  page->Combo(fitting.Depth, 618, 0, 42, SizeChange(fitting))->setObjectName(QStringLiteral("Depth"));
  page->Combo(fitting.Count, 672, 0, 47, [](FieldEvent) {})->setObjectName(QStringLiteral("Count"));
  page->Label("個", 722, 2, 8, 8);
  page->Button("更", "配管図形の値を更新", 737, 0, 16, 13, [&fitting] { fitting.OnReapply(); });
  Separator(*page, 757);
  page->Button("全", "全属性の貼り付け", 763, 0, 16, 13, [&fitting] { fitting.OnPaste(10); });
  page->Button("細", "細目・作業形態属性の貼り付け", 779, 0, 16, 13, [&fitting] { fitting.OnPaste(11); });
  page->Button("種", "ダクトボックスの種類", 795, 0, 16, 13, [&fitting] { fitting.OnPaste(13); });
  page->Button("寸", "サイズ属性の貼り付け", 811, 0, 16, 13, [&fitting] { fitting.OnPaste(12); });
  page->Sync();
  return page;
}
