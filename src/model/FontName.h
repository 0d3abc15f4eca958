#pragma once
/// The font name of a text.  A drawing's texts use a few fonts between
/// them, so texts with equal names share one string: a text holds a pointer
/// to its font name, not a copy, and reading a text takes no memory for it.
/// Reads as a `std::string`.

#include <memory>
#include <string>
#include <string_view>

class FontName {
 public:
  FontName() = default;
  FontName(std::string_view name);
  FontName(const std::string& name) : FontName(std::string_view(name)) {}
  FontName(const char* name) : FontName(std::string_view(name)) {}

  const std::string& str() const { return name_ ? *name_ : Empty(); }
  operator const std::string&() const { return str(); }
  bool empty() const { return !name_ || name_->empty(); }

  friend bool operator==(const FontName& a, const FontName& b) { return a.name_ == b.name_ || a.str() == b.str(); }
  friend bool operator==(const FontName& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const FontName& a, const char* b) { return a.str() == b; }

 private:
  static const std::string& Empty();
  std::shared_ptr<const std::string> name_;
};
