#pragma once

#include <cstdint>
#include <string>

#include "game/battle/boss/boss_roster.h"
#include "game/battle/team/team_battle_kernel.h"

class RandomSource;

// One hit of a boss battle: the critical roll, the damage through the shared formula, the
// effects applied on the spot, and the numbers shown and reported. The roll and the stun
// draw come from the battle's RandomSource, one draw each, in that order.
namespace bossbattle {

using teambattle::CriticalRoll;
using teambattle::DamageOut;
using teambattle::SkillKind;
using BattleType = PlayerinfoCombat::BattleType;

// The guild dungeon reports half of a chain critical; the crack and one punch report
// twice that half (so an odd damage loses one). Recorded by the servers: kept as is.
enum class Reporting { guild, doubledHalf };

// What the formula is given besides the attacker, the team and the boss.
struct BossHitCall {
  int64_t attackValue = 0;  // the girl's damage, with a power-up where the battle has one
  int32_t cricount = 0;
  int32_t quorupcount = 0;
  int32_t hitcount = 0;
  BattleType battleType = BattleType::Guild;
};

// Skill totals and the damage formula as a boss battle sees them.
class BossModel {
 public:
  virtual ~BossModel() = default;
  // The attacker's skills, the team's item passives and its illustrations, summed.
  virtual int32_t SideTotal(const Team& team, const GirlObject& girl, SkillKind kind) = 0;
  virtual DamageOut GetDamage(const BossHitCall& call, Team& team, GirlObject& girl, Monster& boss) = 0;
};

// Over the game tables and `playerinfo::getdamage`, each girl's skills prepared once.
class LiveBossModel final : public BossModel {
 public:
  int32_t SideTotal(const Team& team, const GirlObject& girl, SkillKind kind) override;
  DamageOut GetDamage(const BossHitCall& call, Team& team, GirlObject& girl, Monster& boss) override;

 private:
  const combat::FighterSkills& Prepared(const Team& team, const GirlObject& girl);
  combat::FighterSkillsCache skills_;
};

// The player's roll: chance c + team `crirate` + 2000 in 10,000; a roll below it is a
// finish when the finish total f is positive and the roll is below f + 100.
CriticalRoll RollCritical(RandomSource& random, int32_t criTotal, int32_t teamCrirate, int32_t finishTotal);
// The chance the roll tests against (in 1/10,000).
int64_t CriticalChance(int32_t criTotal, int32_t teamCrirate);
// The chain count after a roll: 0, 1000 for a finish, else one more.
int32_t NextCriCount(int32_t previous, CriticalRoll roll);
// Totals of the current girl, then the roll, then the chain count; returns the new count.
int32_t CriticalStep(BossModel& model, RandomSource& random, Team& team);

// What one hit did.
struct BossHit {
  int64_t g = 0;      // the formula's damage, all of it taken from the boss
  int64_t shown = 0;  // the number on the labels
  int64_t sent = 0;   // the number reported (and, in the crack, ranked)
  int64_t poisonOut = 0;
  int64_t bombOut = 0;
  bool deadlyPoison = false;
  bool poisonShown = false;
  bool bombShown = false;
  bool stunned = false;
};

// The shown number: g, or g / 2 from a chain count of 2 on.
int64_t ShownDamage(int64_t g, int32_t cricount);
int64_t SentDamage(int64_t shown, int32_t cricount, Reporting reporting);
// The attack value with the crack's power-up: damage + (float)(damage x percent) / 100.
int64_t PoweredAttack(int64_t damage, int32_t girlPowerUpPer, int32_t totalPowerUpPer);
// The roster's quorum count for the girl with id 43: ids 44 and 48 count 1, 56 counts 3.
int32_t QuorumCount(const Team& team, int32_t attackerId);

// The hit of the current girl: the formula, then poison, bomb, stun and bloodsucking on
// the spot. `myattackcount` is the hit count passed and then raised.
BossHit PcHitEnemy(BossModel& model, RandomSource& random, Team& team, Monster& boss, int32_t& myattackcount,
                   int32_t cricount, int64_t attackValue, BattleType battleType, Reporting reporting);

// "{index}/{sent}/{uniqueId}/{cricount}": an attack's request value (and a one-kill entry).
std::string AttackValue(int32_t bossIndex, int64_t sent, int32_t uniqueId, int32_t cricount);

}  // namespace bossbattle
