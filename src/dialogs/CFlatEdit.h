#pragma once
/// A one-line edit with a flat border: five outlines in the face colour,
/// drawn sunken while the pointer is over the control (the hot state).
/// The four 3-D colours follow the palette.

#include <QColor>
#include <QLineEdit>

class CFlatEdit : public QLineEdit {
 public:
  explicit CFlatEdit(QWidget* parent = nullptr);

  bool IsHot() const { return hot_; }
  bool IsPressed() const { return pressed_; }
  QColor FaceColor() const { return face_; }
  QColor ShadowColor() const { return shadow_; }
  QColor HighlightColor() const { return highlight_; }
  QColor DarkShadowColor() const { return darkShadow_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ReadColors();
  void DrawBorder(QPainter& painter, bool hot);

  bool flat_ = true;
  bool pressed_ = false;
  bool hot_ = false;
  QColor highlight_, shadow_, darkShadow_, face_;
};
