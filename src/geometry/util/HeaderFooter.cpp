/*
 * Fills header and footer tokens by successive replacements on one copy of the text, so a later
 * pass also sees what an earlier one inserted.
 */
#include "geometry/util/HeaderFooter.h"

#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/TextHelpers.h"

std::string ExpandHeaderFooter(std::string_view text, int page, int totalPages, std::string_view drawingPath,
                               const std::tm& now) {
  std::string result(text);
  ReplaceAll(result, "&[ページ番号]", std::to_string(page));
  ReplaceAll(result, "&[総ページ数]", std::to_string(totalPages));
  ReplaceAll(result, "&[ファイル名]", GetFileBaseName(drawingPath));
  // std::tm counts years from 1900 and months from 0: 124 and 0 print as 2024/01.
  ReplaceAll(result, "&[日付]", FormatString("%04d/%02d/%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday));
  ReplaceAll(result, "&[時刻]", FormatString("%02d:%02d", now.tm_hour, now.tm_min));
  return result;
}

std::string ExpandHeaderFooter(std::string_view text, int page, int totalPages, std::string_view drawingPath) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct instead of localtime's shared static one.
  localtime_r(&t, &local);
  return ExpandHeaderFooter(text, page, totalPages, drawingPath, local);
}
