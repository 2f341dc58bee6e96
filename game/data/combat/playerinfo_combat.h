#pragma once

class playerinfo;

// The battle part of the player state: skills, stats, buffs and the damage formula.
// `playerinfo` derives from it, so its members read as `playerinfo::...`.
class PlayerinfoCombat {
 protected:
  PlayerinfoCombat() = default;
};
