// libFuzzer target over the picture files the program reads: the first
// byte picks the file's extension; the rest is the file.  The picture is
// converted to a bitmap as the picture command does, and loaded as the
// view loads the pictures of image texts.

#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "geometry/canvas/CanvasImageCache.h"
#include "geometry/image/ImageFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "image_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  if (size < 1) return 0;
  static const char* const kExtensions[] = {".bmp", ".png", ".jpg", ".gif"};
  const std::string path = fuzz::WriteInput(data + 1, size - 1, std::string("picture") + kExtensions[data[0] % 4]);
  if (ConvertImageToBmp(path)) {
    QImage bitmap(QString::fromStdString(fuzz::ScratchFolder() + "/picture.bmp"));
    if (bitmap.isNull() || static_cast<long long>(bitmap.width()) * bitmap.height() > kMaxImagePixels) std::abort();
  }
  CanvasImageCache cache;
  (void)cache.Get(path);
  return 0;
}
