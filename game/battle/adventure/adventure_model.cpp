/*
 * Supplies the adventure battle with its two sources of numbers: the outcome of one hit, and my
 * team of three girls built from the player's data. A hit is packed into a HitInput whose group,
 * grade and defence fields depend on which side strikes, and then goes to the shared damage
 * formula. First build and rebuild share one path, steered by flags for a broken item or
 * accessory. In that path the skills come first, then the team buff made from all of them, then
 * the power that reads that buff.
 */
#include "game/battle/adventure/adventure_model.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/battle/adventure/battlefield_adventure.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace adventure {

namespace {

using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;
using Kind = combat::SkillKind;

// Reads exactly n entries, so the array behind roster must be at least that long. One match is
// enough.
bool FirstAttackPass(const GirlObject* roster, size_t n) {
  return std::any_of(roster, roster + n, [](const GirlObject& g) { return g.girlID == 44; });
}

}  // namespace

int32_t LiveAdventureModel::SideTotal(const Team& side, teambattle::SkillKind kind) {
  return totals_.SideTotal(side, kind);
}

teambattle::DamageOut LiveAdventureModel::GetDamage(const teambattle::DamageCall& c, GirlObject& a, GirlObject& d,
                                                    PlayerinfoCombat::Cteambuff& defenderBuff) {
  const Team& at = *c.attacker;
  const Team& de = *c.defender;
  // The side is recognised by address, so the call must carry the battle's own team object as
  // attacker. A copy of my team would be taken for the enemy.
  const bool mine = &at == &battle_.MyTeam();
  const GirlObject* myGirls = battle_.MyTeam().girls.data();
  const GirlObject* enemies = battle_.Enemies().data();
  // The enemy's position comes from the battle and not from its Team, because each enemy is placed
  // in slot 0 there when it comes in.
  const int32_t attackerTurn = mine ? at.TurnIdex : battle_.EnemyTurnIdex();
  const std::string_view none;
  const std::string_view myGroup = GDM::somegirlTemplate((mine ? a : d).girlID, Girl::group);
  const int32_t myGrade = net::Int32Or(GDM::somegirlTemplate((mine ? a : d).girlID, Girl::grade));
  // My side's group and grade only, and the defence of my girl only when she is hit.
  PlayerinfoCombat::HitInput in = teambattle::HitBetween(c, a, d, PlayerinfoCombat::BattleType::Adventure,
                                                         at.bestgirldamageturn == attackerTurn);
  in.firstattackpass = FirstAttackPass(mine ? enemies : myGirls, 3);
  in.attacker_girlGroup = mine ? myGroup : none;
  in.defender_girlGroup = mine ? none : myGroup;
  in.enermyGirlDefense = mine ? 0 : d.girlDefense;
  in.AttackerGrade = mine ? myGrade : 0;
  in.DefenderGrade = mine ? 0 : myGrade;
  const combat::FighterSkills& attacker = totals_.Prepared(a, at);
  const combat::FighterSkills& defender = totals_.Prepared(d, de);
  // The attacker's team buff is read through a const reference, while the defender's is handed in
  // writable, so of the two team buffs only the defender's can be changed by the formula.
  return PlayerinfoCombat::getdamage(in, attacker, defender, a.girlBuff, d.girlBuff, at.teambuff, defenderBuff);
}

Team LiveMyTeamSource::Build() { return Compute(false, false, true); }

// The current team is ignored: everything is computed anew from the player, and the caller picks
// the fields to take over. With fresh false the girls' buffs are not set here, since the running
// fight keeps its own.
Team LiveMyTeamSource::Rebuild(const Team&, bool itemBroken, bool accBroken) {
  return Compute(itemBroken, accBroken, false);
}

// Walks the slots twice. The first pass collects skills, because the team buff needs all three
// skill strings at once; the second computes each girl's power with that buff. A broken item takes
// away the passive, the item sets and the equipment rates, while a broken accessory matters only
// to GetAddStatUp.
Team LiveMyTeamSource::Compute(bool itemBroken, bool accBroken, bool fresh) {
  using S = playerinfo::ST_characterdata_int;
  using Str = playerinfo::ST_characterdata_string;
  using M = playerinfo::ST_Inventory_memory;
  playerinfo& p = player_;
  Team t;
  t.girlPrivateItemInfo = p.Data_string[Str::GirlPrivateItemInfo];
  const std::string passive = itemBroken ? std::string() : p.GetEquipItemPassive();
  std::array<int32_t, 3> hpBonus{};
  std::array<std::string, 3> myth{"0", "0", "0"};
  std::array<int32_t, 3> index{};
  const S slots[3] = {S::girlslot1, S::girlslot2, S::girlslot3};
  for (size_t s = 0; s < 3; ++s) {
    index[s] = static_cast<int32_t>(p.Data_int[slots[s]]);
    GirlObject& g = t.girls[s];
    std::string skills;
    if (index[s] > 0) {
      battlefieldadventure::getgirlidbyindex(p, index[s], g.girlID, g.girlLevel, g.friendship, skills);
      const auto it = p.inventory_memory.find(index[s]);
      if (it != p.inventory_memory.end()) {
        g.fooddatas = it->second[M::fooddatas];
        myth[s] = it->second[M::mythStatup];
      }
    }
    p.GetEmblemEffectSkillDatas(skills);
    PlayerinfoCombat::GetGirlPrivateItemAddSetSkillEffectValue(t.girlPrivateItemInfo, g.girlID, skills);
    // Read before the accessory step, so the bonus rests on the skill string as it stands after
    // the emblem and private-item calls.
    hpBonus[s] = PlayerinfoCombat::GetTotalUseSkilldatasValue(skills, Kind::maxHP_add, 0);
    g.skilldatas = p.AddonAccessorySkillDatas(index[s], skills, false);
    g.NudeStep = 1;
    if (fresh) g.girlBuff.SetBuff(g.skilldatas, passive, "");
  }
  PlayerinfoCombat::Cteambuff none;
  t.teambuff = PlayerinfoCombat::setteambuff(t.girls[0].skilldatas, t.girls[1].skilldatas, t.girls[2].skilldatas,
                                             passive, none, "");
  t.itemPassive = passive;
  t.illustration = p.GetillustrationAll();
  // These recompute data kept on the player for the given item state. They must run before the
  // loop below queries it, or the girls would be rated with what an earlier call left behind.
  p.groupstatup.calculatedata(itemBroken);
  p.girlSkillEffectUp.calculatedata(itemBroken);
  p.initPicnicSkillEffect(true, 0);
  PlayerinfoCombat::ItemSetCounts sets;
  if (!itemBroken) p.getItemSetDictionary(sets);
  for (size_t s = 0; s < 3; ++s) {
    GirlObject& g = t.girls[s];
    if (g.girlID < 1) continue;
    const std::string_view group = GDM::somegirlTemplate(g.girlID, Girl::group);
    teambattle::PowerInputs in;
    in.addStatUp = p.GetAddStatUp(group, GDM::somegirlTemplate(g.girlID, Girl::grade), g.girlID, index[s], accBroken);
    in.multiTotalStatUp =
        p.girlSkillEffectUp.GetAddSkillEffectGirl(g.girlID) + p.girlSkillEffectUp.GetAddSkillEffectGroup(g.girlID);
    in.picnicSkillUp = p.getPicnicSkillEffect(std::to_string(g.girlID), group, nullptr);
    in.illustration = p.Getillustration(g.girlID, "");
    in.setItemAddRate = itemBroken ? 0 : PlayerinfoCombat::getItemSetStatRate(group, sets);
    teambattle::SideRates rates;
    // The order changes here: GetEquipItemStat fills sexy, rich, manner, while SideRates takes
    // rich, manner, sexy. The casts cut toward zero, so 12.9 becomes 12.
    if (!itemBroken) {
      double sexy = 0, rich = 0, manner = 0;
      std::string unused;
      p.GetEquipItemStat(group, sexy, rich, manner, unused, false);
      rates = {static_cast<int32_t>(rich), static_cast<int32_t>(manner), static_cast<int32_t>(sexy)};
    }
    teambattle::GetGirlTotalDamage(g, rates, &t.teambuff, in, myth[s]);
    // The adventure computes no defence for its girls.
    g.girlDefense = 0;
  }
  t.setbestturn();
  // BaseHP keeps the plain total power; only MaxHP is raised by the bonus below.
  t.MaxHP = t.BaseHP = mytotalpoint_;
  // Added in 64 bits and then clamped, because bonuses near the int32 limit would overflow: a sum
  // of 4,000,000,000 is passed on as 2,147,483,647.
  const int64_t sum = static_cast<int64_t>(hpBonus[0]) + hpBonus[1] + hpBonus[2] +
                      PlayerinfoCombat::GetItemPassive(t.itemPassive, Kind::maxHP_add) +
                      PlayerinfoCombat::GetGirlPrivateItemSetSkillEffectValue(t.girlPrivateItemInfo, Kind::maxHP_add);
  t.MaxHP = teambattle::HpWithBonus(t.MaxHP, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
  t.CurHP = t.CurHP2 = t.MaxHP;
  return t;
}

}  // namespace adventure
