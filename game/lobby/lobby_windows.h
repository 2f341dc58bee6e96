#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/game_data_manager.h"

// Small rules the lobby's screens share: which server this is, the daily opening windows of
// contents, the grade-keyed columns of the system table, and settings keys made from
// server text.
namespace lobby {

// The decimal digits of a server id read as one number ("kr-12" -> 12); 0 without digits.
// Digits past what fits are ignored rather than wrapping.
int64_t ServerNumber(std::string_view serverId);

// Whether "min,max" (or "min:max") holds the number: min <= number <= max. A missing or
// unreadable bound counts as 0.
bool ServerRangeHolds(std::string_view range, int64_t number);

// A content's daily opening: from the start hour of today for `duration` seconds, on the
// listed weekdays (1 Sunday to 7 Saturday).
struct DailyWindow {
  int32_t startHour = 0;
  int64_t duration = 0;
  std::string weekdays;  // day numbers joined by '&'
};

// '#' fields: start hour, duration in seconds, weekdays. Nothing when there are fewer than
// two fields or the start hour is empty or not a number; the caller uses its own defaults.
std::optional<DailyWindow> ReadDailyWindow(std::string_view text);

enum class WindowEnds { both, startOnly };

// Whether `now` (clock seconds counted like Unix time) lies in today's window. The window
// never runs past midnight: its end is cut at the start of the next day.
bool DailyWindowOpen(const DailyWindow& window, int64_t now, WindowEnds ends);

// Whether today's market window holds `now`, both ends included: the contents setting's
// window, else Mondays from 22:00 for two hours. The lobby menu and the world map's dots share it.
bool MarketOpenToday(std::string_view setting, int64_t now);

// The system-table column of a girl grade (star count): "4" value1, "5" value2, "6" value3,
// "7" value4, anything else value1.
GameDataManager::systemdataTemplate_ GradeColumn(std::string_view grade);

// The text of a key in the current language with its "{0}" filled by `value`.
std::string TextWith(std::string_view key, std::string value);

// Server text made safe for a settings key: letters, digits, '-', '_' and '.' kept, anything
// else dropped, and at most `maxLength` characters.
std::string SafeKeyPart(std::string_view text, size_t maxLength = 64);

}  // namespace lobby
