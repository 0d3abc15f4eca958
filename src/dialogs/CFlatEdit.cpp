/*
 * Lets the base edit paint itself, then draws a five-pixel border over its edge. Entering and
 * leaving with the pointer set the hot flag and ask for a repaint, which picks the plain or the
 * sunken border. The colours are cached from the palette and read again when the palette or style
 * changes.
 */
#include "dialogs/CFlatEdit.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
/// The outlines: the inner one and four more around it.
constexpr int kOutlines = 5;

// The bottom and right lines come last, so the shared top-right and bottom-left corners take their
// colour.
void Outline(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}
}  // namespace

CFlatEdit::CFlatEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  // One pixel of margin per outline keeps the text clear of the border, which is painted after it.
  setTextMargins(kOutlines, kOutlines, kOutlines, kOutlines);
  setAttribute(Qt::WA_Hover);
  ReadColors();
}

void CFlatEdit::ReadColors() {
  const QPalette& p = palette();
  highlight_ = p.color(QPalette::Light);
  shadow_ = p.color(QPalette::Dark);
  darkShadow_ = p.color(QPalette::Shadow);
  face_ = p.color(QPalette::Button);
}

void CFlatEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  DrawBorder(painter, hot_);
}

void CFlatEdit::enterEvent(QEnterEvent* event) {
  hot_ = true;
  update();
  QLineEdit::enterEvent(event);
}

void CFlatEdit::leaveEvent(QEvent* event) {
  hot_ = false;
  update();
  QLineEdit::leaveEvent(event);
}

void CFlatEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLineEdit::mousePressEvent(event);
}

void CFlatEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QLineEdit::mouseReleaseEvent(event);
}

void CFlatEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) ReadColors();
}

void CFlatEdit::DrawBorder(QPainter& painter, bool hot) {
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  // The inner outline lies 4 pixels inside the outer one, so in the loop below the outline for `i`
  // = 4 falls exactly on `outer`.
  const QRect inner = outer.adjusted(kOutlines - 1, kOutlines - 1, -(kOutlines - 1), -(kOutlines - 1));
  const QColor plain = flat_ ? face_ : QColor(Qt::black);
  if (hot)
    Outline(painter, inner, flat_ ? shadow_ : plain, flat_ ? highlight_ : plain);
  else
    Outline(painter, inner, plain, plain);
  for (int i = 1; i < kOutlines; ++i) {
    // A disabled flat edit shows a highlight line just outside the inner outline.
    const QColor c = (i == 1 && !isEnabled() && flat_) ? highlight_ : plain;
    Outline(painter, inner.adjusted(-i, -i, i, i), c, c);
  }
  // Redraws two outlines already painted: the inner one goes back to the face colour and the
  // sunken edge moves one pixel out. The sunken inner outline drawn above therefore stays visible
  // only while the edit is disabled.
  if (hot && isEnabled() && flat_) {
    Outline(painter, inner, face_, face_);
    Outline(painter, inner.adjusted(-1, -1, 1, 1), shadow_, highlight_);
  }
}
