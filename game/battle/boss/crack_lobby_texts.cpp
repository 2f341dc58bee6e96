/*
 * Turns a device clock moment into the lobby's term dates and count-down, and a reward band's
 * ranks into text. The start of the two-day rotation splits both calculations into an older scheme
 * and one driven by the weekday. CountDownText formats what CountDownAt works out, and nothing
 * here keeps state between calls.
 */
#include "game/battle/boss/crack_lobby_texts.h"

#include <array>
#include <vector>

#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace cracklobby {

namespace {

constexpr int64_t kDay = 86'400;

// Weekdays count from Sunday as 0.
bool TwoDayStart(int32_t weekday) { return weekday == 1 || weekday == 3 || weekday == 5; }

// "MM" and "dd" of a moment.
std::array<std::string, 2> MonthDay(int64_t seconds) {
  const std::string date = devicetime::DateText(seconds);  // yyyy-MM-dd
  // A shorter text gives two empty strings; the substr offsets below would otherwise wrap around.
  if (date.size() < 10) return {};
  return {date.substr(date.size() - 5, 2), date.substr(date.size() - 2, 2)};
}

}  // namespace

int64_t TwoDayRotationStart() { return devicetime::FromCivil(2019, 12, 22); }

Term TermAt(int64_t now) {
  if (now <= TwoDayRotationStart()) return {false, ui::Text("PB_TEXT_HAUNTTIME")};
  const int32_t weekday = timetext::Weekday(now);
  const auto today = MonthDay(now);
  if (weekday == 0) return {true, Util::FormatText(ui::Text("PB_TEXT_DIMENTIONCRACKTERM2"), today)};
  // On Tuesday (2) the pair is yesterday and today, on Wednesday (3) today and tomorrow.
  const auto first = TwoDayStart(weekday) ? today : MonthDay(now - kDay);
  const auto second = TwoDayStart(weekday) ? MonthDay(now + kDay) : today;
  const std::array<std::string, 4> args{first[0], first[1], second[0], second[1]};
  return {true, Util::FormatText(ui::Text("PB_TEXT_DIMENTIONCRACKTERM"), args)};
}

CountDown CountDownAt(int64_t now) {
  const int64_t midnight = timetext::StartOfDay(now) + kDay;
  // The older terms last half a day: at 09:00 three hours are left to noon, at 15:00 nine hours to
  // midnight.
  if (now < TwoDayRotationStart()) {
    const int64_t noon = timetext::StartOfDay(now) + kDay / 2;
    return {"PB_TEXT_UNTILTHEEND", (now < noon ? noon : midnight) - now};
  }
  // Both days of a pair count down to their own midnight; the first day differs by its text key.
  return {TwoDayStart(timetext::Weekday(now)) ? "PB_TEXT_UNTILTHEEND2" : "PB_TEXT_UNTILTHEEND", midnight - now};
}

std::string CountDownText(int64_t now) {
  const CountDown c = CountDownAt(now);
  const std::array<std::string, 1> args{timetext::Format(c.left, timetext::Form::clock)};
  return Util::FormatText(ui::Text(c.key), args);
}

std::string BandRankText(std::string_view startRank, std::string_view endRank) {
  if (startRank == endRank) return std::string(startRank) + ui::Text("PB_TEXT_RANKING");
  return std::string(startRank) + ui::Text("PB_TEXT_FROMRANKING") + std::string(endRank) + ui::Text("PB_TEXT_RANKING");
}

}  // namespace cracklobby
