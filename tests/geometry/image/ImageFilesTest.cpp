/*
 * Exercises the image helpers on real data: converting a picture file to a BMP next to it, writing
 * JPEG, and copying a picture onto a painter's device. A six-pixel picture built in memory feeds
 * the tests, so the expected pixels are known exactly. The conversion tests work in temporary
 * folders and judge the outcome by the return value and by what is then on disk.
 */
#include "geometry/image/ImageFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <filesystem>

#include <zlib.h>

#include "support/TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Six different colours, so that swapped channels or flipped rows show up; the pixel at (1, 1)
// alone is half transparent.
QImage SmallPicture() {
  QImage image(3, 2, QImage::Format_ARGB32);
  const QRgb pixels[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                             {qRgb(10, 20, 30), qRgba(200, 100, 50, 128), qRgb(255, 255, 0)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.setPixel(x, y, pixels[y][x]);
  return image;
}

TEST(ImageFiles, ConvertImageToBmpWritesABmpBesideIt) {
  testsupport::TempDir dir;
  // RGB32 drops the alpha, and PNG is lossless, so the BMP can be compared with this picture pixel
  // for pixel.
  const QImage picture = SmallPicture().convertToFormat(QImage::Format_RGB32);
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
  // Also in a folder whose name is no UTF-8 ("図面" in code page 932).
  for (const std::filesystem::path& folder : {dir.path(), dir / "\x90\x7D\x96\xCA"}) {
    SCOPED_TRACE(folder.string());
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder / "photo.png", png.toStdString());
    ASSERT_TRUE(ConvertImageToBmp((folder / "photo.png").string()));
    const std::string bmp = ReadFileBytes(folder / "photo.bmp");
    ASSERT_GE(bmp.size(), 2u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    const QImage back = QImage::fromData(QByteArray::fromStdString(bmp));
    ASSERT_EQ(back.size(), picture.size());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
  }
}

TEST(ImageFiles, ConvertImageToBmpKeepsAReadOnlyBmp) {
  testsupport::TempDir dir;
  ASSERT_TRUE(SmallPicture().save(QString::fromStdString((dir / "photo.png").string()), "PNG"));
  WriteFileBytes(dir / "photo.bmp", "old");
  // Only the file loses write permission. The folder stays writable, so replacing the BMP by a
  // rename would still be possible and must not happen either.
  ASSERT_EQ(::chmod((dir / "photo.bmp").c_str(), 0444), 0);
  EXPECT_FALSE(ConvertImageToBmp((dir / "photo.png").string()));
  EXPECT_EQ(ReadFileBytes(dir / "photo.bmp"), "old");
  // Two entries, the PNG and the old BMP: the refused conversion leaves no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST(ImageFiles, ConvertImageToBmpRefusesWhatIsNoUsableImage) {
  testsupport::TempDir dir;
  const QImage picture = SmallPicture();
  ASSERT_TRUE(picture.save(QString::fromStdString((dir / "good.png").string()), "PNG"));
  const std::string png = ReadFileBytes(dir / "good.png");

  // A valid PNG that claims 100000 x 100000 pixels: refused from its
  // header, before anything is decoded.
  std::string huge = "\x89PNG\r\n\x1a\n";
  // Appends one PNG chunk: length, four-letter type, data, then a CRC that covers type and data
  // but not the length. Both numbers go out with the highest byte first.
  auto chunk = [&huge](const char* type, const std::string& data) {
    auto put32 = [&huge](std::uint32_t v) {
      for (int i = 3; i >= 0; --i) huge += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    huge += typed;
    put32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
  };
  // The explicit length 13 keeps the zero bytes, which would otherwise end the string at once.
  // Width and height are each 0x000186A0 = 100000.
  chunk("IHDR", std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x02\x00\x00\x00", 13));
  chunk("IDAT", std::string("\x78\x9c\x63\x60\xa0\x3d\x00\x00\x00\x64\x00\x01", 12));
  chunk("IEND", "");

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text.png", "not an image at all"},
      {"empty.jpg", ""},
      {"truncated.png", png.substr(0, png.size() / 2)},
      {"huge.png", huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(dir / c.name, c.bytes);
    EXPECT_FALSE(ConvertImageToBmp((dir / c.name).string()));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "text.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "truncated.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "huge.bmp"));
  EXPECT_FALSE(ConvertImageToBmp((dir / "missing.png").string()));
  // good.png is a regular file, so the path cannot be followed through it, whatever comes after.
  EXPECT_FALSE(ConvertImageToBmp((dir / "good.png").string() + "/../no/such/folder/x.png"));
  // A named pipe is refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
  EXPECT_FALSE(ConvertImageToBmp((dir / "pipe.png").string()));
}

TEST(ImageFiles, JpegCanBeWritten) {
  ASSERT_TRUE(CanWriteJpeg());
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(SmallPicture().save(&buffer, "JPEG", 80));
}

TEST(ImageFiles, DrawBitmapToDCCopiesExactlyItsPixelsAtTheTopLeft) {
  QImage canvas(5, 4, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  const QImage picture = SmallPicture();
  {
    // The enclosing block ends the painter before the canvas is read below.
    QPainter painter(&canvas);
    painter.scale(2, 2);  // device pixels regardless of the painter's transform
    // Blending at one half would turn (10, 20, 30) over white into about (132, 137, 142); the
    // checks below expect the unblended colour.
    painter.setOpacity(0.5);
    ASSERT_TRUE(DrawBitmapToDC(painter, picture));
    EXPECT_FALSE(DrawBitmapToDC(painter, QImage()));
  }
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      if (x < 3 && y < 2) {
        // Channels are compared singly because the RGB32 canvas reads back alpha 255, while the
        // picture holds 128 at (1, 1).
        const QRgb want = picture.pixel(x, y);  // opaque copy: the alpha is dropped
        EXPECT_EQ(qRed(canvas.pixel(x, y)), qRed(want));
        EXPECT_EQ(qGreen(canvas.pixel(x, y)), qGreen(want));
        EXPECT_EQ(qBlue(canvas.pixel(x, y)), qBlue(want));
      } else {
        EXPECT_EQ(canvas.pixel(x, y), qRgb(255, 255, 255));
      }
    }
  }
  // Never begun on a device, so there is nothing to copy to.
  QPainter inactive;
  EXPECT_FALSE(DrawBitmapToDC(inactive, picture));
}

}  // namespace
