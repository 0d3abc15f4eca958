#include "catalog/ui/MessageBoxes.h"

#include <QLayout>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <string>

#include "geometry/util/TextHelpers.h"

namespace {

/// A message box that shows its text cut (ShownMessage), and fewer lines of
/// it when even those would make it taller than its screen.
class FittedMessageBox : public QMessageBox {
 public:
  FittedMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                   QMessageBox::StandardButtons buttons, QWidget* parent)
      : QMessageBox(icon, caption, QString(), buttons, parent), whole_(text.toStdString()) {
    // The text is data: a path or a file's contents must not be read as markup.
    setTextFormat(Qt::PlainText);
    Fit();
  }

 protected:
  void showEvent(QShowEvent* event) override {
    // The box takes its size here, before it is on the screen.
    QMessageBox::showEvent(event);
    Fit();
  }

 private:
  void Fit() {
    for (int lines = kShownMessageLines;;) {
      const std::string shown = ShownMessage(whole_, lines);
      setText(QString::fromStdString(shown));
      if (shown != whole_ && detailedText().isEmpty()) setDetailedText(QString::fromStdString(whole_));
      if (!isVisible() || lines <= 2 || height() <= Room()) return;
      // The height grows about with the lines.
      lines = std::clamp(lines * Room() / height(), 2, lines - 1);
    }
  }

  /// The height the box may take on its screen, within its frame and with
  /// its details shown.
  int Room() const {
    const QScreen* screen = this->screen();
    if (!screen) return height();
    int room = screen->availableGeometry().height() - (frameGeometry().height() - height());
    if (const auto* details = findChild<QTextEdit*>(); details && details->parentWidget()->isHidden())
      room -= details->parentWidget()->sizeHint().height() + std::max(0, layout()->spacing());
    return room;
  }

  std::string whole_;
};

}  // namespace

int ExecMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                   QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
  FittedMessageBox box(icon, caption, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return box.exec();
}
