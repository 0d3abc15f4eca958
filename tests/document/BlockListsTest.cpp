// The block lists without their windows: pages, labels, the choice, the
// renames with the summary marker, and the rows of the used blocks.
#include <gtest/gtest.h>

#include <memory>

#include "document/BlockLists.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "support/RecordingSink.h"

namespace {

// Numbers and names are taken from the current list size, so on a list that starts empty each
// definition's number equals its index: the first is 0, "b0". The one line gives each definition
// something to draw.
void AddDefinitions(CJwwDoc& doc, int count) {
  for (int i = 0; i < count; ++i) {
    auto definition = std::make_unique<CDataList>();
    definition->blockNumber = static_cast<std::uint32_t>(doc.blocks.size());
    definition->name = "b" + std::to_string(doc.blocks.size());
    definition->members.push_back(std::make_unique<CDataSen>(0, 0, 1, 1));
    doc.blocks.push_back(std::move(definition));
  }
}

TEST(BlockLists, PagesHoldSixteenAndWrapWithoutAnEmptyPageAfterAFullOne) {
  // A document without definitions still has one page. 16 fill a page exactly, the 17th opens
  // another, and 33 is two full pages plus one.
  struct Case {
    int definitions, pages;
  } cases[] = {{0, 1}, {1, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definitions);
    CJwwDoc doc;
    AddDefinitions(doc, c.definitions);
    BlockThumbnailPages pages(&doc);
    EXPECT_EQ(pages.PageCount(), c.pages);
    // A new object stands on page 1, so one step back must wrap to the last page and one step on
    // must return. With a single page both steps stay on 1.
    pages.PreviousPage();
    EXPECT_EQ(pages.Page(), c.pages) << "back from page 1 to the last";
    pages.NextPage();
    EXPECT_EQ(pages.Page(), 1) << "on from the last to page 1";
  }
  CJwwDoc doc;
  AddDefinitions(doc, 17);
  BlockThumbnailPages pages(&doc);
  pages.NextPage();
  // Slots count from 0 within the page: slot 0 of page 2 is index 16 + 0, the last of the 17, so
  // slot 1 is already empty.
  EXPECT_EQ(pages.Label(0), "[16] b16");
  EXPECT_EQ(pages.Choose(0), 16);
  EXPECT_EQ(pages.Label(1), std::nullopt);
  EXPECT_EQ(pages.Choose(1), std::nullopt) << "an empty thumbnail chooses no block";
  BlockThumbnailPages none(nullptr);
  EXPECT_EQ(none.PageCount(), 1);
  EXPECT_EQ(none.Choose(0), std::nullopt);
}

TEST(BlockLists, RenamesKeepTheMarkerTailAndRefuseDuplicates) {
  testsupport::RecordingSink sink;
  CJwwDoc doc;
  AddDefinitions(doc, 3);
  // The tail from "@@SfigorgFlag@@" on belongs to the stored name but is hidden in the label and
  // in the text offered for renaming. Rename has to put it back.
  doc.blocks[1]->name = "集計表@@SfigorgFlag@@0001";
  BlockThumbnailPages pages(&doc);
  EXPECT_EQ(pages.Label(1), "[1] 集計表");
  EXPECT_EQ(pages.RenameText(1), "集計表");

  ASSERT_TRUE(pages.Rename(1, "配管集計"));
  EXPECT_EQ(doc.blocks[1]->name, "配管集計@@SfigorgFlag@@0001");
  EXPECT_EQ(pages.Label(1), "[1] 配管集計");

  // The third case retypes what block 1 shows. With its tail restored this equals the stored name,
  // so it counts as a duplicate too.
  struct Case {
    int k;
    const char* typed;
  } refused[] = {{0, "b0"}, {0, "b2"}, {1, "配管集計"}};  // its own name, another's name
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    const std::string before = doc.blocks[static_cast<std::size_t>(c.k)]->name;
    sink.messages.clear();
    EXPECT_FALSE(pages.Rename(c.k, c.typed));
    EXPECT_EQ(doc.blocks[static_cast<std::size_t>(c.k)]->name, before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0], "同名があり、変更できませんでした！");
  }
  EXPECT_TRUE(pages.Rename(0, "配管集計")) << "the marker tail makes the other name different";
  EXPECT_FALSE(pages.Rename(5, "x")) << "an empty thumbnail";
}

TEST(BlockLists, TheUsedBlockRowsListDefinitionsWithInsertionsInDefinitionOrder) {
  CJwwDoc doc;
  AddDefinitions(doc, 4);
  doc.blocks[3]->name = "表@@SfigorgFlag@@x";
  // Number 3 is inserted twice and before 1, so the rows must be merged and sorted. Definitions 0
  // and 2 have no insertion and get no row.
  for (std::uint32_t number : {3u, 1u, 3u}) {
    auto insertion = std::make_unique<CDataBlock>();
    insertion->blockNumber = number;
    doc.entities.push_back(std::move(insertion));
  }
  // The count column reads this draw counter, not the insertions: block 1 has one insertion but
  // shows 0.
  doc.blocks[3]->drawCounter = 2;
  const std::vector<UsedBlockRow> rows = UsedBlockRows(&doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[0].name, "b1");
  EXPECT_EQ(rows[0].count, "0") << "not drawn (hidden layers) counts 0";
  // The shown number is the row's position from 1, while blockNumber keeps the definition's own 3.
  EXPECT_EQ(rows[1].number, "2");
  EXPECT_EQ(rows[1].name, "表");
  EXPECT_EQ(rows[1].count, "2");
  EXPECT_EQ(rows[1].blockNumber, 3u);
  EXPECT_TRUE(UsedBlockRows(nullptr).empty());
}

}  // namespace
