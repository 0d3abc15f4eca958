/*
 * Draws the text style and line type buttons, runs their menus, and opens the text anchor dialog.
 * A click on a style button fills a fresh menu from the host's current state, waits for a choice
 * and passes its number to the owner's callback; the button itself stores nothing. The two style
 * buttons paint straight from the host's records, so a repaint is enough to update them. The
 * anchor button keeps its caption as text and needs Sync after a change.
 */
#include "toolbars/ui/TextPickers.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>

#include "catalog/ui/PenButtons.h"
#include "geometry/canvas/CanvasGeometry.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/TextSettings.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/PageDialogs.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

/// Background, grey frame and a sunken look while pressed.
void PaintButtonFrame(QPushButton& button, QPainter& painter) {
  // One pixel smaller each way because drawRect with a thin pen reaches one pixel past the
  // rectangle: for a 100 by 20 button the box is 99 by 19 and the frame still fits inside.
  const QRect box = button.rect().adjusted(0, 0, -1, -1);
  painter.fillRect(box, button.palette().button());
  painter.setPen(button.isDown() ? button.palette().dark().color() : QColor(128, 128, 128));
  painter.drawRect(box);
}

/// Pops the menu up below the button and returns the chosen item's number,
/// -1 for none; the current command redraws its preview afterwards.
int PopUpBelow(QPushButton& button, ToolHost& host, const std::function<void(QMenu&)>& fill) {
  QMenu menu(&button);
  fill(menu);
  QAction* chosen = menu.exec(button.mapToGlobal(button.rect().bottomLeft()));
  // Runs after a cancelled menu too. The chosen action belongs to the local menu, so its number
  // must be read before this function returns.
  host.SetRedrawCountdown(0);
  return chosen ? chosen->data().toInt() : -1;
}

}  // namespace

CMojiStyleBtn::CMojiStyleBtn(ToolHost& host, std::function<QColor(int)> paletteColor, QWidget* parent)
    : QPushButton(parent), host_(host), paletteColor_(std::move(paletteColor)) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (!host_.Document()) return;
    const int style = PopUpBelow(*this, host_, [this](QMenu& menu) { FillMenu(menu); });
    // Zero is a real choice, the free size, so only the negative result counts as cancelled.
    if (style >= 0 && onStyle) onStyle(style);
  });
}

void CMojiStyleBtn::FillMenu(QMenu& menu) const {
  const CTORMELINDoc* doc = host_.Document();
  if (!doc) return;
  const int current = TextStyleIndex(host_.Records().TextKindNumber);
  for (int style = 0; style <= 10; ++style) {
    const QString caption = (style == 0 ? QStringLiteral("任意サイズ  ") : QString()) + Q(TextStyleCaption(*doc, style));
    QPixmap swatch(7, 14);
    swatch.fill(paletteColor_ ? paletteColor_(TextStyleOf(*doc, style).colorNo) : QColor(Qt::white));
    QAction* action = menu.addAction(QIcon(swatch), caption);
    action->setData(style);
    action->setCheckable(true);
    action->setChecked(style == current);
  }
}

void CMojiStyleBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintButtonFrame(*this, painter);
  // The frame is already painted, so without a document the button shows an empty face.
  const CTORMELINDoc* doc = host_.Document();
  if (!doc) return;
  const int style = TextStyleIndex(host_.Records().TextKindNumber);
  const QColor colour = paletteColor_ ? paletteColor_(TextStyleOf(*doc, style).colorNo) : QColor(Qt::white);
  // At least one pixel high however low the button is: height 20 gives 14, height 5 gives 1. The
  // stripe covers x 3 to 9 and the text starts at 14.
  painter.fillRect(QRect(3, 3, 7, std::max(1, height() - 6)), colour);
  painter.setPen(Qt::black);
  painter.drawText(rect().adjusted(14, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(TextStyleCaption(*doc, style)));
}

CMojiKitenBtn::CMojiKitenBtn(ToolHost& host, QWidget* parent) : QPushButton(parent), host_(host) { Sync(); }

void CMojiKitenBtn::Sync() { setText(Q(TextAnchorCaption(host_.Records().TextAnchor))); }

CPenStyleBtn::CPenStyleBtn(ToolHost& host, std::function<QColor(int)> paletteColor, QWidget* parent)
    : QPushButton(parent), host_(host), paletteColor_(std::move(paletteColor)) {
  connect(this, &QPushButton::clicked, this, [this] {
    if (!host_.Document()) return;
    const int item = PopUpBelow(*this, host_, [this](QMenu& menu) { FillMenu(menu); });
    if (item >= 0 && onItem) onItem(item);
  });
}

void CPenStyleBtn::FillMenu(QMenu& menu) const {
  const int checked = host_.Pages().Pen.CheckedLineTypeItem();
  // This menu is just a source of icons, texts and check marks. It is destroyed at the end of the
  // function together with its actions, so each entry is rebuilt in `menu`. Subtracting
  // kFirstCommand turns a command number into an item number from 0, the form onItem receives.
  CPenStyleMenu types(checked + 1);
  for (QAction* type : types.actions()) {
    QAction* action = menu.addAction(type->icon(), type->text());
    action->setData(type->data().toInt() - CPenStyleMenu::kFirstCommand);
    action->setCheckable(true);
    action->setChecked(type->isChecked());
  }
}

void CPenStyleBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CDataSen& pen = host_.Records().PenTemplate();
  const QColor colour = paletteColor_ ? paletteColor_(pen.penColour) : QColor(Qt::black);
  penbuttons::PaintStyleButton(painter, rect(), colour, 1, pen.penStyle, isDown(), palette().button().color());
}

void ChooseTextAnchor(ToolHost& host, PageDialogs& dialogs) {
  CTORMELINDoc* doc = host.Document();
  if (!doc) return;
  // The dialog edits this local copy; a cancel leaves the settings untouched.
  TextAnchorSettings settings = CurrentTextAnchor(host.Records(), *doc);
  if (!dialogs.EditTextAnchor(settings)) return;
  host.Pages().Moji.ApplyAnchor(settings);
}
