#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QPicture>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CanvasTestEnv.h"
#include "geometry/GeoPrimitives.h"
#include "geometry/canvas/CanvasGlyphCache.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/text/TextLayout.h"

namespace {

bool HaveNoto() { return QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK JP")); }

TEST(CanvasTextPlacement, LayoutOriginFromDesignMetrics) {
  const FaceMetrics m{880, 120, 1000, 1000};
  GlyphOrigin o = ComputeGlyphOrigin(m, 11, 96, false, false);
  EXPECT_NEAR(o.x0, -1.87, 1e-9);
  EXPECT_NEAR(o.y0, 0.64 * 11 * 25.4 / 96, 1e-9);
  EXPECT_NEAR(o.y0, 1.8627, 1e-4);
  o = ComputeGlyphOrigin(m, 11, 96, true, false);
  EXPECT_NEAR(o.y0, 2.9627, 1e-4);
  o = ComputeGlyphOrigin(m, 11, 96, false, true);
  EXPECT_EQ(o.y0, 0);
  EXPECT_NEAR(o.x0, -1.87, 1e-9);
  EXPECT_NEAR(ComputeGlyphOrigin(m, 11, 96, true, true).y0, 1.1, 1e-9);
  EXPECT_EQ(ComputeGlyphOrigin(FaceMetrics{}, 11, 96, false, false).fontHeight, 0);
}

TEST(CanvasTextPlacement, FacesMapToInstalledFamilies) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  EXPECT_EQ(SubstituteFontFamily("ＭＳ ゴシック"), "Noto Sans CJK JP");
  EXPECT_EQ(SubstituteFontFamily(""), "Noto Sans CJK JP");
  EXPECT_EQ(SubstituteFontFamily("@ＭＳ ゴシック"), "Noto Sans CJK JP");
  EXPECT_EQ(SubstituteFontFamily("ＭＳ 明朝"), "Noto Serif CJK JP");
  EXPECT_EQ(SubstituteFontFamily("ＭＳ Ｐ明朝"), "Noto Serif CJK JP");
  EXPECT_EQ(SubstituteFontFamily("HG丸ｺﾞｼｯｸM-PRO"), "Noto Sans CJK JP");
  EXPECT_EQ(SubstituteFontFamily("Noto Serif CJK JP"), "Noto Serif CJK JP");
  CanvasGlyphCache cache;
  const FaceMetrics& m = cache.Metrics("Noto Sans CJK JP");
  EXPECT_EQ(m.ascent, 880);
  EXPECT_EQ(m.descent, 120);
  EXPECT_EQ(m.emHeight, 1000);
  EXPECT_EQ(m.lineSpacing, 1000);
}

// The parts of one picture are drawn on several threads, each canvas
// asking for the families of the faces it meets at once.
TEST(CanvasTextPlacement, FacesAreMappedFromSeveralThreadsAtOnce) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 200; ++i) {
        const std::string face = "ゴシック " + std::to_string(t * 1000 + i);
        if (SubstituteFontFamily(face) != "Noto Sans CJK JP") ++wrong[static_cast<std::size_t>(t)];
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

// A canvas of scales 1 and -1: a half-width character advances half of
// width plus spacing.
TEST(CanvasText, CellsAdvanceAsMeasured) {
  TDPrnCanvas2d c;
  const TextFrame f = c.TextFrameFor(0, 0, 2, 4, 1, 0);
  EXPECT_EQ(f.originX, 320);
  EXPECT_EQ(f.originY, 200);
  EXPECT_DOUBLE_EQ(f.stepX, 3);
  EXPECT_DOUBLE_EQ(f.upY, -4);
  std::vector<TextLayoutItem> items;
  LayoutText("AB", f, &items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_DOUBLE_EQ(items[1].x - items[0].x, 1.5);
  EXPECT_EQ(MeasureText(2, "AB", 1, 0), 3);

  QImage image = canvastest::WhiteImage(640, 400);
  QPainter p(&image);
  double outX = -1, outY = -1;
  c.DrawText(p, 0, 0, 10, 0, 2, 4, 1, 0, "AB", "", 0, false, &outX, &outY);
  EXPECT_DOUBLE_EQ(outX, 321.5);
  EXPECT_DOUBLE_EQ(outY, 200);
  c.DrawText(p, 0, 0, 10, 0, 2, 4, 1, 0, "", "", 0, false, &outX, &outY);
  EXPECT_EQ(outX, 0);
  EXPECT_EQ(outY, 0);
  const TextFrame up = c.TextFrameFor(0, 0, 2, 4, 1, 90);
  EXPECT_NEAR(up.stepX, 0, 1e-12);
  EXPECT_DOUBLE_EQ(up.stepY, -3);
}

TEST(CanvasText, EscapesChangeStyleAndBrush) {
  TDPrnCanvas2d c;
  QImage image = canvastest::WhiteImage(640, 400);
  QPainter p(&image);
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^!bold^&", "ＭＳ 明朝", 0, false);
  EXPECT_FALSE(c.TextStyle().bold);
  EXPECT_EQ(c.TextStyle().face, "ＭＳ ゴシック");
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^_x^/y", "", 0, false);
  EXPECT_TRUE(c.TextStyle().underline);
  EXPECT_TRUE(c.TextStyle().italic);
  EXPECT_FALSE(c.SavedTextStyle().italic);
  EXPECT_TRUE(c.SavedTextStyle().underline);
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "x", "", 30000, false);
  EXPECT_TRUE(c.TextStyle().bold);
  EXPECT_TRUE(c.TextStyle().italic);
  EXPECT_FALSE(c.TextStyle().underline);
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^#x^%", "", 20000, false);
  EXPECT_TRUE(c.TextStyle().bold);
  EXPECT_FALSE(c.TextStyle().italic);
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^*^!x", "", 0, false);
  EXPECT_FALSE(c.TextStyle().bold);

  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^$3abc", "", 0, false);
  EXPECT_EQ(c.BrushColor().rgba(), c.PaletteArgb(3));
  c.DrawText(p, 0, 0, 1, 0, 5, 5, 0, 0, "^$9abc", "", 0, false);
  EXPECT_EQ(c.BrushColor().rgba(), c.PaletteArgb(1));
}

TEST(CanvasText, GlyphsFillTheirCell) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  TDPrnCanvas2d c;  // scales 1, -1
  // A full-width character in a 40 × 40 cell standing on (100, 200).
  QRectF box = c.TextPath(100, 200, 0, 40, 40, "日", "", false, 96).boundingRect();
  EXPECT_GT(box.left(), 100);
  EXPECT_LT(box.right(), 140);
  EXPECT_GT(box.top(), 160);
  EXPECT_LT(box.bottom(), 206);  // the baseline lies 2 px below the cell point
  EXPECT_GT(box.width(), 25);
  // Half the cell width squeezes the glyph.
  QRectF narrow = c.TextPath(100, 200, 0, 20, 40, "日", "", false, 96).boundingRect();
  EXPECT_NEAR(narrow.width(), box.width() / 2, 0.5);
  // Turned a quarter (upward on the output), the glyph lies to the right
  // of its start... rotated about the cell point.
  QRectF turned = c.TextPath(100, 200, 270, 40, 40, "日", "", false, 96).boundingRect();
  EXPECT_NEAR(turned.width(), box.height(), 0.5);
  EXPECT_LT(turned.bottom(), 202);
  // Below one output pixel nothing is drawn.
  EXPECT_TRUE(c.TextPath(100, 200, 0, 0.9, 0.9, "日", "", false, 96).isEmpty());
}

TEST(CanvasText, VerticalWritingKeepsCjkUprightAndTurnsLatin) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  TDPrnCanvas2d c;
  // Text running down the output: glyph angle 90.
  QRectF dash = c.TextPath(100, 100, 90, 40, 40, "-", "", true, 96).boundingRect();
  EXPECT_GT(dash.height(), 2 * dash.width());
  QRectF flatDash = c.TextPath(100, 100, 0, 40, 40, "-", "", false, 96).boundingRect();
  EXPECT_GT(flatDash.width(), 2 * flatDash.height());
  QRectF kanji = c.TextPath(100, 100, 90, 40, 40, "一", "", true, 96).boundingRect();
  EXPECT_GT(kanji.width(), 5 * kanji.height());  // 一 stays horizontal
  EXPECT_GT(kanji.top(), 100);                   // below the start of the cell
  EXPECT_LT(kanji.bottom(), 150);
}

TEST(CanvasText, ItalicSlantsTheGlyphs) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  TDPrnCanvas2d c;
  const QRectF upright = c.TextPath(100, 200, 0, 40, 40, "I", "", false, 96).boundingRect();
  c.TextStyle().italic = true;
  const QRectF slanted = c.TextPath(100, 200, 0, 40, 40, "I", "", false, 96).boundingRect();
  EXPECT_GT(slanted.width(), upright.width() + 4);
}

int CountPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

TEST(CanvasText, PrintHaloMonochromeAndInvertedBrush) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  auto draw = [](TDPrnCanvas2d& c) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(qRgb(128, 128, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    c.SetDeviceSize(64, 64);
    c.SetWorldWindow(0, 0, 0, 64);
    c.DrawText(p, 4, 10, 60, 10, 40, 40, 0, 0, "田", "", 0, false);
    return image;
  };
  // Pixels lighter than the grey background: only a white halo makes them.
  auto lighter = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += qGreen(image.pixel(x, y)) > 140;
    return n;
  };
  TDPrnCanvas2d screen;
  screen.SetBrushArgb(0xFFFF0000);
  QImage onScreen = draw(screen);
  EXPECT_EQ(lighter(onScreen), 0);
  EXPECT_GT(CountPixels(onScreen, qRgb(255, 0, 0)), 100);

  TDPrnCanvas2d print;
  print.printing = true;
  print.SetBrushArgb(0xFFFF0000);
  QImage printed = draw(print);
  EXPECT_GT(lighter(printed), 20);  // the halo around each glyph
  EXPECT_GT(CountPixels(printed, qRgb(255, 0, 0)), 100);

  TDPrnCanvas2d mono;
  mono.printing = true;
  mono.monochrome = true;
  mono.SetBrushArgb(0xFFFF0000);
  QImage black = draw(mono);
  EXPECT_GT(CountPixels(black, qRgb(0, 0, 0)), 100);
  EXPECT_EQ(CountPixels(black, qRgb(255, 0, 0)), 0);

  // A brush of the background colour (black) is inverted on screen, and
  // stays so.
  TDPrnCanvas2d inverted;
  inverted.SetBrushArgb(0xFF000000);
  QImage white = draw(inverted);
  EXPECT_GT(CountPixels(white, qRgb(255, 255, 255)), 100);
  EXPECT_EQ(inverted.BrushColor().rgba(), 0xFFFFFFFFu);
}

// Glyphs placed again on a raster image come from pictures of their
// first placement, kept to an eighth of a pixel: they differ from glyphs
// filled in place as little as glyphs moved by a sixteenth of a pixel do.
// A page of the same text at many sub-pixel positions (every placement
// seen more than once) against the same page drawn by canvases that never
// saw a placement before.
TEST(CanvasText, RepeatedGlyphsMatchGlyphsFilledInPlace) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  struct Case {
    const char* name;
    bool antialias;
    QPointF shift;  // the painter's own translation
    double angle;
  };
  const Case cases[] = {
      {"antialiased", true, {0, 0}, 0},
      {"antialiased, painter moved by a fraction", true, {0.3, 0.45}, 0},
      {"antialiased, turned", true, {0, 0}, 90},
      {"aliased", false, {0, 0}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The page; `nudge` moves every text by that many pixels.
    auto page = [&](bool oneCanvas, double nudge) {
      QImage image = canvastest::WhiteImage(200, 200);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, k.antialias);
      p.translate(k.shift);
      auto shared = std::make_unique<TDPrnCanvas2d>();
      for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 12; ++i) {
          std::unique_ptr<TDPrnCanvas2d> fresh;
          TDPrnCanvas2d& c = oneCanvas ? *shared : *(fresh = std::make_unique<TDPrnCanvas2d>());
          c.SetDeviceSize(200, 200);
          c.SetWorldWindow(0, 0, 0, 100);  // 2 pixels per millimetre
          c.SetBrushColorIndex(1 + i % 3);
          // Rows a twentieth of a pixel apart, so that neighbouring rows
          // share pictures.
          const double x = 4 + 0.77 * (i % 4) + (k.angle == 0 ? 0 : 40 * pass) + nudge / 2;
          const double y = 90 - 7.0 * i - 0.025 * (i % 5) - (k.angle == 0 ? 3.5 * pass : 0) - nudge / 2;
          const double rad = k.angle * kGeoPi / 180;
          c.DrawText(p, x, y, x + std::cos(rad), y + std::sin(rad), 3, 3, 0.3, k.angle, "配管 20A 配管", "", 0,
                     false);
        }
      return image;
    };
    struct Difference {
      int inked = 0, differing = 0, worst = 0;
    };
    auto compare = [](const QImage& a, const QImage& b) {
      Difference d;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
          const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
          d.inked += qGray(q) < 250;
          const int c = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
          d.differing += c > 0;
          d.worst = std::max(d.worst, c);
        }
      return d;
    };
    const QImage filled = page(false, 0);
    const Difference pictures = compare(page(true, 0), filled);
    const Difference moved = compare(page(false, 1.0 / 16), filled);
    ASSERT_GT(pictures.inked, 500);
    if (k.antialias) {
      EXPECT_LE(pictures.worst, 34);  // an eighth of a pixel of coverage, and rounding
    }
    EXPECT_LE(pictures.differing, moved.differing);
  }
}

// On a premultiplied image under a clip of one rectangle, glyph pictures
// are blended straight into the image's pixels; the pixels are those the
// painter makes of the same pictures, which it draws under any other clip
// (here the same rectangle less one pixel no text reaches).
TEST(CanvasText, PicturesBlendedIntoTheImageMatchThePainters) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  struct Case {
    const char* name;
    bool antialias;
    QPoint shift;  // the painter's own translation
    QRect clip;    // device pixels
  };
  const Case cases[] = {
      {"antialiased, the whole image", true, {0, 0}, {0, 0, 200, 200}},
      {"antialiased, a band cutting through texts", true, {0, 0}, {0, 47, 200, 61}},
      {"aliased, painter moved by whole pixels, clipped on every side", false, {7, -3}, {10, 30, 150, 90}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto page = [&](bool rectangular) {
      QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing, k.antialias);
      QRegion clip(k.clip);
      if (!rectangular) clip -= QRegion(k.clip.right(), k.clip.bottom(), 1, 1);
      p.setClipRegion(clip);
      p.translate(k.shift);
      TDPrnCanvas2d c;
      c.SetDeviceSize(200, 200);
      c.SetWorldWindow(0, 0, 0, 100);  // 2 pixels per millimetre
      // Every text three times in the same place: from the second time on
      // its glyphs are pictures.
      for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 9; ++i) {
          c.SetBrushColorIndex(1 + i % 3);
          const double x = 4 + 0.77 * (i % 4), y = 90 - 7.0 * i - 0.3 * (i % 3);
          c.DrawText(p, x, y, x + 1, y, 3, 3, 0.3, 0, "配管 20A", "", 0, false);
        }
      return image;
    };
    const QImage blended = page(true), painted = page(false);
    int differing = 0, inked = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        differing += blended.pixel(x, y) != painted.pixel(x, y);
        inked += qGray(painted.pixel(x, y)) < 250;
      }
    EXPECT_GT(inked, 150);
    EXPECT_EQ(differing, 0);
  }
}

// Pictures paint exactly what filling the outlines paints where a glyph
// lies on an eighth of a pixel: vertical cells of a 37.5-pixel em start
// there (their origin is 0.17 em across and a sixth of an em down).  The
// reference is recorded as a picture, where the canvas fills the outlines,
// and replayed on the image.  The first pass paints every text in grey,
// the next two in the colour: the pictures made in grey serve the colour.
// "・" and "。" give antialiased pictures small enough to be blended here,
// the others go through the painter; a clip of more than one rectangle
// sends every picture through the painter.
TEST(CanvasText, PicturesInEveryColourMatchFilledOutlines) {
  if (!HaveNoto()) GTEST_SKIP() << "Noto CJK fonts absent";
  struct Colour {
    const char* name;
    std::uint32_t argb, page;
    int inked;  // at least so many pixels differ from the page
  };
  const Colour colours[] = {
      {"opaque blue", 0xFF2060C0, 0xFFFFFFFF, 2000},
      {"opaque orange", 0xFFE08010, 0xFFFFFFFF, 2000},
      {"translucent green", 0x8A30A050, 0xFFFFFFFF, 2000},
      {"black, the background colour, inverted", 0xFF000000, 0xFF405060, 2000},
      {"white over white", 0xFFFFFFFF, 0xFFFFFFFF, 0},
  };
  for (const Colour& colour : colours)
    for (bool antialias : {true, false})
      for (bool rectangular : {true, false}) {
        SCOPED_TRACE(testing::Message() << colour.name << (antialias ? ", antialiased" : ", aliased")
                                        << (rectangular ? ", blended" : ", through the painter"));
        auto draw = [&](QPainter& p) {
          p.setRenderHint(QPainter::Antialiasing, antialias);
          TDPrnCanvas2d c;
          c.SetDeviceSize(240, 240);
          c.SetWorldWindow(0, 0, 0, 120);  // 2 pixels per millimetre
          for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < 4; ++i) {
              c.SetBrushArgb(pass == 0 ? 0xFF808080 : colour.argb);
              const double x = -50 + 27.0625 * i, y = 55.4375 - 0.3125 * i;
              c.DrawText(p, x, y, x + 1, y, 18.75, 18.75, 0.25, 0, "配管・。", "", 0, true);
            }
        };
        QImage pictured(240, 240, QImage::Format_ARGB32_Premultiplied);
        pictured.fill(QColor::fromRgba(colour.page));
        QImage filled = pictured;
        {
          QPainter p(&pictured);
          QRegion clip(0, 0, 240, 240);
          if (!rectangular) clip -= QRegion(239, 239, 1, 1);
          p.setClipRegion(clip);
          draw(p);
        }
        QPicture recorded;
        {
          QPainter p(&recorded);
          draw(p);
        }
        {
          QPainter p(&filled);
          recorded.play(&p);
        }
        int differing = 0, inked = 0;
        for (int y = 0; y < 240; ++y)
          for (int x = 0; x < 240; ++x) {
            differing += pictured.pixel(x, y) != filled.pixel(x, y);
            inked += filled.pixel(x, y) != colour.page;
          }
        EXPECT_GE(inked, colour.inked);
        EXPECT_EQ(differing, 0);
      }
}

}  // namespace
