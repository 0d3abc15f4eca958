// Texts: cell layout, escapes and glyph painting.
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/CanvasGlyphCache.h"
#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

/// What painting glyphs on one output needs to know of it.
struct TDPrnCanvas2d::GlyphTarget {
  double dpiY = 96.0;
  /// Glyph pictures may stand for fills: screen output on a raster device,
  /// painted source-over with no transform but a translation.
  bool pictures = false;
  bool antialias = false;
  /// The painter's translation from output to device pixels.
  double deviceDx = 0, deviceDy = 0;
  /// Pictures may be blended straight into the device's pixels (a
  /// premultiplied ARGB image, painted at full opacity under a clip of one
  /// rectangle on whole pixels): its rows, and the clip in device pixels.
  std::uint32_t* bits = nullptr;
  qsizetype stride = 0;  // pixels
  QRect clip;
};

namespace {

// Fonts exist only within a graphical application; without one (a
// command-line tool) texts are not painted.
bool FontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// The transform from a glyph outline (reference em) to output coordinates
// for a cell at the output origin turned by `angleDeg`; none when nothing
// is drawn (an em below one output unit, or a family without metrics).
// It is the same for every cell of a size in a text.
std::optional<QTransform> CellTransform(const FaceMetrics& metrics, double scaleY, double zoom, bool metafile,
                                        double angleDeg, double cellWidth, double cellHeight, bool vertical,
                                        double dpiY) {
  if (zoom != 1.0) {
    cellWidth *= zoom;
    cellHeight *= zoom;
  }
  const float em = static_cast<float>(std::abs(scaleY * cellHeight));
  if (!(em >= 1) || !std::isfinite(em) || !(std::abs(cellHeight) > 0)) return std::nullopt;
  if (!(metrics.emHeight > 0)) return std::nullopt;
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
  t.rotate(angleDeg - (vertical ? 90.0 : 0.0));
  t.scale(cellWidth / cellHeight, 1.0);
  t.translate(ox, oy);
  t.scale(em / CanvasGlyphCache::kReferenceEm, em / CanvasGlyphCache::kReferenceEm);
  return t;
}

// Where the painter's clip leaves the device's pixels, when that is one
// rectangle on whole pixels; false otherwise (and for a painter translated
// by a fraction of a pixel).
bool RectangularClip(const QPainter& painter, const QRect& deviceRect, double dx, double dy, QRect* clip) {
  if (dx != std::round(dx) || dy != std::round(dy) || !(std::abs(dx) < 1e9) || !(std::abs(dy) < 1e9)) return false;
  *clip = deviceRect;
  if (!painter.hasClipping()) return true;
  const QRegion region = painter.clipRegion();
  if (region.rectCount() != 1) return false;
  // The region holds the clip rectangles rounded to whole pixels; only a
  // clip that was on whole pixels is exactly that.
  const QRect r = region.boundingRect();
  if (QRectF(r) != painter.clipBoundingRect()) return false;
  *clip &= r.translated(static_cast<int>(dx), static_cast<int>(dy));
  return true;
}

// The largest antialiased glyph picture, in pixels, blended here rather
// than by the painter.
constexpr int kMaxBlendedAntialiasedPx = 128;

// A premultiplied channel quadruple times a / 255, rounded as the raster
// engine rounds when it blends.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint64_t t = ((std::uint64_t{x} | std::uint64_t{x} << 24) & 0x00FF00FF00FF00FFull) * a;
  t = (t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8;
  t &= 0x00FF00FF00FF00FFull;
  return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

// Paints a glyph picture in the premultiplied colour `colour` source-over
// into premultiplied ARGB rows within `clip`, pixel for pixel as the raster
// engine fills a solid colour: the colour times the pixel's coverage, which
// replaces the destination when opaque, leaves it when clear, and else adds
// to it times its remaining transparency.  One call per glyph through the
// painter costs more than the few pixels of a glyph.
void BlendSprite(const GlyphSprite& sprite, std::uint32_t colour, std::uint32_t* bits, qsizetype stride,
                 const QRect& clip) {
  const QRect r = QRect(sprite.origin, QSize(sprite.width, sprite.height)) & clip;
  if (r.isEmpty()) return;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const std::uint8_t* src = sprite.coverage + static_cast<qsizetype>(y - sprite.origin.y()) * sprite.width +
                              (r.left() - sprite.origin.x());
    std::uint32_t* dst = bits + y * stride + r.left();
    for (int x = 0; x < r.width(); ++x) {
      const std::uint32_t c = src[x];
      if (c == 0) continue;
      const std::uint32_t p = c == 255 ? colour : ByteMul(colour, c);
      if (p >= 0xFF000000u)
        dst[x] = p;
      else if (p != 0)
        dst[x] = p + ByteMul(dst[x], 255 - (p >> 24));
    }
  }
}

// A glyph picture in the premultiplied colour `colour` as an image of its
// own: the colour times each pixel's coverage, in `pixels`.
QImage ColouredSprite(const GlyphSprite& sprite, std::uint32_t colour, std::uint32_t* pixels) {
  const int n = sprite.width * sprite.height;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t c = sprite.coverage[i];
    pixels[i] = c == 0 ? 0 : c == 255 ? colour : ByteMul(colour, c);
  }
  return QImage(reinterpret_cast<const uchar*>(pixels), sprite.width, sprite.height,
                static_cast<qsizetype>(sprite.width) * 4, QImage::Format_ARGB32_Premultiplied);
}

// A cell transform moved to the cell point (px, py).
QTransform AtCellPoint(const QTransform& cell, double px, double py) {
  return QTransform(cell.m11(), cell.m12(), cell.m21(), cell.m22(), cell.dx() + px, cell.dy() + py);
}

}  // namespace

void TDPrnCanvas2d::SetTextFace(const std::string& face) {
  // Assigned in place: every text starts from the default style, and its
  // face keeps the buffer of the text before.
  textStyle_.bold = textStyle_.italic = textStyle_.underline = textStyle_.strikeout = false;
  if (face.empty())
    textStyle_.face.assign(kDefaultTextFace);
  else
    textStyle_.face.assign(face);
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
  SetTextFace(std::string());
  styleFromCode();
  // The face the glyphs are drawn in, kept by reference: a text allocates
  // nothing for it.
  static const std::string defaultFace(kDefaultTextFace);
  const std::string* drawingFace = &face;
  // The face is resolved once per text and again only where an escape
  // changes it.
  // Drawn for its states only, a text still takes its style escapes and
  // colours.
  const bool fonts = !statesOnly && FontsAvailable();
  const GlyphTarget target = fonts ? GlyphTargetOf(painter) : GlyphTarget{};
  const GlyphFamily* family = fonts ? &glyphs_->Family(*drawingFace) : nullptr;
  // The cell transforms of full and half cells, made on first use, again
  // after a change of face.
  std::optional<QTransform> cells[2];
  bool cellsMade[2] = {false, false};
  auto changeFace = [&] {
    if (fonts) family = &glyphs_->Family(*drawingFace);
    cellsMade[0] = cellsMade[1] = false;
  };

  std::vector<TextLayoutItem>& items = layoutItems_;
  items.clear();
  LayoutText(text, frame, &items);
  double lastX = 0, lastY = 0;
  for (const TextLayoutItem& item : items) {
    switch (item.kind) {
      case TextLayoutItem::Kind::Glyph: {
        const int k = item.halfCell ? 1 : 0;
        if (family && !cellsMade[k]) {
          const double w = item.halfCell ? charWidth / 2 : charWidth;
          const double h = item.halfCell ? charHeight / 2 : charHeight;
          cells[k] = CellTransform(family->metrics, scaleY_, outputZoom, metafile, glyphAngle, w, h, vertical,
                                   target.dpiY);
          cellsMade[k] = true;
        }
        if (family && cells[k])
          PaintGlyphs(painter, target, *family, AtCellPoint(*cells[k], item.x, item.y), item.glyphs, vertical);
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
            textStyle_.face.assign(kDefaultTextFace);
            drawingFace = &defaultFace;
            changeFace();
            break;
          case TextStyleOp::Restore:
            RestoreTextStyle();
            drawingFace = &textStyle_.face;
            changeFace();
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

TDPrnCanvas2d::GlyphTarget TDPrnCanvas2d::GlyphTargetOf(QPainter& painter) const {
  GlyphTarget target;
  const QPaintDevice* device = painter.device();
  target.dpiY = device ? device->logicalDpiY() : 96.0;
  const QPaintEngine* engine = painter.paintEngine();
  const QTransform& toDevice = painter.deviceTransform();
  // Printed glyphs carry a halo and go to vector outputs as outlines.
  target.pictures = !printing && engine && engine->type() == QPaintEngine::Raster &&
                    toDevice.type() <= QTransform::TxTranslate &&
                    painter.compositionMode() == QPainter::CompositionMode_SourceOver;
  target.antialias = painter.testRenderHint(QPainter::Antialiasing);
  target.deviceDx = toDevice.dx();
  target.deviceDy = toDevice.dy();
  if (target.pictures && device && device->devType() == QInternal::Image && painter.opacity() == 1.0) {
    // The painter of a raster image writes straight into its pixels.
    const auto* image = static_cast<const QImage*>(device);
    if (image->format() == QImage::Format_ARGB32_Premultiplied) {
      // The clip is found once per pass while a batch is open.
      CanvasClipMemo* memo = CanvasLineBatch::ClipMemo(*this);
      CanvasClipMemo found;
      if (!memo || memo->painter != &painter) {
        found.painter = &painter;
        found.rectangular =
            RectangularClip(painter, image->rect(), target.deviceDx, target.deviceDy, &found.deviceClip);
        if (memo) *memo = found;
      }
      const CanvasClipMemo& clip = memo ? *memo : found;
      if (clip.rectangular) {
        target.bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
        target.stride = image->bytesPerLine() / 4;
        target.clip = clip.deviceClip;
      }
    }
  }
  return target;
}

QPainterPath TDPrnCanvas2d::TextPath(double px, double py, double angleDeg, double cellWidth, double cellHeight,
                                     const std::string& glyphs, const std::string& face, bool vertical, double dpiY) {
  if (glyphs.empty() || !FontsAvailable()) return {};
  const GlyphFamily& family = glyphs_->Family(face);
  const std::optional<QTransform> cell =
      CellTransform(family.metrics, scaleY_, outputZoom, metafile, angleDeg, cellWidth, cellHeight, vertical, dpiY);
  if (!cell) return {};
  QPainterPath path = AtCellPoint(*cell, px, py).map(glyphs_->Outline(family, textStyle_, glyphs, vertical).path);
  path.setFillRule(Qt::WindingFill);
  return path;
}

void TDPrnCanvas2d::DrawTextPath(QPainter& painter, double px, double py, double angleDeg, double cellWidth,
                                 double cellHeight, const std::string& glyphs, const std::string& face,
                                 bool vertical) {
  if (statesOnly || !FontsAvailable()) return;
  const GlyphTarget target = GlyphTargetOf(painter);
  const GlyphFamily& family = glyphs_->Family(face);
  const std::optional<QTransform> cell = CellTransform(family.metrics, scaleY_, outputZoom, metafile, angleDeg,
                                                       cellWidth, cellHeight, vertical, target.dpiY);
  if (cell) PaintGlyphs(painter, target, family, AtCellPoint(*cell, px, py), glyphs, vertical);
}

void TDPrnCanvas2d::PaintGlyphs(QPainter& painter, const GlyphTarget& target, const GlyphFamily& family,
                                const QTransform& toOutput, std::string_view glyphs, bool vertical) {
  if (glyphs.empty()) return;
  const GlyphOutline& outline = glyphs_->Outline(family, textStyle_, glyphs, vertical);
  if (outline.path.isEmpty()) return;
  CanvasLineBatch::Flush(*this);

  if (monochrome) brushColor_ = QColor::fromRgba(0xFF000000);
  const QRgb rgb = brushColor_.rgb();
  const std::uint32_t asColorRef =
      static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
      static_cast<std::uint32_t>(qBlue(rgb)) << 16;
  if (!printing && asColorRef == BackgroundColor())
    brushColor_ = QColor(255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb), brushColor_.alpha());

  if (printing) {
    CanvasGlyphCache::MeetPrintFault();
    // A white halo keeps printed texts readable over lines and fills; its
    // width is in output units, so the outline is placed first.
    QPainterPath path = toOutput.map(outline.path);
    path.setFillRule(Qt::WindingFill);
    QPen halo(QColor::fromRgba(0xFFFFFFFF));
    halo.setWidthF(0.3);
    painter.strokePath(path, halo);
    painter.fillPath(path, brushColor_);
    return;
  }
  if (target.pictures) {
    // The painter's translation added as a product with it would add it.
    const QTransform toDevice(toOutput.m11(), toOutput.m12(), toOutput.m21(), toOutput.m22(),
                              toOutput.dx() + target.deviceDx, toOutput.dy() + target.deviceDy);
    const GlyphSprite sprite = glyphs_->Sprite(outline, toDevice, target.antialias);
    if (sprite.coverage) {
      const std::uint32_t colour = glyphs_->PremultipliedColour(brushColor_.rgba());
      // The painter blends several pixels at once: an antialiased picture
      // of many pixels (most of them partly covered) goes through it.
      if (target.bits && (!target.antialias || sprite.width * sprite.height <= kMaxBlendedAntialiasedPx)) {
        BlendSprite(sprite, colour, target.bits, target.stride, target.clip);
      } else {
        std::array<std::uint32_t, CanvasGlyphCache::kMaxSpritePx * CanvasGlyphCache::kMaxSpritePx> pixels;
        painter.drawImage(QPointF(sprite.origin.x() - target.deviceDx, sprite.origin.y() - target.deviceDy),
                          ColouredSprite(sprite, colour, pixels.data()));
      }
      return;
    }
  }
  const QTransform saved = painter.worldTransform();
  painter.setWorldTransform(toOutput, true);
  painter.fillPath(outline.path, brushColor_);
  painter.setWorldTransform(saved);
}
