#include <gtest/gtest.h>

#include "CanvasTestEnv.h"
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

}  // namespace
