// Pictures painted without smoothing (raster images, neither smoothing nor
// antialiasing asked for) against the plainest form of what they must
// paint: every device pixel the picture may cover mapped by itself.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "geometry/canvas/CanvasGeometry.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "support/TestSupport.h"

namespace {

// Each pixel of the picture's reach (its device rectangle within the
// device and the clip's bounds) takes, when its centre maps into the
// destination, the premultiplied picture pixel under the mapped centre.
void PaintMappedPixelByPixel(QPainter& painter, const QImage& image, const QTransform& toDevice,
                             const QRectF& source, const QRectF& destination) {
  bool invertible = false;
  const QTransform fromDevice = toDevice.inverted(&invertible);
  const QPaintDevice* device = painter.device();
  if (!invertible || !device || !(destination.width() > 0) || !(destination.height() > 0)) return;
  QRectF reach = toDevice.mapRect(destination).intersected(QRectF(0, 0, device->width(), device->height()));
  if (painter.hasClipping()) reach = reach.intersected(painter.worldTransform().mapRect(painter.clipBoundingRect()));
  if (!std::isfinite(reach.left()) || !std::isfinite(reach.top()) || !std::isfinite(reach.right()) ||
      !std::isfinite(reach.bottom()) || reach.isEmpty())
    return;
  const int left = static_cast<int>(std::floor(reach.left())), top = static_cast<int>(std::floor(reach.top()));
  const int right = static_cast<int>(std::ceil(reach.right())), bottom = static_cast<int>(std::ceil(reach.bottom()));
  if (!(right > left) || !(bottom > top)) return;
  QImage part(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
  part.fill(0);
  const double kx = source.width() / destination.width(), ky = source.height() / destination.height();
  const int firstX = std::clamp(static_cast<int>(std::floor(source.left())), 0, image.width() - 1);
  const int firstY = std::clamp(static_cast<int>(std::floor(source.top())), 0, image.height() - 1);
  const int lastX = std::clamp(static_cast<int>(std::ceil(source.right())) - 1, firstX, image.width() - 1);
  const int lastY = std::clamp(static_cast<int>(std::ceil(source.bottom())) - 1, firstY, image.height() - 1);
  auto within = [](double v, int first, int last) { return v >= last ? last : v >= first ? static_cast<int>(v) : first; };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const QPointF at = fromDevice.map(QPointF(x + 0.5, y + 0.5));
      if (!(at.x() >= destination.left() && at.x() < destination.right() && at.y() >= destination.top() &&
            at.y() < destination.bottom()))
        continue;
      const int sx = within(std::floor(source.left() + (at.x() - destination.left()) * kx), firstX, lastX);
      const int sy = within(std::floor(source.top() + (at.y() - destination.top()) * ky), firstY, lastY);
      part.setPixel(x - left, y - top, qPremultiply(image.pixel(sx, sy)));
    }
  }
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPoint(left, top), part);
  painter.restore();
}

struct Placement {
  double x = 0, y = 0, angle = 0, width = 0, height = 0, cropX = 0, cropY = 0, scale = 0;
};

// What `TDPrnCanvas2d::DrawImage` paints of `picture` (read from its
// file), placed as the canvas places it, pixel by pixel.
void DrawMappedPixelByPixel(QPainter& painter, const TDPrnCanvas2d& canvas, const QImage& picture, const Placement& s) {
  if (picture.isNull()) return;
  const QPointF at = canvas.WorldToOutput(s.x, s.y);
  const ImageDrawPlan plan = PlanImageDraw(picture.width(), picture.height(), std::abs(canvas.ScaleX() * s.width),
                                           std::abs(canvas.ScaleY() * s.height), s.cropX, s.cropY, s.scale);
  if (!plan.visible) return;
  QTransform t = painter.worldTransform();
  t.translate(at.x(), at.y());
  if (s.angle != 0) t.rotate(-s.angle);
  const ImageRect& src = plan.clippedSource;
  const ImageRect& dst = plan.destination;
  PaintMappedPixelByPixel(painter, picture, t, QRectF(src.x, src.y, src.w, src.h), QRectF(dst.x, dst.y, dst.w, dst.h));
}

// A device: its size, the world window's height (pixels per millimetre
// follow from it), the painter's transform and its clip.
struct Scene {
  int width = 64, height = 48;
  double windowHeight = 48;
  QTransform painterTransform;
  enum class Clip { None, Rect, Ellipse } clip = Clip::None;
  QRect clipRect;
};

// Draws the placement through the canvas and pixel by pixel on the same
// background; the number of pixels that differ.
int DifferingPixels(const Scene& scene, const std::string& file, const QImage& picture, const Placement& s) {
  QImage background(scene.width, scene.height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x) background.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x ^ y) % 256));
  auto draw = [&](bool throughCanvas) {
    QImage image = background;
    TDPrnCanvas2d canvas;
    canvas.SetDeviceSize(scene.width, scene.height);
    canvas.SetWorldWindow(0, 0, 0, scene.windowHeight);
    QPainter p(&image);
    p.setWorldTransform(scene.painterTransform);
    if (scene.clip == Scene::Clip::Rect) p.setClipRect(scene.clipRect);
    if (scene.clip == Scene::Clip::Ellipse) {
      QPainterPath path;
      path.addEllipse(QRectF(scene.clipRect));
      p.setClipPath(path);
    }
    if (throughCanvas)
      canvas.DrawImage(p, s.x, s.y, s.angle, s.width, s.height, s.cropX, s.cropY, s.scale, file);
    else
      DrawMappedPixelByPixel(p, canvas, picture, s);
    p.end();
    return image;
  };
  const QImage canvasImage = draw(true), reference = draw(false);
  int differing = 0;
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x) differing += canvasImage.pixel(x, y) != reference.pixel(x, y);
  return differing;
}

// The pictures: opaque, with alpha, of a palette with alpha, of 16 bits a
// channel, grey, of one pixel and long and thin.
struct Pictures {
  std::vector<std::string> files;
  std::vector<QImage> read;
  explicit Pictures(const testsupport::TempDir& dir) {
    std::mt19937 rng(11);
    auto colour = [&] { return static_cast<int>(rng() % 256); };
    auto add = [&](const std::string& name, QImage image) {
      const std::string file = (dir / name).string();
      EXPECT_TRUE(image.save(QString::fromStdString(file), "PNG")) << name;
      files.push_back(file);
      read.push_back(QImageReader(QString::fromStdString(file)).read());
    };
    QImage rgb(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) rgb.setPixel(x, y, qRgb(colour(), colour(), colour()));
    add("rgb.png", rgb);
    QImage alpha(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) alpha.setPixel(x, y, qRgba(colour(), colour(), colour(), (x + y) % 3 ? colour() : 255 * (x % 2)));
    add("alpha.png", alpha);
    QImage indexed(9, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(255, 0, 0, 255), qRgba(0, 200, 0, 128), qRgba(0, 0, 255, 0), qRgba(40, 50, 60, 200)});
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 9; ++x) indexed.setPixel(x, y, static_cast<uint>((x * 3 + y) % 4));
    add("indexed.png", indexed);
    QImage deep(6, 6, QImage::Format_RGBA64);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        deep.setPixelColor(x, y, QColor::fromRgba64(static_cast<quint16>(rng()), static_cast<quint16>(rng()),
                                                     static_cast<quint16>(rng()), static_cast<quint16>(rng())));
    add("deep.png", deep);
    QImage grey(5, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) grey.setPixel(x, y, static_cast<uint>(colour()));
    add("grey.png", grey);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(10, 200, 30));
    add("one.png", one);
    QImage thin(300, 2, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x) {
      thin.setPixel(x, 0, qRgb(x % 256, 0, 255));
      thin.setPixel(x, 1, qRgb(0, x % 256, 0));
    }
    add("thin.png", thin);
  }
};

// Random placements, every device pixel compared: turned by any angle and
// by quarter turns, mirrored, scaled and sheared by the painter, cropped,
// scaled, from far below a pixel to far beyond the device, at 1 pixel a
// millimetre where pixel centres fall exactly on the edges of the
// picture's pixels, clipped to rectangles, strips (as the view's bands)
// and ellipses.
TEST(CanvasImageNearest, PaintsEveryPixelAsMappedAlone) {
  testsupport::TempDir dir;
  const Pictures pictures(dir);
  std::set<QImage::Format> formats;
  for (const QImage& image : pictures.read) formats.insert(image.format());
  EXPECT_GE(formats.size(), 4u) << "the pictures should come in several formats";

  std::mt19937 rng(20250301);
  std::uniform_real_distribution<double> unit(0, 1);
  auto below = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int failures = 0;
  long long differing = 0;
  const int cases = 8000;
  for (int run = 0; run < cases; ++run) {
    const int which = below(static_cast<int>(pictures.files.size()));
    const QImage& picture = pictures.read[static_cast<std::size_t>(which)];
    Scene scene;
    const int sizes[][2] = {{64, 48}, {97, 61}, {40, 120}, {150, 9}};
    scene.width = sizes[run % 4][0];
    scene.height = sizes[run % 4][1];
    const bool aligned = run % 2 == 0;
    // Pixels a millimetre: from a fifth to five, or where aligned 1, 3,
    // 6/7 or a half.
    const double alignedScales[] = {1, 3, 6.0 / 7, 0.5};
    scene.windowHeight = aligned ? scene.height / alignedScales[below(4)]
                                 : scene.height / std::pow(5.0, unit(rng) * 2 - 1);
    const double perMm = scene.height / scene.windowHeight;
    Placement s;
    if (aligned) {
      // Corners on whole and half pixels, picture pixels of whole, half
      // and odd shares of pixels (whose sums round to either side of a
      // pixel's edge).
      s.x = (below(2 * scene.width) / 2.0 - 8) / perMm;
      s.y = (below(2 * scene.height) / 2.0 - 8) / perMm;
      // Quarter turns beyond a whole turn, or a hair off one, are turned
      // by sines and cosines a hair off 0 and 1: pixel centres then map a
      // hair off the edges of the picture and of its pixels.
      s.angle = 90.0 * (below(17) - 8) + (below(2) ? 0.0 : (unit(rng) - 0.5) * 1e-12);
      const double shares[] = {0.5, 1, 1.5, 2, 3, 4, 8, 10, 16, 1.0 / 3, 2.0 / 3, 7.0 / 6, 10.0 / 3, 49.0 / 5, 1.0 / 7, 0.1};
      const double k = shares[below(static_cast<int>(std::size(shares)))];
      s.width = picture.width() * k / perMm;
      s.height = picture.height() * k / perMm * (below(3) ? 1.0 : (1 + below(4)) / 2.0);
    } else {
      s.x = (unit(rng) * 1.4 - 0.2) * scene.width / perMm;
      s.y = (unit(rng) * 1.4 - 0.2) * scene.height / perMm;
      s.angle = below(3) == 0 ? 0.0 : below(2) ? 90.0 * below(4) : unit(rng) * 720 - 360;
      // From a hundredth of a pixel to a thousand times the device.
      const double widthPx = std::pow(10.0, unit(rng) * 7 - 2) * (run % 5 == 0 ? 1.0 : 0.01 * scene.width);
      s.width = widthPx / perMm;
      s.height = s.width * picture.height() / picture.width() * (0.3 + unit(rng) * 1.4);
      if (widthPx > 2 * scene.width) {
        // Over the device rather than beside it.
        s.x -= unit(rng) * s.width;
        s.y -= unit(rng) * s.height;
      }
    }
    if (below(4) == 0) s.cropX = unit(rng) * 0.8;
    if (below(4) == 0) s.cropY = unit(rng) * 0.8;
    if (below(4) == 0) s.scale = 0.1 + unit(rng);
    switch (below(10)) {
      case 0:  // mirrored left to right
        scene.painterTransform = QTransform(-1, 0, 0, 1, scene.width, 0);
        break;
      case 1:  // mirrored top to bottom
        scene.painterTransform = QTransform(1, 0, 0, -1, 0, scene.height);
        break;
      case 2:  // scaled unevenly and sheared
        scene.painterTransform = QTransform(0.5 + unit(rng), unit(rng) - 0.5, unit(rng) - 0.5, 0.5 + unit(rng),
                                            unit(rng) * 10, unit(rng) * 10);
        break;
      case 3:  // seen in perspective
        scene.painterTransform = QTransform(1, 0, unit(rng) * 0.004, 0, 1, unit(rng) * 0.004, 0, 0, 1);
        break;
      default:
        break;
    }
    switch (below(4)) {
      case 0:
        scene.clip = Scene::Clip::Rect;
        scene.clipRect = QRect(below(scene.width), below(scene.height), 1 + below(scene.width), 1 + below(scene.height));
        break;
      case 1: {  // a band across the device
        scene.clip = Scene::Clip::Rect;
        const int top = below(scene.height);
        scene.clipRect = QRect(0, top, scene.width, 1 + below(scene.height - top));
        break;
      }
      case 2:
        scene.clip = Scene::Clip::Ellipse;
        scene.clipRect = QRect(below(scene.width), below(scene.height), 2 + below(scene.width), 2 + below(scene.height));
        break;
      default:
        break;
    }
    const int d = DifferingPixels(scene, pictures.files[static_cast<std::size_t>(which)], picture, s);
    differing += d;
    if (d != 0 && ++failures <= 5)
      ADD_FAILURE() << "run " << run << ": " << d << " pixels differ (picture " << which << ", at " << s.x << ", "
                    << s.y << ", " << s.width << " x " << s.height << ", angle " << s.angle << ", crop " << s.cropX
                    << ", " << s.cropY << ", scale " << s.scale << ")";
  }
  EXPECT_EQ(differing, 0) << failures << " of " << cases << " placements differ";
}

// Values a damaged drawing may hold end at once and paint as every pixel
// mapped by itself does (mostly nothing): sizes of no number or infinite,
// far below and far beyond a pixel, angles and crops of no number, and a
// device far wider than high.
TEST(CanvasImageNearest, HostileValuesPaintAsMappedAlone) {
  testsupport::TempDir dir;
  const Pictures pictures(dir);
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    Placement s;
    int width = 64, height = 48;
  };
  const Case cases[] = {
      {"width of no number", {10, 10, 0, nan, 20}},
      {"no width", {10, 10, 30, 0, 20}},
      {"infinite height", {10, 10, 0, 20, inf}},
      {"width of 1e300", {10, 10, 0, 1e300, 1e300}},
      {"width of 1e300 turned", {10, 10, 30, 1e300, 1e300}},
      {"width of 1e-300", {10, 10, 0, 1e-300, 1e-300}},
      {"thin and tall", {10, 0, 0, 1e-9, 1e9}},
      {"turned thin and tall", {10, 0, 45, 1e-9, 1e9}},
      {"angle of no number", {10, 10, nan, 20, 20}},
      {"angle of 1e300", {10, 10, 1e300, 20, 20}},
      {"far away", {1e200, -1e200, 10, 20, 20}},
      {"crop of no number", {10, 10, 0, 20, 20, nan, nan, nan}},
      {"crop far outside", {10, 10, 0, 20, 20, 1e200, -1e200, 1e-300}},
      {"scale of 1e300", {10, 10, 0, 20, 20, 0, 0, 1e300}},
      {"a device 30000 pixels wide", {-1e6, -1e6, 1, 3e6, 2e6}, 30000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.width = c.width;
    scene.height = c.height;
    scene.windowHeight = c.height;
    for (std::size_t i = 0; i < pictures.files.size(); i += 3)
      EXPECT_EQ(DifferingPixels(scene, pictures.files[i], pictures.read[i], c.s), 0) << pictures.files[i];
  }
}

}  // namespace
