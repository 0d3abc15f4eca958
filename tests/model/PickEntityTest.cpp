// Per-class window, crossing and circle tests, point hit tests and the
// selected flag.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/BlockVisitGuard.h"
#include "model/HitList.h"
#include "PickTestEntities.h"

namespace pick_entity_test {
using namespace picktest;

namespace {

// A quarter turn in radians, used below both as an arc's sweep and as a tilt.
constexpr double kQuarter = kGeoPi / 2;

// One row of the rectangle test. It holds a factory instead of an entity, so each row builds its
// own fresh object while it runs and no selection flag carries over from another row.
struct RectCase {
  const char* name;
  std::function<std::unique_ptr<CData>()> make;
  double x1, y1, x2, y2;
  int expected;
};

}  // namespace

// The rectangle is given as two corners, and a point on its border counts as inside. Lines and
// circles must lie in it wholly, a dimension needs only its line or its text inside, and a solid
// goes by its first corner alone.
TEST(PickEntity, SelectInsideRectPerClass) {
  const RectCase cases[] = {
      {"point inside", [] { return Point(5, 5); }, 0, 0, 10, 10, 1},
      {"point on the border", [] { return Point(10, 0); }, 0, 0, 10, 10, 1},
      {"point outside", [] { return Point(10.001, 5); }, 0, 0, 10, 10, 0},
      {"line inside", [] { return Line(1, 1, 9, 9); }, 0, 0, 10, 10, 1},
      {"line half out", [] { return Line(1, 1, 11, 9); }, 0, 0, 10, 10, 0},
      {"circle inside", [] { return Circle(5, 5, 2); }, 0, 0, 10, 10, 1},
      {"circle over the border", [] { return Circle(5, 5, 6); }, 0, 0, 10, 10, 0},
      {"short arc inside", [] { return Arc(5, 5, 4.8, 0, kGeoPi / 4); }, 0, 0, 10, 10, 1},
      // The end chords of a short arc are prolonged past its ends.
      {"short arc, prolonged chord out", [] { return Arc(5, 5, 4.8, 0, kGeoPi / 4); }, 0, 4.5, 10, 10, 0},
      {"tiny arc inside is its centre", [] { return Circle(5, 5, 0.0005); }, 0, 0, 10, 10, 1},
      {"tiny arc far away is not inside", [] { return Circle(50, 50, 0.0005); }, 0, 0, 10, 10, 0},
      {"text inside", [] { return Text(1, 1); }, 0, 0, 10, 10, 1},
      {"text end outside", [] { return Text(8, 1); }, 0, 0, 10, 10, 0},
      {"dimension by its line", [] { return Dimension(1, 1, 5, 1); }, 0, 0, 6, 1.5, 1},
      {"dimension by its text", [] { return Dimension(1, 1, 20, 1); }, 0, 1.5, 6, 10, 1},
      {"dimension outside", [] { return Dimension(1, 1, 20, 1); }, 30, 30, 40, 40, 0},
      {"solid by its first corner",
       [] { return Solid({5, 5}, {50, 5}, {5, 50}, {50, 50}); }, 0, 0, 10, 10, 1},
      {"solid first corner out", [] { return Solid({50, 5}, {5, 5}, {5, 6}, {6, 6}); }, 0, 0, 10, 10, 0},
  };
  const BlockList none;
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    // The flag starts as the opposite of what is expected, so the check on it passes only if the
    // call really writes it, both when selecting and when clearing.
    e->selected = 1 - c.expected;  // the test sets the flag either way
    EXPECT_EQ(e->SelectInsideRect(c.x1, c.y1, c.x2, c.y2, none), c.expected);
    EXPECT_EQ(e->selected, c.expected);
  }
}

// The rectangle reaches up to y = 1.5. The dimension's line at y = 1 fits, its text does not, and
// one fitting part is enough for the result 1. The text's flag starts at 1 to show that each
// part's flag is rewritten separately.
TEST(PickEntity, DimensionPartsFollowTheirOwnRectangleTests) {
  const BlockList none;
  auto d = Dimension(1, 1, 5, 1);
  d->text.selected = 1;
  EXPECT_EQ(d->SelectInsideRect(0, 0, 6, 1.5, none), 1);
  EXPECT_EQ(d->line.selected, 1);
  EXPECT_EQ(d->text.selected, 0);
}

// The definition's line spans (0, 0)-(2, 2), so an insertion at (x, y) covers a square with sides
// of 2 * scale. One of its two extreme corners in the rectangle is enough: at (9, 9) the square
// runs to (11, 11) and is still selected.
TEST(PickEntity, BlockInsertionSelectsByThePlacedExtent) {
  BlockList blocks;
  auto def = Definition(7);
  def->members.push_back(Line(0, 0, 2, 2));
  // After the move def is empty, so the definition can be reached only through the list from here
  // on.
  blocks.push_back(std::move(def));

  struct Case {
    const char* name;
    double x, y, scale;
    int expected;
  };
  // The last row spans (-5, -5)-(-1, -1) at scale 2, so neither corner reaches the rectangle.
  const Case cases[] = {
      {"wholly inside", 3, 3, 1, 1},
      {"lower left corner inside", 9, 9, 1, 1},
      {"upper right corner inside", -1, -1, 1, 1},
      {"corners outside", -5, -5, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = Insertion(7, c.x, c.y, c.scale);
    EXPECT_EQ(b->SelectInsideRect(0, 0, 10, 10, blocks), c.expected);
    EXPECT_EQ(b->selected, c.expected);
    // After the call, extent holds the placed box and not the one in the definition's own
    // coordinates. It starts at the insertion point because the line starts at 0, and at scale 2
    // it is 4 wide.
    EXPECT_DOUBLE_EQ(b->extent.minX, c.x);
    EXPECT_DOUBLE_EQ(b->extent.width, 2 * c.scale);
  }

  // No definition has the number 8. The call returns 0 but leaves the flag at 1, so here the
  // result must not be read as the new state of the flag. An empty list gives the same result.
  auto missing = Insertion(8, 3, 3);
  missing->selected = 1;
  EXPECT_EQ(missing->SelectInsideRect(0, 0, 10, 10, blocks), 0);
  EXPECT_EQ(missing->selected, 1) << "without a definition the flag stays";
  EXPECT_EQ(missing->SelectInsideRect(0, 0, 10, 10, BlockList{}), 0);

  // A definition sums its members and leaves its own flag alone.
  CDataList& definition = *blocks.front();
  // The new point lies far outside the rectangle, so only the line counts and the sum over the two
  // members is 1.
  definition.members.push_back(Point(50, 50));
  EXPECT_EQ(definition.SelectInsideRect(-1, -1, 3, 3, blocks), 1);
  EXPECT_EQ(definition.selected, 0);
  EXPECT_EQ(definition.members[0]->selected, 1);
}

// For lines and arcs the border itself decides: an unselected line that lies wholly inside never
// meets it and stays out, while a selected one stays selected wherever it lies. Points join by
// lying inside, and texts just report the flag they have.
TEST(PickEntity, AddTouchingRectReDecidesLinesAndArcsAndOnlyAddsPoints) {
  // Result and flag need separate fields because they can differ: a point outside the rectangle
  // returns 1 although it stays unselected.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
    int before;
    int result;
    int after;
  };
  const Case cases[] = {
      {"line crossing the border", [] { return Line(5, 5, 15, 5); }, 0, 1, 1},
      {"line touching the border", [] { return Line(5, 5, 10, 5); }, 0, 1, 1},
      {"line wholly inside ends deselected", [] { return Line(2, 2, 8, 8); }, 0, 0, 0},
      {"line outside", [] { return Line(20, 20, 30, 30); }, 0, 0, 0},
      {"selected line stays", [] { return Line(20, 20, 30, 30); }, 1, 1, 1},
      {"arc crossing the border", [] { return Circle(10, 5, 2); }, 0, 1, 1},
      {"arc inside", [] { return Circle(5, 5, 2); }, 0, 0, 0},
      {"point inside joins", [] { return Point(5, 5); }, 0, 1, 1},
      {"point outside counts 1 unselected", [] { return Point(50, 5); }, 0, 1, 0},
      {"text keeps its flag", [] { return Text(5, 5); }, 0, 0, 0},
      {"selected text counts", [] { return Text(50, 5); }, 1, 1, 1},
  };
  const BlockList none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    e->selected = c.before;
    EXPECT_EQ(e->AddTouchingRect(0, 0, 10, 10, none), c.result);
    EXPECT_EQ(e->selected, c.after);
  }
}

// The circle has radius 5 about the origin, and only meeting its outline adds an entity. The arc
// of radius 2 about (5, 0) reaches from 3 to 7 along the x axis and so crosses it, while the
// concentric one of radius 2 stays wholly within.
TEST(PickEntity, AddTouchingCircle) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
    int before;
    int result;
  };
  const Case cases[] = {
      {"line through the circle", [] { return Line(-10, 0, 10, 0); }, 0, 1},
      {"line inside the circle", [] { return Line(-1, 0, 1, 0); }, 0, 0},
      {"line away", [] { return Line(-10, 8, 10, 8); }, 0, 0},
      {"arc meeting the circle", [] { return Circle(5, 0, 2); }, 0, 1},
      {"concentric arc inside", [] { return Circle(0, 0, 2); }, 0, 0},
      {"point is cleared", [] { return Point(0, 0); }, 0, 0},
      {"selected point stays", [] { return Point(0, 0); }, 1, 1},
      {"text keeps its flag", [] { return Text(0, 0); }, 0, 0},
  };
  const BlockList none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    e->selected = c.before;
    EXPECT_EQ(e->AddTouchingCircle(0, 0, 5, none), c.result);
    // In all these rows the flag ends equal to the result, so one expected value serves for both.
    EXPECT_EQ(e->selected, c.result);
  }
}

TEST(PickEntity, DimensionAndQuantityRectangles) {
  const BlockList none;
  // The codes are unsigned 32-bit values and must be compared as such. 0x80000000 is 2147483648,
  // which would turn negative in a signed comparison and fall below the lowest code 1.
  struct DimCase {
    const char* name;
    std::uint32_t code, lowest, highest;
    int expected;
  };
  const DimCase dims[] = {
      {"code in range", 150, 1, 19999, 1},
      {"code above", 20000, 1, 19999, 0},
      {"every non-zero code takes a high code", 0x80000000u, 1, 4294967295u, 1},
      {"every non-zero code leaves 0", 0, 1, 4294967295u, 0},
  };
  for (const DimCase& c : dims) {
    SCOPED_TRACE(c.name);
    auto d = Dimension(1, 1, 5, 1, c.code);
    // The dimension lies inside the rectangle and starts out selected, so a 0 afterwards shows
    // that a code outside the range clears the flag.
    d->selected = 1;
    EXPECT_EQ(d->SelectDimensionInRect(0, 0, 10, 10, c.lowest, c.highest, none), c.expected);
    EXPECT_EQ(d->selected, c.expected);
  }

  struct QuantityCase {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
    int expected;
  };
  // A text at (1, 1) of the given kind and flags.
  const auto text = [](std::uint32_t kind, std::uint16_t flags) {
    // Kind and flags are captured by value because the returned factory runs long after the outer
    // call has ended. The return type is spelled out so that the text is handed back as a CData
    // pointer.
    return [kind, flags]() -> std::unique_ptr<CData> {
      auto t = Text(1, 1);
      t->textKind = kind;
      t->flags = flags;
      return t;
    };
  };
  // A text needs both kind 30000 and the bit 0x4000, and the further bit 0x10 in 0x4010 rules it
  // out again. A solid needs only 0x4000, and a line is not taken.
  const QuantityCase quantities[] = {
      {"quantity text", text(30000, 0x4000), 1},
      {"a dimension's value, as Jw_cad flags it", text(30000, 0x4010), 0},
      {"kind 30000 without the flag", text(30000, 0), 0},
      {"flag without kind 30000", text(0, 0x4000), 0},
      {"area solid",
       [] {
         // Only the first corner (1, 1) lies in the rectangle; the others have a coordinate of 20.
         // The solid is still selected, as in the plain rectangle test.
         auto s = Solid({1, 1}, {20, 1}, {1, 20}, {20, 20});
         s->flags = 0x4000;
         return s;
       },
       1},
      {"plain solid", [] { return Solid({1, 1}, {2, 1}, {1, 2}, {2, 2}); }, 0},
      {"line never", [] { return Line(1, 1, 2, 2); }, 0},
  };
  for (const QuantityCase& c : quantities) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    EXPECT_EQ(e->SelectQuantityInRect(0, 0, 10, 10, none), c.expected);
    EXPECT_EQ(e->selected, c.expected);
  }
}

// Each row is asked twice, without and with the append flag. The answer must be the same both
// times, but only the second call may add to the list.
TEST(PickEntity, HitTestPerClass) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CData>()> make;
    double x, y, tolerance;
    int expected;
  };
  // The comparison is strict: a distance of 1 at tolerance 1 is no hit. Coincident points still
  // hit at 0.005 with a tolerance of only 0.001. The arc rows use (3.5, 3.5), which is about 4.95
  // from the centre and so within 0.1 of radius 5. Texts ignore the tolerance: 0 hits inside the
  // box, and 5 does not help at half a unit above it.
  const Case cases[] = {
      {"point within", [] { return Point(0, 0); }, 0.5, 0, 1, 1},
      {"point exactly at the tolerance is no hit", [] { return Point(0, 0); }, 1, 0, 1, 0},
      {"point coincident, tiny tolerance", [] { return Point(0, 0); }, 0.005, 0, 0.001, 1},
      {"line beside its middle", [] { return Line(0, 0, 10, 0); }, 5, 0.9, 1, 1},
      {"line near its end", [] { return Line(0, 0, 10, 0); }, 10.5, 0.5, 1, 1},
      {"line beyond its end", [] { return Line(0, 0, 10, 0); }, 12, 0, 1, 0},
      {"circle on its outline", [] { return Circle(0, 0, 5); }, 0, 5.5, 1, 1},
      {"circle centre is no hit", [] { return Circle(0, 0, 5); }, 0, 0, 1, 0},
      {"arc on its part", [] { return Arc(0, 0, 5, 0, kQuarter); }, 3.5, 3.5, 0.1, 1},
      {"arc off its part", [] { return Arc(0, 0, 5, 0, kQuarter); }, -3.5, -3.5, 0.1, 0},
      {"negative sweep runs back from the start", [] { return Arc(0, 0, 5, 0, -kQuarter); }, 3.5, -3.5, 0.1, 1},
      {"negative sweep, other side", [] { return Arc(0, 0, 5, 0, -kQuarter); }, 3.5, 3.5, 0.1, 0},
      {"tilted ellipse on its major axis", [] { return Ellipse(0, 0, 10, 0.5, kQuarter); }, 0, 10, 0.1, 1},
      {"tilted ellipse, untilted major axis end", [] { return Ellipse(0, 0, 10, 0.5, kQuarter); }, 10, 0, 0.1, 0},
      {"text box, any tolerance", [] { return Text(0, 0); }, 2, 1.5, 0, 1},
      {"text above its box", [] { return Text(0, 0); }, 2, 3.5, 5, 0},
      {"solid inside away from the edges", [] { return Solid({0, 0}, {10, 0}, {0, 10}, {10, 10}); }, 2, 7, 0.1, 1},
      {"solid beside an edge", [] { return Solid({0, 0}, {10, 0}, {0, 10}, {10, 10}); }, 5, -0.5, 1, 1},
      {"solid outside", [] { return Solid({0, 0}, {10, 0}, {0, 10}, {10, 10}); }, 15, 5, 1, 0},
      {"circle solid on its arc", [] { return CircleSolid(105, 0, 0, 5, 1, 0, 0, kQuarter); }, 0, 5, 0.1, 1},
      {"circle solid inside is no hit", [] { return CircleSolid(105, 0, 0, 5, 1, 0, 0, kQuarter); }, 1, 1, 0.1, 0},
      {"other arc kinds never hit", [] { return CircleSolid(102, 0, 0, 5, 1, 0, 0, kQuarter); }, 0, 5, 0.1, 0},
  };
  const BlockList none;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto e = c.make();
    e->selected = 0;
    CHitList hits;
    EXPECT_EQ(e->HitTest(0, hits, c.x, c.y, c.tolerance, none, false), c.expected);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(e->HitTest(0, hits, c.x, c.y, c.tolerance, none, true), c.expected);
    // The first call left the list empty, so its size now equals the answer of the second call
    // alone.
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(c.expected));
    if (c.expected == 1) {
      EXPECT_EQ(hits[0], e.get());
    }
    EXPECT_EQ(e->selected, 0) << "a hit test never selects";
  }
}

// Unlike the classes in the table above, a dimension returns 0 when it is not asked to append,
// even with the cursor on its line. A caller that only wants a yes or no must therefore still pass
// a list and the flag.
TEST(PickEntity, DimensionAnswersOnlyWhenAppendingAndByItsTakeoffMarks) {
  const BlockList none;
  auto d = Dimension(0, 0, 10, 0);
  CHitList hits;
  EXPECT_EQ(d->HitTest(0, hits, 5, 0.2, 1, none, false), 0) << "never without the append flag";
  EXPECT_EQ(d->HitTest(0, hits, 5, 0.2, 1, none, true), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], d.get()) << "the dimension appends itself, not its part";
  EXPECT_EQ(d->HitTest(0, hits, 1, 2, 0, none, true), 1) << "by its text";

  // With the flags of both parts cleared, the same cursors find nothing, although neither part has
  // moved.
  d->line.flags = 0;
  d->text.flags = 0;
  EXPECT_EQ(d->HitTest(0, hits, 5, 0.2, 1, none, true), 0);
  EXPECT_EQ(d->HitTest(0, hits, 1, 2, 0, none, true), 0);
  EXPECT_EQ(d->HitTestTakeoff(hits, 1, 2, 0, none, true), 0);
  // The two earlier hits are still there, both of them the same dimension: hit tests add to the
  // list without clearing it or dropping duplicates.
  EXPECT_EQ(hits.size(), 2u);
}

// The text test answers for texts only. The takeoff test asks for a mark that differs by class,
// 0x2000 on a line and 0x10 on a text, and the unmarked entities fail at the very cursors where
// they succeed once marked.
TEST(PickEntity, TextAndTakeoffHitTestsAskForTheMarks) {
  const BlockList none;
  CHitList hits;
  auto line = Line(0, 0, 10, 0);
  auto text = Text(0, 5);
  auto point = Point(0, 0);
  EXPECT_EQ(line->HitTestText(hits, 5, 0, 1, none, true), 0);
  EXPECT_EQ(text->HitTestText(hits, 1, 6, 0, none, true), 1);
  EXPECT_EQ(line->HitTestTakeoff(hits, 5, 0, 1, none, true), 0);
  EXPECT_EQ(text->HitTestTakeoff(hits, 1, 6, 0, none, true), 0);
  line->flags = 0x2000;
  text->flags = 0x10;
  EXPECT_EQ(line->HitTestTakeoff(hits, 5, 0, 1, none, true), 1);
  EXPECT_EQ(text->HitTestTakeoff(hits, 1, 6, 0, none, true), 1);
  EXPECT_EQ(point->HitTestTakeoff(hits, 0, 0, 1, none, true), 0);
  // One hit came from the text test and two from the marked line and text; the failed tests added
  // nothing.
  EXPECT_EQ(hits.size(), 3u);
}

TEST(PickEntity, SelectAtPointSetsOrClearsLinesAndArcs) {
  const BlockList none;
  CHitList hits;
  auto line = Line(0, 0, 10, 0);
  auto arc = Circle(0, 0, 5);
  auto text = Text(0, 0);
  arc->selected = 1;
  text->selected = 1;
  EXPECT_EQ(line->SelectAtPoint(hits, 5, 0, 1, none, true), 1);
  EXPECT_EQ(line->selected, 1);
  // (5, 2) is about 5.39 from the centre, so it misses the outline of radius 5 by more than 0.1.
  // The miss clears the flag that was set before.
  EXPECT_EQ(arc->SelectAtPoint(hits, 5, 2, 0.1, none, true), 0);
  EXPECT_EQ(arc->selected, 0);
  EXPECT_EQ(text->SelectAtPoint(hits, 1, 1, 1, none, true), 0);
  EXPECT_EQ(text->selected, 1) << "other classes keep their flag";
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], line.get());
}

TEST(PickEntity, BlockInsertionHitsThroughItsPlacedDefinition) {
  BlockList blocks;
  auto def = Definition(3);
  def->members.push_back(Line(0, 0, 10, 0));
  // A walk through the members comes back to definition 3 here, so the hit test must break the
  // cycle or it would never return.
  def->members.push_back(Insertion(3));  // refers to itself
  blocks.push_back(std::move(def));
  auto b = Insertion(3, 100, 50, 2.0, kQuarter);  // the line runs (100,50)-(100,70)

  CHitList hits;
  // The cursor is 0.5 beside the placed line, well within the tolerance of 1, so only the missing
  // append flag makes this 0.
  EXPECT_EQ(b->HitTest(0, hits, 100.5, 60, 1, blocks, false), 0) << "never without the append flag";
  EXPECT_EQ(b->HitTest(0, hits, 100.5, 60, 1, blocks, true), 1);
  // (110, 50) would lie on the line if the rotation were left out, as it would then run to (120,
  // 50).
  EXPECT_EQ(b->HitTest(0, hits, 110, 50, 1, blocks, true), 0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], b.get());
  // The depth is read without an object, so it outlives a single hit test. It must be back at 0
  // even though the walk met its own definition again.
  EXPECT_EQ(BlockVisitGuard::Depth(), 0);
  EXPECT_EQ(blocks.front()->members[0]->selected, 0);
}

// SetSelected on a definition sets its own flag as well as those of its members, whereas the
// rectangle test above leaves the definition's own flag alone.
TEST(PickEntity, SetSelectedAndBlockNumbers) {
  auto def = Definition(5);
  def->members.push_back(Line(0, 0, 1, 1));
  def->members.push_back(Insertion(9));
  def->SetSelected(1);
  EXPECT_EQ(def->selected, 1);
  EXPECT_EQ(def->members[0]->selected, 1);
  EXPECT_EQ(def->members[1]->selected, 1);

  // keepOthers decides what happens to insertions with another number: 0 clears them and 1 leaves
  // them as they are. With enable false the call returns 0 and even a matching insertion keeps its
  // flag.
  struct Case {
    const char* name;
    std::uint32_t insertionNumber, number;
    int keepOthers;
    bool enable;
    int result, after;
  };
  const Case cases[] = {
      {"match takes the value", 4, 4, 0, true, 1, 1},
      {"other number cleared", 5, 4, 0, true, 0, 0},
      {"other number kept", 5, 4, 1, true, 0, 1},
      {"no definition list changes nothing", 4, 4, 0, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = Insertion(c.insertionNumber);
    // Starting from 1 makes a cleared flag distinguishable from an untouched one.
    b->selected = 1;
    EXPECT_EQ(b->SelectBlocksByNumber(c.number, 1, c.keepOthers, c.enable), c.result);
    EXPECT_EQ(b->selected, c.after);
  }
  // A line has no block number, so it returns 0 and keeps its flag even when others are to be
  // cleared.
  auto line = Line(0, 0, 1, 1);
  line->selected = 1;
  EXPECT_EQ(line->SelectBlocksByNumber(4, 1, 0, true), 0);
  EXPECT_EQ(line->selected, 1);
  // A definition forwards to its members: the insertion of 9 matches.
  EXPECT_EQ(def->SelectBlocksByNumber(9, 0, 0, true), 1);
  // The value passed was 0, so the insertion was deselected and still counted: the result is the
  // number of matches, not of selected entities.
  EXPECT_EQ(def->members[1]->selected, 0);
}

}  // namespace pick_entity_test
