#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/lobby/lobby_windows.h"

// The daily opening window of a mini game, read from its contents setting ("hour#seconds#
// weekdays") with the defaults its caller names. Every variant the games use is a field
// here, so one rule reads the same wherever it is checked.
namespace minigame {

struct WindowRule {
  int32_t hour = 22;           // start hour when the setting gives none
  int64_t seconds = 7200;      // duration when the setting gives none
  std::string weekdays;        // default day list (1 Sunday .. 7 Saturday)
  bool checkWeekdays = false;  // false: every day is open
  lobby::WindowEnds ends = lobby::WindowEnds::both;
  // true: the window ends at midnight; false: a window that starts late runs on into the
  // next day, so yesterday's window is open after midnight too.
  bool midnightCut = false;
};

// The window as the setting and the rule give it for the day that holds `now`.
struct Window {
  int64_t start = 0;  // clock seconds counted like Unix time
  int64_t end = 0;
  std::string weekdays;
};
Window WindowOn(std::string_view setting, int64_t now, const WindowRule& rule);

// Whether `now` lies in today's window or (without the midnight cut) in yesterday's, each
// checked against the weekday it started on.
bool WindowOpen(std::string_view setting, int64_t now, const WindowRule& rule);

// The market's window: Mondays from 22:00 for two hours when the server sets nothing; a
// window that passes midnight stays open after it. Its entry and its world-map spot share it.
inline constexpr int32_t kMarketMonday = 2;
WindowRule MarketWindow();

// "HH:mm" of a moment.
std::string HourMinute(int64_t seconds);

}  // namespace minigame
