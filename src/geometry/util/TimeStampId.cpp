/*
 * Makes time-stamp ids whose string order is their time order for four-digit years, because every
 * field is zero-padded to a fixed width; Next relies on this when it compares ids.
 */
#include "geometry/util/TimeStampId.h"

#include <mutex>

#include "geometry/util/Messages.h"

namespace {

std::string Format(const std::tm& t) {
  return FormatString("TORM%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                      t.tm_min, t.tm_sec);
}

/// The fields of an id, one second later.  Calendar arithmetic in UTC, so
/// that daylight-saving changes cannot skip or repeat a value.
std::tm OneSecondAfter(const std::string& id) {
  std::tm t{};
  auto field = [&](std::size_t pos, std::size_t len) { return std::stoi(id.substr(pos, len)); };
  t.tm_year = field(4, 4) - 1900;
  t.tm_mon = field(8, 2) - 1;
  t.tm_mday = field(10, 2);
  t.tm_hour = field(12, 2);
  t.tm_min = field(14, 2);
  // Second 60 is fine here: timegm carries it over, so 23:59:59 becomes 00:00:00 of the next day.
  t.tm_sec = field(16, 2) + 1;
  const std::time_t seconds = timegm(&t);
  std::tm next{};
  gmtime_r(&seconds, &next);
  return next;
}

}  // namespace

std::string TimeStampIdGenerator::Next(const std::tm& localTime) {
  std::string id = Format(localTime);
  if (!last_.empty() && id <= last_) id = Format(OneSecondAfter(last_));
  last_ = id;
  return id;
}

std::string MakeTimeStampId() {
  static std::mutex mutex;
  static TimeStampIdGenerator generator;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The clock is read before the lock is taken, so a thread may arrive with an older time; Next
  // then counts on from the last id.
  std::lock_guard<std::mutex> lock(mutex);
  return generator.Next(local);
}
