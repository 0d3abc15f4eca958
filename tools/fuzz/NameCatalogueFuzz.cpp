// libFuzzer target over the name catalogues ("kikai_i.csv", "denki_i.csv",
// "kenchiku_i.csv"): the tree a catalogue gives never lies deeper than the
// limit, and it is copied into the dialog's tree.

#include <QApplication>
#include <QTreeWidget>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzFile.h"
#include "catalog/Kouudata.h"
#include "catalog/TextFile.h"
#include "catalog/edit/NameCatalogue.h"
#include "catalog/ui/CNameListTreeDlg.h"

namespace {

/// Equipment records for the codes of the seeds.
const CKouudata& Equipment() {
  // Built on the first call and kept for the process, so the records are written out and parsed
  // once, not for each input.
  static const CKouudata equipment = [] {
    const std::string text = "1,30101010,送風機,,,100φ,,,台\r\n2,30102010,ポンプ,,,25A,,,台\r\n";
    const std::string path =
        fuzz::WriteInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "kikai2.csv");
    CKouudata read;
    if (!read.ReadFile(path)) std::abort();
    return read;
  }();
  return equipment;
}

// Walks the tree with its own stack instead of recursing, so a tree far over the limit is still
// measured and not lost to a call stack overflow. No nodes give 0; a root with one child gives 2.
int DepthOf(const std::vector<NameTreeNode>& nodes) {
  int deepest = 0;
  std::vector<std::pair<const NameTreeNode*, int>> pending;
  for (const NameTreeNode& n : nodes) pending.push_back({&n, 1});
  while (!pending.empty()) {
    // Copied, not bound by reference, because pop_back destroys the element.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > deepest) deepest = depth;
    for (const NameTreeNode& c : node->children) pending.push_back({&c, depth + 1});
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "namecatalogue_fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  std::vector<std::string> lines;
  if (!catalog::SplitTextBytes(std::string_view(reinterpret_cast<const char*>(data), size), lines, nullptr)) return 0;
  int tooDeepLine = 0;
  std::vector<NameTreeNode> tree = NameCatalogue::BuildTree(lines, Equipment(), &tooDeepLine);
  if (DepthOf(tree) > NameCatalogue::kMaxDepth) std::abort();
  // Both ends are allowed: with 3 lines, 0 to 3 pass and 4 aborts.
  if (tooDeepLine < 0 || tooDeepLine > static_cast<int>(lines.size())) std::abort();
  // The tree is moved away here, so its depth has to be measured before.
  CNameListTreeDlg dialog({{"機械", false, std::move(tree)}}, true, Equipment());
  if (dialog.tree->topLevelItemCount() != 1) std::abort();
  return 0;
}
