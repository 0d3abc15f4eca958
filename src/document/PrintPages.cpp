#include "document/PrintPages.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <cmath>

#include "document/PictureRender.h"
#include "geometry/util/HeaderFooter.h"

namespace {

constexpr std::uint32_t kDimensionModeFallback = 0xFF3C3C3C;

DrawColourMode AllKinds(std::uint8_t value) {
  DrawColourMode mode;
  mode.points = mode.lines = mode.arcs = mode.texts = mode.dimensions = mode.reserved = mode.solids = value;
  return mode;
}

}  // namespace

PrintColourChoice ChoosePrintColours(const PrintColourSettings& settings, bool vector) {
  PrintColourChoice choice;
  DrawColourMode mode = AllKinds(1);
  mode.fixedArgb = settings.blackArgb;
  mode.fallbackArgb = settings.monoArgb;
  if (settings.dimensionColourMode != 0) {
    if (vector) {
      mode = AllKinds(0);
      mode.dimensions = 1;
      mode.solids = 1;
      mode.fixedArgb = settings.blackArgb;
      mode.fallbackArgb = kDimensionModeFallback;
      choice.status = "寸法データカラーモードで印刷";
    } else {
      choice.status = "編集カラーモードで印刷";
    }
    mode.fixedColourFlag = 0;
    choice.mode = mode;
  } else if (settings.editLayersMonochrome) {
    mode.fixedColourFlag = 1;
    choice.mode = mode;
    choice.status = "モノクロカラーモードで印刷";
  } else {
    choice.monochrome = settings.colorOutput != 1;
    choice.status = std::string("通常モードで印刷(") + (settings.colorOutput != 0 ? "カラー" : "白黒") + ")";
  }
  return choice;
}

void DrawHeaderFooter(QPainter& painter, const QRectF& rect, double dotsPerInch, const HeaderFooterSet& texts,
                      const std::string& title, const std::tm& now) {
  static constexpr int kAlign[6] = {
      Qt::AlignTop | Qt::AlignLeft,    Qt::AlignTop | Qt::AlignHCenter,    Qt::AlignTop | Qt::AlignRight,
      Qt::AlignBottom | Qt::AlignLeft, Qt::AlignBottom | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignRight,
  };
  painter.save();
  painter.setPen(Qt::black);
  painter.setBackgroundMode(Qt::TransparentMode);
  for (int i = 0; i < 6; ++i) {
    const std::string text = ExpandHeaderFooter(texts.texts[i], 1, 1, title, now);
    if (text.empty()) continue;
    QFont font(QString::fromStdString(texts.fonts[i]));
    const double size = texts.sizes[i] > 0 && std::isfinite(texts.sizes[i]) ? texts.sizes[i] : 9.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dotsPerInch / 72.0))));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.drawText(rect, kAlign[i] | Qt::TextSingleLine, QString::fromStdString(text));
  }
  painter.restore();
}

bool DrawPrintPage(QPainter& painter, CJwwDoc& doc, const ExportPage& page, bool raster, const TDPalette* palette) {
  if (!raster) return DrawDrawingPage(painter, doc, page, palette);
  const QImage image = RenderDrawingImage(doc, page, palette);
  if (image.isNull()) return false;
  // The image may have been made at a lower resolution: it still covers the
  // printable area from its origin.
  painter.drawImage(QRectF(0, 0, page.widthMm * page.pixelsPerMm, page.heightMm * page.pixelsPerMm),
                    image.convertToFormat(QImage::Format_RGB888));
  return true;
}
