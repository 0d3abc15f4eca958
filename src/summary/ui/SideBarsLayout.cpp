#include "summary/ui/SideBarsLayout.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "summary/SideBarHeights.h"
#include "summary/SideBarWidths.h"
#include "summary/ui/SummaryBar.h"

SideBarsLayout::SideBarsLayout(QMainWindow& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
}

SideBarsLayout& SideBarsLayout::Of(QMainWindow& window) {
  for (QObject* child : window.children())
    if (auto* layout = dynamic_cast<SideBarsLayout*>(child)) return *layout;
  return *new SideBarsLayout(window);
}

void SideBarsLayout::Watch(SummaryBar& bar) {
  bars_.emplace_back(&bar);
  bar.installEventFilter(this);
  WatchOthers();
  // Docked elsewhere or floated, the bar no longer has the width the user
  // gave it beside the drawing; the bars it leaves and joins fit again.
  auto moved = [this, &bar] {
    drags_.erase(&bar);
    FitSoon();
  };
  connect(&bar, &QDockWidget::dockLocationChanged, this, moved);
  connect(&bar, &QDockWidget::topLevelChanged, this, moved);
  connect(&bar, &QObject::destroyed, this, [this, &bar] {
    drags_.erase(&bar);
    sizesAtPress_.erase(&bar);
  });
}

void SideBarsLayout::WatchOthers() {
  for (QObject* child : window_.children()) {
    auto* dock = qobject_cast<QDockWidget*>(child);
    auto* toolBar = qobject_cast<QToolBar*>(child);
    if (!dock && !toolBar) continue;
    if (std::find(bars_.begin(), bars_.end(), child) != bars_.end() ||
        std::find(others_.begin(), others_.end(), child) != others_.end())
      continue;
    others_.emplace_back(static_cast<QWidget*>(child));
    child->installEventFilter(this);
    if (dock) {
      connect(dock, &QDockWidget::dockLocationChanged, this, &SideBarsLayout::FitSoon);
      connect(dock, &QDockWidget::topLevelChanged, this, &SideBarsLayout::FitSoon);
    } else {
      // Moved between the sides and the top or bottom, it turns.
      connect(toolBar, &QToolBar::orientationChanged, this, &SideBarsLayout::FitSoon);
      connect(toolBar, &QToolBar::topLevelChanged, this, &SideBarsLayout::FitSoon);
    }
  }
}

bool SideBarsLayout::BesideDrawing(const SummaryBar& bar) const {
  if (!bar.isVisible() || bar.isFloating() || !window_.centralWidget()) return false;
  const Qt::DockWidgetArea area = window_.dockWidgetArea(const_cast<SummaryBar*>(&bar));
  return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}

bool SideBarsLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    switch (event->type()) {
      case QEvent::Resize:
        FitSoon();
        break;
      case QEvent::MouseButtonPress: {
        // Where none of the window's parts lies, its own surface is the
        // separators between them: a press there starts the user's drag of
        // the docks' edges.
        const auto* press = static_cast<QMouseEvent*>(event);
        sizesAtPress_.clear();
        pressing_ = press->button() == Qt::LeftButton && !window_.childAt(press->position().toPoint());
        if (pressing_)
          for (const QPointer<SummaryBar>& bar : bars_)
            if (bar && BesideDrawing(*bar)) sizesAtPress_[bar] = bar->size();
        break;
      }
      case QEvent::MouseButtonRelease:
        if (pressing_) {
          window_.layout()->activate();
          const int view = window_.centralWidget() ? window_.centralWidget()->width() : 0;
          std::set<const SummaryBar*> higher;
          for (const QPointer<SummaryBar>& bar : bars_) {
            const auto pressed = sizesAtPress_.find(bar);
            if (!bar || pressed == sizesAtPress_.end() || !BesideDrawing(*bar)) continue;
            if (bar->width() != pressed->second.width()) drags_[bar] = Drag{bar->width(), view, window_.width()};
            if (bar->height() != pressed->second.height()) higher.insert(bar);
          }
          for (const std::vector<SummaryBar*>& column : Columns())
            if (std::any_of(column.begin(), column.end(), [&](SummaryBar* bar) { return higher.count(bar) > 0; }))
              userStacks_.insert(Stack(column));
          sizesAtPress_.clear();
          pressing_ = false;
          FitSoon();
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    FitSoon();
  }
  return QObject::eventFilter(watched, event);
}

void SideBarsLayout::FitSoon() {
  if (fitPending_) return;
  fitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    fitPending_ = false;
    Fit();
  });
}

std::vector<std::vector<SummaryBar*>> SideBarsLayout::Columns() const {
  std::vector<std::vector<SummaryBar*>> columns;
  for (const QPointer<SummaryBar>& bar : bars_) {
    if (!bar || !BesideDrawing(*bar)) continue;
    const Qt::DockWidgetArea area = window_.dockWidgetArea(bar);
    auto column = std::find_if(columns.begin(), columns.end(), [&](const std::vector<SummaryBar*>& c) {
      return window_.dockWidgetArea(c.front()) == area && c.front()->x() == bar->x();
    });
    if (column == columns.end())
      columns.push_back({bar});
    else
      column->push_back(bar);
  }
  return columns;
}

std::vector<SummaryBar*> SideBarsLayout::Stack(std::vector<SummaryBar*> column) {
  std::stable_sort(column.begin(), column.end(), [](const SummaryBar* a, const SummaryBar* b) { return a->y() < b->y(); });
  return column;
}

void SideBarsLayout::Fit() {
  WatchOthers();
  if (!window_.centralWidget() || !window_.isVisible() || pressing_) return;
  // What the events in hand did to the layout is done first.
  window_.layout()->activate();
  FitWidths();
  window_.layout()->activate();
  FitHeights();
}

void SideBarsLayout::FitWidths() {
  // The bars stacked in one column share its width.
  const std::vector<std::vector<SummaryBar*>> bars = Columns();
  if (bars.empty()) return;
  std::vector<SideColumn> columns;
  for (const std::vector<SummaryBar*>& stack : bars) {
    SideColumn& column = columns.emplace_back();
    for (const SummaryBar* bar : stack) {
      column.minimum = std::max({column.minimum, bar->minimumWidth(), bar->minimumSizeHint().width()});
      column.wanted = std::max(column.wanted, bar->WantedWidth());
      const auto drag = drags_.find(bar);
      if (drag != drags_.end() && drag->second.width > column.userWidth) {
        column.userWidth = drag->second.width;
        column.viewAtDrag = drag->second.view;
        column.windowAtDrag = drag->second.window;
      }
    }
  }
  // The other docks and tool bars beside the view keep their widths, a
  // column of docks or a line of tool bars as wide as its widest.
  std::map<int, int> dockColumns, toolBarLines;
  for (const QPointer<QWidget>& other : others_) {
    if (!other || !other->isVisible() || other->isWindow()) continue;
    if (auto* dock = qobject_cast<QDockWidget*>(other.data())) {
      const Qt::DockWidgetArea area = window_.dockWidgetArea(dock);
      if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea) continue;
      // In a column of summary bars, it takes their width.
      if (std::any_of(bars.begin(), bars.end(), [&](const std::vector<SummaryBar*>& c) {
            return window_.dockWidgetArea(c.front()) == area && c.front()->x() == dock->x();
          }))
        continue;
      int& width = dockColumns[dock->x()];
      width = std::max(width, dock->width());
    } else if (auto* toolBar = qobject_cast<QToolBar*>(other.data())) {
      const Qt::ToolBarArea area = window_.toolBarArea(toolBar);
      if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea) continue;
      int& width = toolBarLines[toolBar->x()];
      width = std::max(width, toolBar->width());
    }
  }
  int fixed = 0;
  for (const auto& [x, width] : dockColumns) fixed += width;
  for (const auto& [x, width] : toolBarLines) fixed += width;
  // What the view and the columns share is the window's width but those
  // and one separator per column of docks: beside the view on each side
  // with docks, and between two columns of a side.  (The view's width
  // would not do: made suddenly much narrower, the window may lay the view
  // out beyond its left edge at its old width.)
  const int separator = window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
  const int shared =
      window_.width() - fixed - static_cast<int>(columns.size() + dockColumns.size()) * separator;
  const std::vector<int> widths = FitSideColumns(window_.width(), shared, columns);
  QList<QDockWidget*> docks;
  QList<int> sizes;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (widths[i] == bars[i].front()->width()) continue;
    docks.push_back(bars[i].front());
    sizes.push_back(widths[i]);
  }
  if (!docks.isEmpty()) window_.resizeDocks(docks, sizes, Qt::Horizontal);
}

void SideBarsLayout::FitHeights() {
  std::set<std::vector<SummaryBar*>> kept;
  for (const std::vector<SummaryBar*>& column : Columns()) {
    if (column.size() < 2) continue;
    const std::vector<SummaryBar*> stack = Stack(column);
    // Heights the user dragged stand while the column holds the same bars.
    if (userStacks_.count(stack) > 0) {
      kept.insert(stack);
      continue;
    }
    int height = 0;
    std::vector<StackedBar> wants;
    for (const SummaryBar* bar : stack) {
      height += bar->height();
      wants.push_back(
          {std::max(bar->minimumHeight(), bar->minimumSizeHint().height()), bar->RowsHeight(), bar->WantedHeight()});
    }
    const std::vector<int> heights = FitStackedBars(height, wants);
    QList<QDockWidget*> docks;
    QList<int> sizes;
    bool changed = false;
    for (std::size_t i = 0; i < stack.size(); ++i) {
      docks.push_back(stack[i]);
      sizes.push_back(heights[i]);
      changed = changed || heights[i] != stack[i]->height();
    }
    if (changed) window_.resizeDocks(docks, sizes, Qt::Vertical);
  }
  // A column that changed since the user's drag fits again.
  userStacks_ = std::move(kept);
}
