// "レイヤの設定" and "グループレイヤの設定" without their windows: the rows
// of the snapshot, the click rules, and the pen tree.
#include <gtest/gtest.h>

#include <memory>

#include "document/LayerLists.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"

namespace {

// Builds a short line on the given group and layer. The casts narrow the int arguments to the
// entity's 16-bit fields. The geometry is the same for all of them, since these tests look at
// group, layer and colour alone.
std::unique_ptr<CDataSen> Line(int group, int layer, int colour) {
  auto line = std::make_unique<CDataSen>(0, 0, 1, 1);
  line->layerGroup = static_cast<std::uint16_t>(group);
  line->layer = static_cast<std::uint16_t>(layer);
  line->penColour = static_cast<std::uint16_t>(colour);
  return line;
}

// Gives the tests a drawing whose counts tell the lists apart: group 2 holds two lines on layer 1
// and one on layer 7, while group 0 holds one, also on layer 1. A layer list that ignored the
// group would count three on layer 1 instead of two.
class LayerListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The write group and layer are set before SaveLayerState, because the models take the write
    // row from the snapshot and not from the drawing.
    doc.SetWriteLayer(2, 4);
    doc.entities.push_back(Line(2, 1, 3));
    doc.entities.push_back(Line(2, 1, 5));
    doc.entities.push_back(Line(2, 7, 1));
    doc.entities.push_back(Line(0, 1, 1));
    snapshot = doc.SaveLayerState();
  }
  CJwwDoc doc;
  LayerStateSnapshot snapshot;
};

TEST_F(LayerListsTest, RowsShowTheWriteGroupsLayersOrTheGroupsWithTheirCounts) {
  // Layers lie in one flat array at 16 * group + layer, so layer 1 of group 2 is element 33.
  snapshot.layerName[16 * 2 + 1] = "給水";
  snapshot.layerProtect[16 * 2 + 1] = 2;
  LayerListModel layers(snapshot, doc, false);
  EXPECT_EQ(layers.Headings()[0], "ﾚｲﾔ名");
  EXPECT_EQ(layers.Text(1, LayerListModel::kName), "給水");
  EXPECT_EQ(layers.Text(1, LayerListModel::kProtect), "－固定－");
  EXPECT_EQ(layers.Text(1, LayerListModel::kCount), "2");
  EXPECT_EQ(layers.Text(7, LayerListModel::kCount), "1");
  EXPECT_EQ(layers.Text(4, LayerListModel::kState), "【書込】");

  LayerListModel groups(snapshot, doc, true);
  EXPECT_EQ(groups.Headings()[2], "ｸﾞﾙｰﾌﾟ状態");
  EXPECT_EQ(groups.Text(2, LayerListModel::kCount), "3");
  EXPECT_EQ(groups.Text(0, LayerListModel::kCount), "1");
  EXPECT_EQ(groups.Text(2, LayerListModel::kState), "【書込】");
}

TEST_F(LayerListsTest, ClicksCycleStatesAndProtectionExceptWhereTheRulesHoldThem) {
  // Each row: state and protection before, the column clicked, and after.
  struct Case {
    std::uint32_t state, protect;
    int column;
    std::uint32_t stateAfter, protectAfter;
  } cases[] = {
      {0, 0, LayerListModel::kState, 1, 0},   {1, 0, LayerListModel::kState, 2, 0},
      {2, 0, LayerListModel::kState, 0, 0},   {2, 1, LayerListModel::kState, 0, 1},
      {1, 2, LayerListModel::kState, 1, 2},   // fixed keeps its state
      {3, 0, LayerListModel::kState, 3, 0},   // the write layer keeps its state
      {2, 0, LayerListModel::kProtect, 2, 1}, {2, 1, LayerListModel::kProtect, 2, 2},
      {2, 2, LayerListModel::kProtect, 2, 0}, {3, 0, LayerListModel::kProtect, 3, 0},
      {1, 0, LayerListModel::kName, 1, 0},    {1, 0, LayerListModel::kCount, 1, 0},
  };
  for (bool groups : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << groups << " " << c.state << "/" << c.protect << " column " << c.column);
      // A fresh copy for each case keeps one click from leaking into the next.
      LayerStateSnapshot copy = snapshot;
      LayerListModel model(copy, doc, groups);
      // Row 9 is element 41 for the layers and is the write row of neither list. Its values are
      // set after the model is built, so the model has to work on the snapshot it was given and
      // not on a copy of its own.
      const int row = 9;
      (groups ? copy.groupState[row] : copy.layerState[16 * 2 + row]) = c.state;
      (groups ? copy.groupProtect[row] : copy.layerProtect[16 * 2 + row]) = c.protect;
      model.Click(row, c.column);
      EXPECT_EQ(model.State(row), c.stateAfter);
      EXPECT_EQ(model.Protect(row), c.protectAfter);
    }
  }
}

TEST_F(LayerListsTest, ARightClickMakesAnUnprotectedRowTheWriteRow) {
  LayerListModel layers(snapshot, doc, false);
  EXPECT_FALSE(layers.MakeWrite(4)) << "already the write layer";
  ASSERT_TRUE(layers.MakeWrite(6));
  // The write layer is stored as a flat number as well: 16 * 2 + 6 = 38, not a bare 6.
  EXPECT_EQ(snapshot.groupWriteLayer[2], 16u * 2 + 6);
  EXPECT_EQ(layers.Text(6, LayerListModel::kState), "【書込】");
  EXPECT_EQ(layers.Text(4, LayerListModel::kState), "編集可能");
  snapshot.layerProtect[16 * 2 + 8] = 1;
  EXPECT_FALSE(layers.MakeWrite(8)) << "a protected layer is refused";
  EXPECT_EQ(snapshot.groupWriteLayer[2], 16u * 2 + 6);

  LayerListModel groups(snapshot, doc, true);
  snapshot.groupProtect[5] = 1;
  EXPECT_FALSE(groups.MakeWrite(5));
  ASSERT_TRUE(groups.MakeWrite(3));
  EXPECT_EQ(snapshot.writeGroup, 3u);
  EXPECT_EQ(snapshot.groupState[3], 3u);
  // The group that gives up writing falls back to state 2, editable, so two groups never show as
  // the write group at once.
  EXPECT_EQ(snapshot.groupState[2], 2u);

  const std::string name = doc.GroupName[3];
  groups.SetName(3, "拾図A-配置図");
  EXPECT_EQ(snapshot.groupName[3], "拾図A-配置図");
  EXPECT_EQ(doc.GroupName[3], name) << "the drawing changes only when the opener writes the snapshot back";
}

TEST_F(LayerListsTest, ThePenTreeListsEachEntityUnderItsLayerAndGroupRowsCountAllTheirLayers) {
  // The name goes into the document, since the pen tree is built from there and not from a
  // snapshot.
  doc.LayerName[2][1] = "給水";
  const auto tree = BuildPenTree(doc);
  EXPECT_EQ(tree[2].count, 3) << "the group's total, not its last layer's";
  ASSERT_EQ(tree[2].layers[1].entities.size(), 2u);
  EXPECT_EQ(tree[2].layers[1].name, "給水");
  EXPECT_EQ(tree[2].layers[1].entities[0].penColour, 3);
  EXPECT_EQ(tree[2].layers[1].entities[1].penColour, 5);
  EXPECT_EQ(tree[0].count, 1);
  EXPECT_EQ(tree[15].count, 0);
}

}  // namespace
