#pragma once
/// A push button that shows a colour swatch: the button's frame (pushed
/// while down), inside it the colour filling the face, the caption (if
/// any) centred over it, greyed when disabled, and the focus rectangle
/// inside the swatch.

#include <QColor>
#include <QPushButton>
#include <QRect>

class CColorButton : public QPushButton {
 public:
  /// The colour starts as the button face colour.
  explicit CColorButton(QWidget* parent = nullptr);

  /// Stores the colour and repaints the whole button.
  void SetColor(const QColor& color);
  QColor Color() const { return color_; }
  /// Where the swatch was filled at the last paint.
  QRect SwatchRect() const { return swatch_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  QRect swatch_;
};
