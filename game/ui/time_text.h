#pragma once

#include <cstdint>
#include <string>

// The count-down texts of the controller's screens, made from a remaining time in whole
// seconds. A remaining time below zero (an end that has just passed) shows as zero.
namespace timetext {

enum class Form {
  plain,      // total hours, minutes and seconds as plain numbers: "29:5:7"
  padded,     // the same with at least two digits each: "29:05:07", "100:00:00"
  longHours,  // total hours (two digits, three from 100 on), minutes, seconds: "05:04:03"
  clock,      // the hours of the day (whole days dropped), minutes, seconds: "05:04:03"
  shortForm,  // the minutes of the hour and the seconds (hours dropped): "04:03"
};

std::string Format(int64_t seconds, Form form);

// The whole days of a remaining time (0 below a day or below zero).
int64_t WholeDays(int64_t seconds);

// Calendar arithmetic on clock seconds counted like Unix time (the device clock is local
// time, the server clock the device clock minus the gap): the weekday, 0 Sunday to 6
// Saturday, and the moment the day began.
int32_t Weekday(int64_t seconds);
int64_t StartOfDay(int64_t seconds);

}  // namespace timetext
