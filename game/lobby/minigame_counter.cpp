/*
 * Turns the server's text into a basket count that can be asked for frame by frame.
 * ReadTimedRecord splits off the server's time, ReadGameRecord reads the numbers, and
 * BasketCounter::Start combines both with the client's clock; Frame then needs just the current
 * client time. Start and Frame must be given times from the same clock, since the gap is measured
 * once and reused.
 */
#include "game/lobby/minigame_counter.h"

#include <chrono>
#include <cmath>

#include "engine/core/world.h"
#include "game/data/text_fields.h"

namespace minigame {

std::optional<TimedRecord> ReadTimedRecord(std::string_view data, std::string& error) {
  // The last '&' is the separator, so the record may contain others: "a&b&1700" gives the record
  // "a&b" and the time 1700.
  const size_t amp = data.rfind('&');
  if (amp == std::string_view::npos) {
    error = "the server's time is missing";
    return std::nullopt;
  }
  const std::optional<int64_t> now = net::ReadInt64(data.substr(amp + 1));
  if (!now) {
    error = "the server's time is not a number: " + std::string(data.substr(amp + 1));
    return std::nullopt;
  }
  return TimedRecord{std::string(data.substr(0, amp)), *now};
}

// One unreadable field rejects the whole record, so no counter starts from half-read numbers.
// Fields 0 and 6 are not looked at.
std::optional<GameRecord> ReadGameRecord(std::string_view record, std::string& error) {
  GameRecord out;
  for (size_t i = 0; i < 4; ++i) {
    const std::optional<int32_t> uses = net::ReadInt32(net::FieldAt(record, i + 1, '#'));
    if (!uses) {
      error = "deal use " + std::to_string(i + 1) + " is not a number";
      return std::nullopt;
    }
    out.itemUse[i] = *uses;
  }
  const std::optional<int32_t> rewards = net::ReadInt32(net::FieldAt(record, 5, '#'));
  const std::optional<int64_t> start = net::ReadInt64(net::FieldAt(record, 7, '#'));
  if (!rewards || !start) {
    error = "the reward count or the start tick is not a number";
    return std::nullopt;
  }
  out.rewardCount = *rewards;
  out.gameStartTick = *start;
  return out;
}

std::optional<BasketCounter> BasketCounter::Start(const TimedRecord& timed, const GameRecord& record,
                                                  const std::array<int32_t, 4>& decreaseTime, double playSeconds,
                                                  double intervalSeconds, int64_t clientNowMs, std::string& error) {
  // A zero interval would divide by zero; a negative one would count backwards.
  if (!(intervalSeconds >= 1) || !std::isfinite(intervalSeconds) || !std::isfinite(playSeconds)) {
    error = "the basket interval is under one second";
    return std::nullopt;
  }
  BasketCounter c;
  c.m_record = record;
  c.m_decrease = decreaseTime;
  // With the server at 10000 and the client at 9400 the gap is 600; Frame adds it to get server
  // time from the client's clock.
  c.m_gap = timed.serverNow - clientNowMs;
  c.m_playMs = static_cast<int64_t>(playSeconds * 1000);
  // The fraction is cut before scaling, so 2.5 s becomes 2000 ms here, while a play time of 2.5 s
  // stays 2500 ms.
  c.m_intervalMs = static_cast<int64_t>(intervalSeconds) * 1000;
  // Baskets already granted count as reported, so a game resumed midway doesn't ask for them
  // again.
  c.m_before = record.rewardCount;
  return c;
}

BasketCounter::Step BasketCounter::Frame(int64_t clientNowMs) {
  Step step;
  const int64_t elapsed = m_gap + clientNowMs - m_record.gameStartTick;
  // Tested on real elapsed time, before deal uses are added: deals bring baskets sooner but don't
  // shorten the game.
  if (m_playMs <= elapsed) {
    step.ended = true;
    step.rewardCount = m_before;
    return step;
  }
  int64_t progress = elapsed;
  for (size_t i = 0; i < 4; ++i) progress += int64_t{m_record.itemUse[i]} * m_decrease[i];
  const int64_t count = progress / m_intervalMs;
  step.rewardCount = static_cast<int32_t>(count);
  // With 10000 ms intervals, 12300 ms elapsed and two uses worth 5000 ms each, progress is 22300:
  // the count is 2 and the label is 2300 / 100 + 1 = 24.
  step.countLabel = static_cast<int32_t>((progress - count * m_intervalMs) / 100 + 1);
  if (step.rewardCount > m_before) {
    // Raised at once, so a basket is asked for one time only; if several intervals pass between
    // two frames, a single check covers them.
    m_before = step.rewardCount;
    step.sendCheck = true;
  }
  return step;
}

int64_t ClientMillis() {
  if (auto* world = eng::World::current()) return world->wall_clock().now_unix() / 1000;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace minigame
