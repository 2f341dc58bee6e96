/*
 * Splits a count of seconds into text fields and calendar days by integer arithmetic. Format and
 * WholeDays treat a negative input as zero, whereas Weekday and StartOfDay accept times before
 * 1970 through DayNumber, which rounds down.
 */
#include "game/ui/time_text.h"

#include <fmt/format.h>

namespace timetext {

std::string Format(int64_t seconds, Form form) {
  const int64_t left = seconds < 0 ? 0 : seconds;
  // 104707 seconds give 29 hours, 5 minutes and 7 seconds.
  const int64_t hours = left / 3600;
  const int64_t minutes = left / 60 % 60;
  const int64_t secs = left % 60;
  switch (form) {
    case Form::plain:
      return fmt::format("{}:{}:{}", hours, minutes, secs);
    case Form::padded:
    case Form::longHours:
      // Two digits at least, so 100 hours and more keep every digit.
      return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    case Form::clock:
      return fmt::format("{:02}:{:02}:{:02}", hours % 24, minutes, secs);
    case Form::shortForm:
      return fmt::format("{:02}:{:02}", minutes, secs);
  }
  return {};
}

int64_t WholeDays(int64_t seconds) { return seconds < 0 ? 0 : seconds / 86400; }

namespace {
constexpr int64_t kDay = 86400;
// Plain division rounds towards zero and would put second -1 in day 0; the shift makes it day -1.
int64_t DayNumber(int64_t seconds) { return seconds >= 0 ? seconds / kDay : (seconds - (kDay - 1)) / kDay; }
}  // namespace

int32_t Weekday(int64_t seconds) {
  // Day 0, 1970-01-01, was a Thursday.
  const int64_t weekday = (DayNumber(seconds) + 4) % 7;
  // The remainder keeps the sign: day -5 gives -1, which becomes 6, Saturday.
  return static_cast<int32_t>(weekday < 0 ? weekday + 7 : weekday);
}

int64_t StartOfDay(int64_t seconds) { return DayNumber(seconds) * kDay; }

}  // namespace timetext
