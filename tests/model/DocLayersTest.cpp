// Document layer state: defaults, the write layer and its presets, the
// layer-state snapshot, paper sizes, selection deletion, block and curve
// numbers and document copies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/PaperSize.h"

namespace {

// Checks the state a document keeps for 16 layer groups of 16 layers, and the operations that
// change, obey or copy it. State 3 marks the group and the layer written to, and a group's write
// layer is also stored packed as group * 16 + layer, so setting the write layer has to update
// several arrays together. Protection flags hold back both the presets and the deletion of
// selected entities. The last tests compare block and curve numbers as unsigned values and check
// that a copied document shares no entities with its source.
int GroupsInState(const CJwwDoc& doc, std::uint32_t state) {
  int n = 0;
  for (auto s : doc.GroupState) n += s == state;
  return n;
}

int LayersInState(const CJwwDoc& doc, std::uint32_t state) {
  int n = 0;
  for (const auto& layers : doc.LayerState)
    for (auto s : layers) n += s == state;
  return n;
}

// The line runs from (0, 0) to (1, 1); the clone test counts on that end. Group and layer are
// stored as given, including values above 15.
std::unique_ptr<CDataSen> Line(int group, int layer, int selected = 0) {
  auto line = std::make_unique<CDataSen>(0, 0, 1, 1);
  line->layerGroup = static_cast<std::uint16_t>(group);
  line->layer = static_cast<std::uint16_t>(layer);
  line->selected = selected;
  return line;
}

TEST(DocLayers, NewDrawingHasGroupZeroAsWriteGroupAndLayerZeroOfEveryGroupAsWriteLayer) {
  CJwwDoc doc;
  EXPECT_EQ(doc.WriteGroup, 0u);
  EXPECT_EQ(doc.GroupState[0], 3u);
  EXPECT_EQ(GroupsInState(doc, 2), 15);
  for (int g = 0; g < 16; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(doc.LayerState[g][0], 3u);
    EXPECT_EQ(doc.GroupWriteLayer[g], 16u * g);
    EXPECT_EQ(doc.GroupDrawScale[g], 1.0);
  }
  EXPECT_EQ(LayersInState(doc, 2), 16 * 15);
  EXPECT_EQ(doc.WriteLayerGroup(), 0);
  EXPECT_EQ(doc.WriteLayer(), 0);
  // An extent without entities starts with its minimum at the largest double, so that the first
  // real coordinate is smaller and replaces it.
  EXPECT_EQ(doc.drawingExtent.minX, DBL_MAX);
  EXPECT_EQ(doc.drawingExtent.width, 0.0);
}

TEST(DocLayers, SetWriteLayerLeavesExactlyOneGroupAndOneLayerInWriteState) {
  CJwwDoc doc;
  doc.SetWriteLayer(3, 5);
  EXPECT_EQ(doc.WriteGroup, 3u);
  EXPECT_EQ(GroupsInState(doc, 3), 1);
  EXPECT_EQ(doc.GroupState[3], 3u);
  // A new document has 16 layers in state 3, one in each group. Setting the write layer must take
  // the mark from all the others, not just from the previous write group. The packed value below
  // is 3 * 16 + 5 = 53.
  EXPECT_EQ(LayersInState(doc, 3), 1);
  EXPECT_EQ(doc.LayerState[3][5], 3u);
  EXPECT_EQ(doc.GroupWriteLayer[3], 53u);
  EXPECT_EQ(doc.WriteLayerGroup(), 3);
  EXPECT_EQ(doc.WriteLayer(), 5);
}

TEST(DocLayers, GroupPresetSetsUnprotectedGroupsAndStillMakesAProtectedWriteGroupState3) {
  CJwwDoc doc;
  doc.GroupProtect[3] = 1;
  doc.GroupProtect[7] = 1;
  doc.GroupState[7] = 1;
  doc.LayerState[9][4] = 1;
  doc.SetWriteLayerGroupsHidden(3, 2);
  EXPECT_EQ(doc.WriteGroup, 3u);
  EXPECT_EQ(doc.GroupState[3], 3u);
  EXPECT_EQ(doc.GroupState[7], 1u) << "protected group keeps its state";
  // The 16 groups less write group 3 and protected group 7 leave 14 hidden.
  EXPECT_EQ(GroupsInState(doc, 0), 14);
  EXPECT_EQ(doc.LayerState[3][2], 3u);
  EXPECT_EQ(doc.LayerState[9][4], 1u) << "group presets leave layer states alone";
  EXPECT_EQ(doc.GroupWriteLayer[3], 50u);

  // Groups 3 and 7 are protected, which leaves 14 to set. Group 1 becomes the write group, so 13
  // take state 1, and group 7 with its old 1 makes 14.
  doc.SetWriteLayerGroupsShown(1, 0);
  EXPECT_EQ(GroupsInState(doc, 1), 14);  // 15 unprotected less the write group; group 7 was 1 already
  doc.SetWriteLayerGroupsEditable(1, 0);
  // Two groups are now in state 3, the protected old one and the new write group 1. WriteGroup,
  // not the state, tells which one is written to.
  EXPECT_EQ(doc.GroupState[3], 3u) << "protected: its earlier write state stays";
}

TEST(DocLayers, LayerPresetTouchesOnlyTheUnprotectedLayersOfTheGroup) {
  CJwwDoc doc;
  doc.LayerProtect[2][4] = 1;
  doc.LayerState[2][4] = 0;
  doc.SetWriteLayerLayersShown(2, 6);
  for (int l = 0; l < 16; ++l) {
    SCOPED_TRACE(l);
    // Layer 6 is the write layer, and protected layer 4 keeps its 0. Layer 0 loses the state 3 it
    // had in the new document.
    const std::uint32_t expected = l == 6 ? 3 : l == 4 ? 0 : 1;
    EXPECT_EQ(doc.LayerState[2][l], expected);
  }
  EXPECT_EQ(doc.LayerState[5][3], 2u);
  EXPECT_EQ(doc.GroupState[2], 3u);
  doc.SetWriteLayerLayersHidden(2, 6);
  EXPECT_EQ(doc.LayerState[2][1], 0u);
  doc.SetWriteLayerLayersEditable(2, 6);
  EXPECT_EQ(doc.LayerState[2][1], 2u);
}

TEST(DocLayers, SnapshotRestoresEveryStateFlagWriteLayerScaleAndName) {
  CJwwDoc doc;
  doc.SetWriteLayer(4, 9);
  doc.GroupProtect[1] = 1;
  doc.LayerProtect[15][15] = 1;
  doc.GroupDrawScale[4] = 50;
  doc.GroupName[2] = "設備";
  doc.LayerName[15][3] = "配管";
  const LayerStateSnapshot saved = doc.SaveLayerState();
  // The snapshot stores layers in one row, group * 16 + layer, so index 243 is layer 3 of group 15
  // and 255 is the very last layer.
  EXPECT_EQ(saved.layerName[15 * 16 + 3], "配管");
  EXPECT_EQ(saved.layerProtect[255], 1u);

  doc.SetWriteLayerGroupsHidden(0, 0);
  doc.GroupProtect[1] = 0;
  doc.LayerProtect[15][15] = 0;
  doc.GroupDrawScale[4] = 1;
  doc.GroupName[2] = "x";
  doc.LayerName[15][3] = "y";
  doc.GroupWriteLayer[4] = 64;
  // Without a difference at this point, a restore that did nothing would pass the checks below.
  ASSERT_NE(doc.SaveLayerState(), saved);

  doc.RestoreLayerState(saved);
  EXPECT_EQ(doc.SaveLayerState(), saved);
  EXPECT_EQ(doc.WriteGroup, 4u);
  EXPECT_EQ(doc.LayerName[15][3], "配管");
}

TEST(DocLayers, PaperSizeTable) {
  struct Case {
    std::uint32_t index;
    const char* name;
    double width, height;
  } cases[] = {{0, "A0", 841, 1189},     {3, "A3", 297, 420},         {4, "A4", 210, 297},
               {7, "A4", 210, 297},      {8, "2A", 1682, 2378},       {11, "5A", 4205, 5945},
               {12, "10m", 10000, 10000}, {14, "100m", 100000, 100000}, {15, "A4", 210, 297},
               {0xFFFFFFFF, "A4", 210, 297}};
  // Indexes 7, 15 and 0xFFFFFFFF show the fallback: a number without a size of its own gives A4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::string name;
    double w = 0, h = 0;
    GetPaperSize(c.index, name, w, h);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

TEST(DocSelection, DeleteSelectionKeepsSelectedEntitiesOfProtectedGroupsAndLayers) {
  CJwwDoc doc;
  doc.GroupProtect[2] = 1;
  doc.LayerProtect[1][5] = 1;
  doc.entities.push_back(Line(0, 0, 1));   // deleted
  doc.entities.push_back(Line(2, 0, 1));   // protected group
  doc.entities.push_back(Line(1, 5, 1));   // protected layer
  doc.entities.push_back(Line(1, 6, 0));   // not selected
  // The low 4 bits of 0x12 are 2, a protected group, so this line stays. Used whole, 0x12 is 18
  // and would index past the 16 groups.
  doc.entities.push_back(Line(0x12, 0x35, 1));  // words from a file: low 4 bits, group 2
  ASSERT_TRUE(doc.HasSelection());
  doc.DeleteSelection();
  ASSERT_EQ(doc.entities.size(), 4u);
  EXPECT_EQ(doc.entities[0]->layerGroup, 2);
  EXPECT_EQ(doc.entities[0]->selected, 1);
  EXPECT_EQ(doc.entities[1]->layer, 5);
  EXPECT_EQ(doc.entities[1]->selected, 1);
  EXPECT_EQ(doc.entities[2]->selected, 0);

  doc.blocks.push_back(std::make_unique<CDataList>());
  doc.blocks.back()->selected = 1;
  doc.ClearSelection();
  EXPECT_FALSE(doc.HasSelection());
  EXPECT_EQ(doc.blocks.back()->selected, 0);
}

TEST(DocSelection, MinBlockNumberAndMaxCurveNumberCompareUnsigned) {
  CJwwDoc doc;
  EXPECT_EQ(MinBlockNumber(doc.blocks), 0u);
  EXPECT_EQ(doc.MaxCurveNumber(), 0u);
  // Compared as signed values, 0x80000000 would be negative and come out below 5. An empty list
  // gives 0, as checked above.
  for (std::uint32_t n : {0x80000000u, 5u, 0xFFFFFFFFu}) {
    doc.blocks.push_back(std::make_unique<CDataList>());
    doc.blocks.back()->blockNumber = n;
  }
  EXPECT_EQ(MinBlockNumber(doc.blocks), 5u);
  doc.blocks.erase(doc.blocks.begin() + 1);
  EXPECT_EQ(MinBlockNumber(doc.blocks), 0x80000000u) << "numbers above 0x7FFFFFFF are found too";

  doc.entities.push_back(Line(0, 0));
  doc.entities.back()->curveNumber = 7;
  EXPECT_EQ(doc.MaxCurveNumber(), 7u);
  // Definitions count as well as entities. As a signed number this one would be -16 and lose to
  // the 7 above.
  doc.blocks.front()->curveNumber = 0xFFFFFFF0u;
  EXPECT_EQ(doc.MaxCurveNumber(), 0xFFFFFFF0u);
}

TEST(DocCopy, CloneIsADeepCopyOfSettingsEntitiesDefinitionsAndImageFolder) {
  CJwwDoc doc;
  doc.Memo = "memo";
  doc.SetWriteLayer(6, 1);
  doc.GroupName[6] = "G6";
  doc.EntityWidthFlag = 0;
  doc.imageFolder = "/tmp/TORM1";
  doc.entities.push_back(Line(6, 1));
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = 3;
  definition->name = "B";
  definition->members.push_back(Line(0, 0));
  doc.blocks.push_back(std::move(definition));

  std::unique_ptr<CJwwDoc> copy = doc.Clone();
  EXPECT_EQ(copy->Memo, "memo");
  EXPECT_EQ(copy->SaveLayerState(), doc.SaveLayerState());
  EXPECT_EQ(copy->EntityWidthFlag, 0u);
  // The folder is copied as a path, so both documents name the same one.
  EXPECT_EQ(copy->imageFolder, "/tmp/TORM1");
  ASSERT_EQ(copy->entities.size(), 1u);
  ASSERT_EQ(copy->blocks.size(), 1u);
  EXPECT_NE(copy->entities[0].get(), doc.entities[0].get());
  EXPECT_NE(copy->blocks[0]->members[0].get(), doc.blocks[0]->members[0].get());
  EXPECT_EQ(copy->blocks[0]->name, "B");

  static_cast<CDataSen&>(*copy->entities[0]).endX = 99;
  EXPECT_EQ(static_cast<CDataSen&>(*doc.entities[0]).endX, 1.0);

  CJwwDoc other;
  other.entities.push_back(Line(0, 0));
  // CopySettings brings the entities along too: the line in group 0 gives way to a copy of the one
  // in group 6.
  other.CopySettings(doc);
  EXPECT_EQ(other.entities.size(), 1u);
  EXPECT_EQ(other.entities[0]->layerGroup, 6) << "own entities replaced";
  // Copying a document onto itself must not empty its entity list before reading from it.
  other.CopySettings(other);
  EXPECT_EQ(other.entities.size(), 1u);
}

}  // namespace
