#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/boss/boss_roster.h"

class playerinfo;

// The boss rosters built from the player's owned girls and bonus tables.
namespace bossbattle {

// How a battle rounds a stat's share of the attack: the guild in double precision, the
// crack in single precision (large stats come out slightly apart; both are recorded).
enum class ScorePrecision { doublePrecision, singlePrecision };

struct RosterRequest {
  // The private-item text the stat sums use; the off-screen red-dot roster passes none.
  std::string privateItemInfo;
  // The crack's type filter (`WalkThroutgh`); 0 admits every girl.
  int32_t walkThrough = 0;
  bool applyTeamBuffLimit = true;
  // Keys 0, 1, 2 ... in inventory order instead of the stat sums (the crack's off-screen
  // roster of an every-type crack, which only counts who may still attack).
  bool keyByInventoryOrder = false;
};

struct CollectedRoster {
  std::vector<Candidate> roster;  // strongest first
  int32_t hpBonus = 0;            // the maxHP_add totals of every girl with an id
};

// What the stat formula takes of a girl besides her stat, level and skills.
struct StatInputs {
  int32_t grade = 0;
  std::string group;
  int32_t addStatUp = 0;
  int32_t picnic = 0;
  int32_t multiTotal = 0;
  std::string illustration;
  int32_t setItemOption = 0;
};
StatInputs InputsFor(playerinfo& player, int32_t id, int32_t index, const PlayerinfoCombat::ItemSetCounts& sets);
// The three stats at level (rich, manner, sexy) in double precision, the myth bonus added
// to the template stats first.
std::array<double, 3> StatsAtLevel(int32_t id, int32_t level, int32_t friendship, const std::string& skills,
                                   std::string_view fooddatas, std::string_view myth, const StatInputs& in);

// The player's derived bonus tables the attack powers read: group stat-ups, girl skill
// effects and picnic effects.
void RefreshDerivedTables(playerinfo& player);

// The candidates in inventory order with their stat sums, placed, ordered and limited.
// Rebuilds the player's derived bonus tables first.
CollectedRoster CollectRoster(playerinfo& player, const RosterRequest& request);

// `Team::SetGirlData`: the girls from their inventory records (attack marks from
// `attackList`), the item passives, the team buff, the attack powers and the illustration
// of the last girl.
void SetGirlData(playerinfo& player, Team& team, const std::vector<Candidate>& roster, std::string_view attackList,
                 ScorePrecision precision = ScorePrecision::doublePrecision);

// The team's HP with its bonuses and the added damage cap; 0 HP for an empty roster.
void SetTeamHp(playerinfo& player, Team& team, int32_t hpBonus);

// A girl's attack power; `passiveOnly` reads only the passives of her equipment's stat rates
// (the legend dungeon's training types).
void GetGirlTotalDamage(playerinfo& player, GirlObject& girl, const PlayerinfoCombat::Cteambuff* teambuff,
                        std::string& illustrationOut, ScorePrecision precision = ScorePrecision::doublePrecision,
                        bool passiveOnly = false);

// A record's skills as the rosters place it: its accessories (all of them), then the emblem
// effects and the exclusive-item set effects of `privateInfo` added.
std::string PlacingSkills(playerinfo& player, int32_t index, int32_t id, const std::string& skilldatas,
                          std::string_view privateInfo);

// The dungeons' sorting power of an owned girl: each stat at level raised by its equipment
// stat rate (rich by Abil, manner by Sense, sexy by Ganji), summed in double precision, each
// term divided by 100 first, truncated. `myth` is the myth stat-up the stats get.
int64_t EquipWeightedPower(playerinfo& player, int32_t id, int32_t index, const std::string& skills,
                           std::string_view fooddatas, std::string_view level, std::string_view friendship,
                           std::string_view myth, const PlayerinfoCombat::ItemSetCounts& sets);

}  // namespace bossbattle
