// Block insertions, the document passes, the selection picture and the
// block markers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

#include "DrawTestEnv.h"
#include "geometry/SegmentOps.h"
#include "model/BlockDrawTransform.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwsDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/DrawColourMode.h"
#include "model/EntityDrawSupport.h"
#include "model/ImageText.h"
#include "support/TestSupport.h"

using drawtest::PaintOp;
using drawtest::Recorder;

namespace {

// The colour expected of selected entities and of frames; kGrey is the one expected of dimmed
// entities.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGrey = 0xFF808080;

std::unique_ptr<CDataSen> Line(double x1, double y1, double x2, double y2, int colour) {
  auto line = std::make_unique<CDataSen>(x1, y1, x2, y2);
  line->penColour = static_cast<std::uint16_t>(colour);
  return line;
}

// One scale serves both axes, and the angle is in radians, unlike the degrees a text takes. The
// number need not belong to a definition, which the tests use for insertions that lead nowhere.
std::unique_ptr<CDataBlock> Insertion(std::uint32_t number, double x, double y, double scale = 1.0,
                                      double angle = 0.0) {
  auto b = std::make_unique<CDataBlock>();
  b->blockNumber = number;
  b->insertX = x;
  b->insertY = y;
  b->scaleX = scale;
  b->scaleY = scale;
  b->angle = angle;
  return b;
}

// The reference is to the definition itself and not to its slot in the list, so it stays valid
// while further definitions are added.
CDataList& AddDefinition(CJwwDoc& doc, std::uint32_t number) {
  auto def = std::make_unique<CDataList>();
  def->blockNumber = number;
  doc.blocks.push_back(std::move(def));
  return *doc.blocks.back();
}

std::vector<PaintOp> Strokes(const std::vector<PaintOp>& ops) {
  std::vector<PaintOp> out;
  for (const PaintOp& op : ops)
    if (op.Stroked()) out.push_back(op);
  return out;
}

// --- block insertions ------------------------------------------------------------------

TEST(BlockDraw, InsertionDrawsItsDefinitionPlaced) {
  // The member's end (10, 0) is scaled to (20, 0), turned a quarter to (0, 20) and moved to (20,
  // 50). The canvas shows -100 to 100 on 200 pixels with y downwards, so (20, 30) is pixel (120,
  // 70) and (20, 50) is pixel (120, 50).
  Recorder r;
  AddDefinition(r.doc, 7).members.push_back(Line(0, 0, 10, 0, 3));
  auto b = Insertion(7, 20, 30, 2.0, kGeoPi / 2);
  const auto ops = r.Draw(*b);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].penColor.rgba(), r.canvas.PaletteArgb(3));
  EXPECT_NEAR(ops[0].points[0].x(), 120, 1e-3);
  EXPECT_NEAR(ops[0].points[0].y(), 70, 1e-3);
  EXPECT_NEAR(ops[0].points[1].x(), 120, 1e-3);
  EXPECT_NEAR(ops[0].points[1].y(), 50, 1e-3);
  const CDataList& def = *r.doc.blocks[0];
  EXPECT_EQ(def.drawnFlag, 1);
  EXPECT_EQ(def.drawCounter, 1);
  // The definition itself is not touched.
  EXPECT_DOUBLE_EQ(static_cast<CDataSen&>(*def.members[0]).endX, 10);

  r.Draw(*b, 0, nullptr, 0, 0);  // not at top level: not counted
  EXPECT_EQ(def.drawCounter, 1);

  // No definition has the number 8, and an insertion without a definition draws nothing.
  auto missing = Insertion(8, 0, 0);
  EXPECT_TRUE(r.Draw(*missing).empty());
}

TEST(BlockDraw, NestedInsertionsComposeTheirPlacements) {
  Recorder r;
  AddDefinition(r.doc, 2).members.push_back(Line(0, 0, 5, 0, 3));
  // The inner insertion's x of 10 is doubled by the outer scale to 20, pixel 120, and the line's
  // length of 5 becomes 10, ending at pixel 130.
  AddDefinition(r.doc, 1).members.push_back(Insertion(2, 10, 0));
  auto top = Insertion(1, 0, 0, 2.0);
  const auto ops = r.Record([&](QPainter& painter) {
    // An entity's Draw is given a canvas but no painter, so the scope has to tie the two together
    // first. The document's own drawing calls take the painter and do this themselves.
    CanvasPaintScope scope(r.canvas, painter);
    top->Draw(r.canvas, r.doc.blocks, r.doc, 0, 1, 0, 0, nullptr, &kIdentityBlockTransform);
  });
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_NEAR(ops[0].points[0].x(), 120, 1e-3);
  EXPECT_NEAR(ops[0].points[1].x(), 130, 1e-3);
  // Definition 2 was added first and so is blocks[0]. Being drawn marks it even when nested, while
  // the counter is kept for insertions at top level.
  EXPECT_EQ(r.doc.blocks[0]->drawnFlag, 1);
  EXPECT_EQ(r.doc.blocks[0]->drawCounter, 0);  // drawn inside another block
}

TEST(BlockDraw, FramesSelectionAndCulling) {
  Recorder r;
  AddDefinition(r.doc, 1).members.push_back(Line(0, 0, 10, 5, 3));
  auto b = Insertion(1, 0, 0);
  auto ops = r.Draw(*b, 0, nullptr, 1);
  // The member, then both diagonals and the four sides, red, line type 9.
  ASSERT_EQ(ops.size(), 7u);
  for (std::size_t i = 1; i < 7; ++i) {
    EXPECT_EQ(ops[i].penColor.rgba(), kRed);
    EXPECT_TRUE(ops[i].Dashed());
  }
  // The first frame stroke is a diagonal, so its bounds have the full 10 by 5 of the box; a side
  // would have no width or no height.
  EXPECT_NEAR(ops[1].bounds.width(), 10, 1e-3);
  EXPECT_NEAR(ops[1].bounds.height(), 5, 1e-3);

  b->selected = 1;
  EXPECT_EQ(r.Draw(*b)[0].penColor.rgba(), kRed);

  auto far = Insertion(1, 300, 0);
  // The earlier draws have set the flag, so it is cleared to show that a culled insertion does not
  // set it again.
  r.doc.blocks[0]->drawnFlag = 0;
  EXPECT_TRUE(r.Draw(*far).empty());
  EXPECT_EQ(r.doc.blocks[0]->drawnFlag, 0);
  // At x = 300 the insertion lies outside the window, which ends at 100; printing draws it all the
  // same because nothing is culled there.
  r.Print();
  EXPECT_EQ(r.Draw(*far).size(), 1u);
}

// Definitions from a file may contain insertions of themselves: each is
// expanded once on a path, and nesting deeper than the guard allows stops.
TEST(BlockDraw, SelfReferencingDefinitionsAreDrawnOnce) {
  // Each case fills the document so that an insertion of definition 1 reaches the whole structure,
  // and lines is the number of strokes this may give.
  struct Case {
    const char* name;
    std::function<void(CJwwDoc&)> build;
    std::size_t lines;
  };
  const Case cases[] = {
      {"itself",
       [](CJwwDoc& doc) {
         CDataList& d = AddDefinition(doc, 1);
         d.members.push_back(Line(0, 0, 10, 0, 3));
         // The definition is already open on the path when this insertion is reached, so it is
         // passed over and the line is drawn once.
         d.members.push_back(Insertion(1, 1, 1));
       },
       1},
      {"through another",
       [](CJwwDoc& doc) {
         CDataList& a = AddDefinition(doc, 1);
         a.members.push_back(Line(0, 0, 10, 0, 3));
         a.members.push_back(Insertion(2, 0, 0));
         CDataList& b = AddDefinition(doc, 2);
         b.members.push_back(Line(0, 5, 10, 5, 4));
         // Definition 1 leads to 2 and 2 back to 1. The loop closes at this insertion, after each
         // definition has drawn its own line.
         b.members.push_back(Insertion(1, 0, 0));
       },
       2},
      {"a deep chain",
       [](CJwwDoc& doc) {
         // No definition repeats in this chain, so only the depth limit can stop it. The 300
         // levels must not be fewer than kMaxBlockNesting, or the chain would end by itself before
         // the limit. The last insertion names definition 301, which does not exist.
         for (std::uint32_t k = 1; k <= 300; ++k) {
           CDataList& d = AddDefinition(doc, k);
           d.members.push_back(Line(0, 0, 10, 0, 3));
           d.members.push_back(Insertion(k + 1, 0, 0.1));
         }
       },
       static_cast<std::size_t>(BlockVisitGuard::kMaxBlockNesting)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    c.build(r.doc);
    auto top = Insertion(1, 0, 0);
    r.Print();  // nothing culled
    EXPECT_EQ(r.Draw(*top).size(), c.lines);
    EXPECT_EQ(r.Highlight(*top).size(), 0u);  // not selected
    top->selected = 1;
    EXPECT_EQ(r.Highlight(*top).size(), c.lines);
    // The depth is asked of the class and not of one guard, so a level left behind would carry
    // over into the next drawing and shorten it.
    EXPECT_EQ(BlockVisitGuard::Depth(), 0);
    // The insertion moves into the document here and top is empty afterwards, so the direct Draw
    // and Highlight calls have to come before this.
    r.doc.entities.push_back(std::move(top));
    (void)r.Record([&](QPainter& painter) { r.doc.DrawBlockInstances(painter, r.canvas, 1); });
    EXPECT_EQ(BlockVisitGuard::Depth(), 0);
  }
}

TEST(BlockDraw, DefinitionsThatMultiplyDrawWithinTheBudget) {
  // Forty levels, each inserting the next twice: 2^40 lines in full.  The
  // drawing pass shares the scope's budget and ends within it.
  constexpr std::size_t kBudget = 20'000;
  Recorder r;
  for (std::uint32_t k = 1; k <= 40; ++k) {
    CDataList& d = AddDefinition(r.doc, k);
    d.members.push_back(Line(0, 0, 10, 0, 3));
    d.members.push_back(Insertion(k + 1, 0, 0));
    d.members.push_back(Insertion(k + 1, 0, 1));
  }
  r.doc.entities.push_back(Insertion(1, 0, 0));
  r.Print();
  // Every entity visited: the spatial index, which would measure the
  // insertion first, spends nothing of the scope's budget.
  r.doc.drawThroughIndex = false;
  // The scope has to be open before the pass starts, so that the pass draws on this budget.
  BlockExpansionScope scope(kBudget);
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  // Stopping at the budget must still leave a partial picture; without this check a pass that drew
  // nothing would also succeed.
  EXPECT_GT(ops.size(), 0u);
  EXPECT_LE(ops.size(), kBudget);
  EXPECT_EQ(BlockVisitGuard::Depth(), 0);
}

// --- the document ----------------------------------------------------------------------

CDataMoji MissingImageText(int colour) {
  CDataMoji t("^@BMgone.png,20,10", 0, -90, -90, 3, 3, 0, 0, 0);
  // The flag is set from ParseImage's answer, as the image path goes by isImageText. The picture
  // named does not exist, and the text still paints in its pen colour, by which the pass test
  // recognises it.
  t.isImageText = t.ParseImage() ? 1 : 0;
  t.penColour = static_cast<std::uint16_t>(colour);
  return t;
}

// Gives three strokes of one colour: the dimension line at y = 40 and two auxiliary lines rising
// to its ends from y = 30. The text stays empty and adds nothing to the count unless a test sets
// it.
std::unique_ptr<CDataSunpou> Dimension(int lineColour) {
  auto d = std::make_unique<CDataSunpou>();
  d->line = CDataSen(-40, 40, 40, 40);
  d->line.penColour = static_cast<std::uint16_t>(lineColour);
  d->auxLine1 = CDataSen(-40, 30, -40, 40);
  d->auxLine2 = CDataSen(40, 30, 40, 40);
  d->auxLine1.penColour = d->auxLine2.penColour = static_cast<std::uint16_t>(lineColour);
  return d;
}

/// The distinct colours of the stroked or filled ops, in order, with
/// repeats collapsed.
std::vector<QRgb> ColourRuns(const std::vector<PaintOp>& ops) {
  // Only neighbours are compared, so a colour that comes back later starts a new run: 3, 3, 8, 3
  // gives 3, 8, 3. An entity drawn in the wrong pass therefore shows up as an extra or misplaced
  // run.
  std::vector<QRgb> runs;
  for (const PaintOp& op : ops)
    if (runs.empty() || runs.back() != op.Colour()) runs.push_back(op.Colour());
  return runs;
}

// Pictures under solids, solids under lines and texts, dimensions on top,
// and the dimensions of editable layers once more.
TEST(DocDraw, FivePassesInOrder) {
  Recorder r;
  // The entities are added in the order 3, 4, 5, 7, 8 and expected as 7, 5, 3, 8, 4, so the result
  // cannot come from plain document order. Within the line pass, 3 still comes before 8 as added.
  r.doc.entities.push_back(Line(-50, 0, 50, 0, 3));
  r.doc.entities.push_back(Dimension(4));
  auto solid = std::make_unique<CDataSolid>(CGeoPoint(0, 0), CGeoPoint(5, 0), CGeoPoint(5, 5), CGeoPoint(0, 5), 0, 1);
  solid->penColour = 5;
  r.doc.entities.push_back(std::move(solid));
  r.doc.entities.push_back(std::make_unique<CDataMoji>(MissingImageText(7)));
  r.doc.entities.push_back(Line(-50, 10, 50, 10, 8));
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  auto c = [&](int n) { return r.canvas.PaletteArgb(n); };
  EXPECT_EQ(ColourRuns(ops), (std::vector<QRgb>{c(7), c(5), c(3), c(8), c(4)}));
  std::size_t dimensionLines = 0;
  for (const PaintOp& op : ops) dimensionLines += op.Colour() == c(4);
  EXPECT_EQ(dimensionLines, 6u);  // three lines, twice
  // The pass must let go of the painter when it ends, since the canvas outlives the painter used
  // for the recording.
  EXPECT_EQ(CanvasPaintScope::PainterOf(r.canvas), nullptr);
}

TEST(DocDraw, LayerStatesHideAndDim) {
  Recorder r;
  auto hidden = Line(-50, 0, 50, 0, 3);
  hidden->layerGroup = 1;
  auto shown = Line(-50, 10, 50, 10, 3);
  shown->layerGroup = 2;
  shown->layer = 4;
  auto dimmedDimension = Dimension(4);
  dimmedDimension->layerGroup = 2;
  dimmedDimension->layer = 4;
  r.doc.entities.push_back(std::move(hidden));
  r.doc.entities.push_back(std::move(shown));
  r.doc.entities.push_back(std::move(dimmedDimension));
  // State 0 hides the whole group, so its line is missing from the result. In group 2 the group's
  // state of 3 does not lift the layer's state of 1, which shows its entities in grey.
  r.doc.GroupState[1] = 0;
  r.doc.GroupState[2] = 3;
  r.doc.LayerState[2][4] = 1;
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  // The line of the shown-only layer and the dimension's three lines once,
  // all grey.
  ASSERT_EQ(ops.size(), 4u);
  for (const PaintOp& op : ops) EXPECT_EQ(op.penColor.rgba(), kGrey);
}

TEST(DocDraw, ResetsBlockFlagsAndDrawsNothingWhenEmpty) {
  Recorder r;
  CDataList& def = AddDefinition(r.doc, 1);
  // Values left over from an earlier pass. The empty drawing keeps them, and the first pass with
  // an entity clears them even though nothing inserts the definition yet.
  def.drawnFlag = 1;
  def.drawCounter = 5;
  auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  EXPECT_TRUE(ops.empty());
  EXPECT_EQ(def.drawnFlag, 1);  // an empty drawing is left as it is
  r.doc.entities.push_back(Line(0, 0, 1, 1, 3));
  ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  EXPECT_EQ(def.drawnFlag, 0);
  EXPECT_EQ(def.drawCounter, 0);
  r.doc.entities.push_back(Insertion(1, 0, 0));
  def.members.push_back(Line(0, 0, 1, 0, 3));
  ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
  // Each pass counts from 0 again, so this is the number of insertions drawn in the last pass and
  // not a running total.
  EXPECT_EQ(def.drawCounter, 1);
}

TEST(DocDraw, GroupAndLayerIgnoreTheStates) {
  Recorder r;
  for (int g = 0; g < 3; ++g)
    for (int l = 0; l < 2; ++l) {
      // The y of each line tells its group and layer: group 1, layer 1 lies at 11 and so at pixel
      // row 100 - 11 = 89.
      auto line = Line(-50, g * 10 + l, 50, g * 10 + l, 3);
      line->layerGroup = static_cast<std::uint16_t>(g);
      line->layer = static_cast<std::uint16_t>(l);
      r.doc.entities.push_back(std::move(line));
    }
  // Group 1 is hidden and its layer 1 dimmed, yet both lines must come out in their full colour
  // when the group or the layer is asked for by number.
  r.doc.GroupState[1] = 0;
  r.doc.LayerState[1][1] = 1;
  auto ops = r.Record([&](QPainter& painter) { r.doc.DrawGroup(1, painter, r.canvas, 0, 0, nullptr); });
  ASSERT_EQ(ops.size(), 2u);
  for (const PaintOp& op : ops) EXPECT_EQ(op.penColor.rgba(), r.canvas.PaletteArgb(3));
  ops = r.Record([&](QPainter& painter) { r.doc.DrawLayer(1, 1, painter, r.canvas, 0, 0, nullptr); });
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_NEAR(ops[0].points[0].y(), 100 - 11, 1e-3);
}

TEST(BlockDraw, ADrawingOfManyDefinitionsIsDrawnAndMeasuredInLinearTime) {
  // A file may hold any number of definitions, each shown by insertions of
  // its own; finding each insertion's definition by a walk over all of them
  // would take many minutes here.
  constexpr std::uint32_t kCount = 100'000;
  Recorder r;
  r.Print();
  for (std::uint32_t n = 0; n < kCount; ++n) {
    AddDefinition(r.doc, n).members.push_back(Line(0, 0, 0.1, 0, 3));
    // Lays the insertions out in rows of 400, a quarter unit apart, with 0.4 between the 250 rows;
    // n / 400 is meant to drop the remainder. Starts run from -50 to 49.75 across and to 49.6
    // upwards, which gives the extent below once the line's length of 0.1 is added to the width.
    r.doc.entities.push_back(Insertion(n, (n % 400) / 4.0 - 50, (n / 400) * 0.4 - 50));
  }
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 1, 0, nullptr); });
  EXPECT_EQ(Strokes(ops).size(), kCount);
  EXPECT_EQ(r.doc.blocks.front()->drawCounter, 1);
  EXPECT_EQ(r.doc.blocks.back()->drawCounter, 1);
  const EntityBox& box = r.doc.ComputeExtent();
  EXPECT_NEAR(box.width, 99.75 + 0.1, 1e-6);
  EXPECT_NEAR(box.height, 99.6, 1e-6);
  // With a single insertion selected, the selection's extent is just that insertion's line.
  r.doc.entities.back()->selected = 1;
  EXPECT_NEAR(r.doc.ComputeSelectionExtent().width, 0.1, 1e-9);
}

TEST(FigureDraw, EveryEntityWithTheCallersValuesAndTheFiguresOwnDefinitions) {
  Recorder r;
  CJwsDoc figure;
  // A figure is drawn with the drawing beside it: the drawing is handed over as an argument, while
  // entities and definitions come from the figure. With no entities there is nothing to paint.
  auto ops = r.Record([&](QPainter& painter) { figure.DrawAll(painter, r.canvas, r.doc, 0, 1, 0, 0, nullptr); });
  EXPECT_TRUE(ops.empty());

  // The drawing's own definition 1 must not stand in for the figure's.
  AddDefinition(r.doc, 1).members.push_back(Line(0, 0, 0, 40, 5));
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = 1;
  definition->members.push_back(Line(0, 0, 10, 0, 3));
  // A stale count, which the figure's DrawAll has to clear before it draws; otherwise the one
  // insertion would bring it to 5.
  definition->drawCounter = 4;
  figure.blocks.push_back(std::move(definition));
  auto hidden = Line(-50, 5, 50, 5, 3);
  hidden->layerGroup = 2;  // layer states are the drawing's business, not the figure's
  r.doc.GroupState[2] = 0;
  figure.entities.push_back(std::move(hidden));
  figure.entities.push_back(Insertion(1, 20, 30));
  ops = r.Record([&](QPainter& painter) { figure.DrawAll(painter, r.canvas, r.doc, 0, 1, 1, 0, nullptr); });
  ASSERT_EQ(ops.size(), 2u);
  for (const PaintOp& op : ops) EXPECT_EQ(op.penColor.rgba(), kGrey) << "dimmed as the caller asked";
  EXPECT_NEAR(ops[1].points[0].x(), 120, 1e-3);
  EXPECT_NEAR(ops[1].points[1].x(), 130, 1e-3);
  // The figure's definition 1 is a level line and the drawing's is an upright one, so equal y
  // values show which of them was used.
  EXPECT_NEAR(ops[1].points[1].y(), ops[1].points[0].y(), 1e-3);
  EXPECT_EQ(figure.blocks[0]->drawCounter, 1);
}

// Paper and exports show the drawing as it is: every class, in every
// colour rule of the print, draws the same selected or not (a selected text
// was boxed, a selected picture written as its text, a selected
// dimension kept the selection's colours in the dimension colour mode),
// while the screen still shows the selection.
TEST(DocDraw, OnPaperEveryEntityDrawsAsItIsWhateverIsSelected) {
  testsupport::TempDir folder;
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "pic.png").string())));
  CJwwDoc doc;
  // The picture text names only pic.png, so the folder has to be set for the image to be found and
  // really painted.
  doc.imageFolder = folder.path().string();
  auto dashed = Line(-90, -80, 90, -80, 3);
  dashed->penStyle = 2;
  doc.entities.push_back(std::move(dashed));
  auto arc = std::make_unique<CDataEnko>(0, 0, 30);
  arc->penColour = 4;
  doc.entities.push_back(std::move(arc));
  auto mark = std::make_unique<CDataTen>();
  mark->x = -70;
  mark->y = 70;
  mark->penStyle = 100;
  mark->pointCode = 1;
  doc.entities.push_back(std::move(mark));
  doc.entities.push_back(std::make_unique<CDataTen>());
  auto solid = std::make_unique<CDataSolid>(CGeoPoint(60, 60), CGeoPoint(80, 60), CGeoPoint(80, 80), CGeoPoint(60, 80),
                                            0, 1);
  solid->penColour = 5;
  doc.entities.push_back(std::move(solid));
  auto text = std::make_unique<CDataMoji>("配管", 0, -60, 20, 8, 8, 0, 0, 0);
  text->penColour = 2;
  doc.entities.push_back(std::move(text));
  auto image = std::make_unique<CDataMoji>("^@BMpic.png,40,30", 0, 20, -60, 3, 3, 0, 0, 0);
  image->isImageText = image->ParseImage() ? 1 : 0;
  ASSERT_EQ(image->isImageText, 1);
  doc.entities.push_back(std::move(image));
  auto dimension = Dimension(6);
  // The text is set while the dimension is still held here, because the pointer is empty after the
  // move into the document.
  dimension->text = CDataMoji("80", 0, -4, 42, 5, 5, 0, 0, 0);
  doc.entities.push_back(std::move(dimension));
  CDataList& definition = AddDefinition(doc, 1);
  definition.members.push_back(Line(0, 0, 10, 0, 7));
  definition.members.push_back(std::make_unique<CDataMoji>("V", 0, 0, 2, 4, 4, 0, 0, 0));
  doc.entities.push_back(Insertion(1, -40, -50));

  // Every rendering gets its own canvas and a white page, so no pen, palette or flag carries over
  // from one to the next. Printing has to be given twice, as the canvas flag and as DrawAll's own
  // argument.
  const auto render = [&](bool printing, bool monochrome, const DrawColourMode* mode) {
    TDPrnCanvas2d canvas;
    canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
    canvas.SetDeviceSize(200, 200);
    canvas.SetWorldWindow(-100, -100, 100, 100);
    canvas.printing = printing;
    canvas.monochrome = monochrome;
    QImage page = drawtest::WhiteImage(200, 200);
    QPainter painter(&page);
    doc.DrawAll(painter, canvas, printing ? 1 : 0, 0, mode);
    return page;
  };
  const auto select = [&](int flag) {
    for (const auto& e : doc.entities) {
      e->selected = flag;
      // A dimension's line and text carry selection flags of their own, so they are switched along
      // with the dimension's to cover every flag that could change its colours.
      if (auto* d = dynamic_cast<CDataSunpou*>(e.get())) d->line.selected = d->text.selected = flag;
    }
  };

  DrawColourMode dimensionMode;
  dimensionMode.points = dimensionMode.lines = dimensionMode.arcs = dimensionMode.texts = 0;
  dimensionMode.fallbackArgb = 0xFF3C3C3C;
  DrawColourMode fixedMode;
  fixedMode.fixedColourFlag = 1;
  fixedMode.fixedArgb = 0xFF0000FF;
  // The mode pointers refer to the two local modes above, which therefore have to live as long as
  // this table.
  struct Case {
    const char* name;
    bool monochrome;
    const DrawColourMode* mode;
  };
  const Case cases[] = {
      {"in colour", false, nullptr},
      {"in black and white", true, nullptr},
      {"in the dimension colour mode", false, &dimensionMode},
      {"in one fixed colour", false, &fixedMode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select(0);
    const QImage clean = render(true, c.monochrome, c.mode);
    select(1);
    // QImage's comparison looks at the pixels, so one pixel that depends on the selection fails
    // the case.
    EXPECT_TRUE(render(true, c.monochrome, c.mode) == clean);
  }
  // The counter-check on screen: if setting the flags had no effect on drawing at all, the
  // comparisons on paper would succeed without proving anything.
  select(0);
  const QImage screen = render(false, false, nullptr);
  select(1);
  EXPECT_FALSE(render(false, false, nullptr) == screen) << "the screen shows the selection";
}

// --- the selection picture ---------------------------------------------------------------

TEST(Highlight, OnlySelectedEntitiesInTheirOwnColours) {
  Recorder r;
  r.doc.ScreenPenWidth[380] = 3;
  r.doc.ScreenPenWidth[5] = 7;
  // Not selected, so this line must leave no stroke; the first one recorded has to be that of
  // colour 380.
  r.doc.entities.push_back(Line(-50, 0, 50, 0, 3));
  auto selected = Line(-50, 10, 50, 10, 380);
  selected->selected = 1;
  r.doc.entities.push_back(std::move(selected));
  auto dim = Dimension(4);
  dim->selected = 1;
  dim->text = CDataMoji("12", 0, 0, 42, 5, 5, 0, 0, 0);
  r.doc.entities.push_back(std::move(dim));
  r.doc.EntityWidthFlag = 0;
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawHighlights(painter, r.canvas, 0); });
  // The selected line (its own table entry, not that of colour 5), then the
  // dimension's line and text; never its auxiliary line.
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops[0].penColor.rgba(), r.canvas.PaletteArgb(380));
  EXPECT_NEAR(ops[0].penWidth, 3.0, 1e-4);
  EXPECT_EQ(ops[1].penColor.rgba(), r.canvas.PaletteArgb(4));
  // The dimension line lies at y = 40, pixel row 60, while an auxiliary line would begin at row
  // 70. The strokes after it must all be glyph paths, which rules out a further line.
  EXPECT_NEAR(ops[1].points[0].y(), 100 - 40, 1e-3);
  for (std::size_t i = 2; i < ops.size(); ++i) EXPECT_EQ(ops[i].kind, PaintOp::Kind::Path);
  EXPECT_DOUBLE_EQ(r.canvas.CurrentPenWidth(), 1.0);  // set back after lines
}

TEST(Highlight, SmallTextsOnScreenAreTheirBoxes) {
  Recorder r;
  // At one pixel per unit this text is only 2 pixels high, so four box sides stand in for it. The
  // narrower window shows 20 units on the same 200 pixels, which makes it 20 pixels high and worth
  // writing.
  CDataMoji t("AB", 0, 0, 0, 2, 2, 0, 0, 0);
  t.selected = 1;
  auto ops = r.Highlight(t);
  ASSERT_EQ(ops.size(), 4u);
  for (const PaintOp& op : ops) EXPECT_EQ(op.kind, PaintOp::Kind::Line);
  r.canvas.SetWorldWindow(-10, -10, 10, 10);  // zoomed in: written
  ops = r.Highlight(t);
  EXPECT_EQ(ops[0].kind, PaintOp::Kind::Path);
  // Back to the wide window, where the text was a box on screen, so that printing alone accounts
  // for its being written.
  r.canvas.SetWorldWindow(-100, -100, 100, 100);
  r.Print();
  ops = r.Highlight(t);
  EXPECT_EQ(ops[0].kind, PaintOp::Kind::Path);
  t.selected = 0;
  EXPECT_TRUE(r.Highlight(t).empty());
}

TEST(Highlight, SolidTransparencyAndGrey) {
  Recorder r;
  CDataSolid s(CGeoPoint(0, 0), CGeoPoint(5, 0), CGeoPoint(5, 5), CGeoPoint(0, 5), 0x00332211, 1);
  s.penColour = 10;
  s.selected = 1;
  // The lowest byte of rgb is red: 0x332211 is red 11, green 22, blue 33, hence 112233 in the
  // brush. A top byte of 0 means opaque, while any other value is the alpha itself, as 1 is below.
  EXPECT_EQ(r.Highlight(s)[0].brushColor.rgba(), 0xFF112233u);
  s.rgb = 0x01332211;
  EXPECT_EQ(r.Highlight(s)[0].brushColor.alpha(), 1);
  // Grey replaces the colour and its transparency together: the alpha of 1 set above does not
  // carry over.
  EXPECT_EQ(r.Highlight(s, 1)[0].brushColor.rgba(), kGrey);
  s.selected = 0;
  EXPECT_TRUE(r.Highlight(s).empty());
}

// --- block markers and members --------------------------------------------------------------

TEST(BlockMarkers, CirclesLeaderAndNumberedLabel) {
  Recorder r;
  // The definitions are numbered from 100, so a number and its place in the list differ: 101 is at
  // place 1 and 127 at place 27. The checks below tell the two apart.
  for (std::uint32_t n = 0; n < 30; ++n) AddDefinition(r.doc, n + 100).members.push_back(Line(0, 0, 10, 0, 3));
  r.doc.entities.push_back(Insertion(101, 0, 0));
  r.doc.entities.push_back(Insertion(101, 20, 0));
  r.doc.entities.push_back(Insertion(127, -50, 0));
  const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawBlockInstances(painter, r.canvas, 0); });
  EXPECT_EQ(r.doc.blocks[1]->drawCounter, 2);
  EXPECT_EQ(r.doc.blocks[27]->drawCounter, 1);
  // Nothing inserts definition 100, so it stays unmarked.
  EXPECT_EQ(r.doc.blocks[0]->drawnFlag, 0);
  // Per insertion: two circles and the leader in colour 25 (the leader in
  // line type 5), then the label in colour k mod 25 + 25.
  const auto strokes = Strokes(ops);
  ASSERT_EQ(strokes.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(strokes[i].penColor.rgba(), r.canvas.PaletteArgb(25));
    // The strokes come in threes, two circles and then the leader, so every third one is dashed.
    EXPECT_EQ(strokes[i].Dashed(), i % 3 == 2);
  }
  std::vector<QRgb> labels;
  for (const PaintOp& op : ops)
    if (!op.Stroked() && (labels.empty() || labels.back() != op.brushColor.rgba()))
      labels.push_back(op.brushColor.rgba());
  // The k of the label colour is the definition's place in the list: 1 % 25 + 25 = 26 and 27 % 25
  // + 25 = 27. Both insertions of definition 101 share a colour and collapse into one entry.
  EXPECT_EQ(labels, (std::vector<QRgb>{r.canvas.PaletteArgb(26), r.canvas.PaletteArgb(27)}));
}

TEST(BlockMarkers, MembersOfADefinition) {
  Recorder r;
  CDataList& def = AddDefinition(r.doc, 1);
  def.members.push_back(Line(0, 0, 10, 0, 3));
  // The definition is selected and its member is not, so the red has to come down from the
  // definition.
  def.selected = 1;
  const auto ops = r.Record([&](QPainter& painter) {
    CanvasPaintScope scope(r.canvas, painter);
    def.DrawMembers(r.canvas, r.doc.blocks, r.doc, 0);
  });
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].penColor.rgba(), kRed);
}

}  // namespace

namespace {

// Within a document pass insertions are culled by their definition's reach
// before they are copied; what is drawn must be what the exact test (the
// placed copy's extent) draws, texts laid out the same way included.
// Culling of circles, texts and solids first looks at the bounds of their
// four corners; its answer is the exact test's.
TEST(DocDraw, QuadCullingAgreesWithTheExactTest) {
  Recorder r;  // window (-100, -100)-(100, 100)
  struct Case {
    const char* name;
    GeoPoint2 quad[4];
  };
  // Only agreement between the two tests is asked for, not a particular answer. The sliver is the
  // case the bounds cannot settle: they reach in to (90, 90), but its corners have x + y of 202 or
  // 203, and the window's corner has 200, so it passes by. The turned square starts at x = 104,
  // where its bounds already lie outside.
  const Case cases[] = {
      {"inside", {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}},
      {"beyond the right edge", {{101, 0}, {101, 5}, {110, 5}, {110, 0}}},
      {"below the window", {{0, -120}, {0, -101}, {5, -101}, {5, -120}}},
      {"across the left edge", {{-110, 0}, {-110, 5}, {-90, 5}, {-90, 0}}},
      {"around the whole window", {{-300, -300}, {-300, 300}, {300, 300}, {300, -300}}},
      {"touching the top edge", {{0, 100}, {0, 110}, {5, 110}, {5, 100}}},
      {"a turned square round a corner, apart from it", {{108, 96}, {104, 100}, {108, 104}, {112, 100}}},
      {"a thin diagonal sliver across a corner", {{90, 112}, {91, 112}, {112, 91}, {112, 90}}},
      {"a single point outside", {{150, 150}, {150, 150}, {150, 150}, {150, 150}}},
  };
  const CGeoLine window = entitydraw::WorldWindowRect(r.canvas);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(entitydraw::QuadTouchesWindow(r.canvas, k.quad), QuadTouchesRect(window, k.quad));
  }
}

// On a raster image a document draws clipped to the image (the fast way for
// thin lines); a clip of the caller's still holds, and the painter is left
// as it was given.
TEST(DocDraw, RasterDrawingKeepsTheCallersClipAndPainter) {
  Recorder r;
  r.doc.entities.push_back(Line(-90, 0, 90, 0, 1));
  // This line falls on pixel column 100, the first one outside the caller's clip, so it must not
  // appear at all.
  r.doc.entities.push_back(Line(0, -90, 0, 90, 1));
  QImage image = drawtest::WhiteImage(200, 200);
  QPainter painter(&image);
  painter.setClipRect(QRect(0, 0, 100, 200));  // the left half
  const QPen pen(Qt::green);
  painter.setPen(pen);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr);
  EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 100, 200));
  EXPECT_EQ(painter.pen(), pen);
  EXPECT_TRUE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
  // The painter has to finish before the pixels are read.
  painter.end();
  int left = 0, right = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (qGray(image.pixel(x, y)) < 200) ++(x < 100 ? left : right);
  // The level line covers about 90 columns of the left half, from 10 to 99; the margin down to 80
  // allows for its ends.
  EXPECT_GT(left, 80);
  EXPECT_EQ(right, 0);
}

TEST(BlockDraw, CullingByReachDrawsWhatTheExactTestDraws) {
  Recorder r;
  CDataList& def = AddDefinition(r.doc, 1);
  def.members.push_back(Line(0, 0, 12, 0, 3));
  auto arc = std::make_unique<CDataEnko>(6, 4, 3);
  arc->penColour = 4;
  def.members.push_back(std::move(arc));
  auto text = std::make_unique<CDataMoji>("V12", 0, 0, 5, 2, 3, 30, 0, 0);
  text->endX += 0.7;  // an end point off the laid-out box, as files may have
  def.members.push_back(std::move(text));
  auto dim = std::make_unique<CDataSunpou>();
  dim->line = CDataSen(0, -2, 12, -2);
  dim->text = CDataMoji("12", 0, 4, -1.5, 2, 2, 0, 0, 0);
  def.members.push_back(std::move(dim));
  for (int i = 0; i < 120; ++i) {
    // Starts run from -130 to 112 across and to 104 upwards, so insertions fall inside, outside
    // and across the edges of both windows. Scales from 0.5 to 2.1 and a turn growing by 0.37 vary
    // how far each one reaches from its insertion point.
    auto b = Insertion(1, -130 + (i % 12) * 22, -130 + (i / 12) * 26, 0.5 + (i % 5) * 0.4, i * 0.37);
    b->scaleY *= (i % 3 == 0) ? -1.5 : 1.0;  // mirrored and stretched ones too
    r.doc.entities.push_back(std::move(b));
  }
  for (const double half : {100.0, 37.0}) {
    SCOPED_TRACE(half);
    r.canvas.SetWorldWindow(-half, -half, half, half);
    const auto pass = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
    const auto exact = r.Record([&](QPainter& painter) {
      CanvasPaintScope scope(r.canvas, painter);
      // Drawn one by one without a document pass, the insertions are not culled by reach, which
      // makes this the reference for the pass above.
      for (const auto& e : r.doc.entities)
        e->Draw(r.canvas, r.doc.blocks, r.doc, 0, 1, 0, 0, nullptr, &kIdentityBlockTransform);
    });
    ASSERT_FALSE(exact.empty());
    // Equal counts are required before the strokes are compared by index. The comparison also
    // holds the pass to the same order, and a single insertion wrongly dropped changes the count.
    ASSERT_EQ(pass.size(), exact.size());
    for (std::size_t i = 0; i < pass.size(); ++i) {
      ASSERT_EQ(pass[i].points.size(), exact[i].points.size()) << i;
      for (std::size_t k = 0; k < pass[i].points.size(); ++k) {
        EXPECT_NEAR(pass[i].points[k].x(), exact[i].points[k].x(), 1e-6);
        EXPECT_NEAR(pass[i].points[k].y(), exact[i].points[k].y(), 1e-6);
      }
    }
  }
}

}  // namespace

namespace {

// Real drawings: each block insertion shows its definition where the
// reference dump of the file places it; the settings texts far below the
// paper are culled.
TEST(DocDraw, RealDrawingsShowTheirBlocks) {
  TAKEOFF_REQUIRE_FIXTURES();
  struct Case {
    const char* file;
    std::size_t lines, arcs;
  };
  const Case cases[] = {
      {"two-blocks-v700-utf16.jww", 2, 2},
      {"block-out1-in2-v700-utf16.jww", 3, 0},
      {"template-v700-cp932.jww", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Recorder r;
    std::string error;
    ASSERT_EQ(r.doc.ReadJwwFile((testsupport::FixtureDir() / c.file).string(), &error), 1) << error;
    // A window of 420 by 297 centred on the origin, an A3 sheet in landscape, so whatever lies
    // below the paper is outside it.
    r.canvas.SetWorldWindow(-210, -148.5, 210, 148.5);
    const auto ops = r.Record([&](QPainter& painter) { r.doc.DrawAll(painter, r.canvas, 0, 0, nullptr); });
    std::size_t lines = 0, arcs = 0;
    for (const PaintOp& op : ops) {
      lines += op.kind == PaintOp::Kind::Line;
      // An arc is recorded as a polyline, which lets the two kinds be counted apart.
      arcs += op.kind == PaintOp::Kind::Polyline;
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(arcs, c.arcs);
    // No other kind of stroke or fill may occur; a settings text that escaped the culling would
    // add to this total.
    EXPECT_EQ(ops.size(), c.lines + c.arcs);
    for (const auto& def : r.doc.blocks) EXPECT_EQ(def->drawnFlag, 1);
  }
}

}  // namespace
