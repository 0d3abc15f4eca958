// Insertion of new entities into the application document: current pen
// and text style, write layer, placement, and one commit per edit.

#include <gtest/gtest.h>

#include <memory>

#include "FakeDocumentHost.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"

namespace {

// Runs each way of adding an entity against a document that takes its templates from a
// FakeDocumentHost, and compares what is stored with what was passed in. The constructor sets pen
// values that differ from those of a new entity, so a copied pen can be told from an untouched
// one. The members' order matters: doc is built with the address of host, so host comes first and
// is destroyed last.
class InsertionTest : public ::testing::Test {
 protected:
  InsertionTest() : doc(&host) {
    host.pen.penColour = 5;
    host.pen.penStyle = 2;
    host.pen.penWidth = 7;
    host.pen.curveNumber = 99;
    host.pen.layerGroup = 9;  // the write layer wins over the template's
  }
  const CDataSen& LineAt(std::size_t i) const { return static_cast<const CDataSen&>(*doc.entities[i]); }

  FakeDocumentHost host;
  CTORMELINDoc doc;
};

TEST_F(InsertionTest, AddEntityAtOriginKeepsCoordinatesAndLayer) {
  auto line = std::make_unique<CDataSen>(1, 2, 3, 4);
  line->layerGroup = 7;
  line->layer = 8;
  CData* added = doc.AddEntity(std::move(line), 0, 0, 0);
  // The document now owns the line, and the returned pointer refers to the stored entity, so it
  // must not be deleted by the caller.
  ASSERT_EQ(added, doc.entities.back().get());
  EXPECT_EQ(LineAt(0).startX, 1);
  EXPECT_EQ(LineAt(0).endY, 4);
  EXPECT_EQ(added->layerGroup, 7);
  EXPECT_EQ(added->layer, 8);
  EXPECT_EQ(added->penColour, 1);

  // The point passed along is moved to the origin: start (100, 50) becomes (0, 0) and end x
  // becomes 110 - 100 = 10.
  doc.AddEntity(std::make_unique<CDataSen>(100, 50, 110, 50), 100, 50, 0);
  EXPECT_EQ(LineAt(1).startX, 0);
  EXPECT_EQ(LineAt(1).startY, 0);
  EXPECT_EQ(LineAt(1).endX, 10);
}

TEST_F(InsertionTest, CurrentPenAndWriteLayer) {
  doc.SetWriteLayer(3, 5);
  CData* added = doc.AddEntityWithCurrentPen(std::make_unique<CDataSen>(0, 0, 1, 0), 0, 0, 0);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->layerGroup, 3);
  EXPECT_EQ(added->layer, 5);
  EXPECT_EQ(added->penColour, 5);
  EXPECT_EQ(added->penStyle, 2);
  EXPECT_EQ(added->penWidth, 7);
  EXPECT_EQ(added->curveNumber, 99u);

  // The last two arguments scale x and y separately: the end (2, 1) becomes (2 * 2, 1 * 3) = (4,
  // 3).
  CData* scaled = doc.AddEntityWithCurrentPen(std::make_unique<CDataSen>(1, 1, 2, 1), 0, 0, 0, 2, 3);
  EXPECT_EQ(static_cast<CDataSen*>(scaled)->endX, 4);
  EXPECT_EQ(static_cast<CDataSen*>(scaled)->endY, 3);

  CData* solid = doc.AddSolidEntity(std::make_unique<CDataSolid>(), 0, 0, 0);
  // A solid does not take the template's colour 5 but gets 10, while style and write layer come
  // from the same sources as for a line.
  EXPECT_EQ(solid->penColour, 10);
  EXPECT_EQ(solid->penStyle, 2);
  EXPECT_EQ(solid->layer, 5);

  // This call takes no reference point, so the coordinates stay as they are and only the layer is
  // set.
  CData* plain = doc.AddEntityToWriteLayer(std::make_unique<CDataSen>(7, 7, 8, 8));
  EXPECT_EQ(plain->layerGroup, 3);
  EXPECT_EQ(plain->layer, 5);
  EXPECT_EQ(plain->penColour, 1) << "no pen copied";
  EXPECT_EQ(static_cast<CDataSen*>(plain)->startX, 7);
}

TEST_F(InsertionTest, TextTakesTemplateAndTextKindButKeepsItsPositionAndString) {
  host.textStyle.fontName = "Template Font";
  host.textStyle.sizeX = 9;
  host.textStyle.sizeY = 8;
  host.textStyle.penColour = 3;
  // The template carries a string of its own, so copying the style wholesale over the new text
  // would show at once.
  host.textStyle.text = "template";
  doc.TextKindWidth[5] = 5.5;
  doc.TextKindHeight[5] = 6.5;
  doc.TextKindColor[5] = 7;
  struct Case {
    const char* name;
    int kindNumber;
    double sizeX, sizeY;
    std::uint16_t colour;
  } cases[] = {
      {"10005 is kind 5", 10005, 5.5, 6.5, 7},
      {"12 counts as kind 1", 12, 1, 1, 1},
      {"0 keeps the template", 0, 9, 8, 3},
      {"negative keeps the template", -3, 9, 8, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.textKind = c.kindNumber;
    // Size 3 matches neither the template nor any expected kind, so a size that was not replaced
    // fails in every case.
    auto text = std::make_unique<CDataMoji>("配管 20A", 0, 10, 20, 3, 3, 0, 0, 0);
    CDataMoji* t = doc.AddTextWithCurrentStyle(std::move(text), 0, 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "配管 20A");
    EXPECT_EQ(t->startX, 10);
    EXPECT_EQ(t->startY, 20);
    EXPECT_EQ(t->fontName, "Template Font");
    EXPECT_EQ(t->sizeX, c.sizeX);
    EXPECT_EQ(t->sizeY, c.sizeY);
    EXPECT_EQ(t->penColour, c.colour);
    EXPECT_GT(t->endX, 10) << "measured again";
  }
}

TEST_F(InsertionTest, RectangleSidesInOrderAsOneEdit) {
  // The level count is taken first so that the check below depends only on what the rectangle
  // adds.
  const std::size_t levels = doc.History().UndoCount();
  CData* last = doc.AddRectangle(0, 0, 10, 5, 0, 0, 0);
  ASSERT_EQ(doc.entities.size(), 4u);
  EXPECT_EQ(last, doc.entities[3].get());
  // Each side starts where the one before ended: up the left, along the top, down the right and
  // back along the bottom.
  const double expected[4][4] = {{0, 0, 0, 5}, {0, 5, 10, 5}, {10, 5, 10, 0}, {10, 0, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LineAt(i).startX, expected[i][0]);
    EXPECT_EQ(LineAt(i).startY, expected[i][1]);
    EXPECT_EQ(LineAt(i).endX, expected[i][2]);
    EXPECT_EQ(LineAt(i).endY, expected[i][3]);
    EXPECT_EQ(LineAt(i).penColour, 5);
  }
  // Four entities make one undo level and one view update, so a single undo step covers the whole
  // rectangle.
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.updates.size(), 1u);
}

TEST_F(InsertionTest, WithoutAMainFrameTheInsertionsThatNeedItRefuse) {
  // This document has no host, so there is no pen or text style to copy. The refusal has to come
  // before anything is stored or marked as modified.
  CTORMELINDoc bare;
  EXPECT_EQ(bare.AddEntityWithCurrentPen(std::make_unique<CDataSen>(), 0, 0, 0), nullptr);
  EXPECT_EQ(bare.AddSolidEntity(std::make_unique<CDataSolid>(), 0, 0, 0), nullptr);
  EXPECT_EQ(bare.AddTextWithCurrentStyle(std::make_unique<CDataMoji>(), 0, 0, 0), nullptr);
  EXPECT_EQ(bare.AddRectangle(0, 0, 1, 1, 0, 0, 0), nullptr);
  EXPECT_TRUE(bare.entities.empty());
  EXPECT_FALSE(bare.IsModified());
  // These two calls need no template and therefore work without a host.
  EXPECT_NE(bare.AddEntity(std::make_unique<CDataSen>(), 0, 0, 0), nullptr);
  EXPECT_NE(bare.AddEntityToWriteLayer(std::make_unique<CDataSen>()), nullptr);
  EXPECT_EQ(bare.entities.size(), 2u);
}

}  // namespace
