/*
 * Implements the list state behind the pages' drop-downs, where the selection and the field text
 * are separate values. Select sets both, Type drops the selection, and inserting or removing items
 * shifts the selected index so that it stays on the same item. Changes to the items also raise the
 * revision.
 */
#include "toolbars/ComboList.h"

#include <algorithm>

namespace {

// Bytes outside A to Z pass through unchanged, so multi-byte characters are compared exactly and
// the locale plays no part.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Lower(x) == Lower(y);
         });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

int ComboList::Add(std::string text, std::int64_t data) {
  items_.push_back({std::move(text), data});
  ++revision_;
  return Count() - 1;
}

int ComboList::Insert(int index, std::string text, std::int64_t data) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, {std::move(text), data});
  // With item 2 selected, an insert at 1 moves the selection to 3; no selection (-1) is below any
  // clamped index and stays.
  if (selected_ >= index) ++selected_;
  ++revision_;
  return index;
}

// The field text is left alone, even when the selected item goes.
void ComboList::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  if (selected_ == index)
    selected_ = -1;
  else if (selected_ > index)
    --selected_;
  ++revision_;
}

void ComboList::Clear() {
  items_.clear();
  selected_ = -1;
  text_.clear();
  ++revision_;
}

std::string ComboList::ItemText(int index) const {
  return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].text : std::string();
}

std::int64_t ComboList::ItemData(int index) const {
  return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)].data : 0;
}

void ComboList::Select(int index) {
  selected_ = index >= 0 && index < Count() ? index : -1;
  text_ = ItemText(selected_);
}

std::int64_t ComboList::SelectedData(std::int64_t fallback) const {
  return selected_ >= 0 ? ItemData(selected_) : fallback;
}

void ComboList::Type(std::string text) {
  text_ = std::move(text);
  selected_ = -1;
}

int ComboList::FindExact(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (EqualsNoCase(items_[static_cast<std::size_t>(i)].text, text)) return i;
  return -1;
}

int ComboList::FindPrefix(std::string_view text) const {
  for (int i = 0; i < Count(); ++i)
    if (StartsWithNoCase(items_[static_cast<std::size_t>(i)].text, text)) return i;
  return -1;
}

// The check ignores ASCII case, so "abc" is not added beside "ABC". A new item is not selected.
int ComboList::AddTypedText() {
  if (text_.empty() || FindExact(text_) >= 0) return -1;
  return Add(text_);
}
