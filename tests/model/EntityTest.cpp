// Entity classes: defaults, copies, clones, assignment, the class registry,
// block renumbering and group/layer moves.

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/EntityRegistry.h"

namespace {

// The untouched selection extent is recognised by a minimum of DBL_MAX with zero width and height.
// The other extent is left out of this check, and the tests that care look at it themselves.
void ExpectDefaultHeader(const CData& e) {
  EXPECT_EQ(e.curveNumber, 0u);
  EXPECT_EQ(e.penStyle, 1);
  EXPECT_EQ(e.penColour, 1);
  EXPECT_EQ(e.penWidth, 1);
  EXPECT_EQ(e.layer, 0);
  EXPECT_EQ(e.layerGroup, 0);
  EXPECT_EQ(e.flags, 0);
  EXPECT_EQ(e.selected, 0);
  EXPECT_EQ(e.SelectionExtent().minX, DBL_MAX);
  EXPECT_EQ(e.SelectionExtent().minY, DBL_MAX);
  EXPECT_EQ(e.SelectionExtent().width, 0.0);
  EXPECT_EQ(e.SelectionExtent().height, 0.0);
}

// Each value differs from the default that ExpectDefaultHeader demands, so a field that a copy
// leaves out shows up as a difference. The two extents get different numbers as well, 1 to 4 and 5
// to 8, so they cannot be mistaken for each other.
void SetHeader(CData& e, std::uint32_t curve) {
  e.curveNumber = curve;
  e.penStyle = 5;
  e.penColour = 142;
  e.penWidth = 20;
  e.layer = 3;
  e.layerGroup = 7;
  e.flags = 0x2000;
  e.selected = 1;
  e.extent = {1, 2, 3, 4};
  e.SetSelectionExtent(EntityBox{5, 6, 7, 8});
}

// Neither extent is compared, because construction by copy, assignment and AssignBase treat them
// differently. Each test checks the extents it has a rule for.
void ExpectHeaderEq(const CData& a, const CData& b) {
  EXPECT_EQ(a.curveNumber, b.curveNumber);
  EXPECT_EQ(a.penStyle, b.penStyle);
  EXPECT_EQ(a.penColour, b.penColour);
  EXPECT_EQ(a.penWidth, b.penWidth);
  EXPECT_EQ(a.layer, b.layer);
  EXPECT_EQ(a.layerGroup, b.layerGroup);
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.selected, b.selected);
}

// The members are one line and one insertion of block 3, so a clone can be checked for order,
// class and values. The insertion's number is independent of the definition's own number, which
// the caller chooses.
std::unique_ptr<CDataList> MakeList(std::uint32_t number) {
  auto list = std::make_unique<CDataList>();
  list->blockNumber = number;
  list->name = "blk";
  list->drawnFlag = 1;
  list->timeStamp = 99;
  list->drawCounter = 4;
  list->members.push_back(std::make_unique<CDataSen>(0, 0, 10, 0));
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = 3;
  list->members.push_back(std::move(insertion));
  return list;
}

}  // namespace

TEST(EntityDefaults, EveryClassStartsWithTheDocumentedValues) {
  CDataTen ten;
  ExpectDefaultHeader(ten);
  EXPECT_EQ(ten.scale, 1.0);
  EXPECT_EQ(ten.pointCode, 0);

  CDataEnko circle;
  ExpectDefaultHeader(circle);
  EXPECT_EQ(circle.radius, 0.0);
  EXPECT_EQ(circle.arcAngle, 6.283185307179586);
  EXPECT_EQ(circle.flatness, 1.0);
  EXPECT_EQ(circle.fullCircle, 1);
  // Built from a centre the sweep is twice the drawing format's pi.
  CDataEnko fromCentre(1, 2, 5);
  // The two sweeps are about 1.4e-14 apart, several steps of a double near 6.28, so exact
  // comparison can tell them apart. A tolerance here would hide a mix-up of the two constants.
  EXPECT_EQ(fromCentre.arcAngle, 6.2831853071796);
  EXPECT_NE(fromCentre.arcAngle, circle.arcAngle);
  EXPECT_EQ(fromCentre.radius, 5.0);
  EXPECT_EQ(fromCentre.fullCircle, 1);

  CDataMoji text;
  ExpectDefaultHeader(text);
  EXPECT_EQ(text.sizeX, 3.0);
  EXPECT_EQ(text.sizeY, 3.0);
  EXPECT_EQ(text.fontName, "ＭＳ ゴシック");
  EXPECT_TRUE(text.text.empty());
  // Laid out at once: a zero-width box at the origin.
  EXPECT_EQ(text.startX, 0.0);
  EXPECT_EQ(text.endX, 0.0);
  EXPECT_EQ(text.endY, 0.0);
  EXPECT_EQ(text.extent.width, 0.0);
  EXPECT_EQ(text.extent.height, 0.0);

  CDataSunpou dim;
  ExpectDefaultHeader(dim);
  EXPECT_EQ(dim.sxfMode, 1);
  // The points inside a dimension start at scale 0, unlike a point made alone, which starts at 1.
  // Transform counts that 0 as 1 when it multiplies the mark size.
  for (const CDataTen& p : dim.points) EXPECT_EQ(p.scale, 0.0);

  CDataBlock block;
  EXPECT_EQ(block.scaleX, 1.0);
  EXPECT_EQ(block.scaleY, 1.0);
  EXPECT_EQ(block.angle, 0.0);

  // The solid is not passed to ExpectDefaultHeader, since it starts with 10 as both pen style and
  // pen colour.
  CDataSolid solid(CGeoPoint(0, 0), CGeoPoint(1, 0), CGeoPoint(1, 1), CGeoPoint(0, 1), 0x00FF00, 10);
  EXPECT_EQ(solid.penStyle, 10);
  EXPECT_EQ(solid.penColour, 10);
  EXPECT_EQ(solid.penWidth, 1);
  EXPECT_EQ(solid.rgb, 0x00FF00u);
  EXPECT_EQ(solid.corners[2].x, 1.0);
  EXPECT_EQ(solid.corners[2].y, 1.0);
}

// The expected extent width of 3 comes from the box {1, 2, 3, 4} in SetHeader, not from the line,
// which is only 2 wide. So it proves that the box was copied and not computed again. The selection
// extent of the source starts at 5, yet the copy is back at DBL_MAX.
TEST(EntityCopy, CopyTakesHeaderAndExtentButStartsANewSelectionExtent) {
  CDataSen line(1, 2, 3, 4);
  SetHeader(line, 77);
  CDataSen copy(line);
  ExpectHeaderEq(copy, line);
  EXPECT_EQ(copy.extent.width, 3.0);
  EXPECT_EQ(copy.SelectionExtent().minX, DBL_MAX);
  EXPECT_EQ(copy.endY, 4.0);
}

TEST(EntityCopy, AssignmentTakesHeaderAndFieldsButNotTheExtent) {
  CDataMoji source(std::string("abc"), 0, 10, 20, 4, 4, 0, 0, 0);
  SetHeader(source, 5);
  source.textKind = 3;
  CDataMoji target;
  // A marker value: the source's extent starts at 1 after SetHeader, so a 9 found afterwards shows
  // that assignment left the target's box alone.
  target.extent = {9, 9, 9, 9};
  target = source;
  ExpectHeaderEq(target, source);
  EXPECT_EQ(target.text, "abc");
  EXPECT_EQ(target.textKind, 3u);
  EXPECT_EQ(target.extent.minX, 9.0);

  // Assign (the slot) behaves the same; from another class only the header.
  CDataMoji viaSlot;
  viaSlot.Assign(source);
  EXPECT_EQ(viaSlot.text, "abc");
  CDataSen line(1, 1, 2, 2);
  // A line and a text share only the header, so the line takes pens, layer and flags but keeps its
  // own end point at 2.
  line.Assign(source);
  ExpectHeaderEq(line, source);
  EXPECT_EQ(line.endX, 2.0);
}

// An image text is a string starting with ^@BM, then the path and comma-separated numbers.
// ParseImage splits it into folder, full path and values, here 40 and 30, and returns false for
// ordinary text. Reading the values of a text without such fields gives zeros.
TEST(EntityCopy, ImageTextFieldsGoWithTheTextAndAreNotShared) {
  CDataMoji picture(std::string("^@BMC:\\pics\\a.png,40,30"), 0, 0, 0, 3, 3, 0, 0, 0);
  CDataMoji plain(std::string("abc"), 0, 0, 0, 3, 3, 0, 0, 0);
  EXPECT_FALSE(plain.ParseImage());
  EXPECT_EQ(plain.ImageValues()[0], 0.0);
  ASSERT_TRUE(picture.ParseImage());
  EXPECT_EQ(picture.ImageFolder(), "C:\\pics\\");
  EXPECT_EQ(picture.ImagePath(), "C:\\pics\\a.png");
  EXPECT_EQ(picture.ImageValues()[1], 30.0);

  CDataMoji copy = picture;
  // Writes to the copy only. If both texts used the same fields, the original's 40 would turn into
  // 1.
  copy.Image().values[0] = 1;
  EXPECT_EQ(picture.ImageValues()[0], 40.0);
  CDataMoji target = plain;
  target = picture;
  EXPECT_EQ(target.ImagePath(), picture.ImagePath());
  target = plain;  // a text without fields leaves none behind
  EXPECT_EQ(target.ImagePath(), "");
  EXPECT_EQ(target.ImageValues()[0], 0.0);

  // A text that is no longer an image text loses its names, keeps its numbers.
  picture.text = "abc";
  EXPECT_FALSE(picture.ParseImage());
  EXPECT_EQ(picture.ImagePath(), "");
  EXPECT_EQ(picture.ImageValues()[0], 40.0);
}

TEST(EntityCopy, CopyAttributesCarriesTheSelectedFlagAndNothingElse) {
  CDataSen source(0, 0, 1, 1);
  SetHeader(source, 12);
  CDataEnko target(5, 5, 5);
  // The target's extent stays at zero width although the source's box is 3 wide: the header is
  // carried over, the box and the radius are not.
  target.CopyAttributes(source);
  ExpectHeaderEq(target, source);
  EXPECT_EQ(target.selected, 1);
  EXPECT_EQ(target.extent.width, 0.0);
  EXPECT_EQ(target.radius, 5.0);

  CDataEnko base;
  // Unlike CopyAttributes and assignment, AssignBase takes the extent too, hence the height of 4
  // from SetHeader.
  base.AssignBase(source);
  ExpectHeaderEq(base, source);
  EXPECT_EQ(base.extent.height, 4.0);
}

TEST(EntityCopy, SelfAssignmentChangesNothing) {
  CDataSunpou dim;
  SetHeader(dim, 9);
  dim.text.text = "12.5";
  dim.line.endX = 100;
  CDataSunpou& alias = dim;
  dim = alias;
  dim.Assign(alias);
  EXPECT_EQ(dim.text.text, "12.5");
  EXPECT_EQ(dim.line.endX, 100.0);
  EXPECT_EQ(dim.curveNumber, 9u);

  auto list = MakeList(2);
  // Assigning a definition replaces its members with clones of the source's members. When source
  // and target are the same object, dropping the old members first would leave nothing to clone.
  list->Assign(*list);
  ASSERT_EQ(list->members.size(), 2u) << "a definition assigned to itself keeps its members";
  EXPECT_EQ(list->members[0]->ClassName(), std::string("CDataSen"));
  EXPECT_EQ(list->name, "blk");
}

TEST(EntityCopy, ListAssignReplacesMembersWithClones) {
  auto source = MakeList(4);
  SetHeader(*source, 1);
  CDataList target;
  // This point must be gone after the assignment: two members are expected, not three. The
  // selection extent set on the next line must be reset as well.
  target.members.push_back(std::make_unique<CDataTen>());
  target.SetSelectionExtent(EntityBox{1, 1, 1, 1});
  target.Assign(*source);
  ASSERT_EQ(target.members.size(), 2u);
  // Different addresses show that the target owns clones. Changing or deleting one definition's
  // members therefore cannot affect the other's.
  EXPECT_NE(target.members[0].get(), source->members[0].get());
  EXPECT_EQ(target.blockNumber, 4u);
  EXPECT_EQ(target.drawCounter, 4);
  EXPECT_EQ(target.timeStamp, 99u);
  EXPECT_EQ(target.SelectionExtent().minX, DBL_MAX);
  ExpectHeaderEq(target, *source);

  // A definition assigned from a definition among its own members.
  auto outer = MakeList(1);
  outer->members.push_back(MakeList(8));
  // The source is owned by the very member list that the assignment replaces. Its members and
  // fields must be taken before the old members are destroyed, or the reference would dangle
  // halfway through. The result is block 8 with two members, where outer had three.
  const CData& inner = *outer->members.back();
  outer->Assign(inner);
  EXPECT_EQ(outer->blockNumber, 8u);
  EXPECT_EQ(outer->members.size(), 2u);
}

// Everything is cloned through a base pointer, so a class that failed to clone as itself would
// show by its name. As with copy construction, the header goes along and the selection extent
// starts anew.
TEST(EntityClone, CloneKeepsTheClassAndListClonesAreDeep) {
  std::vector<std::unique_ptr<CData>> all;
  all.push_back(std::make_unique<CDataTen>());
  all.push_back(std::make_unique<CDataSen>());
  all.push_back(std::make_unique<CDataEnko>());
  all.push_back(std::make_unique<CDataMoji>());
  all.push_back(std::make_unique<CDataSunpou>());
  all.push_back(std::make_unique<CDataSolid>());
  all.push_back(std::make_unique<CDataBlock>());
  all.push_back(MakeList(1));
  for (const auto& e : all) {
    SCOPED_TRACE(e->ClassName());
    SetHeader(*e, 31);
    auto copy = e->Clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::string(copy->ClassName()), e->ClassName());
    ExpectHeaderEq(*copy, *e);
    EXPECT_EQ(copy->SelectionExtent().minX, DBL_MAX);
  }

  auto list = MakeList(6);
  auto copy = list->Clone();
  list.reset();  // deleting the original leaves the clone intact
  auto& cloned = dynamic_cast<CDataList&>(*copy);
  ASSERT_EQ(cloned.members.size(), 2u);
  EXPECT_EQ(dynamic_cast<CDataSen&>(*cloned.members[0]).endX, 10.0);
  EXPECT_EQ(dynamic_cast<CDataBlock&>(*cloned.members[1]).blockNumber, 3u);
}

// Names match only in full and with the same case: a shortened, lengthened or lower-case name
// yields null, and so do the empty name and the base class CData.
TEST(EntityRegistry, CreatesEveryEntityClassByName) {
  for (const char* name :
       {"CDataTen", "CDataSen", "CDataEnko", "CDataMoji", "CDataSunpou", "CDataSolid", "CDataBlock", "CDataList"}) {
    SCOPED_TRACE(name);
    auto e = CreateEntityByClassName(name);
    ASSERT_TRUE(e);
    EXPECT_EQ(std::string(e->ClassName()), name);
  }
  for (const char* name : {"", "CData", "CDataSe", "CDataSenX", "cdatasen", "CObject"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(CreateEntityByClassName(name));
  }
}

// A pair holds the new number first, then the old one. Applying the pairs of the first table one
// after another would turn 3 into 5 and then 5 into 7. The second table has the same pairs in the
// other order, and both must give 3 to 5 and 5 to 7.
TEST(EntityBlocks, RenumberReplacesEachNumberAtMostOnce) {
  const std::vector<std::vector<BlockRenumbering>> tables = {
      {{5, 3}, {7, 5}},
      {{7, 5}, {5, 3}},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table[0].newNumber);
    BlockList blocks;
    CDataList definition;
    definition.blockNumber = 5;
    auto nested = std::make_unique<CDataBlock>();
    nested->blockNumber = 3;
    definition.members.push_back(std::move(nested));
    definition.members.push_back(std::make_unique<CDataSen>());
    CDataBlock three, five, nine;
    three.blockNumber = 3;
    five.blockNumber = 5;
    nine.blockNumber = 9;
    // The definition changes its own number from 5 to 7 and passes the table on to its members, so
    // the nested insertion goes from 3 to 5. The line among the members has no block number.
    for (CData* e : std::initializer_list<CData*>{&three, &five, &nine, &definition}) e->RenumberBlocks(table, blocks);
    EXPECT_EQ(three.blockNumber, 5u);
    EXPECT_EQ(five.blockNumber, 7u);
    EXPECT_EQ(nine.blockNumber, 9u) << "a number in no pair keeps its value";
    EXPECT_EQ(definition.blockNumber, 7u);
    EXPECT_EQ(dynamic_cast<CDataBlock&>(*definition.members[0]).blockNumber, 5u);
  }
}

// Moving a position takes it out and puts it back at the target, and those between close up by one
// towards the gap. For 2 to 5, position 3 becomes 2, 4 becomes 3 and 5 becomes 4, while 1 and 6
// stay. Moving down shifts the others up instead.
TEST(EntityLayers, GroupAndLayerMovesShiftThePositionsBetween) {
  struct Case {
    int from, to;
    std::vector<std::pair<int, int>> mapping;  // old position -> new
  };
  const Case cases[] = {
      {2, 5, {{2, 5}, {3, 2}, {4, 3}, {5, 4}, {1, 1}, {6, 6}, {15, 15}}},
      {5, 2, {{5, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 1}, {6, 6}}},
      {0, 15, {{0, 15}, {1, 0}, {15, 14}}},
      {4, 4, {{4, 4}, {3, 3}, {5, 5}}},
  };
  for (const Case& c : cases) {
    for (auto [before, after] : c.mapping) {
      SCOPED_TRACE(testing::Message() << c.from << "->" << c.to << " at " << before);
      CDataSen e;
      // Group and layer start at the same position, so one mapping serves both moves, and the
      // check between them shows that MoveGroup leaves the layer alone.
      e.layerGroup = static_cast<std::uint16_t>(before);
      e.layer = static_cast<std::uint16_t>(before);
      e.MoveGroup(c.from, c.to);
      EXPECT_EQ(e.layerGroup, after);
      EXPECT_EQ(e.layer, before);
      e.MoveLayer(c.from, c.to);
      EXPECT_EQ(e.layer, after);
    }
  }
}

TEST(EntityPoints, StoredStyleFollowsThePointCode) {
  CDataTen point;
  // A leftover style that must be overwritten: code 0 gives style 1 whatever was there before, and
  // code 5 gives style 100.
  point.penStyle = 7;
  point.SetStyleFromPointCode();
  EXPECT_EQ(point.penStyle, 1);
  point.pointCode = 5;
  point.SetStyleFromPointCode();
  EXPECT_EQ(point.penStyle, 100);
}
