/*
 * Plays a one-against-one duel to its result. Setting a side moves its team in and resets that
 * side's turn index, first-attack flag and hit counter; Fight does no reset itself, so both sides
 * must be set before each new duel. Each half-turn then rolls the critical step and passes it to
 * Hit, which takes the damage and skill totals from the model and writes HP and buffs into the two
 * teams. Teams and counters belong to the kernel, so the next critical roll works on the state the
 * last hit left.
 */
#include "game/battle/dirtyfight/dirty_fight_duel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "game/data/combat/truncation.h"
#include "game/data/random_source.h"

namespace dirtyfight {

namespace {

using teambattle::SatAdd;
using teambattle::SatMul;
using teambattle::SatSub;
using teambattle::SkillKind;

}  // namespace

int32_t LiveDuelModel::SideTotal(const Team& side, SkillKind kind) { return totals_.SideTotal(side, kind); }

DamageOut LiveDuelModel::GetDamage(const teambattle::DamageCall& c, teambattle::GirlObject& a,
                                   teambattle::GirlObject& d, PlayerinfoCombat::Cteambuff& defenderBuff) {
  const Team& at = *c.attacker;
  const Team& de = *c.defender;
  // Each fighter has one girl, always her team's best.
  const PlayerinfoCombat::HitInput in = teambattle::HitBetween(c, a, d, PlayerinfoCombat::BattleType::DirtyFight, true);
  const combat::FighterSkills& attacker = totals_.Prepared(a, at);
  const combat::FighterSkills& defender = totals_.Prepared(d, de);
  return PlayerinfoCombat::getdamage(in, attacker, defender, a.girlBuff, d.girlBuff, at.teambuff, defenderBuff);
}

void Duel::SetFighters(Team mine, Team enemy) {
  SetMine(std::move(mine));
  SetEnemy(std::move(enemy));
}

// Touches my side only: the enemy keeps the HP, buffs and counter of her last duel until SetEnemy
// replaces her.
void Duel::SetMine(Team mine) {
  MyTeam = std::move(mine);
  MyTeam.TurnIdex = 0;
  MyTeam.isFirstAttack = true;
  myattackcount = 0;
}

void Duel::SetEnemy(Team enemy) {
  EnemyTeam = std::move(enemy);
  EnemyTeam.TurnIdex = 0;
  EnemyTeam.isFirstAttack = true;
  enemyattackcount = 0;
}

namespace {

// The enemy's side totals in the critical roll read my illustrations, not her own (empty).
class MyIllustrationForEnemy {
 public:
  // Lends my illustrations to the enemy and holds hers until the destructor moves them back. Her
  // illustration must not be assigned while this lives, or the destructor overwrites it.
  MyIllustrationForEnemy(Team& enemy, const Team& mine)
      : enemy_(enemy), own_(std::exchange(enemy.illustration, mine.illustration)) {}
  ~MyIllustrationForEnemy() { enemy_.illustration = std::move(own_); }
  MyIllustrationForEnemy(const MyIllustrationForEnemy&) = delete;
  MyIllustrationForEnemy& operator=(const MyIllustrationForEnemy&) = delete;

 private:
  Team& enemy_;
  std::string own_;
};

}  // namespace

// The swap is made for my own roll too, and ends only after the kernel has produced its result.
CriticalRoll Duel::GetCritical(bool isMe) {
  MyIllustrationForEnemy swap(EnemyTeam, MyTeam);
  return kernel_.GetCritical(isMe);
}

int32_t Duel::CriticalStep(bool isMe) {
  MyIllustrationForEnemy swap(EnemyTeam, MyTeam);
  return kernel_.CriticalStep(isMe);
}

// 25 gives 2.5 and so a tick of 2; accumulated poison of 9 still ticks 0.
int64_t CrossServerPoisonTick(int64_t poisondamage) {
  const float tenth = static_cast<float>(poisondamage) * 0.1f;
  return combat::TruncInt(static_cast<double>(tenth));
}

void Duel::Poison(Team& at, Team& de) {
  const int32_t p1 = model_.SideTotal(at, SkillKind::poisondamage);
  const int32_t p2 = model_.SideTotal(at, SkillKind::poisondamage_basehpper);
  // Read, as its chance rows roll, but the duel shows no deadly poison.
  if (league_ == League::server) (void)model_.SideTotal(at, SkillKind::deadlypoison);
  PlayerinfoCombat::Cteambuff& b = de.teambuff;
  const bool fresh = p1 > 0 || p2 > 0;
  if (fresh) {
    b.poisondamage = SatAdd(b.poisondamage, p1);
    // The rate part is based on the attacker's damage plus addDamage, not on the damage this hit
    // dealt.
    b.poisondamage = SatAdd(b.poisondamage, teambattle::PoisonFromRate(p2, SatAdd(at.GetMyTurn().damage, at.addDamage)));
  }
  if (league_ == League::crossServer) {
    // Without new poison the cross-server tick keeps its last value.
    if (fresh) b.poisonminusdamage = CrossServerPoisonTick(b.poisondamage);
    return;
  }
  // The server league works the tick out again on each hit while any poison is stored, even when
  // this hit added none.
  if (fresh || b.poisondamage >= 1) b.poisonminusdamage = teambattle::PoisonTick(b.poisondamage);
}

// Moves the reserve passes into damagePassCount once per team, when HP is strictly below the
// threshold. With 30 percent of a MaxHP of 1000 it triggers at 299 but not at 300.
void Duel::EmergencyShield(Team& team) {
  PlayerinfoCombat::Cteambuff& b = team.teambuff;
  if (b.additionaldamagePassCount <= 0 || team.addtionalShield) return;
  const double threshold = static_cast<double>(b.GetadditionaldamagePassCountPercent) * 0.01 * static_cast<double>(team.MaxHP);
  if (!(threshold > static_cast<double>(team.CurHP))) return;
  b.damagePassCount = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(b.damagePassCount) + b.additionaldamagePassCount, std::numeric_limits<int32_t>::max()));
  b.additionaldamagePassCount = 0;
  team.addtionalShield = true;
}

int64_t Duel::Hit(bool isMe, int32_t cricount, DamageOut& out) {
  Team& at = Side(isMe);
  Team& de = Side(!isMe);
  teambattle::GirlObject& a = at.GetMyTurn();
  teambattle::GirlObject& d = de.GetMyTurn();
  at.isFirstAttack = false;

  teambattle::DamageCall call;
  call.attacker = &at;
  call.defender = &de;
  call.cricount = cricount;
  call.quorupcount = 0;  // the bonus counts team-mates, and a duel fighter has none
  call.firstattackpass = d.girlID == 44;
  // The model gets the number of hits made before this one, so 0 for the first; the counter stops
  // at its maximum instead of overflowing.
  int32_t& counter = isMe ? myattackcount : enemyattackcount;
  call.hitcount = counter;
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;

  out = model_.GetDamage(call, a, d, de.teambuff);
  // A negative result would heal the defender above its MaxHP: none is applied.
  const int64_t dmg = out.damage > 0 ? out.damage : 0;

  de.CurHP = SatSub(de.CurHP, dmg);
  if (de.CurHP < 1) de.CurHP = 0;
  at.CurHP = SatSub(at.CurHP, out.reflectdamage);
  if (at.CurHP < 1) at.CurHP = 0;
  if (at.CurHP > at.MaxHP) at.CurHP = at.MaxHP;

  // The total multiplies the missing HP whole, so any positive total heals fully.
  const int32_t steal = model_.SideTotal(at, SkillKind::bloodsucking_rate);
  // Runs after the reflected damage, so it heals that loss as well. With MaxHP 1000, CurHP 400 and
  // a total of 50, 400 + 50 * 600 is cut to 1000.
  if (steal > 0) {
    const int64_t healed = SatAdd(at.CurHP, SatMul(steal, SatSub(at.MaxHP, at.CurHP)));
    at.CurHP = healed > at.MaxHP ? at.MaxHP : healed;
  }

  Poison(at, de);

  const int32_t bomb = model_.SideTotal(at, SkillKind::bombdamage);
  // Replaces the stored bomb damage, where poison adds up.
  if (bomb > 0) de.teambuff.bombdamage = bomb;

  if (league_ == League::server) {
    // Read as the server league's hits do; the duel has no bleeding.
    (void)model_.SideTotal(at, SkillKind::bleeding);
    (void)model_.SideTotal(at, SkillKind::bleedingforcount);
  }
  const int32_t s = model_.SideTotal(at, SkillKind::stun_rate);
  // A total of 500 stuns on draws below 1500 of 10000. Without a positive total nothing is drawn,
  // which keeps the sequence of later rolls unchanged.
  if (s > 0 && random_.Range(0, 10000) < static_cast<int64_t>(s) + 1000) de.teambuff.sturn = 1;

  EmergencyShield(EnemyTeam);
  EmergencyShield(MyTeam);

  // Only the returned number is halved: with cricount 2 and 101 damage the defender has lost 101
  // and the result is 50.
  return cricount < 2 ? dmg : dmg / 2;
}

Outcome Duel::Fight(RandomSource& firstPick) { return Fight(firstPick.Range(0, 2) == 1); }

Outcome Duel::Fight(bool meFirst) {
  bool mine = meFirst;
  for (int32_t i = 0; i < kMaxHalfTurns; ++i, mine = !mine) {
    const Team& defender = Side(!mine);
    const Outcome attackerWins = mine ? Outcome::win : Outcome::lose;
    if (defender.CurHP < 1) return attackerWins;
    const int32_t cri = CriticalStep(mine);
    DamageOut out{};
    Hit(mine, cri, out);
    // Only the defender is checked here, so the attacker wins if both are down. An attacker felled
    // by reflected damage alone loses at the check opening the next half-turn, or in the HP
    // comparison after the last one.
    if (defender.CurHP < 1) return attackerWins;
  }
  // Absolute HP, not percentages.
  return MyTeam.CurHP >= EnemyTeam.CurHP ? Outcome::win : Outcome::lose;
}

}  // namespace dirtyfight
