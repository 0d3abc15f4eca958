// Block numbers (purge, free numbers, figure wrapping), the copy-buffer
// placement, the attribute-tag conversion and relative image paths.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "FakeDocumentHost.h"
#include "model/BlockNumbers.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwsDoc.h"
#include "model/CTORMELINDoc.h"

namespace {

// Builds small drawings by hand, runs the block-number code over them and checks which definition
// an insertion ends up showing. An insertion finds its definition by number alone, and purging,
// wrapping and placing all hand out new numbers, so many checks go by the definition's name,
// through Shown, and compare raw numbers where the numbering itself matters. The later tests cover
// lengthened lines with their undo level, codes in dimension texts and folders in image texts. No
// state is shared between tests; each makes its own lists or document.
std::unique_ptr<CDataBlock> Insertion(std::uint32_t number) {
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = number;
  return insertion;
}

// The line comes first and the optional insertion last, so members.back() is the nested insertion
// when inner is given and the line when it is not. NumberOf casts without a check, so it may be
// given that last member only in the first case.
std::unique_ptr<CDataList> Definition(std::uint32_t number, const std::string& name,
                                      std::optional<std::uint32_t> inner = std::nullopt) {
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = number;
  definition->name = name;
  definition->members.push_back(std::make_unique<CDataSen>(0, 0, 1, 1));
  if (inner) definition->members.push_back(Insertion(*inner));
  return definition;
}

// The first match wins when two definitions share a number. The list keeps ownership, so the
// pointer is good until the definition is erased; null means that no definition has the number.
const CDataList* Find(const BlockList& blocks, std::uint32_t number) {
  for (const auto& definition : blocks)
    if (definition->blockNumber == number) return definition.get();
  return nullptr;
}

std::uint32_t NumberOf(const CData& entity) { return static_cast<const CDataBlock&>(entity).blockNumber; }

/// The name of the definition an insertion shows; "" when there is none.
std::string Shown(const BlockList& blocks, const CData& insertion) {
  const CDataList* definition = Find(blocks, NumberOf(insertion));
  return definition ? definition->name : std::string();
}

// --- purge -----------------------------------------------------------------------

TEST(BlockPurge, KeepsUsedDefinitionsAndNumbersThemFromZero) {
  EntityList entities;
  BlockList blocks;
  blocks.push_back(Definition(0, "a"));
  blocks.push_back(Definition(1, "b"));
  blocks.push_back(Definition(2, "c"));
  entities.push_back(Insertion(2));
  PurgeUnusedBlocks(entities, blocks);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->name, "c");
  EXPECT_EQ(blocks[0]->blockNumber, 0u);
  EXPECT_EQ(NumberOf(*entities[0]), 0u);
}

TEST(BlockPurge, KeepsDefinitionsUsedOnlyInsideOthersAndRenumbersOnce) {
  // 0 is used by nothing and goes, but 1, used only by 0, stays; 7 and 3
  // become 1 and 2, which a renumbering applied pair by pair would mix up.
  EntityList entities;
  BlockList blocks;
  // The numbers in use are 7 and 3 from the entities, 3 again from inside "seven", and 1 from
  // inside "unused". Being inserted by a definition is enough, even by one that is itself dropped.
  // The list order 1, 7, 3 decides the new numbers 0, 1, 2, not the size of the old ones.
  blocks.push_back(Definition(0, "unused", 1));
  blocks.push_back(Definition(1, "inner"));
  blocks.push_back(Definition(7, "seven", 3));
  blocks.push_back(Definition(3, "three"));
  blocks.push_back(Definition(9, "dropped"));
  entities.push_back(Insertion(7));
  entities.push_back(Insertion(3));
  PurgeUnusedBlocks(entities, blocks);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0]->name, "inner");
  for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_EQ(blocks[i]->blockNumber, i);
  EXPECT_EQ(Shown(blocks, *entities[0]), "seven");
  EXPECT_EQ(Shown(blocks, *entities[1]), "three");
  EXPECT_EQ(Shown(blocks, *Find(blocks, 1)->members.back()), "three");
}

TEST(BlockPurge, WithoutDefinitionsChangesNothingAndDanglingNumbersNameNoDefinition) {
  EntityList entities;
  BlockList blocks;
  // With an empty definition list the purge leaves the number 4 alone, whereas further down an
  // insertion without a definition is set to kNoBlockNumber.
  entities.push_back(Insertion(4));
  PurgeUnusedBlocks(entities, blocks);
  EXPECT_EQ(NumberOf(*entities[0]), 4u);

  // An insertion of 0 that has no definition must not come to show the
  // definition renumbered to 0.
  blocks.push_back(Definition(5, "five"));
  entities.push_back(Insertion(0));
  entities.push_back(Insertion(5));
  PurgeUnusedBlocks(entities, blocks);
  EXPECT_EQ(Shown(blocks, *entities[2]), "five");
  EXPECT_EQ(Shown(blocks, *entities[1]), "");
  EXPECT_EQ(NumberOf(*entities[1]), kNoBlockNumber);
}

TEST(BlockPurge, ManyDistinctNumbersFromAFileTakeLinearTime) {
  // A file may hold any number of insertions, each of its own number;
  // opening it purges.  Looking every number up in a list of the numbers
  // met would take minutes here.
  constexpr std::uint32_t kCount = 300'000;
  EntityList entities;
  BlockList blocks;
  // The insertions hold the odd numbers 1 to 599999, index i having 2 * i + 1. Definition 299999
  // is therefore inserted by index 149999, 4 is even and matches nothing, and 600001 gets its
  // insertion below.
  for (std::uint32_t n = 0; n < kCount; ++n) entities.push_back(Insertion(2 * n + 1));
  blocks.push_back(Definition(kCount - 1, "used"));
  blocks.push_back(Definition(4, "unused"));
  blocks.push_back(Definition(2 * kCount + 1, "inner", 2 * kCount - 1));
  // Two definitions share 299999. Both are kept, and the insertion of 299999 goes to the first,
  // new number 0, which is also the one Find would choose.
  blocks.push_back(Definition(kCount - 1, "same number"));
  entities.push_back(Insertion(2 * kCount + 1));
  PurgeUnusedBlocks(entities, blocks);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0]->name, "used");
  EXPECT_EQ(blocks[1]->name, "inner");
  EXPECT_EQ(blocks[2]->name, "same number");
  EXPECT_EQ(NumberOf(*entities[(kCount - 1) / 2 - 1]), kNoBlockNumber);  // number kCount - 3
  EXPECT_EQ(NumberOf(*entities[(kCount - 1) / 2]), 0u);                   // number kCount - 1
  EXPECT_EQ(NumberOf(*entities[kCount - 1]), kNoBlockNumber);             // undefined, also inside "inner"
  EXPECT_EQ(NumberOf(*entities[kCount]), 1u);
  EXPECT_EQ(NumberOf(*blocks[1]->members.back()), kNoBlockNumber);
  EXPECT_EQ(NumberOf(*entities[0]), kNoBlockNumber);
}

TEST(BlockNumbersFree, FollowTheLargestAndFillGapsAtTheTop) {
  BlockList blocks;
  EXPECT_EQ(NextFreeBlockNumber(blocks), 0u);
  blocks.push_back(Definition(2, "a"));
  blocks.push_back(Definition(0, "b"));
  EXPECT_EQ(FreeBlockNumbers(blocks, 2), (std::vector<std::uint32_t>{3, 4}));
  // Before this, numbers simply follow the largest, 2, and the gap at 1 is left. Following
  // kNoBlockNumber - 1 would give kNoBlockNumber itself, the mark of an insertion without a
  // definition, so the gaps are used from below: 0 and 2 are taken, 1 and 3 are free.
  blocks.push_back(Definition(kNoBlockNumber - 1, "top"));
  EXPECT_EQ(FreeBlockNumbers(blocks, 2), (std::vector<std::uint32_t>{1, 3}));
}

TEST(BlockNumbersEntity, OffsetReachesNestedInsertionsAndDefinitionsCopyWhenReferenced) {
  auto definition = Definition(1, "outer", 4);
  definition->OffsetBlockNumbers(10, {});
  EXPECT_EQ(definition->blockNumber, 11u);
  EXPECT_EQ(NumberOf(*definition->members.back()), 14u);

  BlockList target;
  // The set is compared with the number after the offset: 11 is in the first set, so a copy is
  // appended, but not in the second, which adds nothing.
  definition->CopyIfReferenced({3, 11}, target, {});
  definition->CopyIfReferenced({3}, target, {});
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(target[0]->members.size(), 2u);
}

// --- figure wrapping ------------------------------------------------------------------

TEST(FigureWrap, WrapsEveryEntityIntoOneNamedBlockAtTheOrigin) {
  CJwsDoc figure;
  figure.blocks.push_back(Definition(0, "used"));
  auto line = std::make_unique<CDataSen>(0, 0, 5, 5);
  line->penColour = 3;
  figure.entities.push_back(std::move(line));
  figure.entities.push_back(Insertion(0));
  // The arguments are group, name, layer, colour, style and width, where -1 keeps a pen value as
  // the entity has it. The entities end up in the new definition and a single insertion of it
  // takes their place. Its number follows the largest, 0, so it is 1.
  ASSERT_TRUE(figure.WrapAllInBlock(2, "door", 4, -1, -1, 7));
  ASSERT_EQ(figure.blocks.size(), 2u);
  const CDataList& wrapped = *figure.blocks[1];
  EXPECT_EQ(wrapped.name, "door(1)");
  EXPECT_EQ(wrapped.blockNumber, 1u);
  EXPECT_EQ(wrapped.drawnFlag, 1);
  ASSERT_EQ(wrapped.members.size(), 2u);
  EXPECT_EQ(wrapped.members[0]->penColour, 3) << "colour -1 keeps the entity's colour";
  EXPECT_EQ(wrapped.members[0]->penWidth, 7);
  EXPECT_EQ(wrapped.members[0]->layer, 4);
  EXPECT_EQ(wrapped.members[0]->layerGroup, 2);
  ASSERT_EQ(figure.entities.size(), 1u);
  EXPECT_EQ(NumberOf(*figure.entities[0]), 1u);
  EXPECT_EQ(figure.entities[0]->layerGroup, 2);

  CJwsDoc empty;
  EXPECT_FALSE(empty.WrapAllInBlock(0, "none", 0, -1, -1, -1));
  EXPECT_TRUE(empty.blocks.empty());
  EXPECT_TRUE(empty.entities.empty());
}

TEST(FigureWrap, PenValuesBeyondAnEntitysFieldsTakeTheirLargest) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int colour, style, width;
    int wantColour, wantStyle, wantWidth;
  };
  // Plain narrowing would keep the low bits: colour 70000 would become 4464, style 300 would
  // become 44 and width 65543 would become 7, all of which pass for ordinary pens. The third case
  // holds the limits themselves, which must come through unchanged.
  for (const Case c : {Case{70000, 300, 65543, 65535, 255, 65535}, Case{kMax, kMax, kMax, 65535, 255, 65535},
                       Case{65535, 255, 65535, 65535, 255, 65535}, Case{0, 0, 0, 0, 0, 0}}) {
    CJwsDoc figure;
    figure.entities.push_back(std::make_unique<CDataSen>(0, 0, 5, 5));
    ASSERT_TRUE(figure.WrapAllInBlock(0, "f", 0, c.colour, c.style, c.width));
    const CData& member = *figure.blocks.back()->members[0];
    EXPECT_EQ(member.penColour, c.wantColour) << c.colour;
    EXPECT_EQ(int{member.penStyle}, c.wantStyle) << c.style;
    EXPECT_EQ(member.penWidth, c.wantWidth) << c.width;
  }
}

TEST(FigureWrap, AFigureOfManyDefinitionsIsWrappedInLinearTime) {
  // Every insertion of the wrapped figure is measured; looking each one's
  // definition up in the whole list would take minutes here.
  constexpr std::uint32_t kCount = 100'000;
  CJwsDoc figure;
  for (std::uint32_t n = 0; n < kCount; ++n) {
    figure.blocks.push_back(Definition(n, "d"));
    auto insertion = Insertion(n);
    // Insertion n stands at x = n and shows a line from 0 to 1, so the figure reaches from 0 to
    // 99999 + 1, the width of kCount checked below.
    insertion->insertX = n;
    figure.entities.push_back(std::move(insertion));
  }
  figure.PurgeUnusedBlocks();
  ASSERT_TRUE(figure.WrapAllInBlock(0, "many", 0, -1, -1, -1));
  ASSERT_EQ(figure.blocks.size(), kCount + 1);
  EXPECT_EQ(figure.blocks.back()->members.size(), kCount);
  EXPECT_DOUBLE_EQ(figure.blocks.back()->extent.width, kCount);
  EXPECT_DOUBLE_EQ(figure.entities[0]->extent.width, kCount);
}

// --- copy-buffer placement -------------------------------------------------------------

/// A buffer with an insertion of "door" (which holds an insertion of
/// "knob") at (10, 10), numbered as in the drawing it came from.
void FillBuffer(CopyBufferContents& buffer) {
  // The drawings in several tests below use 0 or 1 for definitions of their own. Placing must
  // therefore renumber, or the insertion would show a definition of the drawing instead of "door".
  buffer.Clear();
  buffer.documentId = "TORM20240101000000";
  auto insertion = Insertion(0);
  insertion->insertX = 10;
  insertion->insertY = 10;
  buffer.entities.push_back(std::move(insertion));
  buffer.blocks.push_back(Definition(0, "door", 1));
  buffer.blocks.push_back(Definition(1, "knob"));
}

TEST(CopyBufferPlacement, InsertionsShowTheBufferDefinitionsUnderNewNumbers) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.blocks.push_back(Definition(0, "own"));
  doc.blocks.push_back(Definition(1, "other"));
  // The two definitions were pushed straight into the document. Resetting the history afterwards
  // makes this the state that the two undos below return to, with exactly two definitions.
  doc.ResetHistory();
  FillBuffer(doc.copyBuffer);
  const std::size_t snapshots = doc.History().UndoCount();

  PasteOptions options;
  options.scaleX = options.scaleY = 2.0;
  ASSERT_EQ(doc.PlaceCopyBuffer(100, 50, options), 1);
  EXPECT_EQ(doc.History().UndoCount(), snapshots + 1) << "one placement, one undo level";
  ASSERT_EQ(doc.blocks.size(), 4u);
  // The reference is to the entity, not to its slot in the list, so the list may grow in the
  // second placement. It must not be used after the undos, which take the entity out of the
  // drawing.
  const auto& placed = static_cast<const CDataBlock&>(*doc.entities.back());
  EXPECT_EQ(Shown(doc.blocks, placed), "door");
  EXPECT_EQ(placed.blockNumber, 2u) << "numbers follow the largest in use";
  // The insertion inside "door" must be renumbered as well: its old number 1 is "other" in this
  // drawing.
  EXPECT_EQ(Shown(doc.blocks, *Find(doc.blocks, placed.blockNumber)->members.back()), "knob");
  // The point is scaled first and then moved: 100 + 10 * 2 = 120 and 50 + 10 * 2 = 70.
  EXPECT_DOUBLE_EQ(placed.insertX, 120);
  EXPECT_DOUBLE_EQ(placed.insertY, 70);
  EXPECT_NE(placed.selected, 0);
  for (const auto& entity : doc.entities) {
    const auto& placedEntity = *entity;
    EXPECT_NE(typeid(placedEntity), typeid(CDataList));
  }

  // A second placement uses the definitions again.
  ASSERT_EQ(doc.PlaceCopyBuffer(0, 0, {}), 1);
  EXPECT_EQ(doc.blocks.size(), 4u);
  EXPECT_EQ(NumberOf(*doc.entities.back()), placed.blockNumber);

  // Undo both: the definitions went with them, so the next placement brings
  // them again.
  ASSERT_TRUE(doc.Undo());
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.blocks.size(), 2u);
  ASSERT_EQ(doc.PlaceCopyBuffer(0, 0, {}), 1);
  EXPECT_EQ(doc.blocks.size(), 4u);
  EXPECT_EQ(Shown(doc.blocks, *doc.entities.back()), "door");
}

TEST(CopyBufferPlacement, AfterAPurgeRenumberedTheDrawingTheDefinitionsComeAgain) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.blocks.push_back(Definition(0, "unused"));
  FillBuffer(doc.copyBuffer);
  ASSERT_EQ(doc.PlaceCopyBuffer(0, 0, {}), 1);
  // The first placement made "door" 1 and "knob" 2; with "unused" gone they are 0 and 1. A second
  // placement that went by the numbers handed out before would now show "knob" for 1.
  doc.PurgeUnusedBlocks();  // as a save does: "door" and "knob" move down
  ASSERT_EQ(doc.PlaceCopyBuffer(5, 5, {}), 1);
  for (const auto& entity : doc.entities) EXPECT_EQ(Shown(doc.blocks, *entity), "door");
}

TEST(CopyBufferPlacement, ABufferOfManyDefinitionsIsPlacedInLinearTime) {
  // A buffer may hold any number of definitions, each inserted by its own
  // entity; looking every number up in a list would take minutes here.
  constexpr std::uint32_t kCount = 100'000;
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.blocks.push_back(Definition(0, "own"));
  doc.ResetHistory();
  for (std::uint32_t n = 0; n < kCount; ++n) {
    // The entities run against the definitions: entity i inserts number kCount - 1 - i, so a
    // position in one list cannot stand in for a lookup in the other. Each definition's name is
    // its old number as text.
    doc.copyBuffer.entities.push_back(Insertion(kCount - 1 - n));
    doc.copyBuffer.blocks.push_back(Definition(n, std::to_string(n), n == 0 ? std::optional(1u) : std::nullopt));
  }
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(doc.PlaceCopyBuffer(0, 0, {}), static_cast<int>(kCount));
    EXPECT_EQ(doc.blocks.size(), kCount + 1) << "the second placement uses the definitions again";
    // Entities of the earlier round stay in front, so this round's begin here, and the insertion
    // of old number n stands at first + kCount - 1 - n.
    const std::size_t first = doc.entities.size() - kCount;
    for (std::uint32_t n : {0u, 1u, kCount / 2, kCount - 1})
      EXPECT_EQ(Shown(doc.blocks, *doc.entities[first + kCount - 1 - n]), std::to_string(n));
    const CDataList* inner = Find(doc.blocks, NumberOf(*doc.entities[first + kCount - 1]));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Shown(doc.blocks, *inner->members.back()), "1");
  }
  ASSERT_TRUE(doc.Undo());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.blocks.size(), kCount + 1);
  EXPECT_EQ(doc.entities.size(), 2 * kCount);
}

TEST(CopyBufferPlacement, PasteModeSwitchesApplyToEntitiesAndDefinitions) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.SetWriteLayer(3, 5);
  FillBuffer(doc.copyBuffer);
  doc.copyBuffer.entities.push_back(Insertion(8));        // its definition is missing
  doc.copyBuffer.blocks[1]->members.push_back(Insertion(9));  // and this one's too
  // Number 9 exists in the drawing but not in the buffer. The nested insertion of 9 must not come
  // to show this definition by accident, so it gets kNoBlockNumber, as does the entity with number
  // 8.
  doc.blocks.push_back(Definition(9, "the drawing's own 9"));
  PasteOptions options;
  options.toWriteGroup = options.toWriteLayer = true;
  options.penColour = 6;
  ASSERT_EQ(doc.PlaceCopyBuffer(0, 0, options), 2);
  for (const auto& entity : doc.entities) {
    EXPECT_EQ(entity->layerGroup, 3);
    EXPECT_EQ(entity->layer, 5);
    EXPECT_EQ(entity->penColour, 6);
  }
  EXPECT_EQ(doc.blocks[1]->layerGroup, 3);
  EXPECT_EQ(NumberOf(*doc.entities.back()), kNoBlockNumber);
  const CDataList* knob = Find(doc.blocks, NumberOf(*Find(doc.blocks, NumberOf(*doc.entities[0]))->members.back()));
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->name, "knob");
  EXPECT_EQ(NumberOf(*knob->members.back()), kNoBlockNumber);
}

// --- lengthening lines --------------------------------------------------------------------

TEST(LengthenLines, SelectedLinesGrowByAMillimetreAtEachEndInOneUndoLevel) {
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 10, 0));
  doc.entities.push_back(std::make_unique<CDataSen>(0, 0, 0.005, 0));
  doc.entities.push_back(std::make_unique<CDataSen>(5, 5, 6, 6));
  // The second line is selected but just 0.005 long, and the third is long enough but not
  // selected. Both must stay as they are, so the count returned below is 1.
  doc.entities[0]->selected = doc.entities[1]->selected = 1;
  doc.ResetHistory();
  const std::size_t snapshots = doc.History().UndoCount();
  EXPECT_EQ(doc.LengthenSelectedLines(), 1);
  const auto& grown = static_cast<const CDataSen&>(*doc.entities[0]);
  EXPECT_DOUBLE_EQ(grown.startX, -1);
  EXPECT_DOUBLE_EQ(grown.endX, 11);
  EXPECT_DOUBLE_EQ(grown.extent.width, 12);
  EXPECT_DOUBLE_EQ(static_cast<const CDataSen&>(*doc.entities[1]).endX, 0.005);
  EXPECT_DOUBLE_EQ(static_cast<const CDataSen&>(*doc.entities[2]).endX, 6);
  EXPECT_EQ(doc.History().UndoCount(), snapshots + 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.updates.back(), ViewUpdate::FitPaper);
  ASSERT_TRUE(doc.Undo());
  EXPECT_DOUBLE_EQ(static_cast<const CDataSen&>(*doc.entities[0]).endX, 10);
}

// --- attribute tags ------------------------------------------------------------------------

std::unique_ptr<CDataSunpou> Dimension(std::uint32_t textCode) {
  auto dimension = std::make_unique<CDataSunpou>();
  dimension->text.curveNumber = textCode;
  dimension->line.curveNumber = 1001;
  return dimension;
}

std::uint32_t TextCode(const CJwwDoc& doc, std::size_t i) {
  return static_cast<const CDataSunpou&>(*doc.entities[i]).text.curveNumber;
}

TEST(AttributeTags, ReSpreadsSubItemCodesByGeneration) {
  // rows is the size of the attribute table. result is 1 when the tag in the memo moves on, even
  // if no code changes, and 0 when the document stays as it was.
  struct Case {
    const char* name;
    const char* memo;
    int rows;
    std::uint32_t code;
    int result;
    std::uint32_t expected;
    const char* memoAfter;
  };
  // Inside the table a code is 142 + place * step + item, and conversion widens the step to 45:
  // 233 is place 2, item 5 at step 43 and becomes 142 + 90 + 5 = 237. The third generation has
  // step 43 whatever the row count. The fourth has rows / 8, so 344 gives 43, 352 gives 44, and
  // 360 gives 45, which needs no change. Codes 141 and 486 lie just outside the eight old places
  // and are kept.
  const Case cases[] = {
      {"third generation, 43 per place", "<VESKAR3>PenNameWidthNo\n", 360, 142 + 43 * 2 + 5, 1, 142 + 45 * 2 + 5,
       "<VESKAR4>PenNameWidthNo\n"},
      {"fourth, 344 rows", "<VESKAR4>PenNameWidthNo\n", 344, 142 + 43 * 2 + 5, 1, 142 + 45 * 2 + 5,
       "<VESKAR5>PenNameWidthNo\n"},
      {"fourth, 352 rows", "<VESKAR4>PenNameWidthNo\n", 352, 142 + 44 + 1, 1, 142 + 45 + 1,
       "<VESKAR5>PenNameWidthNo\n"},
      {"fourth, current table", "<VESKAR4>PenNameWidthNo\n", 360, 233, 0, 233, "<VESKAR4>PenNameWidthNo\n"},
      {"the author's text after the table keeps its tags",
       "<VESKAR3>PenNameWidthNo\n</VESKAR5>PenNameWidthNo\n<VESKAR3><VESKAR4>", 360, 141, 1, 141,
       "<VESKAR4>PenNameWidthNo\n</VESKAR5>PenNameWidthNo\n<VESKAR3><VESKAR4>"},
      {"fourth, table below 8 rows: no division by zero", "<VESKAR4>x", 7, 233, 0, 233, "<VESKAR4>x"},
      {"current generation", "<VESKAR5>PenNameWidthNo\n", 344, 233, 0, 233, "<VESKAR5>PenNameWidthNo\n"},
      {"no tag", "メモ", 344, 233, 0, 233, "メモ"},
      {"code below the table stays", "<VESKAR3>", 360, 141, 1, 141, "<VESKAR4>"},
      {"code past the old layout stays", "<VESKAR3>", 360, 142 + 8 * 43, 1, 142 + 8 * 43, "<VESKAR4>"},
      {"packed wiring code stays", "<VESKAR3>", 360, 2000123456u, 1, 2000123456u, "<VESKAR4>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    doc.Memo = c.memo;
    doc.entities.push_back(Dimension(c.code));
    auto line = std::make_unique<CDataSen>(0, 0, 1, 1);
    // The line carries the same number as the dimension text, so a conversion that went by value
    // alone would change it too.
    line->curveNumber = c.code;
    doc.entities.push_back(std::move(line));
    EXPECT_EQ(doc.ConvertAttributeTags(c.rows), c.result);
    EXPECT_EQ(TextCode(doc, 0), c.expected);
    EXPECT_EQ(doc.Memo, c.memoAfter);
    EXPECT_EQ(static_cast<const CDataSunpou&>(*doc.entities[0]).line.curveNumber, 1001u) << "only the text part";
    EXPECT_EQ(doc.entities[1]->curveNumber, c.code) << "lines keep their numbers";
  }
}

// --- relative image paths ---------------------------------------------------------------------

TEST(ImageTextFolders, LeadingFolderGoesEmbeddedAndPlainTextsStay) {
  struct Case {
    const char* text;
    const char* expected;
    int changed;
  };
  // The cut runs from the end of ^@BM to the last slash or backslash, and the values after the
  // comma stay. In the second case the file name begins like its folder, so removing the folder's
  // name wherever it occurs would take too much. %temp% has no separator and is kept.
  const Case cases[] = {
      {"^@BMC:\\pics\\room.bmp,100,50", "^@BMroom.bmp,100,50", 1},
      {"^@BM/home/u/pics/pics.bmp,10", "^@BMpics.bmp,10", 1},
      {"^@BM%temp%room.bmp,100,50", "^@BM%temp%room.bmp,100,50", 0},
      {"^@BMroom.bmp,100,50", "^@BMroom.bmp,100,50", 0},
      {"C:\\pics\\not an image text", "C:\\pics\\not an image text", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CJwwDoc doc;
    auto text = std::make_unique<CDataMoji>();
    text->text = c.text;
    doc.entities.push_back(std::move(text));
    EXPECT_EQ(doc.StripImageTextFolders(), c.changed);
    const auto& after = static_cast<const CDataMoji&>(*doc.entities[0]);
    EXPECT_EQ(after.text, c.expected);
    if (c.changed) {
      EXPECT_EQ(after.ImageFolder(), "");
    }
  }
}

}  // namespace
