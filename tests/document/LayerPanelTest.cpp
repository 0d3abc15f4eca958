// The layer panel without its window: labels, the click and drag rules on
// the drawing's layer state, renames and the group scale.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "document/LayerPanel.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "support/RecordingSink.h"

namespace {

std::unique_ptr<CDataSen> Line(int group, int layer, double x) {
  auto line = std::make_unique<CDataSen>(x, 0, x + 10, 0);
  line->layerGroup = static_cast<std::uint16_t>(group);
  line->layer = static_cast<std::uint16_t>(layer);
  return line;
}

class LayerPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.SetWriteLayer(0, 0);
    for (std::size_t g = 0; g < 16; ++g) {
      doc.GroupState[g] = g == 0 ? 3 : 2;
      for (std::size_t l = 0; l < 16; ++l) doc.LayerState[g][l] = g == 0 && l == 0 ? 3 : 2;
    }
  }
  testsupport::RecordingSink sink;
  CJwwDoc doc;
};

TEST_F(LayerPanelTest, LabelsShowProtectionStateNumberAndName) {
  LayerPanelModel groups(doc, true);
  doc.GroupName[10] = "拾図A-配置図";
  struct Case {
    std::uint32_t state, protect;
    const char* label;
  } cases[] = {
      {0, 0, "     拾図A-配置図"}, {1, 0, "[   ]拾図A-配置図"}, {2, 0, "[ A ]拾図A-配置図"},
      {2, 1, "/[ A ]拾図A-配置図"}, {1, 2, "X[   ]拾図A-配置図"},
  };
  for (const Case& c : cases) {
    doc.GroupState[10] = c.state;
    doc.GroupProtect[10] = c.protect;
    EXPECT_EQ(groups.Label(10), c.label);
  }
  EXPECT_EQ(groups.LabelAreaText(10), "[WWW]拾図A-配置図");
  LayerPanelModel layers(doc, false);
  doc.LayerName[0][3] = "給水";
  EXPECT_EQ(layers.Label(3), "[ 3 ]給水");
  EXPECT_TRUE(layers.IsWrite(0));
}

TEST_F(LayerPanelTest, LeftClicksCycleStatesAndToggleProtection) {
  struct Case {
    std::uint32_t state, protect;
    bool shift, ctrl;
    std::uint32_t stateAfter, protectAfter;
    PanelResult result;
  } cases[] = {
      {0, 0, false, false, 1, 0, PanelResult::Labels},
      {1, 0, false, false, 2, 0, PanelResult::Labels},
      {2, 1, false, false, 0, 1, PanelResult::Labels},
      {1, 2, false, false, 1, 2, PanelResult::None},  // fixed: a plain click changes nothing
      {2, 1, true, false, 0, 1, PanelResult::Labels},  // Shift alone is a plain click
      {2, 2, false, true, 2, 0, PanelResult::Labels},
      {2, 0, false, true, 2, 1, PanelResult::Labels},
      {2, 1, true, true, 2, 0, PanelResult::Labels},
      {2, 0, true, true, 2, 2, PanelResult::Labels},
  };
  for (bool groups : {true, false}) {
    LayerPanelModel panel(doc, groups);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << groups << " " << c.state << "/" << c.protect << " " << c.shift << c.ctrl);
      auto& state = groups ? doc.GroupState[5] : doc.LayerState[0][5];
      auto& protect = groups ? doc.GroupProtect[5] : doc.LayerProtect[0][5];
      state = c.state;
      protect = c.protect;
      EXPECT_EQ(panel.LeftClick(5, c.shift, c.ctrl), c.result);
      EXPECT_EQ(state, c.stateAfter);
      EXPECT_EQ(protect, c.protectAfter);
    }
    // The write item: a plain click closes; its protection never changes.
    EXPECT_EQ(panel.LeftClick(0, false, false), PanelResult::Close);
    EXPECT_EQ(panel.LeftClick(0, false, true), PanelResult::None);
    EXPECT_EQ(panel.LeftClick(0, true, true), PanelResult::None);
    EXPECT_EQ(panel.Protect(0), 0u);
    EXPECT_EQ(panel.LeftClick(-1, false, false), PanelResult::None);
  }
}

TEST_F(LayerPanelTest, ARightClickChangesTheWriteItemUnlessProtected) {
  LayerPanelModel groups(doc, true);
  doc.GroupProtect[4] = 1;
  EXPECT_EQ(groups.RightClick(4, false), PanelResult::None);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("プロテクトレイヤグループ [ 4 ]は、選択できません！"), std::string::npos);
  EXPECT_EQ(doc.WriteLayerGroup(), 0);
  EXPECT_EQ(groups.RightClick(0, false), PanelResult::None) << "the write group itself";
  EXPECT_EQ(groups.RightClick(7, false), PanelResult::Labels);
  EXPECT_EQ(doc.WriteLayerGroup(), 7);
  EXPECT_EQ(doc.GroupState[7], 3u);
  EXPECT_EQ(doc.GroupState[0], 2u);

  LayerPanelModel layers(doc, false);  // now the layers of group 7
  doc.LayerProtect[7][2] = 2;
  EXPECT_EQ(layers.RightClick(2, false), PanelResult::None);
  EXPECT_NE(sink.messages.back().find("プロテクトレイヤ [ 7 ][ 2 ]は、選択できません！"), std::string::npos);
  EXPECT_EQ(layers.RightClick(9, false), PanelResult::Labels);
  EXPECT_EQ(doc.WriteLayer(), 9);
  EXPECT_EQ(doc.GroupWriteLayer[7], 7u * 16 + 9);
  EXPECT_EQ(doc.LayerState[7][9], 3u);
  EXPECT_EQ(doc.LayerState[7][0], 2u);
}

TEST_F(LayerPanelTest, ShiftRightClicksCycleTheOthersThroughOneTwoZero) {
  LayerPanelModel groups(doc, true);
  doc.GroupProtect[3] = 2;
  doc.GroupState[3] = 1;
  doc.GroupProtect[4] = 1;  // changeable protection still cycles
  for (std::uint32_t expected : {1u, 2u, 0u, 1u}) {
    SCOPED_TRACE(expected);
    groups.RightClick(6, true);
    EXPECT_EQ(doc.GroupState[1], expected);
    EXPECT_EQ(doc.GroupState[4], expected);
    EXPECT_EQ(doc.GroupState[15], expected);
    EXPECT_EQ(doc.GroupState[6], 2u) << "the clicked group keeps its state";
    EXPECT_EQ(doc.GroupState[3], 1u) << "fixed";
    EXPECT_EQ(doc.GroupState[0], 3u) << "the write group";
  }
}

TEST_F(LayerPanelTest, DragsMoveGroupsAndLayersWithTheirEntities) {
  doc.entities.push_back(Line(2, 1, 0));
  doc.entities.push_back(Line(5, 0, 20));
  doc.entities.push_back(Line(0, 3, 40));
  doc.GroupName[2] = "two";
  doc.LayerName[0][3] = "three";
  LayerPanelModel groups(doc, true);
  EXPECT_EQ(groups.Drag(2, 2), PanelResult::None);
  EXPECT_EQ(groups.Drag(-1, 2), PanelResult::None) << "a press outside every cell";
  EXPECT_EQ(groups.Drag(2, 5), PanelResult::Render);
  EXPECT_EQ(doc.GroupName[5], "two");
  EXPECT_EQ(doc.entities[0]->layerGroup, 5);
  EXPECT_EQ(doc.entities[1]->layerGroup, 4);
  LayerPanelModel layers(doc, false);
  EXPECT_EQ(layers.Drag(3, 0), PanelResult::Render);
  EXPECT_EQ(doc.LayerName[0][0], "three");
  EXPECT_EQ(doc.entities[2]->layer, 0);
  EXPECT_EQ(doc.entities[0]->layer, 1) << "other groups' layers stay";
  groups.Rename(5, "拾図01-1F平面図");
  layers.Rename(0, "給水-屋内-SUS");
  EXPECT_EQ(doc.GroupName[5], "拾図01-1F平面図");
  EXPECT_EQ(doc.LayerName[0][0], "給水-屋内-SUS");
}

TEST_F(LayerPanelTest, AGroupScaleIsTakenAsTypedAndAnUntouchedOneIsKept) {
  doc.entities.push_back(Line(3, 0, 10));
  doc.GroupDrawScale[3] = 2.5;
  doc.GroupName[3] = "";
  // The text shows 2.5; left as it is, nothing changes (not 2, not rescaled).
  EXPECT_FALSE(ApplyGroupNameAndScale(doc, 3, "", "2.5", "2.5", true));
  EXPECT_DOUBLE_EQ(doc.GroupDrawScale[3], 2.5);
  EXPECT_TRUE(sink.messages.empty());
  // 0 and an invalid text are refused; the scale stays.
  for (const char* text : {"0", "-5", "abc"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ApplyGroupNameAndScale(doc, 3, "", text, "2.5", true));
    EXPECT_DOUBLE_EQ(doc.GroupDrawScale[3], 2.5);
    EXPECT_EQ(sink.messages.back(), "縮尺が不正です。元の縮尺に戻します");
  }
  // A new scale with the paper size kept scales the group's entities by old / new.
  EXPECT_TRUE(ApplyGroupNameAndScale(doc, 3, "平面", "10/2", "2.5", true));
  EXPECT_DOUBLE_EQ(doc.GroupDrawScale[3], 5);
  EXPECT_EQ(doc.GroupName[3], "平面");
  const auto& line = static_cast<const CDataSen&>(*doc.entities[0]);
  EXPECT_DOUBLE_EQ(line.startX, 5);
  EXPECT_DOUBLE_EQ(line.endX, 10);
  // Without it only the scale changes.
  EXPECT_EQ(ApplyScaleToGroup(doc, 3, 50, false), ScaleChange::Changed);
  EXPECT_DOUBLE_EQ(line.startX, 5);
  EXPECT_EQ(ApplyScaleToGroup(doc, 3, 50, true), ScaleChange::Unchanged);
}

// A scale is refused where the drawing's numbers could not carry it: one
// whose reciprocal is infinite, and with the paper size kept a factor old /
// new that is no normal number or takes a coordinate of the group past
// 1e150, beyond which a distance (the root of a sum of squares) is
// infinite.
TEST_F(LayerPanelTest, AScaleIsRefusedWhereTheGroupsCoordinatesCouldNotCarryIt) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    const char* name;
    std::vector<double> lines;  // the x of group 3's lines
    double old, scale;
    bool keep;
    double factor;  // what the lines are scaled by; 0: refused
  } cases[] = {
      {"grown to 1e149", {1e99}, 1, 1e-50, true, 1e50},
      {"grown past 1e150", {1e99}, 1, 1e-52, true, 0},
      {"far lines drawn smaller", {1e200}, 1, 100, true, 0.01},
      {"a line that is no number gets no worse", {kNaN, 10}, 1, 0.01, true, 100},
      {"old / new past the doubles", {}, 1e300, 1e-10, true, 0},
      {"old / new below the normal numbers", {10}, 1e-300, 1e10, true, 0},
      {"a stored scale too small counts as 1", {10}, 1e-320, 0.5, true, 2},
      {"the entities stay without the paper size kept", {1e200}, 1, 1e-300, false, 1},
      {"a reciprocal that is infinite", {}, 1, 1e-320, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    // A far line of another group does not count.
    doc.entities.push_back(Line(4, 0, 1e200));
    for (const double x : c.lines) doc.entities.push_back(Line(3, 0, x));
    doc.GroupDrawScale[3] = c.old;
    sink.messages.clear();
    const bool taken = c.factor != 0;
    EXPECT_EQ(ApplyScaleToGroup(doc, 3, c.scale, c.keep), taken ? ScaleChange::Changed : ScaleChange::Refused);
    EXPECT_EQ(doc.GroupDrawScale[3], taken ? c.scale : c.old);
    EXPECT_EQ(sink.messages.size(), taken ? 0u : 1u);
    EXPECT_EQ(static_cast<const CDataSen&>(*doc.entities[0]).startX, 1e200);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const double x = static_cast<const CDataSen&>(*doc.entities[i + 1]).startX;
      if (!std::isnan(c.lines[i])) {
        EXPECT_DOUBLE_EQ(x, c.lines[i] * (taken ? c.factor : 1.0));
      }
    }
  }
}

TEST(LayerPanelCellsTest, CellsKeepTheirFullSizeWhereTheScreenHasRoomAndShrinkAlikeWhereNot) {
  const struct Case {
    int width, height;  // the room for the 4 × 4 cells
    PanelCellSize cell;
    PanelCellSize full = kPanelCellSize;  // the layer panel's, else the block list's
  } cases[] = {
      {1366, 740, {231, 163}},      // a screen of 1366 × 768, less a title bar
      {924, 652, {231, 163}},       // just the full size
      {1024, 738, {231, 163}},
      {923, 652, {230, 162}},       // a pixel short of it
      {796, 596, {199, 140}},       // a screen of 800 × 600, less a thin frame
      {800, 560, {198, 140}},       // the height limits
      {4000, 400, {141, 100}},
      {100, 100, {57, 40}},         // never below a quarter
      {-5, 0, {57, 40}},
      {INT_MAX, INT_MAX, {231, 163}},
      {840, 624, {210, 156}, {210, 156}},  // the block list just fits
      {796, 560, {188, 140}, {210, 156}},  // 800 × 600 less a thin frame and the buttons' row
      {796, 760, {199, 147}, {210, 156}},  // 800 × 800: the width limits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const PanelCellSize cell = FitPanelCells(c.width, c.height, c.full);
    EXPECT_EQ(cell.width, c.cell.width);
    EXPECT_EQ(cell.height, c.cell.height);
  }
}

}  // namespace
