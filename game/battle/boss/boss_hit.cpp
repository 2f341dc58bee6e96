/*
 * Resolves one attack on a boss. CriticalStep rolls the critical and stores the chain count in the
 * team; PcHitEnemy takes such a count, runs the damage formula through a BossModel and writes HP,
 * poison, bomb and stun straight into the team and boss it is given. LiveBossModel answers from
 * the game tables and keeps prepared skills between calls.
 */
#include "game/battle/boss/boss_hit.h"

#include <limits>

#include <fmt/format.h>

#include "game/battle/team/pvp_roster.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"

namespace bossbattle {

using teambattle::SatAdd;
using teambattle::SatMul;
using teambattle::SatSub;

// Kinds that FighterSkills does not prepare are summed afresh from the skill, passive and
// illustration data on each call.
int32_t LiveBossModel::SideTotal(const Team& team, const GirlObject& girl, SkillKind kind) {
  if (!combat::FighterSkills::Prepares(kind)) {
    return teambattle::TextSideTotal(girl.skilldatas, team.itemPassive, team.illustration, kind);
  }
  return Prepared(team, girl).DrawTotal(kind);
}

const combat::FighterSkills& LiveBossModel::Prepared(const Team& team, const GirlObject& girl) {
  // A model kept for the battle then prepares each girl of the roster once.
  skills_.FitRoster(team.girlObjects.size());
  return skills_.Get(girl.skilldatas, team.itemPassive, team.illustration);
}

DamageOut LiveBossModel::GetDamage(const BossHitCall& c, Team& t, GirlObject& a, Monster& boss) {
  using GDM = GameDataManager;
  PlayerinfoCombat::HitInput in;
  in.basedamage = c.attackValue;
  in.adddamage = t.addDamage;
  in.cricount = c.cricount;
  in.hitcount = c.hitcount;
  // The HP missing before this hit: PcHitEnemy applies reflected damage and bloodsucking only
  // after the formula returns.
  in.hurthp = SatSub(t.MaxHP, t.CurHP);
  in.mycurhp = t.CurHP;
  in.enemycurhp = boss.CurHP;
  in.mymaxhp = t.MaxHP;
  // The boss's maximum is not passed: the formula sees the team's MaxHP + 1 there.
  in.enemymaxhp = SatAdd(t.MaxHP, 1);
  in.battleType = c.battleType;
  in.myteambest1 = t.bestgirldamageturn == t.TurnIdex;
  in.attacker_girlGroup = GDM::somegirlTemplate(a.girlID, GDM::somegirlTemplate_::group);
  // The boss has no skills, passives, illustrations, group, defence or grade.
  static const combat::FighterSkills kBoss;
  const combat::FighterSkills& attacker = Prepared(t, a);
  return PlayerinfoCombat::getdamage(in, attacker, kBoss, a.girlBuff, boss.monsterBuff, t.teambuff, boss.teambuff);
}

// Widened to 64 bits so the sum cannot overflow. Totals of 1500 and 500 give 4000: a roll of 3999
// passes, 4000 does not.
int64_t CriticalChance(int32_t criTotal, int32_t teamCrirate) {
  return static_cast<int64_t>(criTotal) + teamCrirate + 2000;
}

// Finishes are carved out of the criticals: with a chance of 4000 and a finish total of 300, 399
// finishes, 400 is critical and 4000 is normal.
CriticalRoll RollCritical(RandomSource& random, int32_t criTotal, int32_t teamCrirate, int32_t finishTotal) {
  const int64_t roll = random.Draw10000();
  if (roll >= CriticalChance(criTotal, teamCrirate)) return CriticalRoll::normal;
  if (finishTotal > 0 && roll < static_cast<int64_t>(finishTotal) + 100) return CriticalRoll::finishing;
  return CriticalRoll::critical;
}

// A normal roll breaks the chain. The 1000 of a finish also passes the "2 or more" test in
// ShownDamage, so a finish is halved even as the first critical.
int32_t NextCriCount(int32_t previous, CriticalRoll roll) {
  switch (roll) {
    case CriticalRoll::normal: return 0;
    case CriticalRoll::finishing: return 1000;
    case CriticalRoll::critical: break;
  }
  return previous < std::numeric_limits<int32_t>::max() ? previous + 1 : previous;
}

int32_t CriticalStep(BossModel& model, RandomSource& random, Team& team) {
  const GirlObject& girl = team.GetMyTurn();
  const int32_t c = model.SideTotal(team, girl, SkillKind::critical_rate);
  const int32_t f = model.SideTotal(team, girl, SkillKind::finishattackspawnrate);
  team.teamCriCount = NextCriCount(team.teamCriCount, RollCritical(random, c, team.teambuff.crirate, f));
  return team.teamCriCount;
}

int64_t ShownDamage(int64_t g, int32_t cricount) { return cricount < 2 ? g : g / 2; }

// The threshold must match ShownDamage's. Damage 101 at count 2 is shown as 50 and sent as 100 for
// doubledHalf, 50 for guild; at count 1 both numbers are 101.
int64_t SentDamage(int64_t shown, int32_t cricount, Reporting reporting) {
  if (reporting == Reporting::doubledHalf && cricount > 1) return SatMul(shown, 2);
  return shown;
}

// Damage 2000 with 30 and 20 percent gives a share of 1000 and returns 3000. The float rounds
// large products and the cast drops the fraction, so other arithmetic would change results.
int64_t PoweredAttack(int64_t damage, int32_t girlPowerUpPer, int32_t totalPowerUpPer) {
  const int64_t product = SatMul(damage, static_cast<int64_t>(girlPowerUpPer) + totalPowerUpPer);
  const float share = static_cast<float>(product) / 100.0f;
  // Kept in range before the conversion: a float past the 64-bit range is undefined.
  if (!(share < 9.2e18f && share > -9.2e18f)) return damage;
  return SatAdd(damage, static_cast<int64_t>(share));
}

// Duplicates count each time: 44, 48 and 56 together give 5.
int32_t QuorumCount(const Team& team, int32_t attackerId) {
  if (attackerId != 43) return 0;
  int32_t n = 0;
  for (const GirlObject& g : team.girlObjects) {
    if (g.girlID == 44 || g.girlID == 48) n += 1;
    if (g.girlID == 56) n += 3;
  }
  return n;
}

BossHit PcHitEnemy(BossModel& model, RandomSource& random, Team& team, Monster& boss, int32_t& myattackcount,
                   int32_t cricount, int64_t attackValue, BattleType battleType, Reporting reporting) {
  GirlObject& girl = team.GetMyTurn();
  BossHitCall call;
  call.attackValue = attackValue;
  call.cricount = cricount;
  call.quorupcount = QuorumCount(team, girl.girlID);
  call.hitcount = myattackcount;
  call.battleType = battleType;
  // Raised after being copied into the call, so the formula sees the number of earlier hits.
  if (myattackcount < std::numeric_limits<int32_t>::max()) ++myattackcount;
  const DamageOut out = model.GetDamage(call, team, girl, boss);

  const int32_t P = model.SideTotal(team, girl, SkillKind::poisondamage);
  const int32_t Q = model.SideTotal(team, girl, SkillKind::poisondamage_basehpper);
  const int32_t B = model.SideTotal(team, girl, SkillKind::bombdamage);
  const int32_t S = model.SideTotal(team, girl, SkillKind::stun_rate);
  const int32_t V = model.SideTotal(team, girl, SkillKind::bloodsucking_rate);
  const int32_t D = model.SideTotal(team, girl, SkillKind::deadlypoison);

  BossHit hit;
  hit.g = out.damage;
  hit.poisonOut = out.poisondamage;
  hit.bombOut = out.bombdamage;
  boss.CurHP = SatSub(boss.CurHP, out.damage);
  if (boss.CurHP < 1) boss.CurHP = 0;
  team.CurHP = SatSub(team.CurHP, out.reflectdamage);
  if (team.CurHP < 1) team.CurHP = 0;
  if (team.CurHP > team.MaxHP) team.CurHP = team.MaxHP;
  if (V >= 1) {
    team.CurHP = SatAdd(team.CurHP, SatMul(V, SatSub(team.MaxHP, team.CurHP)));
    if (team.CurHP > team.MaxHP) team.CurHP = team.MaxHP;
  }
  PlayerinfoCombat::Cteambuff& b = boss.teambuff;
  // Poison accumulates over hits, and the tick is derived again from the new total. A hit that
  // adds none still refreshes the tick of poison already on the boss.
  if (P > 0 || Q > 0) {
    hit.deadlyPoison = D >= 1;
    b.poisondamage = SatAdd(b.poisondamage, P);
    b.poisondamage = SatAdd(b.poisondamage, teambattle::PoisonFromRate(Q, SatAdd(girl.damage, team.addDamage)));
    b.poisonminusdamage = teambattle::PoisonTick(b.poisondamage);
    hit.poisonShown = true;
  } else if (b.poisondamage >= 1) {
    hit.deadlyPoison = D >= 1;
    b.poisonminusdamage = teambattle::PoisonTick(b.poisondamage);
    hit.poisonShown = true;
  }
  if (B >= 1) {
    // Replaces an earlier bomb value, where poison adds up.
    b.bombdamage = B;
    hit.bombShown = true;
  }
  // Without a stun total nothing is drawn, which keeps the random sequence unchanged. A total of
  // 500 stuns on draws below 1500.
  if (S >= 1 && static_cast<int64_t>(random.Draw10000()) < static_cast<int64_t>(S) + 1000) {
    b.sturn = 1;
    hit.stunned = true;
  }
  hit.shown = ShownDamage(out.damage, cricount);
  hit.sent = SentDamage(hit.shown, cricount, reporting);
  return hit;
}

std::string AttackValue(int32_t bossIndex, int64_t sent, int32_t uniqueId, int32_t cricount) {
  return fmt::format("{}/{}/{}/{}", bossIndex, sent, uniqueId, cricount);
}

}  // namespace bossbattle
