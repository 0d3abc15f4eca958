// Lines, arcs and points: what reaches the painter, and with which pen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "DrawTestEnv.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CanvasPaintScope.h"
#include "model/DrawColourMode.h"

using drawtest::PaintOp;
using drawtest::Recorder;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;

std::unique_ptr<CDataSen> Line(int colour, int lineType) {
  auto line = std::make_unique<CDataSen>(-50, 0, 50, 0);
  line->penColour = static_cast<std::uint16_t>(colour);
  line->penStyle = static_cast<std::uint8_t>(lineType);
  return line;
}

TEST(EntityDraw, NothingWithoutAPaintScope) {
  Recorder r;
  auto line = Line(1, 1);
  const auto ops = r.Record([&](QPainter&) {
    line->Draw(r.canvas, r.doc.blocks, r.doc, 0, 1, 0, 0, nullptr, nullptr);
  });
  EXPECT_TRUE(ops.empty());
  EXPECT_EQ(CanvasPaintScope::PainterOf(r.canvas), nullptr);
}

// Printing with the skip-auxiliary flag leaves out line type 9 and pen
// colour 9 (solids and pictures only colour 9); the screen shows them.
TEST(EntityDraw, AuxiliaryEntitiesAreLeftOffPaperOnly) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>(int colour, int lineType)> make;
    bool lineTypeCounts;
  };
  const Case cases[] = {
      {"line", [](int c, int t) -> std::unique_ptr<CData> { return Line(c, t); }, true},
      {"arc",
       [](int c, int t) -> std::unique_ptr<CData> {
         auto a = std::make_unique<CDataEnko>(0, 0, 20);
         a->penColour = static_cast<std::uint16_t>(c);
         a->penStyle = static_cast<std::uint8_t>(t);
         return a;
       },
       true},
      {"point",
       [](int c, int t) -> std::unique_ptr<CData> {
         auto p = std::make_unique<CDataTen>();
         p->penColour = static_cast<std::uint16_t>(c);
         p->penStyle = static_cast<std::uint8_t>(t);
         return p;
       },
       true},
      {"text",
       [](int c, int t) -> std::unique_ptr<CData> {
         auto m = std::make_unique<CDataMoji>("AB", 0, 0, 0, 5, 5, 0, 0, 0);
         m->penColour = static_cast<std::uint16_t>(c);
         m->penStyle = static_cast<std::uint8_t>(t);
         return m;
       },
       true},
      {"solid",
       [](int c, int t) -> std::unique_ptr<CData> {
         auto s = std::make_unique<CDataSolid>(CGeoPoint(0, 0), CGeoPoint(10, 0), CGeoPoint(10, 10),
                                               CGeoPoint(0, 10), 0, 1);
         s->penColour = static_cast<std::uint16_t>(c);
         s->penWidth = static_cast<std::uint16_t>(t);  // the kind stays a quad
         return s;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder screen;
    EXPECT_FALSE(screen.Draw(*c.make(9, 1)).empty());
    EXPECT_FALSE(screen.Draw(*c.make(1, 9)).empty());
    Recorder paper;
    paper.Print();
    EXPECT_FALSE(paper.Draw(*c.make(1, 1)).empty());
    EXPECT_TRUE(paper.Draw(*c.make(9, 1)).empty());
    EXPECT_EQ(paper.Draw(*c.make(1, 9)).empty(), c.lineTypeCounts);
    Recorder keep;
    keep.Print(false);
    EXPECT_FALSE(keep.Draw(*c.make(9, 1)).empty());
  }
}

// Widths: screen table / 96 (pixels = mm × scale, at least 1), paper table
// / 100; the tables are indexed modulo their size; extended colours and
// line types take the entity's own width while the drawing keeps them.
TEST(EntityDraw, PenWidthsFromTheTables) {
  struct Case {
    const char* name;
    bool printing;
    int colour;
    int lineType;
    std::uint32_t entityWidthFlag;
    double expectedWidth;
  };
  const Case cases[] = {
      {"screen table entry", false, 2, 1, 1, 5.0},
      {"colour 752 is entry 2", false, 752, 1, 0, 5.0},
      {"colour 5, line type 2 keeps the table", false, 5, 2, 1, 3.0},
      {"extended colour takes its own width", false, 101, 1, 1, 6.0},
      {"extended line type takes its own width", false, 5, 31, 1, 6.0},
      {"own widths off: table", false, 101, 1, 0, 2.0},
      {"paper table / 100", true, 2, 1, 1, 2.5},
      {"paper colour 752", true, 752, 1, 0, 2.5},
      {"paper own width × factor", true, 101, 1, 1, 5.76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    if (c.printing) r.Print();
    r.doc.EntityWidthFlag = c.entityWidthFlag;
    r.doc.ScreenPenWidth[2] = 480;
    r.doc.ScreenPenWidth[5] = 288;
    r.doc.ScreenPenWidth[101] = 192;
    r.doc.PrintPenWidth[2] = 250;
    r.canvas.entityWidthFactor = 0.01;
    auto line = Line(c.colour, c.lineType);
    line->penWidth = 576;
    const auto ops = r.Draw(*line);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_NEAR(ops[0].penWidth, c.expectedWidth, 1e-4);
  }
}

// Colour and line type, first rule that applies: selected, dimmed on
// screen, colour mode, dimmed on paper, print table, palette.
TEST(EntityDraw, LineColourPrecedence) {
  DrawColourMode fixed;
  fixed.fixedColourFlag = 1;
  fixed.fixedArgb = 0xFF00FF00;
  fixed.fallbackArgb = 0xFF0000FF;
  DrawColourMode linesOff = fixed;
  linesOff.lines = 0;
  DrawColourMode own;
  own.fallbackArgb = 0xFF0000FF;

  struct Case {
    const char* name;
    bool printing;
    bool monochrome;
    int selected;
    int dimmed;
    const DrawColourMode* mode;
    QRgb expected;  // 0: the palette colour of the line
    bool dashed;
  };
  const Case cases[] = {
      {"selected", false, false, 1, 1, &fixed, kRed, false},
      {"selected monochrome", false, true, 1, 0, nullptr, kBlack, false},
      {"dimmed on screen keeps its line type", false, false, 0, 1, &fixed, kGrey, true},
      {"mode fixed", true, false, 0, 0, &fixed, 0xFF00FF00, true},
      {"mode kind off: fallback", true, false, 0, 0, &linesOff, 0xFF0000FF, true},
      {"mode dimmed: fallback", true, false, 0, 1, &fixed, 0xFF0000FF, true},
      {"mode own", true, false, 0, 0, &own, 0, true},
      {"dimmed on paper is solid grey", true, false, 0, 1, nullptr, kGrey, false},
      {"print table", true, false, 0, 0, nullptr, 0xFF123456, true},
      {"palette on screen", false, false, 0, 0, nullptr, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    if (c.printing) r.Print();
    r.canvas.monochrome = c.monochrome;
    r.doc.PrintPenColor[3] = 0x00563412;  // red 0x12, green 0x34, blue 0x56
    auto line = Line(3, 2);
    line->selected = c.selected;
    const auto ops = r.Draw(*line, c.dimmed, c.mode);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, PaintOp::Kind::Line);
    EXPECT_EQ(ops[0].penColor.rgba(), c.expected ? c.expected : r.canvas.PaletteArgb(3));
    EXPECT_EQ(ops[0].Dashed(), c.dashed);
  }
}

TEST(EntityDraw, LinesAndArcsOutsideTheWindowAreCulledOnScreenOnly) {
  Recorder r;
  CDataSen outside(150, 150, 300, 160);
  CDataSen crossing(-300, 0, 300, 10);
  CDataEnko farArc(400, 0, 50);
  // A flattened ellipse wider than its radius in y reaches into the window.
  CDataEnko tall(0, 130, 10);
  tall.flatness = 4.0;
  EXPECT_TRUE(r.Draw(outside).empty());
  EXPECT_EQ(r.Draw(crossing).size(), 1u);
  EXPECT_TRUE(r.Draw(farArc).empty());
  EXPECT_FALSE(r.Draw(tall).empty());
  r.Print();
  EXPECT_EQ(r.Draw(outside).size(), 1u);
}

// Line types 10 to 15 are wave lines whose pitch is the drawing's random
// line amplitude of that type; arcs carry one wave per chord.
TEST(EntityDraw, WaveLineTypes) {
  Recorder r;
  r.doc.RandomLinePrintAmplitude[12] = 4;
  auto wave = Line(1, 12);
  const auto ops = r.Draw(*wave);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, PaintOp::Kind::Path);
  EXPECT_FALSE(ops[0].Dashed());
  EXPECT_DOUBLE_EQ(r.canvas.wavePitch, 4.0);
  // A pitch of 4 over 100 gives about 25 waves: the path has many nodes,
  // and a finer pitch more.
  const std::size_t nodes = ops[0].points.size();
  r.doc.RandomLinePrintAmplitude[12] = 2;
  const auto finer = r.Draw(*wave);
  ASSERT_EQ(finer.size(), 1u);
  EXPECT_GT(finer[0].points.size(), nodes + 20);

  CDataEnko arc(0, 0, 40);
  arc.penStyle = 15;
  arc.arcAngle = kGeoPi;
  const auto arcOps = r.Draw(arc);
  EXPECT_GT(arcOps.size(), 10u);
  for (const PaintOp& op : arcOps) EXPECT_EQ(op.kind, PaintOp::Kind::Path);

  EXPECT_EQ(r.Draw(*Line(1, 16))[0].kind, PaintOp::Kind::Line);
}

TEST(EntityDraw, ArcRunsFromStartOverItsSignedAngle) {
  Recorder r;
  CDataEnko arc(0, 0, 40);
  arc.startAngle = kGeoPi / 2;
  arc.arcAngle = -kGeoPi / 2;  // drawn from 0 to π/2
  const auto ops = r.Draw(arc);
  ASSERT_EQ(ops.size(), 1u);
  ASSERT_EQ(ops[0].kind, PaintOp::Kind::Polyline);
  // Device (100 + x, 100 - y): from (140, 100) to (100, 60).
  EXPECT_NEAR(ops[0].points.front().x(), 140, 0.01);
  EXPECT_NEAR(ops[0].points.front().y(), 100, 0.01);
  EXPECT_NEAR(ops[0].points.back().x(), 100, 0.01);
  EXPECT_NEAR(ops[0].points.back().y(), 60, 0.01);
}

// --- points ---------------------------------------------------------------------

TEST(EntityDraw, PlainPoints) {
  Recorder r;
  CDataTen p;
  p.x = 10;
  p.y = 20;
  p.penColour = 4;
  auto ops = r.Draw(p);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, PaintOp::Kind::Ellipse);
  EXPECT_EQ(ops[0].brushColor.rgba(), r.canvas.PaletteArgb(4));
  EXPECT_NEAR(ops[0].bounds.width(), 4.0, 1e-6);  // 4 pixels on screen
  EXPECT_NEAR(ops[0].bounds.center().x(), 110, 1e-6);

  p.selected = 1;
  EXPECT_EQ(r.Draw(p)[0].brushColor.rgba(), kRed);
  p.selected = 0;
  EXPECT_EQ(r.Draw(p, 1)[0].brushColor.rgba(), kGrey);

  p.scale = 0;  // not drawn
  EXPECT_TRUE(r.Draw(p).empty());
  p.scale = 1;
  p.x = 100;  // on the window's edge: drawn
  EXPECT_EQ(r.Draw(p).size(), 1u);
  p.x = 100.5;
  EXPECT_TRUE(r.Draw(p).empty());
}

TEST(EntityDraw, PrintedPointsTakeThePrintColourAndRadius) {
  Recorder r;
  r.Print();
  r.doc.PrintPenColor[4] = 0x00030201;
  r.doc.PrintPointRadius[4] = 2.5;
  r.doc.PrintPointRadius[6] = 0.0;  // not a size: 0.3
  CDataTen p;
  p.penColour = 4;
  // A red brush left by a previous entity must not colour the dot.
  r.canvas.SetBrushArgb(0xFFFF0000);
  auto ops = r.Draw(p);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].brushColor.rgba(), 0xFF010203u);
  EXPECT_NEAR(ops[0].bounds.width(), 2.5, 1e-6);
  p.penColour = 6;
  EXPECT_NEAR(r.Draw(p)[0].bounds.width(), 0.3, 1e-6);
}

// Special points (line type 100) draw the mark of their code; the table
// gives what reaches the painter.
TEST(EntityDraw, SpecialPointMarks) {
  using K = PaintOp::Kind;
  struct Case {
    int code;
    std::vector<K> kinds;
    QRgb fill;  // of the first op when it is a fill; 0 for none
  };
  const QRgb own = 0;  // stands for the entity's palette colour
  const Case cases[] = {
      {1, {K::Polygon, K::Line, K::Line, K::Line}, 0xFFFFFFFF},
      {6, {K::Polygon, K::Line, K::Line, K::Line}, own},
      {11, {K::Line, K::Line, K::Line}, 0},
      {9, {K::Line, K::Line}, 0},
      {2, {K::Polygon, K::Line, K::Line, K::Line, K::Line}, 0xFFFFFFFF},
      {5, {K::Polygon, K::Line, K::Line, K::Line, K::Line}, own},
      {-5, {K::Line, K::Line, K::Line, K::Line}, 0},
      {3, {K::Polygon, K::Polyline}, 0xFFFFFFFF},
      {7, {K::Polygon, K::Polyline}, own},
      {4, {K::Polyline}, 0},
      {-2, {K::Polyline}, 0},
      {8, {K::Polyline, K::Polyline}, 0},
      {10, {K::Line}, 0},
      {-7, {K::Line, K::Line}, 0},
      {-6, {K::Line, K::Line, K::Line}, 0},
      {-4, {K::Line, K::Line}, 0},
      {-1, {K::Line, K::Line, K::Line}, 0},
      {12, {K::Ellipse}, own},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Recorder r;
    CDataTen p;
    p.penStyle = 100;
    p.pointCode = c.code;
    p.penColour = 3;
    p.scale = 2.0;
    const auto ops = r.Draw(p);
    ASSERT_EQ(ops.size(), c.kinds.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
      EXPECT_EQ(ops[i].kind, c.kinds[i]) << i;
      if (ops[i].Stroked()) {
        EXPECT_EQ(ops[i].penColor.rgba(), r.canvas.PaletteArgb(3));
        EXPECT_FALSE(ops[i].Dashed());
      }
    }
    if (ops[0].Filled() && !ops[0].Stroked()) {
      EXPECT_EQ(ops[0].brushColor.rgba(), c.fill == own ? r.canvas.PaletteArgb(3) : c.fill);
    }
  }
}

TEST(EntityDraw, SpecialPointMarkGeometry) {
  Recorder r;
  CDataTen p;
  p.penStyle = 100;
  p.scale = 2.0;  // t = 20
  // Code 10: from (t/4, t/4) to (-t/4, -t/4), turned by the point angle.
  p.pointCode = 10;
  p.angle = kGeoPi / 2;
  auto ops = r.Draw(p);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_NEAR(ops[0].points[0].x(), 100 - 5, 1e-4);
  EXPECT_NEAR(ops[0].points[0].y(), 100 - 5, 1e-4);
  // Arrow heads keep a half width of 1.25 whatever the scale: the back
  // corners of code 9 at (-0.75 t, ±1.25).
  p.pointCode = 9;
  p.angle = 0;
  ops = r.Draw(p);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_NEAR(ops[0].points[1].x(), 100 - 15, 1e-4);
  EXPECT_NEAR(std::fabs(ops[0].points[1].y() - 100), 1.25, 1e-4);
  // Code -6: the first corner straight up at u = 0.15 t.
  p.pointCode = -6;
  ops = r.Draw(p);
  EXPECT_NEAR(ops[0].points[0].x(), 100, 1e-4);
  EXPECT_NEAR(ops[0].points[0].y(), 100 - 3, 1e-4);
  // Dimmed marks use the darker grey.
  p.pointCode = 11;
  ops = r.Draw(p, 1);
  EXPECT_EQ(ops[0].penColor.rgba(), 0xFF787878u);
}

}  // namespace
