#pragma once
/// One key=value line of an environment file.

#include <memory>
#include <string>
#include <vector>

/// One key=value line; the value is also split into fields.
class CKeyValue {
 public:
  CKeyValue() = default;
  /// Keeps both strings and splits the value into fields: a field that
  /// begins with a double quote runs to the closing quote ("" inside gives
  /// one quote), any other to the next space; the spaces after a field are
  /// skipped.  A field never reads past the end of the value (an unclosed
  /// quote ends with it).
  CKeyValue(std::string keyText, std::string valueText);

  std::unique_ptr<CKeyValue> Clone() const { return std::make_unique<CKeyValue>(*this); }

  std::string key;
  std::string value;
  std::vector<std::string> fields;
};
