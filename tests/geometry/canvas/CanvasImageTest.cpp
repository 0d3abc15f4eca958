#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <random>
#include <string>

#include "CanvasTestEnv.h"
#include "geometry/canvas/CanvasGeometry.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "support/TestSupport.h"

namespace {

// A picture of 4 × 3 pixels: the top row red, the others blue, the
// bottom right pixel green.
std::string WritePicture(const testsupport::TempDir& dir, const std::string& name) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(qRgb(0, 0, 255));
  for (int x = 0; x < 4; ++x) image.setPixel(x, 0, qRgb(255, 0, 0));
  image.setPixel(3, 2, qRgb(0, 255, 0));
  const std::string path = (dir / name).string();
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
  return path;
}

TEST(CanvasImageCache, TenSlotsReplacedInTurn) {
  testsupport::TempDir dir;
  std::vector<std::string> files;
  for (int i = 0; i < 11; ++i) files.push_back(WritePicture(dir, "p" + std::to_string(i) + ".png"));
  TDPrnCanvas2d c;
  QImage image = canvastest::WhiteImage(64, 64);
  QPainter p(&image);
  for (const auto& f : files) c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, f);
  const CanvasImageCache& cache = c.ImageCache();
  EXPECT_EQ(cache.LoadCount(), 11);
  EXPECT_EQ(cache.Key(0), files[10]);  // the eleventh replaced the first
  EXPECT_EQ(cache.Key(1), files[1]);
  EXPECT_EQ(cache.NextSlot(), 1);
  c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, files[0]);  // read again, into the second slot
  EXPECT_EQ(cache.Key(1), files[0]);
  EXPECT_EQ(cache.LoadCount(), 12);
  c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, files[0]);  // the same file is not read again
  EXPECT_EQ(cache.LoadCount(), 12);

  c.ClearImageCache();
  for (int i = 0; i < CanvasImageCache::kSlots; ++i) EXPECT_EQ(cache.Key(i), "");
  EXPECT_EQ(cache.NextSlot(), 2);
  c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, files[0]);
  EXPECT_EQ(cache.Key(2), files[0]);
  EXPECT_EQ(cache.LoadCount(), 13);
}

TEST(CanvasImageCache, UnreadableFilesTakeASlotAndDrawNothing) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "bad.png", "\x89PNG\r\n\x1a\nnot really");
  TDPrnCanvas2d c;
  QImage image = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&image);
    c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, (dir / "bad.png").string());
    c.DrawImage(p, 0, 0, 0, 40, 30, 0, 0, 1, (dir / "missing.png").string());
  }
  EXPECT_EQ(c.ImageCache().Key(0), (dir / "bad.png").string());
  EXPECT_EQ(c.ImageCache().Key(1), (dir / "missing.png").string());
  EXPECT_EQ(image, canvastest::WhiteImage(64, 64));
}

TEST(CanvasImageCache, APictureInAFolderNamedInTheCodePageIsRead) {
  testsupport::TempDir dir;
  const std::string written = WritePicture(dir, "p.png");
  const std::filesystem::path folder = dir / "\x90\x7D\x96\xCA";  // 図面
  std::filesystem::create_directories(folder);
  testsupport::WriteFileBytes(folder / "p.png", testsupport::ReadFileBytes(written));
  TDPrnCanvas2d c;
  c.SetDeviceSize(64, 64);
  c.SetWorldWindow(0, 0, 0, 64);
  QImage image = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&image);
    c.DrawImage(p, 10, 10, 0, 40, 30, 0, 0, 0, (folder / "p.png").string());
  }
  EXPECT_EQ(image.pixel(15, 64 - 35), qRgb(255, 0, 0));
}

// The picture stands above its insertion point, cropped and scaled as
// planned; a source reaching beyond the picture shows nothing there.
TEST(CanvasImage, DrawsTheSourceIntoTheDestination) {
  testsupport::TempDir dir;
  const std::string file = WritePicture(dir, "p.png");
  TDPrnCanvas2d c;
  c.SetDeviceSize(64, 64);
  c.SetWorldWindow(0, 0, 0, 64);  // one pixel per millimetre, y up
  QImage image = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&image);
    c.DrawImage(p, 10, 10, 0, 40, 30, 0, 0, 0, file);  // whole picture, 10 px per pixel
  }
  EXPECT_EQ(image.pixel(15, 64 - 35), qRgb(255, 0, 0));  // top row
  EXPECT_EQ(image.pixel(15, 64 - 15), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(45, 64 - 15), qRgb(0, 255, 0));  // bottom right
  EXPECT_EQ(image.pixel(5, 64 - 5), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(15, 64 - 45), qRgb(255, 255, 255));  // above the picture

  QImage cropped = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&cropped);
    c.DrawImage(p, 10, 10, 0, 40, 30, 0, 0.25, 1, file);
  }
  // Crop y 0.25 with a full-height source: the source top lies one picture
  // pixel above the picture (3 - 1 - 3 = -1), so the top third of the
  // destination stays empty and the picture's bottom row is not shown.
  EXPECT_EQ(cropped.pixel(15, 64 - 37), qRgb(255, 255, 255));
  EXPECT_EQ(cropped.pixel(15, 64 - 25), qRgb(255, 0, 0));
  EXPECT_EQ(cropped.pixel(45, 64 - 12), qRgb(0, 0, 255));

  QImage turned = canvastest::WhiteImage(64, 64);
  {
    QPainter p(&turned);
    c.DrawImage(p, 40, 10, 90, 40, 30, 0, 0, 1, file);  // a quarter turn counter-clockwise
  }
  EXPECT_EQ(turned.pixel(12, 64 - 15), qRgb(255, 0, 0));  // the top row now lies on the left
  EXPECT_EQ(turned.pixel(35, 64 - 45), qRgb(0, 255, 0));
  EXPECT_EQ(turned.pixel(45, 64 - 15), qRgb(255, 255, 255));
}

// Pictures placed at random (turned, scaled, cropped, across the image's
// edge, at 6 pixels per 7 millimetres), drawn without smoothing or
// antialiasing as the screen draws them: clipped to a random rectangle, a
// picture paints inside it what it paints clipped to the image, as the
// parts of the view drawn apart must (the painter's own drawing of a
// turned picture moved its edge by a pixel now and then); and it paints
// what the painter's own drawing paints but for pixels along its edges.
TEST(CanvasImage, APictureClippedPaintsInsideWhatItPaintsWhole) {
  testsupport::TempDir dir;
  QImage tiles(16, 12, QImage::Format_RGB32);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) tiles.setPixel(x, y, qRgb(x * 16, y * 20, (x + y) % 2 ? 255 : 0));
  const std::string file = (dir / "tiles.png").string();
  ASSERT_TRUE(tiles.save(QString::fromStdString(file), "PNG"));
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> unit(0, 1);
  int clippedDiffer = 0;
  long long inked = 0, unlikeQt = 0;
  for (int run = 0; run < 800; ++run) {
    const double x = unit(rng) * 130 - 20, y = unit(rng) * 95 - 10, angle = run % 3 ? unit(rng) * 360 : 0;
    const double w = run % 2 ? 1 + unit(rng) * 12 : 5 + unit(rng) * 60, h = w * (0.3 + unit(rng));
    const double cropX = run % 4 ? 0 : unit(rng) * 0.5, cropY = run % 5 ? 0 : unit(rng) * 0.5;
    const double scale = run % 6 ? 1 : 0.3 + unit(rng) * 0.7;
    const QRect clip(static_cast<int>(unit(rng) * 60), static_cast<int>(unit(rng) * 40), 4 + static_cast<int>(unit(rng) * 50),
                     4 + static_cast<int>(unit(rng) * 40));
    auto draw = [&](bool clipped) {
      TDPrnCanvas2d c;
      c.SetDeviceSize(96, 72);
      c.SetWorldWindow(0, 0, 0, 84);
      QImage image = canvastest::WhiteImage(96, 72);
      QPainter p(&image);
      // A document's pass clips the painter to the image at least.
      p.setClipRect(clipped ? clip : image.rect());
      c.DrawImage(p, x, y, angle, w, h, cropX, cropY, scale, file);
      return image;
    };
    const QImage whole = draw(false), part = draw(true);
    int differing = 0;
    for (int py = 0; py < 72; ++py)
      for (int px = 0; px < 96; ++px)
        differing += clip.contains(px, py) ? whole.pixel(px, py) != part.pixel(px, py) : part.pixel(px, py) != 0xFFFFFFFFu;
    if (differing != 0 && ++clippedDiffer <= 5) ADD_FAILURE() << "run " << run << ": " << differing << " pixels";

    // The painter's own drawing, as the canvas places the picture.
    TDPrnCanvas2d c;
    c.SetDeviceSize(96, 72);
    c.SetWorldWindow(0, 0, 0, 84);
    const double k = 72.0 / 84;
    const ImageDrawPlan plan = PlanImageDraw(16, 12, w * k, h * k, cropX, cropY, scale);
    if (!plan.visible) continue;
    QImage qt = canvastest::WhiteImage(96, 72);
    {
      QPainter p(&qt);
      p.translate(c.WorldToOutput(x, y));
      p.rotate(-angle);
      const ImageRect& s = plan.clippedSource;
      const ImageRect& d = plan.destination;
      p.drawImage(QRectF(d.x, d.y, d.w, d.h), tiles, QRectF(s.x, s.y, s.w, s.h));
    }
    for (int py = 0; py < 72; ++py) {
      for (int px = 0; px < 96; ++px) {
        const bool edge = [&] {
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = std::clamp(px + dx, 0, 95), ny = std::clamp(py + dy, 0, 71);
              if (qt.pixel(nx, ny) != qt.pixel(px, py)) return true;
            }
          return false;
        }();
        inked += qt.pixel(px, py) != 0xFFFFFFFFu;
        unlikeQt += !edge && whole.pixel(px, py) != qt.pixel(px, py);
      }
    }
  }
  EXPECT_EQ(clippedDiffer, 0);
  EXPECT_GT(inked, 0);
  // Where a pixel's centre falls on the border of two of the picture's
  // pixels, the painter may round to the other.
  EXPECT_LE(unlikeQt * 10000, inked) << unlikeQt << " of " << inked << " pixels the painter inks away from edges";
}

}  // namespace
