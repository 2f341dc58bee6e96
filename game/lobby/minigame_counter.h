#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The basket counter of a mini game, apart from its screen: the server's record says when
// the game started and how often each deal was used; the counter follows the server's clock
// through the gap between the server's time and the client's, and reports each interval
// passed. It decides no reward: a passed interval only asks the server to check.
namespace minigame {

// The game record ('#' fields) and the server's time in milliseconds, joined by '&'.
struct TimedRecord {
  std::string record;
  int64_t serverNow = 0;
};
// Nothing, with `error` set, when the '&' or the server's time is missing or not a number.
std::optional<TimedRecord> ReadTimedRecord(std::string_view data, std::string& error);

// The record's fields the counter reads: deal uses 1-4, rewards granted 5, start tick 7.
struct GameRecord {
  std::array<int32_t, 4> itemUse{};
  int32_t rewardCount = 0;
  int64_t gameStartTick = 0;
};
std::optional<GameRecord> ReadGameRecord(std::string_view record, std::string& error);

class BasketCounter {
 public:
  // `decreaseTime`: milliseconds each use of deal 1-4 moves the counter; `playSeconds`: the
  // game's length; `intervalSeconds`: one basket (whole seconds count). Nothing, with
  // `error` set, when the interval is under one second.
  static std::optional<BasketCounter> Start(const TimedRecord& timed, const GameRecord& record,
                                            const std::array<int32_t, 4>& decreaseTime, double playSeconds,
                                            double intervalSeconds, int64_t clientNowMs, std::string& error);

  struct Step {
    bool ended = false;      // the play time has passed since the start tick
    bool sendCheck = false;  // an interval was passed: ask the server, then stop
    int32_t countLabel = 0;  // tenths of a second into the interval, from 1
    int32_t rewardCount = 0;
  };
  Step Frame(int64_t clientNowMs);

 private:
  GameRecord m_record;
  std::array<int32_t, 4> m_decrease{};
  int64_t m_gap = 0;
  int64_t m_playMs = 0;
  int64_t m_intervalMs = 0;
  int32_t m_before = 0;
};

// The client clock in milliseconds: the world's wall clock (the system clock without one).
int64_t ClientMillis();

}  // namespace minigame
