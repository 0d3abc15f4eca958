#pragma once
/// A layout that places its items left to right and starts a new row where
/// the next item no longer fits the width, so that its height follows its
/// width.  An item wider than the whole width gets the whole width and,
/// when its own height follows its width, the height it needs there.

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
 public:
  /// `spacing`: the pixels between two items of a row; `rowSpacing`:
  /// between two rows.
  FlowLayout(QWidget* parent, int spacing, int rowSpacing);
  ~FlowLayout() override;
  FlowLayout(const FlowLayout&) = delete;
  FlowLayout& operator=(const FlowLayout&) = delete;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  /// Puts an item at this index (from 0) of the order.
  void insertItem(int index, QLayoutItem* item);

  /// Every item in one row.
  QSize sizeHint() const override;
  /// The widest item alone in its row.
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  /// Places the items in `rect` (only measures when `apply` is false) and
  /// returns the height they take.
  int Arrange(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
  int spacing_;
  int rowSpacing_;
};
