// The preset names of the rename boxes: the status-bar panes' and the layer
// panel's layer lists share their piping and duct names and differ after.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/LayerPanel.h"
#include "document/NamePresets.h"

TEST(NamePresetsTest, LayerListsShareTheirPipingNamesAndKeepTheirOwnTails) {
  const std::vector<std::string>& pane = LayerNamePresets();
  const std::vector<std::string>& panel = PanelLayerNamePresets();
  ASSERT_EQ(pane.size(), 155u);
  ASSERT_EQ(panel.size(), 141u);
  const std::string rule(35, '-');
  EXPECT_EQ(pane.front(), rule);
  EXPECT_TRUE(std::equal(pane.begin(), pane.begin() + 124, panel.begin()));
  EXPECT_EQ(pane[123], "空調-配管付属品");
  EXPECT_EQ(pane[124], "換気-配管付属品");
  EXPECT_EQ(panel[124], "空調-ﾀﾞｸﾄ付属品");
  EXPECT_EQ(pane.back(), rule);
  EXPECT_EQ(panel.back(), "電話-配管付属品");
  EXPECT_EQ(GroupNamePresets().size(), 30u);
  EXPECT_EQ(PanelGroupNamePresets().front(), "拾図A-機器表");
}
