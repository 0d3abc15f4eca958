#pragma once
/// Keeps a window that its own layout makes larger on its screen: when
/// the parts it holds need more room than it has (a bar shown, a taller
/// page), Qt grows it to their least size from its top-left corner; the
/// window then moves up and left as far as it must to stay inside the
/// screen's available area.  Its size and a place the user gave it are
/// not changed otherwise.

#include <QObject>

class QWidget;

class WindowOnScreen : public QObject {
 public:
  /// Watches `window` (a top-level widget); owned by it.
  explicit WindowOnScreen(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};
