/*
 * Supplies the exceptions list of the character conversion dialog: lines read from a text file are
 * merged with the characters a mode offers and sorted for display, and the items the user ticks
 * are cut down to their first characters.
 */
#include "prompts/TextToolDialogs.h"

#include <algorithm>

#include "catalog/TextFile.h"
#include "geometry/util/CharacterWidth.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"

namespace {

/// Far above any list of exceptions a user keeps.
constexpr std::size_t kMaxExceptionFileBytes = std::size_t{1} << 20;

}  // namespace

std::string ExceptionFilePath() { return GetDataFilePath("ExText.txt"); }

bool ReadExceptionFile(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::vector<std::string> read;
  // Reading goes into a local vector, so a failure leaves `lines` empty whatever had been read by
  // then.
  if (path.empty() || !catalog::ReadTextLines(path, read, nullptr, kMaxExceptionFileBytes)) return false;
  for (std::string& line : read)
    if (!line.empty()) lines.push_back(std::move(line));
  return true;
}

std::vector<std::string> ExceptionListItems(int mode, const std::vector<std::string>& fileLines) {
  std::vector<std::string> items = OfferedExceptionCharacters(mode);
  items.insert(items.end(), fileLines.begin(), fileLines.end());
  // Items that compare equal keep their order, so an offered character stays ahead of an equal
  // file line.
  std::stable_sort(items.begin(), items.end(),
                   [](const std::string& a, const std::string& b) { return Cp932Compare(a, b) < 0; });
  return items;
}

std::vector<std::string> ExceptionsOfItems(const std::vector<std::string>& checkedItems) {
  std::vector<std::string> exceptions;
  for (const std::string& item : checkedItems) exceptions.push_back(FirstCharacter(item));
  return exceptions;
}
