/*
 * Holds the rules of the mystery dungeon that need no screen: whose turn it is, when the round is
 * over, how hits change HP, and how records are read and written. The functions work on the values
 * passed in and reach for no global player or battle. Server text is cut at '#', '*' and '&' by
 * one splitter, and the parsed fields are returned as plain values or as nullopt when a record
 * cannot be used. The turn methods share TurnIdx and lastAttackIndex, and SetNextTurn starts its
 * search where lastAttackIndex points.
 */
#include "game/battle/boss/mystery_kernel.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "game/battle/boss/boss_roster.h"
#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"

namespace mystery {

using teambattle::SatAdd;
using teambattle::SatMul;
using teambattle::SatSub;

namespace {

// Always returns at least one piece, even for empty text, which is why callers read the first
// piece without a size check. A trailing separator adds an empty last piece. The pieces are views,
// so the source text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(sep, start);
    out.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// A lone "0" means an empty list here, not a girl with index 0.
bool NoneListed(std::string_view attackGirlData) { return attackGirlData.empty() || attackGirlData == "0"; }

}  // namespace

// ItemBuffRate is a percentage: damage 1000 at rate 25 gives 1250. Multiplying before dividing
// keeps small rates from vanishing in the integer division.
int64_t GirlObject::GetDamage() const { return SatAdd(damage, SatMul(damage, ItemBuffRate) / 100); }

GirlObject& Team::GetGirlObject(int32_t index) { return bossbattle::GirlAtOrFirst(girlObjects, none_, index); }

void Team::SetBaseTurn() {
  bestgirldamageturn = 0;
  int64_t best = 0;
  for (size_t i = 0; i < girlObjects.size(); ++i) {
    // The strict comparison keeps the earliest girl on a tie: damages 300, 500, 500 select index
    // 1. If no damage is above 0, index 0 stays.
    if (girlObjects[i].damage > best) {
      best = girlObjects[i].damage;
      bestgirldamageturn = static_cast<int32_t>(i);
    }
  }
}

void Team::SetNextTurn(bool isClick) {
  const int32_t n = static_cast<int32_t>(girlObjects.size());
  if (n == 0) return;
  int32_t at = lastAttackIndex;
  if (at < 0 || at >= n) at = 0;
  // Without a click the search restarts at the front once the last girl was reached; with a click
  // it begins at the last girl herself. It then wraps around the whole team, and TurnIdx is
  // unchanged if nobody can attack.
  if (at == n - 1 && !isClick) at = 0;
  for (int32_t k = 0; k < n; ++k, at = (at + 1) % n) {
    if (girlObjects[static_cast<size_t>(at)].IsAttackAble()) {
      TurnIdex = at;
      return;
    }
  }
}

void Team::SetBestTurn(int64_t monsterCurHP) {
  const int32_t n = static_cast<int32_t>(girlObjects.size());
  lastAttackIndex = n - 1;
  if (n < 1) {
    lastAttackIndex = TurnIdex = 0;
    return;
  }
  std::optional<int32_t> fallback;
  std::optional<int32_t> finisher;
  // Walks from the back and stops at the first girl able to finish the monster. With total damages
  // 900, 500, 300 and 400 HP left, index 1 is chosen. With 1000 HP left nobody finishes, and the
  // fallback ends as the lowest available index, 0.
  for (int32_t i = n - 1; i >= 0; --i) {
    const GirlObject& g = girlObjects[static_cast<size_t>(i)];
    if (!g.IsAttackAble()) continue;
    if (g.girlTotalDamage >= monsterCurHP) {
      finisher = i;
      break;
    }
    fallback = i;
  }
  TurnIdex = finisher ? *finisher : fallback.value_or(0);
  lastAttackIndex = TurnIdex;
}

bool Team::IsEndTurn(std::string_view attackGirlData) const {
  if (!NoneListed(attackGirlData)) {
    // Distinct girls: a girl listed twice is one attack, so a repeat never locks out a
    // girl who has not attacked yet.
    std::set<std::string> members, listed;
    // Only indices of this team count. For girls 7 and 9 the list "7#7" holds one distinct member,
    // so the round goes on.
    for (const GirlObject& g : girlObjects) members.insert(std::to_string(g.girlUniqueID));
    for (std::string_view piece : Split(attackGirlData, '#')) {
      if (!piece.empty() && members.contains(std::string(piece))) listed.insert(std::string(piece));
    }
    if (listed.size() >= girlObjects.size()) return true;
  }
  return std::none_of(girlObjects.begin(), girlObjects.end(), [](const GirlObject& g) { return g.IsAttackAble(); });
}

// The stronger girl sorts first: the result is 1 when girl1 is weaker and -1 when she is stronger.
int32_t Team::CompareDamage(const GirlObject& girl1, const GirlObject& girl2) {
  if (girl1.girlTotalDamage < girl2.girlTotalDamage) return 1;
  if (girl1.girlTotalDamage > girl2.girlTotalDamage) return -1;
  return 0;
}

// Nine fields are required, and the id and both HP values must read as numbers. The tenth field is
// optional, but if it is present and not empty it must read too. On failure the reason goes to
// why, which may be null.
std::optional<MonsterFields> ReadMonsterRecord(std::string_view record, std::string* why) {
  const std::vector<std::string_view> f = Split(record, '#');
  const auto fail = [&](std::string reason) -> std::optional<MonsterFields> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  if (f.size() < 9) return fail(fmt::format("{} fields, 9 needed", f.size()));
  MonsterFields m;
  const std::optional<int32_t> id = net::ReadInt32(f[1]);
  const std::optional<int64_t> max = net::ReadInt64(f[2]);
  const std::optional<int64_t> cur = net::ReadInt64(f[3]);
  if (!id || !max || !cur) return fail("the monster id or HP does not read");
  m.monsterIndex = std::string(f[0]);
  m.monsterID = *id;
  m.maxHP = *max;
  m.curHP = *cur;
  m.finder = std::string(f[5]);
  m.executor = std::string(f[7]);
  m.stage = std::string(f[8]);
  if (f.size() > 9 && !f[9].empty()) {
    const std::optional<int32_t> shields = net::ReadInt32(f[9]);
    if (!shields) return fail("the raid shields do not read");
    m.raidShields = *shields;
  }
  return m;
}

bool Listed(std::string_view attackGirlData, int32_t uniqueId) {
  if (NoneListed(attackGirlData)) return false;
  const std::string id = std::to_string(uniqueId);
  // Whole pieces are compared, so index 12 is not found in a list that holds only 112.
  for (std::string_view piece : Split(attackGirlData, '#')) {
    if (!piece.empty() && piece == id) return true;
  }
  return false;
}

int32_t AttackedCount(std::string_view attackGirlData, const std::vector<GirlObject>& girls) {
  if (NoneListed(attackGirlData)) return 0;
  std::set<std::string> members;
  for (const GirlObject& g : girls) members.insert(std::to_string(g.girlUniqueID));
  int32_t count = 0;
  for (std::string_view piece : Split(attackGirlData, '#')) {
    // Repeats are counted each time, unlike in Team::IsEndTurn: "7#7" gives 2 when girl 7 is in
    // the team.
    if (!piece.empty() && members.contains(std::string(piece))) ++count;
  }
  return count;
}

std::optional<std::pair<std::string, std::string>> AttackReward(std::string_view rewardData) {
  if (rewardData.empty()) return std::nullopt;
  const std::vector<std::string_view> f = Split(rewardData, '*');
  const std::string_view type = f[0];
  const std::string_view value = f.size() > 1 ? f[1] : std::string_view{};
  // Both halves are needed: "5*100" gives the pair 5 and 100, while "5", "5*" and "5*0" give no
  // reward.
  if (type.empty() || value.empty() || type == "0" || value == "0") return std::nullopt;
  return std::pair{std::string(type), std::string(value)};
}

// The text "k1*3#50&4#10&" gives killer k1 and the rewards 3 with 50 and 4 with 10. Without a '*'
// the whole text is the killer and the rewards stay empty.
KillRecord ReadKillRecord(std::string_view killRewardData) {
  KillRecord out;
  const std::vector<std::string_view> f = Split(killRewardData, '*');
  out.killer = std::string(f[0]);
  if (f.size() < 2) return out;
  // Every non-empty piece: the list's usual trailing '&' leaves an empty last piece, and a
  // list without it keeps its last reward.
  for (std::string_view piece : Split(f[1], '&')) {
    if (piece.empty()) continue;
    const std::vector<std::string_view> r = Split(piece, '#');
    out.rewards.emplace_back(std::string(r[0]), r.size() > 1 ? std::string(r[1]) : std::string());
  }
  return out;
}

// Empty cells are dropped without leaving a separator: the cells 101, empty and 205 become
// "101_0*205_0".
std::string MonsterSkillList(const std::vector<std::string_view>& cells) {
  std::string out;
  for (std::string_view cell : cells) {
    if (cell.empty()) continue;
    if (!out.empty()) out += '*';
    out += cell;
    out += "_0";
  }
  return out;
}

// Equal powers would overwrite each other in the map, so a taken key moves up by one: 500 added
// twice is kept as 500 and 501. The later girl therefore comes first in StrongestFirst.
void PowerKeys::Add(int64_t power, int32_t uniqueIndex) {
  int64_t key = power;
  while (keys_.contains(key) && key < INT64_MAX) ++key;
  keys_[key] = uniqueIndex;
}

std::vector<std::pair<int64_t, int32_t>> PowerKeys::StrongestFirst() const {
  return {keys_.rbegin(), keys_.rend()};
}

// Only attacker 43 gets a count. A team holding girls 44 and 56 gives 1 + 3 = 4.
int32_t QuorCount(const std::vector<GirlObject>& girls, int32_t attackerId) {
  if (attackerId != 43) return 0;
  int32_t count = 0;
  for (const GirlObject& g : girls) {
    if (g.girlID == 44 || g.girlID == 48) count += 1;
    if (g.girlID == 56) count += 3;
  }
  return count;
}

void ApplyGirlHitToTeam(Team& team, int64_t reflectdamage, int32_t drainRate) {
  // The upper bound is raised to at least 0 because std::clamp requires that it not lie below the
  // lower one.
  team.CurHP = std::clamp<int64_t>(SatSub(team.CurHP, reflectdamage), 0, std::max<int64_t>(team.MaxHP, 0));
  if (drainRate >= 1) {
    team.CurHP = std::min(team.MaxHP, SatAdd(team.CurHP, SatMul(drainRate, SatSub(team.MaxHP, team.CurHP))));
  }
}

void ApplyReflectToMonster(Monster& monster, int64_t reflectdamage) {
  monster.CurHP = std::clamp<int64_t>(SatSub(monster.CurHP, reflectdamage), 0, std::max<int64_t>(monster.MaxHP, 0));
}

bool MonsterCritical(RandomSource& random, int32_t skillRate, int32_t teamRate) {
  const int64_t roll = random.Draw10000();
  // The first rate is widened to 64 bits so the sum cannot overflow. Rates of 500 and 300 make
  // every roll below 2800 critical.
  return roll < static_cast<int64_t>(skillRate) + teamRate + 2000;
}

int64_t EarnedPoints(int64_t damage, int64_t maxHP, int64_t hitPoint) {
  if (maxHP <= 0) return 0;
  // The division is done in double because an integer one would give 0 for any hit smaller than
  // maxHP: 250 of 1000 HP at 30 points is 7.5 before truncation.
  return combat::TruncLong(static_cast<double>(damage) / static_cast<double>(maxHP) * static_cast<double>(hitPoint));
}

float Fill(double cur, double max) {
  // Written as a negation so that NaN also gives an empty bar, along with zero and negative
  // maximums.
  if (!(max > 0)) return 0.0f;
  return static_cast<float>(std::clamp(cur / max, 0.0, 1.0));
}

double doubleLerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

std::string HitRecord(int32_t uniqueId, int64_t damage) { return fmt::format("{}#{}#0", uniqueId, damage); }

// The id comes before the index, the reverse of the order in which ReadMonsterRecord reads them.
std::string MonsterHitRecord(const Monster& monster, int64_t damage) {
  return fmt::format("{}#{}#{}", monster.monsterID, monster.monsterIndex, damage);
}

}  // namespace mystery
