/*
 * Turns the player's stored records and the game tables into the numbers a mystery dungeon fight
 * runs on. In set-up, RunPowerPass yields the order of the girls, and SetGirlData loads them in
 * that order, works out base damages, then estimates, and sorts again by estimate. In a round,
 * GirlHit and MonsterHit run the damage formula on the turn girl's live buffs and the monster's,
 * so their calls count, while EstimatedHit works on buffs of its own. The GirlObject and Team
 * members at the end pass the current player and the running battle to the free functions.
 */
#include "game/battle/boss/mystery_power.h"

#include <algorithm>

#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/boss/boss_live_roster.h"
#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"

namespace mystery {

namespace {

using GDM = GameDataManager;
using Col = GDM::somegirlTemplate_;
using Mem = playerinfo::ST_Inventory_memory;
using Str = playerinfo::ST_characterdata_string;
using Kind = combat::SkillKind;
using BattleType = PlayerinfoCombat::BattleType;
using teambattle::SatAdd;
using teambattle::SatSub;

// 32-bit sums wrap, as the formula's own totals do.
int32_t WrapAdd(int32_t a, int32_t b) {
  // Signed overflow is undefined in C++, so the sum is made unsigned and cast back: 2147483647 + 1
  // gives -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The pointer leads into the player's own inventory, so it holds only as long as that entry stays
// there. Callers must be ready for null.
const playerinfo::MemoryRecord* Record(const playerinfo& p, int32_t index) {
  const auto it = p.inventory_memory.find(index);
  return it == p.inventory_memory.end() ? nullptr : &it->second;
}

std::string_view GroupOf(int32_t girlID) { return GDM::somegirlTemplate(girlID, Col::group); }

}  // namespace

PowerPass RunPowerPass(playerinfo& p, std::string_view privateInfo) {
  bossbattle::RefreshDerivedTables(p);
  playerinfo::ItemSetCounts sets;
  p.getItemSetDictionary(sets);
  PowerKeys keys;
  PowerPass out;
  for (const auto& [key, rec] : p.inventory_memory) {
    const int32_t id = net::Int32Or(rec[Mem::id]);
    // A record without a usable id gives neither a power key nor a share of the HP bonus.
    if (id < 1) continue;
    // The index written in the record goes out with the key, not the map key. LoadGirl later looks
    // the girl up in the inventory by this number, so the two must agree for her to be found.
    const int32_t index = net::Int32Or(rec[Mem::index]);
    const std::string skills = bossbattle::PlacingSkills(p, index, id, std::string(rec[Mem::skilldatas]), privateInfo);
    keys.Add(bossbattle::EquipWeightedPower(p, id, index, skills, rec[Mem::fooddatas], rec[Mem::level],
                                            rec[Mem::skillfriendship], rec[Mem::mythStatup], sets),
             index);
    // The bonus is read from the same skill text that weighed the girl's power, so both follow one
    // set of placed skills.
    out.hpBonus = WrapAdd(out.hpBonus, PlayerinfoCombat::getskilldatasvalue(skills, Kind::maxHP_add, 0));
  }
  out.order = keys.StrongestFirst();
  return out;
}

void LoadGirl(playerinfo& p, GirlObject& g, int32_t memoryindex, std::string_view attackGirlData) {
  // Both early returns leave the girl as she was. A freshly made one keeps id 0, which
  // IsAttackAble refuses and the base damage pass skips.
  if (memoryindex < 1) return;
  const playerinfo::MemoryRecord* rec = Record(p, memoryindex);
  if (rec == nullptr) return;
  g.girlID = net::Int32Or((*rec)[Mem::id]);
  g.girlLevel = net::Int32Or((*rec)[Mem::level]);
  g.girlskillfriendship = net::Int32Or((*rec)[Mem::skillfriendship]);
  g.girlUniqueID = memoryindex;
  const std::string passive = p.GetEquipItemPassive();
  std::string list((*rec)[Mem::skilldatas]);
  p.GetEmblemEffectSkillDatas(list);
  PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(p.Data_string[Str::GirlPrivateItemInfo], g.girlID, list);
  // The skill text is built up in steps, from the record through emblems and private items to
  // accessories. It has to be finished before SetBuff reads it below, or the girl's buff would
  // lack the later additions.
  g.skilldatas = p.AddonAccessorySkillDatas(memoryindex, list, false);
  g.isAttackEnd = Listed(attackGirlData, memoryindex);
  g.girlBuff.SetBuff(g.skilldatas, passive, "");
}

std::string GetGirlTotalDamage(playerinfo& p, GirlObject& g, const Team& team) {
  const playerinfo::MemoryRecord* rec = Record(p, g.girlUniqueID);
  playerinfo::ItemSetCounts sets;
  p.getItemSetDictionary(sets);
  const bossbattle::StatInputs in = bossbattle::InputsFor(p, g.girlID, g.girlUniqueID, sets);
  // Without a memory record the food and myth inputs are empty, but the stats are still worked out
  // from the girl's own fields.
  const std::array<double, 3> at =
      bossbattle::StatsAtLevel(g.girlID, g.girlLevel, g.girlskillfriendship, g.skilldatas,
                               rec != nullptr ? (*rec)[Mem::fooddatas] : "", rec != nullptr ? (*rec)[Mem::mythStatup] : "", in);
  double sexyRate = 0, richRate = 0, mannerRate = 0;
  std::string passive;
  p.GetEquipItemStat(in.group, sexyRate, richRate, mannerRate, passive, false);
  // The arrays here run rich, manner, sexy, unlike the argument order of GetEquipItemStat above.
  // They must line up with each other and with the stats, since slot 0 is kept as girlRichScore.
  const std::array<float, 3> buff{teambattle::RosterRate(team.teambuff.richrate),
                                  teambattle::RosterRate(team.teambuff.mannerrate),
                                  teambattle::RosterRate(team.teambuff.sexyrate)};
  const std::array<int32_t, 3> rate{combat::TruncInt(richRate), combat::TruncInt(mannerRate), combat::TruncInt(sexyRate)};
  std::array<int64_t, 3> score{};
  for (size_t s = 0; s < 3; ++s) {
    // Single precision, as recorded: (t + (rate + 100)) x stat / 100.
    const float percent = buff[s] + static_cast<float>(rate[s] + 100);
    // A team rate of 5 and an item rate of 20 on a stat of 1000 give 125 x 1000 / 100 = 1250. The
    // stat is truncated before the product and the result after it. A float holds whole numbers
    // exactly only up to 16777216, so doing this in double would change large scores.
    score[s] = combat::TruncLong(static_cast<double>(percent * static_cast<float>(combat::TruncLong(at[s])) / 100.0f));
  }
  g.girlRichScore = score[0];
  g.damage = SatAdd(SatAdd(score[0], score[1]), score[2]);
  g.girlDefense = PlayerinfoCombat::getGirlDefense(g.girlskillfriendship, GDM::somegirlTemplate(g.girlID, Col::grade));
  return in.illustration;
}

int64_t EstimatedHit(playerinfo& p, Team& t, GirlObject& g, const Monster& m, bool preview) {
  PlayerinfoCombat::CBuff attackerBuff;
  attackerBuff.SetBuff(g.skilldatas, p.GetEquipItemPassive(), "");
  PlayerinfoCombat::CBuff defenderBuff;
  defenderBuff.SetBuff(m.monsterSkill, "", "");
  PlayerinfoCombat::Cteambuff defenderTeam = PlayerinfoCombat::setteambuff(std::vector<std::string>{m.monsterSkill}, "");
  // The formula fills these as well, but an estimate reports only the damage, so they are dropped.
  int32_t chain = 0, broken = 0;
  int64_t reflect = 0, poison = 0, bomb = 0;
  // With preview, a team at 7000 of 10000 HP passes 3000 lost HP, and the best-girl flag follows
  // the turn. Without it the loss is 0 and the flag is false, whatever state the team is in.
  return PlayerinfoCombat::getdamage(
      g.GetDamage(), t.addDamage, 0, g.skilldatas, "", attackerBuff, defenderBuff, t.teambuff, defenderTeam,
      QuorCount(t.girlObjects, g.girlID), 0, false, preview ? SatSub(t.MaxHP, t.CurHP) : 0, t.CurHP, m.CurHP, t.BaseHP,
      m.BaseHP, t.MaxHP, SatAdd(t.MaxHP, 1), BattleType::Mystery, preview && t.TurnIdex == t.bestgirldamageturn, chain,
      broken, reflect, poison, bomb, g.girlRichScore, t.itemPassive, "", t.illustration, "", GroupOf(g.girlID), "", 0, 0,
      0, g.girlID);
}

void SetGirlData(playerinfo& p, Team& t, const std::vector<std::pair<int64_t, int32_t>>& girlList, const Monster& m,
                 std::string_view attackGirlData) {
  t.girlObjects.clear();
  for (const auto& [key, index] : girlList) {
    GirlObject g;
    LoadGirl(p, g, index, attackGirlData);
    // A girl whose record was not found is still added, with id 0, so the list keeps one entry for
    // each pair.
    t.girlObjects.push_back(std::move(g));
  }
  t.itemPassive = p.GetEquipItemPassive();
  PlayerinfoCombat::Cteambuff none;
  // The team buff is reset before the base damages, because GetGirlTotalDamage reads its three
  // rates.
  t.teambuff = PlayerinfoCombat::setteambuff("", "", "", "", none, "");
  for (GirlObject& g : t.girlObjects) {
    if (g.girlID < 1) continue;
    t.illustration = GetGirlTotalDamage(p, g, t);
  }
  // This needs a loop of its own: each estimate reads the illustration list set above and, through
  // QuorCount, the whole team. Girl 43 beside 44 and 56, for example, counts 1 + 3 = 4.
  for (GirlObject& g : t.girlObjects) g.girlTotalDamage = EstimatedHit(p, t, g, m, false);
  // CompareDamage gives -1 when its first girl has the larger estimate, so the largest comes
  // first. The stable sort keeps equal girls in their power order: 500, 900, 500 becomes 900 and
  // then both 500s as they stood.
  std::stable_sort(t.girlObjects.begin(), t.girlObjects.end(),
                   [](const GirlObject& a, const GirlObject& b) { return Team::CompareDamage(a, b) < 0; });
}

// The item share is read from the team's own itemPassive, so SetGirlData has to fill that first.
int32_t HpBonusSum(const Team& t, int32_t girlsBonus) {
  return WrapAdd(WrapAdd(girlsBonus, PlayerinfoCombat::GetItemPassive(t.itemPassive, Kind::maxHP_add)),
                 PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(t.girlPrivateItemInfo, Kind::maxHP_add));
}

HitOut GirlHit(playerinfo& /*player*/, Team& t, Monster& m) {
  GirlObject& g = t.GetMyTurn();
  HitOut out;
  // The live buffs go in here, so a second call does not repeat the first. The monster's HP is not
  // lowered; the caller gets the unclamped damage and deals with it.
  out.damage = PlayerinfoCombat::getdamage(
      g.GetDamage(), t.addDamage, 0, g.skilldatas, "", g.girlBuff, m.monsterBuff, t.teambuff, m.teambuff,
      QuorCount(t.girlObjects, g.girlID), 0, false, SatSub(t.MaxHP, t.CurHP), t.CurHP, m.CurHP, t.BaseHP, m.BaseHP,
      t.MaxHP, SatAdd(t.MaxHP, 1), BattleType::Mystery, t.bestgirldamageturn == t.TurnIdex, out.chainAttack,
      out.brokenShield, out.reflectdamage, out.poisondamage, out.bombdamage, g.girlRichScore, t.itemPassive, "",
      t.illustration, "", GroupOf(g.girlID), "", 0, 0, 0, g.girlID);
  const int32_t drain =
      WrapAdd(WrapAdd(PlayerinfoCombat::getskilldatasvalue(g.skilldatas, Kind::bloodsucking_rate, 0),
                      PlayerinfoCombat::GetItemPassive(t.itemPassive, Kind::bloodsucking_rate)),
              PlayerinfoCombat::getillustrationvalue(t.illustration, Kind::bloodsucking_rate));
  // Reflection of 300 on a team at 1000 of 1000 leaves 700, and a drain rate of 1 then refills 700
  // + 1 x 300 = 1000.
  ApplyGirlHitToTeam(t, out.reflectdamage, drain);
  return out;
}

HitOut MonsterHit(Team& t, Monster& m, int32_t criCount) {
  GirlObject& g = t.GetMyTurn();
  HitOut out;
  // The sides are swapped against GirlHit: the monster attacks, the girl's skills, group and
  // defence stand on the defending side, and -1 takes the place of the attacking girl's id. The
  // team's HP is not lowered by the damage; only the monster's changes, through reflection.
  out.damage = PlayerinfoCombat::getdamage(
      m.AttackDamage, 0, criCount, "", g.skilldatas, m.monsterBuff, g.girlBuff, m.teambuff, t.teambuff, 0, 0, false,
      SatSub(m.MaxHP, m.CurHP), m.CurHP, t.CurHP, m.MaxHP, t.BaseHP, m.MaxHP, t.MaxHP, BattleType::Mystery, true,
      out.chainAttack, out.brokenShield, out.reflectdamage, out.poisondamage, out.bombdamage, 0, "", t.itemPassive, "",
      t.illustration, "", GroupOf(g.girlID), g.girlDefense, 0, 0, -1);
  ApplyReflectToMonster(m, out.reflectdamage);
  return out;
}

namespace {

std::string RunningAttackGirls() {
  const battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  return battle != nullptr ? battle->attackGirlData : std::string();
}

}  // namespace

void GirlObject::SetData(int32_t memoryindex) {
  if (playerinfo* p = Player()) LoadGirl(*p, *this, memoryindex, RunningAttackGirls());
}

void GirlObject::UpdateData() {
  // Only the attack mark is refreshed; stats and buffs stay as loaded. A girl never loaded has
  // unique id 0 and is passed over.
  if (girlUniqueID >= 1) isAttackEnd = Listed(RunningAttackGirls(), girlUniqueID);
}

std::string GirlObject::GetGirlTotalDamage(const Team& team) {
  playerinfo* p = Player();
  // The namespace must be spelled out, because inside the class the plain name finds the member
  // and hides the free function.
  return p != nullptr ? mystery::GetGirlTotalDamage(*p, *this, team) : std::string();
}

void Team::SetGirlData(const std::vector<std::pair<int64_t, int32_t>>& girlList) {
  playerinfo* p = Player();
  const battlefieldMysteryDungeon* battle = battlefieldMysteryDungeon::Instance;
  // Without a player or a battle the old list stays in place instead of being emptied.
  if (p == nullptr || battle == nullptr) return;
  mystery::SetGirlData(*p, *this, girlList, battle->monster, battle->attackGirlData);
}

}  // namespace mystery
