#pragma once
/// The block thumbnails, 16 a page (`CShowBlockListDlg`): a left click
/// chooses a block and closes, a right click renames one; on a screen too
/// small for its full size its cells are smaller alike, so that it stays
/// on the screen.  And the block
/// list of Ctrl+G (`CGroupListDlg`): the blocks in use with their counts,
/// a row selects the block's insertions in the drawing.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "document/BlockLists.h"
#include "document/Thumbnails.h"
#include "shell/ViewDialogs.h"

class CTORMELINDoc;
class QPushButton;
class QTreeWidget;
class TDPrnCanvas2d;

class CShowBlockListDlg : public QDialog {
 public:
  /// A cell's full size, and the height of the row of buttons below the
  /// cells.
  static constexpr PanelCellSize kFullCell{210, 156};
  static constexpr int kButtonRow = 36;

  /// The caption is `title` followed by "ブロックリスト".
  CShowBlockListDlg(const std::string& title, CTORMELINDoc* doc, QWidget* parent);
  ~CShowBlockListDlg() override;

  /// The block clicked; nothing until one is.
  std::optional<int> Chosen() const { return chosen_; }
  const BlockThumbnailPages& Pages() const { return pages_; }
  const QImage& Thumbnail(int k) const { return thumbnails_[static_cast<std::size_t>(k)]; }
  /// Cell k's place in the dialog, and its centre.
  QRect CellRect(int k) const;
  QPoint CellCentre(int k) const { return CellRect(k).center(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  /// The cells as large as the screen's available area leaves room for,
  /// and the dialog at `wanted`, or as near to it as keeps it on the
  /// screen.
  void FitToScreen(QPoint wanted);
  void RenderPage();

  CTORMELINDoc* doc_;
  BlockThumbnailPages pages_;
  std::unique_ptr<TDPrnCanvas2d> canvas_;
  std::array<QImage, 16> thumbnails_;
  QFont labelFont_;
  PanelCellSize cell_ = kFullCell;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  std::optional<int> chosen_;
  bool renamed_ = false;
};

class CGroupListDlg : public QDialog {
 public:
  /// Opens with its window corner at `position`.
  CGroupListDlg(CTORMELINDoc* doc, ScreenPosition position, QWidget* parent);
  /// Where its window corner is now.
  ScreenPosition Position() const;

 private:
  CTORMELINDoc* doc_;
  QTreeWidget* list_ = nullptr;
};
