// Printed pages: the colour modes of the print settings, the page as the
// printer gets it (vector and raster) at two scales against reference
// images, the print area at half scale, and the header and footer.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include "DocumentTestSupport.h"
#include "document/PictureRender.h"
#include "document/PrintPages.h"
#include "geometry/canvas/CanvasGlyphCache.h"
#include "geometry/util/HeaderFooter.h"
#include "model/CDataEnko.h"
#include "support/GuiTestSupport.h"
#include "support/TestSupport.h"

namespace {

constexpr const char* kUpdateVariable = "TAKEOFF_UPDATE_PRINT_REFERENCES";

// The values that differ between the modes: the seven per-kind bytes in the order ExpectMode reads
// them, the fixed-colour flag and the fallback colour.
struct Expected {
  std::uint8_t kinds[7];
  std::uint8_t fixed;
  std::uint32_t fallback;
};

// Also expects the fixed colour 0xFF112233 in each mode, so a test has to set blackArgb to that
// value before it calls this.
void ExpectMode(const DrawColourMode& mode, const Expected& e) {
  const std::uint8_t kinds[7] = {mode.points,     mode.lines,    mode.arcs,  mode.texts,
                                 mode.dimensions, mode.reserved, mode.solids};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(kinds[i], e.kinds[i]) << "byte " << i + 1;
  EXPECT_EQ(mode.fixedColourFlag, e.fixed);
  EXPECT_EQ(mode.fixedArgb, 0xFF112233u);
  EXPECT_EQ(mode.fallbackArgb, e.fallback);
}

TEST(PrintColours, EachSettingChoosesItsModeAndStatus) {
  PrintColourSettings s;
  // Two different colours show where each one ends up: blackArgb in the mode's fixedArgb, monoArgb
  // in its fallbackArgb, except in the vector dimension mode, which has a grey of its own.
  s.blackArgb = 0xFF112233;
  s.monoArgb = 0xFF445566;

  s.dimensionColourMode = 1;
  s.editLayersMonochrome = true;  // the dimension mode goes first
  PrintColourChoice vector = ChoosePrintColours(s, true);
  ASSERT_TRUE(vector.mode);
  ExpectMode(*vector.mode, {{0, 0, 0, 0, 1, 0, 1}, 0, 0xFF3C3C3C});
  EXPECT_EQ(vector.status, "寸法データカラーモードで印刷");
  EXPECT_FALSE(vector.monochrome);
  // The same settings printed as a raster give another mode: the dimension mode is for vector
  // output, and here each kind byte is 1.
  PrintColourChoice raster = ChoosePrintColours(s, false);
  ASSERT_TRUE(raster.mode);
  ExpectMode(*raster.mode, {{1, 1, 1, 1, 1, 1, 1}, 0, 0xFF445566});
  EXPECT_EQ(raster.status, "編集カラーモードで印刷");

  s.dimensionColourMode = 0;
  for (bool isVector : {true, false}) {
    PrintColourChoice mono = ChoosePrintColours(s, isVector);
    ASSERT_TRUE(mono.mode);
    ExpectMode(*mono.mode, {{1, 1, 1, 1, 1, 1, 1}, 1, 0xFF445566});
    EXPECT_EQ(mono.status, "モノクロカラーモードで印刷");
    // The monochrome flag stays false although the print is in one colour, since the mode itself
    // carries the colours. Below, the flag is true just for the normal black and white print,
    // which has no mode.
    EXPECT_FALSE(mono.monochrome);
  }

  s.editLayersMonochrome = false;
  const struct {
    int colour;
    bool monochrome;
    const char* status;
  } normal[] = {{0, true, "通常モードで印刷(白黒)"}, {1, false, "通常モードで印刷(カラー)"}};
  for (const auto& c : normal) {
    s.colorOutput = c.colour;
    const PrintColourChoice choice = ChoosePrintColours(s, true);
    EXPECT_FALSE(choice.mode);
    EXPECT_EQ(choice.monochrome, c.monochrome);
    EXPECT_EQ(choice.status, c.status);
  }
}

/// A page of 100 × 70 mm at 4 pixels a millimetre, centred on (10, 5).
ExportPage SmallPage(double scale) {
  ExportPage page;
  page.widthMm = 100;
  page.heightMm = 70;
  page.pixelsPerMm = 4;
  page.originX = 10;
  page.originY = 5;
  page.scale = scale;
  page.monochrome = true;
  return page;
}

// Draws the page on white, one image pixel per page pixel: 100 × 70 mm at 4 pixels a millimetre is
// 400 × 280. A page that fails to draw is reported here, and the image is still returned.
QImage PrintToImage(DocumentSession& s, const ExportPage& page, bool raster) {
  QImage image(static_cast<int>(page.widthMm * page.pixelsPerMm), static_cast<int>(page.heightMm * page.pixelsPerMm),
               QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  EXPECT_TRUE(DrawPrintPage(painter, s.doc, page, raster, &s.frame.palette));
  return image;
}

// Ink is a pixel with a grey value below 128 in the square of 2 × radius + 1 pixels about the
// point. Pixels outside the image are skipped, so points near an edge can be asked for.
bool InkAt(const QImage& image, int x, int y, int radius = 2) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(x + dx, y + dy);
      if (image.rect().contains(p) && qGray(image.pixel(p)) < 128) return true;
    }
  return false;
}

TEST(PrintPage, AFixturePrintedAtTwoScalesMatchesItsReferences) {
  DocumentSession s;
  s.doc.entities.push_back(MakeLine(-30, -20, 50, 30));
  s.doc.entities.push_back(MakeLine(-30, 30, 50, -20));
  s.doc.entities.push_back(std::make_unique<CDataEnko>(10, 5, 15));
  s.doc.entities.push_back(std::make_unique<CDataMoji>("配管 12A", 0, -25, 20, 4, 4, 0, 0, 0));
  for (double scale : {1.0, 0.5}) {
    const std::string name = scale == 1.0 ? "fixture_100" : "fixture_50";
    // Vector and raster pages have reference images of their own, so a change in one way of
    // printing does not hide behind the other.
    const QImage vector = PrintToImage(s, SmallPage(scale), false);
    EXPECT_TRUE(testsupport::MatchesReferenceImage(vector, "print", name, kUpdateVariable, 16, 40)) << name;
    // The raster page is the same picture made of pixels, from the same
    // origin.
    const QImage raster = PrintToImage(s, SmallPage(scale), true);
    EXPECT_TRUE(testsupport::MatchesReferenceImage(raster, "print", name + "_raster", kUpdateVariable, 16, 40))
        << name;
  }
}

TEST(PrintPage, TheFrameOfTwiceThePrintableAreaFillsThePageAtHalfScale) {
  DocumentSession s;
  // A rectangle of twice the page's size about the origin, a little
  // smaller so that its sides stay on the page.
  const double x0 = 10 - 99, x1 = 10 + 99, y0 = 5 - 69, y1 = 5 + 69;
  // At half scale a drawing unit is 2 pixels, so the half width of 99 gives 198 and the sides fall
  // at 200 ± 198, that is 2 and 398; the half height of 69 gives 140 ± 138, that is 2 and 278. The
  // corner checks reach 2 pixels around their points and so meet these sides.
  s.doc.entities.push_back(MakeLine(x0, y0, x1, y0));
  s.doc.entities.push_back(MakeLine(x1, y0, x1, y1));
  s.doc.entities.push_back(MakeLine(x1, y1, x0, y1));
  s.doc.entities.push_back(MakeLine(x0, y1, x0, y0));
  for (bool raster : {false, true}) {
    const QImage image = PrintToImage(s, SmallPage(0.5), raster);
    EXPECT_TRUE(InkAt(image, 2, 2)) << raster;
    EXPECT_TRUE(InkAt(image, 397, 2)) << raster;
    EXPECT_TRUE(InkAt(image, 2, 277)) << raster;
    EXPECT_TRUE(InkAt(image, 397, 277)) << raster;
    // The middle has to stay white, otherwise a page inked all over would pass the corner checks.
    EXPECT_FALSE(InkAt(image, 200, 140, 20)) << raster;
    // At full scale the same rectangle lies outside the page.
    const QImage full = PrintToImage(s, SmallPage(1.0), raster);
    EXPECT_FALSE(InkAt(full, 2, 2)) << raster;
  }
}

// Small circles and arcs dashed in wide pens on a page at 600 dots per inch
// (pens of 8 + 5 × their colour in the print table, 3 to 12.5 pixels, the
// drawing at 0.4): the page inks what the painter's own strokes of the
// same circles ink, played back from a recording, which the canvas does
// not dash itself.  Where a dash overlapped itself the canvas left pixels
// white (1,291 with their four neighbours inked, 3,421 pixels in all).
TEST(PrintPage, SmallWideDashedCirclesPrintWhatThePaintersStrokesPrint) {
  DocumentSession s;
  for (std::size_t pen = 1; pen <= 9; ++pen) s.doc.PrintPenWidth[pen] = static_cast<std::uint32_t>(8 + 5 * pen);
  int i = 0;
  for (int column = 0; column < 12; ++column) {
    for (int row = 0; row < 8; ++row, ++i) {
      auto circle = std::make_unique<CDataEnko>(-110 + column * 20, -75 + row * 20, 1.5 + (i % 7) * 0.5);
      if (i % 3 == 0) {
        circle->startAngle = i * 0.7;
        circle->arcAngle = 1 + i % 5;
      }
      // Styles run from 2 to 9 and colours from 1 to 9. As 8 and 9 have no common factor, the
      // first 72 of the 96 circles already go through each pairing of the two.
      circle->penStyle = static_cast<std::uint8_t>(2 + i % 8);
      circle->penColour = static_cast<std::uint16_t>(1 + i % 9);
      s.doc.entities.push_back(std::move(circle));
    }
  }
  ExportPage page;
  page.widthMm = 100;
  page.heightMm = 70;
  page.scale = 0.4;
  // 600 dots per inch over 25.4 mm per inch is about 23.6 pixels a millimetre.
  page.pixelsPerMm = 600 / 25.4;
  page.skipPen9 = false;
  const QImage printed = RenderDrawingImage(s.doc, page, nullptr, 0);
  QPicture recording;
  {
    // The painter lives in its own block because its destructor ends the recording, which must be
    // complete before it is played back below.
    QPainter painter(&recording);
    ASSERT_TRUE(DrawDrawingPage(painter, s.doc, page, nullptr));
  }
  // Same size as the printed page and the same white ground, so that the two images can be
  // compared pixel by pixel.
  QImage strokes(printed.size(), QImage::Format_ARGB32_Premultiplied);
  strokes.fill(Qt::white);
  {
    QPainter painter(&strokes);
    recording.play(&painter);
  }
  EXPECT_EQ(testsupport::DifferingPixels(printed, strokes), 0);
  // Looks at the printed page alone: a white pixel enclosed by ink is the trace of a dash that
  // overlapped itself.
  EXPECT_EQ(testsupport::EnclosedWhitePixels(printed), 0);
}

TEST(PrintPage, APageThatCannotBeMappedOrThatMemoryRunsOutForSaysWhichFailed) {
  DocumentSession s;
  s.doc.entities.push_back(MakeLine(-30, -20, 50, 30));
  s.doc.entities.push_back(std::make_unique<CDataMoji>("配管", 0, -25, 20, 4, 4, 0, 0, 0));
  // A page without width has no scale from millimetres to pixels, so it has to fail before
  // anything depends on memory.
  ExportPage unmapped = SmallPage(1.0);
  unmapped.widthMm = 0;
  const struct {
    const char* name;
    ExportPage page;
    bool memoryShort;
    PageFailure failure;
  } cases[] = {
      {"no size", unmapped, false, PageFailure::Unmapped},
      {"memory runs out at the text", SmallPage(1.0), true, PageFailure::OutOfMemory},
  };
  for (const auto& c : cases)
    for (bool raster : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (raster ? ", raster" : ", vector"));
      QImage image(400, 280, QImage::Format_ARGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      // Starts as the other failure, so the check after the call passes only if DrawPrintPage has
      // written the right one.
      PageFailure failure = c.failure == PageFailure::Unmapped ? PageFailure::OutOfMemory : PageFailure::Unmapped;
      // The fault is switched on through a static function and so outlives this row. It is
      // switched off right after the call, before later rows or tests draw texts; a failed EXPECT
      // does not return, so the reset is reached even then.
      CanvasGlyphCache::SetPrintFault(c.memoryShort);
      EXPECT_FALSE(DrawPrintPage(painter, s.doc, c.page, raster, &s.frame.palette, &failure));
      CanvasGlyphCache::SetPrintFault(false);
      EXPECT_EQ(failure, c.failure);
    }
}

TEST(PrintPage, HeaderAndFooterTextsGoToTheirCornersWithTokensExpanded) {
  HeaderFooterSet set;
  // The first three texts are the header's left, middle and right, the last three the footer's in
  // the same order. The two middle ones are empty.
  set.texts = {"&[ページ番号]/&[総ページ数]", "", "&[ファイル名]", "&[日付] &[時刻]", "", "MM"};
  set.fonts.fill("Sans");
  set.sizes = {9, 9, 9, 9, 9, 0};  // a size of 0 draws at 9 points
  std::tm now{};
  // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
  now.tm_year = 126;
  now.tm_mon = 11;
  now.tm_mday = 13;
  now.tm_hour = 9;
  now.tm_min = 5;

  QImage image(600, 400, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    // Painting has to be finished before the pixels are read, so the painter ends with this block.
    QPainter painter(&image);
    DrawHeaderFooter(painter, QRectF(0, 0, 600, 400), 96, set, "plan.rev.jww", now);
  }
  // Scans the whole rectangle. The loops include the last row and column because bottom() and
  // right() of a QRect are the last pixels inside it, not the ones after.
  auto inkIn = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(QRect(0, 0, 60, 20)));
  EXPECT_FALSE(inkIn(QRect(200, 0, 200, 30))) << "an empty text draws nothing";
  EXPECT_TRUE(inkIn(QRect(500, 0, 100, 20)));
  EXPECT_TRUE(inkIn(QRect(0, 380, 150, 20)));
  EXPECT_TRUE(inkIn(QRect(560, 380, 40, 20)));
  // The band between header and footer stays empty, so no text is placed or sized into the page's
  // body.
  EXPECT_FALSE(inkIn(QRect(0, 40, 600, 320)));

  // The texts themselves: the same expansion the page uses.
  EXPECT_EQ(ExpandHeaderFooter(set.texts[0], 1, 1, "plan.rev.jww", now), "1/1");
  // Just the last extension is dropped: "plan.rev.jww" keeps its inner dot.
  EXPECT_EQ(ExpandHeaderFooter(set.texts[2], 1, 1, "plan.rev.jww", now), "plan.rev");
  EXPECT_EQ(ExpandHeaderFooter(set.texts[3], 1, 1, "plan.rev.jww", now), "2026/12/13 09:05");
}

TEST(PrintPage, OnlyAWholePdfFileCountsAsPrinted) {
  testsupport::TempDir dir;
  const auto path = dir / "page.pdf";
  {
    // Declared before the painter and so destroyed after it: painting ends first, then the writer
    // goes, and the file can be read back whole after the block.
    QPdfWriter writer(QString::fromStdString(path.string()));
    QPainter painter(&writer);
    painter.drawLine(0, 0, 1000, 1000);
    painter.drawText(100, 100, "page");
  }
  const std::string whole = testsupport::ReadFileBytes(path);
  // The leading line break keeps the search from stopping at the "xref" inside "startxref", which
  // comes later in the file.
  const std::size_t xref = whole.rfind("\nxref");
  ASSERT_NE(xref, std::string::npos) << whole.substr(whole.size() - 200);
  // The last case cuts out bytes 64 to 4159, a block of 4096. It has to lie wholly before the
  // cross-references, so that the damaged file still ends as a whole one does.
  ASSERT_GT(xref, 4160u);
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  };
  // Each damaged row is made from the whole file. The lost block is the hard one: header, table
  // and last line are all still there, but what follows the gap has moved 4096 bytes forward, so
  // looking at the two ends of the file is not enough.
  const Case cases[] = {
      {"whole", whole, true},
      {"empty", "", false},
      {"cut off", whole.substr(0, whole.size() / 2), false},
      {"without its last line", whole.substr(0, whole.rfind("%%EOF")), false},
      {"a block lost before the cross-references", whole.substr(0, 64) + whole.substr(4160), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(path, c.bytes);
    EXPECT_EQ(IsWholePdfFile(path.string()), c.whole);
  }
  EXPECT_FALSE(IsWholePdfFile((dir / "missing.pdf").string()));
}

}  // namespace
