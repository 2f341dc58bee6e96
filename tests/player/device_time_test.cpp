/*
 * Compares parsed device-time text with the value FromCivil builds for the same moment, then
 * checks that a moment formats back to its date.
 */
#include <gtest/gtest.h>

#include "game/data/player/device_time.h"

TEST(DeviceTime, ParsesTheServersForms) {
  const int64_t noon = devicetime::FromCivil(2026, 3, 10, 12, 30, 5);
  struct Case {
    const char* text;
    std::optional<int64_t> want;
  };
  // The value counts seconds: noon stands for 12:30:05, so text without seconds must give noon -
  // 5. A fraction is dropped, while an impossible date or mixed separators give no value.
  const Case cases[] = {
      {"2026-03-10 12:30:05", noon},
      {"2026/03/10 12:30:05", noon},
      {"2026-03-10T12:30:05.250", noon},
      {" 2026-3-10 12:30:05 ", noon},
      {"2026-03-10 12:30", noon - 5},
      {"2026-03-10", devicetime::FromCivil(2026, 3, 10)},
      {"", std::nullopt},
      {"2026-02-30", std::nullopt},
      {"2026-03-10 25:00:00", std::nullopt},
      {"2026-03/10", std::nullopt},
      {"2026-03-10 12:30:05 extra", std::nullopt},
      {"soon", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(devicetime::Parse(c.text), c.want) << c.text;
}

TEST(DeviceTime, DateText) {
  EXPECT_EQ(devicetime::DateText(devicetime::FromCivil(2026, 1, 2, 23, 59, 59)), "2026-01-02");
  EXPECT_EQ(devicetime::DateText(devicetime::FromCivil(1969, 12, 31, 1)), "1969-12-31");
}
