#pragma once

#include <cstdint>

#include "game/battle/adventure/battlefield_adventure.h"

class playerinfo;

namespace adventure {

// The damage formula as the adventure calls it: battle type `Adventure`, my side's girl
// group and grade only, the stage's first three enemies for the first-attack and quorum
// checks, and the defence of my girl only when she is hit.
class LiveAdventureModel final : public teambattle::TeamBattleModel {
 public:
  explicit LiveAdventureModel(const battlefieldadventure& battle) : battle_(battle) {}
  int32_t SideTotal(const Team& side, teambattle::SkillKind kind) override;
  teambattle::DamageOut GetDamage(const teambattle::DamageCall& call, GirlObject& attacker, GirlObject& defender,
                                  PlayerinfoCombat::Cteambuff& defenderBuff) override;

 private:
  const battlefieldadventure& battle_;
  teambattle::LiveTeamBattleModel totals_;
};

// My slot girls from the player's slots, owned girls, items, emblems and collection;
// the HP from the lobby's total power.
class LiveMyTeamSource final : public MyTeamSource {
 public:
  LiveMyTeamSource(playerinfo& player, int64_t mytotalpoint) : player_(player), mytotalpoint_(mytotalpoint) {}
  Team Build() override;
  Team Rebuild(const Team& current, bool itemBroken, bool accBroken) override;

 private:
  Team Compute(bool itemBroken, bool accBroken, bool fresh);
  playerinfo& player_;
  int64_t mytotalpoint_;
};

}  // namespace adventure
