#include "shell/ScreenRoom.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QVariant>
#include <QWindow>
#include <QWidget>
#include <algorithm>

#include "shell/ApplicationFilter.h"

namespace {

constexpr const char* kKeeperName = "DialogsOnScreenKeeper";
/// Where the keeper placed a dialog, while it is shown.
constexpr const char* kPlaced = "placedOnScreen";

QSize FrameOf(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

/// Qt's placing of a dialog that was not moved: centred over its parent.
struct DialogPlacing : QDialog {
  using QDialog::adjustPosition;
};

/// Keeps every dialog on its screen when it is shown.
class DialogsOnScreenKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes before the window is mapped, and before the
    // dialog's own, which places a dialog not yet moved: it is placed here
    // first, at its size on this screen, and then kept on the screen.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous()) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow()) return false;
    if (event->type() == QEvent::Hide) {
      // As after Qt's own placing, a dialog placed here is placed again
      // when it is shown again, unless it was moved.
      const QVariant placed = dialog->property(kPlaced);
      if (placed.isValid() && placed.toPoint() == dialog->pos()) dialog->setAttribute(Qt::WA_Moved, false);
      dialog->setProperty(kPlaced, QVariant());
      return false;
    }
    if (!dialog->testAttribute(Qt::WA_Moved)) {
      // A message box takes its size in its own show event, and keeps to
      // the screen itself: Qt places it.
      if (qobject_cast<QMessageBox*>(dialog)) return false;
      const QSize fits = dialog->size().boundedTo(RoomOf(*dialog).Inside());
      if (fits != dialog->size()) dialog->resize(fits);
      void (QDialog::*place)(QWidget*) = &DialogPlacing::adjustPosition;
      (dialog->*place)(dialog->parentWidget());
      KeepOnScreen(*dialog);
      dialog->setProperty(kPlaced, dialog->pos());
      return false;
    }
    KeepOnScreen(*dialog);
    return false;
  }
};

}  // namespace

ScreenRoom RoomOf(const QWidget& window) {
  ScreenRoom room;
  // A window not made yet will open on its parent's screen.
  const QWidget* parent = window.parentWidget();
  const QScreen* screen = window.windowHandle() || !parent ? window.screen() : parent->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) room.area = screen->availableGeometry();
  room.frame = FrameOf(window);
  if (room.frame.isNull() && parent) room.frame = FrameOf(*parent->window());
  return room;
}

QRect MovedOnto(QRect frame, const QRect& area) {
  frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.left() + area.width() - frame.width())));
  frame.moveTop(std::max(area.top(), std::min(frame.top(), area.top() + area.height() - frame.height())));
  return frame;
}

void MoveOnto(QWidget& window, QPoint wanted, const ScreenRoom& room) {
  if (room.area.isEmpty()) return;
  window.move(MovedOnto(QRect(wanted, window.size() + room.frame), room.area).topLeft());
}

void KeepOnScreen(QWidget& window) {
  const ScreenRoom room = RoomOf(window);
  if (room.area.isEmpty()) return;
  const QSize fits = window.size().boundedTo(room.Inside());
  // Not below the minimum size: Qt keeps to it.
  if (fits != window.size()) window.resize(fits);
  if (!room.area.contains(QRect(window.pos(), window.size() + room.frame))) MoveOnto(window, window.pos(), room);
}

void KeepDialogsOnScreen() { InstallApplicationFilterOnce<DialogsOnScreenKeeper>(kKeeperName); }
