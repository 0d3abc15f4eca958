/*
 * Turns a text that is exactly a date code into the current date or time. A constant table pairs
 * each code with a kind; a lookup scans it, and a match reads the clock and hands that one reading
 * to a single switch, which formats it. A text that matches nothing comes back as it was, without
 * the clock being read. Nothing is kept between calls, so the result depends only on the text and
 * the clock passed in.
 */
#include "model/DateVariables.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace {

// What a code prints, whichever family it comes from; codes that print alike share one value.
enum class DateCode {
  Slashed,        // 2024/5/7
  SlashedPadded,  // 2024/05/07
  EraDate,        // 令和6年 5月 7日
  YearShort,      // 24, 5 for 2005
  YearShortPadded,
  EraYear,
  Month,
  Day,
  WeekdayKanji,
  MonthName,
  WeekdayName,
  AmPm,
  AmPmKanji,
  Hour12,
  Hour24,
  Minute,
  Second,
};

struct CodeEntry {
  std::string_view code;
  DateCode kind;
};

// The three families share their letters; only "j" and "y" differ between
// "$" (no leading zeros) and "%" / "&" (zero padded).
constexpr std::array kCodes{
    CodeEntry{"$j", DateCode::Slashed},
    CodeEntry{"%j", DateCode::SlashedPadded},
    CodeEntry{"&j", DateCode::SlashedPadded},
    CodeEntry{"$J", DateCode::EraDate},
    CodeEntry{"%J", DateCode::EraDate},
    CodeEntry{"&J", DateCode::EraDate},
    CodeEntry{"$y", DateCode::YearShort},
    CodeEntry{"%y", DateCode::YearShortPadded},
    CodeEntry{"&y", DateCode::YearShortPadded},
    CodeEntry{"$Y", DateCode::EraYear},
    CodeEntry{"%Y", DateCode::EraYear},
    CodeEntry{"&Y", DateCode::EraYear},
    CodeEntry{"$m", DateCode::Month},
    CodeEntry{"%m", DateCode::Month},
    CodeEntry{"&m", DateCode::Month},
    CodeEntry{"$d", DateCode::Day},
    CodeEntry{"%d", DateCode::Day},
    CodeEntry{"&d", DateCode::Day},
    CodeEntry{"$w", DateCode::WeekdayKanji},
    CodeEntry{"$W", DateCode::WeekdayKanji},
    CodeEntry{"%w", DateCode::WeekdayKanji},
    CodeEntry{"%W", DateCode::WeekdayKanji},
    CodeEntry{"&w", DateCode::WeekdayKanji},
    CodeEntry{"&W", DateCode::WeekdayKanji},
    CodeEntry{"$ma", DateCode::MonthName},
    CodeEntry{"%ma", DateCode::MonthName},
    CodeEntry{"&ma", DateCode::MonthName},
    CodeEntry{"$wa", DateCode::WeekdayName},
    CodeEntry{"%wa", DateCode::WeekdayName},
    CodeEntry{"&wa", DateCode::WeekdayName},
    CodeEntry{"$n", DateCode::AmPm},
    CodeEntry{"%n", DateCode::AmPm},
    CodeEntry{"&n", DateCode::AmPm},
    CodeEntry{"$N", DateCode::AmPmKanji},
    CodeEntry{"%N", DateCode::AmPmKanji},
    CodeEntry{"&N", DateCode::AmPmKanji},
    CodeEntry{"$h", DateCode::Hour12},
    CodeEntry{"%h", DateCode::Hour12},
    CodeEntry{"&h", DateCode::Hour12},
    CodeEntry{"$H", DateCode::Hour24},
    CodeEntry{"%H", DateCode::Hour24},
    CodeEntry{"&H", DateCode::Hour24},
    CodeEntry{"$M", DateCode::Minute},
    CodeEntry{"%M", DateCode::Minute},
    CodeEntry{"&M", DateCode::Minute},
    CodeEntry{"$S", DateCode::Second},
    CodeEntry{"%S", DateCode::Second},
    CodeEntry{"&S", DateCode::Second},
};

// Indexed by LocalDateTime::weekday, so Sunday has to stay first here and in kWeekdayNames.
constexpr std::array<std::string_view, 7> kWeekdayKanji{"日", "月", "火", "水", "木", "金", "土"};
// Indexed by month - 1, since LocalDateTime counts months from 1.
constexpr std::array<std::string_view, 12> kMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kWeekdayNames{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

struct Era {
  int startYear, startMonth, startDay;
  std::string_view name;
};

// Newest first; a date belongs to the first era that began on or before it.
constexpr std::array kEras{
    Era{2019, 5, 1, "令和"},  Era{1989, 1, 8, "平成"}, Era{1926, 12, 25, "昭和"},
    Era{1912, 7, 30, "大正"}, Era{1868, 1, 1, "明治"},
};

// The name views the static text in kEras, so it stays valid after the function returns.
struct EraYear {
  std::string_view name;
  int year;
};

EraYear JapaneseEraYear(const LocalDateTime& t) {
  // Year, month and day are packed into one number so that comparing numbers compares dates.
  // 2019-04-30 gives 20190430, below 20190501, and falls through to 平成 year 31; the next day is 令和
  // year 1.
  const long date = t.year * 10000L + t.month * 100L + t.day;
  for (const Era& era : kEras) {
    if (date >= era.startYear * 10000L + era.startMonth * 100L + era.startDay)
      return {era.name, t.year - era.startYear + 1};
  }
  // Only dates before 1868-01-01 get here. They count back from the oldest era, so 1867 gives year
  // 0.
  const Era& oldest = kEras.back();
  return {oldest.name, t.year - oldest.startYear + 1};
}

// Callers with fewer than three fields leave the rest at 0; printf ignores surplus arguments.
std::string Format(const char* format, int a, int b = 0, int c = 0) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format, a, b, c);
  // A negative count is snprintf's error result and gives an empty text.
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// An index outside the table gives an empty view, so a clock that reports month 0 (index -1) or
// weekday 7 prints nothing.
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)]
                                                           : std::string_view();
}

std::string Expand(DateCode kind, const LocalDateTime& t) {
  switch (kind) {
    case DateCode::Slashed:
      return Format("%d/%d/%d", t.year, t.month, t.day);
    case DateCode::SlashedPadded:
      return Format("%04d/%02d/%02d", t.year, t.month, t.day);
    case DateCode::EraDate: {
      const EraYear era = JapaneseEraYear(t);
      // Month and day are padded with a space, not a zero, which keeps the length the same on
      // every day of an era year.
      return std::string(era.name) + Format("%d年%2d月%2d日", era.year, t.month, t.day);
    }
    case DateCode::YearShort:
      return Format("%d", t.year % 100);
    case DateCode::YearShortPadded:
      return Format("%02d", t.year % 100);
    case DateCode::EraYear:
      return Format("%d", JapaneseEraYear(t).year);
    case DateCode::Month:
      return Format("%d", t.month);
    case DateCode::Day:
      return Format("%d", t.day);
    case DateCode::WeekdayKanji:
      return std::string(Pick(kWeekdayKanji, t.weekday));
    case DateCode::MonthName:
      return std::string(Pick(kMonthNames, t.month - 1));
    case DateCode::WeekdayName:
      return std::string(Pick(kWeekdayNames, t.weekday));
    case DateCode::AmPm:
      return t.hour < 12 ? "AM" : "PM";
    case DateCode::AmPmKanji:
      return t.hour < 12 ? "前" : "後";
    case DateCode::Hour12:
      // The remainder makes noon and midnight both print as 0, while 13 prints as 1.
      return Format("%2d", t.hour % 12);
    case DateCode::Hour24:
      return Format("%2d", t.hour);
    case DateCode::Minute:
      return Format("%2d", t.minute);
    case DateCode::Second:
      return Format("%2d", t.second);
  }
  // Every enumerator returns above, so only a value outside the enumeration gets here.
  return {};
}

}  // namespace

LocalDateTime CurrentLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The result goes into the caller's own tm, not the static buffer that localtime shares between
  // calls.
  localtime_r(&now, &local);
  LocalDateTime t;
  // The tm structure counts years from 1900 and months from 0; its weekday already runs from 0 for
  // Sunday.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  return t;
}

// Uses the same table and whole-text comparison as the expansion, so both agree on what a code is;
// a new table entry serves both.
bool IsDateVariableText(std::string_view text) {
  if (text.size() < 2 || text.size() > 3) return false;
  for (const CodeEntry& entry : kCodes)
    if (entry.code == text) return true;
  return false;
}

std::string ExpandTextDateVariables(std::string_view text, const LocalClock& clock) {
  // Every code is two or three bytes long; longer texts never match.
  if (text.size() < 2 || text.size() > 3) return std::string(text);
  // The order of the table does not matter: no code is listed twice and each is compared whole, so
  // "$m" does not catch "$ma".
  for (const CodeEntry& entry : kCodes) {
    // The clock is called only here, so an empty std::function throws only when a code matches.
    if (entry.code == text) return Expand(entry.kind, clock());
  }
  return std::string(text);
}
