#pragma once
/// Date variables: a text that is exactly one of the codes "$j", "%J",
/// "&wa", ... is printed as the current date or time.  Three families with
/// the same letters are introduced by "$", "%" and "&".

#include <functional>
#include <string>
#include <string_view>

/// A local date and time as the clock gives it.
struct LocalDateTime {
  int year = 2000;
  int month = 1;    ///< 1-12
  int day = 1;      ///< 1-31
  int weekday = 6;  ///< 0 Sunday to 6 Saturday
  int hour = 0;     ///< 0-23
  int minute = 0;
  int second = 0;
};

/// Gives the current local date and time; called at most once per text.
using LocalClock = std::function<LocalDateTime()>;

/// The system's local date and time.
LocalDateTime CurrentLocalDateTime();

/// The expansion of a text that equals a date-variable code exactly (case
/// matters), else the text unchanged.  Texts are UTF-8.  Japanese years are
/// counted in the era of the date (令和 from 2019-05-01, 平成 from
/// 1989-01-08, 昭和 from 1926-12-25, 大正 from 1912-07-30, 明治 before).
std::string ExpandTextDateVariables(std::string_view text, const LocalClock& clock);

/// Whether `text` is a date-variable code, which `ExpandTextDateVariables`
/// replaces.
bool IsDateVariableText(std::string_view text);
/// A text at least as wide as any expansion of a date variable, in cells
/// and in characters (an era date of a four-digit year is the widest).
inline constexpr std::string_view kWidestDateText = "令和8888年88月88日";
