#pragma once
/// The wiring catalogue editor "配線寸法文字の追加と設定" without its window:
/// a copy of the main frame's cable catalogue that the user adds to, edits
/// and imports into, and the name dialog "名称の追加" that adds and edits
/// one entry.  The caller assigns the copy back only after OK, so Cancel
/// (after adds or imports too) leaves the frame's catalogue as it was.
///
/// Every refusal is an error box (`ErrorPrintf`) and leaves the copy as it
/// was.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/MaterialList.h"

/// The values of the name dialog "名称の追加" of the cable editor.
struct CableNameValues {
  static constexpr int kComponents = 10;
  int number = 0;
  std::string name;
  int lineWidth = 15;
  int colorNo = 200;
  /// Catalogue numbers of the components, 0 for none.
  std::array<std::uint16_t, kComponents> components{};
  /// True while editing: the number is the edited row's and cannot change.
  bool numberFixed = false;
};

/// An item of the name dialog's component lists.
struct CableComponentChoice {
  std::uint16_t number = 0;  ///< 0: the empty item
  std::uint8_t groupCode = 0;
  std::string name;
};

/// The ranges of the name dialog's fields.
struct CableNameRanges {
  /// Catalogue numbers are 16-bit: a larger number could not be stored.
  static constexpr int kMaxNumber = 65535;
  static constexpr int kMaxLineWidth = 1000;
  static constexpr int kMaxColorNo = 255;
};

class CableEditor {
 public:
  /// Above this highest number nothing more is added.
  static constexpr std::uint16_t kMaxAddableNo = 32000;

  /// `edited` is the copy being edited (owned by the caller); `frameCables`
  /// the main frame's catalogue, which lists the components; `conduits`
  /// (may be null) the conduits and places, whose numbers no cable takes:
  /// the grand total and its file name a material by its number alone.
  CableEditor(CMaterialList& edited, const CMaterialList& frameCables, const CMaterialList* conduits = nullptr)
      : edited_(edited), frame_(frameCables), conduits_(conduits) {}

  /// One grid row per entry, in order.
  int RowCount() const { return static_cast<int>(edited_.GetCount()); }
  const CIndexString& Row(int row) const { return edited_.GetAt(static_cast<std::size_t>(row)); }

  /// "追加...": the proposal (the first number after the highest that
  /// neither the copy nor the conduits have, so one the add takes;
  /// "未設定", width 15, colour 200, no components); nothing, with "%u は
  /// 登録できここません", when the highest number is above 32000.
  std::optional<CableNameValues> ProposeAdd();
  /// Adds the dialog's entry with group code 3 and the components that name
  /// entries of the frame's catalogue.  False, with the box, for an empty
  /// name or a number the copy or the conduits have.
  bool Add(const CableNameValues& values);

  /// A double click on row `row` (0 for the first entry): the entry's
  /// values with its non-zero links as components (the first ten).
  std::optional<CableNameValues> ValuesOfRow(int row) const;
  /// Takes the dialog's values into the entry of row `row` (group code 3);
  /// false, with the box, for an empty name.
  bool Edit(int row, const CableNameValues& values);

  /// The grid's cells that are edited in place.
  enum class Cell { Name, LineWidth, ColorNo };
  /// An in-place edit of a cell of row `row` goes into the entry at once
  /// (the caller's Cancel drops it with the rest): the name, or a line
  /// width or colour number typed as an expression, truncated, within the
  /// name dialog's ranges.  The entry keeps its number and components.
  /// False, with a message and the entry as it was, for an empty name or a
  /// number out of range.
  bool SetCell(int row, Cell cell, const std::string& text);

  /// "参照...": `append` keeps the present entries and adds the file's new
  /// numbers; otherwise the file's entries replace them.  A file that cannot
  /// be read leaves the copy as it was and is reported with the reason.
  bool Import(const std::string& path, bool append);

  /// The items of each component list: the empty item, then every entry of
  /// the frame's catalogue without links.
  std::vector<CableComponentChoice> ComponentChoices() const;

 private:
  /// Whether the copy or the conduits have the number.
  bool Taken(std::uint16_t number) const;

  CMaterialList& edited_;
  const CMaterialList& frame_;
  const CMaterialList* conduits_;
};
