#pragma once
/// The pen-number table editor "寸法文字の追加と設定" without its window: a
/// copy of the main frame's pen-number table shown one number range at a
/// time, with the proposals and refusals of "追加...", "挿入..." and the
/// double click, and "参照...", which takes over another drawing's pens.
///
/// Taking over pens renumbers the dimensions of the open drawing; the
/// editor only keeps that renumbering (`ImportMerge`), and the caller
/// applies it with the table after OK, so Cancel leaves the drawing as it
/// was.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/PenNameWidthNoKikai.h"

/// The values of the name dialog "名称の追加" of the pen-number editor.
struct PenNameValues {
  std::uint32_t number = 0;
  std::string name = "未設定";
  int width = 100;
  int colorNo = 121;
  std::array<std::uint32_t, 4> links{};
};

class PenTableEditor {
 public:
  /// Reads the memo of the drawing file at `path` into `memo`; false, with
  /// the reason in `error`, when the file cannot be read as a drawing.
  using DrawingMemoReader = std::function<bool(const std::string& path, std::string& memo, std::string& error)>;

  /// `mode` 0 shows the numbers up to 19999, 1 those from 20001 to 29999.
  /// `frameTable` lists the linked numbers.
  PenTableEditor(CPenNameWidthNoKikai& edited, int mode, const CPenNameWidthNoKikai& frameTable);

  int Mode() const { return mode_; }
  /// The rows of the mode's range, ascending.
  int RowCount() const { return static_cast<int>(rows_.size()); }
  std::uint32_t NumberOfRow(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  const CWidthNo& EntryOfRow(int row) const { return *edited_.Find(NumberOfRow(row)); }
  /// The row of a number; -1 when not shown.
  int RowOfNumber(std::uint32_t number) const;

  /// The selected row, -1 for none.  Every row can be selected, the last
  /// one too, so that "挿入..." works after it.
  int Selected() const { return selected_; }
  void Select(int row) { selected_ = row >= 0 && row < RowCount() ? row : -1; }

  /// "追加...": one above the highest number of the mode's block (10000 to
  /// 19999, 20001 to 29999); 1 when the block is empty.
  PenNameValues ProposeAdd() const;
  /// "挿入...": one above the selected row's number; nothing, with a
  /// message, without a selected row or when the next row has that number.
  std::optional<PenNameValues> ProposeInsert() const;
  /// Adds the dialog's entry (its non-zero links in order); false, with the
  /// error box, for an empty name or a number the table has.  The new row
  /// becomes the selected one.
  bool Add(const PenNameValues& values);

  /// A double click: the row's entry with its first four links.
  std::optional<PenNameValues> ValuesOfRow(int row) const;
  /// Replaces the row's entry by the dialog's values; false, with the error
  /// box, for an empty name.
  bool Edit(int row, const PenNameValues& values);

  /// "参照...": the built-in entries merged by name with the pen table of
  /// a drawing's memo replace the edited table; entries added or changed
  /// before are gone.  Keeps the renumbering for the open drawing.
  void ImportMemo(const std::string& memo);
  /// Reads the drawing file first, through `readMemo`: false, with the
  /// reason in an error box and the table unchanged, when it cannot be read.
  bool ImportFile(const std::string& path, const DrawingMemoReader& readMemo);
  /// What the open drawing's dimensions take when the table is applied
  /// (empty when nothing was taken over).
  const CPenMergeResult& ImportMerge() const { return merge_; }

  /// The items of the link lists: an empty item (0), then every entry of
  /// the main frame's table in ascending order.
  std::vector<std::pair<std::uint32_t, std::string>> LinkChoices() const;

  const CPenNameWidthNoKikai& Edited() const { return edited_; }

 private:
  void Refill();
  bool InRange(std::uint32_t number) const;
  CPenNameWidthNoKikai& edited_;
  int mode_;
  const CPenNameWidthNoKikai& frame_;
  std::vector<std::uint32_t> rows_;
  int selected_ = -1;
  CPenMergeResult merge_;
};
