/*
 * Appends time-stamped lines to one log file under the app's data folder, taking the time from a
 * clock that can be swapped.
 */
#include "game/net/local_log.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "fmt/format.h"
#include "game/net/app_paths.h"

namespace {

LocalLog::LocalTime DeviceTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalLog::Clock& CurrentClock() {
  static LocalLog::Clock clock = DeviceTime;
  return clock;
}

}  // namespace

std::string LocalLog::directory() { return AppPaths::persistentDataPath + "/Log"; }

std::string LocalLog::LogPath() { return AppPaths::persistentDataPath + "/Log/log.txt"; }

// An empty clock puts the device's time back, so the clock called in `localLog` is not empty.
void LocalLog::SetClock(Clock clock) { CurrentClock() = clock ? std::move(clock) : DeviceTime; }

bool LocalLog::localLog(std::string_view msg) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(directory(), ec);
  const std::string path = LogPath();
  // This call sets `ec` anew, so a folder that could not be made shows up only when the file is
  // opened.
  const auto size = fs::file_size(path, ec);
  // The size is tested before the write, so the file may pass the limit by one line. A file that
  // does not exist yet sets `ec` and is created by appending.
  const bool roll = !ec && size > static_cast<uintmax_t>(kMaxBytes);
  std::ofstream file(path, std::ios::binary | (roll ? std::ios::trunc : std::ios::app));
  if (!file) return false;
  const LocalTime t = CurrentClock()();
  file << fmt::format("{:04}{:02}{:02} {:02}:{:02}:{:02} {}\n", t.year, t.month, t.day, t.hour,
                      t.minute, t.second, msg);
  return static_cast<bool>(file.flush());
}
