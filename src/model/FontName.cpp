#include "model/FontName.h"

#include <array>
#include <cstddef>

namespace {

// The names made last on this thread: a name met again shares their
// string.  Few, so a drawing with many fonts costs no more than one string
// per text, as before.
struct RecentNames {
  std::array<std::shared_ptr<const std::string>, 8> names;
  std::size_t next = 0;
};

}  // namespace

FontName::FontName(std::string_view name) {
  if (name.empty()) return;
  thread_local RecentNames recent;
  for (const auto& known : recent.names) {
    if (known && *known == name) {
      name_ = known;
      return;
    }
  }
  name_ = std::make_shared<const std::string>(name);
  recent.names[recent.next] = name_;
  recent.next = (recent.next + 1) % recent.names.size();
}

const std::string& FontName::Empty() {
  static const std::string empty;
  return empty;
}
