#pragma once
/// The state of one drop-down list of an option page, kept apart from any
/// widget so that pages and commands read and change it without a window:
/// the items (a text and a number each, in the order added), the selected
/// item, and the text of the edit field.
///
/// A list without an edit field shows the selected item's text; a list
/// with one shows whatever was typed.  Typing clears the selection, so a
/// typed text that is not an item leaves the list without a selection, as
/// the pages expect.  Item searches compare ASCII letters without regard
/// to case and every other character exactly.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ComboItem {
  std::string text;
  std::int64_t data = 0;
};

class ComboList {
 public:
  explicit ComboList(bool editable = false) : editable_(editable) {}

  bool Editable() const { return editable_; }

  // --- items ------------------------------------------------------------------------
  /// Appends an item; returns its index.
  int Add(std::string text, std::int64_t data = 0);
  /// Inserts an item before `index` (at the end when beyond); a selection
  /// at or after it moves along.  Returns the index.
  int Insert(int index, std::string text, std::int64_t data = 0);
  /// Removes the item; a selection of it is cleared.
  void Remove(int index);
  /// Empties the list and its field.
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<ComboItem>& Items() const { return items_; }
  /// "" and 0 outside the list.
  std::string ItemText(int index) const;
  std::int64_t ItemData(int index) const;

  // --- selection and field ----------------------------------------------------------------
  /// Selects the item (-1 or an index outside the list: none); the field
  /// shows its text ("" for none).
  void Select(int index);
  int Selected() const { return selected_; }
  /// The selected item's text, "" when none.
  std::string SelectedText() const { return ItemText(selected_); }
  /// The selected item's number, `fallback` when none.
  std::int64_t SelectedData(std::int64_t fallback) const;
  /// What the field shows.
  const std::string& Text() const { return text_; }
  /// Sets the field's text as a program does: the selection stays.
  void SetText(std::string text) { text_ = std::move(text); }
  /// The user typed: the field shows the text and nothing is selected.
  void Type(std::string text);

  // --- searches ------------------------------------------------------------------------------
  /// The first item equal to the text; -1.
  int FindExact(std::string_view text) const;
  /// The first item that begins with the text; -1.
  int FindPrefix(std::string_view text) const;
  /// Enter in the field: appends the field's text as a new item when it is
  /// not empty and not listed yet.  Returns the index of the new item, -1
  /// when nothing was added.
  int AddTypedText();

  /// Counts every change of the items, so that a view can tell when it
  /// must fill its list again.
  std::uint64_t ItemsRevision() const { return revision_; }

 private:
  bool editable_;
  std::vector<ComboItem> items_;
  int selected_ = -1;
  std::string text_;
  std::uint64_t revision_ = 0;
};

/// Equality of two texts with ASCII letters compared without case.
bool EqualsNoCase(std::string_view a, std::string_view b);
/// Whether `text` begins with `prefix`, ASCII letters without case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
