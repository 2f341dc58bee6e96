#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/boss/mystery_kernel.h"

class playerinfo;

// The mystery dungeon's numbers over the player state and the game tables: the power keys
// of the set-up, each girl's base damage and defence, her estimated hit on the monster,
// the team HP with its bonus and the two hits of a round.
namespace mystery {

// The power pass of the set-up over the memory inventory in its own order: the ordered
// (key, unique index) pairs, strongest first, and the girls' `maxHP_add` sum. Rebuilds the
// player's bonus tables first.
struct PowerPass {
  std::vector<std::pair<int64_t, int32_t>> order;
  int32_t hpBonus = 0;
};
PowerPass RunPowerPass(playerinfo& player, std::string_view girlPrivateItemInfo);

// `GirlObject::SetData`: the girl from her memory record; nothing for an index below 1 or
// one the inventory does not hold.
void LoadGirl(playerinfo& player, GirlObject& girl, int32_t memoryindex, std::string_view attackGirlData);

// `Team::SetGirlData`: the girls in order, the item passives and team buff, the base
// damages, the estimates on `monster`, then largest estimate first.
void SetGirlData(playerinfo& player, Team& team, const std::vector<std::pair<int64_t, int32_t>>& girlList,
                 const Monster& monster, std::string_view attackGirlData);

// `GetGirlTotalDamage`: `damage`, `girlRichScore` and `girlDefense`; returns the girl's
// illustration list.
std::string GetGirlTotalDamage(playerinfo& player, GirlObject& girl, const Team& team);

// The estimate of a girl's hit on the monster, through fresh buffs (the monster's own stay
// untouched). `preview`: the attack preview's team HP and best-girl flag; else the set-up's.
int64_t EstimatedHit(playerinfo& player, Team& team, GirlObject& girl, const Monster& monster, bool preview);

// The team HP bonus sum: the girls' `maxHP_add`, the item passives' and the private-item set's.
int32_t HpBonusSum(const Team& team, int32_t girlsBonus);

// What a hit's formula call filled besides the damage.
struct HitOut {
  int64_t damage = 0;
  int32_t chainAttack = 0;
  int32_t brokenShield = 0;
  int64_t reflectdamage = 0;
  int64_t poisondamage = 0;
  int64_t bombdamage = 0;
};
// The turn girl's hit on the monster (`pchitenemy`): through her buffs and the monster's
// (both changed), then reflection and life drain on the team.
HitOut GirlHit(playerinfo& player, Team& team, Monster& monster);
// The monster's hit on the turn girl (`enemyhitpc`), then its reflection on the monster.
HitOut MonsterHit(Team& team, Monster& monster, int32_t criCount);

}  // namespace mystery
