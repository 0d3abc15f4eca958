#pragma once
/// What a file dialog lists.  Every file dialog of the program is made from
/// one: each kind of file it offers is shown by its description, as given,
/// and lists the names that match its patterns, so that no kind comes
/// without the patterns it filters by.  An empty filter lists every file.

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class FileFilter {
 public:
  struct Kind {
    /// As the dialog shows it ("Jwwファイル(*.jww)").
    std::string description;
    /// The names listed ("*.jww"; "*" for every file).
    std::vector<std::string> patterns;
    bool operator==(const Kind&) const = default;
  };

  FileFilter() = default;
  /// One kind of file, shown as `description`, listing the names that match
  /// `pattern` or one of `more`.
  template <std::convertible_to<std::string>... More>
  FileFilter(std::string description, std::string pattern, More&&... more) {
    Or(std::move(description), std::move(pattern), std::forward<More>(more)...);
  }
  /// Offers another kind after those before.
  template <std::convertible_to<std::string>... More>
  FileFilter& Or(std::string description, std::string pattern, More&&... more) {
    kinds_.push_back(Kind{std::move(description), {std::move(pattern), std::string(std::forward<More>(more))...}});
    return *this;
  }

  const std::vector<Kind>& Kinds() const { return kinds_; }
  bool operator==(const FileFilter&) const = default;

 private:
  std::vector<Kind> kinds_;
};

static_assert(!std::is_constructible_v<FileFilter, std::string>, "a kind of file comes with the patterns it lists");
