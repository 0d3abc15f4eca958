/*
 * Draws pen colour buttons, line-style buttons and a pop-up of sample lines. The lengths in
 * DashPattern reach the screen through SetPenDashPattern, which the style button and CPenStyleMenu
 * both use, so a line type looks the same in both. The paint functions keep no state, but they
 * leave their last pen, and the colour button its font, set on the caller's painter.
 */
#include "catalog/ui/PenButtons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace penbuttons {

namespace {

/// One millimetre at 96 dots per inch.
constexpr double kUnit = 96.0 / 25.4;

void SunkenEdge(QPainter& painter, const QRect& rect) {
  // The edge stops one pixel short of the right and bottom: in a 20-pixel rect at 0 the light
  // lines run at 18, so the frame's last row and column, 19, stay visible. They are drawn second
  // and so take the two corners they share with the dark lines.
  const QRect box = rect.adjusted(0, 0, -1, -1);
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(box.topLeft(), box.topRight());
  painter.drawLine(box.topLeft(), box.bottomLeft());
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(box.bottomLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomRight());
}

}  // namespace

// Each list must have an even number of entries, since QPen reads them as dash and gap pairs. Type
// 1 and unknown types fall to the empty default.
std::vector<double> DashPattern(int lineType) {
  switch (lineType) {
    case 2: case 37: return {1, 0.5};
    case 3: return {3, 0.5};
    case 4: return {6, 0.5};
    case 5: return {10, 0.5, 1, 0.5};
    case 6: case 38: return {20, 0.5, 1, 0.5};
    case 7: case 42: return {10, 0.5, 1, 0.5, 1, 0.5};
    case 8: case 39: return {20, 0.5, 1, 0.5, 1, 0.5};
    case 9: return {0.5, 1.5};
    case 16: case 34: return {30, 0.5, 1, 0.5};
    case 17: case 35: return {30, 0.5, 1, 0.5, 1, 0.5};
    case 18: return {10, 0.5};
    case 19: return {20, 0.5};
    case 32: return {5, 1};
    case 33: return {5, 5};
    case 36: return {30, 0.5, 1, 0.5, 1, 0.5, 1, 0.5};
    case 40: return {5, 0.5, 1, 0.5};
    case 41: return {10, 0.5, 10, 0.5, 1, 0.5};
    case 43: return {10, 0.5, 10, 0.5, 1, 0.5, 1, 0.5};
    case 44: return {10, 0.5, 1, 0.5, 1, 0.5, 1, 0.5};
    case 45: return {10, 0.5, 10, 0.5, 10, 0.5, 1, 0.5, 1, 0.5};
    default: return {};
  }
}

void SetPenDashPattern(QPen& pen, int lineType) {
  const std::vector<double> pattern = DashPattern(lineType);
  if (pattern.empty()) {
    pen.setStyle(Qt::SolidLine);
    return;
  }
  QList<qreal> dashes;
  // QPen counts dashes in pen widths, so type 3's 3 mm dash becomes about 11.3 widths and its 0.5
  // mm gap about 1.9.
  for (double v : pattern) dashes.append(v * kUnit);
  // QPen's default square cap would lengthen each dash by half a width at both ends and eat into
  // the short gaps.
  pen.setCapStyle(Qt::FlatCap);
  pen.setDashPattern(dashes);
}

QColor NumberColour(const QColor& swatch, const QColor& background) {
  if (swatch.rgb() != background.rgb()) return background;
  return QColor(255 - background.red(), 255 - background.green(), 255 - background.blue());
}

QColor StyleLineColour(const QColor& penColour) {
  // One channel at 200 or below keeps the colour: yellow (255, 255, 0) stays yellow, white turns
  // black.
  return penColour.red() > 200 && penColour.green() > 200 && penColour.blue() > 200 ? QColor(Qt::black) : penColour;
}

void PaintColourButton(QPainter& painter, const QRect& rect, const QColor& swatch, const QColor& background,
                       int number, bool showNumber, bool pressed) {
  painter.fillRect(rect, QColor(128, 128, 128));
  painter.fillRect(rect.adjusted(1, 1, -1, -1), swatch);
  if (pressed) SunkenEdge(painter, rect);
  if (!showNumber) return;
  QFont font(QStringLiteral("ＭＳ ゴシック"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  painter.setFont(font);
  painter.setPen(NumberColour(swatch, background));
  painter.drawText(rect, Qt::AlignCenter, QString::number(number));
}

void PaintStyleButton(QPainter& painter, const QRect& rect, const QColor& penColour, int penWidth, int lineType,
                      bool pressed, const QColor& face) {
  painter.fillRect(rect, face);
  painter.setPen(QColor(128, 128, 128));
  // A one-pixel drawRect outline covers one pixel more than the size given, hence the minus 1.
  painter.drawRect(QRect(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1));
  QPen line(StyleLineColour(penColour), std::max(1, penWidth));
  SetPenDashPattern(line, lineType);
  painter.setPen(line);
  // A 100 by 16 button gets its line from x 4 to 95 at y 7, exactly as in the menu's samples.
  const int y = rect.top() + rect.height() / 2 - 1;
  painter.drawLine(rect.left() + 4, y, rect.left() + rect.width() - 5, y);
  if (pressed) SunkenEdge(painter, rect);
  painter.setPen(Qt::black);
  painter.drawText(rect, Qt::AlignCenter, QString::number(lineType));
}

}  // namespace penbuttons

CPenStyleMenu::CPenStyleMenu(int checked, QWidget* parent) : QMenu(parent) {
  for (int type = 1; type <= 9; ++type) {
    QPixmap sample(100, 16);
    sample.fill(palette().button().color());
    {
      // The inner block ends the painter before the pixmap is copied into the icon.
      QPainter painter(&sample);
      QPen line(Qt::black, 1);
      penbuttons::SetPenDashPattern(line, type);
      painter.setPen(line);
      painter.drawLine(4, 7, 95, 7);
    }
    QAction* action = addAction(QIcon(sample), QString::number(type));
    action->setData(kFirstCommand + type - 1);
    action->setCheckable(true);
    action->setChecked(type == checked);
  }
  setStyleSheet(QStringLiteral("QMenu { icon-size: 100px; }"));
}
