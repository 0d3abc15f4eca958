#pragma once
/// Ids that name drawing documents, their image folders and table blocks.

#include <ctime>
#include <string>

/// Issues ids "TORM%Y%m%d%H%M%S" (18 characters) that never repeat: an id
/// that would not sort after the previous one (made in the same second, or
/// after the clock went back) is the previous id plus one second.  The
/// first id is always the time given.
class TimeStampIdGenerator {
 public:
  /// The id for a local time.
  std::string Next(const std::tm& localTime);

 private:
  std::string last_;
};

/// The id for the current local time from one generator for the whole
/// process (thread-safe), so two documents made in the same second get
/// different ids and image folders.
std::string MakeTimeStampId();
