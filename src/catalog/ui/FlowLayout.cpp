/*
 * Lays out items in wrapping rows and reports the height they need. Arrange serves both jobs:
 * heightForWidth runs it to measure, setGeometry to place the items, so the two follow the same
 * rules. Items that report isEmpty, such as hidden widgets, take no space.
 */
#include "catalog/ui/FlowLayout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing, int rowSpacing)
    : QLayout(parent), spacing_(spacing), rowSpacing_(rowSpacing) {}

// The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
  invalidate();
}

void FlowLayout::insertItem(int index, QLayoutItem* item) {
  // An index below 0 inserts at the front, one beyond the end appends.
  items_.insert(std::clamp(index, 0, count()), item);
  invalidate();
}

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
  const QMargins margins = contentsMargins();
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize size = item->sizeHint();
    width += (width > 0 ? spacing_ : 0) + size.width();
    height = std::max(height, size.height());
  }
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize FlowLayout::minimumSize() const {
  const QMargins margins = contentsMargins();
  int width = 0;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) width = std::max(width, item->minimumSize().width());
  width += margins.left() + margins.right();
  return {width, heightForWidth(width)};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  int x = area.x(), y = area.y(), rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // The hint is capped at the available width, but the item's minimum wins even if it sticks
    // out.
    const int width = std::max(std::min(hint.width(), area.width()), item->minimumSize().width());
    const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : hint.height();
    // The first test keeps an item that is too wide from leaving an empty row above it. With width
    // 100, spacing 10 and row spacing 4, items 60, 30 and 50 wide and 20 high get x = 0, 70 and
    // then 0 at y = 24: 70 + 30 just fits, 110 + 50 does not.
    if (x > area.x() && x + width > area.x() + area.width()) {
      x = area.x();
      y += rowHeight + rowSpacing_;
      rowHeight = 0;
    }
    if (apply) item->setGeometry(QRect(x, y, width, height));
    x += width + spacing_;
    rowHeight = std::max(rowHeight, height);
  }
  const QMargins margins = contentsMargins();
  // y already includes the top margin, so only the bottom one is added.
  return y + rowHeight - rect.y() + margins.bottom();
}
