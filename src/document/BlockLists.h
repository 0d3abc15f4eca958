#pragma once
/// The two block lists without their windows: the pages of block
/// thumbnails ("ブロックリスト", 16 a page) with their labels, choice and
/// renames, and the rows of the used blocks for "ブロックリスト" of
/// Ctrl+G.  Names of summary table blocks carry a marker and a tail that
/// the user never sees nor edits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CJwwDoc;

/// The marker of summary table block names.
extern const char* const kSummaryBlockMarker;
/// The name as shown: cut before the marker.
std::string ShownBlockName(const std::string& name);

class BlockThumbnailPages {
 public:
  static constexpr int kPerPage = 16;
  /// The block map from the drawing's definitions (none without a
  /// drawing).
  explicit BlockThumbnailPages(CJwwDoc* doc);

  /// Pages of 16: one at least, and no empty page after a full one.
  int PageCount() const { return pages_; }
  /// 1-based.
  int Page() const { return page_; }
  /// The next and previous pages, wrapping at both ends.
  void NextPage();
  void PreviousPage();
  /// The block number thumbnail k shows on this page.
  int NumberAt(int k) const { return (page_ - 1) * kPerPage + k; }
  /// Whether the drawing has a definition at that thumbnail's number.
  bool HasBlock(int k) const;
  /// "[n] name" (without the marker tail); nothing for an empty thumbnail.
  std::optional<std::string> Label(int k) const;
  /// A left click: the block number, nothing for an empty thumbnail.
  std::optional<int> Choose(int k) const;
  /// A right click: the text the rename box shows (the name without the
  /// marker tail); nothing for an empty thumbnail.
  std::optional<std::string> RenameText(int k) const;
  /// The rename box's OK with `typed`: the new name is the typed text and
  /// the old name's marker tail.  A name that a definition already has (its
  /// own included) is refused with "同名があり、変更できませんでした！".
  /// True when renamed.
  bool Rename(int k, const std::string& typed);

 private:
  CJwwDoc* doc_;
  std::map<int, std::string> map_;
  int page_ = 1;
  int pages_ = 1;
};

/// A row of the block list of Ctrl+G.
struct UsedBlockRow {
  std::string number;  ///< "1", "2", ...
  std::string name;    ///< without the marker tail
  std::string count;   ///< insertions drawn in the last rendering
  std::uint32_t blockNumber = 0;
};
/// The definitions that an insertion of the entity list uses, in
/// definition order.
std::vector<UsedBlockRow> UsedBlockRows(const CJwwDoc* doc);
