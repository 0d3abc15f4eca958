// Moving layer groups and layers with their entities and settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"

namespace {

// Checks that moving a group or layer shifts those between the old and new place by one, and that
// entities, settings and the current write position follow. Each line records its first place in
// curveNumber, and MarkGroups derives the settings from the group index, so ExpectGroupCameFrom
// can tell where a group's settings came from. The tests look at neighbours as well as the moved
// item, since a move renumbers the whole range between the two places.
void AddLine(CJwwDoc& doc, int group, int layer) {
  auto line = std::make_unique<CDataSen>();
  line->layerGroup = static_cast<std::uint16_t>(group);
  line->layer = static_cast<std::uint16_t>(layer);
  line->curveNumber = static_cast<std::uint32_t>(16 * group + layer);  // remembers where it came from
  doc.entities.push_back(std::move(line));
}

/// Every group g gets distinct settings derived from g.
void MarkGroups(CJwwDoc& doc) {
  for (int g = 0; g < 16; ++g) {
    doc.GroupState[g] = static_cast<std::uint32_t>(g % 3);
    // The group's write layer is stored as 16 * group + layer, so group 2 gets 16 * 2 + 2 = 34.
    doc.GroupWriteLayer[g] = static_cast<std::uint32_t>(16 * g + (g % 16));
    doc.GroupDrawScale[g] = 10.0 * g;
    doc.GroupProtect[g] = static_cast<std::uint32_t>(g % 2);
    doc.GroupName[g] = "G" + std::to_string(g);
    for (int l = 0; l < 16; ++l) {
      doc.LayerState[g][l] = static_cast<std::uint32_t>((g + l) % 4);
      doc.LayerName[g][l] = "L" + std::to_string(g) + "-" + std::to_string(l);
    }
  }
}

void ExpectGroupCameFrom(const CJwwDoc& doc, int g, int from) {
  SCOPED_TRACE("group " + std::to_string(g) + " from " + std::to_string(from));
  EXPECT_EQ(doc.GroupState[g], static_cast<std::uint32_t>(from % 3));
  // The low four bits travel with the settings, while the upper part must be rewritten: when group
  // 2 goes to 5, its 34 becomes 16 * 5 + 2 = 82.
  EXPECT_EQ(doc.GroupWriteLayer[g] & 0x0F, static_cast<std::uint32_t>(from % 16));
  EXPECT_EQ(doc.GroupWriteLayer[g] >> 4, static_cast<std::uint32_t>(g)) << "write layer names its new group";
  EXPECT_EQ(doc.GroupDrawScale[g], 10.0 * from);
  EXPECT_EQ(doc.GroupProtect[g], static_cast<std::uint32_t>(from % 2));
  EXPECT_EQ(doc.GroupName[g], "G" + std::to_string(from));
  EXPECT_EQ(doc.LayerState[g][7], static_cast<std::uint32_t>((from + 7) % 4));
  EXPECT_EQ(doc.LayerName[g][7], "L" + std::to_string(from) + "-7");
}

TEST(GroupMove, Group2To5CarriesEntitiesAndSettingsAndInverseRestores) {
  CJwwDoc doc;
  MarkGroups(doc);
  for (int g : {0, 1, 2, 3, 4, 5, 6, 15}) AddLine(doc, g, 3);
  auto definition = std::make_unique<CDataList>();
  definition->members.push_back(std::make_unique<CDataSen>());
  definition->members[0]->layerGroup = 2;
  doc.blocks.push_back(std::move(definition));
  doc.WriteGroup = 4;

  doc.MoveGroup(2, 5);
  // Group 2 goes to 5, and 3, 4 and 5 close up to 2, 3 and 4. Groups 0, 1, 6 and 15 lie outside
  // the range and stay.
  const int expectedGroup[] = {0, 1, 5, 2, 3, 4, 6, 15};
  for (std::size_t i = 0; i < doc.entities.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(doc.entities[i]->layerGroup, expectedGroup[i]);
    EXPECT_EQ(doc.entities[i]->layer, 3);
  }
  EXPECT_EQ(doc.blocks[0]->members[0]->layerGroup, 2) << "definitions are not renumbered";
  // This table reads the other way round from expectedGroup: the index is the new place and the
  // value the old one, so place 5 holds what was group 2.
  const int from[] = {0, 1, 3, 4, 5, 2, 6};
  for (int g = 0; g < 7; ++g) ExpectGroupCameFrom(doc, g, from[g]);
  EXPECT_EQ(doc.WriteGroup, 3u);

  doc.MoveGroup(5, 2);
  for (int g = 0; g < 16; ++g) ExpectGroupCameFrom(doc, g, g);
  // The tags were written before both moves, so they match again only if every line is back in its
  // first group.
  for (std::size_t i = 0; i < doc.entities.size(); ++i)
    EXPECT_EQ(doc.entities[i]->curveNumber, 16u * doc.entities[i]->layerGroup + 3);
  EXPECT_EQ(doc.WriteGroup, 4u);

  doc.WriteGroup = 2;
  doc.MoveGroup(2, 5);
  EXPECT_EQ(doc.WriteGroup, 5u);
}

TEST(GroupMove, Layer0To15InTheWriteGroup) {
  CJwwDoc doc;
  MarkGroups(doc);
  doc.WriteGroup = 1;
  doc.GroupWriteLayer[1] = 16;  // layer 0 of group 1
  for (int l : {0, 1, 15}) AddLine(doc, 1, l);
  AddLine(doc, 2, 0);

  doc.MoveLayer(0, 15);
  EXPECT_EQ(doc.entities[0]->layer, 15);
  EXPECT_EQ(doc.entities[1]->layer, 0);
  EXPECT_EQ(doc.entities[2]->layer, 14);
  EXPECT_EQ(doc.entities[3]->layer, 0) << "other groups keep their layers";
  EXPECT_EQ(doc.LayerName[1][15], "L1-0");
  EXPECT_EQ(doc.LayerName[1][0], "L1-1");
  // Place 14 now holds what was layer 15, whose state was (1 + 15) % 4 = 0.
  EXPECT_EQ(doc.LayerState[1][14], static_cast<std::uint32_t>((1 + 15) % 4));
  EXPECT_EQ(doc.LayerName[2][0], "L2-0");
  // The write layer was the moved one and follows it from 0 to 15: 16 * 1 + 15 = 31.
  EXPECT_EQ(doc.GroupWriteLayer[1], 31u);

  doc.MoveLayer(4, 4);
  EXPECT_EQ(doc.GroupWriteLayer[1], 31u);
}

TEST(GroupMove, WriteLayerStaysOnItsLayerWhenALayerMoveFollowsAGroupMove) {
  CJwwDoc doc;
  doc.SetWriteLayer(2, 6);  // GroupWriteLayer[2] = 38
  doc.MoveGroup(2, 5);      // group 2 is now at 5 and is still the write group
  ASSERT_EQ(doc.WriteGroup, 5u);
  EXPECT_EQ(doc.WriteLayer(), 6);
  // The group move has to turn the stored 38 into 16 * 5 + 6 = 86 first; this step then makes it
  // 16 * 5 + 0 = 80.
  doc.MoveLayer(6, 0);      // the write layer moves with its layer
  EXPECT_EQ(doc.WriteLayer(), 0);
  EXPECT_EQ(doc.GroupWriteLayer[5], 80u);
  EXPECT_EQ(doc.LayerState[5][0], 3u);
}

}  // namespace
