/*
 * Draws a push button as an empty bevel, then fills a colour rectangle inside it and lays the
 * caption and the focus frame on top. `SetColor` only stores the colour and asks for a repaint;
 * `paintEvent` reads it and records the rectangle it filled, so `SwatchRect` is null until the
 * first paint.
 */
#include "dialogs/CColorButton.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent), color_(palette().color(QPalette::Button)) {}

void CColorButton::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void CColorButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  // Inside the frame, one pixel in; the pushed look moves it by one pixel.
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  // With a frame of 2, a 40 by 20 button gets a 34 by 14 face at (3, 3), or at (4, 4) while
  // pressed.
  QRect face = rect().adjusted(frame + 1, frame + 1, -frame - 1, -frame - 1);
  if (isDown() || isChecked()) face.translate(1, 1);
  painter.fillRect(face, color_);
  swatch_ = face;

  if (!text().isEmpty()) {
    painter.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    focus.rect = face.adjusted(border, border, -border, -border);
    focus.backgroundColor = color_;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
