/*
 * Ranks the girls who may strike and writes a girl's power as text. OnePunchList turns rows into
 * candidates, leaves placing, ordering and the team buff limit to the roster helpers, then cuts
 * the result to length. GetGirlPower works on a built Team instead, by list position. Sums
 * saturate rather than overflow.
 */
#include "game/battle/boss/one_punch.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/ui/process_button_helpers_part.h"

namespace bossbattle {

std::vector<std::pair<int64_t, int32_t>> OnePunchList(const std::vector<OnePunchCandidate>& girls, int32_t limit) {
  std::vector<Candidate> placed;
  for (const OnePunchCandidate& g : girls) {
    if (g.girlId < 1 || g.grade < kOnePunchMinGrade) continue;
    const teambattle::Stats s = teambattle::AddMythStatUp({g.stats[0], g.stats[1], g.stats[2]}, g.type, g.myth);
    const int64_t power = teambattle::SatAdd(teambattle::SatAdd(s[0], s[1]), s[2]);
    Place(placed, Candidate{power, g.index, g.girlId, g.teamBuffKinds});
  }
  std::vector<std::pair<int64_t, int32_t>> out;
  for (const Candidate& c : OrderAndLimit(std::move(placed), limit)) {
    if (out.size() == kOnePunchListSize) break;
    out.emplace_back(c.statSum, c.index);
  }
  return out;
}

std::string GetGirlPower(const Team& team, int32_t index, bool hasMaterial) {
  if (index < 0 || static_cast<size_t>(index) >= team.girlObjects.size()) return "0";
  const GirlObject& g = team.girlObjects[static_cast<size_t>(index)];
  const int64_t d = g.damage;
  const int64_t a = team.addDamage;
  auto n0 = [](int64_t v) { return ProcessButtonHelpersPart::GetOverNumString(v, 0, "N0"); };
  // The team bonus is capped at the girl's own damage: 100 with a bonus of 250 gives 200.
  const int64_t plain = teambattle::SatAdd(d, std::min(d, a));
  if (!hasMaterial) return n0(plain);
  const int64_t p = int64_t{g.girlPowerUpPer} + g.TotalgirlPowerUpPer;
  if (p == 0) return fmt::format("[FFFFFF]{}[FFFFFF]", n0(plain));
  // Damage 200 at 50 percent becomes 300, and a bonus of 50 makes 350; here the cap is the powered
  // damage.
  const float e = static_cast<float>(d) * (1.0f + static_cast<float>(p) / 100.0f);
  const int64_t whole = combat::TruncLong(static_cast<double>(e));
  return fmt::format("[FF0000]{}[FFFFFF]", n0(teambattle::SatAdd(whole, std::min(whole, a))));
}

}  // namespace bossbattle
