/*
 * Paints the icon of a command from a fixed table instead of loading a picture. MakeToolIcon looks
 * the command up, draws a rounded tile in the entry's colour on a transparent pixmap, and lets
 * PaintGlyph put a letter or a shape on top. The tile must come first, since the glyph is painted
 * over it and partly lets it show through. The glyph's coordinates are fractions of the icon's
 * side, so one description serves different sizes.
 */
#include "shell/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace {

// Selects the branch of PaintGlyph. Text alone uses the entry's `text`; the shapes leave it "" in
// the table. A new value needs a branch there, or its tile stays without a glyph.
enum class Glyph { Text, Line, Rectangle, Circle, SolidLine, SolidRectangle, SolidCircle, SolidPolygon, Fill };

// One row of the table: the command it is found by, what to draw, and the tile's colour.
struct IconSpec {
  int command;
  Glyph glyph;
  const char* text;
  QRgb tile;
};

// Tile colours as 0xAARRGGBB; the leading FF makes them opaque.
constexpr QRgb kFile = 0xFFDCE8F5;
constexpr QRgb kEdit = 0xFFE8E8E8;
constexpr QRgb kLayer = 0xFFE6F2DC;
constexpr QRgb kDraw = 0xFFFFF4D6;
constexpr QRgb kPipe = 0xFFD6ECFF;
constexpr QRgb kQuantity = 0xFFFFE2CC;
constexpr QRgb kWiring = 0xFFF2DCF5;
constexpr QRgb kDuct = 0xFFD8F2EC;

// Each command should stand here once, because FindIcon stops at the first match. The order of the
// rows has no other effect, and a command without a row gets no icon.
constexpr IconSpec kIcons[] = {
    // File and edit bar.
    {57600, Glyph::Text, "新", kFile},
    {57601, Glyph::Text, "開", kFile},
    {57603, Glyph::Text, "保", kFile},
    {33382, Glyph::Text, "印", kFile},
    {57643, Glyph::Text, "戻", kEdit},
    {57644, Glyph::Text, "進", kEdit},
    {118, Glyph::Text, "選", kEdit},
    {57638, Glyph::Text, "基", kEdit},
    {57635, Glyph::Text, "切", kEdit},
    {57634, Glyph::Text, "複", kEdit},
    {57637, Glyph::Text, "貼", kEdit},
    {57632, Glyph::Text, "消", kEdit},
    {33324, Glyph::Text, "G", kLayer},
    {33326, Glyph::Text, "L", kLayer},
    {33310, Glyph::Text, "G2", kLayer},
    {33311, Glyph::Text, "G1", kLayer},
    {33312, Glyph::Text, "G0", kLayer},
    {33315, Glyph::Text, "L2", kLayer},
    {33316, Glyph::Text, "L1", kLayer},
    {33317, Glyph::Text, "L0", kLayer},
    {33033, Glyph::Text, "属", kEdit},
    {33072, Glyph::Text, "再", kEdit},
    {123, Glyph::Text, "ブ", kEdit},
    {40110, Glyph::Text, "変", kEdit},
    // Drawing bar.
    {33343, Glyph::Line, "", kDraw},
    {33346, Glyph::Rectangle, "", kDraw},
    {33348, Glyph::Circle, "", kDraw},
    {33331, Glyph::Text, "文", kDraw},
    {33401, Glyph::SolidLine, "", kDraw},
    {33402, Glyph::SolidRectangle, "", kDraw},
    {33403, Glyph::SolidCircle, "", kDraw},
    {33410, Glyph::SolidPolygon, "", kDraw},
    {33411, Glyph::Fill, "", kDraw},
    {36011, Glyph::Text, "拡", kDraw},
    {36012, Glyph::Text, "縮", kDraw},
    {33344, Glyph::Text, "引", kDraw},
    // Measuring bar.
    {33086, Glyph::Text, "取", kEdit},
    {33375, Glyph::Text, "P選", kPipe},
    {33023, Glyph::Text, "P1", kPipe},
    {33024, Glyph::Text, "P2", kPipe},
    {33075, Glyph::Text, "P3", kPipe},
    {33460, Glyph::Text, "P伸", kPipe},
    {33468, Glyph::Text, "P消", kPipe},
    {33376, Glyph::Text, "F選", kPipe},
    {33087, Glyph::Text, "P4", kPipe},
    {33380, Glyph::Text, "Q選", kQuantity},
    {33478, Glyph::Text, "個", kQuantity},
    {33479, Glyph::Text, "長", kQuantity},
    {33472, Glyph::Text, "幅", kQuantity},
    {33444, Glyph::Text, "矩", kQuantity},
    {33447, Glyph::Text, "円", kQuantity},
    {33457, Glyph::Text, "多", kQuantity},
    {33379, Glyph::Text, "E選", kWiring},
    {33476, Glyph::Text, "E1", kWiring},
    {33477, Glyph::Text, "E2", kWiring},
    {33461, Glyph::Text, "E伸", kWiring},
    {33462, Glyph::Text, "E消", kWiring},
    {33377, Glyph::Text, "D選", kDuct},
    {33076, Glyph::Text, "D1", kDuct},
    {33025, Glyph::Text, "D2", kDuct},
    {34447, Glyph::Text, "D伸", kDuct},
    {34448, Glyph::Text, "D消", kDuct},
    {33378, Glyph::Text, "付選", kDuct},
    {33077, Glyph::Text, "D3", kDuct},
};

// The pointer leads into the constant table, so it stays valid and is not to be freed; null means
// that the command has no row.
const IconSpec* FindIcon(int command) {
  for (const IconSpec& spec : kIcons)
    if (spec.command == command) return &spec;
  return nullptr;
}

void PaintGlyph(QPainter& painter, const IconSpec& spec, double s) {
  const QColor ink(0x20, 0x30, 0x60);
  // An alpha of 170 of 255 is two thirds opaque, so the tile's tint shows through the solid
  // shapes.
  const QColor solid(0x40, 0x90, 0xE0, 170);
  // The line grows with the icon, about 1.1 pixels at 16 and 2.3 at 32, but never gets thinner
  // than one pixel.
  QPen pen(ink, std::max(1.0, s / 14.0));
  painter.setPen(pen);
  // The caller's brush still holds the tile colour; without this reset the outline shapes would be
  // filled with it.
  painter.setBrush(Qt::NoBrush);
  const QRectF box(s * 0.2, s * 0.25, s * 0.6, s * 0.5);
  switch (spec.glyph) {
    case Glyph::Text: {
      QFont font;
      // The families are tried in this order, so that Japanese characters have a fitting font
      // where one of the first two is installed.
      font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")});
      const QString text = QString::fromUtf8(spec.text);
      // Two characters need a smaller font to fit side by side: at 32 pixels "P1" gets 16 and a
      // single character 23.
      font.setPixelSize(static_cast<int>(text.size() > 1 ? s * 0.5 : s * 0.72));
      font.setBold(true);
      painter.setFont(font);
      painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, text);
      break;
    }
    case Glyph::Line:
      painter.drawLine(QPointF(s * 0.18, s * 0.82), QPointF(s * 0.82, s * 0.18));
      break;
    case Glyph::Rectangle:
      painter.drawRect(box);
      break;
    case Glyph::Circle:
      painter.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
      break;
    case Glyph::SolidLine:
      // Here the pen itself is the solid colour, about 7 pixels wide at 32. Flat caps end the
      // broad line at its end points rather than beyond them.
      painter.setPen(QPen(solid, s * 0.22, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(QPointF(s * 0.18, s * 0.82), QPointF(s * 0.82, s * 0.18));
      break;
    case Glyph::SolidRectangle:
      // Only the brush changes: the ink pen set at the start still draws the outline around the
      // fill.
      painter.setBrush(solid);
      painter.drawRect(box);
      break;
    case Glyph::SolidCircle:
      painter.setBrush(solid);
      painter.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
      break;
    case Glyph::SolidPolygon: {
      painter.setBrush(solid);
      const QPointF points[5] = {{s * 0.5, s * 0.15}, {s * 0.85, s * 0.45}, {s * 0.7, s * 0.85},
                                 {s * 0.3, s * 0.85}, {s * 0.15, s * 0.45}};
      // The five points begin at the top and run clockwise; drawPolygon joins the last to the
      // first.
      painter.drawPolygon(points, 5);
      break;
    }
    case Glyph::Fill: {
      painter.drawRect(box);
      QPainterPath drop;
      // Two curves mirrored about the middle, one bulging right to 0.68 and one left to 0.32, meet
      // again at the starting point and close the drop.
      drop.moveTo(s * 0.5, s * 0.3);
      drop.quadTo(s * 0.68, s * 0.55, s * 0.5, s * 0.68);
      drop.quadTo(s * 0.32, s * 0.55, s * 0.5, s * 0.3);
      painter.fillPath(drop, solid);
      break;
    }
  }
}

}  // namespace

QIcon MakeToolIcon(int command, int sizePx) {
  const IconSpec* spec = FindIcon(command);
  if (!spec) return {};
  QPixmap pixmap(sizePx, sizePx);
  // A new pixmap's contents are undefined; clearing it keeps the corners outside the rounded tile
  // transparent.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double s = sizePx;
  painter.setPen(QPen(QColor(0x90, 0x98, 0xA8), 1.0));
  painter.setBrush(QColor::fromRgba(spec->tile));
  // The half-pixel inset centres the one-pixel border on the outermost pixels: at 16 it runs from
  // 0.5 to 15.5 and is not cut off at the edge.
  painter.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.15, s * 0.15);
  PaintGlyph(painter, *spec, s);
  // Painting has to be finished before the pixmap is handed to the icon.
  painter.end();
  return QIcon(pixmap);
}
