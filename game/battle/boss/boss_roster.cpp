/*
 * Holds the rules of a boss battle that need no player data: whose turn it is, who has attacked,
 * how candidates are keyed, ordered and limited, and how damage and HP are shown. Candidates get
 * distinct keys from Place or Placer, then go through SortStrongestFirst or OrderAndLimit. Attack
 * lists are texts of inventory indices separated by '*', and the turn and end checks build on them
 * and on the girls' own attack state. The monster has a real HP and a trailing one that
 * StepShadowBar moves after it.
 */
#include "game/battle/boss/boss_roster.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/data/text_fields.h"

namespace bossbattle {

GirlObject& Team::GetMyTurn() { return GetGirlObject(TurnIdex); }

// A const team can't lend out its spare girl, so an empty roster yields a shared default object.
// An index outside the roster falls back to the first girl.
const GirlObject& Team::GetMyTurn() const {
  static const GirlObject kNone;
  if (girlObjects.empty()) return kNone;
  if (TurnIdex < 0 || static_cast<size_t>(TurnIdex) >= girlObjects.size()) return girlObjects.front();
  return girlObjects[static_cast<size_t>(TurnIdex)];
}

GirlObject& Team::GetGirlObject(int32_t index) { return GirlAtOrFirst(girlObjects, none_, index); }

// Compares the stored damage, without the buffs GetDamage adds. Ties go to the earlier girl:
// damages 5, 9, 9 choose index 1. An empty roster leaves 0, so check the size before indexing with
// it.
void Team::setbestturn() {
  bestgirldamageturn = 0;
  for (size_t i = 1; i < girlObjects.size(); ++i) {
    if (girlObjects[i].damage > girlObjects[static_cast<size_t>(bestgirldamageturn)].damage) {
      bestgirldamageturn = static_cast<int32_t>(i);
    }
  }
}

// The search starts at the last attacker herself and wraps round once: with three girls and a last
// index of 1 it tries 1, 2, 0. If nobody can attack, TurnIdex keeps its old value.
void Team::SetNextTurn() {
  const int32_t size = static_cast<int32_t>(girlObjects.size());
  if (size == 0) return;
  int32_t at = lastAttackIndex == -1 ? 0 : lastAttackIndex;
  if (at < 0 || at >= size) at = 0;
  for (int32_t n = 0; n < size; ++n, at = at + 1 >= size ? 0 : at + 1) {
    if (girlObjects[static_cast<size_t>(at)].isAttackAble()) {
      TurnIdex = at;
      return;
    }
  }
}

// An empty roster also counts as ended, since none_of holds for an empty range.
bool Team::IsEndTurn(std::string_view attackList) const {
  if (AttackCount(attackList) >= kAttackLimit) return true;
  return std::none_of(girlObjects.begin(), girlObjects.end(), [](const GirlObject& g) { return g.isAttackAble(); });
}

void Monster::SetData(int64_t curhp, int64_t maxHP) {
  MaxHP = BaseHP = maxHP;
  CurHP = CurHP2 = curhp;
  hpTickcount = 0;
  monsterBuff = PlayerinfoCombat::CBuff{};
  monsterBuff.SetBuff("", "", "");
  teambuff = PlayerinfoCombat::Cteambuff{};
}

// Empty pieces are dropped, so "12**7" gives "12" and "7". The entries are views into the caller's
// text and must not outlive it.
std::vector<std::string_view> AttackEntries(std::string_view attackList) {
  std::vector<std::string_view> out;
  for (std::string_view e : net::SplitView(attackList, '*')) {
    if (!e.empty()) out.push_back(e);
  }
  return out;
}

int32_t AttackCount(std::string_view attackList) { return static_cast<int32_t>(AttackEntries(attackList).size()); }

// Compares whole entries, so 1 is not found in "12*13".
bool Listed(std::string_view attackList, int32_t uniqueId) {
  const std::string id = std::to_string(uniqueId);
  const std::vector<std::string_view> entries = AttackEntries(attackList);
  return std::find(entries.begin(), entries.end(), id) != entries.end();
}

// Raises a taken key until it is free: with 10 and 11 held, another 10 becomes 12. Earlier girls
// keep their keys, so the order of calls decides who ranks higher among equals.
int64_t Place(std::vector<Candidate>& placed, Candidate c) {
  auto taken = [&](int64_t key) {
    return std::any_of(placed.begin(), placed.end(), [&](const Candidate& p) { return p.statSum == key; });
  };
  // At the largest key there is no next one: she shares it, behind the girls placed before.
  while (c.statSum < std::numeric_limits<int64_t>::max() && taken(c.statSum)) ++c.statSum;
  placed.push_back(c);
  return c.statSum;
}

// Each used key links towards a higher one, and following the links ends at a free key. The second
// loop then points every key on the way straight at the result, which keeps later lookups short.
// With 10 linked to 11 and 11 to 12, a search from 10 returns 12 and relinks 10 to 12.
int64_t Placer::FirstFree(int64_t key) {
  // The largest key is never linked: girls there share it.
  int64_t free = key;
  for (auto it = next_.find(free); it != next_.end(); it = next_.find(free)) free = it->second;
  for (auto it = next_.find(key); it != next_.end() && it->second != free; it = next_.find(key)) {
    key = std::exchange(it->second, free);
  }
  return free;
}

// Gives the same keys as Place without scanning all placed girls. The check also keeps the +1 from
// overflowing at the largest key.
int64_t Placer::Add(Candidate c) {
  c.statSum = FirstFree(c.statSum);
  if (c.statSum < std::numeric_limits<int64_t>::max()) next_.emplace(c.statSum, c.statSum + 1);
  placed.push_back(c);
  return c.statSum;
}

// The sort is stable because girls sharing the largest key must stay in the order they were
// placed.
void SortStrongestFirst(std::vector<Candidate>& placed) {
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Candidate& a, const Candidate& b) { return a.statSum > b.statSum; });
}

// Counts team buff kinds per girl id, strongest first, and drops a copy once one of its kinds
// finds the count full. With a limit of 2 and one kind each, the third copy goes. Girls without
// team buffs are always kept. A dropped copy may still have used up room: at limit 3, two copies
// with two kinds each leave the count at 3 and drop the second.
std::vector<Candidate> OrderAndLimit(std::vector<Candidate> placed, int32_t limit) {
  SortStrongestFirst(placed);
  std::map<int32_t, int32_t> counters;
  std::vector<Candidate> kept;
  for (const Candidate& c : placed) {
    bool marked = false;
    for (int32_t k = 0; k < c.teamBuffKinds; ++k) {
      auto it = counters.find(c.girlId);
      if (it == counters.end()) {
        counters.emplace(c.girlId, 1);
      } else if (it->second < limit) {
        ++it->second;
      } else {
        marked = true;
      }
    }
    if (!marked) kept.push_back(c);
  }
  return kept;
}

int32_t TeamBuffKinds(std::string_view skilldatas) {
  using K = combat::SkillKind;
  int32_t n = 0;
  for (K kind : {K::teambuff_richrate, K::teambuff_mannerrate, K::teambuff_sexyrate}) {
    n += PlayerinfoCombat::IsSkilldatasInConditionType(skilldatas, kind) ? 1 : 0;
  }
  return n;
}

// A girl of type 0 passes any filter.
bool AdmittedByCrack(int32_t walkThrough, int32_t girlType) {
  return walkThrough == 0 || girlType == 0 || girlType == walkThrough;
}

std::string CrackPowerLabel(int64_t damage, int64_t addDamage, int32_t girlPer, int32_t totalPer, bool hasMaterial) {
  auto n0 = [](int64_t v) { return ProcessButtonHelpersPart::GetOverNumString(v, 0, "N0"); };
  auto label = [&](const char* colour, int64_t shown) {
    // The added part is capped at the number shown, so the bracket never exceeds the power beside
    // it.
    return fmt::format("[{}]{}[FFFFFF](+{})", colour, n0(shown), n0(std::min(shown, addDamage)));
  };
  if (hasMaterial) {
    // Two percentages near the 32-bit limit add up past it: the sum is wide.
    const int64_t t = int64_t{girlPer >= 1 ? girlPer : 0} + int64_t{totalPer >= 1 ? totalPer : 0};
    if (t <= 0) return label("FFFFFF", damage);
    // With damage 1000, girlPer 20 and totalPer 30 the share is 500 and the label shows 1500 in
    // red. Percentages below 1 count as zero. Without material, girlPer is ignored and the sum is
    // done in single precision.
    const double share = static_cast<double>(t) / 100.0 * static_cast<double>(damage);
    return label("FF0000", teambattle::SatAdd(damage, combat::TruncLong(share)));
  }
  if (totalPer < 1) return label("FFFFFF", damage);
  const float powered = static_cast<float>(totalPer) / 100.0f * static_cast<float>(damage) + static_cast<float>(damage);
  return label("FF0000", combat::TruncLong(static_cast<double>(powered)));
}

// The trailing bar waits for 30 calls, and from the 31st it closes a twentieth of the gap per
// call: a gap of 1000 shrinks by 50, then by 47. The minimum step of 1 lets it finish once the gap
// is under 20. Returns false, with the counter reset, when it has caught up.
bool StepShadowBar(Monster& m) {
  if (m.CurHP2 <= m.CurHP) {
    m.hpTickcount = 0;
    return false;
  }
  if (m.hpTickcount < 31) ++m.hpTickcount;
  if (m.hpTickcount >= 31) {
    const int64_t diff = m.CurHP2 - m.CurHP;
    m.CurHP2 = std::max(m.CurHP, m.CurHP2 - std::max<int64_t>(diff / 20, 1));
  }
  return true;
}

// Testing cur against max first means the division is reached only with max above 1. HP of zero or
// less shows 0.00%, and 1 of 3 shows 33.33%.
std::string HpPercentLabel(int64_t cur, int64_t max) {
  float percent = 0;
  if (cur >= max) {
    percent = 100;
  } else if (cur >= 1) {
    percent = static_cast<float>(cur) * 100.0f / static_cast<float>(max);
  }
  return fmt::format("{:.2f}%", percent);
}

float BarFill(int64_t cur, int64_t max) { return teambattle::HpFill(cur, max); }

}  // namespace bossbattle

namespace bossbattle {

// Both bonuses are taken from the base damage and don't compound: 1000 with the dungeon buff and
// an item rate of 20 gives 1000 + 500 + 200 = 1700.
int64_t GirlObject::GetDamage() const {
  using teambattle::SatAdd;
  using teambattle::SatMul;
  const int64_t bonus = IsDungeonBuff ? SatMul(damage, 50) / 100 : 0;
  return SatAdd(SatAdd(damage, bonus), SatMul(damage, ItemBuffRate) / 100);
}

}  // namespace bossbattle
