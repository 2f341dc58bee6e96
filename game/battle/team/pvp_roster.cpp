/*
 * Parses a '#'-separated team list and builds a Team with each girl's attack power and the side's
 * HP. ReadTeamList checks the numeric fields and copies the texts; BuildTeam then works in passes,
 * since the team buff needs all three skill texts and each girl's damage needs the team buff. The
 * HP bonuses and the added-damage cap come last, and ScaleForAnimatedFight may then adjust the
 * finished team.
 */
#include "game/battle/team/pvp_roster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/data/combat/stat_formula.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/ui/process_button_helpers_part.h"

namespace teambattle {

namespace {

// A numeric field: empty reads 0, anything else must be a number.
template <class T>
bool ReadNumber(std::string_view field, T& out, size_t index, std::string& error) {
  if (field.empty()) {
    out = 0;
    return true;
  }
  std::optional<T> value;
  // The size of the target picks the reader, so T has to be a 32-bit or 64-bit integer.
  if constexpr (sizeof(T) == 8) {
    value = net::ReadInt64(field);
  } else {
    value = net::ReadInt32(field);
  }
  if (!value) {
    error = "field " + std::to_string(index) + " is not a number: '" + std::string(field) + "'";
    return false;
  }
  out = *value;
  return true;
}

}  // namespace

// Needs the damages computed first. The comparison is strict, so the earlier slot wins a tie: 500,
// 700, 700 gives slot 1.
void Team::setbestturn() {
  bestgirldamageturn = 0;
  for (int32_t i = 1; i < 3; ++i) {
    if (girls[static_cast<size_t>(i)].damage > girls[static_cast<size_t>(bestgirldamageturn)].damage) {
      bestgirldamageturn = i;
    }
  }
}

int32_t Team::FilledSlots() const {
  int32_t n = 0;
  for (const GirlObject& g : girls) n += g.filled() ? 1 : 0;
  return n;
}

// These characters separate fields in the texts the game exchanges. The series joins the user id
// into its result request with commas, where a comma inside the id would shift the values after
// it. An empty id passes.
bool IsPlainToken(std::string_view id) { return id.find_first_of(",#*/|$&") == std::string_view::npos; }

std::optional<TeamList> ReadTeamList(std::string_view text, size_t minFields, std::string& error) {
  const std::vector<std::string_view> f = net::SplitView(text, '#');
  if (f.size() < minFields) {
    error = "team list has " + std::to_string(f.size()) + " fields, needs " + std::to_string(minFields);
    return std::nullopt;
  }
  // Fields past the end read as empty, so a shorter list that still meets minFields gets 0 for
  // missing numbers and empty text for the rest.
  auto at = [&](size_t i) -> std::string_view { return i < f.size() ? f[i] : std::string_view{}; };
  TeamList l;
  bool ok = true;
  // Per-slot columns lie in groups of three: levels start at field 3, so the second girl's level
  // is field 4.
  for (size_t s = 0; s < 3; ++s) {
    // Once ok is false, no later ReadNumber runs, so error keeps the first bad field. The text
    // copies that still happen do no harm, as the list is then discarded.
    ok = ok && ReadNumber(at(s), l.girlIds[s], s, error);
    ok = ok && ReadNumber(at(3 + s), l.levels[s], 3 + s, error);
    ok = ok && ReadNumber(at(6 + s), l.friendships[s], 6 + s, error);
    ok = ok && ReadNumber(at(34 + s), l.costumeIds[s], 34 + s, error);
    l.skillDatas[s] = at(9 + s);
    l.foodDatas[s] = at(12 + s);
    l.addStatUp[s] = at(28 + s);
    l.multiTotalStatUp[s] = at(31 + s);
    // The myth stat-ups come as a set: a list cut short of the third keeps all three at "0".
    if (f.size() >= 41 && !at(38 + s).empty()) l.mythStatUp[s] = at(38 + s);
  }
  ok = ok && ReadNumber(at(15), l.hp, 15, error);
  ok = ok && ReadNumber(at(21), l.richRate, 21, error);
  ok = ok && ReadNumber(at(22), l.mannerRate, 22, error);
  ok = ok && ReadNumber(at(23), l.sexyRate, 23, error);
  ok = ok && ReadNumber(at(24), l.picnicSkillIndex, 24, error);
  if (!ok) return std::nullopt;
  l.nickname = at(16);
  l.userId = at(17);
  if (!IsPlainToken(l.userId)) {
    error = "user id '" + l.userId + "' holds a separator";
    return std::nullopt;
  }
  l.pvpPoint = at(18);
  l.pvpRank = at(19);
  l.vipGrade = at(20);
  l.itemPassive = at(25);
  l.illustration = at(26);
  l.setItemData = at(27);
  l.privateItemInfo = at(37);
  return l;
}

std::optional<std::string_view> FriendshipBorder(int32_t friendship) {
  if (friendship > 4000) return "4000";
  if (friendship > 3000) return "3000";
  if (friendship >= 1500 && friendship < 3000) return "1800";
  return std::nullopt;
}

// bonusSum counts ten-thousandths: 2500 on 20000 HP adds 5000. The share is worked out in single
// precision and then truncated, so moving it to double could change the result for large HP.
int64_t HpWithBonus(int64_t maxHp, int32_t bonusSum) {
  const float share = static_cast<float>(bonusSum) / 10000.0f * static_cast<float>(maxHp);
  return SatAdd(maxHp, combat::TruncLong(static_cast<double>(share)));
}

int64_t SlotScaledHp(int64_t hp, int32_t filledSlots) {
  // hp / 3 * n + the remainder's share keeps filledSlots * hp / 3 exact without overflow.
  const int64_t n = filledSlots;
  // For 1001 HP and two slots this is 333 * 2 + 2 * 2 / 3 = 667, the same as 2002 / 3.
  return hp / 3 * n + (hp % 3) * n / 3;
}

// The cap is the share value1 / value2 of the maximum HP: 1 and 4 on 20000 HP give 5000.
int64_t AddDamageCap(double value1, double value2, int64_t maxHp) {
  if (value2 == 0.0) return 0;
  return combat::TruncLong(value1 / value2 * static_cast<double>(maxHp));
}

// Stats are ordered rich, manner, sexy, but the type numbers do not follow that order: type 3
// raises manner, type 2 rich and type 1 sexy. Any other type raises all three.
Stats AddMythStatUp(Stats stats, int32_t girlType, int64_t myth) {
  switch (girlType) {
    case 3: stats[1] = SatAdd(stats[1], myth); break;
    case 2: stats[0] = SatAdd(stats[0], myth); break;
    case 1: stats[2] = SatAdd(stats[2], myth); break;
    default:
      for (int64_t& s : stats) s = SatAdd(s, myth);
  }
  return stats;
}

// Both rates are percentages on top of 100: a roster rate of 10 and a side rate of 15 turn a base
// of 2000 into 2500. The float operations are order-sensitive, so regrouping them can shift the
// truncated result.
int64_t StatPart(float rosterRate, int32_t sideRate, int64_t base) {
  const float rate = rosterRate + (static_cast<float>(sideRate) + 100.0f);
  return combat::TruncLong(static_cast<double>(rate * static_cast<float>(base) / 100.0f));
}

int64_t DefenceShown(int64_t defence, int32_t skillShare) {
  // The share is rounded to a whole percent before use: 2549 becomes 0.25, so a defence of 800
  // shows as 1000.
  const double p = std::nearbyint(static_cast<double>(skillShare) * static_cast<double>(0.0001f) * 100.0) / 100.0;
  return SatAdd(defence, combat::TruncInt(p * static_cast<double>(defence)));
}

std::string PowerLabel(int64_t damage, int64_t addDamage) {
  // The bonus shown never exceeds the damage itself: with a damage of 300 and a cap of 500 it is
  // 300.
  const int64_t bonus = damage < addDamage ? damage : addDamage;
  return ProcessButtonHelpersPart::GetOverNumString(damage, 0, "N0") + "(+" +
         ProcessButtonHelpersPart::GetOverNumString(bonus, 0, "N0") + ")";
}

// Reads level, friendship, skills and food from g, so these must be filled first. An empty slot is
// left untouched, and a null teambuff counts as zero roster rates.
void GetGirlTotalDamage(GirlObject& g, const SideRates& rates, const PlayerinfoCombat::Cteambuff* teambuff,
                        const PowerInputs& in, std::string_view mythStatup) {
  using GDM = GameDataManager;
  using Col = GDM::somegirlTemplate_;
  using Stat = PlayerContentKinds::girlStatType;
  if (g.girlID < 1) return;
  Stats stats{net::Int64Or(GDM::somegirlTemplate(g.girlID, Col::rich)),
              net::Int64Or(GDM::somegirlTemplate(g.girlID, Col::manner)),
              net::Int64Or(GDM::somegirlTemplate(g.girlID, Col::sexy))};
  const std::string_view gradeText = GDM::somegirlTemplate(g.girlID, Col::grade);
  const int32_t grade = net::Int32Or(gradeText);
  const int32_t type = net::Int32Or(GDM::somegirlTemplate(g.girlID, Col::type));
  const std::array<float, 3> roster =
      teambuff == nullptr ? std::array<float, 3>{}
                          : std::array<float, 3>{RosterRate(teambuff->richrate), RosterRate(teambuff->mannerrate),
                                                 RosterRate(teambuff->sexyrate)};
  const std::array<int32_t, 3> food{PlayerinfoCombat::getAddedStatByFoodItem(g.fooddatas, Stat::Rich),
                                    PlayerinfoCombat::getAddedStatByFoodItem(g.fooddatas, Stat::Sense),
                                    PlayerinfoCombat::getAddedStatByFoodItem(g.fooddatas, Stat::Sexy)};
  // The myth bonus joins the base stats before the level formula, so it is fed through that
  // formula with them.
  stats = AddMythStatUp(stats, type, net::Int64Or(mythStatup));
  std::array<double, 3> skill{};
  PlayerinfoCombat::GetSkillStatUpRate(g.skilldatas, skill[0], skill[1], skill[2]);
  const std::array<int32_t, 3> side{rates.rich, rates.manner, rates.sexy};
  std::array<int64_t, 3> part{};
  for (size_t s = 0; s < 3; ++s) {
    // Each skill rate goes in as whole hundredths with the remainder cut off, so 0.128 becomes 12.
    const int64_t base = combat::TruncLong(UtilStatFormula::GetmultiplebyLevel_base(
        stats[s], g.girlLevel, grade, g.friendship, g.skilldatas, in.addStatUp, food[s], in.picnicSkillUp,
        in.multiTotalStatUp, in.illustration, in.setItemAddRate, combat::TruncInt(skill[s] * 100.0)));
    part[s] = StatPart(roster[s], side[s], base);
  }
  g.girlRichScore = part[0];
  g.damage = SatAdd(SatAdd(part[0], part[1]), part[2]);
  g.girlDefense = PlayerinfoCombat::getGirlDefense(g.friendship, gradeText);
}

Team BuildTeam(const TeamList& l, const std::array<PowerInputs, 3>& inputs, double addDamageValue1,
               double addDamageValue2) {
  using Kind = combat::SkillKind;
  Team t;
  std::array<int32_t, 3> hpBonus{};
  for (size_t s = 0; s < 3; ++s) {
    GirlObject& g = t.girls[s];
    // The private-item call gets a working copy, stored in the girl afterwards, so the girl buff,
    // the HP bonuses, the team buff and the damage all read the same skill text.
    std::string skills = l.skillDatas[s];
    PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(l.privateItemInfo, l.girlIds[s], skills);
    g.girlID = l.girlIds[s];
    g.girlLevel = l.levels[s];
    g.skilldatas = std::move(skills);
    g.fooddatas = l.foodDatas[s];
    g.friendship = l.friendships[s];
    g.costumeID = l.costumeIds[s];
    g.NudeStep = 1;
    g.girlBuff.SetBuff(g.skilldatas, l.itemPassive, "");
  }
  for (size_t s = 0; s < 3; ++s) {
    hpBonus[s] = PlayerinfoCombat::GetTotalUseSkilldatasValue(t.girls[s].skilldatas, Kind::maxHP_add, 0);
  }
  PlayerinfoCombat::Cteambuff none;
  t.teambuff = PlayerinfoCombat::setteambuff(t.girls[0].skilldatas, t.girls[1].skilldatas, t.girls[2].skilldatas,
                                             l.itemPassive, none, "");
  const SideRates rates{l.richRate, l.mannerRate, l.sexyRate};
  for (size_t s = 0; s < 3; ++s) GetGirlTotalDamage(t.girls[s], rates, &t.teambuff, inputs[s], l.mythStatUp[s]);
  t.setbestturn();
  // BaseHP keeps the list's value, while MaxHP goes on to take the bonuses.
  t.MaxHP = t.BaseHP = l.hp;
  t.itemPassive = l.itemPassive;
  t.illustration = l.illustration;
  t.girlPrivateItemInfo = l.privateItemInfo;
  // The first cast makes the whole sum 64-bit, so several large bonuses cannot overflow before the
  // clamp brings it back to the int32 range HpWithBonus takes.
  const int64_t sum = static_cast<int64_t>(hpBonus[0]) + hpBonus[1] + hpBonus[2] +
                      PlayerinfoCombat::GetItemPassive(t.itemPassive, Kind::maxHP_add) +
                      PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(t.girlPrivateItemInfo, Kind::maxHP_add);
  t.MaxHP = HpWithBonus(t.MaxHP, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
  t.CurHP = t.CurHP2 = t.MaxHP;
  t.userid = l.userId;
  // Uses MaxHP with the bonuses in it, so it must stay after HpWithBonus.
  t.addDamage = AddDamageCap(addDamageValue1, addDamageValue2, t.MaxHP);
  t.isFirstAttack = true;
  return t;
}

// Call it once per built team, since it overwrites the MaxHP it starts from: with two filled slots
// 9000 becomes 6000, and a second call would make it 4000. The cap is recomputed because it
// depends on MaxHP.
void ScaleForAnimatedFight(Team& team, double addDamageValue1, double addDamageValue2) {
  team.MaxHP = team.CurHP = team.CurHP2 = SlotScaledHp(team.MaxHP, team.FilledSlots());
  team.teamCriCount = 0;
  team.addDamage = AddDamageCap(addDamageValue1, addDamageValue2, team.MaxHP);
}

float HpFill(int64_t cur, int64_t max) {
  // A maximum of zero or less gives an empty bar instead of a division by zero.
  if (max <= 0) return 0.0f;
  const double f = static_cast<double>(cur) / static_cast<double>(max);
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

int64_t HpFillHeight(int64_t width, int64_t cur2, int64_t max) {
  if (max <= 0) return 0;
  // Multiplying first keeps the precision: a width of 200 at 500 of 1000 HP gives 100, whereas
  // dividing first would give 0. The result is not clamped to the width.
  return SatMul(width, cur2) / max;
}

}  // namespace teambattle
