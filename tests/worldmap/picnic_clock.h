#pragma once

#include <cstdint>
#include <string>

#include "game/data/player/device_time.h"

// The device clock of the picnic tests and the end times they write.
namespace picnic_test {

// 2027-01-15 12:00:00 on the device clock.
inline const int64_t kNow = devicetime::FromCivil(2027, 1, 15, 12, 0, 0);

// The end time text `seconds` after kNow, within the same day.
inline std::string EndIn(int64_t seconds) {
  const int64_t t = 12 * 3600 + seconds;
  auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return "2027-01-15 " + two(t / 3600) + ":" + two(t / 60 % 60) + ":" + two(t % 60);
}

}  // namespace picnic_test
