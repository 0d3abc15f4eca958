#include "model/CKeyValue.h"

#include <string_view>
#include <utility>

namespace {

// The value is UTF-8 here.  In code page 932 neither a space nor a double
// quote can be the second byte of a double-byte character, and in UTF-8
// neither occurs inside a multi-byte character, so splitting the UTF-8
// text on those two bytes gives the fields that the lead-byte rule gives on
// the file's bytes.
std::vector<std::string> SplitFields(std::string_view value) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = value.size();
  auto skipSpaces = [&] {
    while (i < n && value[i] == ' ') ++i;
  };
  while (i < n) {
    std::string field;
    if (value[i] == '"') {
      ++i;
      while (i < n) {
        if (value[i] == '"') {
          if (i + 1 < n && value[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;  // the closing quote
          break;
        }
        field += value[i++];
      }
    } else {
      while (i < n && value[i] != ' ') field += value[i++];
    }
    skipSpaces();
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace

CKeyValue::CKeyValue(std::string keyText, std::string valueText)
    : key(std::move(keyText)), value(std::move(valueText)), fields(SplitFields(value)) {}
