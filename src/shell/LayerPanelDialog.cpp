/*
 * Shows sixteen cached thumbnails in a grid and turns mouse gestures on them into changes of the
 * drawing's layer state. The constructor fits the cell size to the screen first, since the
 * thumbnails are rendered at that size and painting copies them unscaled. A press remembers its
 * cell, and the release decides between a label edit, a click and a drag, then asks the model for
 * the effect. The model's answer selects a plain repaint, a new rendering or closing. Renaming and
 * scale edits go through dialogs and end in a new rendering.
 */
#include "shell/LayerPanelDialog.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "dialogs/CInputBox.h"
#include "document/Thumbnails.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/util/TextHelpers.h"
#include "model/CTORMELINDoc.h"
#include "shell/FrameDialogs.h"
#include "shell/ScreenRoom.h"
#include "shell/StatusPaneTexts.h"

namespace {

const QColor kOrange(255, 128, 0);

}  // namespace

// The font is set before anything measures a label, and FitToScreen runs before RenderThumbnails
// because the images take their size from cell_.
CShowLayerDlg::CShowLayerDlg(const std::string& title, bool groups, CTORMELINDoc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), model_(doc, groups), canvas_(std::make_unique<TDPrnCanvas2d>()) {
  setWindowTitle(QString::fromStdString(title));
  labelFont_ = QFont(QStringLiteral("ＭＳ ゴシック"));
  labelFont_.setPixelSize(13);
  setFont(labelFont_);
  FitToScreen(parent ? parent->geometry().topLeft() + QPoint(5, 5) : QPoint());
  RenderThumbnails();
}

// Defaulted here and not in the header, where TDPrnCanvas2d is only declared and unique_ptr could
// not delete it.
CShowLayerDlg::~CShowLayerDlg() = default;

void CShowLayerDlg::FitToScreen(QPoint wanted) {
  const ScreenRoom room = RoomOf(*this);
  // With no known screen area the cells keep their full size, kPanelCellSize.
  if (!room.area.isEmpty()) cell_ = FitPanelCells(room.Inside().width(), room.Inside().height(), kPanelCellSize);
  setFixedSize(4 * cell_.width, 4 * cell_.height);
  if (parentWidget()) MoveOnto(*this, wanted, room);
}

// Cells run row by row: k = 6 gives column 2, row 1.
QRect CShowLayerDlg::CellRect(int k) const {
  return QRect((k % 4) * cell_.width, (k / 4) * cell_.height, cell_.width, cell_.height);
}

int CShowLayerDlg::CellAt(QPoint point) const {
  // A release can lie outside the dialog after a drag, and then no cell matches and the result is
  // -1.
  for (int k = 0; k < 16; ++k)
    if (CellRect(k).contains(point)) return k;
  return -1;
}

bool CShowLayerDlg::InLabel(int k, QPoint point) const {
  const QFontMetrics metrics(labelFont_);
  const QString text = QString::fromStdString(model_.LabelAreaText(k));
  const QRect cell = CellRect(k);
  // The width is capped at the cell, so a long name cannot claim clicks meant for the neighbour on
  // its right.
  const QRect label(cell.topLeft(), QSize(std::min(metrics.horizontalAdvance(text), cell.width()), metrics.height()));
  return label.contains(point);
}

QString CShowLayerDlg::ShownLabel(int k) const {
  // Within the cell, one pixel clear of its right edge.
  return QFontMetrics(labelFont_).elidedText(QString::fromStdString(model_.Label(k)), Qt::ElideRight,
                                             CellRect(k).width() - 4);
}

void CShowLayerDlg::RenderThumbnails() {
  const QSize size(cell_.width, cell_.height);
  const int group = doc_.WriteLayerGroup();
  for (int k = 0; k < 16; ++k) {
    // A layer of -1 asks for the picture of group k as a whole; otherwise k is a layer of the
    // write group.
    thumbnails_[static_cast<std::size_t>(k)] = model_.Groups() ? RenderLayerThumbnail(doc_, *canvas_, size, k, -1)
                                                               : RenderLayerThumbnail(doc_, *canvas_, size, group, k);
  }
  ++renderings_;
  update();
}

bool CShowLayerDlg::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QDialog::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int k = CellAt(help->pos());
  std::string tip;
  if (k >= 0 && InLabel(k, help->pos())) {
    tip = NameTip(model_.Name(k));
    // NameTip has nothing to add here, but the label was elided, so the tip gives the name in
    // full.
    if (tip.empty() && ShownLabel(k) != QString::fromStdString(model_.Label(k))) tip = TipText(model_.Name(k));
  }
  if (tip.empty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
  }
  return true;
}

void CShowLayerDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(labelFont_);
  const QFontMetrics metrics(labelFont_);
  for (int k = 0; k < 16; ++k) {
    const QRect cell = CellRect(k);
    painter.drawImage(cell.topLeft(), thumbnails_[static_cast<std::size_t>(k)]);
    const bool write = model_.IsWrite(k);
    const QString label = ShownLabel(k);
    const QRect labelRect(cell.left() + 3, cell.top() + 3, metrics.horizontalAdvance(label), metrics.height() + 1);
    painter.fillRect(labelRect, write ? kOrange : QColor(Qt::white));
    painter.setPen(write ? QColor(Qt::white) : QColor(Qt::black));
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignTop, label);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height. In a
    // 200-pixel cell this inset therefore covers pixels 1 to 198, just inside the black frame.
    const QRect inset = cell.adjusted(1, 1, -2, -2);
    // Layers mark their protection across the whole cell, groups inside.
    const QRect marks = model_.Groups() ? inset : cell;
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    const std::uint32_t protect = model_.Protect(k);
    // Protection 1 draws one diagonal and 2 draws both, making a cross.
    if (protect == 2) painter.drawLine(marks.topLeft(), marks.bottomRight());
    if (protect >= 1) painter.drawLine(marks.topRight(), marks.bottomLeft());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    if (write) {
      painter.setPen(QPen(kOrange, 1));
      painter.drawRect(inset);
      painter.drawRect(inset.adjusted(1, 1, -1, -1));
    }
  }
}

void CShowLayerDlg::mousePressEvent(QMouseEvent* event) {
  pressCell_ = CellAt(event->position().toPoint());
  QDialog::mousePressEvent(event);
}

void CShowLayerDlg::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const int k = CellAt(point);
  // Reset with every release, so a press serves for one gesture only.
  const int pressed = std::exchange(pressCell_, -1);
  if (k < 0) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  if (event->button() == Qt::LeftButton) {
    // Tested before the click on the cell, so a name can be edited without changing the item's
    // state.
    if (InLabel(k, point)) {
      Rename(k);
      return;
    }
    if (pressed == k) {
      const PanelResult result = model_.LeftClick(k, shift, ctrl);
      if (result == PanelResult::Close) {
        accept();
        return;
      }
      // A click needs no new thumbnails, as the state marks are drawn over the cached images.
      if (result != PanelResult::None) update();
    } else if (pressed >= 0 && model_.Drag(pressed, k) == PanelResult::Render) {
      RenderThumbnails();
    }
  } else if (event->button() == Qt::RightButton) {
    if (InLabel(k, point)) {
      if (model_.Groups()) EditNameAndScale(k);
      return;
    }
    if (pressed == k && model_.RightClick(k, shift) != PanelResult::None) update();
  }
}

void CShowLayerDlg::Rename(int k) {
  const bool groups = model_.Groups();
  const auto name = CInputBox::Ask(this, "入力", groups ? kPanelGroupNamePrompt : kPanelLayerNamePrompt,
                                   groups ? PanelGroupNamePresets() : PanelLayerNamePresets(), model_.Name(k));
  if (!name) return;
  model_.Rename(k, *name);
  RenderThumbnails();
}

void CShowLayerDlg::EditNameAndScale(int k) {
  GroupScaleDialogValues values;
  values.name = model_.Name(k);
  values.scaleText = FormatScaleForEdit(doc_.GroupDrawScale[static_cast<std::size_t>(k)]);
  // The dialog overwrites scaleText, so the text first shown is kept apart and passed on for
  // comparison with what comes back.
  const std::string shown = values.scaleText;
  QtFrameDialogs dialogs(this);
  if (!dialogs.EditGroupScale(values)) return;
  ApplyGroupNameAndScale(doc_, k, values.name, values.scaleText, shown, values.keepPaperSize);
  RenderThumbnails();
}
