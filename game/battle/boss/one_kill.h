#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/boss/boss_roster.h"

// The crack's one-kill: every girl from the current one to the end of the roster hits in
// one timed sequence, and the hits go out in one request. This holds its bookkeeping; the
// battle runs the steps at the times `Schedule` gives and draws the hits.
namespace bossbattle {

// The steps' waits from the tap: 1.3 s after an opening critical, else 2.3 s, and 0.22 s
// more for every later step, so no two steps fire together.
std::vector<float> OneKillSchedule(int32_t start, int32_t size, bool openingCritical);

class OneKill {
 public:
  // What a hit reports: the damage sent and the hit's chain count.
  struct Hit {
    int64_t sent = 0;
    int32_t cricount = 0;
  };

  std::vector<std::string> attackList;
  int32_t totalAttackPre = 0;
  // The request entries keyed by unique index, in the order they were added.
  std::vector<std::pair<int32_t, std::string>> attackDict;
  int32_t isEndActionFlag = 0;
  bool sendOneKillPacket = false;
  int64_t rankPoint = 0;

  // Takes the server's attack list; false (nothing to run) when 30 or more are listed
  // or the team has no attack left.
  bool Begin(std::string_view serverAttackList, const Team& team);
  // One step for the current girl: a girl already listed, or any girl once the request
  // went out, does not hit. Then the turn moves on. Returns the request value when this
  // step completes the sequence or fills the 30 attacks.
  std::optional<std::string> Step(Team& team, int32_t eventIndex, const std::function<Hit(GirlObject&)>& hit);
  // Every entry followed by '*', in hit order.
  std::string RequestValue() const;
};

}  // namespace bossbattle
