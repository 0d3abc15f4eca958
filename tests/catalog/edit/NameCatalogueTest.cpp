// The name catalogue's tree: headings over their code lines, the last
// lines of a file, malformed levels, a catalogue nested without end, and
// the size texts of a chosen name.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "catalog/Kouudata.h"
#include "catalog/edit/NameCatalogue.h"
#include "platform/Cp932.h"
#include "support/TestSupport.h"

namespace {

/// Equipment records with codes 30101010, 30101020, 30102010 and 30201010.
CKouudata Equipment() {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "kikai2.csv", Utf8ToCp932(
                              "1,30101010,送風機,,,100φ,,,台\r\n"
                              "2,30101020,排風機,,,200φ,,,台\r\n"
                              "3,30102010,ポンプ,,,25A,,,台\r\n"
                              "4,30102010,ポンプ,,,32A,,,台\r\n"
                              "5,30201010,便器,,,洋式,,,組\r\n"));
  CKouudata equipment;
  EXPECT_EQ(equipment.ReadFile((dir / "kikai2.csv").string()), 1);
  return equipment;
}

std::string Dump(const std::vector<NameTreeNode>& nodes, int depth = 0) {
  std::string out;
  for (const NameTreeNode& n : nodes) out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + n.text + "\n" + Dump(n.children, depth + 1);
  return out;
}

TEST(NameCatalogue, HeadingsHoldTheirCodesUpToTheLastLine) {
  const CKouudata equipment = Equipment();
  // Two levels of headings with nothing after the last code line: the
  // file's last lines appear too.
  const std::vector<std::string> lines = {"1空調機器", "2送風機",  "M0-101010", "M0-101020",
                                          "2ポンプ",   "M0-102010", "1衛生器具", "M0-201010"};
  EXPECT_EQ(Dump(NameCatalogue::BuildTree(lines, equipment)),
            "空調機器\n"
            "  送風機\n"
            "    送風機 \n"
            "    排風機 \n"
            "  ポンプ\n"
            "    ポンプ \n"
            "衛生器具\n"
            "  便器 \n");
  // A code without a record keeps its raw text and lists nothing.
  EXPECT_EQ(Dump(NameCatalogue::BuildTree({"1その他", "M0-999999"}, equipment)), "その他\n  M0-999999\n");
  EXPECT_TRUE(NameCatalogue::SizeTextsOf("M0-999999", equipment).empty());
}

TEST(NameCatalogue, MalformedLevelsStopAtTheRoot) {
  const CKouudata equipment = Equipment();
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* tree;
  };
  const Case cases[] = {
      {"a heading far above the root", {"9深い", "M0-101010", "0浅い", "M0-102010"}, "深い\n  送風機 \n浅い\n  ポンプ \n"},
      {"a heading without a digit", {"1上", "M0-101010", "x無番", "M0-102010"}, "上\n  送風機 \n無番\n  ポンプ \n"},
      {"a multi-byte level character", {"１全角", "M0-101010"}, "全角\n  送風機 \n"},
      {"codes without headings", {"M0-101010", "M0-102010"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Dump(NameCatalogue::BuildTree(c.lines, equipment)), c.tree);
  }
}

/// The deepest level below the nodes (1 for the nodes themselves), walked
/// without recursion.
int DepthOf(const std::vector<NameTreeNode>& nodes) {
  int deepest = 0;
  std::vector<std::pair<const NameTreeNode*, int>> pending;
  for (const NameTreeNode& n : nodes) pending.push_back({&n, 1});
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    for (const NameTreeNode& c : node->children) pending.push_back({&c, depth + 1});
  }
  return deepest;
}

TEST(NameCatalogue, ACatalogueNestedWithoutEndStopsAtTheDepthLimit) {
  const CKouudata equipment = Equipment();
  // Blocks of four level-9 headings and a code line: each block climbs two
  // items and goes four headings down, so the tree grows three levels a
  // block; 100,000 blocks would be 300,000 levels.
  std::vector<std::string> lines;
  for (int block = 0; block < 100000; ++block) {
    for (int h = 0; h < 4; ++h) lines.push_back("9見出し");
    lines.push_back("M0-101010");
  }
  int tooDeepLine = -1;
  const std::vector<NameTreeNode> tree = NameCatalogue::BuildTree(lines, equipment, &tooDeepLine);
  EXPECT_EQ(DepthOf(tree), NameCatalogue::kMaxDepth);
  // Block 20 (from 0) has its headings at levels 61 to 64 and its code
  // line, line 105, one level deeper.
  ASSERT_EQ(tooDeepLine, 105);
  EXPECT_EQ(lines[static_cast<std::size_t>(tooDeepLine - 1)], "M0-101010");

  NameCatalogue::BuildTree({"1上", "M0-101010"}, equipment, &tooDeepLine);
  EXPECT_EQ(tooDeepLine, 0) << "a catalogue within the limit";
}

TEST(NameCatalogue, SizeTextsOfEveryRecordWithTheName) {
  const CKouudata equipment = Equipment();
  const std::vector<NameSizeRow> rows = NameCatalogue::SizeTextsOf(" ポンプ ", equipment);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].sizeText, "25A ");
  EXPECT_EQ(rows[1].unit, "台");
  EXPECT_TRUE(NameCatalogue::SizeTextsOf("空調機器", equipment).empty()) << "a heading lists nothing";
  EXPECT_TRUE(NameCatalogue::SizeTextsOf("  ", equipment).empty());
}

}  // namespace
