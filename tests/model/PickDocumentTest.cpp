// Document loops of selection and picking: layer rules, protection, status
// texts, select all, block numbers, takeoff codes, hit collection and the
// toggles of a hit list.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PickTestEntities.h"
#include "model/CJwwDoc.h"
#include "model/HitList.h"
#include "support/RecordingSink.h"

namespace pick_document_test {
using namespace picktest;

namespace {

// Layers of group 0 used by the tests.
constexpr int kShownOnly = 1;
// These are layer numbers, not states; the fixture's constructor sets the states.
constexpr int kHidden = 2;
constexpr int kProtected = 3;

/// A drawing whose group 0 has a shown-only, a hidden and a protected layer
/// besides the editable ones.
class PickDoc : public ::testing::Test {
 protected:
  // State 1 means shown but not editable, and 0 means hidden. Protection is a separate flag, so
  // the protected layer keeps its default state and is blocked by that flag alone.
  PickDoc() {
    doc.LayerState[0][kShownOnly] = 1;
    doc.LayerState[0][kHidden] = 0;
    doc.LayerProtect[0][kProtected] = 1;
  }
  // Hands the entity to the drawing and returns a plain pointer, usable until the entity is
  // removed from doc.entities. The layer comes before the group here, while OnLayer takes the
  // group first.
  template <typename T>
  T* Add(std::unique_ptr<T> e, int layer = 0, int group = 0) {
    T* raw = e.get();
    doc.entities.push_back(OnLayer(std::move(e), group, layer));
    return raw;
  }

  CJwwDoc doc;
  testsupport::RecordingSink sink;
};

}  // namespace

TEST_F(PickDoc, InsideWindowAndCrossingWindow) {
  // Runs from x = 5 to x = 15 and so crosses the window's edge at x = 10: touched by the window
  // but not inside it.
  CData* partial = Add(Line(5, 5, 15, 5));
  CData* inside = Add(Line(2, 2, 8, 8));
  EXPECT_EQ(doc.SelectInsideRect(0, 0, 10, 10), 1);
  EXPECT_EQ(partial->selected, 0);
  EXPECT_EQ(inside->selected, 1);

  // Deselected first, since entities that are already selected count in the next call. The line
  // lies wholly inside and stays unselected, because only what meets the window's outline is
  // added.
  inside->selected = 0;
  EXPECT_EQ(doc.AddTouchingRect(0, 0, 10, 10), 1);
  EXPECT_EQ(partial->selected, 1);
  EXPECT_EQ(inside->selected, 0);

  // Corners in any order select the same.
  for (const auto& corners : std::vector<std::vector<double>>{{10, 10, 0, 0}, {10, 0, 0, 10}, {0, 10, 10, 0}}) {
    // Clearing both flags lets each corner order start alike. SelectInsideRect then selects the
    // inner line, which brings the touching count to 2.
    partial->selected = inside->selected = 0;
    EXPECT_EQ(doc.SelectInsideRect(corners[0], corners[1], corners[2], corners[3]), 1);
    EXPECT_EQ(inside->selected, 1);
    EXPECT_EQ(doc.AddTouchingRect(corners[0], corners[1], corners[2], corners[3]), 2) << "selected ones count";
    EXPECT_EQ(partial->selected, 1);
    EXPECT_EQ(inside->selected, 1);
  }
  EXPECT_TRUE(sink.status.empty());
}

TEST_F(PickDoc, ProtectedLayersAreCountedAndReported) {
  for (int i = 0; i < 3; ++i) Add(Point(1 + i, 1), kProtected);
  // Blocked through its group's flag instead of its layer's. With the three points above it makes
  // the 3 + 1 = 4 entities of the status text.
  CData* onProtectedGroup = Add(Point(5, 5), 0, 4);
  doc.GroupProtect[4] = 1;
  CData* free = Add(Point(4, 4));
  CData* shownOnly = Add(Point(6, 6), kShownOnly);
  shownOnly->selected = 1;

  EXPECT_EQ(doc.SelectInsideRect(0, 0, 10, 10), 1);
  EXPECT_EQ(free->selected, 1);
  EXPECT_EQ(onProtectedGroup->selected, 0);
  EXPECT_EQ(shownOnly->selected, 1) << "entities that are not editable keep their flags";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.entities[static_cast<std::size_t>(i)]->selected, 0);
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_EQ(sink.status[0], "[プロテクトレイヤの4個の図形は選択できませんでした]");

  sink.status.clear();
  // The free point at (4, 4) is about 1.41 from the centre, outside the radius of 1, and counts
  // only because it is selected. The protected count does not depend on the circle: the points at
  // (1, 1) to (3, 1) are far outside it and are still among the 4.
  EXPECT_EQ(doc.AddTouchingCircle(5, 5, 1), 1) << "the selected point counts";
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_EQ(sink.status[0], "[プロテクトレイヤの4個の図形は選択できませんでした]");
}

TEST_F(PickDoc, DimensionAndQuantityWindows) {
  CData* zero = Add(Dimension(1, 1, 5, 1, 0));
  // As a signed 32-bit number this code would be negative and fall below the lower bound of 1, so
  // the range has to be compared unsigned.
  CData* high = Add(Dimension(1, 2, 5, 2, 4000000000u));
  CData* outside = Add(Dimension(50, 1, 55, 1, 7));
  // The corners are given in reverse. Code 0 is below the range, and the third dimension has a
  // fitting code but lies outside the window.
  EXPECT_EQ(doc.SelectDimensionsInRect(10, 10, 0, 0, 1, 4294967295u), 1);
  EXPECT_EQ(zero->selected, 0);
  EXPECT_EQ(high->selected, 1);
  EXPECT_EQ(outside->selected, 0);

  auto quantity = Text(1, 1);
  quantity->textKind = 30000;
  auto unflagged = Text(1, 5);
  unflagged->textKind = 30000;
  // Both texts have kind 30000 and only this one gets the flag, so the kind alone does not make a
  // quantity.
  quantity->flags = 0x4000;
  CData* q = Add(std::move(quantity));
  CData* u = Add(std::move(unflagged));
  EXPECT_EQ(doc.SelectQuantityInRect(0, 0, 10, 10), 1);
  EXPECT_EQ(q->selected, 1);
  EXPECT_EQ(u->selected, 0);
}

TEST_F(PickDoc, PickAtPointFollowsShiftAndProtection) {
  CHitList hits;
  EXPECT_EQ(doc.PickAtPoint(0, hits, 0, 0, 1, true), 0);
  EXPECT_TRUE(sink.status.empty()) << "an empty drawing answers at once";

  CData* shownOnly = Add(Line(0, 0, 10, 0), kShownOnly);
  Add(Line(0, 0, 10, 0), kProtected);
  Add(Line(0, 0, 10, 0), kHidden);

  EXPECT_EQ(doc.PickAtPoint(0, hits, 5, 0, 1, true), 0);
  EXPECT_EQ(doc.PickAtPoint(kKeyControl, hits, 5, 0, 1, true), 0);
  EXPECT_TRUE(hits.empty());
  ASSERT_EQ(sink.status.size(), 2u);
  EXPECT_EQ(sink.status[1], "<<検索対象要素はありませんでした>>");

  // Shift lets the pick reach the shown-only layer, while the protected and hidden lines at the
  // same place still stay out.
  EXPECT_EQ(doc.PickAtPoint(kKeyShift, hits, 5, 0, 1, true), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], shownOnly);
  EXPECT_EQ(sink.status.back(), "要素を 1 個 選択しました");

  // The first editable hit ends the walk.
  CData* first = Add(Line(0, 0, 10, 0));
  Add(Line(0, 0, 10, 0));
  hits.Clear();
  EXPECT_EQ(doc.PickAtPoint(0, hits, 5, 0.5, 1, true), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], first);
  EXPECT_EQ(first->selected, 0);
}

TEST_F(PickDoc, PickTextAndDimension) {
  Add(Text(0, 0), kProtected);
  CData* text = Add(Text(0, 0));
  Add(Line(0, 0, 10, 0))->flags = 0x2000;
  CData* protectedDimension = Add(Dimension(0, 10, 10, 10), kProtected);
  Add(Dimension(0, 10, 10, 10), kShownOnly);

  CHitList hits;
  EXPECT_EQ(doc.PickTextAtPoint(hits, 1, 1, 0.1, true), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], text);

  hits.Clear();
  EXPECT_EQ(doc.PickDimensionAtPoint(hits, 5, 0, 1, true), 0) << "a takeoff line alone is no dimension";
  EXPECT_EQ(doc.PickDimensionAtPoint(hits, 5, 10, 1, true), 1) << "protection is not consulted";
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], protectedDimension);
  // These picks write no status text, not even the one that finds nothing.
  EXPECT_TRUE(sink.status.empty());
}

// Hidden and protected lines are never picked, as in every other pick.
TEST_F(PickDoc, SelectLineAtPointRespectsLayersAndDeselectsLinesBeforeTheHit) {
  // The walk follows the order of the list and clears each editable line or circle it passes until
  // it reaches a hit, so an entity's place in the list decides what happens to its flag.
  CData* before = Add(Line(100, 100, 110, 100));
  CData* arcBefore = Add(Circle(200, 200, 5));
  CData* hidden = Add(Line(0, 0, 10, 0), kHidden);
  CData* protectedLine = Add(Line(0, 0, 10, 0), kProtected);
  CData* target = Add(Line(0, 0, 10, 0));
  CData* after = Add(Line(100, 100, 110, 100));
  CData* text = Add(Text(100, 100));
  for (CData* e : {before, arcBefore, hidden, protectedLine, after, text}) e->selected = 1;

  CHitList hits;
  EXPECT_EQ(doc.SelectLineAtPoint(hits, 5, 0, 1, true), 1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], target);
  EXPECT_EQ(target->selected, 1);
  EXPECT_EQ(before->selected, 0);
  EXPECT_EQ(arcBefore->selected, 0);
  EXPECT_EQ(hidden->selected, 1);
  EXPECT_EQ(protectedLine->selected, 1);
  EXPECT_EQ(after->selected, 1);
  EXPECT_EQ(text->selected, 1);

  hits.Clear();
  // With no hit the walk runs to the end of the list, so the line behind the old target loses its
  // flag too. The text and the hidden line still keep theirs.
  EXPECT_EQ(doc.SelectLineAtPoint(hits, 500, 500, 1, true), 0);
  EXPECT_EQ(target->selected, 0);
  EXPECT_EQ(after->selected, 0);
  EXPECT_EQ(hidden->selected, 1);
  EXPECT_EQ(text->selected, 1);
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_EQ(sink.status[0], "<<検索対象要素はありませんでした>>");
}

// A pick that follows a pick with nothing else changed looks only at the
// lines the first one left selected; anything changed in between (another
// flag, the order of the list) makes it look at every line again.
TEST_F(PickDoc, SelectLineAtPointAfterAnotherPickDeselectsWhatTheFirstLeft) {
  enum class Between { Nothing, MiddleSelected, ALineInsertedInFront };
  struct Case {
    const char* name;
    bool lateSelectedBefore;
    double firstY;
    Between between;
    double secondY;
    int early, middle, late;  // flags after the second pick
  };
  // In "later line first" the second pick hits the front line at once and stops, so the late line
  // keeps its flag: 1, 0, 1. In "a line past both hits selected before" the second pick clears the
  // early line on its way and stops at the middle one, which gives 0, 1, 1.
  for (const Case c : {
           Case{"earlier line first", false, 0, Between::Nothing, 100, 0, 0, 1},
           Case{"later line first", false, 100, Between::Nothing, 0, 1, 0, 1},
           Case{"a line past both hits selected before", true, 0, Between::Nothing, 50, 0, 1, 1},
           Case{"another line selected between", false, 0, Between::MiddleSelected, 100, 0, 0, 1},
           Case{"a line inserted in front between", false, 0, Between::ALineInsertedInFront, 100, 0, 0, 1},
       }) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    // The count covers the whole program, so clearing the list above has to bring it back to 0
    // before a case starts.
    ASSERT_EQ(SelectedFlag::NonZero(), 0) << "no other selected entity in the program";
    CData* early = Add(Line(0, 0, 10, 0));
    CData* middle = Add(Line(0, 50, 10, 50));
    CData* late = Add(Line(0, 100, 10, 100));
    late->selected = c.lateSelectedBefore ? 1 : 0;
    CHitList hits;
    ASSERT_EQ(doc.SelectLineAtPoint(hits, 5, c.firstY, 1, true), 1);
    if (c.between == Between::MiddleSelected) middle->selected = 1;
    if (c.between == Between::ALineInsertedInFront) {
      // Moves the three lines one place back, so a position remembered from the first pick would
      // no longer fit.
      doc.entities.insert(doc.entities.begin(), OnLayer(Line(0, 200, 10, 200), 0, 0));
    }

    hits.Clear();
    ASSERT_EQ(doc.SelectLineAtPoint(hits, 5, c.secondY, 1, true), 1);
    EXPECT_EQ(early->selected, c.early);
    EXPECT_EQ(middle->selected, c.middle);
    EXPECT_EQ(late->selected, c.late);
  }
  doc.entities.clear();
}

TEST_F(PickDoc, SelectAllAndDeselectUneditable) {
  doc.blocks.push_back(Definition(1));
  doc.SelectAll(1);
  EXPECT_EQ(doc.blocks[0]->selected, 0) << "nothing happens on a drawing without entities";

  CData* plain = Add(Point(0, 0));
  CData* protectedPoint = Add(Point(0, 0), kProtected);
  CData* shownOnly = Add(Point(0, 0), kShownOnly);
  shownOnly->selected = 1;
  // Protection is not consulted here, and the shown-only point loses the flag it had. The block
  // definitions get the flag as well.
  doc.SelectAll(1);
  EXPECT_EQ(plain->selected, 1);
  EXPECT_EQ(protectedPoint->selected, 1);
  EXPECT_EQ(shownOnly->selected, 0);
  EXPECT_EQ(doc.blocks[0]->selected, 1);

  shownOnly->selected = 1;
  doc.DeselectUneditable();
  EXPECT_EQ(shownOnly->selected, 0);
  EXPECT_EQ(plain->selected, 1);
  doc.SelectAll(0);
  EXPECT_EQ(plain->selected, 0);
  EXPECT_EQ(doc.blocks[0]->selected, 0);
}

TEST_F(PickDoc, SelectBlocksByNumberMakesTheBlockTheSelection) {
  CData* seven = Add(Insertion(7));
  CData* sevenAgain = Add(Insertion(7, 10, 10));
  CData* other = Add(Insertion(8));
  CData* protectedSeven = Add(Insertion(7), kProtected);
  CData* line = Add(Line(0, 0, 1, 1));
  other->selected = line->selected = 1;
  // Insertions with another number are deselected, while the line is no insertion and keeps its
  // flag. The result counts the two editable insertions of block 7, not the protected one.
  EXPECT_EQ(doc.SelectBlocksByNumber(7, 1, 0), 2);
  EXPECT_EQ(seven->selected, 1);
  EXPECT_EQ(sevenAgain->selected, 1);
  EXPECT_EQ(other->selected, 0);
  EXPECT_EQ(protectedSeven->selected, 0);
  EXPECT_EQ(line->selected, 1);
}

TEST_F(PickDoc, SelectDimensionsByCodeIgnoresTheHighLineCodeBits) {
  CData* match = Add(Dimension(0, 0, 1, 0, 0x00012345, 20));
  CData* highBits = Add(Dimension(0, 0, 1, 0, 0xABC12345, 20));
  CData* bit16 = Add(Dimension(0, 0, 1, 0, 0x00002345, 20));
  CData* otherText = Add(Dimension(0, 0, 1, 0, 0x00012345, 21));
  CData* shownOnly = Add(Dimension(0, 0, 1, 0, 0x00012345, 20), kShownOnly);
  Add(Line(0, 0, 1, 1));

  // Bits 20 to 31 play no part: 0xFFF12345 and 0xABC12345 both come down to 0x12345, while 0x2345
  // differs in bit 16. The result is the number of editable dimensions looked at, 4, not the 2
  // that match; the line and the shown-only dimension are left out.
  EXPECT_EQ(doc.SelectDimensionsByCode(20, 0xFFF12345, 1, 1), 4);
  EXPECT_EQ(match->selected, 1);
  EXPECT_EQ(highBits->selected, 1);
  EXPECT_EQ(bit16->selected, 0);
  EXPECT_EQ(otherText->selected, 0);
  EXPECT_EQ(shownOnly->selected, 0);
  EXPECT_EQ(doc.SelectDimensionsByCode(20, 0x12345, 0, 0), 4) << "disabled: counted, unchanged";
  EXPECT_EQ(match->selected, 1);

  EXPECT_EQ(doc.SelectAllDimensions(0, 1, 1), 4);
  EXPECT_EQ(bit16->selected, 0) << "only the code -1 selects";
  EXPECT_EQ(doc.SelectAllDimensions(-1, 1, 1), 4);
  EXPECT_EQ(bit16->selected, 1);
  EXPECT_EQ(shownOnly->selected, 0);
}

TEST_F(PickDoc, CollectHitsAtPointInEitherDirection) {
  CData* a = Add(Line(0, 0, 10, 0));
  Add(Line(0, 0, 10, 0), kProtected);
  Add(Line(0, 0, 10, 0), kShownOnly);
  // With its centre at (5, 5) and a radius of 5, the circle passes through the picked point (5,
  // 0).
  CData* b = Add(Circle(5, 5, 5));
  Add(Line(50, 50, 60, 60));
  CData* c = Add(Text(4, -1));

  CHitList hits;
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 0, 0.5, false), 3);
  EXPECT_EQ((std::vector<CData*>(hits.begin(), hits.end())), (std::vector<CData*>{a, b, c}));
  // The last argument reverses the walk. The result is the length of the whole list, 3 + 3, and
  // entities already in it are added again.
  EXPECT_EQ(doc.CollectHitsAtPoint(0, hits, 5, 0, 0.5, true), 6) << "the list grows at its tail";
  EXPECT_EQ((std::vector<CData*>(hits.begin() + 3, hits.end())), (std::vector<CData*>{c, b, a}));
}

TEST_F(PickDoc, DimensionHitsByCodeRangeWhateverTheLayer) {
  CData* low = Add(Dimension(0, 0, 10, 0, 100), kHidden);
  Add(Dimension(0, 0, 10, 0, 25000));
  CData* line = Add(Line(0, 0, 10, 0));
  line->flags = 0x2000;
  CHitList hits;
  // The dimension on the hidden layer is found, the code 25000 lies above the range, and the
  // flagged line is no dimension.
  EXPECT_EQ(doc.CollectDimensionHitsInRange(hits, 5, 0, 1, 1, 19999), 1);
  EXPECT_EQ(hits[0], low);

  CHitList all;
  // No layer or type rule applies here, so both dimensions and the line count, the hidden one
  // included.
  EXPECT_EQ(CollectHitsInList(all, doc.entities, doc.blocks, 5, 0, 1), 3);
}

TEST(HitListToggles, KindsOrdersAndKeys) {
  CDataSen line1(0, 0, 1, 1), line2(0, 0, 1, 1);
  CDataMoji text1, text2;
  CDataSunpou dimension;
  // Builds the list afresh with the flags at 0, so no case depends on the one before. The entities
  // live on the stack and have to outlive the list, which holds pointers to them.
  auto list = [&] {
    CHitList hits;
    for (CData* e : std::vector<CData*>{&text1, &line1, &dimension, &line2, &text2}) {
      e->selected = 0;
      hits.Append(e);
    }
    return hits;
  };
  struct Case {
    const char* name;
    int (*toggle)(CHitList&);
    std::vector<CData*> toggled;
  };
  const Case cases[] = {
      {"first shape", ToggleFirstShape, {&line1}},
      {"last shape skips a trailing text", ToggleLastShape, {&line2}},
      {"all shapes, dimensions included", ToggleAllShapes, {&line1, &dimension, &line2}},
      {"first text", ToggleFirstText, {&text1}},
      {"last text", ToggleLastText, {&text2}},
      {"all texts", ToggleAllTexts, {&text1, &text2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CHitList hits = list();
    // The result is the new state, not a number of entities: toggling three shapes gives 1 as
    // well.
    EXPECT_EQ(c.toggle(hits), 1);
    for (CData* e : hits) {
      const bool expected = std::find(c.toggled.begin(), c.toggled.end(), e) != c.toggled.end();
      EXPECT_EQ(e->selected, expected ? 1 : 0);
    }
    EXPECT_EQ(c.toggle(hits), 0) << "a second toggle clears again";
  }

  struct KeyCase {
    const char* name;
    int keys;
    bool texts;
    std::vector<CData*> toggled;
  };
  const KeyCase keys[] = {
      {"no key: first shape", 0, false, {&line1}},
      {"shift: last shape", kKeyShift, false, {&line2}},
      {"control: all texts", kKeyControl, true, {&text1, &text2}},
      {"shift wins over control", kKeyShift | kKeyControl, true, {&text2}},
  };
  for (const KeyCase& c : keys) {
    SCOPED_TRACE(c.name);
    CHitList hits = list();
    ToggleByKeys(hits, c.texts, c.keys);
    for (CData* e : hits) {
      const bool expected = std::find(c.toggled.begin(), c.toggled.end(), e) != c.toggled.end();
      EXPECT_EQ(e->selected, expected ? 1 : 0);
    }
  }
  CHitList empty;
  EXPECT_EQ(ToggleAllShapes(empty), 0);
}

}  // namespace pick_document_test
