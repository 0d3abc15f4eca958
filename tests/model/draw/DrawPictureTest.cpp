// Small drawings of each entity class rendered offscreen and compared with
// references in tests/data/draw.  Regenerate them with
// TAKEOFF_UPDATE_DRAW_REFERENCES=1 and look at them before committing.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "DrawTestEnv.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/ImageText.h"
#include "support/TestSupport.h"

namespace {

// A drawing of width × height pixels showing world (0, 0) at the bottom
// left, `pxPerMm` pixels per millimetre, on a white background palette,
// drawn antialiased through `CJwwDoc::DrawAll`.
struct Picture {
  // Zero is passed for the right edge, so the height alone fixes the scale: 120 pixels at 2 pixels
  // per millimetre give a window 60 mm high, and the 200 pixel width then shows 100 mm. Entities
  // placed outside that range fall off the picture.
  Picture(int width, int height, double pxPerMm) : image(drawtest::WhiteImage(width, height)) {
    canvas.SetDeviceSize(width, height);
    canvas.SetWorldWindow(0, 0, 0, height / pxPerMm);
    canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
    for (auto& w : doc.ScreenPenWidth) w = 96;  // 1 mm on screen
  }
  // The reference is taken before the move, because `entity` is null afterwards. It stays valid
  // when the vector grows, since growth moves the owning pointers and not the entities, so callers
  // may go on setting fields until Render.
  template <typename T>
  T& Add(std::unique_ptr<T> entity) {
    T& ref = *entity;
    doc.entities.push_back(std::move(entity));
    return ref;
  }
  CDataSen& AddLine(double x1, double y1, double x2, double y2, int colour, int lineType = 1) {
    auto line = std::make_unique<CDataSen>(x1, y1, x2, y2);
    line->penColour = static_cast<std::uint16_t>(colour);
    line->penStyle = static_cast<std::uint8_t>(lineType);
    return Add(std::move(line));
  }
  // `size` is passed twice to the constructor. `angle` is in degrees here (30, -90), whereas the
  // point and arc angles in these tests are in radians.
  CDataMoji& AddText(const std::string& text, double x, double y, double size, int colour, double angle = 0) {
    auto t = std::make_unique<CDataMoji>(text, 0, x, y, size, size, angle, 0, 0);
    t->penColour = static_cast<std::uint16_t>(colour);
    return Add(std::move(t));
  }
  // Draws onto the member image without clearing it, so a second call would paint over the first
  // result. The painter is ended before the image is copied out, which finishes the drawing and
  // releases the image.
  QImage Render(int blockFrames = 0) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    doc.DrawAll(painter, canvas, canvas.printing ? 1 : 0, blockFrames, nullptr);
    painter.end();
    return image;
  }
  TDPrnCanvas2d canvas;
  CJwwDoc doc;
  QImage image;
};

// Lays 18 point codes out in three rows of six, then adds one point with default style and one on
// a layer group with a changed state.
TEST(DrawPicture, Points) {
  Picture p(200, 120, 2);
  const int codes[] = {1, 6, 11, 9, 2, 5, -5, 3, 7, 4, -2, 8, 10, -7, -6, -4, -1, 12};
  for (int i = 0; i < 18; ++i) {
    auto pt = std::make_unique<CDataTen>();
    // Column is i % 6 and row is i / 6: i = 7 gives column 1, row 1, so x = 26 and y = 32. The
    // loop bound must match the length of `codes`.
    pt->x = 10 + (i % 6) * 16;
    pt->y = 50 - (i / 6) * 18;
    pt->penStyle = 100;
    pt->pointCode = codes[i];
    pt->scale = 1.2;
    pt->angle = (i % 3) * 0.4;
    pt->penColour = static_cast<std::uint16_t>(1 + i % 5);
    p.Add(std::move(pt));
  }
  auto plain = std::make_unique<CDataTen>();
  plain->x = 95;
  plain->y = 5;
  plain->penColour = 3;
  p.Add(std::move(plain));
  auto dimmed = std::make_unique<CDataTen>();
  dimmed->x = 90;
  dimmed->y = 5;
  dimmed->layerGroup = 1;
  // The state belongs to the document and is looked up by the entity's group number. Setting it
  // before or after adding the point makes no difference, as nothing is drawn until Render.
  p.doc.GroupState[1] = 1;
  p.Add(std::move(dimmed));
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "points"));
}

TEST(DrawPicture, Lines) {
  Picture p(200, 150, 2);
  // With 96 standing for 1 mm, 192 is 2 mm and 384 is 4 mm. In the loop below, colour 2 falls to i
  // = 1 and 6 and colour 5 to i = 4, so those three lines come out wider.
  p.doc.ScreenPenWidth[2] = 192;
  p.doc.ScreenPenWidth[5] = 384;
  const int types[] = {1, 2, 3, 5, 9, 12, 14, 33};
  for (int i = 0; i < 8; ++i) p.AddLine(5, 70 - i * 8, 95, 70 - i * 8, 1 + i % 5, types[i]);
  // AddLine returns the stored line, so selection and group can still be set on it. Both lines
  // have the same colour and slope, which leaves the state as the difference between them.
  p.AddLine(5, 6, 45, 10, 8).selected = 1;
  p.AddLine(55, 6, 95, 10, 8).layerGroup = 1;
  p.doc.GroupState[1] = 1;
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "lines"));
}

TEST(DrawPicture, ArcsAndEllipses) {
  Picture p(200, 120, 2);
  p.Add(std::make_unique<CDataEnko>(20, 40, 15)).penColour = 1;
  auto arc = std::make_unique<CDataEnko>(60, 40, 15);
  arc->startAngle = 0.3;
  // A negative sweep runs backwards from the start angle, here from 0.3 to -2.2 radians.
  arc->arcAngle = -2.5;
  arc->penColour = 2;
  arc->penStyle = 2;
  p.Add(std::move(arc));
  auto ellipse = std::make_unique<CDataEnko>(60, 15, 20);
  // The tilt needs a flatness other than 1 to be visible, because a turned full circle looks the
  // same as an unturned one.
  ellipse->flatness = 0.4;
  ellipse->tiltAngle = 0.5;
  ellipse->penColour = 3;
  p.Add(std::move(ellipse));
  // One wave per chord: chords shorter than the pitch stay plain.
  auto wave = std::make_unique<CDataEnko>(75, 20, 25);
  wave->startAngle = 0.2;
  wave->arcAngle = 1.8;
  wave->penStyle = 11;
  wave->penColour = 5;
  // The amplitude is looked up by line type, so this index has to agree with the penStyle of 11
  // set above.
  p.doc.RandomLinePrintAmplitude[11] = 1;
  p.Add(std::move(wave));
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "arcs"));
}

TEST(DrawPicture, Texts) {
  Picture p(300, 240, 3);
  p.AddText("Takeoff 配管", 5, 68, 5, 1);
  p.AddText("ABC・・・", 5, 58, 5, 2);
  p.AddText("ABCDEF^3", 5, 48, 5, 3);
  p.AddText("Rotated", 70, 10, 4, 5, 30);
  p.AddText("Selected", 5, 36, 4, 8).selected = 1;
  CDataMoji& vertical = p.AddText("縦書き", 80, 60, 5, 1, -90);
  vertical.flags = 0x20;
  vertical.textKind = 20000;  // bold
  // Unlike PrintedDrawing, this test sets no fixed clock, so the reference can hold only while the
  // text drawn here does not follow the current date.
  p.AddText("$j", 5, 24, 4, 7);
  CDataMoji& dim = p.AddText("Dimmed", 5, 12, 4, 1);
  dim.layer = 3;
  // The text keeps its default layer group, so the entry to change is layer 3 of group 0.
  p.doc.LayerState[0][3] = 1;
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "texts"));
}

TEST(DrawPicture, ImageTexts) {
  testsupport::TempDir folder;
  QImage picture(16, 12, QImage::Format_RGB32);
  // Makes a checkerboard of 4 pixel squares: x = 5, y = 2 gives 1 + 0, which is odd and therefore
  // blue, while x = 5, y = 5 gives 2 and yellow. An uneven pattern like this shows up a picture
  // that is scaled or turned wrongly.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) picture.setPixel(x, y, ((x / 4 + y / 4) % 2) ? 0xFF2060C0 : 0xFFF0C040);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "tile.png").string())));
  Picture p(200, 120, 2);
  p.doc.imageFolder = folder.path().string();
  // Builds the picture command and parses it at once, since the flag and the angle are set here by
  // hand. The sixth number becomes the text angle, 20 in the second call below. Index 5 is read
  // for the short forms too, so ImageValues must supply six entries whatever the text gives.
  auto image = [&](const std::string& path, double x, double y) -> CDataMoji& {
    CDataMoji& t = p.AddText("^@BM" + path, x, y, 3, 4);
    t.isImageText = t.ParseImage() ? 1 : 0;
    t.angle = t.ImageValues()[5];
    return t;
  };
  // The four calls cover a %temp% prefix, a full path from another machine's folder, a file that
  // was not written, and a bare name on a selected text. Three of them name the one tile saved in
  // `folder`, which must outlive Render.
  image("%temp%tile.png,32,24", 5, 30);
  image("C:\\drawings\\tile.png,24,18,0,0,0,20", 50, 30);
  image("missing.png,30,20", 5, 3);
  image("tile.png,30,20", 60, 3).selected = 1;
  // A solid drawn after the picture lies over it.
  auto solid = std::make_unique<CDataSolid>(CGeoPoint(20, 40), CGeoPoint(45, 40), CGeoPoint(45, 50),
                                            CGeoPoint(20, 50), 0x80FFFFFF, 1);
  solid->penColour = 10;
  p.Add(std::move(solid));
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "image_texts"));
}

TEST(DrawPicture, Dimensions) {
  Picture p(200, 100, 2);
  auto d = std::make_unique<CDataSunpou>();
  d->line = CDataSen(10, 30, 90, 30);
  d->line.penColour = 2;
  d->auxLine1 = CDataSen(10, 10, 10, 32);
  d->auxLine2 = CDataSen(90, 10, 90, 32);
  d->auxLine1.penColour = d->auxLine2.penColour = 1;
  // Even points sit at the left end and are turned by pi, odd ones at the right end with no turn.
  // Points 0 and 2 therefore coincide, as do 1 and 3.
  for (int i = 0; i < 4; ++i) {
    CDataTen& pt = d->points[static_cast<std::size_t>(i)];
    pt.x = i % 2 ? 90 : 10;
    pt.y = 30;
    pt.scale = 0.6;
    pt.penStyle = 100;
    pt.pointCode = 6;
    pt.angle = i % 2 ? 0 : kGeoPi;
    pt.penColour = 2;
  }
  d->text = CDataMoji("8000", 0, 40, 32, 5, 5, 0, 0, 0);
  d->text.penColour = 2;
  p.Add(std::move(d));
  // `d` is null after the move, so the copy is taken from the document. The cast holds because the
  // dimension is the first entity added. The copy is then shifted down by 20 to keep clear of the
  // original.
  auto selected = std::make_unique<CDataSunpou>(*static_cast<CDataSunpou*>(p.doc.entities[0].get()));
  selected->Transform(0, 0, 0, -20, 1, 1, 0);
  selected->selected = 1;
  p.Add(std::move(selected));
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "dimensions"));
}

TEST(DrawPicture, Solids) {
  Picture p(200, 120, 2);
  // The upper right corner lies 5 further out than the lower one, so the shape is not a rectangle.
  // Colour 10 takes its colour from `rgb`, with blue in the higher byte and red in the lowest; the
  // other colour ignores the 0 passed.
  auto quad = [&](double x, double y, int colour, std::uint32_t rgb) {
    auto s = std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + 20, y), CGeoPoint(x + 25, y + 15),
                                          CGeoPoint(x, y + 15), rgb, 1);
    s->penColour = static_cast<std::uint16_t>(colour);
    p.Add(std::move(s));
  };
  quad(5, 40, 3, 0);
  quad(15, 45, 10, 0x8000C000);  // translucent green over the magenta
  quad(45, 40, 10, 0x02C00000);  // opaque blue
  // For these kinds the corners carry parameters instead of outline points: the first is the
  // centre, and the y of the last is the mode that varies between calls.
  auto arc = [&](int kind, double cx, double cy, double mode) {
    auto s = std::make_unique<CDataSolid>();
    s->penStyle = static_cast<std::uint8_t>(kind);
    s->penColour = 5;
    s->corners[0] = {cx, cy};
    s->corners[1] = {12, 1};
    s->corners[2] = {0, 0.3};
    s->corners[3] = {2.0, mode};
    p.Add(std::move(s));
  };
  arc(101, 20, 15, 0);
  arc(101, 45, 15, 5);
  arc(101, 70, 10, -1);
  arc(105, 85, 40, 7);
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "solids"));
}

TEST(DrawPicture, BlockInsertionsWithFrames) {
  Picture p(200, 120, 2);
  auto def = std::make_unique<CDataList>();
  def->blockNumber = 3;
  auto l1 = std::make_unique<CDataSen>(0, 0, 12, 0);
  l1->penColour = 2;
  auto l2 = std::make_unique<CDataSen>(12, 0, 12, 8);
  l2->penColour = 3;
  auto c = std::make_unique<CDataEnko>(6, 4, 3);
  c->penColour = 5;
  def->members.push_back(std::move(l1));
  def->members.push_back(std::move(l2));
  def->members.push_back(std::move(c));
  // Definitions go into `blocks`, not `entities`, so they appear only through insertions that name
  // their number.
  p.doc.blocks.push_back(std::move(def));
  // A definition that shows the first one twice and itself (ignored).
  auto outer = std::make_unique<CDataList>();
  outer->blockNumber = 4;
  for (int i = 0; i < 3; ++i) {
    auto b = std::make_unique<CDataBlock>();
    // The first two members show block 3 at x = 0 and 16. The third names block 4, its own
    // definition, which would recurse without end if it were followed.
    b->blockNumber = i == 2 ? 4 : 3;
    b->insertX = i * 16;
    outer->members.push_back(std::move(b));
  }
  p.doc.blocks.push_back(std::move(outer));
  auto insert = [&](std::uint32_t number, double x, double y, double scale, double angle) {
    auto b = std::make_unique<CDataBlock>();
    b->blockNumber = number;
    b->insertX = x;
    b->insertY = y;
    b->scaleX = b->scaleY = scale;
    b->angle = angle;
    p.Add(std::move(b));
  };
  insert(3, 10, 35, 1.5, 0);
  insert(3, 60, 30, 1, 0.6);
  insert(4, 10, 5, 1.2, 0);
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(1), "blocks"));
}

TEST(DrawPicture, PrintedDrawing) {
  // On paper: print colours and widths, auxiliary entities left out, date
  // variables expanded.
  Picture p(200, 120, 2);
  p.canvas.printing = true;
  // Must equal the pixels per millimetre given to Picture, or printed widths would not match the
  // scale of the geometry.
  p.canvas.printResolutionFactor = 2;  // output units per millimetre
  // A fixed clock makes the "$j" text expand to the same characters on each run, which a stored
  // reference image needs.
  p.doc.dateClock = [] { return LocalDateTime{2024, 3, 9, 6, 10, 20, 30}; };
  p.doc.PrintPenColor[2] = 0x000080FF;  // orange
  p.doc.PrintPenWidth[2] = 70;
  p.doc.PrintPenWidth[3] = 25;
  p.AddLine(5, 50, 95, 50, 2);
  p.AddLine(5, 40, 95, 40, 3, 2);
  p.AddLine(5, 30, 95, 30, 1, 9);  // auxiliary: left out
  p.AddLine(5, 20, 95, 20, 9);     // auxiliary colour: left out
  p.AddText("$j", 5, 5, 5, 2);
  EXPECT_TRUE(drawtest::MatchesReference(p.Render(), "printed"));
}

}  // namespace
