/*
 * Turns a player's owned girls into battle rosters and fills a Team with their attack powers and
 * HP. CollectRoster scans the inventory, keys girls by stat sum and orders them; SetGirlData then
 * loads the chosen candidates into the team and has GetGirlTotalDamage score them, and SetTeamHp
 * finishes the team from what SetGirlData left there. The stat paths all gather a girl's bonuses
 * with InputsFor and compute with StatsAtLevel. InputsFor reads derived tables held on the player,
 * so RefreshDerivedTables has to run before it. Stat arrays are ordered rich, manner, sexy.
 */
#include "game/battle/boss/boss_live_roster.h"

#include <algorithm>
#include <array>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/stat_formula.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace bossbattle {

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;
using Mem = playerinfo::ST_Inventory_memory;
using Str = playerinfo::ST_characterdata_string;
using Kind = combat::SkillKind;
using Stat = PlayerContentKinds::girlStatType;

// The three effective stats (rich, manner, sexy), each truncated.
teambattle::Stats EffectiveStats(int32_t id, int32_t level, int32_t friendship, const std::string& skills,
                                 std::string_view fooddatas, std::string_view myth, const StatInputs& in) {
  const std::array<double, 3> at = StatsAtLevel(id, level, friendship, skills, fooddatas, myth, in);
  return teambattle::Stats{combat::TruncLong(at[0]), combat::TruncLong(at[1]), combat::TruncLong(at[2])};
}

// Null when the inventory has no record under this index. Using find keeps the lookup from
// inserting an empty record into the player's map.
const playerinfo::MemoryRecord* Record(const playerinfo& p, int32_t index) {
  const auto it = p.inventory_memory.find(index);
  return it == p.inventory_memory.end() ? nullptr : &it->second;
}

}  // namespace

// Grade and group come from the girl's template row, and the group then selects several of the
// other bonuses. It reads girlSkillEffectUp as it stands, so the caller must have refreshed the
// derived tables after any change to the girls.
StatInputs InputsFor(playerinfo& p, int32_t id, int32_t index, const playerinfo::ItemSetCounts& sets) {
  StatInputs in;
  const std::string_view gradeText = GDM::somegirlTemplate(id, Col::grade);
  in.grade = net::Int32Or(gradeText);
  in.group = std::string(GDM::somegirlTemplate(id, Col::group));
  in.addStatUp = p.GetAddStatUp(in.group, gradeText, id, index, false);
  in.picnic = p.getPicnicSkillEffect(std::to_string(id), in.group, nullptr);
  in.multiTotal = p.girlSkillEffectUp.GetAddSkillEffectGirl(id) + p.girlSkillEffectUp.GetAddSkillEffectGroup(id);
  in.illustration = p.Getillustration(id, "");
  in.setItemOption = PlayerinfoCombat::getItemSetStatRate(in.group, sets);
  return in;
}

// Adds the myth bonus to the template stats, collects the skill and food bonuses per stat, then
// runs each stat through the same level formula. The results stay untruncated, so callers decide
// where the rounding happens.
std::array<double, 3> StatsAtLevel(int32_t id, int32_t level, int32_t friendship, const std::string& skills,
                                   std::string_view fooddatas, std::string_view myth, const StatInputs& in) {
  teambattle::Stats base{net::Int64Or(GDM::somegirlTemplate(id, Col::rich)),
                         net::Int64Or(GDM::somegirlTemplate(id, Col::manner)),
                         net::Int64Or(GDM::somegirlTemplate(id, Col::sexy))};
  base = teambattle::AddMythStatUp(base, net::Int32Or(GDM::somegirlTemplate(id, Col::type)), net::Int32Or(myth));
  std::array<double, 3> rate{};
  PlayerinfoCombat::GetSkillStatUpRate(skills, rate[0], rate[1], rate[2]);
  // The food kinds line up with the stat order of the other arrays: Sense is the food side of
  // manner.
  const std::array<int32_t, 3> food{PlayerinfoCombat::getAddedStatByFoodItem(fooddatas, Stat::Rich),
                                    PlayerinfoCombat::getAddedStatByFoodItem(fooddatas, Stat::Sense),
                                    PlayerinfoCombat::getAddedStatByFoodItem(fooddatas, Stat::Sexy)};
  std::array<double, 3> out{};
  for (size_t s = 0; s < 3; ++s) {
    // The skill rate is a fraction while the formula takes whole percent, so 0.125 goes in as 12.
    out[s] = UtilStatFormula::GetmultiplebyLevel_base(base[s], level, in.grade, friendship, skills, in.addStatUp,
                                                      food[s], in.picnic, in.multiTotal, in.illustration,
                                                      in.setItemOption, combat::TruncInt(rate[s] * 100.0));
  }
  return out;
}

// Must run before InputsFor whenever the inventory or its skills may have changed; CollectRoster
// and SetGirlData both call it themselves, while EquipWeightedPower and GetGirlTotalDamage leave
// it to their callers.
void RefreshDerivedTables(playerinfo& p) {
  p.groupstatup.calculatedata(false);
  p.girlSkillEffectUp.calculatedata(false);
  p.initPicnicSkillEffect(true, 0);
}

// Makes one pass over the inventory: each record with a valid id adds to the HP bonus, then the
// type filter decides whether she also becomes a candidate. Sorting waits until all of them are
// placed, because Place settles equal keys by inventory order.
CollectedRoster CollectRoster(playerinfo& p, const RosterRequest& req) {
  RefreshDerivedTables(p);
  playerinfo::ItemSetCounts sets;
  p.getItemSetDictionary(sets);
  CollectedRoster out;
  std::vector<Candidate> placed;
  for (const auto& [key, rec] : p.inventory_memory) {
    const int32_t id = net::Int32Or(rec[Mem::id]);
    // Records without a usable girl id are skipped before they can add to the HP bonus or take a
    // key.
    if (id < 1) continue;
    const int32_t index = net::Int32Or(rec[Mem::index]);
    const std::string skills = PlacingSkills(p, index, id, std::string(rec[Mem::skilldatas]), req.privateItemInfo);
    // This comes before the type filter, so girls the crack turns away still raise the team's HP.
    // Adding as unsigned makes an overflowing total wrap, where signed overflow would be undefined
    // behaviour.
    out.hpBonus = static_cast<int32_t>(static_cast<uint32_t>(out.hpBonus) +
                                       static_cast<uint32_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(skills, Kind::maxHP_add, 0)));
    if (!AdmittedByCrack(req.walkThrough, net::Int32Or(GDM::somegirlTemplate(id, Col::type)))) continue;
    if (req.keyByInventoryOrder) {
      // The count so far is a key nobody holds yet, so Place never has to shift it. Sorting by
      // descending key then puts the last record first: three girls get keys 0, 1, 2 and come out
      // as 2, 1, 0.
      Place(placed, Candidate{static_cast<int64_t>(placed.size()), index, id, TeamBuffKinds(rec[Mem::skilldatas])});
      continue;
    }
    const StatInputs in = InputsFor(p, id, index, sets);
    const teambattle::Stats st = EffectiveStats(id, net::Int32Or(rec[Mem::level]), net::Int32Or(rec[Mem::skillfriendship]),
                                                skills, rec[Mem::fooddatas], rec[Mem::mythStatup], in);
    const int64_t sum = teambattle::SatAdd(teambattle::SatAdd(st[0], st[1]), st[2]);
    // The buff kinds are counted on the record's own skills, not on the text PlacingSkills
    // extended, so buffs from accessories or emblems don't use up the limit.
    Place(placed, Candidate{sum, index, id, TeamBuffKinds(rec[Mem::skilldatas])});
  }
  // Both branches sort strongest first; only this one can also drop girls.
  if (req.applyTeamBuffLimit) {
    const int32_t limit =
        net::Int32Or(GDM::systemdataTemplate(GDM::systemdataid::girlSkillLimitCount, GDM::systemdataTemplate_::value1));
    out.roster = OrderAndLimit(std::move(placed), limit);
  } else {
    SortStrongestFirst(placed);
    out.roster = std::move(placed);
  }
  return out;
}

// Leaves the girl and illustrationOut untouched when she has no id. Otherwise it works out her
// effective stats, raises each by team buff and equipment percent, and stores the truncated sum.
// Her skills come from the GirlObject, where SetGirlData has already added the extra effects,
// while food and myth are read from the inventory record and count as empty if it is gone.
void GetGirlTotalDamage(playerinfo& p, GirlObject& g, const PlayerinfoCombat::Cteambuff* teambuff,
                        std::string& illustrationOut, ScorePrecision precision, bool passiveOnly) {
  if (g.girlID < 1) return;
  const playerinfo::MemoryRecord* rec = Record(p, g.girlUniqueID);
  playerinfo::ItemSetCounts sets;
  p.getItemSetDictionary(sets);
  const StatInputs in = InputsFor(p, g.girlID, g.girlUniqueID, sets);
  illustrationOut = in.illustration;
  const teambattle::Stats st =
      EffectiveStats(g.girlID, g.girlLevel, g.girlskillfriendship, g.skilldatas, rec != nullptr ? (*rec)[Mem::fooddatas] : "",
                     rec != nullptr ? (*rec)[Mem::mythStatup] : "", in);
  double sexyRate = 0, richRate = 0, mannerRate = 0;
  std::string passive;
  // The rates come back as sexy, rich, manner. They are put into the rich, manner, sexy order of
  // the stats below, and mixing the two orders would raise the wrong stat.
  p.GetEquipItemStat(in.group, sexyRate, richRate, mannerRate, passive, passiveOnly);
  const std::array<float, 3> buff =
      teambuff == nullptr ? std::array<float, 3>{}
                          : std::array<float, 3>{teambattle::RosterRate(teambuff->richrate),
                                                 teambattle::RosterRate(teambuff->mannerrate),
                                                 teambattle::RosterRate(teambuff->sexyrate)};
  // Equipment rates lose their fraction before they are added to the team buff, so 7.9 counts as 7
  // percent.
  const std::array<int32_t, 3> equipped{combat::TruncInt(richRate), combat::TruncInt(mannerRate),
                                        combat::TruncInt(sexyRate)};
  std::array<int64_t, 3> score{};
  for (size_t s = 0; s < 3; ++s) {
    if (precision == ScorePrecision::singlePrecision) {
      // A team buff of 10 and equipment of 5 make 115 percent, so a stat of 2000 scores 2300. A
      // float holds whole numbers exactly only up to 16777216: a bare stat of 16777217 scores
      // 16777216 here and 16777217 in the double branch.
      const float percent = buff[s] + static_cast<float>(equipped[s]) + 100.0f;
      score[s] = combat::TruncLong(static_cast<double>(percent * static_cast<float>(st[s]) / 100.0f));
    } else {
      const double percent = static_cast<double>(buff[s]) + equipped[s] + 100.0;
      score[s] = combat::TruncLong(percent * static_cast<double>(st[s]) / 100.0);
    }
  }
  // Of the three scores only the rich one is kept by itself; the others survive only within
  // damage.
  g.girlRichScore = score[0];
  g.damage = teambattle::SatAdd(teambattle::SatAdd(score[0], score[1]), score[2]);
}

// Each step works on the text the previous one produced, so accessory skills are already present
// when the emblem and exclusive-item effects are applied.
std::string PlacingSkills(playerinfo& p, int32_t index, int32_t id, const std::string& skilldatas,
                          std::string_view privateInfo) {
  std::string skills = p.AddonAccessorySkillDatas(index, skilldatas, false);
  p.GetEmblemEffectSkillDatas(skills);
  PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(privateInfo, id, skills);
  return skills;
}

// Truncates once, after summing. Three stats of 10.6 with no equipment give 31, whereas
// EffectiveStats would cut each to 10 and reach 30, so this power can't be compared exactly with
// the stat sums CollectRoster uses.
int64_t EquipWeightedPower(playerinfo& p, int32_t id, int32_t index, const std::string& skills,
                           std::string_view fooddatas, std::string_view level, std::string_view friendship,
                           std::string_view myth, const PlayerinfoCombat::ItemSetCounts& sets) {
  const StatInputs in = InputsFor(p, id, index, sets);
  const std::array<double, 3> at =
      StatsAtLevel(id, net::Int32Or(level), net::Int32Or(friendship), skills, fooddatas, myth, in);
  double qSexy = 0, qRich = 0, qManner = 0;
  std::string passive;
  p.GetEquipItemStat(in.group, qSexy, qRich, qManner, passive, false);
  return combat::TruncLong(at[0] * (qRich + 100) / 100 + at[1] * (qManner + 100) / 100 + at[2] * (qSexy + 100) / 100);
}

// Works in two passes, because the team buff depends on the skills of every girl and each attack
// power depends on the team buff. The first pass loads the girls and collects their skills, the
// second scores them.
void SetGirlData(playerinfo& p, Team& team, const std::vector<Candidate>& roster, std::string_view attackList,
                 ScorePrecision precision) {
  team.girlObjects.clear();
  std::vector<std::string> skills;
  const std::string privateInfo = p.Data_string[Str::GirlPrivateItemInfo];
  for (const Candidate& c : roster) {
    GirlObject g;
    // A candidate without a record still adds a default GirlObject, so positions in girlObjects
    // keep matching those in the roster.
    if (const playerinfo::MemoryRecord* rec = c.index >= 1 ? Record(p, c.index) : nullptr) {
      g.girlID = net::Int32Or((*rec)[Mem::id]);
      g.girlUniqueID = c.index;
      g.girlLevel = net::Int32Or((*rec)[Mem::level]);
      g.girlskillfriendship = net::Int32Or((*rec)[Mem::skillfriendship]);
      std::string data((*rec)[Mem::skilldatas]);
      p.GetEmblemEffectSkillDatas(data);
      PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(privateInfo, g.girlID, data);
      g.skilldatas = p.AddonAccessorySkillDatas(c.index, data, false);
      // With an empty attack list the mark keeps its default.
      if (!attackList.empty()) g.isAttackEnd = Listed(attackList, c.index);
      g.girlBuff.SetBuff(g.skilldatas, p.GetEquipItemPassive(), "");
    }
    skills.push_back(g.skilldatas);
    team.girlObjects.push_back(std::move(g));
  }
  team.itemPassive = p.GetEquipItemPassive();
  team.teambuff = PlayerinfoCombat::setteambuff(skills, team.itemPassive);
  // Has to come before the scoring loop, since GetGirlTotalDamage reads these tables through
  // InputsFor.
  RefreshDerivedTables(p);
  for (GirlObject& g : team.girlObjects) {
    std::string illustration;
    GetGirlTotalDamage(p, g, &team.teambuff, illustration, precision);
    // Each girl with an id overwrites the previous one, which leaves the last one's illustration;
    // slots without an id don't clear it.
    if (g.girlID >= 1) team.illustration = illustration;
  }
}

// Needs a team SetGirlData has already filled: it reads the item passives for the bonus and
// girlObjects to tell whether anyone is fighting.
void SetTeamHp(playerinfo& p, Team& team, int32_t hpBonus) {
  team.MaxHP = team.BaseHP = p.CalcMyHP();
  // The parts are summed in 64 bits and then clamped to the 32-bit range, so large bonuses stop at
  // the limit instead of overflowing. BaseHP keeps the HP without them.
  const int64_t bonus = static_cast<int64_t>(PlayerinfoCombat::GetItemPassive(team.itemPassive, Kind::maxHP_add)) + hpBonus +
                        PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(team.girlPrivateItemInfo, Kind::maxHP_add);
  team.MaxHP = teambattle::HpWithBonus(team.MaxHP, static_cast<int32_t>(std::clamp<int64_t>(bonus, INT32_MIN, INT32_MAX)));
  using Row = GDM::systemdataid;
  using SCol = GDM::systemdataTemplate_;
  // The cap is taken from MaxHP, so it must follow the line that adds the bonus.
  team.addDamage = teambattle::AddDamageCap(net::ReadDouble(GDM::systemdataTemplate(Row::statAddDamage, SCol::value1)).value_or(0),
                                            net::ReadDouble(GDM::systemdataTemplate(Row::statAddDamage, SCol::value2)).value_or(0),
                                            team.MaxHP);
  team.CurHP = team.CurHP2 = team.girlObjects.empty() ? 0 : team.MaxHP;
}

}  // namespace bossbattle
