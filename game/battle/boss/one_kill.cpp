/*
 * Plans and books a run of hits that starts at the team's current girl and goes out as a single
 * request. Begin takes in the server's list and resets the run's entries, then Step is called once
 * per scheduled time, with the hit itself passed in as a callback. attackDict collects the
 * entries; when the run ends, RequestValue joins them and sendOneKillPacket blocks further steps.
 */
#include "game/battle/boss/one_kill.h"

#include <algorithm>

#include "game/battle/boss/boss_hit.h"
#include "game/battle/team/pvp_roster.h"

namespace bossbattle {

std::vector<float> OneKillSchedule(int32_t start, int32_t size, bool openingCritical) {
  std::vector<float> out;
  float d = openingCritical ? 1.3f : 2.3f;
  for (int32_t j = start; j < size; ++j) {
    // From start 2 to size 5 without an opening critical the waits are 2.3, 2.52 and 2.74 s.
    if (j > start) d += 0.22f;
    out.push_back(d);
  }
  return out;
}

bool OneKill::Begin(std::string_view serverAttackList, const Team& team) {
  attackList.clear();
  for (std::string_view e : AttackEntries(serverAttackList)) attackList.emplace_back(e);
  totalAttackPre = static_cast<int32_t>(attackList.size());
  if (totalAttackPre >= kAttackLimit || team.IsEndTurn(serverAttackList)) return false;
  attackDict.clear();
  sendOneKillPacket = false;
  isEndActionFlag = team.TurnIdex;
  return true;
}

std::optional<std::string> OneKill::Step(Team& team, int32_t eventIndex, const std::function<Hit(GirlObject&)>& hit) {
  if (sendOneKillPacket) return std::nullopt;
  GirlObject& girl = team.GetMyTurn();
  const std::string id = std::to_string(girl.girlUniqueID);
  const bool listed = std::find(attackList.begin(), attackList.end(), id) != attackList.end();
  if (!listed && girl.girlID >= 1) {
    const Hit h = hit(girl);
    rankPoint = teambattle::SatAdd(rankPoint, h.sent);
    const bool known = std::any_of(attackDict.begin(), attackDict.end(),
                                   [&](const auto& e) { return e.first == girl.girlUniqueID; });
    if (!known) attackDict.emplace_back(girl.girlUniqueID, AttackValue(eventIndex, h.sent, girl.girlUniqueID, h.cricount));
  }
  const int32_t size = static_cast<int32_t>(team.girlObjects.size());
  if (team.TurnIdex < size - 1) ++team.TurnIdex;
  ++isEndActionFlag;
  // Attacks the server already listed count towards the limit: with 28 listed, two new entries end
  // the run.
  const bool full = static_cast<int32_t>(attackDict.size()) == kAttackLimit - totalAttackPre;
  if (isEndActionFlag == size || full) {
    sendOneKillPacket = true;
    return RequestValue();
  }
  return std::nullopt;
}

std::string OneKill::RequestValue() const {
  std::string out;
  for (const auto& [id, entry] : attackDict) out += entry + "*";
  return out;
}

}  // namespace bossbattle
