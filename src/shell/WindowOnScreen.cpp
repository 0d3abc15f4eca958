#include "shell/WindowOnScreen.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect KeptOnScreen(const QRect& frame, const QRect& area) {
  QRect kept = frame;
  kept.moveLeft(std::min(frame.left(), std::max(area.left(), area.right() + 1 - frame.width())));
  kept.moveTop(std::min(frame.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
  return kept;
}

WindowOnScreen::WindowOnScreen(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
}

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize && window_.isVisible() &&
      !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    // Grown to its least width or height: the layout made it larger, not
    // the user (who cannot make it smaller than that).
    const auto* resize = static_cast<const QResizeEvent*>(event);
    const QSize now = resize->size(), before = resize->oldSize();
    const bool grownByLayout = (now.height() > before.height() && now.height() == window_.minimumHeight()) ||
                               (now.width() > before.width() && now.width() == window_.minimumWidth());
    if (grownByLayout && before.isValid() && window_.screen()) {
      const QRect frame = window_.frameGeometry();
      const QRect kept = KeptOnScreen(frame, window_.screen()->availableGeometry());
      if (kept.topLeft() != frame.topLeft()) window_.move(kept.topLeft());
    }
  }
  return QObject::eventFilter(watched, event);
}
