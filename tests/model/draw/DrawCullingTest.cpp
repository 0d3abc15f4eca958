// The document's screen drawing through the spatial index: it must paint
// exactly what the walk over every entity paints, whether the window shows
// the whole drawing, a small part of it, or the painter is clipped to a
// strip of it; and it must leave out the entities that paint nowhere near.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>

#include "../PickTestEntities.h"
#include "DrawTestEnv.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BandedDrawing.h"
#include "model/BlockDrawTally.h"
#include "model/CJwwDoc.h"
#include "model/JwwDump.h"
#include "model/ImageText.h"
#include "model/PickIndex.h"
#include "support/FixtureDrawings.h"
#include "support/GuiTestSupport.h"
#include "support/RandomDrawings.h"
#include "support/TestSupport.h"

namespace draw_culling_test {
using namespace picktest;

namespace {

constexpr int kWidth = 480, kHeight = 360;

struct Window {
  double left, bottom, right, top;
};

/// Everything that draws on screen, at random places and sizes, several
/// pens and line types (dashed, waves), texts at angles and top to bottom,
/// point marks, pictures, solids of every kind, dimensions with end marks,
/// nested blocks, selected entities, dimmed and hidden layers, entities
/// that draw with their own wide pen, and entities that draw with a pen
/// the entity before them left (marks, selected texts, the frames of
/// missing pictures, solids drawn as lines or arcs in colours below 10,
/// texts whose escapes restore a style saved before).  For clipped passes
/// the mix leaves out the wave lines, whose document-wide reach would hide
/// how far the boxes reach.
enum class Mix { Everything, ForClippedPasses };

void FillVaried(CJwwDoc& doc, Mix mix, unsigned seed, int count = 1500) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pos(-200, 200), angle(-3.2, 3.2), unit(0, 1);
  auto size = [&] { return std::pow(10.0, 2.5 * unit(rng) - 0.5); };  // 0.3 to 100
  doc.EntityWidthFlag = 1;
  doc.LayerState[0][3] = 1;  // dimmed
  doc.LayerState[0][5] = 0;  // hidden

  auto def = Definition(1);
  def->members.push_back(Line(0, 0, 6, 0));
  def->members.push_back(Circle(3, 2, 1.5));
  def->members.push_back(std::make_unique<CDataMoji>("V1", 0, 0, 4, 2, 2, 0, 0, 0));
  def->members.push_back(Insertion(2, 8, 0, 0.5));
  doc.blocks.push_back(std::move(def));
  auto inner = Definition(2);
  inner->members.push_back(Solid({0, 0}, {3, 0}, {3, 2}, {0, 2}));
  inner->members.push_back(Point(4, 4));
  inner->members.push_back(Line(4, 4, 6, 4));
  auto arrow = Point(6, 4);  // a mark, with the pen of the line before it
  arrow->penStyle = 100;
  arrow->pointCode = 1;
  inner->members.push_back(std::move(arrow));
  doc.blocks.push_back(std::move(inner));

  // Escapes: bold and underline, then the style a text before saved
  // restored.
  const char* words[] = {"配管 20A", "gypjQ", "No.12", "給水ダクト", "^^^!太^_字", "^^^&戻す"};
  for (int i = 0; i < count; ++i) {
    const double x = pos(rng), y = pos(rng), s = size();
    std::unique_ptr<CData> e;
    switch (i % 12) {
      case 0:
      case 1: {
        auto l = Line(x, y, x + s * std::cos(angle(rng)), y + s * std::sin(angle(rng)));
        l->penStyle = static_cast<std::uint8_t>(1 + i % 16);  // solid, dashed and wave types
        if (mix == Mix::ForClippedPasses && l->penStyle >= 10 && l->penStyle <= 15) l->penStyle = 2;
        if (i % 24 == 1) {
          l->penStyle = 31;  // draws with its own width
          l->penWidth = 96 * 2;
        }
        e = std::move(l);
        break;
      }
      case 2: {
        auto a = Arc(x, y, s, angle(rng), angle(rng), 0.3 + unit(rng), angle(rng));
        a->penStyle = static_cast<std::uint8_t>(1 + i % 13);
        if (mix == Mix::ForClippedPasses && a->penStyle >= 10) a->penStyle = 3;
        e = std::move(a);
        break;
      }
      case 3: {
        auto p = Point(x, y);
        if ((i / 12) % 2 == 0) {
          p->penStyle = 100;  // a mark
          p->pointCode = 1 + (i / 12) % 11;
          p->scale = 0.2 + unit(rng);
          p->angle = angle(rng);
        }
        e = std::move(p);
        break;
      }
      case 4:
      case 5: {
        auto t = std::make_unique<CDataMoji>(words[i % 6], 0, x, y, s / 8, s / 6, angle(rng) * 57, 0, 0);
        t->textKind = 10000u * static_cast<std::uint32_t>(i % 3);
        if (i % 5 == 0) t->flags = 0x20;  // top to bottom
        if (i % 7 == 0) t->selected = 1;
        e = std::move(t);
        break;
      }
      case 6: {
        // Every other one without auxiliary lines and end points: those lie
        // at the origin, the auxiliary lines of length 0 painting a dot.
        auto d = Dimension(x, y, x + s, y + s / 3);
        if ((i / 12) % 2 == 0) {
          d->auxLine1 = CDataSen(x, y - 3, x, y);
          d->auxLine2 = CDataSen(x + s, y + s / 3 - 3, x + s, y + s / 3);
          for (int k : {2, 3}) {
            d->points[k].x = k == 2 ? x : x + s;
            d->points[k].y = k == 2 ? y : y + s / 3;
            d->points[k].scale = 1.0;
            d->points[k].penStyle = 100;
            d->points[k].pointCode = 1;
          }
        }
        e = std::move(d);
        break;
      }
      case 7:
        if ((i / 12) % 3 == 0)  // drawn as a line, with the line type before it
          e = Solid({x, y}, {x + s, y + s / 3}, {x + s, y + s / 3}, {x + s, y + s / 3});
        else
          e = Solid({x, y}, {x + s, y}, {x + s, y + s / 2}, {x - s / 4, y + s});
        break;
      case 8: {
        const std::uint8_t kinds[] = {101, 105, 106, 111};
        auto c = CircleSolid(kinds[(i / 12) % 4], x, y, s / 4, 0.5 + unit(rng), angle(rng), angle(rng), 2.0);
        c->corners[3].y = (i / 48) % 2 == 0 ? s / 8 : 100.0;  // band width, or the segment mode
        e = std::move(c);
        break;
      }
      case 9:
        e = Insertion(1 + i % 2, x, y, s / 10, angle(rng));
        break;
      case 10: {
        // A picture whose file is missing shows where it would be.
        auto t = std::make_unique<CDataMoji>("^@BMC:\\none\\pic" + std::to_string(i) + ".bmp," +
                                                 std::to_string(s) + "," + std::to_string(s / 2),
                                             0, x, y, 2, 2, angle(rng) * 57, 0, 0);
        t->isImageText = t->ParseImage() ? 1 : 0;
        e = std::move(t);
        break;
      }
      default:
        e = Circle(x, y, s);
        break;
    }
    e->penColour = static_cast<std::uint16_t>(1 + i % 12);
    e->layer = static_cast<std::uint16_t>(i % 8);
    if (i % 31 == 0) e->selected = 1;
    doc.entities.push_back(std::move(e));
  }
}

/// A canvas showing the window.
std::unique_ptr<TDPrnCanvas2d> CanvasFor(const Window& w) {
  auto canvas = std::make_unique<TDPrnCanvas2d>();
  canvas->SetDeviceSize(kWidth, kHeight);
  EXPECT_TRUE(canvas->SetWorldWindow(w.left, w.bottom, w.right, w.top));
  return canvas;
}

/// The drawing through `canvas`, with the painter clipped to `clip` when it
/// is not empty.
QImage Render(CJwwDoc& doc, TDPrnCanvas2d& canvas, bool throughIndex, const QRect& clip = QRect(),
              int blockFrames = 0) {
  QImage image = drawtest::WhiteImage(canvas.DeviceWidth(), canvas.DeviceHeight());
  QPainter painter(&image);
  if (!clip.isEmpty()) painter.setClipRect(clip);
  doc.drawThroughIndex = throughIndex;
  doc.DrawAll(painter, canvas, 0, blockFrames, nullptr);
  doc.drawThroughIndex = true;
  return image;
}

using testsupport::DifferingPixels;

std::pair<int, int> DifferingInClip(const QImage& full, const QImage& part, const QRect& clip);
QImage Banded(CJwwDoc& doc, const TDPrnCanvas2d& canvas, int bands, int blockFrames = 0);

/// Windows of the drawing's 400 × 300 aspect: the whole drawing, quarters
/// and sixteenths of it at several places, and a window beside it.
std::vector<std::pair<std::string, Window>> Windows() {
  std::vector<std::pair<std::string, Window>> out = {{"whole", {-240, -180, 240, 180}}};
  for (const double zoom : {4.0, 16.0, 64.0}) {
    const double hw = 240 / zoom, hh = 180 / zoom;
    for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {-150.0, 120.0}, {170.0, -90.0}, {33.3, 77.7}})
      out.push_back({"zoom " + std::to_string(zoom) + " at " + std::to_string(cx) + "," + std::to_string(cy),
                     {cx - hw, cy - hh, cx + hw, cy + hh}});
  }
  out.push_back({"beside the drawing", {300, -50, 400, 25}});
  return out;
}

// Each picture through a canvas of its own: both passes draw the same
// entities in the same order, so even the glyph pictures the canvas keeps
// come out the same.
TEST(DrawCulling, ThroughTheIndexPaintsWhatTheWalkPaints) {
  CJwwDoc doc;
  FillVaried(doc, Mix::Everything, 7);
  for (const auto& [name, window] : Windows()) {
    for (const int frames : {0, 1}) {
      SCOPED_TRACE(name + (frames ? " with block frames" : ""));
      const QImage walk = Render(doc, *CanvasFor(window), false, QRect(), frames);
      const QImage indexed = Render(doc, *CanvasFor(window), true, QRect(), frames);
      EXPECT_EQ(DifferingPixels(walk, indexed), 0);
    }
  }
}

// A clipped pass paints only inside its clip, where it must paint what the
// full pass paints, the entities that take over a pen of the entity drawn
// before them too, where that entity lies outside the clip.  The canvas
// has seen every text once before, so that both passes take the glyphs
// from its pictures.
TEST(DrawCulling, ClippedPassesPaintWhatTheFullPassPaintsThere) {
  CJwwDoc doc;
  FillVaried(doc, Mix::ForClippedPasses, 11);
  const QRect clips[] = {{0, 0, 120, kHeight},         {kWidth - 97, 0, 97, kHeight}, {0, 0, kWidth, 90},
                         {0, kHeight - 4, kWidth, 4}, {200, 150, 30, 20},            {kWidth - 4, 0, 4, kHeight}};
  for (const auto& [name, window] : Windows()) {
    const std::unique_ptr<TDPrnCanvas2d> canvas = CanvasFor(window);
    Render(doc, *canvas, false);
    const QImage full = Render(doc, *canvas, false);
    for (const QRect& clip : clips) {
      SCOPED_TRACE(name + " clipped to " + std::to_string(clip.x()) + "," + std::to_string(clip.y()) + " " +
                   std::to_string(clip.width()) + "x" + std::to_string(clip.height()));
      Render(doc, *canvas, false);  // the canvas as the full pass leaves it, as before `full`
      const QImage part = Render(doc, *canvas, true, clip);
      int differing = 0, outside = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          if (clip.contains(x, y))
            differing += full.pixel(x, y) != part.pixel(x, y);
          else
            outside += part.pixel(x, y) != 0xFFFFFFFFu;
        }
      }
      EXPECT_EQ(differing, 0);
      EXPECT_EQ(outside, 0);
    }
  }
}

// In a clipped pass what an entity takes over comes from the nearest entity
// before it that sets it as the full pass draws it, however many entities
// outside the clip lie between: an entity outside the window sets nothing
// (it culls itself), one across the window's edge sets what it draws there
// (a line whose box meets the window but which misses it sets nothing), a
// solid of an arc kind sets its pen wherever it lies.  Each case: a line
// of pen 5 in the window, 400 marks outside the clip, what lies between,
// the mark in the clip; each picture through a canvas of its own, so that
// the clipped pass starts from another pen than the one the mark takes.
TEST(DrawCulling, WhatAnEntityTakesOverInAClippedPassComesFromTheNearestSetter) {
  const Window window{-100, -75, 100, 75};
  const QRect clip(kWidth - 97, 0, 97, kHeight);
  auto line = [](double x1, double y1, double x2, double y2, int pen) {
    auto l = Line(x1, y1, x2, y2);
    l->penColour = static_cast<std::uint16_t>(pen);
    return l;
  };
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>()> between;
  };
  const std::vector<Case> cases = {
      {"a line outside the window", [&] { return line(150, 0, 160, 0, 2); }},
      {"a line across the window's edge", [&] { return line(-120, 0, -90, 0, 2); }},
      {"a line whose box meets the window", [&] { return line(-130, -60, -90, -90, 2); }},
      {"a solid arc outside the window", [] { return CircleSolid(111, 200, 0, 5, 1, 0, 0, 3); }},
      {"an insertion across the window's edge", [] { return Insertion(1, -105, 20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    doc.ScreenPenWidth[5] = 96 * 3;
    doc.ScreenPenWidth[2] = 96;
    doc.ScreenPenWidth[7] = 96 * 2;
    auto definition = Definition(1);
    definition->members.push_back(line(0, 0, 10, 0, 7));
    doc.blocks.push_back(std::move(definition));
    doc.entities.push_back(line(-90, 60, -60, 60, 5));
    for (int i = 0; i < 400; ++i) {
      auto mark = Point(-90 + i % 40, -50 + i / 40);
      mark->penStyle = 100;
      mark->pointCode = 1 + i % 11;
      mark->scale = 0.3;
      doc.entities.push_back(std::move(mark));
    }
    doc.entities.push_back(c.between());
    auto mark = Point(80, 0);
    mark->penStyle = 100;
    mark->pointCode = 1;
    mark->scale = 1.5;
    doc.entities.push_back(std::move(mark));
    const QImage full = Render(doc, *CanvasFor(window), false);
    const QImage part = Render(doc, *CanvasFor(window), true, clip);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = clip.left(); x <= clip.right(); ++x) differing += full.pixel(x, y) != part.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// The parts of an insertion or a dimension that lies partly in the window
// cull themselves each, and an insertion draws its definition as placed:
// what a part in the clip takes over comes from the part before it only
// where that one is drawn, else from the entity before the whole.  Each
// case: a line of pen 5 in the window but outside the clip, then the
// entity whose part in the clip takes over its pen; each picture through a
// canvas of its own, so that the clipped pass starts from another pen.
TEST(DrawCulling, WhatAPartTakesOverInAClippedPassComesFromTheFullPass) {
  const Window window{-100, -75, 100, 75};
  const QRect clip(kWidth - 97, 0, 97, kHeight);
  auto arcSolid = [] { return CircleSolid(111, 0, 0, 10, 1, 0, 0, 6.3); };
  auto mark = [](double x, double y, double scale) {
    auto m = Point(x, y);
    m->penStyle = 100;
    m->pointCode = 1;
    m->scale = scale;
    return m;
  };
  struct Case {
    const char* name;
    std::function<void(CJwwDoc&)> add;
  };
  const std::vector<Case> cases = {
      {"a solid after a line of its block outside the window",
       [&](CJwwDoc& doc) {
         auto definition = Definition(1);
         definition->members.push_back(Line(300, 0, 310, 0));
         definition->members.push_back(arcSolid());
         doc.blocks.push_back(std::move(definition));
         doc.entities.push_back(Insertion(1, 70, 0));
       }},
      {"the frame of a missing picture two blocks deep, a picture once placed, then a solid in its pen",
       [&](CJwwDoc& doc) {
         auto outer = Definition(1);
         outer->members.push_back(Insertion(2));
         doc.blocks.push_back(std::move(outer));
         auto inner = Definition(2);
         inner->members.push_back(std::make_unique<CDataMoji>("^@BMmissing.png,16,12", 0, -8, -6, 2, 2, 0, 0, 0));
         inner->members.push_back(arcSolid());
         doc.blocks.push_back(std::move(inner));
         doc.entities.push_back(Insertion(1, 70, 0));
       }},
      {"an end mark after the line of its dimension outside the window",
       [&](CJwwDoc& doc) {
         auto d = Dimension(150, 0, 200, 0);
         d->auxLine1 = CDataSen(150, -5, 150, 0);
         d->auxLine2 = CDataSen(200, -5, 200, 0);
         d->points[2] = *mark(80, 0, 1.5);
         doc.entities.push_back(std::move(d));
       }},
      {"a mark of scale 0 in a block, drawn at the insertion's scale",
       [&](CJwwDoc& doc) {
         auto definition = Definition(1);
         definition->members.push_back(mark(0, 0, 0));
         doc.blocks.push_back(std::move(definition));
         doc.entities.push_back(Insertion(1, 80, 0, 1.5));
       }},
      {"a solid drawn as a line once an insertion places it small",
       [&](CJwwDoc& doc) {
         auto outer = Definition(1);
         outer->members.push_back(Insertion(2, 0, 0, 0.001));
         doc.blocks.push_back(std::move(outer));
         auto inner = Definition(2);
         inner->members.push_back(Solid({0, 0}, {10000, 0}, {10000, 5}, {10000, 9}));
         doc.blocks.push_back(std::move(inner));
         doc.entities.push_back(Insertion(1, 75, 0));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    doc.ScreenPenWidth[5] = 96 * 3;
    auto line = Line(-90, 60, -60, 60);
    line->penColour = 5;
    doc.entities.push_back(std::move(line));
    c.add(doc);
    for (auto& e : doc.entities)
      if (e->penColour == 1) e->penColour = 3;
    for (auto& b : doc.blocks)
      for (auto& m : b->members) m->penColour = 3;
    const QImage full = Render(doc, *CanvasFor(window), false);
    const auto [differing, outside] = DifferingInClip(full, Render(doc, *CanvasFor(window), true, clip), clip);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
    // What the part takes over shows in the clip.
    int inked = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = clip.left(); x <= clip.right(); ++x) inked += full.pixel(x, y) != 0xFFFFFFFFu;
    EXPECT_GT(inked, 0);
  }
}

// A dimension without auxiliary lines (a drawing of an older version, or a
// takeoff dimension) has them at the origin, where their length of 0
// paints a dot however far the dimension lies.
TEST(DrawCulling, AuxiliaryLinesAtTheOriginPaintThere) {
  CJwwDoc doc;
  doc.entities.push_back(Dimension(100, 100, 120, 100));
  const Window aroundOrigin{-24, -18, 24, 18};
  const QImage walk = Render(doc, *CanvasFor(aroundOrigin), false);
  const QImage indexed = Render(doc, *CanvasFor(aroundOrigin), true);
  EXPECT_NE(walk.pixel(kWidth / 2, kHeight / 2), 0xFFFFFFFFu);
  EXPECT_EQ(DifferingPixels(walk, indexed), 0);
}

// A clipped pass visits only the entities near its clip; the drawn flags
// of the block definitions tell which insertions it drew, and it keeps
// those of the earlier passes.
TEST(DrawCulling, ClippedPassesVisitOnlyTheEntitiesNearTheClip) {
  CJwwDoc doc;
  for (std::uint32_t number : {1u, 2u}) {
    doc.blocks.push_back(Definition(number));
    doc.blocks.back()->members.push_back(Line(0, 0, 10, 0));
  }
  doc.entities.push_back(Insertion(1, -150, 0));
  doc.entities.push_back(Insertion(2, 150, 0));
  const Window whole{-240, -180, 240, 180};
  const QRect right(360, 0, 120, kHeight);
  for (const bool throughIndex : {false, true}) {
    SCOPED_TRACE(throughIndex ? "through the index" : "every entity");
    doc.ResetBlockDrawFlags();
    Render(doc, *CanvasFor(whole), throughIndex, right);
    EXPECT_EQ(doc.blocks[0]->drawnFlag, throughIndex ? 0 : 1);
    EXPECT_EQ(doc.blocks[1]->drawnFlag, 1);
    doc.blocks[0]->drawnFlag = 1;
    Render(doc, *CanvasFor(whole), throughIndex, right);
    EXPECT_EQ(doc.blocks[0]->drawnFlag, 1) << "kept";
  }
}

// Each entity alone, in a window a little larger than its box: everything
// it paints lies in its box, grown by what the box cannot know (the dots
// of points, the thinnest pens, the document's pen table and waves).
TEST(DrawCulling, BoxesHoldWhatEachEntityPaints) {
  CJwwDoc doc;
  FillVaried(doc, Mix::Everything, 3, 480);
  for (std::size_t i = 0; i < doc.entities.size(); ++i) {
    const EntityReach reach = ReachOf(*doc.entities[i], doc.blocks);
    if (reach.where != PickReach::InBox || !reach.spots.empty()) continue;
    const PickBox& box = reach.box;
    const std::uint32_t waves = reach.waveLineTypes;
    // The widest pen of the table, the waves of the entity's wave types.
    double settingsMm = 1.0 / 96;
    for (int type = 10; type <= 15; ++type)
      if ((waves >> type) & 1u) settingsMm = std::max(settingsMm, 1.0 / 96 + doc.RandomLinePrintAmplitude[type]);
    for (const double share : {0.55, 2.0}) {
      const double cx = (box.minX + box.maxX) / 2, cy = (box.minY + box.maxY) / 2;
      const double hw = std::max({(box.maxX - box.minX) * share, (box.maxY - box.minY) * share * 4 / 3, 0.25});
      const Window window{cx - hw, cy - hw * 3 / 4, cx + hw, cy + hw * 3 / 4};
      CJwwDoc one;
      one.EntityWidthFlag = doc.EntityWidthFlag;
      for (const auto& b : doc.blocks) one.blocks.push_back(std::make_unique<CDataList>(*b));
      one.entities.push_back(doc.entities[i]->Clone());
      const std::unique_ptr<TDPrnCanvas2d> canvas = CanvasFor(window);
      const QImage image = Render(one, *canvas, false);
      double x1 = box.minX, y1 = box.maxY, x2 = box.maxX, y2 = box.minY;
      canvas->WorldToDevice(x1, y1);
      canvas->WorldToDevice(x2, y2);
      const double grow = 4.0 + settingsMm * std::fabs(canvas->ScaleY());
      const QRectF allowed(QPointF(x1 - grow, y1 - grow), QPointF(x2 + grow, y2 + grow));
      int outside = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if (image.pixel(x, y) != 0xFFFFFFFFu && !allowed.contains(QPointF(x + 0.5, y + 0.5))) ++outside;
      const CData& entity = *doc.entities[i];
      EXPECT_EQ(outside, 0) << "entity " << i << " (" << typeid(entity).name() << ", style "
                            << int(entity.penStyle) << ") at share " << share;
    }
  }
}

// Where a view redraws into a picture it moves: the parts of the picture
// kept, along its edge, that entities near the changed parts may paint;
// as far as what the index cannot know (dots, the document's pens and
// waves) and the glyphs of texts beyond their box reach.
TEST(DrawCulling, DrawingReachCoversDotsPensAndGlyphs) {
  CJwwDoc doc;
  doc.ScreenPenWidth.fill(0);
  TDPrnCanvas2d canvas;
  canvas.SetDeviceSize(400, 300);
  canvas.SetWorldWindow(0, 0, 200, 150);  // 2 px/mm
  const QRectF kept(0, 0, 300, 300), edge(299, 0, 1, 300);
  const std::vector<QRectF> strip = {QRectF(300, 0, 100, 300)};
  const std::vector<QRectF> corner = {QRectF(0, 0, 10, 10)};
  auto parts = [&](const std::vector<QRectF>& changed) { return doc.DrawingReachNear(canvas, edge, changed, kept); };
  EXPECT_TRUE(parts(strip).empty()) << "nothing near";

  doc.entities.push_back(Point(151, 75));  // (302, 150), its dot reaching into the part kept
  ASSERT_EQ(parts(strip).size(), 1u);
  EXPECT_TRUE(parts(strip)[0].contains(QRectF(298, 148, 2, 4))) << parts(strip)[0].left();
  EXPECT_GE(parts(strip)[0].left(), 290) << "no farther than a dot";
  doc.ScreenPenWidth[1] = 96 * 3;  // 3 mm
  EXPECT_LE(parts(strip)[0].left(), 300 - 2 * 3.0) << "the document's pens";

  doc.entities.push_back(std::make_unique<CDataMoji>("gypjQ", 0, 130, 60, 10, 10, 0, 0, 0));  // from (260, 180) across
  const std::vector<QRectF> withText = parts(strip);
  ASSERT_EQ(withText.size(), 1u) << "overlapping parts merged";
  EXPECT_LE(withText[0].left(), 300 - 2 * (3.0 + 10.0 / 3)) << "the descenders of a text 10 mm high";
  EXPECT_GE(withText[0].bottom(), 180 + 2 * 10.0 / 3);
  EXPECT_TRUE(parts(corner).empty()) << "nothing near the changed part";
}

/// Everything of the document that drawing could write: the listing, the
/// selected flags of every entity, of the line and text of every dimension
/// and of every member, the drawn flags and counters of the definitions.
std::string DrawnState(const CJwwDoc& doc) {
  std::string state = DumpJwwDocument(doc);
  for (const auto& e : doc.entities) {
    state += std::to_string(e->selected);
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get()))
      state += "(" + std::to_string(d->line.selected) + std::to_string(d->text.selected) + ")";
  }
  for (const auto& b : doc.blocks) {
    state += " " + std::to_string(b->drawnFlag) + "/" + std::to_string(b->drawCounter) + ":";
    for (const auto& m : b->members) state += std::to_string(m->selected);
  }
  return state;
}

// Several threads may draw one document at once: a pass that notes what it
// draws of the blocks aside writes nothing into the document (dimensions,
// selected ones and those whose parts carry their own flags, nested
// insertions, selected insertions), and paints what `DrawAll` paints.
TEST(DrawCulling, DrawingLeavesTheDocumentAsItWas) {
  CJwwDoc doc;
  FillVaried(doc, Mix::Everything, 13);
  int flagged = 0;
  for (auto& e : doc.entities)
    if (auto* d = dynamic_cast<CDataSunpou*>(e.get()); d && flagged++ % 3 == 0) d->text.selected = d->line.selected = 1;
  const std::string before = DrawnState(doc);
  const Window whole{-240, -180, 240, 180};

  QImage images[2];
  BlockDrawTally tallies[2];
  std::thread threads[2];
  for (int t = 0; t < 2; ++t) {
    threads[t] = std::thread([&, t] {
      const std::unique_ptr<TDPrnCanvas2d> canvas = CanvasFor(whole);
      images[t] = drawtest::WhiteImage(kWidth, kHeight);
      QPainter painter(&images[t]);
      doc.DrawAllNoting(painter, *canvas, 0, 1, nullptr, tallies[t]);
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(DrawnState(doc), before);

  const QImage drawn = Render(doc, *CanvasFor(whole), true, QRect(), 1);
  EXPECT_EQ(DifferingPixels(images[0], drawn), 0);
  EXPECT_EQ(DifferingPixels(images[1], drawn), 0);
  // `DrawAll` notes in the definitions what the tally of a pass holds.
  const std::string afterDrawAll = DrawnState(doc);
  EXPECT_NE(afterDrawAll, before);
  doc.ResetBlockDrawFlags();
  tallies[0].Apply();
  EXPECT_EQ(DrawnState(doc), afterDrawAll);
}

// The picture drawn in parts on several threads (eight: four columns by
// two rows) is the picture of one pass, pixel for pixel, whatever crosses
// the borders of the parts, with antialiasing and without; the
// definitions count each insertion once.
// Each way has drawn the picture once before, so that both take the
// glyphs from their pictures.
TEST(DrawCulling, BandsPaintWhatOnePassPaints) {
  // Every part on a thread of the parts, however late they wake.
  struct PartsToThreads {
    PartsToThreads() { BandedDrawing::SetPartsLeftToThreads(true); }
    ~PartsToThreads() { BandedDrawing::SetPartsLeftToThreads(false); }
  } partsToThreads;
  CJwwDoc doc;
  FillVaried(doc, Mix::ForClippedPasses, 17);
  const std::vector<std::pair<std::string, Window>> windows = {
      {"whole", {-240, -180, 240, 180}}, {"a quarter", {-120, -90, 120, 90}}, {"a sixteenth", {-27, 3, 33, 48}}};
  for (const auto& [name, window] : windows) {
    for (const bool antialias : {false, true}) {
      SCOPED_TRACE(name + (antialias ? ", antialiased" : ""));
      const std::unique_ptr<TDPrnCanvas2d> canvas = CanvasFor(window);
      auto draw = [&](BandedDrawing& way) {
        QImage image;
        for (int i = 0; i < 2; ++i) {
          image = drawtest::WhiteImage(kWidth, kHeight);
          way.DrawAll(doc, image, *canvas, antialias, 0, 0, nullptr);
        }
        std::vector<int> counters;
        for (const auto& b : doc.blocks) counters.push_back(b->drawCounter);
        return std::pair{image, counters};
      };
      BandedDrawing one(1), eight(8);
      ASSERT_EQ(eight.PartCount(kWidth, kHeight), 8);
      const auto [whole, wholeCounters] = draw(one);
      const auto [banded, bandedCounters] = draw(eight);
      EXPECT_EQ(DifferingPixels(whole, banded), 0);
      EXPECT_EQ(bandedCounters, wholeCounters);
    }
  }
}

// The borders between parts share the cost out: each span gets about an
// equal share of the strips' costs, none narrower than the least side.
TEST(BandedDrawing, BordersShareTheCostOut) {
  struct Case {
    const char* name;
    std::vector<double> strips;
    int spans;
    std::vector<double> expected;
  };
  const std::vector<Case> cases = {
      {"even costs", {1, 1, 1, 1}, 2, {0, 200, 400}},
      {"a dear first strip", {3, 1, 0, 0}, 2, {0, 200.0 / 3, 400}},
      {"dear last strips", {0, 0, 1, 1}, 3, {0, 200 + 200.0 / 3, 300 + 100.0 / 3, 400}},
      {"no cost anywhere", {0, 0, 0, 0}, 2, {0, 200, 400}},
      {"costs that are no numbers", {1, std::nan(""), -5, 1}, 2, {0, 100, 400}},
      {"an endless cost", {1, INFINITY, 1, 1}, 4, {0, 100, 200, 300, 400}},
      {"all in one strip: the least side", {1, 0, 0, 0}, 4, {0, 32, 64, 96, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> edges = BandedDrawing::EdgesByCost(0, 400, c.strips, c.spans, 32);
    ASSERT_EQ(edges.size(), c.expected.size());
    for (std::size_t i = 0; i < edges.size(); ++i) EXPECT_NEAR(edges[i], c.expected[i], 1e-9) << i;
  }
}

// A drawing lying in one corner of the picture: the part that holds it is
// cut smaller, the parts cover every pixel once, the picture is that of one
// pass, and drawn again it is cut alike.
TEST(BandedDrawing, PartsShareOutWhereTheDrawingLies) {
  CJwwDoc doc;
  FillVaried(doc, Mix::ForClippedPasses, 5);
  const std::unique_ptr<TDPrnCanvas2d> canvas = CanvasFor({-200, -200, 1400, 1000});
  BandedDrawing one(1), four(4);
  QImage whole = drawtest::WhiteImage(kWidth, kHeight);
  one.DrawAll(doc, whole, *canvas, false, 0, 0, nullptr);
  std::vector<BandedDrawing::Part> before;
  for (int picture = 0; picture < 2; ++picture) {
    QImage parts = drawtest::WhiteImage(kWidth, kHeight);
    four.DrawAll(doc, parts, *canvas, false, 0, 0, nullptr);
    EXPECT_EQ(DifferingPixels(whole, parts), 0) << picture;
    const std::vector<BandedDrawing::Part>& drawn = four.LastParts();
    ASSERT_EQ(drawn.size(), 4u);
    // Two columns by two rows; the drawing lies in the lower left one.
    const BandedDrawing::Part& lowerLeft = drawn[2];
    EXPECT_LT((lowerLeft.right - lowerLeft.left) * (lowerLeft.bottom - lowerLeft.top), kWidth * kHeight / 8);
    std::vector<int> covered(kWidth * kHeight, 0);
    for (const BandedDrawing::Part& p : drawn) {
      EXPECT_GE(p.right - p.left, 32);
      EXPECT_GE(p.bottom - p.top, 32);
      for (int y = std::max(p.top, 0); y < std::min(p.bottom, kHeight); ++y)
        for (int x = std::max(p.left, 0); x < std::min(p.right, kWidth); ++x) ++covered[y * kWidth + x];
    }
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), kWidth * kHeight) << picture;
    if (picture == 1) {
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(drawn[k].left, before[k].left);
        EXPECT_EQ(drawn[k].top, before[k].top);
        EXPECT_EQ(drawn[k].right, before[k].right);
        EXPECT_EQ(drawn[k].bottom, before[k].bottom);
      }
    }
    before = drawn;
  }
}

// The shared real drawings on screen: windows over the whole drawing and
// over quarters of it, painted through the index, clipped passes inside
// their clips, and the pictures drawn in 2 and 8 bands, are what the walk
// over every entity paints, each through a canvas of its own.
TEST(DrawCulling, FixtureDrawingsPaintThroughTheIndexAsWithEveryEntity) {
  if (testsupport::FixtureDir().empty()) GTEST_SKIP() << "no fixture drawings";
  const int drawings = testsupport::ForEachFixtureDrawing([](CJwwDoc& doc, const std::string& name,
                                                             const EntityBox& box) {
    const double cx = box.minX + box.width / 2, cy = box.minY + box.height / 2;
    const double hw = std::max({box.width / 2, box.height * 2 / 3, 1.0}), hh = hw * 3 / 4;
    std::vector<Window> windows = {{cx - hw, cy - hh, cx + hw, cy + hh}};
    for (const auto& [fx, fy] : {std::pair{-0.5, 0.5}, {0.5, -0.5}, {0.1, 0.2}})
      windows.push_back({cx + fx * hw - hw / 4, cy + fy * hh - hh / 4, cx + fx * hw + hw / 4, cy + fy * hh + hh / 4});
    for (const Window& window : windows) {
      SCOPED_TRACE(name + " window " + std::to_string(window.left) + "," +
                   std::to_string(window.bottom) + " " + std::to_string(window.right) + "," +
                   std::to_string(window.top));
      const QImage walk = Render(doc, *CanvasFor(window), false);
      EXPECT_EQ(DifferingPixels(walk, Render(doc, *CanvasFor(window), true)), 0);
      for (const QRect& clip : {QRect(kWidth / 3, 0, kWidth / 3, kHeight), QRect(0, kHeight / 2, kWidth, 7)}) {
        const auto [differing, outside] = DifferingInClip(walk, Render(doc, *CanvasFor(window), true, clip), clip);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(outside, 0);
      }
      for (const int bands : {2, 8})
        EXPECT_EQ(DifferingPixels(walk, Banded(doc, *CanvasFor(window), bands)), 0) << bands << " bands";
    }
  });
  EXPECT_GT(drawings, 0);
}

/// Pixels of `part` inside `clip` that differ from `full`, and pixels
/// outside it that are not white.
std::pair<int, int> DifferingInClip(const QImage& full, const QImage& part, const QRect& clip) {
  int differing = 0, outside = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      if (clip.contains(x, y))
        differing += full.pixel(x, y) != part.pixel(x, y);
      else
        outside += part.pixel(x, y) != 0xFFFFFFFFu;
    }
  }
  return {differing, outside};
}

/// The picture drawn in `bands` parts on threads, through canvases that
/// take `canvas`'s settings.
QImage Banded(CJwwDoc& doc, const TDPrnCanvas2d& canvas, int bands, int blockFrames) {
  BandedDrawing way(bands);
  QImage image = drawtest::WhiteImage(canvas.DeviceWidth(), canvas.DeviceHeight());
  way.DrawAll(doc, image, canvas, false, 0, blockFrames, nullptr);
  return image;
}

// Small drawings where a part of the window drawn through the index
// differed from the full pass, each on a canvas of 640 × 480: an arc in an
// insertion, scaled and turned, of a block in a mirrored insertion, which
// the insertion's box left out; a dashed line drawn against its main axis
// after a line outside the clip, whose dashes Qt started a pixel aside
// when both were painted in one call; a solid stroked in the pen of the
// line before it in its block, which lies outside the window, so that the
// pen comes from a mark outside the clip.  Each picture through a canvas
// of its own, so that no pass starts with the pen another left.
TEST(DrawCulling, SmallDrawingsPaintInEveryPartAsTheFullPass) {
  struct Case {
    const char* file;
    Window window;
    QRect clip;  // empty: the whole window
  };
  // The window a fresh canvas of that size shows.
  const Window fresh{-320, -280, 320, 200};
  const Window small{0, 0, 320, 240};
  const std::vector<Case> cases = {
      {"nested-flat-arc.jww", fresh, {}},
      {"dash-reversed-h.jww", small, {320, 0, 320, 480}},
      {"dash-reversed-v.jww", small, {320, 0, 320, 480}},
      {"dash-slanted-up.jww", small, {0, 0, 150, 480}},
      {"block-solid-clip.jww", fresh, {0, 0, 150, 480}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CJwwDoc doc;
    ASSERT_EQ(doc.ReadJwwFile((testsupport::DataDir() / "draw" / c.file).string()), 1);
    auto canvasFor = [&] {
      auto canvas = std::make_unique<TDPrnCanvas2d>();
      canvas->SetDeviceSize(640, 480);
      EXPECT_TRUE(canvas->SetWorldWindow(c.window.left, c.window.bottom, c.window.right, c.window.top));
      return canvas;
    };
    const QImage full = Render(doc, *canvasFor(), false);
    const QRect clip = c.clip.isEmpty() ? full.rect() : c.clip;
    const auto [differing, outside] = DifferingInClip(full, Render(doc, *canvasFor(), true, c.clip), clip);
    EXPECT_EQ(differing, 0) << "in the clip";
    EXPECT_EQ(outside, 0);
    for (const int bands : {2, 8})
      EXPECT_EQ(DifferingPixels(full, Banded(doc, *canvasFor(), bands)), 0) << bands << " bands";
  }
}

// Random drawings of every entity class: in windows fitted to the drawing
// and zoomed into it, with block frames or without, parts of the picture
// drawn through the index (clipped to strips and boxes, and in 2 and 8
// bands on threads) paint what the full pass paints there, each through a
// canvas of its own.
TEST(DrawCulling, RandomDrawingsPaintInEveryPartAsTheFullPass) {
  testsupport::TempDir folder;
  ASSERT_TRUE(testsupport::WriteRandomDrawingTile(folder.path()));
  int pictures = 0, differingPictures = 0;
  long long differingPixels = 0;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    CJwwDoc doc;
    const testsupport::RandomDrawingSpec spec = testsupport::FillRandomDrawing(doc, seed, folder.path().string());
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const int frames = static_cast<int>(seed % 2);
    const double half = spec.span * 1.05;
    std::vector<Window> windows = {{-half * 4 / 3, -half, half * 4 / 3, half}};
    for (const double zoom : {4.0, 16.0}) {
      const double cx = (unit(rng) - 0.5) * spec.span, cy = (unit(rng) - 0.5) * spec.span;
      const double hw = half * 4 / 3 / zoom, hh = half / zoom;
      windows.push_back({cx - hw, cy - hh, cx + hw, cy + hh});
    }
    for (const Window& window : windows) {
      const QImage full = Render(doc, *CanvasFor(window), false, QRect(), frames);
      const auto at = [&](double share, int side) { return static_cast<int>(share * side); };
      const QRect clips[] = {{0, 0, kWidth / 3, kHeight},
                             {at(unit(rng), kWidth - 8), 0, 8, kHeight},
                             {at(unit(rng), kWidth / 2), at(unit(rng), kHeight / 2), kWidth / 3, kHeight / 4}};
      auto tally = [&](int differing, const std::string& what) {
        ++pictures;
        if (differing == 0) return;
        ++differingPictures;
        differingPixels += differing;
        if (differingPictures <= 10)
          ADD_FAILURE() << "seed " << seed << ", window " << window.left << "," << window.bottom << " "
                        << window.right << "," << window.top << (frames ? " with block frames" : "") << ", "
                        << what << ": " << differing << " pixels";
      };
      for (const QRect& clip : clips) {
        const QImage part = Render(doc, *CanvasFor(window), true, clip, frames);
        const auto [differing, outside] = DifferingInClip(full, part, clip);
        tally(differing + outside, "clip " + std::to_string(clip.x()) + "," + std::to_string(clip.y()) + " " +
                                       std::to_string(clip.width()) + "x" + std::to_string(clip.height()));
      }
      for (const int bands : {2, 8}) {
        const QImage banded = Banded(doc, *CanvasFor(window), bands, frames);
        tally(DifferingPixels(full, banded), std::to_string(bands) + " bands");
      }
    }
  }
  EXPECT_EQ(differingPictures, 0) << "of " << pictures << " pictures; " << differingPixels << " pixels";
}

}  // namespace

}  // namespace draw_culling_test
