/*
 * Reads the small texts that steer the lobby's windows and turns them into numbers, time windows,
 * column choices and keys. The functions keep no state, and the time ones take the current time as
 * an argument. MarketOpenToday shows the usual path: ReadDailyWindow parses the setting, a default
 * stands in if that fails, and DailyWindowOpen decides.
 */
#include "game/lobby/lobby_windows.h"

#include <limits>

#include "game/client/util.h"
#include "game/data/text_fields.h"
#include "game/ui/ui_text.h"
#include "game/ui/time_text.h"

namespace lobby {

// Joins all digits and skips the rest: "s1-2" gives 12, and a text without digits gives 0.
int64_t ServerNumber(std::string_view serverId) {
  int64_t number = 0;
  for (char c : serverId) {
    if (c < '0' || c > '9') continue;
    // Stops before the next step could overflow, keeping the leading digits read so far.
    if (number > (std::numeric_limits<int64_t>::max() - 9) / 10) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Both ends are included, so "10:20" and "10,20" each hold 10 and 20.
bool ServerRangeHolds(std::string_view range, int64_t number) {
  const size_t sep = range.find_first_of(",:");
  const std::string_view low = range.substr(0, sep);
  const std::string_view high = sep == std::string_view::npos ? std::string_view{} : range.substr(sep + 1);
  return net::Int64Or(low) <= number && number <= net::Int64Or(high);
}

std::optional<DailyWindow> ReadDailyWindow(std::string_view text) {
  if (net::SplitView(text, '#').size() < 2) return std::nullopt;
  const std::optional<int32_t> hour = net::ReadInt32(net::FieldAt(text, 0, '#'));
  if (!hour) return std::nullopt;
  DailyWindow window;
  window.startHour = *hour;
  window.duration = net::Int64Or(net::FieldAt(text, 1, '#'));
  window.weekdays = std::string(net::FieldAt(text, 2, '#'));
  return window;
}

bool DailyWindowOpen(const DailyWindow& window, int64_t now, WindowEnds ends) {
  const std::string today = std::to_string(timetext::Weekday(now) + 1);
  bool onToday = false;
  for (std::string_view day : net::SplitView(window.weekdays, '&')) onToday = onToday || day == today;
  if (!onToday) return false;
  constexpr int64_t kDay = 24 * 3600;
  const int64_t midnight = timetext::StartOfDay(now);
  const int64_t start = midnight + int64_t{window.startHour} * 3600;
  int64_t end = start + window.duration;
  // A window never runs into the next day: start hour 23 with 7200 seconds is cut at midnight
  // after one hour.
  if (end > midnight + kDay) end = midnight + kDay;
  return start <= now && (ends == WindowEnds::both ? now <= end : now < end);
}

bool MarketOpenToday(std::string_view setting, int64_t now) {
  std::optional<DailyWindow> window = ReadDailyWindow(setting);
  // Used when the setting has fewer than two fields or no numeric hour: 22:00 for two hours on
  // weekday "2".
  if (!window) window = DailyWindow{22, 7200, "2"};
  return DailyWindowOpen(*window, now, WindowEnds::both);
}

GameDataManager::systemdataTemplate_ GradeColumn(std::string_view grade) {
  using Col = GameDataManager::systemdataTemplate_;
  if (grade == "5") return Col::value2;
  if (grade == "6") return Col::value3;
  if (grade == "7") return Col::value4;
  // Any other grade, including an empty one, falls back to the first column.
  return Col::value1;
}

std::string TextWith(std::string_view key, std::string value) {
  const std::string args[] = {std::move(value)};
  return Util::FormatText(ui::Text(key), args);
}

std::string SafeKeyPart(std::string_view text, size_t maxLength) {
  std::string out;
  for (char c : text) {
    // Counts kept characters only, so dropped ones do not use up maxLength.
    if (out.size() >= maxLength) break;
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.';
    if (safe) out += c;
  }
  return out;
}

}  // namespace lobby
