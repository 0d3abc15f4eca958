// Entity and document extents, and the guard against block definitions
// that contain themselves.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/GeoRecords.h"
#include "geometry/text/TextLayout.h"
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
#include "model/CJwwDoc.h"
#include "model/HitList.h"
#include "model/PickCandidates.h"
#include "model/PickIndex.h"
#include "support/TestSupport.h"

namespace {

// Builds entities by hand, measures them with ComputeExtent and ComputeSelectionExtent, and
// compares the stored boxes through ExpectBox. Insertions name their definition by blockNumber, so
// the block tests fill doc.blocks first and then walk the document from doc.entities. Those walks
// meet definitions that lead back to themselves, nest very deeply or multiply, and BlockVisitGuard
// has to end each of them. Its depth is read through the class and not an object, so a level left
// behind by one walk would reach the next; the tests therefore check that it falls back to 0.
void ExpectBox(const EntityBox& box, double minX, double minY, double width, double height, double tol = 1e-9) {
  EXPECT_NEAR(box.minX, minX, tol);
  EXPECT_NEAR(box.minY, minY, tol);
  EXPECT_NEAR(box.width, width, tol);
  EXPECT_NEAR(box.height, height, tol);
}

std::unique_ptr<CDataList> Definition(std::uint32_t number, const char* name = "") {
  auto d = std::make_unique<CDataList>();
  d->blockNumber = number;
  d->name = name;
  return d;
}

// The definition is named by number alone, so a test may point the insertion at one that is added
// later or never exists. The one factor fills both scales, which keeps the expected boxes simple.
std::unique_ptr<CDataBlock> Insertion(std::uint32_t number, double x = 0, double y = 0, double scale = 1) {
  auto b = std::make_unique<CDataBlock>();
  b->blockNumber = number;
  b->insertX = x;
  b->insertY = y;
  b->scaleX = scale;
  b->scaleY = scale;
  return b;
}

TEST(Extent, SimpleEntities) {
  const BlockList none;
  CDataTen point;
  point.x = 5;
  point.y = 7;
  point.ComputeExtent(none, nullptr);
  ExpectBox(point.extent, 5, 7, 0, 0);

  // The line runs from right to left, so the box has to take the minimum on each axis and not the
  // start point: x 0 to 10, y 0 to 4.
  CDataSen line(10, 0, 0, 4);
  line.ComputeExtent(none, nullptr);
  ExpectBox(line.extent, 0, 0, 10, 4);

  CDataEnko circle(0, 0, 10);
  circle.selected = 1;
  circle.ComputeExtent(none, nullptr);
  circle.ComputeSelectionExtent(none, nullptr);
  ExpectBox(circle.extent, -10, -10, 20, 20, 1e-6);
  // Tolerance 0 asks for the exact square around the circle, 0 - 10 = -10 and 2 * 10 = 20, while
  // the extent above may be off by 1e-6.
  ExpectBox(circle.SelectionExtent(), -10, -10, 20, 20, 0);

  CDataEnko quarter(0, 0, 10);
  quarter.fullCircle = 0;
  quarter.arcAngle = kGeoPi / 2;
  quarter.selected = 1;
  quarter.ComputeExtent(none, nullptr);
  quarter.ComputeSelectionExtent(none, nullptr);
  ExpectBox(quarter.extent, 0, 0, 10, 10, 1e-6);
  // The selection box of an arc is that of its whole circle: the quarter's extent is 10 by 10 from
  // the centre, yet its selection box is still 20 by 20 from (-10, -10).
  ExpectBox(quarter.SelectionExtent(), -10, -10, 20, 20, 0);

  // A radius of zero shrinks the box to the centre point, with finite zero sizes.
  CDataEnko dot(3, 4, 0);
  dot.ComputeExtent(none, nullptr);
  ExpectBox(dot.extent, 3, 4, 0, 0);

  CDataSolid quad;
  quad.penStyle = 1;
  // None of the corners is the box's own lower left: x comes from the last one (0) and y from the
  // first (1). The largest values are 4 and 5, hence 4 by 4.
  quad.corners = {{{1, 1}, {4, 2}, {3, 5}, {0, 3}}};
  quad.ComputeExtent(none, nullptr);
  ExpectBox(quad.extent, 0, 1, 4, 4);

  CDataSolid disc;  // arc kind: centre, radius/flatness, tilt/start, sweep/mode
  // With this style the same four pairs are read as an arc and not as points. Radius 2 around (10,
  // 10) gives 8 to 12 on both axes; read as corners, the box would start at 0.
  disc.penStyle = 101;
  disc.corners = {{{10, 10}, {2, 1}, {0, 0}, {kGeoFullTurn, 0}}};
  disc.ComputeExtent(none, nullptr);
  ExpectBox(disc.extent, 8, 8, 4, 4, 1e-6);
}

TEST(Extent, TextsCoverTheirBaseLine) {
  const BlockList none;
  CDataMoji text("ABCD", 0, 0, 0, 3, 3, 0, 0, 0);
  // The expected width is taken from MeasureText, so no font-dependent number is fixed here. The
  // assertion below rejects a zero width, with which the later box checks would prove very little.
  const double width = MeasureText(3, "ABCD", 0, 0);
  ASSERT_GT(width, 0);
  text.ComputeExtent(none, nullptr);
  ExpectBox(text.extent, 0, 0, width, 0);

  // The angle is in degrees. Turned upright, the base line swaps width and height, so the second
  // ComputeExtent must work from the new angle and not from the end point found before.
  text.angle = 90;
  text.ComputeExtent(none, nullptr);
  ExpectBox(text.extent, 0, 0, 0, width, 1e-9);

  // The 40 and 30 inside the string are the picture's size and become the extent, in place of a
  // measured text width.
  CDataMoji picture("^@BMa.bmp,40,30,0,0,0,0", 0, 2, 3, 3, 3, 0, 0, 0);
  picture.ComputeExtent(none, nullptr);
  EXPECT_EQ(picture.isImageText, 1);
  EXPECT_EQ(picture.extent.width, 40);
  EXPECT_EQ(picture.extent.height, 30);
}

TEST(Extent, DimensionExtentIsItsLineAndItsSelectionCoversTheText) {
  const BlockList none;
  CDataSunpou dim;
  dim.line = CDataSen(0, 0, 10, 0);
  dim.text = CDataMoji("1000", 0, 2, 1, 3, 3, 0, 0, 0);
  dim.selected = 1;
  dim.ComputeExtent(none, nullptr);
  ExpectBox(dim.extent, 0, 0, 10, 0);
  dim.ComputeSelectionExtent(none, nullptr);
  EXPECT_EQ(dim.SelectionExtent().minY, 0);
  // The line lies at y = 0 and the text's base line at y = 1, so the box over both is 1 high. The
  // extent above leaves the text out and has height 0.
  EXPECT_NEAR(dim.SelectionExtent().height, 1, 1e-9);
  EXPECT_EQ(dim.line.selected, 0) << "parts' flags restored";
}

TEST(Extent, DocumentExtentsAndTheEmptyDrawing) {
  CJwwDoc doc;
  const EntityBox& empty = doc.ComputeExtent();
  EXPECT_EQ(empty.minX, DBL_MAX);
  // Subtracting a minimum of DBL_MAX from a maximum of -DBL_MAX overflows to minus infinity. A
  // caller that uses the box of an empty drawing must therefore expect sizes that are not finite.
  EXPECT_EQ(empty.width, -HUGE_VAL);

  auto a = std::make_unique<CDataSen>(-10, -10, -5, -5);
  auto b = std::make_unique<CDataSen>(-8, -2, -6, -3);
  a->selected = 1;
  b->selected = 1;
  doc.entities.push_back(std::move(a));
  doc.entities.push_back(std::make_unique<CDataSen>(100, 100, 200, 300));
  doc.entities.push_back(std::move(b));
  // The selected lines span x -10 to -5 and y -10 to -2, which gives 5 by 8. With every coordinate
  // negative, a maximum that started at 0 would show as a box that is too large.
  ExpectBox(doc.ComputeSelectionExtent(), -10, -10, 5, 8);
  ExpectBox(doc.ComputeExtent(), -10, -10, 210, 310);

  doc.ClearSelection();
  // The box of the earlier selection must not linger: with nothing selected the result is the
  // empty box again.
  EXPECT_EQ(doc.ComputeSelectionExtent().minX, DBL_MAX);
}

TEST(Extent, InsertionMeasuresItsMovedDefinition) {
  CJwwDoc doc;
  auto definition = Definition(4);
  definition->members.push_back(std::make_unique<CDataSen>(0, 0, 10, 0));
  doc.blocks.push_back(std::move(definition));
  doc.entities.push_back(Insertion(4, 100, 50, 2));
  // Scale 2 stretches the line from 0..10 to 0..20 before the insertion point moves it to
  // 100..120.
  ExpectBox(doc.ComputeExtent(), 100, 50, 20, 0);
  EXPECT_EQ(static_cast<const CDataSen&>(*doc.blocks[0]->members[0]).endX, 10) << "definition untouched";

  doc.entities[0]->selected = 1;
  ExpectBox(doc.ComputeSelectionExtent(), 100, 50, 20, 0);

  doc.entities.push_back(Insertion(99, -500, -500));  // no such definition
  // An insertion without a definition adds nothing, not even its insertion point; otherwise the
  // box would start at -500.
  ExpectBox(doc.ComputeExtent(), 100, 50, 20, 0);
}

TEST(Extent, RealDrawingWithABlockInsertion) {
  TAKEOFF_REQUIRE_FIXTURES();
  CJwwDoc doc;
  std::string error;
  ASSERT_EQ(doc.ReadJwwFile((testsupport::FixtureDir() / "block-out1-in2-v700-utf16.jww").string(), &error), 1)
      << error;
  const EntityBox box = doc.ComputeExtent();
  EXPECT_NEAR(box.minX, -118.9783281733746, 1e-9);
  EXPECT_NEAR(box.minY, -1000, 1e-9) << "the settings texts at (0, -1000)";
  EXPECT_NEAR(box.minY + box.height, 46.0797213622291 - 2.844427244582027, 1e-9) << "top of the inserted block";

  // Only insertions stay selected, so the selection box is that of the block without the settings
  // texts.
  for (const auto& e : doc.entities) e->selected = e->ClassName() == std::string("CDataBlock") ? 1 : 0;
  // The expected box is the definition's own bounds, x about -22.55 to 31.09 and y about -45.59 to
  // 46.08, moved by about (4.02, -2.84). The move drops out of width and height, so these are
  // differences of the bounds alone.
  ExpectBox(doc.ComputeSelectionExtent(), -22.552244582043343 + 4.022832817337466,
            -45.59210526315789 - 2.844427244582027, 31.085526315789473 + 22.552244582043343,
            46.0797213622291 + 45.59210526315789);
}

/// Definitions 1 (contains itself), 2 and 3 (contain each other), each
/// with a line, a dimension on layer (0, 0) and named "B<n>".
void AddCyclicDefinitions(CJwwDoc& doc) {
  // Each pair is a definition's own number and the number it inserts.
  const std::uint32_t refs[][2] = {{1, 1}, {2, 3}, {3, 2}};
  for (const auto& r : refs) {
    auto d = Definition(r[0], r[0] == 1 ? "B1" : r[0] == 2 ? "B2" : "B3");
    d->members.push_back(std::make_unique<CDataSen>(0, 0, r[0], 0));
    d->members.push_back(std::make_unique<CDataSunpou>());
    d->members.push_back(Insertion(r[1], 1, 0));
    doc.blocks.push_back(std::move(d));
  }
}

TEST(BlockGuard, ABlockThatContainsItselfIsMeasuredCountedAndQueriedOnce) {
  // Block 1 leads straight back to itself, block 2 only by way of 3, so a check against the direct
  // parent alone would miss the second case.
  for (std::uint32_t number : {1u, 2u}) {
    SCOPED_TRACE(number);
    CJwwDoc doc;
    AddCyclicDefinitions(doc);
    doc.entities.push_back(Insertion(number, 10, 0));

    const EntityBox& box = doc.ComputeExtent();
    EXPECT_TRUE(std::isfinite(box.width));
    EXPECT_EQ(box.minX, 10);

    int count = 0;
    doc.CountBlockInstances(0, 0, "B" + std::to_string(number), count);
    // The inner insertion that leads back to a block already on the path is not counted, which
    // leaves the one in the drawing.
    EXPECT_EQ(count, 1);

    std::vector<const CDataSunpou*> dims;
    const int found = doc.CollectDimensions(0, 0, dims);
    // Block 1 holds one dimension; block 2 holds one and reaches block 3,
    // which holds one more before the walk comes back to 2.
    EXPECT_EQ(found, number == 1 ? 1 : 2);
    EXPECT_EQ(BlockVisitGuard::Depth(), 0);
  }
}

TEST(BlockGuard, DeepNestingFromAFileStopsAtTheLimitInsteadOfTheStack) {
  CJwwDoc doc;
  constexpr std::uint32_t kChain = 5000;
  for (std::uint32_t n = 0; n < kChain; ++n) {
    auto d = Definition(n);
    d->members.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
    // No number repeats along the chain, so only the nesting limit can cut it short. The shift by
    // 1 turns depth into width: the line of definition n runs from x = n to n + 1.
    d->members.push_back(Insertion(n + 1, 1, 0));
    doc.blocks.push_back(std::move(d));
  }
  doc.entities.push_back(Insertion(0));
  const EntityBox& box = doc.ComputeExtent();
  // Each level adds one unit; expansion ends at the nesting limit.
  EXPECT_NEAR(box.width, BlockVisitGuard::kMaxBlockNesting, 1e-6);
  int count = 0;
  doc.CountBlockInstances(0, 0, "", count);
  EXPECT_EQ(count, BlockVisitGuard::kMaxBlockNesting);
}

// Forty definitions, each holding a line and two insertions of the next:
// expanded in full, one insertion of the first would take 2^40 steps.
void AddDoublingDefinitions(CJwwDoc& doc, std::uint32_t levels) {
  for (std::uint32_t n = 0; n < levels; ++n) {
    auto d = Definition(n, "D");
    d->members.push_back(std::make_unique<CDataSen>(0, 0, 1, 0));
    // Two insertions of one number side by side are no cycle, so the check for repeats lets both
    // through. Ten levels down there are already 2^10 = 1024 of them, and the nesting is still
    // shallow.
    d->members.push_back(Insertion(n + 1, 0, 0));
    d->members.push_back(Insertion(n + 1, 0, 1));
    doc.blocks.push_back(std::move(d));
  }
}

TEST(BlockGuard, DefinitionsThatMultiplyEndWithinTheBudget) {
  constexpr std::size_t kBudget = 20'000;
  CJwwDoc doc;
  AddDoublingDefinitions(doc, 40);
  doc.entities.push_back(Insertion(0));
  // The second insertion lies in the same drawing, so the bound on the count below holds for both
  // together and not for each.
  doc.entities.push_back(Insertion(0, 100, 0));
  CDataBlock& top = static_cast<CDataBlock&>(*doc.entities.front());

  // Every walk ends, and what it finds is bounded by the budget.
  {
    // Each walk gets a scope of its own; sharing one would leave the later walks with a budget
    // already spent by the first.
    BlockExpansionScope scope(kBudget);
    int count = 0;
    doc.CountBlockInstances(0, 0, "D", count);
    // A walk that is cut short gives no true count, so only its bounds can be checked.
    EXPECT_GT(count, 0);
    EXPECT_LE(static_cast<std::size_t>(count), kBudget);
  }
  {
    BlockExpansionScope scope(kBudget);
    EXPECT_TRUE(std::isfinite(doc.ComputeExtent().width));
  }
  {
    BlockExpansionScope scope(kBudget);
    // Only the end of the walk matters here, so what the two calls find is not looked at.
    CHitList hits;
    (void)top.HitTest(0, hits, 0.5, 0, 0.1, doc.blocks, true);
    CPickCandidates candidates;
    (void)top.CollectSnapCandidates(candidates, 0.5, 0, 0.1, doc.blocks);
  }
  {
    BlockExpansionScope scope(kBudget);
    PickIndex index;
    index.Build(doc.entities, doc.blocks, 1);
  }
  EXPECT_EQ(BlockVisitGuard::Depth(), 0);

  // Once spent, a budget refuses every further expansion of its scope;
  // the next walk outside it starts afresh.
  {
    BlockExpansionScope scope(3);
    BlockVisitGuard first(doc.blocks, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first.Charge(3));
    // Number 1 is not on the path and the depth is only 1, so this refusal can come from nothing
    // but the spent budget.
    BlockVisitGuard second(doc.blocks, 1);
    EXPECT_FALSE(second);
  }
  // The same number that was just refused is accepted here: a refusal leaves no mark behind.
  BlockVisitGuard fresh(doc.blocks, 1);
  EXPECT_TRUE(fresh);
  EXPECT_TRUE(fresh.Charge(3));
}

TEST(BlockGuard, GuardRefusesANumberAlreadyOnThePathOfTheSameList) {
  BlockList a, b;
  // List a is empty and the guard still accepts 7, so it keeps track of the path and does not
  // require the definition to exist.
  BlockVisitGuard outer(a, 7);
  ASSERT_TRUE(outer);
  {
    BlockVisitGuard again(a, 7);
    EXPECT_FALSE(again);
    BlockVisitGuard otherList(b, 7);
    EXPECT_TRUE(otherList);
    // The two levels are outer and otherList; the refused guard is still in scope but adds none.
    EXPECT_EQ(BlockVisitGuard::Depth(), 2);
  }
  // Leaving the scope takes off only the level of otherList. If the refused guard also took one
  // off, the depth would be 0 while outer is still alive.
  EXPECT_EQ(BlockVisitGuard::Depth(), 1);
}

}  // namespace
