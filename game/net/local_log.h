#pragma once

#include <functional>
#include <string>
#include <string_view>

// A plain text log on the device, "{data folder}/Log/log.txt", into which the transport
// writes its failures. The file starts anew once it grows past 2,048,000 bytes.
class LocalLog {
 public:
  struct LocalTime {
    int year, month, day, hour, minute, second;
  };
  using Clock = std::function<LocalTime()>;

  static constexpr long kMaxBytes = 2'048'000;

  static std::string directory();
  static std::string LogPath();

  // Appends "yyyyMMdd HH:mm:ss message" (24-hour clock, so lines sort by time). False
  // when the file cannot be written; nothing else is reported.
  static bool localLog(std::string_view msg);

  // Where the time of a line comes from: the device's local time unless set.
  static void SetClock(Clock clock);
};
