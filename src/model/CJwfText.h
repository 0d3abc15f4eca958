#pragma once
/// The environment file of the outside CAD program (".jwf"): lines of the
/// form key=value.  Only read: the pen colour dialog takes the lines whose
/// key begins with "LCOLLOR_".

#include <string>
#include <string_view>
#include <vector>

#include "model/CKeyValue.h"

/// The lines of a JWF file in file order.
class CJwfText {
 public:
  std::vector<CKeyValue> lines;

  /// Appends every line that is not empty and holds a "=": the key is the
  /// text before the first "=", the value the text after it, both without
  /// the single-byte blanks around them.  False, with the reason in
  /// `error`, when the file cannot be opened (missing, no regular file) or
  /// reading fails part-way or runs past any environment file's size, the
  /// whole lines before the failure kept.  Texts are code page 932 in the
  /// file.
  bool ReadFile(const std::string& path, std::string* error = nullptr);

  /// Appends the key=value lines of a text already in UTF-8.
  void ReadText(std::string_view text);

  /// The pen colour lines: those whose key begins with "LCOLLOR_", in file
  /// order.
  std::vector<CKeyValue> PenColourLines() const;

  /// Removes every line.
  void Clear() { lines.clear(); }
};
