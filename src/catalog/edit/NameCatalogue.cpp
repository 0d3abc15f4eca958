/*
 * Parses the lines of the name catalogues into trees and looks up names and sizes in the equipment
 * records. ReadTree goes through the files in order and hands the lines of each to BuildTree,
 * which switches between looking for headings and reading code lines. BuildTree inserts into a
 * Builder, a flat list of nodes linked by index, and Nested turns that into the returned form at
 * the end. Code lines get their text from FindEquipmentByCode. SizeTextsOf is a separate lookup by
 * name that does not need the tree.
 */
#include "catalog/edit/NameCatalogue.h"

#include <algorithm>
#include <cstddef>

#include "catalog/Kouudata.h"
#include "catalog/TextFile.h"
#include "geometry/util/Messages.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"

namespace {

// Only the first byte decides, so a line starting with one of these letters is never taken as a
// heading.
bool IsCode(const std::string& line) { return !line.empty() && (line[0] == 'M' || line[0] == 'E' || line[0] == 'B'); }

// An empty line is neither a heading nor a code line; BuildTree relies on this when it looks
// ahead.
bool IsHeading(const std::string& line) { return !line.empty() && !IsCode(line); }

/// The byte length of the UTF-8 character that starts the text.
std::size_t FirstCharLength(const std::string& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte gives the length, so 0xE6 means three bytes; a stray continuation byte counts as
  // one. The minimum below keeps a character cut off at the end within the text.
  const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(n, text.size());
}

std::string HeadingText(const std::string& line) { return line.substr(FirstCharLength(line)); }

// Only the first character counts: "12 Pumps" has level 1 and the heading text "2 Pumps".
int LevelOf(const std::string& line) { return ParseLeadingInt(line.substr(0, FirstCharLength(line))); }

// Strips ASCII white space only; a full-width blank stays, unlike in catalog::TrimSpaces.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

/// The tree under construction: nodes with parent links and their depth
/// below the root, turned into the nested form at the end.
struct Builder {
  // Parent and children are indices into `nodes`, which stay valid when the vector grows; pointers
  // would not.
  struct Node {
    std::string text;
    bool code = false;
    int parent = -1;
    int depth = 0;
    std::vector<int> children;
  };
  std::vector<Node> nodes{Node{}};  // 0: the root
  /// The new node's index; -1, and nothing inserted, when it would lie
  /// deeper than the limit.
  int Insert(int parent, std::string text, bool code) {
    // The root has depth 0, so a parent at depth 64 takes no more children.
    const int depth = nodes[static_cast<std::size_t>(parent)].depth + 1;
    if (depth > NameCatalogue::kMaxDepth) return -1;
    nodes.push_back({std::move(text), code, parent, depth, {}});
    const int index = static_cast<int>(nodes.size()) - 1;
    // The parent is looked up again by index, because push_back may have moved the nodes.
    nodes[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
  }
  // The root counts as its own parent, so climbing cannot leave the tree.
  int Parent(int node) const { return node > 0 ? nodes[static_cast<std::size_t>(node)].parent : 0; }
  /// The root's children in the nested form.  A node always comes after its
  /// parent, so going from the last node to the first finds every node's
  /// children complete; no recursion however deep the tree.
  std::vector<NameTreeNode> Nested() {
    std::vector<NameTreeNode> out(nodes.size());
    for (std::size_t i = nodes.size(); i-- > 0;) {
      Node& n = nodes[i];
      out[i].text = std::move(n.text);
      out[i].code = n.code;
      out[i].children.reserve(n.children.size());
      for (int c : n.children) out[i].children.push_back(std::move(out[static_cast<std::size_t>(c)]));
    }
    return std::move(out[0].children);
  }
};

}  // namespace

std::string NameCatalogue::FindEquipmentByCode(const std::string& codeLine, const CKouudata& equipment) {
  // A shorter line would make the substr(3) below throw; exactly three characters leave an empty
  // rest.
  if (codeLine.size() < 3) return {};
  static const std::pair<const char*, const char*> kCategories[] = {{"M0", "30"}, {"M1", "31"}, {"E0", "20"},
                                                                    {"E1", "21"}, {"B0", "10"}, {"B1", "11"}};
  std::string key = codeLine.substr(0, 2);
  for (const auto& [from, to] : kCategories)
    if (key == from) key = to;
  // The third character is skipped: "M0-123456" gives the key "30123456". The comparison takes the
  // first eight characters of a head's code against the whole key, so only a key of exactly eight
  // bytes can match.
  key += codeLine.substr(3);
  for (const CStringTable1331& head : equipment.GroupHeads())
    if (head.Code.size() >= 8 && head.Code.compare(0, 8, key) == 0) return head.Name;
  return {};
}

std::vector<NameTreeNode> NameCatalogue::BuildTree(const std::vector<std::string>& lines, const CKouudata& equipment,
                                                   int* tooDeepLine) {
  if (tooDeepLine) *tooDeepLine = 0;
  Builder tree;
  const int n = static_cast<int>(lines.size());
  // An index past the end gives an empty line, so the look-ahead needs no bounds checks of its
  // own.
  auto line = [&](int i) -> const std::string& {
    static const std::string kEmpty;
    return i >= 0 && i < n ? lines[static_cast<std::size_t>(i)] : kEmpty;
  };
  // A code without a matching group head is shown as the raw line.
  auto codeItem = [&](const std::string& codeLine) {
    std::string name = FindEquipmentByCode(codeLine, equipment);
    return name.empty() ? codeLine : name;
  };
  // An item the tree refuses (too deep) ends the catalogue at its line.
  auto refused = [&](int index) {
    if (tooDeepLine) *tooDeepLine = index + 1;
  };
  // In mode 0 `parent` is the node the next headings go under; in mode 1 it is the last code item.
  // `level` is the level of the heading directly above the code items.
  int parent = 0, mode = 0, level = 0;
  for (int i = 0; i < n && mode >= 0; ++i) {
    const std::string& l0 = line(i);
    if (l0.empty()) continue;
    if (mode == 0) {
      if (IsCode(l0)) continue;
      // Looks for a run of one to four headings ended by a code line. If the run is longer, the
      // first heading is skipped and the search starts again at the next line, so of five headings
      // the last four are used. An empty line within the run also makes the current line be
      // skipped.
      int k = 1;
      while (k <= 4 && !IsCode(line(i + k))) ++k;
      if (k > 4) continue;
      bool headings = true;
      for (int j = 0; j < k; ++j) headings = headings && IsHeading(line(i + j));
      if (!headings) continue;
      // Each heading of the run becomes the child of the one before it, whatever its level digit
      // says.
      int p = parent;
      for (int j = 0; j < k && p >= 0; ++j) {
        p = tree.Insert(p, HeadingText(line(i + j)), false);
        if (p < 0) refused(i + j);
      }
      if (p < 0) break;
      parent = tree.Insert(p, codeItem(line(i + k)), true);
      if (parent < 0) {
        refused(i + k);
        break;
      }
      // Only the last heading's level is kept, as the climb below starts from the code items under
      // it.
      level = LevelOf(line(i + k - 1));
      i += k;
      mode = 1;
    } else if (IsCode(l0)) {
      // Further code items become siblings of the last one.
      parent = tree.Insert(tree.Parent(parent), codeItem(l0), true);
      if (parent < 0) {
        refused(i);
        break;
      }
    } else {
      // The climb takes level - d + 2 steps. After level 2, another level 2 takes two steps, from
      // the code item to its heading and on to that heading's parent. A level 3 takes one step and
      // lands below the old heading.
      const int d = LevelOf(l0);
      // Up from the code item to the heading the new one belongs under; a
      // level that would climb past the root stops there.
      for (int up = level - d + 2; up > 0 && parent != 0; --up) parent = tree.Parent(parent);
      level = d;
      mode = 0;
      // The same line is read again in mode 0, which does the look-ahead and the insertion.
      --i;
    }
  }
  return tree.Nested();
}

std::vector<NameTreeNode> NameCatalogue::ReadTree(const CKouudata& equipment, bool* complete) {
  std::vector<NameTreeNode> roots;
  if (complete) *complete = false;
  for (const File& file : kFiles) {
    const std::string path = GetDataFilePath(file.fileName);
    // The roots read so far are returned, and `complete` stays false.
    if (path.empty() || !FileExists(path)) return roots;
    std::vector<std::string> lines;
    std::string error;
    if (!catalog::ReadTextLines(path, lines, &error, kMaxFileBytes)) {
      MessagePrintf("名称ファイル %s を読み込めません\n%s", PathForDisplay(path).c_str(), error.c_str());
      return roots;
    }
    int tooDeepLine = 0;
    roots.push_back({file.root, false, BuildTree(lines, equipment, &tooDeepLine)});
    // A catalogue cut short by the depth limit still counts as read: its root is in the list and
    // the next file follows.
    if (tooDeepLine > 0)
      MessagePrintf("名称ファイル %s の %d 行目で階層が %d を超えるため、以降の行は読み込みません", PathForDisplay(path).c_str(),
                    tooDeepLine, kMaxDepth);
  }
  if (complete) *complete = true;
  return roots;
}

std::vector<NameSizeRow> NameCatalogue::SizeTextsOf(const std::string& name, const CKouudata& equipment) {
  std::vector<NameSizeRow> rows;
  const std::string wanted = Trimmed(name);
  // Without this check an empty name would match every record whose name is blank.
  if (wanted.empty()) return rows;
  for (const CStringTable1331& record : equipment.Records())
    if (Trimmed(record.Name) == wanted) rows.push_back({record.Spec, record.Unit, ""});
  return rows;
}
