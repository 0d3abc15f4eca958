// A printed page leaves out the entities that cannot reach it, and must
// print what the page drawn with every entity prints: also the entities
// that draw with what the entity before them left in the canvas (the pen
// width of point marks, the pen of solids drawn as a line or an arc, the
// style a text's escapes restore) when that entity lies off the page.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "document/ExportPage.h"
#include "document/PictureRender.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/DrawColourMode.h"
#include "support/FixtureDrawings.h"
#include "support/GuiTestSupport.h"
#include "support/RandomDrawings.h"
#include "support/TestSupport.h"

namespace {

/// A4 landscape's printable area with margins of 10 mm.
ExportPage Page(double originX, double originY, double scale) {
  ExportPage page;
  page.widthMm = 277;
  page.heightMm = 190;
  page.originX = originX;
  page.originY = originY;
  page.scale = scale;
  page.pixelsPerMm = 6;
  return page;
}

/// The page drawn through the spatial index and with every entity visited.
std::pair<QImage, QImage> BothWays(CJwwDoc& doc, const ExportPage& page) {
  doc.drawThroughIndex = false;
  const QImage every = RenderDrawingImage(doc, page, nullptr);
  doc.drawThroughIndex = true;
  const QImage indexed = RenderDrawingImage(doc, page, nullptr);
  return {every, indexed};
}

using testsupport::DifferingPixels;

std::unique_ptr<CDataTen> Mark(double x, double y, int code, double scale, int colour) {
  auto mark = std::make_unique<CDataTen>();
  mark->x = x;
  mark->y = y;
  mark->penStyle = 100;
  mark->pointCode = code;
  mark->scale = scale;
  mark->penColour = static_cast<std::uint16_t>(colour);
  return mark;
}

/// Entities scattered over 1200 × 900 mm, each kind now and then after one
/// whose canvas it takes over: lines of every pen and several line types,
/// marks, texts with escapes that restore a style saved before, solids
/// filled, drawn as a line and as an arc in palette colours, dimensions
/// with end marks, and insertions of a definition holding a mark.
void FillScattered(CJwwDoc& doc, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(-600, 600), y(-450, 450), unit(0, 1);
  for (std::size_t pen = 1; pen <= 9; ++pen) doc.PrintPenWidth[pen] = static_cast<std::uint32_t>(15 * pen);
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = 1;
  definition->members.push_back(MakeLine(0, 0, 8, 0));
  definition->members.push_back(Mark(8, 0, 1, 0.8, 3));
  doc.blocks.push_back(std::move(definition));
  const char* words[] = {"配管 20A", "^^^!太^_字", "^^^&戻す"};
  for (int i = 0; i < 3000; ++i) {
    const double px = x(rng), py = y(rng), s = 2 + 30 * unit(rng);
    const auto pen = static_cast<std::uint16_t>(1 + i % 9);
    std::unique_ptr<CData> e;
    switch (i % 8) {
      case 0:
      case 1: {
        auto line = MakeLine(px, py, px + s, py + s * (unit(rng) - 0.5));
        line->penStyle = static_cast<std::uint8_t>(1 + i % 6);
        e = std::move(line);
        break;
      }
      case 2:
        e = Mark(px, py, 1 + (i / 8) % 11, 0.3 + unit(rng), pen);
        break;
      case 3:
        e = std::make_unique<CDataMoji>(words[(i / 8) % 3], 0, px, py, 3, 3, 0, 0, 0);
        break;
      case 4:
        if ((i / 8) % 2 == 0) {
          e = std::make_unique<CDataSolid>(CGeoPoint(px, py), CGeoPoint(px + s, py), CGeoPoint(px + s, py),
                                           CGeoPoint(px + s, py), 0, 1);
        } else {
          auto arc = std::make_unique<CDataSolid>(CGeoPoint(px, py), CGeoPoint(s / 2, 1), CGeoPoint(0, 0),
                                                  CGeoPoint(2, 0), 0, 1);
          arc->penStyle = 111;
          e = std::move(arc);
        }
        break;
      case 5: {
        auto dimension = std::make_unique<CDataSunpou>();
        dimension->line = CDataSen(px, py, px + s, py);
        dimension->text = CDataMoji("12", 0, px + s / 2, py + 1, 2, 2, 0, 0, 0);
        for (const int k : {2, 3}) {
          CDataTen& end = dimension->points[k];
          end.x = k == 2 ? px : px + s;
          end.y = py;
          end.scale = 0.5;
          end.penStyle = 100;
          end.pointCode = 1;
        }
        e = std::move(dimension);
        break;
      }
      case 6:
        e = MakeInsertion(1, px, py);
        break;
      default: {
        auto arc = std::make_unique<CDataEnko>(px, py, s / 3);
        arc->penStyle = 2;
        e = std::move(arc);
        break;
      }
    }
    e->penColour = pen;
    doc.entities.push_back(std::move(e));
  }
}

// The arrow printed 1.5 mm wide as the line of pen 5 before it leaves the
// pen, though that line lies off the page, not 1.0 mm as the solids leave
// it.
TEST(PrintCulling, AMarkTakesThePenOfTheLineBeforeItOffThePage) {
  CJwwDoc doc;
  doc.PrintPenWidth[5] = 150;
  auto line = MakeLine(200, 0, 250, 0);
  line->penColour = 5;
  doc.entities.push_back(std::move(line));
  doc.entities.push_back(Mark(100, 0, 1, 3, 5));
  const auto [every, indexed] = BothWays(doc, Page(0, 0, 1));
  ASSERT_FALSE(every.isNull());
  EXPECT_EQ(DifferingPixels(every, indexed), 0);
}

// Pages at several scales and places over a drawing larger than the
// page, in the normal colours, in one colour with block frames, and in
// black.
TEST(PrintCulling, APageIsThePageOfEveryEntityAtEveryScaleAndPlace) {
  CJwwDoc doc;
  FillScattered(doc, 5);
  DrawColourMode oneColour;
  oneColour.fixedColourFlag = 1;
  oneColour.fixedArgb = 0xFF204080;
  for (const double scale : {0.4, 1.0, 2.5}) {
    for (const auto& [ox, oy] : {std::pair{0.0, 0.0}, {-350.0, 210.0}, {420.0, -300.0}}) {
      for (int variant = 0; variant < 3; ++variant) {
        ExportPage page = Page(ox, oy, scale);
        page.colourMode = variant == 1 ? &oneColour : nullptr;
        page.blockFrames = variant == 1 ? 1 : 0;
        page.monochrome = variant == 2;
        SCOPED_TRACE("scale " + std::to_string(scale) + " at " + std::to_string(ox) + "," + std::to_string(oy) +
                     " variant " + std::to_string(variant));
        const auto [every, indexed] = BothWays(doc, page);
        ASSERT_FALSE(every.isNull());
        EXPECT_EQ(DifferingPixels(every, indexed), 0);
      }
    }
  }
}

// What an entity on the page takes over (a mark's pen width, the pen of a
// solid drawn as a line, a style a text restores) comes from the nearest
// entity before it that sets it as the page of every entity prints it,
// however many entities that set nothing of it lie off the page between:
// entities on hidden layers and auxiliary lines left off paper set
// nothing, those on dimmed layers set their pens, an insertion sets what
// its definition's members set.  Each case: the setter, 400 marks off the
// page, what lies between, the entity on the page.
TEST(PrintCulling, WhatAnEntityTakesOverComesFromTheNearestSetterBeforeIt) {
  struct Case {
    const char* name;
    std::function<void(CJwwDoc&)> between;
    std::function<std::unique_ptr<CData>()> taker;
    bool skipPen9 = true;
    const DrawColourMode* mode = nullptr;
  };
  auto line = [](int pen, int type = 1, int layer = 0) {
    auto l = MakeLine(300, 0, 340, 0);
    l->penColour = static_cast<std::uint16_t>(pen);
    l->penStyle = static_cast<std::uint8_t>(type);
    l->layer = static_cast<std::uint16_t>(layer);
    return l;
  };
  auto mark = [] { return Mark(0, 0, 1, 3, 4); };
  auto lineSolid = [] {
    auto s = std::make_unique<CDataSolid>(CGeoPoint(-40, 10), CGeoPoint(40, 10), CGeoPoint(40, 10),
                                          CGeoPoint(40, 10), 0, 1);
    s->penColour = 3;
    return s;
  };
  auto restoring = [] { return std::make_unique<CDataMoji>("^^^&戻す", 0, -20, -20, 8, 8, 0, 0, 0); };
  DrawColourMode oneColour;
  oneColour.fixedColourFlag = 1;
  const std::vector<Case> cases = {
      {"nothing between", [](CJwwDoc&) {}, mark},
      {"a line on a hidden layer", [&](CJwwDoc& d) { d.entities.push_back(line(2, 1, 5)); }, mark},
      {"a line on a dimmed layer", [&](CJwwDoc& d) { d.entities.push_back(line(2, 1, 3)); }, mark},
      {"an auxiliary line left off", [&](CJwwDoc& d) { d.entities.push_back(line(2, 9)); }, mark},
      {"an auxiliary line printed", [&](CJwwDoc& d) { d.entities.push_back(line(2, 9)); }, mark, false},
      {"a solid", [](CJwwDoc& d) {
         d.entities.push_back(std::make_unique<CDataSolid>(CGeoPoint(300, 0), CGeoPoint(310, 0), CGeoPoint(310, 5),
                                                           CGeoPoint(300, 5), 0, 1));
       }, mark},
      {"an insertion of a line", [](CJwwDoc& d) { d.entities.push_back(MakeInsertion(1, 300, 0)); }, mark},
      {"an insertion of marks", [](CJwwDoc& d) { d.entities.push_back(MakeInsertion(2, 300, 0)); }, mark},
      {"a dashed text, then a solid drawn as a line",
       [&](CJwwDoc& d) {
         auto t = std::make_unique<CDataMoji>("破線", 0, 300, 0, 3, 3, 0, 0, 0);
         t->penStyle = 2;
         t->penColour = 6;
         d.entities.push_back(std::move(t));
       },
       lineSolid},
      {"a dashed line in one colour, then a solid drawn as a line", [&](CJwwDoc& d) { d.entities.push_back(line(7, 3)); },
       lineSolid, true, &oneColour},
      {"a style saved off the page, then restored on it",
       [](CJwwDoc& d) {
         d.entities.push_back(std::make_unique<CDataMoji>("^^^!太^_字", 0, 300, 0, 3, 3, 0, 0, 0));
       },
       restoring},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    for (std::size_t pen = 1; pen <= 9; ++pen) doc.PrintPenWidth[pen] = static_cast<std::uint32_t>(20 * pen);
    doc.LayerState[0][3] = 1;  // dimmed
    doc.LayerState[0][5] = 0;  // hidden
    auto lines = std::make_unique<CDataList>();
    lines->blockNumber = 1;
    auto member = MakeLine(0, 0, 5, 0);
    member->penColour = 8;
    lines->members.push_back(std::move(member));
    doc.blocks.push_back(std::move(lines));
    auto marks = std::make_unique<CDataList>();
    marks->blockNumber = 2;
    marks->members.push_back(Mark(0, 0, 2, 1, 2));
    doc.blocks.push_back(std::move(marks));
    doc.entities.push_back(line(5));
    for (int i = 0; i < 400; ++i) doc.entities.push_back(Mark(300 + i % 40, 50 + i / 40, 1 + i % 11, 0.5, 1 + i % 8));
    c.between(doc);
    doc.entities.push_back(c.taker());
    ExportPage page = Page(0, 0, 1);
    page.skipPen9 = c.skipPen9;
    page.colourMode = c.mode;
    const auto [every, indexed] = BothWays(doc, page);
    ASSERT_FALSE(every.isNull());
    EXPECT_EQ(DifferingPixels(every, indexed), 0);
  }
}

// The shared real drawings on pages on a grid over them, small enough
// that each cuts the drawing, in the normal colours, in black, and in a
// print colour mode with block frames.
TEST(PrintCulling, FixtureDrawingsPrintAsWithEveryEntity) {
  if (testsupport::FixtureDir().empty()) GTEST_SKIP() << "no fixture drawings";
  DrawColourMode mode;
  mode.fixedColourFlag = 1;
  mode.arcs = 0;
  const int drawings = testsupport::ForEachFixtureDrawing([&](CJwwDoc& doc, const std::string& name,
                                                              const EntityBox& box) {
    for (const double share : {1.0, 0.25}) {
      const double scale = 277 / std::max(box.width * share, 1.0);
      for (int i = 0; i < 3; ++i) {
        const double ox = box.minX + box.width * (i + 0.5) / 3, oy = box.minY + box.height * (2 - i + 0.5) / 3;
        for (int variant = 0; variant < 3; ++variant) {
          SCOPED_TRACE(name + " at " + std::to_string(ox) + "," + std::to_string(oy) + " scale " +
                       std::to_string(scale) + " variant " + std::to_string(variant));
          ExportPage page = Page(ox, oy, scale);
          page.monochrome = variant == 1;
          page.colourMode = variant == 2 ? &mode : nullptr;
          page.blockFrames = variant == 2 ? 1 : 0;
          const auto [every, indexed] = BothWays(doc, page);
          ASSERT_FALSE(every.isNull());
          EXPECT_EQ(DifferingPixels(every, indexed), 0);
        }
      }
    }
  });
  EXPECT_GT(drawings, 0);
}

// Random drawings of every entity class, printed on pages that hold the
// whole drawing and on pages zoomed into it, in the normal colours, in
// black, and in the print colour modes (each kind's colour, one fixed
// colour, the fallback colour but for dimensions and solids, and kinds
// left to the fallback at random), with block frames or without, the
// auxiliary left off or printed.
TEST(PrintCulling, RandomDrawingsPrintAsWithEveryEntity) {
  testsupport::TempDir folder;
  ASSERT_TRUE(testsupport::WriteRandomDrawingTile(folder.path()));
  int pages = 0, differingPages = 0;
  long long differingPixels = 0;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    CJwwDoc doc;
    const testsupport::RandomDrawingSpec spec = testsupport::FillRandomDrawing(doc, seed, folder.path().string());
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    DrawColourMode modes[4];
    modes[1].fixedColourFlag = 1;
    modes[1].fixedArgb = 0xFFFF0000;
    modes[2].points = modes[2].lines = modes[2].arcs = modes[2].texts = modes[2].reserved = 0;
    modes[2].fallbackArgb = 0xFF3C3C3C;
    for (std::uint8_t* flag : {&modes[3].points, &modes[3].lines, &modes[3].arcs, &modes[3].texts,
                               &modes[3].dimensions, &modes[3].solids})
      *flag = unit(rng) < 0.5 ? 1 : 0;
    modes[3].fixedColourFlag = unit(rng) < 0.5 ? 1 : 0;
    for (int variant = 0; variant < 6; ++variant) {
      const bool zoomed = variant % 2 == 1;
      const double scale = (zoomed ? 4.0 : 1.0) * 277 / (2.2 * spec.span);
      ExportPage page = Page(zoomed ? (unit(rng) - 0.5) * spec.span : 0.0,
                             zoomed ? (unit(rng) - 0.5) * spec.span : 0.0, scale);
      page.pixelsPerMm = 2;
      page.monochrome = variant == 5;
      page.colourMode = variant >= 2 && variant < 5 ? &modes[(variant + seed) % 4] : nullptr;
      page.blockFrames = static_cast<int>((seed + variant) % 2);
      page.skipPen9 = (seed / 2 + variant) % 2 == 0;
      const auto [every, indexed] = BothWays(doc, page);
      ASSERT_FALSE(every.isNull());
      const int differing = DifferingPixels(every, indexed);
      ++pages;
      if (differing == 0) continue;
      ++differingPages;
      differingPixels += differing;
      if (differingPages <= 10)
        ADD_FAILURE() << "seed " << seed << ", variant " << variant << " (scale " << scale << " at " << page.originX
                      << "," << page.originY << "): " << differing << " pixels";
    }
  }
  EXPECT_EQ(differingPages, 0) << "of " << pages << " pages; " << differingPixels << " pixels";
}

// A small drawing whose page printed through the index differed from the
// page of every entity, in a print colour mode with block frames: a mark
// of scale 0 in a block, which an insertion draws at its own scale in the
// pen width of the entity before it, off the page.
TEST(PrintCulling, ASmallDrawingPrintsAsWithEveryEntity) {
  CJwwDoc doc;
  ASSERT_EQ(doc.ReadJwwFile((testsupport::DataDir() / "draw" / "block-solid-page.jww").string()), 1);
  const EntityBox box = doc.ComputeExtent();
  ExportPage page = Page(box.minX + box.width / 2, box.minY + box.height / 2, 2.0);
  page.pixelsPerMm = 4;
  DrawColourMode mode;
  mode.fixedColourFlag = 1;
  mode.points = 0;
  mode.arcs = 0;
  page.colourMode = &mode;
  page.blockFrames = 1;
  const auto [every, indexed] = BothWays(doc, page);
  ASSERT_FALSE(every.isNull());
  EXPECT_EQ(DifferingPixels(every, indexed), 0);
}

}  // namespace
