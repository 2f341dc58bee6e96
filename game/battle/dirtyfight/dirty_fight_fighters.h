#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/battle/team/pvp_roster.h"

class playerinfo;

// The two fighters of a duel: mine from my girl info, her inventory record and my items;
// the enemy's from her entry and the enemy's records, built the way a PvP opponent's
// roster is, with one girl.
namespace dirtyfight {

// My fighter; nullopt (with the reason) when the girl is not in the inventory.
std::optional<Team> MyFighter(playerinfo& player, const MyGirlInfo& girl, std::string_view myItemInfo,
                              std::string_view mySetItemInfo, std::string_view userId, std::string& error);

// What the enemy's records give every one of her girls.
struct EnemySide {
  std::string userId;
  int32_t picnicSkillIndex = 0;
  int32_t richRate = 0, mannerRate = 0, sexyRate = 0;
  std::string itemPassive, setItemInfo;
};
// Enemy info fields 0 and 5, enemy item info fields 0 to 3, the enemy set item info.
EnemySide ReadEnemySide(std::string_view enemyInfo, std::string_view enemyItemInfo, std::string_view enemySetItemInfo);

// The one-girl list of an entry; `withPrivateItems` adds her private item info, whose set
// effects then extend her skills.
teambattle::TeamList EnemyTeamList(const EnemyGirlEntry& entry, const EnemySide& side, bool withPrivateItems);

// The fighter: only the cross-server one has her private item set effects in her skills;
// both count the private items' HP.
Team EnemyFighter(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league);
// The power estimate of the all-clear order: the other way round, only the server league
// counts the private items.
int64_t EnemyPower(playerinfo& player, const EnemyGirlEntry& entry, const EnemySide& side, League league);

}  // namespace dirtyfight
