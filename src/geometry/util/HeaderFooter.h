#pragma once
/// Header and footer texts of printed pages.

#include <ctime>
#include <string>
#include <string_view>

/// Replaces, in this order, every "&[ページ番号]" (page, "%d"),
/// "&[総ページ数]" (total pages), "&[ファイル名]" (the drawing's file name
/// without folder and extension), "&[日付]" ("%Y/%m/%d" of `now`) and
/// "&[時刻]" ("%H:%M").  Other tokens stay.  The drawing path may use "/"
/// or "\" separators (a drawing made on Windows).
std::string ExpandHeaderFooter(std::string_view text, int page, int totalPages, std::string_view drawingPath,
                               const std::tm& now);

/// The same with the current local time.
std::string ExpandHeaderFooter(std::string_view text, int page, int totalPages, std::string_view drawingPath);
