// Summary queries of the document: fonts, texts, image paths, takeoff codes,
// dimensions, block counts and segments.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/GeoRecords.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"

namespace {

// Builds a dimension whose three codes sit on different parts: the line, the first of its points
// and the text. Each query below reads its code from one of these parts, so a test can vary one
// and keep the others fixed. Calls that give no layer land on group 1, layer 2, which is where
// most of the queries look.
std::unique_ptr<CDataSunpou> Takeoff(std::uint32_t lineCode, std::uint32_t pointCode, std::uint32_t textCode,
                                     const char* text, int group = 1, int layer = 2) {
  auto d = std::make_unique<CDataSunpou>();
  d->layerGroup = static_cast<std::uint16_t>(group);
  d->layer = static_cast<std::uint16_t>(layer);
  d->line.curveNumber = lineCode;
  d->points[0].curveNumber = pointCode;
  d->text.curveNumber = textCode;
  d->text.text = text;
  return d;
}

using Codes = std::vector<std::uint32_t>;

// CollectFontNames returns 0 even though it fills in two names, so the list is the result here and
// the return value is no count. The other two collectors do return the number of entries they add.
TEST(Queries, FontNamesSkipImageTextsAndDuplicates) {
  CJwwDoc doc;
  doc.entities.push_back(std::make_unique<CDataMoji>("a", 0, 0, 0, 3, 3, 0, 0, 0));
  doc.entities.push_back(std::make_unique<CDataMoji>("b", 0, 0, 0, 3, 3, 0, 0, 0));
  auto picture = std::make_unique<CDataMoji>("^@BMimg/p.bmp,10,10", 0, 0, 0, 3, 3, 0, 0, 0);
  // A font that no other text uses: it would show up as a third name if image texts were not
  // skipped.
  picture->fontName = "Other";
  doc.entities.push_back(std::move(picture));
  auto dim = Takeoff(1, 0, 0, "1.0");
  dim->text.fontName = "DimFont";
  doc.entities.push_back(std::move(dim));

  std::vector<std::string> fonts;
  EXPECT_EQ(doc.CollectFontNames(fonts), 0);
  EXPECT_EQ(fonts, (std::vector<std::string>{"ＭＳ ゴシック", "DimFont"}));

  std::vector<std::string> texts;
  EXPECT_EQ(doc.CollectTexts(texts), 3);
  EXPECT_EQ(texts.size(), 3u);

  std::vector<std::string> folders, paths;
  // The path is the part between the leading ^@BM and the first comma. The folder keeps its
  // trailing slash, so "img/p.bmp" gives "img/".
  EXPECT_EQ(doc.CollectImagePaths(folders, paths), 1);
  EXPECT_EQ(folders, std::vector<std::string>{"img/"});
  EXPECT_EQ(paths, std::vector<std::string>{"img/p.bmp"});
}

TEST(Queries, TakeoffCodesOfOneLayer) {
  CJwwDoc doc;
  doc.entities.push_back(Takeoff(100, 7, 500, "1.5"));
  doc.entities.push_back(Takeoff(100, 8, 501, "2.5"));
  doc.entities.push_back(Takeoff(200, 7, 500, "3.5"));
  doc.entities.push_back(Takeoff(300, 7, 500, "4.5", 1, 3));  // other layer
  auto wiring = Takeoff(400, 9, 502, "5.5");
  // The flags belong to the dimension itself, not to its line or text. They keep code 400 out of
  // CollectCodesInRange, while CollectCodePairs and CollectDimensions still take this dimension.
  wiring->flags = 5;
  doc.entities.push_back(std::move(wiring));
  doc.entities.push_back(Takeoff(2500000000u, 9, 503, "6.5"));

  Codes codes, pointCodes;
  // Layer 2 holds the line codes 100, 100, 200, 400 and 2500000000. The repeat merges, 400 drops
  // out by its flags and the last lies above 29999, which leaves two. Point code 8 comes only with
  // the repeated 100 and is not taken; 7 comes with both 100 and 200 and is listed once.
  EXPECT_EQ(doc.CollectCodesInRange(1, 2, 1, 29999, codes, pointCodes), 2);
  EXPECT_EQ(codes, (Codes{100, 200}));
  EXPECT_EQ(pointCodes, (Codes{7})) << "point code of the first dimension of a new line code only";

  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  // A pair counts as new when either half differs, so (100, 7) and (100, 8) both stay. With 200,
  // 400 and 2500000000 that makes five.
  EXPECT_EQ(doc.CollectCodePairs(1, 2, 1, 2999999999u, pairs), 5);
  EXPECT_EQ(pairs.front(), std::make_pair(100u, 7u));
  EXPECT_EQ(pairs[1], std::make_pair(100u, 8u));
  EXPECT_EQ(pairs.back(), std::make_pair(2500000000u, 9u)) << "unsigned range above 2^31";

  Codes textCodes;
  EXPECT_EQ(doc.CollectTextCodes(1, 2, 100, textCodes), 2);
  EXPECT_EQ(textCodes, (Codes{500, 501}));
  Codes bySub;
  // The subcode is the code of the dimension's first point: 8 singles out the second of the two
  // dimensions with line code 100.
  EXPECT_EQ(doc.CollectTextCodesBySubcode(1, 2, 100, 8, bySub), 1);
  EXPECT_EQ(bySub, (Codes{501}));

  std::vector<std::string> texts;
  // The text code comes before the line code in these two calls. The second call appends to the
  // list the first one filled, and each returns only the number it added itself.
  EXPECT_EQ(doc.CollectDimensionTexts(1, 2, 500, 100, texts), 1);
  EXPECT_EQ(doc.CollectDimensionTextsBySubcode(1, 2, 500, 200, 7, texts), 1);
  EXPECT_EQ(texts, (std::vector<std::string>{"1.5", "3.5"}));

  Codes lineCodes;
  EXPECT_EQ(doc.CollectLineCodes(1, 3, lineCodes), 1);
  EXPECT_EQ(lineCodes, (Codes{300}));

  std::vector<const CDataSunpou*> dims;
  // Dimensions come back in document order and without merging, so index 2 is the third one added.
  // The five include the one with flags 5; only the one on layer 3 is left out.
  EXPECT_EQ(doc.CollectDimensions(1, 2, dims), 5);
  EXPECT_EQ(dims[2]->text.text, "3.5");
}

TEST(Queries, LineWidthsWithoutDuplicatesAndByColour) {
  CJwwDoc doc;
  for (auto [width, colour] : {std::pair{5, 1}, {5, 2}, {7, 2}}) {
    auto d = Takeoff(1, 0, 0, "");
    d->line.penWidth = static_cast<std::uint16_t>(width);
    d->line.penColour = static_cast<std::uint16_t>(colour);
    doc.entities.push_back(std::move(d));
  }
  Codes widths;
  EXPECT_EQ(doc.CollectLineWidths(1, 2, widths), 2);
  EXPECT_EQ(widths, (Codes{5, 7}));
  Codes byColour;
  // Colour 2 leaves out the first dimension, but the second brings the same width 5 along, so both
  // widths remain.
  EXPECT_EQ(doc.CollectLineWidthsByColour(1, 2, 2, byColour), 2);
  EXPECT_EQ(byColour, (Codes{5, 7}));
}

TEST(Queries, FlaggedTextsOfOneLayerAreNoDimensionValues) {
  // Jw_cad writes its dimension values with the quantity bit and the
  // dimension text bit: they are not collected.
  CJwwDoc doc;
  for (std::uint16_t flags : {0x4000, 0x0010, 0x4010, 0x4810, 0x4800}) {
    auto t = std::make_unique<CDataMoji>("q", 0, 0, 0, 3, 3, 0, 0, 0);
    t->flags = flags;
    t->layerGroup = 2;
    doc.entities.push_back(std::move(t));
  }
  std::vector<const CDataMoji*> found;
  // The text must have bit 0x4000 and must not have bit 0x0010. That rules out 0x0010, 0x4010 and
  // 0x4810 and leaves the first and last texts; the extra bit 0x0800 in 0x4800 does no harm.
  doc.CollectFlaggedTexts(2, 0, 0x4000, found);
  EXPECT_EQ(found, (std::vector<const CDataMoji*>{static_cast<const CDataMoji*>(doc.entities[0].get()),
                                                  static_cast<const CDataMoji*>(doc.entities[4].get())}));
}

TEST(Queries, BlockInstancesCountByTheInsertionsLayerAndNestedOnes) {
  CJwwDoc doc;
  auto door = std::make_unique<CDataList>();
  door->blockNumber = 1;
  door->name = "Door";
  doc.blocks.push_back(std::move(door));
  auto room = std::make_unique<CDataList>();
  room->blockNumber = 2;
  room->name = "Room";
  auto nested = std::make_unique<CDataBlock>();
  nested->blockNumber = 1;
  room->members.push_back(std::move(nested));  // on layer (0, 0)
  doc.blocks.push_back(std::move(room));

  auto onLayer = std::make_unique<CDataBlock>();
  onLayer->blockNumber = 1;
  doc.entities.push_back(std::move(onLayer));
  auto elsewhere = std::make_unique<CDataBlock>();
  elsewhere->blockNumber = 1;
  elsewhere->layer = 4;
  doc.entities.push_back(std::move(elsewhere));
  auto roomInsert = std::make_unique<CDataBlock>();
  roomInsert->blockNumber = 2;
  doc.entities.push_back(std::move(roomInsert));

  int doors = 0;
  // The insertion in the drawing gives one, the one on layer 4 none, and the Room insertion one
  // more through its member.
  doc.CountBlockInstances(0, 0, "Door", doors);
  EXPECT_EQ(doors, 2) << "the direct insertion and the one inside Room; not the one on layer 4";
  int rooms = 0;
  doc.CountBlockInstances(0, 0, "Room", rooms);
  EXPECT_EQ(rooms, 1);
}

TEST(Queries, ArcsBecomeChordsAndShortArcsReachPastTheirEnds) {
  std::vector<CGeoLine> segments;
  CDataEnko half(0, 0, 10);
  half.fullCircle = 0;
  half.arcAngle = kGeoPi;
  half.CollectSegments(segments);
  // 180 degrees in 40 chords is 4.5 degrees a chord; the quarter turns below get 20 chords of the
  // same step.
  EXPECT_EQ(segments.size(), 40u);
  EXPECT_NEAR(segments.front().x1, 10, 1e-9) << "not prolonged: a half turn is not short";

  segments.clear();
  CDataEnko quarter(0, 0, 10);
  quarter.fullCircle = 0;
  quarter.arcAngle = kGeoPi / 2;
  quarter.CollectSegments(segments);
  ASSERT_EQ(segments.size(), 20u);
  EXPECT_LT(segments.front().y1, -1.0) << "first chord reaches below the start (10, 0)";
  EXPECT_NEAR(segments.front().x2, segments[1].x1, 1e-12) << "inner end stays on the arc";
  EXPECT_LT(segments.back().x2, -1.0) << "last chord reaches left of the end (0, 10)";

  segments.clear();
  CDataEnko ellipticQuarter(0, 0, 10);
  // The value 2 marks an elliptic arc, which must be treated as open and not as a full ellipse.
  ellipticQuarter.fullCircle = 2;
  ellipticQuarter.flatness = 0.5;
  ellipticQuarter.arcAngle = kGeoPi / 2;
  ellipticQuarter.CollectSegments(segments);
  ASSERT_EQ(segments.size(), 20u);
  EXPECT_LT(segments.front().y1, -0.5) << "an elliptic arc's first chord reaches past its start too";
  EXPECT_LT(segments.back().x2, -1.0) << "and its last chord past its end (0, 5)";

  CJwwDoc doc;
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 1));
  auto circle = std::make_unique<CDataEnko>(0, 0, 1);
  // Only the circle is selected, so the last query must leave out the line.
  circle->selected = 1;
  doc.entities.push_back(std::move(circle));
  doc.entities.push_back(std::make_unique<CDataEnko>(0, 0, 0.0005));
  std::vector<CGeoLine> circleChords;
  CDataEnko(0, 0, 1).CollectSegments(circleChords);
  EXPECT_GE(circleChords.size(), 80u);
  segments.clear();
  doc.CollectSegments(segments);
  // The line gives one segment and the unit circle its chords; the third entity has radius 0.0005
  // and adds none.
  EXPECT_EQ(segments.size(), 1 + circleChords.size()) << "a radius below 0.001 gives nothing";
  segments.clear();
  doc.CollectSelectedSegments(segments);
  EXPECT_EQ(segments.size(), circleChords.size());
}

}  // namespace
