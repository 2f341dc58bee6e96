#pragma once

#include <array>

#include "game/battle/team/pvp_roster.h"

class playerinfo;

// What each girl's attack power reads from outside her list: for my roster the player's
// own bonus tables, inventory and collection; for the opponent the list's own columns
// with the opponent's picnic map and collection.
namespace teambattle {

// Rebuilds the player's group stat-ups, skill-effect bonuses and picnic table first.
std::array<PowerInputs, 3> MyPowerInputs(playerinfo& player, const TeamList& list);
std::array<PowerInputs, 3> OpponentPowerInputs(playerinfo& player, const TeamList& list);

}  // namespace teambattle
