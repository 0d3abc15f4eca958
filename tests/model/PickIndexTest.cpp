// The spatial index behind the point operations: it never leaves out an
// entity that a test would find, and it follows the document's changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "PickTestEntities.h"
#include "model/CJwwDoc.h"
#include "model/HitList.h"
#include "model/PickCandidates.h"
#include "model/PickIndex.h"
#include "model/PickView.h"

namespace pick_index_test {
using namespace picktest;

namespace {

/// A drawing of every kind of entity at random places and sizes, from
/// tiny to larger than the drawing, with nested and self-referring blocks.
void FillRandom(CJwwDoc& doc, int count, unsigned seed) {
  // The fixed seed repeats the same drawing on one platform. Standard libraries may implement the
  // distributions differently, and the order in which arguments draw numbers is unspecified, so
  // the tests compare with a linear walk instead of fixed results.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pos(-200, 200), angle(-7, 7), unit(0, 1);
  // The exponent is uniform, not the size: 0 gives 0.01, 0.5 gives 1 and 1 gives 100. Tiny
  // entities are therefore as frequent as large ones.
  auto size = [&] { return std::pow(10.0, 4 * unit(rng) - 2); };  // 0.01 to 100
  auto def = Definition(1);
  def->members.push_back(Line(0, 0, 5, 0));
  def->members.push_back(Circle(2, 2, 1));
  def->members.push_back(Insertion(2, 1, 1, 0.5));
  def->members.push_back(Insertion(1, 3, 3));  // refers to itself
  doc.blocks.push_back(std::move(def));
  auto inner = Definition(2);
  inner->members.push_back(Text(0, 0, 3));
  inner->members.push_back(Point(4, 4));
  doc.blocks.push_back(std::move(inner));

  for (int i = 0; i < count; ++i) {
    const double x = pos(rng), y = pos(rng), s = size();
    // The kinds take turns, so 1000 entities hold about 111 of each.
    switch (i % 9) {
      case 0: doc.entities.push_back(Line(x, y, x + s * std::cos(angle(rng)), y + s * std::sin(angle(rng)))); break;
      case 1: doc.entities.push_back(Arc(x, y, s, angle(rng), angle(rng), 0.2 + unit(rng), angle(rng))); break;
      case 2: doc.entities.push_back(Point(x, y)); break;
      case 3: {
        auto t = std::make_unique<CDataMoji>("AB漢字", 0, x, y, s, s, angle(rng) * 50, 0, 0);
        if (i % 2 == 0) t->endX += s;  // an end point the next layout moves
        doc.entities.push_back(std::move(t));
        break;
      }
      case 4: doc.entities.push_back(Dimension(x, y, x + s, y + s / 3, 5, 5)); break;
      case 5:
        doc.entities.push_back(Solid({x, y}, {x + s, y}, {x + s, y + s / 2}, {x - s / 4, y + s}));
        break;
      case 6:
        doc.entities.push_back(CircleSolid(i % 2 == 0 ? 101 : 111, x, y, s, 0.3 + unit(rng), angle(rng), angle(rng),
                                           angle(rng)));
        break;
      case 7: doc.entities.push_back(Insertion(1 + i % 3, x, y, s / 10, angle(rng))); break;
      // The radius reaches 1000, while the centres lie within 200 of the origin, so some circles
      // surround the whole drawing.
      default: doc.entities.push_back(Circle(x, y, s * 10)); break;
    }
  }
}

/// Every test of every entity at (x, y), collected linearly.
std::vector<std::uint32_t> Answering(CJwwDoc& doc, double x, double y, double tolerance) {
  // This is the reference the index is measured against. One positive test is enough for an entity
  // to count, and the positions come out in ascending order.
  std::vector<std::uint32_t> positions;
  for (std::size_t i = 0; i < doc.entities.size(); ++i) {
    CData& e = *doc.entities[i];
    // The holders are new for each entity, so anything found in them comes from this entity alone.
    CHitList hits;
    CPickCandidates candidates;
    // SelectAtPoint sets or clears the flag of lines and arcs. It is put back below so that asking
    // leaves the drawing as it was for the next query.
    const auto flag = e.selected;
    const bool answers = e.HitTest(0, hits, x, y, tolerance, doc.blocks, true) > 0 ||
                         e.HitTest(kKeyShift, hits, x, y, tolerance, doc.blocks, true) > 0 ||
                         e.HitTestTakeoff(hits, x, y, tolerance, doc.blocks, true) > 0 ||
                         e.SelectAtPoint(hits, x, y, tolerance, doc.blocks, true) > 0 ||
                         e.CollectSnapCandidates(candidates, x, y, tolerance, doc.blocks) != nullptr ||
                         !candidates.empty();
    e.selected = flag;
    if (answers) positions.push_back(static_cast<std::uint32_t>(i));
  }
  return positions;
}

}  // namespace

// The index may name entities that no test confirms, but leaving out one that answers is an error.
// The two totals at the end keep the check honest in both directions.
TEST(PickIndex, NeverLeavesOutAnEntityThatWouldAnswer) {
  CJwwDoc doc;
  FillRandom(doc, 1000, 7);
  PickIndex index;
  index.Build(doc.entities, doc.blocks, 0);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(-220, 220), unit(0, 1);
  int answered = 0;
  std::size_t named = 0;
  for (int q = 0; q < 200; ++q) {
    // Cursors anywhere, and on entities' own points where tests succeed.
    double x = pos(rng), y = pos(rng);
    // Every second cursor moves to the end of a line or the start of a text if the chosen entity
    // is one; for other kinds it stays at its random place.
    if (q % 2 == 1) {
      const auto& e = *doc.entities[static_cast<std::size_t>(q * 7) % doc.entities.size()];
      if (const auto* line = dynamic_cast<const CDataSen*>(&e)) {
        x = line->endX;
        y = line->endY;
      } else if (const auto* text = dynamic_cast<const CDataMoji*>(&e)) {
        x = text->startX;
        y = text->startY;
      }
    }
    // Every third query has tolerance 0, and the others range from 0.01 to 10, again spread evenly
    // by exponent.
    const double tolerance = q % 3 == 0 ? 0.0 : std::pow(10.0, 3 * unit(rng) - 2);
    std::vector<std::uint32_t> found;
    index.Query(x, y, tolerance, found);
    // binary_search below is only valid on a sorted range, and the sorted order is also part of
    // what Query promises here.
    ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
    const std::vector<std::uint32_t> expected = Answering(doc, x, y, tolerance);
    answered += static_cast<int>(expected.size());
    named += found.size();
    for (std::uint32_t p : expected)
      ASSERT_TRUE(std::binary_search(found.begin(), found.end(), p))
          << "entity " << p << " (" << doc.entities[p]->ClassName() << ") answers at (" << x << ", " << y
          << ") within " << tolerance;
  }
  EXPECT_GT(answered, 100) << "the cursors must meet entities for the check to mean anything";
  // With 1000 entities the limit is 10000 positions over 200 queries, an average of 50 per query
  // or 5 percent of the drawing. An index that named everything would pass the loop above but fail
  // here.
  EXPECT_LT(named, 200u * doc.entities.size() / 20) << "the index must narrow the search";
}

TEST(PickIndex, DocumentOperationsAgreeWithALinearWalk) {
  CJwwDoc doc;
  FillRandom(doc, 1000, 3);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> pos(-200, 200);
  PickView view;
  view.reservedRect = {-1000, -1000, 0, 0};
  for (int q = 0; q < 100; ++q) {
    const double x = pos(rng), y = pos(rng), tolerance = q % 2 == 0 ? 2.0 : 8.0;
    CHitList indexed, linear;
    doc.CollectHitsAtPoint(0, indexed, x, y, tolerance, false);
    CollectHitsInList(linear, doc.entities, doc.blocks, x, y, tolerance);
    // Comparing the pointers in sequence checks the order as well as the set, so the index must
    // return hits in drawing order.
    ASSERT_EQ(std::vector<CData*>(indexed.begin(), indexed.end()), std::vector<CData*>(linear.begin(), linear.end()));

    // The search holder gets the same candidates, in the same order.
    CPickCandidates searched, walked;
    double sx = 0, sy = 0;
    doc.FindSearchPoint(searched, view, x, y, tolerance, {}, &sx, &sy);
    for (const auto& e : doc.entities) e->CollectSnapCandidates(walked, x, y, tolerance, doc.blocks);
    ASSERT_EQ(searched.pointEntityPoints.size(), walked.pointEntityPoints.size());
    ASSERT_EQ(searched.segments.size(), walked.segments.size());
    ASSERT_EQ(searched.arcs.size(), walked.arcs.size());
    for (std::size_t i = 0; i < walked.segments.size(); ++i) EXPECT_EQ(searched.segments[i].x1, walked.segments[i].x1);
    // The search may hold more points than the walk collects, so only a lower bound is checked,
    // and the walk's points must come first in the same order.
    ASSERT_GE(searched.points.size(), walked.points.size());
    for (std::size_t i = 0; i < walked.points.size(); ++i) EXPECT_EQ(searched.points[i].x, walked.points[i].x);
  }
}

TEST(PickIndex, FollowsTheDocumentsChanges) {
  CJwwDoc doc;
  // Both lines have the same coordinates, so only the order of the hits tells them apart. The raw
  // pointers stay valid while the list is reordered, as only the owning pointers move and not the
  // entities.
  CData* a = doc.entities.emplace_back(Line(0, 0, 10, 0)).get();
  CData* b = doc.entities.emplace_back(Line(0, 0, 10, 0)).get();
  CHitList hits;
  ASSERT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 0, 1, false), 2);
  EXPECT_EQ(hits[0], a);

  // Reordered: noticed without being told.
  std::reverse(doc.entities.begin(), doc.entities.end());
  // Collecting appends to the list, so the old hits must go before hits[0] can mean the first new
  // one.
  hits.Clear();
  doc.CollectHitsAtPoint(0, hits, 5, 0, 1, false);
  EXPECT_EQ(hits[0], b);

  // Removed and replaced: never a stale entity.
  doc.entities.erase(doc.entities.begin());
  // One entity leaves and one arrives, so the count is 2 as before; comparing sizes alone would
  // not reveal this change.
  doc.entities.push_back(Circle(100, 100, 5));
  hits.Clear();
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 0, 1, false), 1);
  EXPECT_EQ(hits[0], a);
  EXPECT_EQ(doc.PickAtPoint(0, hits, 105, 100, 1, true), 1);

  // Moved in place: the document is told.
  static_cast<CDataSen*>(a)->startY = static_cast<CDataSen*>(a)->endY = 50;
  // A coordinate changed inside an entity leaves the list of pointers exactly as it was, so
  // whoever makes such a change has to announce it.
  doc.InvalidatePickIndex();
  hits.Clear();
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 50, 1, false), 1);
  // Nothing lies at (5, 0) any more. The result is still 1 because the list was not cleared and
  // holds the hit from the call before: it counts the whole list, not what was added.
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 0, 1, false), 1);

  // A block definition changed: the insertion answers where it now shows.
  doc.blocks.push_back(Definition(4));
  doc.blocks[0]->members.push_back(Point(0, 0));
  doc.entities.push_back(Insertion(4, 200, 200));
  hits.Clear();
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 200, 200, 1, false), 1);
  // The point moves only within the definition. The insertion at (200, 200) is unchanged but now
  // shows it at (230, 200), so a change to a block needs the same announcement.
  static_cast<CDataTen&>(*doc.blocks[0]->members[0]).x = 30;
  doc.InvalidatePickIndex();
  hits.Clear();
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 230, 200, 1, false), 1);
}

// The extent computation lays texts out again and moves their end points;
// the index allows for that without being told.
TEST(PickIndex, TextsStayFoundAfterTheirLayoutMovesTheirEnd) {
  CJwwDoc doc;
  auto text = Text(0, 0, 4);  // box (0, 0)-(8, 3)
  // The end is pulled in from 8 to 1, so the text does not answer at x = 6 until ComputeExtent
  // lays it out again. The query in between makes sure the index has already been used with the
  // short end.
  text->endX = 1;
  CData* t = doc.entities.emplace_back(std::move(text)).get();
  CHitList hits;
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 6, 1, 0.1, false), 0);
  doc.ComputeExtent();
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 6, 1, 0.1, false), 1);
  EXPECT_EQ(hits[0], t);
}

TEST(PickIndex, OddCoordinatesAndTolerances) {
  CJwwDoc doc;
  doc.entities.push_back(Line(0, 0, std::nan(""), 1));
  doc.entities.push_back(Point(1e200, -1e200));
  doc.entities.push_back(Line(-1e150, 0, 1e150, 0));
  doc.entities.push_back(Point(3, 3));
  struct Query {
    double x, y, tolerance;
    std::size_t expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Infinite tolerance finds three of the four entities, and a cursor that is not a number finds
  // none. The huge coordinates must neither hide an entity nor bring in others.
  const Query queries[] = {{1e200, -1e200, 1, 1}, {5, 0, 1, 1}, {3, 3, inf, 3}, {std::nan(""), 0, 1, 0}};
  for (const Query& q : queries) {
    SCOPED_TRACE(q.x);
    CHitList indexed, linear;
    doc.CollectHitsAtPoint(0, indexed, q.x, q.y, q.tolerance, false);
    // The linear walk takes the same odd values, so the index has to agree with it on which
    // entities are hit and not only on their number.
    CollectHitsInList(linear, doc.entities, doc.blocks, q.x, q.y, q.tolerance);
    EXPECT_EQ(indexed.size(), q.expected);
    EXPECT_EQ(std::vector<CData*>(indexed.begin(), indexed.end()), std::vector<CData*>(linear.begin(), linear.end()));
  }
}

// The index tells about how many entities lie in a box, for sharing out
// the drawing of a picture; a long entity is shared along its length.
TEST(PickIndex, TellsAboutHowManyBoxesLieInABox) {
  PickIndex empty;
  CJwwDoc none;
  empty.Build(none.entities, none.blocks, 0);
  EXPECT_EQ(empty.BoxShareIn({-1e9, -1e9, 1e9, 1e9}), 0.0);

  CJwwDoc doc;
  // Integer division gives the row and the remainder the column, so the short lines form a block
  // of 10 by 10 with x and y from 0 to 9.
  for (int i = 0; i < 100; ++i) doc.entities.push_back(Line(i % 10, i / 10, i % 10 + 0.2, i / 10));
  doc.entities.push_back(Line(90, 90, 91, 90));
  PickIndex index;
  index.Build(doc.entities, doc.blocks, 0);
  EXPECT_NEAR(index.BoxShareIn({-1e9, -1e9, 1e9, 1e9}), 101, 1e-9);
  EXPECT_NEAR(index.BoxShareIn({-5, -5, 15, 15}), 100, 1e-9);
  EXPECT_NEAR(index.BoxShareIn({80, 80, 100, 100}), 1, 1e-9);
  // The lower half of the block of lines, the cells spread evenly.
  EXPECT_NEAR(index.BoxShareIn({-5, -5, 15, 4.5}), 50, 6);
  EXPECT_EQ(index.BoxShareIn({200, 200, 300, 300}), 0.0);
  // A box with a coordinate that is not a number, or with its corners the wrong way round, holds
  // nothing.
  EXPECT_EQ(index.BoxShareIn({std::nan(""), 0, 5, 5}), 0.0);
  EXPECT_EQ(index.BoxShareIn({5, 5, 0, 0}), 0.0);

  CJwwDoc across;
  across.entities.push_back(Line(0, 0, 100, 0));
  across.entities.push_back(Line(10, 10, 11, 10));
  // The same index is built again, and the 101 entities from before must no longer count.
  index.Build(across.entities, across.blocks, 0);
  // Half of the long line lies left of x = 50 and counts 0.5, and the short line counts 1. The
  // other box gets only the remaining half.
  EXPECT_NEAR(index.BoxShareIn({-10, -10, 50, 20}), 1.5, 0.05);
  EXPECT_NEAR(index.BoxShareIn({50, -10, 110, 20}), 0.5, 0.05);
}

}  // namespace pick_index_test
