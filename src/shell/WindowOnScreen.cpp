#include "shell/WindowOnScreen.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include "shell/ScreenRoom.h"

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
    if (grownByLayout && before.isValid()) MoveOnto(window_, window_.pos(), RoomOf(window_));
  }
  return QObject::eventFilter(watched, event);
}
