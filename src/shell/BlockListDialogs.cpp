// The block thumbnails ("ブロックリスト", pages of 16) and the block list of
// Ctrl+G ("ブロックリスト", the blocks in use with their counts).
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/CInputBox.h"
#include "document/Thumbnails.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "model/DocumentHost.h"
#include "shell/BlockListDialogs.h"
#include "shell/ScreenRoom.h"
#include "shell/ViewDialogs.h"

// The order of the steps matters: the buttons exist before FitToScreen, which places them, and the
// cell size is settled before RenderPage, which makes the images in that size.
CShowBlockListDlg::CShowBlockListDlg(const std::string& title, CTORMELINDoc* doc, QWidget* parent)
    : QDialog(parent), doc_(doc), pages_(doc), canvas_(std::make_unique<TDPrnCanvas2d>()) {
  setWindowTitle(QString::fromStdString(title) + QStringLiteral("ブロックリスト"));
  labelFont_ = QFont(QStringLiteral("ＭＳ ゴシック"));
  labelFont_.setPixelSize(13);
  previous_ = new QPushButton(QStringLiteral("前ページ (&P)"), this);
  next_ = new QPushButton(QStringLiteral("次ページ (&N)"), this);
  FitToScreen(parent ? parent->geometry().topLeft() + QPoint(5, 5) : QPoint());
  // A push button in a dialog is auto-default unless told otherwise, and Enter could then turn the
  // page.
  previous_->setAutoDefault(false);
  next_->setAutoDefault(false);
  connect(previous_, &QPushButton::clicked, this, [this] {
    pages_.PreviousPage();
    RenderPage();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    pages_.NextPage();
    RenderPage();
  });
  RenderPage();
}

// Defined here, where TDPrnCanvas2d is a complete type, as the unique_ptr member needs to delete
// it; the header only declares the class.
CShowBlockListDlg::~CShowBlockListDlg() = default;

// Sizes the dialog as four by four cells plus the button row: 840 by 660 pixels with full cells of
// 210 by 156. When the screen area is empty the cells keep their current size, and without a
// parent the dialog is not moved.
void CShowBlockListDlg::FitToScreen(QPoint wanted) {
  const ScreenRoom room = RoomOf(*this);
  if (!room.area.isEmpty())
    cell_ = FitPanelCells(room.Inside().width(), room.Inside().height() - kButtonRow, kFullCell);
  setFixedSize(4 * cell_.width, 4 * cell_.height + kButtonRow);
  const int w = cell_.width, top = 4 * cell_.height + 3;
  previous_->setGeometry(2 * w + w / 2, top, w * 3 / 4, kButtonRow - 6);
  next_->setGeometry(3 * w + w / 4, top, w * 3 / 4, kButtonRow - 6);
  if (parentWidget()) MoveOnto(*this, wanted, room);
}

// Cells run row by row from the top left, so cell 6 is column 2 of row 1 and starts at (420, 156)
// at full size.
QRect CShowBlockListDlg::CellRect(int k) const {
  return QRect((k % 4) * cell_.width, (k / 4) * cell_.height, cell_.width, cell_.height);
}

// Renders the sixteen images once and keeps them, so that a repaint only copies them. Without this
// call after a page change the old page's images would stay on screen.
void CShowBlockListDlg::RenderPage() {
  const QSize size(cell_.width, cell_.height);
  for (int k = 0; k < 16; ++k) {
    thumbnails_[static_cast<std::size_t>(k)] =
        doc_ ? RenderBlockThumbnail(*doc_, *canvas_, size, pages_.NumberAt(k)) : QImage(size, QImage::Format_RGB32);
    if (!doc_) thumbnails_[static_cast<std::size_t>(k)].fill(Qt::white);
  }
  update();
}

void CShowBlockListDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(labelFont_);
  for (int k = 0; k < 16; ++k) {
    const QRect cell = CellRect(k);
    painter.drawImage(cell.topLeft(), thumbnails_[static_cast<std::size_t>(k)]);
    if (const auto label = pages_.Label(k)) {
      painter.setPen(doc_ ? ThumbnailTextColour(*canvas_) : QColor(Qt::black));
      painter.drawText(cell.adjusted(3, 3, 3, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(*label));
    }
    painter.setPen(QColor(160, 160, 160));
    // An outline one pixel wide reaches one pixel beyond the rectangle's width and height; the
    // reduction keeps it inside the cell.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
}

void CShowBlockListDlg::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  int k = -1;
  for (int i = 0; i < 16; ++i)
    if (CellRect(i).contains(point)) k = i;
  if (k < 0) return;
  if (event->button() == Qt::LeftButton) {
    // An empty thumbnail chooses nothing.
    if (const auto number = pages_.Choose(k)) {
      chosen_ = *number;
      accept();
    }
  } else if (event->button() == Qt::RightButton) {
    const auto text = pages_.RenameText(k);
    if (!text) return;
    const auto typed = CInputBox::Ask(this, "入力", "新しい名前を入力してください", {}, *text);
    if (!typed) return;
    // A rename is an edit of the drawing: one undo step, and the drawing
    // is marked modified.
    const bool renamed = doc_ ? doc_->ChangeInOneStep(ViewUpdate::ShowCached, [&] { return pages_.Rename(k, *typed); })
                              : pages_.Rename(k, *typed);
    // Labels are read from pages_ at each paint, so a repaint is enough and the thumbnails are not
    // rendered again.
    if (renamed) {
      renamed_ = true;
      update();
    }
  }
}

CGroupListDlg::CGroupListDlg(CTORMELINDoc* doc, ScreenPosition position, QWidget* parent)
    : QDialog(parent, Qt::Tool), doc_(doc) {
  setWindowTitle(QStringLiteral("ブロックリスト"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("blockRows"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QString(), QStringLiteral("名前"), QStringLiteral("数量")});
  list_->setColumnWidth(0, 30);
  list_->setColumnWidth(1, 150);
  list_->setColumnWidth(2, 60);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (const UsedBlockRow& row : UsedBlockRows(doc)) {
    auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(row.number), QString::fromStdString(row.name),
                                             QString::fromStdString(row.count)});
    // Column 0 shows the number as text; the numeric one is kept in the item's user data, where
    // the selection handler reads it back.
    item->setData(0, Qt::UserRole, row.blockNumber);
    item->setTextAlignment(2, Qt::AlignRight);
  }
  layout->addWidget(list_);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  // Follows the current row, so the arrow keys select in the drawing as clicks do. The item is
  // null when no row is current.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item || !doc_) return;
    doc_->SelectBlocksByNumber(item->data(0, Qt::UserRole).toUInt(), 1, 0);
    if (DocumentHost* host = doc_->Host()) host->UpdateAllViews(ViewUpdate::ShowCached);
  });
  resize(280, 300);
  // The window's own corner is kept and put back, so it stays where it was.
  move(position.x, position.y);
}

ScreenPosition CGroupListDlg::Position() const { return ScreenPosition{pos().x(), pos().y()}; }

std::optional<ScreenPosition> QtViewDialogs::ShowBlockList(CTORMELINDoc& document, ScreenPosition position) {
  CGroupListDlg dialog(&document, position, parent_);
  // The close button and a double click both accept; Escape or the title bar's close rejects, and
  // then no position is returned.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Position();
}

std::optional<int> QtViewDialogs::ChooseBlock(CTORMELINDoc& document, const std::string& title, int) {
  CShowBlockListDlg dialog(title, &document, parent_);
  // The dialog accepts after a click has stored the block number, so an accepted result has a
  // value. Cancelling returns nothing, but renames made before it stay.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}
