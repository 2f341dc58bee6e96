/*
 * Turns a contents setting into the opening window of one day and tests a moment against it.
 * WindowOpen builds today's window through WindowOn and, unless the rule cuts at midnight,
 * yesterday's as well. Each window is tested with the weekday it began on. Nothing is kept between
 * calls, and all times are in seconds.
 */
#include "game/lobby/minigame_window.h"

#include <cstdio>
#include <optional>

#include "game/data/text_fields.h"
#include "game/ui/time_text.h"

namespace minigame {
namespace {

constexpr int64_t kDay = 24 * 3600;

// Weekday counts from 0 and the list from 1, hence the added 1. Whole entries are compared, so
// "2&4" lists day 2 and day 4.
bool ListsDay(std::string_view weekdays, int64_t dayStart) {
  const std::string day = std::to_string(timetext::Weekday(dayStart) + 1);
  for (std::string_view d : net::SplitView(weekdays, '&')) {
    if (d == day) return true;
  }
  return false;
}

// With both ends counted, the closing second itself is still open.
bool Holds(const Window& w, int64_t now, lobby::WindowEnds ends) {
  return w.start <= now && (ends == lobby::WindowEnds::both ? now <= w.end : now < w.end);
}

}  // namespace

Window WindowOn(std::string_view setting, int64_t now, const WindowRule& rule) {
  std::optional<lobby::DailyWindow> read = lobby::ReadDailyWindow(setting);
  if (!read) read = lobby::DailyWindow{rule.hour, rule.seconds, rule.weekdays};
  const int64_t midnight = timetext::StartOfDay(now);
  Window w;
  w.start = midnight + int64_t{read->startHour} * 3600;
  w.end = w.start + read->duration;
  // A start at 22:00 with 10800 seconds would end at 01:00; the cut makes it 24:00.
  if (rule.midnightCut && w.end > midnight + kDay) w.end = midnight + kDay;
  w.weekdays = read->weekdays;
  return w;
}

bool WindowOpen(std::string_view setting, int64_t now, const WindowRule& rule) {
  const Window today = WindowOn(setting, now, rule);
  if ((!rule.checkWeekdays || ListsDay(today.weekdays, now)) && Holds(today, now, rule.ends)) return true;
  if (rule.midnightCut) return false;
  // At 00:30 a window of 22:00 plus 10800 seconds is found here, as today's has not begun.
  const Window yesterday = WindowOn(setting, now - kDay, rule);
  return (!rule.checkWeekdays || ListsDay(yesterday.weekdays, now - kDay)) && Holds(yesterday, now, rule.ends);
}

WindowRule MarketWindow() {
  return WindowRule{22, 7200, std::to_string(kMarketMonday), true, lobby::WindowEnds::both, false};
}

std::string HourMinute(int64_t seconds) {
  const int64_t inDay = seconds - timetext::StartOfDay(seconds);
  char text[8];
  // Seconds are dropped, not rounded: 22:05:59 gives "22:05".
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60));
  return text;
}

}  // namespace minigame
