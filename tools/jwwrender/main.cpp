// jwwrender FILE.jww OUT.png [width height] [--white]
//
// Renders a JWW drawing into a PNG picture through the same drawing code as
// the view: the landscape paper centred on the drawing's origin is fitted
// into the picture (default 1920 × 1080), the background is the palette's
// background colour (entry 0), or white with --white, and every shown
// entity is drawn for the screen.  Embedded pictures are unpacked into a
// temporary image folder that is removed at the end.  Runs without a
// display (the offscreen platform is chosen when none is set).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/ToolUsage.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/image/ImageFiles.h"
#include "model/CJwwDoc.h"
#include "model/PaperSize.h"
#include "platform/FileIo.h"

namespace {

constexpr int kMaxSide = 16384;

constexpr const char* kUsage =
    "usage: jwwrender FILE.jww OUT.png [width height] [--white]\n"
    "Renders a JWW drawing as the view shows it into a PNG picture (1920 x 1080 unless given).\n"
    "  --white  white background in place of the palette's background colour\n"
    "  --help   shows this text\n";

bool ParseSide(const char* text, int& side) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || value < 1 || value > kMaxSide) return false;
  side = static_cast<int>(value);
  return true;
}

/// The world window of the view's paper fit: the landscape paper centred on
/// the origin, its long side across the width unless the picture is more
/// than 1.4 times as wide as high.
void FitPaper(TDPrnCanvas2d& canvas, const CJwwDoc& doc, int width, int height) {
  std::string name;
  double paperWidth = 0, paperHeight = 0;
  GetPaperSize(doc.PaperSize, name, paperWidth, paperHeight);
  double hx = std::max(paperWidth, paperHeight) / 2, hy = std::min(paperWidth, paperHeight) / 2;
  if (height * 1.4 > width)
    hy = hx * height / width;
  else
    hx = hy * width / height;
  canvas.SetDeviceSize(width, height);
  canvas.SetWorldWindow(-hx, -hy, hx, hy);
}

}  // namespace

int main(int argc, char** argv) {
  ReportFileSizeLimitAsWriteError();
  std::string input, output;
  int width = 1920, height = 1080;
  bool white = false;
  int sides = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (tool::IsHelp(arg)) return tool::Help(kUsage);
    if (arg == "--white") {
      white = true;
    } else if (tool::IsOption(arg)) {
      return tool::Refuse("jwwrender", arg, kUsage);
    } else if (input.empty()) {
      input = arg;
    } else if (output.empty()) {
      output = arg;
    } else if (sides == 0 && ParseSide(argv[i], width)) {
      sides = 1;
    } else if (sides == 1 && ParseSide(argv[i], height)) {
      sides = 2;
    } else {
      return tool::Refuse("jwwrender", arg, kUsage);
    }
  }
  if (input.empty() || output.empty() || sides == 1) return tool::Refuse("jwwrender", "", kUsage);

  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);

  ScratchFolder scratch("jwwrender");
  const std::string& folder = scratch.Path();

  CJwwDoc doc;
  doc.imageFolder = folder;
  std::string error;
  if (!doc.ReadJwwFile(input, &error)) {
    std::fprintf(stderr, "jwwrender: %s\n", error.c_str());
    return 1;
  }
  for (const std::string& problem : doc.imageSectionProblems)
    std::fprintf(stderr, "jwwrender: %s\n", problem.c_str());

  TDPrnCanvas2d canvas;
  if (white) canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
  FitPaper(canvas, doc, width, height);

  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    std::fprintf(stderr, "jwwrender: cannot make a picture of %d x %d\n", width, height);
    return 1;
  }
  image.setDotsPerMeterX(3780);  // 96 dots per inch, as the screen
  image.setDotsPerMeterY(3780);
  // The background is palette entry 0 (COLORREF 0x00BBGGRR), white when the
  // palette is empty.
  const std::uint32_t background = canvas.Palette().GetCount() > 0 ? canvas.PaletteArgb(0) : 0xFFFFFFFF;
  image.fill(QColor::fromRgba(background | 0xFF000000u));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    doc.DrawAll(painter, canvas, 0, 0, nullptr);
  }
  // Written as every file of the program is: a failed write keeps the old
  // file, and a target that is not a regular file is refused.
  if (!WriteImageFile(image, "png", output, &error)) {
    std::fprintf(stderr, "jwwrender: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
