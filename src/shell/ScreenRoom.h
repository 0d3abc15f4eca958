#pragma once
/// Windows kept on their screen's available area: a dialog that would open
/// larger than the area is made as small as fits (its layout and scroll
/// areas shrink), and one that would open or grow past its edge is moved
/// onto it.  Where the screen has room, a window keeps its size and place.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

/// The room of a window on its screen.
struct ScreenRoom {
  /// The screen's available area; empty when there is no screen.
  QRect area;
  /// What the window's frame adds to its size.  A window not shown yet has
  /// no frame: it will have one like its parent window's.
  QSize frame;
  /// The largest size of the window's contents that keeps its frame on the
  /// area.
  QSize Inside() const { return area.size() - frame; }
};

ScreenRoom RoomOf(const QWidget& window);

/// `frame` (a window's outer rectangle) moved onto `area` as little as it
/// takes: its top left corner on the area when it is larger.
QRect MovedOnto(QRect frame, const QRect& area);

/// Moves `window` to `wanted`, or as near to it as keeps its frame on the
/// room's area (its top left corner on it when it is larger).
void MoveOnto(QWidget& window, QPoint wanted, const ScreenRoom& room);

/// A window larger than its room is made as small as fits, or as its
/// minimum size allows; one not wholly on the area is moved onto it, as
/// little as it takes.
void KeepOnScreen(QWidget& window);

/// From now on every dialog of the application is kept on its screen as it
/// is shown.  Once per application; later calls do nothing.
void KeepDialogsOnScreen();
