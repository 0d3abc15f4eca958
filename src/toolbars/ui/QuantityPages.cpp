/*
 * Builds the tool bar's quantity pages: a PageWidget is created on a page object from the host,
 * filled with bound controls and synced once at the end. All three pages share one block of name,
 * spec, multiplier and paste controls, and the count page adds unit, angle and text settings. User
 * events run through lambdas into the page object. These hold references to the page, host and
 * dialogs, so those objects must outlive the widget.
 */
#include "toolbars/ui/QuantityPages.h"

#include <QPushButton>
#include <QToolButton>

#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/TextPickers.h"

namespace {

/// Where the name, browser, spec, multiplier and paste controls stand.
struct QuantityLayout {
  // Filled by position from a braced list of ten plain ints, so a reordered field still compiles
  // and silently moves controls. All values are dialog units.
  int nameX, nameW, browserX, specLabelX, specX, specW, timesX, multiplierX, multiplierW, pasteX;
};

/// The controls every quantity page has.
void AddQuantityControls(PageWidget& page, QuantityPageBase& quantity, const QuantityLayout& at) {
  page.Label("名称", at.nameX - 19, 3, 19, 8);
  // Typing alone reaches no handler here: the text is acted on when the field loses focus or Enter
  // is pressed, while a pick from the list acts at once.
  FlatCombo* name = page.Combo(quantity.Name, at.nameX, 1, at.nameW, [&quantity](FieldEvent e) {
    if (e == FieldEvent::SelectionChanged) quantity.OnSelChangeName();
    if (e == FieldEvent::FocusLost) quantity.OnKillFocusName();
  });
  name->setObjectName(QStringLiteral("Name"));
  name->onEnter = [&quantity] { quantity.OnNameEnter(); };
  page.Button("...", "", at.browserX, 2, 15, 12, [&quantity] { quantity.OnNameReference(); });
  page.Group();
  page.Label("適用", at.specLabelX, 3, 17, 8);
  page.Combo(quantity.Spec, at.specX, 1, at.specW, [](FieldEvent) {})->setObjectName(QStringLiteral("Spec"));
  page.Group();
  page.Label("×", at.timesX, 3, 8, 8);
  page.Combo(quantity.Multiplier, at.multiplierX, 1, at.multiplierW, [](FieldEvent) {})
      ->setObjectName(QStringLiteral("Multiplier"));
  page.Group();
  page.Button("全", "全属性の貼り付け", at.pasteX, 1, 16, 13, [&quantity] { quantity.OnPasteAttributes(); });
}

}  // namespace

PageWidget* MakeKosuuPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgKosuu& count = host.Pages().Kosuu;
  auto* page = new PageWidget(count, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgKosuu"));
  AddQuantityControls(*page, count, {26, 192, 218, 241, 260, 189, 458, 468, 45, 707});
  // This group starts after the paste button's although it stands left of it (523 against 707);
  // the page orders groups by place, not by creation.
  page->Group();
  page->Label("単位文字", 523, 3, 34, 8);
  page->Combo(count.Unit, 556, 1, 62, [](FieldEvent) {})->setObjectName(QStringLiteral("Unit"));
  page->Group();
  page->Label("角度", 638, 3, 17, 8);
  FlatCombo* angle = page->Combo(count.Angle, 657, 1, 43, [&count](FieldEvent e) { count.OnAngle(e); },
                                  [&count] { count.OnAngleEnter(); });
  angle->setObjectName(QStringLiteral("Angle"));
  // The page adds only the angles it takes.
  angle->AppendOnEnter = false;
  // The text settings: a second row.
  page->Group(20);
  auto* style = new CMojiStyleBtn(host, metrics.paletteColor, page);
  style->onStyle = [&count](int n) { count.SetTextStyle(n); };
  page->Place(style, 3, 21, 124, 12, [style] { style->update(); });
  auto* anchor = new CMojiKitenBtn(host, page);
  // ChooseTextAnchor does not report a cancel, so the refresh follows in either case.
  QObject::connect(anchor, &QPushButton::clicked, page, [&host, &dialogs, &count] {
    ChooseTextAnchor(host, dialogs);
    count.Refresh();
  });
  page->Place(anchor, 201, 21, 49, 12, [anchor] { anchor->Sync(); });
  page->Check("縦字", 255, 22, 31, 9, [&count] { return count.Vertical; },
              [&count](bool on) { count.OnVerticalText(on); });
  // Comes last because a sync reaches just the controls and callbacks registered before it.
  page->Sync();
  return page;
}

namespace {

/// A page that has only the common controls.
PageWidget* MakePlainQuantityPage(QuantityPageBase& quantity, const char* name,
                                  const QuantityLayout& at, const PageMetrics& metrics, QWidget* parent) {
  auto* page = new PageWidget(quantity, metrics, parent);
  page->setObjectName(QString::fromUtf8(name));
  AddQuantityControls(*page, quantity, at);
  page->Sync();
  return page;
}

}  // namespace

PageWidget* MakeKosuu2Page(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  // The multiplier ends at 428 + 89 = 517, which leaves 3 units before the paste button at 520.
  return MakePlainQuantityPage(host.Pages().Kosuu2, "CToolDlgKosuu2",
                               {26, 166, 191, 218, 236, 176, 417, 428, 89, 520}, metrics, parent);
}

PageWidget* MakeSunpouMensekiPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  return MakePlainQuantityPage(host.Pages().SunpouMenseki, "CToolDlgSunpouMenseki",
                               {24, 176, 199, 221, 241, 165, 411, 422, 83, 510}, metrics, parent);
}
