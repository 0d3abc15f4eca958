#pragma once
// The one way the program opens a message box or a question: the text is
// plain text, never markup, and no text sizes the box past its screen.

#include <QMessageBox>
#include <QString>

class QWidget;

/// Opens a modal box over `parent` and returns the button pressed, as
/// QMessageBox::exec does.  The box shows `text` as ShownMessage cuts it,
/// with fewer lines when even those would make it taller than its screen
/// (its details shown); when anything was cut, the box's details hold the
/// whole text to read and copy.
int ExecMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
                   QMessageBox::StandardButtons buttons,
                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
