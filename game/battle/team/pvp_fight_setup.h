#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/team/pvp_roster.h"
#include "game/battle/team/team_battle_kernel.h"

class playerinfo;

// The arithmetic half of a PvP set-up from a start reply: both lists, the friendship
// borders and both rosters, for the animated fight or an instant series fight.
namespace teambattle {

struct FightLists {
  TeamList mine, enemy;
};

// Header fields 2 (mine) and 3 (the opponent's); a cross-server opponent may send 34
// fields. nullopt with the reason when a list is not usable.
std::optional<FightLists> ReadFightLists(std::string_view mine, std::string_view enemy, bool crossServer,
                                         std::string& error);

// Slots 1 to 3 of a border map from the list's friendships; other keys stay.
void SetBorders(std::map<int32_t, std::string>& borders, const TeamList& list);

enum class SetupResult { ready, myRosterEmpty, enemyRosterEmpty };

// Both rosters into the kernel (hit counters reset). The animated fight scales HP by the
// filled slots; an instant fight keeps the full HP.
SetupResult SetUpTeams(TeamBattleKernel& kernel, playerinfo& player, const FightLists& lists, bool animated);

}  // namespace teambattle
