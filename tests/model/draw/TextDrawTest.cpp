// Texts, image texts, dimensions and solids: what reaches the painter.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "DrawTestEnv.h"
#include "geometry/text/TextLayout.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/DrawColourMode.h"
#include "model/DrawingImagePath.h"
#include "model/ImageText.h"
#include "support/TestSupport.h"

using drawtest::PaintOp;
using drawtest::Recorder;

namespace {

// Selected entities are expected in red and dimmed ones in grey. A QRgb is 0xAARRGGBB, whereas the
// colours stored in the document and in solids below have red in the lowest byte.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGrey = 0xFF808080;

// Joins the points of the operations in painting order, so that two recordings can be compared
// point by point with one index.
std::vector<QPointF> AllPoints(const std::vector<PaintOp>& ops) {
  std::vector<QPointF> out;
  for (const PaintOp& op : ops) out.insert(out.end(), op.points.begin(), op.points.end());
  return out;
}

/// The glyph outlines of a text drawn straight through the canvas.
std::vector<PaintOp> DirectText(Recorder& r, const CDataMoji& t, const std::string& text, double sizeX,
                                double spacing) {
  // Width and spacing come from the caller and the rest from the record. A test can thus draw the
  // same record with the sizes a rule should give and compare that with what the entity's own
  // drawing produced.
  return r.Record([&](QPainter& painter) {
    r.canvas.DrawText(painter, t.startX, t.startY, t.endX, t.endY, sizeX, t.sizeY, spacing, t.angle, text, t.fontName,
                      t.textKind, (t.flags & 0x20) != 0);
  });
}

// A text of 8 by 8 starting at (-60, 0) with spacing 1, the values the expected sizes in the tests
// are worked out from.
CDataMoji Text(const std::string& text) {
  CDataMoji t(text, 0, -60, 0, 8, 8, 0, 0, 0);
  t.spacing = 1.0;
  t.penColour = 2;
  return t;
}

// The middle-dot and base-point suffix rules, each against the same text
// drawn straight with the sizes the rule gives.
TEST(TextDraw, SuffixAndMiddleDotRules) {
  // `text` goes through the entity's drawing; `drawn` is what should be left of it once the suffix
  // or the dots are taken off. The two factors turn size 8 and spacing 1 into the values for the
  // direct drawing.
  struct Case {
    const char* name;
    std::string text;
    std::string drawn;
    double sizeFactor;
    double extraSpacing;  // added to the spacing before the factor
  };
  // The width the two dots add to the text. ABC has two gaps between its letters, so each gap is
  // expected to take half of it.
  const double dotsWidth = MeasureText(8, "ABC・・", 1.0, 0) - MeasureText(8, "ABC", 1.0, 0);
  // The number after ^ is taken off the width in columns. ABCD^2 keeps 2 of 4 columns, hence 0.5;
  // three full-width characters make 6 columns and keep 4, hence 4/6. A suffix with no text before
  // it is ordinary text, and a single character has no gap to spread its dots over.
  const Case cases[] = {
      {"trailing dots spread over the gaps", "ABC・・", "ABC", 1.0, dotsWidth / 2},
      {"half-width dots", "ABC･･", "ABC", 1.0, (MeasureText(8, "ABC･･", 1.0, 0) - MeasureText(8, "ABC", 1.0, 0)) / 2},
      {"one character keeps its dots", "A・・", "A・・", 1.0, 0},
      {"plain text", "ABCD", "ABCD", 1.0, 0},
      {"suffix alone is drawn", "^3", "^3", 1.0, 0},
      {"suffix narrows by columns", "ABCD^2", "ABCD", 0.5, 0},
      {"full-width characters count two columns", "あいう^2", "あいう", 4.0 / 6.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    CDataMoji t = Text(c.text);
    const auto ops = r.Draw(t);
    // The factor narrows the spacing as well as the glyphs, and it applies after the dots' share
    // is added. The height is left alone, since DirectText takes it from the record.
    const auto expected = DirectText(r, t, c.drawn, 8 * c.sizeFactor, (1.0 + c.extraSpacing) * c.sizeFactor);
    // Two empty recordings would match each other, so the entity must first be shown to paint
    // something.
    ASSERT_FALSE(ops.empty());
    ASSERT_EQ(ops.size(), expected.size());
    const auto a = AllPoints(ops), e = AllPoints(expected);
    ASSERT_EQ(a.size(), e.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(a[i].x(), e[i].x(), 1e-3);
      EXPECT_NEAR(a[i].y(), e[i].y(), 1e-3);
    }
    EXPECT_EQ(ops[0].brushColor.rgba(), r.canvas.PaletteArgb(2));
  }
}

TEST(TextDraw, SuffixWiderThanTheTextDrawsNothing) {
  Recorder r;
  // Two columns less five leaves a negative width, and the next case leaves exactly zero. Neither
  // may reach the painter, nor may an empty text.
  CDataMoji t = Text("AB^5");
  EXPECT_TRUE(r.Draw(t).empty());
  t = Text("AB^2");  // the whole width: nothing either
  EXPECT_TRUE(r.Draw(t).empty());
  t = Text("");
  EXPECT_TRUE(r.Draw(t).empty());
}

TEST(TextDraw, DateVariablesOnPaperOnly) {
  Recorder r;
  // A fixed clock makes the expansion the same on every run; the expected string below is built
  // from this same clock.
  r.doc.dateClock = [] { return LocalDateTime{2024, 3, 9, 6, 10, 20, 30}; };
  CDataMoji t = Text("$j");
  // Recorded before the switch to paper, so that it is comparable with the screen drawing, where
  // the variable must stay as typed.
  const auto typed = DirectText(r, t, "$j", 8, 1);
  const auto screen = r.Draw(t);
  ASSERT_EQ(screen.size(), typed.size());
  r.Print();
  const std::string expanded = ExpandTextDateVariables("$j", r.doc.dateClock);
  // If the expansion gave back the typed text, the paper comparison would pass without showing
  // that anything was replaced.
  ASSERT_NE(expanded, "$j");
  const auto paper = r.Draw(t);
  const auto expected = DirectText(r, t, expanded, 8, 1);
  ASSERT_EQ(paper.size(), expected.size());
  // The operation counts must differ between the two texts, otherwise the comparisons by count
  // above could not tell the typed form from the expanded one.
  EXPECT_NE(paper.size(), screen.size());
}

// On screen a text less than 4 pixels high shows as its box in a one-pixel
// pen of its colour (a selected one as the red box it has anyway); from 4
// pixels up, and on paper, its glyphs are drawn.  The canvas is 1 pixel per
// millimetre.
TEST(TextDraw, TextsTooLowToReadShowTheirBoxOnScreen) {
  // `box` tells whether the outline is expected in place of the glyphs. At 1 pixel per millimetre
  // the height is also the height in pixels, so 3.9 and 4.0 lie on either side of the limit.
  struct Case {
    const char* name;
    double height;
    double angle;
    int selected;
    bool printing;
    bool box;
  };
  const Case cases[] = {
      {"below 4 pixels", 3.9, 0, 0, false, true},
      {"turned, below 4 pixels", 3.9, 30, 0, false, true},
      {"4 pixels", 4.0, 0, 0, false, false},
      {"selected, below 4 pixels", 3.9, 0, 1, false, true},
      {"on paper", 3.9, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    if (c.printing) r.Print();
    CDataMoji t("AB 12", 0, -20, 5, 3.0, c.height, c.angle, 0, 0);
    t.penColour = 3;
    t.selected = c.selected;
    // An odd width that the box drawing has to put back. Both the canvas's own record and the real
    // pen are checked afterwards, because if the two disagreed the next entity could be drawn with
    // the wrong width.
    r.canvas.SetPenWidth(2.5);  // left by the entity before
    const auto ops = r.Draw(t);
    EXPECT_EQ(r.canvas.CurrentPenWidth(), 2.5);
    EXPECT_EQ(r.canvas.Pen().widthF(), 2.5);
    std::size_t lines = 0, paths = 0;
    for (const PaintOp& op : ops) {
      lines += op.kind == PaintOp::Kind::Line ? 1 : 0;
      paths += op.kind == PaintOp::Kind::Path ? 1 : 0;
    }
    // Glyphs arrive as paths and the box as lines, so the absence of paths is what tells the two
    // apart.
    EXPECT_EQ(paths == 0, c.box);
    if (!c.box) continue;
    ASSERT_EQ(ops.size(), 4u);
    ASSERT_EQ(lines, 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const PaintOp& op = ops[i];
      EXPECT_EQ(op.penColor.rgba(), c.selected ? kRed : r.canvas.PaletteArgb(3));
      // The one-pixel pen is required of the unselected box; for a selected text the test fixes
      // the colour and leaves the width open.
      if (c.selected == 0) {
        EXPECT_EQ(op.penWidth, 1.0);
      }
      ASSERT_EQ(op.points.size(), 2u);
      // Line i must start at corner i, which shows that the box follows the text's own corners in
      // order, also when it is turned by 30 degrees. WorldToDevice converts x and y in place.
      double x = t.corners[i].x, y = t.corners[i].y;
      r.canvas.WorldToDevice(x, y);
      EXPECT_NEAR(op.points[0].x(), x, 1e-3);
      EXPECT_NEAR(op.points[0].y(), y, 1e-3);
    }
  }
}

// Covers which colour wins for a text: selection, then dimming on screen, then on paper the colour
// mode's fallback or the printer's pen colour.
TEST(TextDraw, ColoursAndSelection) {
  Recorder r;
  CDataMoji t = Text("AB");
  t.penColour = 3;
  t.selected = 1;
  auto ops = r.Draw(t);
  // The closed outline of the box, then the glyphs, all red.
  ASSERT_GE(ops.size(), 6u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ops[static_cast<std::size_t>(i)].kind, PaintOp::Kind::Line);
    EXPECT_EQ(ops[static_cast<std::size_t>(i)].penColor.rgba(), kRed);
  }
  EXPECT_EQ(ops.back().brushColor.rgba(), kRed);

  t.selected = 0;
  // The second argument of Draw asks for the dimmed look, which replaces pen colour 3 by grey.
  EXPECT_EQ(r.Draw(t, 1).back().brushColor.rgba(), kGrey);
  DrawColourMode mode;
  // With the flag for texts cleared, a printed text takes the fallback colour instead of its own.
  mode.texts = 0;
  mode.fallbackArgb = 0xFF00AA00;
  r.Print();
  EXPECT_EQ(r.Draw(t, 0, &mode).back().brushColor.rgba(), 0xFF00AA00u);
  // Pen colours are stored with red in the low byte: 0x00332211 has red 0x11, green 0x22 and blue
  // 0x33, and so comes out as opaque 0xFF112233.
  r.doc.PrintPenColor[3] = 0x00332211;
  EXPECT_EQ(r.Draw(t).back().brushColor.rgba(), 0xFF112233u);
}

TEST(TextDraw, TextsOutsideTheWindowAreCulledOnScreen) {
  Recorder r;
  // The world origin lies at device (100, 100) and y is flipped, so (150, 150) becomes (250, -50),
  // above the top edge. The same record must still be painted once the recorder is set to paper.
  CDataMoji t("FAR", 0, 150, 150, 5, 5, 0, 0, 0);
  EXPECT_TRUE(r.Draw(t).empty());
  r.Print();
  EXPECT_FALSE(r.Draw(t).empty());
}

// --- image texts --------------------------------------------------------------------

class ImageTextDraw : public ::testing::Test {
 protected:
  // Puts a good picture into the image folder and another outside the document's folders, plus a
  // file whose bytes are no image at all. The document is told of the image folder here; a test
  // that needs the drawing's own folder sets that itself.
  void SetUp() override {
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "pic.png").string())));
    ASSERT_TRUE(picture.save(QString::fromStdString((outside / "secret.png").string())));
    testsupport::WriteFileBytes(folder / "broken.png", "not a picture");
    r.doc.imageFolder = folder.path().string();
  }

  // Wraps the path in an image text of 40 by 30 millimetres placed at (-20, -10). The parse result
  // goes into the flag, so a caller can check that the path was accepted before it draws, and the
  // angle is taken from the parsed values.
  static CDataMoji ImageText(const std::string& path) {
    CDataMoji t("^@BM" + path + ",40,30", 0, -20, -10, 3, 3, 0, 0, 0);
    t.isImageText = t.ParseImage() ? 1 : 0;
    t.angle = t.ImageValues()[5];
    t.penColour = 5;
    return t;
  }

  testsupport::TempDir folder;
  testsupport::TempDir drawing;
  testsupport::TempDir outside;
  Recorder r;
};

TEST_F(ImageTextDraw, PicturesComeFromTheDrawingsFoldersOnly) {
  // This picture goes beside the drawing and is absent from the image folder, so a case that finds
  // it proves which folder was searched.
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(QString::fromStdString((drawing / "beside.png").string())));
  r.doc.drawingFolder = drawing.path().string();
  // Picture is one image operation, Frame is the four lines of the placeholder, and Nothing is an
  // empty recording.
  enum class Seen { Picture, Frame, Nothing };
  struct Case {
    const char* name;
    std::string path;
    Seen seen;
  };
  // Folders in the path are dropped and the last name is looked up in the drawing's folder and the
  // image folder. secret.png exists on disk but in neither of them, so its two cases end in the
  // frame. With %temp% the drawing's folder is left out, which is why beside.png is not found
  // there.
  const Case cases[] = {
      {"image folder", "%temp%pic.png", Seen::Picture},
      {"bare name in the image folder", "pic.png", Seen::Picture},
      {"bare name beside the drawing", "beside.png", Seen::Picture},
      {"Windows absolute path falls back to the drawing's folder", "C:\\work\\beside.png", Seen::Picture},
      {"Windows absolute path falls back to the image folder", "C:\\work\\pic.png", Seen::Picture},
      {"relative path with folders", "..\\..\\pic.png", Seen::Picture},
      {"drive-relative path", "D:pic.png", Seen::Picture},
      {"an embedded picture is only looked for among the embedded", "%temp%beside.png", Seen::Nothing},
      {"a file outside the folders is not read", (outside.path() / "secret.png").string(), Seen::Frame},
      {"climbing out of the folder is not possible", "../" + outside.path().filename().string() + "/secret.png",
       Seen::Frame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDataMoji t = ImageText(c.path);
    ASSERT_EQ(t.isImageText, 1);
    const auto ops = r.Draw(t);
    if (c.seen == Seen::Picture) {
      ASSERT_EQ(ops.size(), 1u);
      EXPECT_EQ(ops[0].kind, PaintOp::Kind::Image);
      // 40 × 30 from (-20, -10): device (80, 80)-(120, 110).
      EXPECT_NEAR(ops[0].bounds.left(), 80, 0.5);
      // World y grows upwards and device y downwards, so the picture's start at y = -10 is its
      // bottom edge, at 100 + 10 = 110.
      EXPECT_NEAR(ops[0].bounds.bottom(), 110, 0.5);
      EXPECT_NEAR(ops[0].bounds.width(), 40, 0.5);
    } else if (c.seen == Seen::Frame) {
      ASSERT_EQ(ops.size(), 4u);  // the placeholder frame
      for (const PaintOp& op : ops) EXPECT_EQ(op.kind, PaintOp::Kind::Line);
    } else {
      EXPECT_TRUE(ops.empty());
    }
  }
}

// The ways a picture can be missing give different results: an ordinary path leaves a dashed frame
// on screen, while a missing embedded picture and a file that cannot be decoded leave nothing.
TEST_F(ImageTextDraw, MissingPictures) {
  CDataMoji missing = ImageText("gone.png");
  auto ops = r.Draw(missing);
  ASSERT_EQ(ops.size(), 4u);
  for (const PaintOp& op : ops) {
    EXPECT_TRUE(op.Dashed());  // line type 9
    EXPECT_EQ(op.penColor.rgba(), r.canvas.PaletteArgb(5));
  }
  CDataMoji temp = ImageText("%temp%gone.png");
  EXPECT_TRUE(r.Draw(temp).empty());
  CDataMoji broken = ImageText("broken.png");
  EXPECT_TRUE(r.Draw(broken).empty());
  // With neither folder set there is no place to look, which counts as a missing file even though
  // pic.png exists.
  r.doc.imageFolder.clear();
  CDataMoji noFolder = ImageText("pic.png");
  EXPECT_EQ(r.Draw(noFolder).size(), 4u);
  // The placeholder is a help for the screen: the record that gave four lines above must leave no
  // mark on paper.
  r.Print();
  EXPECT_TRUE(r.Draw(missing).empty());
}

// The file exists, yet selection replaces the picture by lines: four solid edges first, then two
// dashed diagonals, all red.
TEST_F(ImageTextDraw, SelectedPictureOnScreenIsItsFrameWithDiagonals) {
  CDataMoji t = ImageText("pic.png");
  t.selected = 1;
  const auto ops = r.Draw(t);
  ASSERT_EQ(ops.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ops[i].kind, PaintOp::Kind::Line);
    EXPECT_EQ(ops[i].penColor.rgba(), kRed);
    EXPECT_EQ(ops[i].Dashed(), i >= 4);
  }
}

TEST_F(ImageTextDraw, AuxiliaryColourIsLeftOffPaper) {
  CDataMoji t = ImageText("pic.png");
  // Pen colour 9 marks an auxiliary entity. It hides the whole picture in print although the
  // picture has colours of its own, and changes nothing on screen.
  t.penColour = 9;
  EXPECT_EQ(r.Draw(t).size(), 1u);
  r.Print();
  EXPECT_TRUE(r.Draw(t).empty());
}

// --- dimensions ------------------------------------------------------------------------

CDataSunpou Dimension() {
  // The parts get different pen colours (4 and 5 for the auxiliary lines, 3 for the line, 7 for
  // the points, 8 for the text), so the tests can tell from its colour which part an operation
  // belongs to.
  CDataSunpou d;
  d.auxLine1 = CDataSen(-40, -20, -40, 0);
  d.auxLine1.penColour = 4;
  d.auxLine2 = CDataSen(40, -20, 40, 0);
  d.auxLine2.penColour = 5;
  d.line = CDataSen(-40, 0, 40, 0);
  d.line.penColour = 3;
  for (int i = 0; i < 4; ++i) {
    // Even points go to the left end and odd ones to the right, so the third and fourth also mark
    // both ends of the line.
    d.points[static_cast<std::size_t>(i)].x = i % 2 ? 40 : -40;
    d.points[static_cast<std::size_t>(i)].scale = 1.0;
    d.points[static_cast<std::size_t>(i)].penColour = 7;
  }
  d.text = CDataMoji("80", 0, -4, 2, 4, 4, 0, 0, 0);
  d.text.penColour = 8;
  return d;
}

TEST(DimensionDraw, PartsInOrder) {
  Recorder r;
  CDataSunpou d = Dimension();
  const auto ops = r.Draw(d);
  // Two auxiliary lines, the dimension line and two points make five operations, and the text "80"
  // must add at least two more.
  ASSERT_GE(ops.size(), 7u);
  EXPECT_EQ(ops[0].penColor.rgba(), r.canvas.PaletteArgb(4));
  EXPECT_EQ(ops[1].penColor.rgba(), r.canvas.PaletteArgb(5));
  EXPECT_EQ(ops[2].penColor.rgba(), r.canvas.PaletteArgb(3));
  // Only the third and fourth points are drawn.
  EXPECT_EQ(ops[3].kind, PaintOp::Kind::Ellipse);
  EXPECT_EQ(ops[4].kind, PaintOp::Kind::Ellipse);
  EXPECT_EQ(ops[5].kind, PaintOp::Kind::Path);
  EXPECT_EQ(ops[5].brushColor.rgba(), r.canvas.PaletteArgb(8));
}

TEST(DimensionDraw, SelectionShowsOnLineAndTextOnly) {
  Recorder r;
  CDataSunpou d = Dimension();
  // The flag sits on the dimension alone. Its line and text must turn red, while the auxiliary
  // lines and points keep their own colours.
  d.selected = 1;
  const auto ops = r.Draw(d);
  EXPECT_EQ(ops[0].penColor.rgba(), r.canvas.PaletteArgb(4));
  EXPECT_EQ(ops[2].penColor.rgba(), kRed);
  EXPECT_EQ(ops[3].brushColor.rgba(), r.canvas.PaletteArgb(7));
  EXPECT_EQ(ops.back().brushColor.rgba(), kRed);
  // Selection must not be left behind in the parts: a flag still set there would show them as
  // selected in a later drawing.
  EXPECT_EQ(d.line.selected, 0);
  EXPECT_EQ(d.text.selected, 0);
}

TEST(DimensionDraw, ColourModeForcesLineAndText) {
  Recorder r;
  r.Print();
  CDataSunpou d = Dimension();
  DrawColourMode mode;
  // Lines and texts are switched to the fallback here, but inside a dimension the flag for
  // dimensions decides, so both parts must still appear in their own colours.
  mode.lines = 0;
  mode.texts = 0;
  mode.fallbackArgb = 0xFF00AA00;
  auto ops = r.Draw(d, 0, &mode);
  EXPECT_EQ(ops[0].penColor.rgba(), r.canvas.PaletteArgb(4));  // lines forced on: own colour
  EXPECT_EQ(ops[2].penColor.rgba(), r.canvas.PaletteArgb(3));
  EXPECT_EQ(ops.back().brushColor.rgba(), r.canvas.PaletteArgb(8));
  EXPECT_EQ(mode.lines, 0);  // the caller's record is untouched
  // Once the dimensions' own flag is cleared too, the fallback colour does reach the dimension
  // line.
  mode.dimensions = 0;
  ops = r.Draw(d, 0, &mode);
  EXPECT_EQ(ops[2].penColor.rgba(), 0xFF00AA00u);
  d.penColour = 9;  // an auxiliary dimension is left off paper
  EXPECT_TRUE(r.Draw(d).empty());
}

// --- solids ----------------------------------------------------------------------------

CDataSolid Quad(int colour, std::uint32_t rgb) {
  // A square of side 20 around the origin, with its corners in order round the outline. `rgb`
  // takes effect with pen colour 10; with another pen colour the palette decides.
  CDataSolid s(CGeoPoint(-10, -10), CGeoPoint(10, -10), CGeoPoint(10, 10), CGeoPoint(-10, 10), rgb, 1);
  s.penColour = static_cast<std::uint16_t>(colour);
  return s;
}

TEST(SolidDraw, OwnColourAndTransparency) {
  struct Case {
    const char* name;
    int colour;
    std::uint32_t rgb;
    QRgb expected;  // 0: palette colour
  };
  // The low three bytes are red, green and blue, and the fourth is the alpha: 0x80332211 becomes
  // 0x80112233. The values 0 and 2 in the fourth byte stand for opaque instead of almost
  // invisible.
  const Case cases[] = {
      {"alpha from the fourth byte", 10, 0x80332211, 0x80112233},
      {"byte 2 is opaque", 10, 0x02332211, 0xFF112233},
      {"byte 0 is opaque", 10, 0x00332211, 0xFF112233},
      {"palette colour", 3, 0x80332211, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    CDataSolid s = Quad(c.colour, c.rgb);
    const auto ops = r.Draw(s);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, PaintOp::Kind::Polygon);
    EXPECT_EQ(ops[0].brushColor.rgba(), c.expected ? c.expected : r.canvas.PaletteArgb(c.colour));
    EXPECT_DOUBLE_EQ(r.canvas.CurrentPenWidth(), 1.0);
  }
}

// On screen selection gives red and dimming gives grey, whatever the colour mode says. On paper
// the mode takes part, and its fallback then replaces even the grey of a dimmed solid.
TEST(SolidDraw, ColourPrecedence) {
  Recorder r;
  CDataSolid s = Quad(10, 0x80332211);
  DrawColourMode mode;
  mode.fixedColourFlag = 1;
  mode.fixedArgb = 0xFF00FF00;
  mode.fallbackArgb = 0xFF0000FF;
  s.selected = 1;
  EXPECT_EQ(r.Draw(s)[0].brushColor.rgba(), kRed);
  s.selected = 0;
  EXPECT_EQ(r.Draw(s, 1, &mode)[0].brushColor.rgba(), kGrey);
  r.Print();
  // Solids ignore the fixed colour; a clear kind flag or dimming gives the
  // fallback.
  EXPECT_EQ(r.Draw(s, 0, &mode)[0].brushColor.rgba(), 0x80112233u);
  EXPECT_EQ(r.Draw(s, 1, &mode)[0].brushColor.rgba(), 0xFF0000FFu);
  mode.solids = 0;
  EXPECT_EQ(r.Draw(s, 0, &mode)[0].brushColor.rgba(), 0xFF0000FFu);
  // Without a colour mode there is no fallback to use, so dimming is grey on paper as well.
  EXPECT_EQ(r.Draw(s, 1)[0].brushColor.rgba(), kGrey);
}

TEST(SolidDraw, Kinds) {
  using K = PaintOp::Kind;
  // `kind` goes into the pen style and `mode` into the last coordinate, which kind 101 reads as
  // its shape and the bands as their inner radius. An empty `drawn` means that the solid must be
  // passed over without painting.
  struct Case {
    const char* name;
    int kind;
    double mode;
    std::vector<K> drawn;
  };
  const Case cases[] = {
      {"sector", 101, 0, {K::Polygon}},   {"segment by 100", 101, 100, {K::Polygon}},
      {"segment", 101, 5, {K::Polygon}},  {"tangent area", 101, -1, {K::Polygon}},
      {"unknown mode", 101, 7, {}},       {"band", 105, 10, {K::Polygon}},
      {"constant band", 106, 10, {K::Polygon}}, {"arc outline", 111, 0, {K::Polyline}},
      {"unknown kind", 120, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    CDataSolid s;
    s.penStyle = static_cast<std::uint8_t>(c.kind);
    s.penColour = 3;
    s.corners[0] = {0, 0};
    s.corners[1] = {30, 1};        // radius, flatness
    s.corners[2] = {0, 0.2};       // tilt, start
    s.corners[3] = {1.2, c.mode};  // sweep, mode or inner radius
    const auto ops = r.Draw(s);
    ASSERT_EQ(ops.size(), c.drawn.size());
    for (std::size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].kind, c.drawn[i]);
  }
  Recorder r;
  // The last three corners coincide, so the quadrilateral has no area. It must come out as a
  // single line instead of a polygon that would show nothing.
  CDataSolid line(CGeoPoint(-10, 0), CGeoPoint(10, 0), CGeoPoint(10, 0), CGeoPoint(10, 0), 0, 1);
  const auto ops = r.Draw(line);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, K::Line);
}

TEST(SolidDraw, QuadsAreCulledArcsAreNot) {
  Recorder r;
  CDataSolid far(CGeoPoint(200, 200), CGeoPoint(210, 200), CGeoPoint(210, 210), CGeoPoint(200, 210), 0, 1);
  EXPECT_TRUE(r.Draw(far).empty());
  // The corners of an arc solid hold centre, radius, flatness and angles, not points of its
  // outline. A window test that took them for points would say nothing about where the shape lies,
  // so even extreme values have to be drawn.
  CDataSolid arc;
  arc.penStyle = 101;
  arc.corners[0] = {0, 0};
  arc.corners[1] = {1e6, 1e-3};
  arc.corners[2] = {7, -3};
  arc.corners[3] = {2, 0};
  EXPECT_FALSE(r.Draw(arc).empty());
}

}  // namespace

namespace {

TEST(ImagePath, ConfinedToTheDrawingsFolders) {
  struct Case {
    const char* name;
    std::string folder, path, expected;
  };
  // The name after the last slash, backslash or colon is joined to the folder: from C:\x\y\a.bmp
  // remains a.bmp, which gives /f/a.bmp. An empty result is a refusal, given when no name is left,
  // when it holds two dots in a row or a control character, or when there is no folder.
  const Case cases[] = {
      {"image folder prefix", "/f", "%temp%a.bmp", "/f/a.bmp"},
      {"folder with separator", "/f/", "a.bmp", "/f/a.bmp"},
      {"Windows absolute path", "/f", "C:\\x\\y\\a.bmp", "/f/a.bmp"},
      {"drive-relative path", "/f", "C:a.bmp", "/f/a.bmp"},
      {"POSIX absolute path", "/f", "/etc/a.bmp", "/f/a.bmp"},
      {"climbing out keeps only the name", "/f", "..\\..\\a.bmp", "/f/a.bmp"},
      {"prefix and folders", "/f", "%temp%..\\a.bmp", "/f/a.bmp"},
      {"Japanese name", "/f", "C:\\図面\\配管.bmp", "/f/配管.bmp"},
      {"only a parent", "/f", "..", ""},
      {"dots in the name", "/f", "a..bmp", ""},
      {"folder only", "/f", "C:\\x\\", ""},
      {"control character", "/f", "a\x01.bmp", ""},
      {"empty", "/f", "", ""},
      {"no image folder", "", "a.bmp", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResolveDrawingImagePath(c.folder, c.path), c.expected);
  }
  using Files = std::vector<std::string>;
  // The order matters, since a file beside the drawing must come before one of the same name in
  // the image folder. The %temp% prefix removes the drawing's folder from the list, and a folder
  // that is not set adds no entry.
  EXPECT_EQ(DrawingImageCandidates("/img", "/dwg", "C:\\x\\a.bmp"), (Files{"/dwg/a.bmp", "/img/a.bmp"}));
  EXPECT_EQ(DrawingImageCandidates("/img", "/dwg", "%temp%a.bmp"), Files{"/img/a.bmp"});
  EXPECT_EQ(DrawingImageCandidates("/img", "", "a.bmp"), Files{"/img/a.bmp"});
  EXPECT_EQ(DrawingImageCandidates("", "/dwg", "a.bmp"), Files{"/dwg/a.bmp"});
  EXPECT_TRUE(DrawingImageCandidates("/img", "/dwg", "..").empty());
}

}  // namespace
