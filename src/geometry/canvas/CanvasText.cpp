// Texts: cell layout, escapes and glyph painting.
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/CanvasGlyphCache.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

double OutputDpiY(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  return device ? device->logicalDpiY() : 96.0;
}

}  // namespace

void TDPrnCanvas2d::SetTextFace(const std::string& face) {
  textStyle_ = CanvasTextStyle{};
  textStyle_.face = face.empty() ? std::string(kDefaultTextFace) : face;
}

TextFrame TDPrnCanvas2d::TextFrameFor(double x, double y, double charWidth, double charHeight, double spacing,
                                      double angleDeg) const {
  const QPointF p0 = WorldToOutput(x, y);
  const double wd = std::abs(scaleX_ * charWidth);
  const double sd = std::abs(scaleY_ * spacing);
  const double hd = std::abs(scaleY_ * charHeight);
  const double theta = angleDeg * kGeoPi / 180.0;
  const double c = std::cos(theta), s = std::sin(theta);
  const double pitch = wd + sd;
  const double z = outputZoom;
  TextFrame f;
  f.originX = p0.x();
  f.originY = p0.y();
  f.stepX = pitch * c * z;
  f.stepY = -pitch * s * z;
  f.upX = -hd * s * z;
  f.upY = -hd * c * z;
  return f;
}

void TDPrnCanvas2d::DrawText(QPainter& painter, double x, double y, double x2, double y2, double charWidth,
                             double charHeight, double spacing, double angleDeg, const std::string& text,
                             const std::string& face, std::uint32_t styleCode, bool vertical, double* outX,
                             double* outY) {
  const TextFrame frame = TextFrameFor(x, y, charWidth, charHeight, spacing, angleDeg);
  const QPointF a = WorldToOutput(x, y);
  const QPointF b = WorldToOutput(x2, y2);
  const double glyphAngle = DirectionAngleDeg(a.x(), a.y(), b.x(), b.y());

  auto styleFromCode = [this, styleCode] {
    const std::uint32_t k = styleCode / 10000;
    textStyle_.bold = k == 2 || k == 3;
    textStyle_.italic = k == 1 || k == 3;
  };
  SetTextFace("");
  styleFromCode();
  std::string drawingFace = face;

  std::vector<TextLayoutItem> items;
  LayoutText(text, frame, &items);
  double lastX = 0, lastY = 0;
  for (const TextLayoutItem& item : items) {
    switch (item.kind) {
      case TextLayoutItem::Kind::Glyph: {
        const double w = item.halfCell ? charWidth / 2 : charWidth;
        const double h = item.halfCell ? charHeight / 2 : charHeight;
        DrawTextPath(painter, item.x, item.y, glyphAngle, w, h, item.glyphs, drawingFace, vertical);
        lastX = item.x;
        lastY = item.y;
        break;
      }
      case TextLayoutItem::Kind::Style:
        switch (item.style) {
          case TextStyleOp::SaveAndBold:
            SaveTextStyle();
            textStyle_.bold = true;
            break;
          case TextStyleOp::SaveAndItalic:
            SaveTextStyle();
            textStyle_.italic = true;
            break;
          case TextStyleOp::SaveAndUnderline:
            SaveTextStyle();
            textStyle_.underline = true;
            break;
          case TextStyleOp::SaveAndStrikeout:
            SaveTextStyle();
            textStyle_.strikeout = true;
            break;
          case TextStyleOp::SaveAndPlain:
            SaveTextStyle();
            textStyle_.bold = textStyle_.italic = textStyle_.underline = textStyle_.strikeout = false;
            break;
          case TextStyleOp::SaveAndGothic:
            SaveTextStyle();
            textStyle_.face = kDefaultTextFace;
            drawingFace = kDefaultTextFace;
            break;
          case TextStyleOp::Restore:
            RestoreTextStyle();
            drawingFace = textStyle_.face;
            break;
          case TextStyleOp::ResetFromCode:
            styleFromCode();
            break;
        }
        break;
      case TextLayoutItem::Kind::FillColour:
        SetBrushColorIndex(item.colourIndex);
        break;
    }
  }
  if (outX) *outX = lastX;
  if (outY) *outY = lastY;
}

QPainterPath TDPrnCanvas2d::TextPath(double px, double py, double angleDeg, double cellWidth, double cellHeight,
                                     const std::string& glyphs, const std::string& face, bool vertical, double dpiY) {
  if (outputZoom != 1.0) {
    cellWidth *= outputZoom;
    cellHeight *= outputZoom;
  }
  const float em = static_cast<float>(std::abs(scaleY_ * cellHeight));
  if (!(em >= 1) || !std::isfinite(em) || glyphs.empty() || !(std::abs(cellHeight) > 0)) return {};

  // Fonts exist only within a graphical application; without one (a
  // command-line tool) texts are not painted.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  const QString family = SubstituteFontFamily(face);
  const FaceMetrics& metrics = glyphs_->Metrics(family);
  if (!(metrics.emHeight > 0)) return {};
  const GlyphOrigin origin = ComputeGlyphOrigin(metrics, em, dpiY, metafile, vertical);

  // Where the outline's own origin goes in the layout, in output pixels.
  // The layout box starts at (x0, y0); a glyph string starts a sixth of an
  // em after the box's start, as the layout of the system's graphics
  // library pads it, which x0 was made to take back.  Horizontally the box
  // stands on y0 (its bottom) and the outline's origin is its baseline.
  double ox, oy;
  if (vertical) {
    ox = origin.x0;
    oy = origin.y0 + em / 6.0;
  } else {
    ox = origin.x0 + em / 6.0;
    oy = origin.y0 - origin.fontHeight + em * metrics.ascent / metrics.emHeight;
  }

  QTransform t;
  t.translate(px, py);
  t.rotate(angleDeg - (vertical ? 90.0 : 0.0));
  t.scale(cellWidth / cellHeight, 1.0);
  t.translate(ox, oy);
  t.scale(em / CanvasGlyphCache::kReferenceEm, em / CanvasGlyphCache::kReferenceEm);
  const QPainterPath& outline = glyphs_->Outline(family, textStyle_, QString::fromStdString(glyphs), vertical);
  QPainterPath path = t.map(outline);
  path.setFillRule(Qt::WindingFill);
  return path;
}

void TDPrnCanvas2d::DrawTextPath(QPainter& painter, double px, double py, double angleDeg, double cellWidth,
                                 double cellHeight, const std::string& glyphs, const std::string& face,
                                 bool vertical) {
  const QPainterPath path = TextPath(px, py, angleDeg, cellWidth, cellHeight, glyphs, face, vertical, OutputDpiY(painter));
  if (path.isEmpty()) return;

  if (monochrome) brushColor_ = QColor::fromRgba(0xFF000000);
  const QRgb rgb = brushColor_.rgb();
  const std::uint32_t asColorRef =
      static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
      static_cast<std::uint32_t>(qBlue(rgb)) << 16;
  if (!printing && asColorRef == BackgroundColor())
    brushColor_ = QColor(255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb), brushColor_.alpha());

  if (printing) {
    // A white halo keeps printed texts readable over lines and fills.
    QPen halo(QColor::fromRgba(0xFFFFFFFF));
    halo.setWidthF(0.3);
    painter.strokePath(path, halo);
  }
  painter.fillPath(path, brushColor_);
}
