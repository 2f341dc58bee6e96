#pragma once

#include <cstdint>
#include <string_view>

#include "game/battle/team/team_battle_kernel.h"

class RandomSource;

// The one-against-one duel of both leagues, played at once without display: each side's
// only girl is slot 0 of its team. The hit arithmetic follows the team battles'; the
// duel differs in the first attacker, the half-turn cap, the enemy's critical roll and
// (cross-server) the poison tick.
namespace dirtyfight {

using teambattle::CriticalRoll;
using teambattle::DamageOut;
using teambattle::Outcome;
using teambattle::Team;

enum class League { server, crossServer };

constexpr int32_t kMaxHalfTurns = 100;

// The damage formula with the duel's battle type; skill totals as the team battles read them.
class LiveDuelModel final : public teambattle::TeamBattleModel {
 public:
  int32_t SideTotal(const Team& side, teambattle::SkillKind kind) override;
  DamageOut GetDamage(const teambattle::DamageCall& call, teambattle::GirlObject& attackerGirl,
                      teambattle::GirlObject& defenderGirl, PlayerinfoCombat::Cteambuff& defenderBuff) override;

 private:
  teambattle::LiveTeamBattleModel totals_;
};

class Duel {
 public:
  // `random` draws every critical and stun roll, one draw per roll.
  Duel(teambattle::TeamBattleModel& model, RandomSource& random, League league)
      : model_(model), random_(random), league_(league), kernel_(model, random) {}
  Duel(const Duel&) = delete;
  Duel& operator=(const Duel&) = delete;

 private:
  teambattle::TeamBattleModel& model_;
  RandomSource& random_;
  League league_;
  // The critical roll is the team battles' own; the duel keeps its fighters there.
  teambattle::TeamBattleKernel kernel_;

 public:
  Team& MyTeam = kernel_.MyTeam;
  Team& EnemyTeam = kernel_.EnemyTeam;
  int32_t& myattackcount = kernel_.myattackcount;
  int32_t& enemyattackcount = kernel_.enemyattackcount;

  // Both fighters for a new duel: the counters start again.
  void SetFighters(Team mine, Team enemy);
  // One side for a new duel: its counter starts again.
  void SetMine(Team mine);
  void SetEnemy(Team enemy);

  // Thresholds from the attacking side; the enemy's totals see my illustrations.
  CriticalRoll GetCritical(bool isMe);
  int32_t CriticalStep(bool isMe);
  // `pchitenemy` (isMe) or `enemyhitme`; the result is D, halved for a split critical.
  int64_t Hit(bool isMe, int32_t cricount, DamageOut& out);

  // The whole duel: `firstPick` draws who starts (1 me, 0 the enemy), then at most 100
  // half-turns; a duel still standing then goes to the higher absolute HP, ties to me.
  Outcome Fight(RandomSource& firstPick);
  Outcome Fight(bool meFirst);

 private:
  Team& Side(bool mine) { return mine ? MyTeam : EnemyTeam; }
  void EmergencyShield(Team& team);
  void Poison(Team& attacker, Team& defender);
};

// The cross-server tick: a tenth of the accumulated poison in single precision,
// truncated to 32 bits.
int64_t CrossServerPoisonTick(int64_t poisondamage);

}  // namespace dirtyfight
