/*
 * Resolves a team fight one half turn at a time: the attacker's girl is chosen, the critical step
 * is rolled, the model gives the damage, and the hit changes HP, poison, bomb, stun and shields on
 * the two teams. A fight scope lets the model remember skills and table cells per slot, and a hit
 * scope inside it pins the two current girls so that the roll and the damage read the same skills.
 * Skill totals can draw random numbers, so the order of look-ups is part of the result and must
 * survive any rewrite.
 */
#include "game/battle/team/team_battle_kernel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"

namespace teambattle {

namespace {

using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;

}  // namespace

GirlRow RowOf(int32_t girlId) {
  return GirlRow{GDM::somegirlTemplate(girlId, Girl::group), net::Int32Or(GDM::somegirlTemplate(girlId, Girl::grade))};
}

int32_t TextSideTotal(std::string_view skilldatas, std::string_view itemPassive, std::string_view illustration,
                      SkillKind kind) {
  // 32-bit sums wrap, as the formula's own totals do.
  const uint32_t sum = static_cast<uint32_t>(PlayerinfoCombat::GetTotalUseSkilldatasValue(skilldatas, kind, 0)) +
                       static_cast<uint32_t>(PlayerinfoCombat::GetItemPassive(itemPassive, kind)) +
                       static_cast<uint32_t>(PlayerinfoCombat::getillustrationvalue(illustration, kind));
  // Adding as unsigned keeps the wrap defined, which signed overflow is not: 2147483647 + 1 comes
  // back as -2147483648.
  return static_cast<int32_t>(sum);
}

// Kinds that FighterSkills does not prepare are summed from the texts; the others draw from the
// prepared list of the side's current girl.
int32_t LiveTeamBattleModel::UnheldSideTotal(const Team& side, SkillKind kind) {
  const GirlObject& girl = side.GetMyTurn();
  if (!combat::FighterSkills::Prepares(kind)) return TextSideTotal(girl.skilldatas, side.itemPassive, side.illustration, kind);
  return Prepared(girl, side).DrawTotal(kind);
}

// Looks the two table rows up for this one call; the longer overload takes rows the caller already
// holds.
PlayerinfoCombat::HitInput HitBetween(const DamageCall& c, const GirlObject& a, const GirlObject& d,
                                      PlayerinfoCombat::BattleType type, bool myteambest1) {
  return HitBetween(c, a, d, type, myteambest1, RowOf(a.girlID), RowOf(d.girlID));
}

PlayerinfoCombat::HitInput HitBetween(const DamageCall& c, const GirlObject& a, const GirlObject& d,
                                      PlayerinfoCombat::BattleType type, bool myteambest1, const GirlRow& ar,
                                      const GirlRow& dr) {
  const Team& at = *c.attacker;
  const Team& de = *c.defender;
  PlayerinfoCombat::HitInput in;
  in.basedamage = a.damage;
  in.adddamage = at.addDamage;
  in.cricount = c.cricount;
  in.hitcount = c.hitcount;
  in.firstattackpass = c.firstattackpass;
  // The missing HP, 300 for a team at 700 of 1000.
  in.hurthp = SatSub(at.MaxHP, at.CurHP);
  in.mycurhp = at.CurHP;
  in.enemycurhp = de.CurHP;
  in.mymaxhp = at.MaxHP;
  in.enemymaxhp = de.MaxHP;
  in.battleType = type;
  in.myteambest1 = myteambest1;
  in.attacker_girlGroup = ar.group;
  in.defender_girlGroup = dr.group;
  in.enermyGirlDefense = d.girlDefense;
  in.AttackerGrade = ar.grade;
  in.DefenderGrade = dr.grade;
  return in;
}

// Clearing first drops the slots remembered from an earlier fight. The addresses of the teams are
// kept and later compared, so both objects must stay in place while the fight is open.
void LiveTeamBattleModel::BeginFight(const Team& first, const Team& second) {
  fight_ = {};
  fight_[0].team = &first;
  fight_[1].team = &second;
}

TeamBattleModel::HitSkills LiveTeamBattleModel::BeginHit(const Team& first, const Team& second) {
  Hold(0, first);
  Hold(1, second);
  return HitSkills{held_[0].skills, held_[1].skills};
}

// Finds the fight's side by address, trying index `i` first and then the other, so teams passed in
// swapped order still match. Outside a fight, or for a foreign team, `f` is null.
void LiveTeamBattleModel::HoldFirst(size_t i, const Team& t, const GirlObject& g, size_t slot) {
  FightSide* f = fight_[i].team == &t ? &fight_[i] : fight_[1 - i].team == &t ? &fight_[1 - i] : nullptr;
  // A slot already met in this fight skips both the skill cache and the table. That holds only
  // while the girl's id and skill text, the passive and the illustration stay unchanged.
  if (f != nullptr && f->girls[slot].skills != nullptr) {
    held_[i] = Held{&t, &g, f->girls[slot].skills, &f->girls[slot].row};
    return;
  }
  // The cache keeps both: a reference lives while fewer look-ups than its capacity follow.
  const combat::FighterSkills& skills = skills_.Get(g.skilldatas, t.itemPassive, t.illustration, &hints_[i][slot]);
  held_[i] = Held{&t, &g, &skills};
  // Without a fight the row stays unset, and GetDamage then takes the path that reads the table.
  // With one, the pointer leads into `fight_`, so it lasts until that is reset.
  if (f != nullptr) {
    f->girls[slot] = FightGirl{&skills, RowOf(g.girlID)};
    held_[i].row = &f->girls[slot].row;
  }
}

DamageOut LiveTeamBattleModel::GetDamage(const DamageCall& c, GirlObject& a, GirlObject& d,
                                         PlayerinfoCombat::Cteambuff& defenderBuff) {
  const Team& at = *c.attacker;
  const bool best = at.bestgirldamageturn == at.TurnIdex;
  const Held* ah = HeldFor(at);
  const Held* dh = HeldFor(*c.defender);
  // The held entries count only if they belong to the very objects passed in, compared by address,
  // and both rows are known.
  if (ah == nullptr || dh == nullptr || ah->girl != &a || dh->girl != &d || ah->row == nullptr || dh->row == nullptr) {
    return UnheldDamage(c, a, d, defenderBuff, best);
  }
  return PlayerinfoCombat::getdamage(HitBetween(c, a, d, PlayerinfoCombat::BattleType::PVP, best, *ah->row, *dh->row),
                                     *ah->skills, *dh->skills, a.girlBuff, d.girlBuff, at.teambuff, defenderBuff);
}

// Reached when a row or a held girl is missing. Skills that are held for both girls are still
// used; otherwise both are prepared anew.
DamageOut LiveTeamBattleModel::UnheldDamage(const DamageCall& c, GirlObject& a, GirlObject& d,
                                            PlayerinfoCombat::Cteambuff& defenderBuff, bool best) {
  const Team& at = *c.attacker;
  const Team& de = *c.defender;
  const Held* ah = HeldFor(at);
  const Held* dh = HeldFor(de);
  const bool held = ah != nullptr && ah->girl == &a && dh != nullptr && dh->girl == &d;
  // Outside a fight no row cells are held: they are read here.
  const PlayerinfoCombat::HitInput in = HitBetween(c, a, d, PlayerinfoCombat::BattleType::PVP, best);
  // Both references are in use at once, so the second look-up must not push the first entry out of
  // the cache.
  const combat::FighterSkills& attacker = held ? *ah->skills : Prepared(a, at);
  const combat::FighterSkills& defender = held ? *dh->skills : Prepared(d, de);
  return PlayerinfoCombat::getdamage(in, attacker, defender, a.girlBuff, d.girlBuff, at.teambuff, defenderBuff);
}

// Opens the model's hit unless one is open, and closes what it opened.
class TeamBattleKernel::HitScope {
 public:
  // `outer_` records whether this scope found no hit open. A nested scope changes nothing and
  // leaves closing to the outer one.
  explicit HitScope(TeamBattleKernel& k) : k_(k), outer_(!k.inHit_) {
    if (!outer_) return;
    k_.inHit_ = true;
    const TeamBattleModel::HitSkills held = k_.live_ != nullptr ? k_.live_->BeginHit(k_.MyTeam, k_.EnemyTeam)
                                                                 : k_.model_.BeginHit(k_.MyTeam, k_.EnemyTeam);
    k_.heldMine_ = held.first;
    k_.heldEnemy_ = held.second;
  }
  ~HitScope() {
    if (!outer_) return;
    // Must take the same branch as the constructor, so that the object that began the hit also
    // ends it.
    if (k_.live_ != nullptr) {
      k_.live_->EndHit();
    } else {
      k_.model_.EndHit();
    }
    k_.heldMine_ = k_.heldEnemy_ = nullptr;
    k_.inHit_ = false;
  }
  HitScope(const HitScope&) = delete;
  HitScope& operator=(const HitScope&) = delete;

 private:
  TeamBattleKernel& k_;
  bool outer_;
};

// Opens the model's fight unless one is open, and closes what it opened.
class TeamBattleKernel::FightScope {
 public:
  explicit FightScope(TeamBattleKernel& k) : k_(k), outer_(!k.inFight_) {
    if (!outer_) return;
    k_.inFight_ = true;
    k_.model_.BeginFight(k_.MyTeam, k_.EnemyTeam);
  }
  // Hit scopes opened later in the same function are destroyed before this one, so the model sees
  // the hit end before the fight does.
  ~FightScope() {
    if (!outer_) return;
    k_.model_.EndFight();
    k_.inFight_ = false;
  }
  FightScope(const FightScope&) = delete;
  FightScope& operator=(const FightScope&) = delete;

 private:
  TeamBattleKernel& k_;
  bool outer_;
};

// Needs an open hit scope. The draws run in a fixed order: my critical rate, the enemy's, my
// finishing rate, the enemy's, then the roll itself.
inline CriticalRoll TeamBattleKernel::RollCritical(bool isMe) {
  // Both sides' totals are looked up (their chance rows roll), only the attacker's count.
  const combat::FighterSkills* mine = heldMine_;
  const combat::FighterSkills* enemy = heldEnemy_;
  const int32_t myCri = Total(MyTeam, mine, SkillKind::critical_rate);
  const int32_t enemyCri = Total(EnemyTeam, enemy, SkillKind::critical_rate);
  const int32_t myFinish = Total(MyTeam, mine, SkillKind::finishattackspawnrate);
  const int32_t enemyFinish = Total(EnemyTeam, enemy, SkillKind::finishattackspawnrate);
  const Team& a = Side(isMe);
  // Widened before adding, so two large 32-bit rates cannot overflow.
  const int64_t c = static_cast<int64_t>(a.teambuff.crirate) + (isMe ? myCri : enemyCri);
  const int64_t f = isMe ? myFinish : enemyFinish;
  const int64_t r = random_.Draw10000();
  // The roll selects the outcome rather than steering branches: a finishing blow is a
  // critical one whose roll also falls under the finishing threshold.
  const bool critical = r < c;
  // With c = 3000 and f = 500, a roll of 1400 is finishing, 2000 is critical and 3000 is normal.
  // With f = 0 nothing finishes, despite the added 1000.
  const bool finishing = critical & (f > 0) & (r < f + 1000);
  // Finishing implies critical, so the sum is 0, 1 or 2 and depends on the enumerators having
  // these values in that order.
  return static_cast<CriticalRoll>(int32_t{critical} + int32_t{finishing});
}

inline int32_t TeamBattleKernel::StepCritical(bool isMe) {
  const CriticalRoll r = RollCritical(isMe);
  Team& a = Side(isMe);
  const int32_t raised = a.teamCriCount < std::numeric_limits<int32_t>::max() ? a.teamCriCount + 1 : a.teamCriCount;
  // Criticals in a row count up and a normal roll clears them: critical, critical, normal gives 1,
  // 2, 0. A finishing blow sets 1000, and a critical right after it gives 1001.
  a.teamCriCount = r == CriticalRoll::normal ? 0 : r == CriticalRoll::finishing ? 1000 : raised;
  return a.teamCriCount;
}

CriticalRoll TeamBattleKernel::GetCritical(bool isMe) {
  const HitScope held(*this);
  return RollCritical(isMe);
}

// Unlike GetCritical, this also stores the new streak in the attacker's team.
int32_t TeamBattleKernel::CriticalStep(bool isMe) {
  const HitScope held(*this);
  return StepCritical(isMe);
}

int64_t PoisonTick(int64_t poisondamage) {
  const double tenth = static_cast<double>(poisondamage) * 0.10000000149011612;
  const double hundredths = combat::RoundHalfEven(tenth * 100.0);
  // An integer n below 2^53 in magnitude, divided by 100 in double precision and truncated,
  // is n / 100 in integers: the quotient k + r/100 with r != 0 lies at least 0.01 from every
  // integer, and below 2^47 rounding moves it at most 2^-7, so it never crosses one.
  if (std::fabs(hundredths) < 9007199254740992.0) return static_cast<int64_t>(hundredths) / 100;
  // For the largest inputs the hundredths exceed the 64-bit range, so the division has to come
  // before the conversion.
  return combat::TruncLong(hundredths / 100.0);
}

// `rate` is in 1/10,000 of `attack`. The share is formed in single precision before widening,
// which shows in the result: 500 of 20000 gives 999, because the share lands just below 0.05.
int64_t PoisonFromRate(int32_t rate, int64_t attack) {
  const double share = static_cast<double>(static_cast<float>(rate) * 0.0001f);
  return combat::TruncLong(share * static_cast<double>(attack));
}

// Opens at most once while `addtionalShield` stays set, and only with extra blocks in store.
void TeamBattleKernel::EmergencyShield(Team& team, bool isMyTeam) {
  PlayerinfoCombat::Cteambuff& b = team.teambuff;
  if (b.additionaldamagePassCount <= 0 || team.addtionalShield) return;
  const double threshold = static_cast<double>(b.GetadditionaldamagePassCountPercent) * 0.01 * static_cast<double>(team.MaxHP);
  // The comparison is strict: at 50 percent of 1000 MaxHP, 499 HP opens the shield and 500 does
  // not.
  if (!(threshold > static_cast<double>(team.CurHP))) return;
  b.damagePassCount = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(b.damagePassCount) + b.additionaldamagePassCount, std::numeric_limits<int32_t>::max()));
  b.additionaldamagePassCount = 0;
  team.addtionalShield = true;
  if (display_ != nullptr) display_->OpenEmergencyShield(isMyTeam);
}

// Needs an open hit scope and a filled current girl on both sides. Damage comes first, then
// reflection, life steal, poison, bomb, bleeding and stun, and last the shields, which judge the
// HP left by all of that.
inline int64_t TeamBattleKernel::HitHeld(bool isMe, int32_t cricount, DamageOut& out) {
  Team& at = Side(isMe);
  Team& de = Side(!isMe);
  GirlObject& a = at.GetMyTurn();
  GirlObject& d = de.GetMyTurn();
  const bool defenderIsMine = !isMe;
  // From now on ResolveHalfTurns moves this team to its next girl before it strikes.
  at.isFirstAttack = false;
  // The model receives the defender's buffs by mutable reference, so the block counts are noted
  // now to tell the display later whether any were spent.
  const int32_t passBefore = de.teambuff.damagePassCount;
  const int32_t privateBefore = d.girlBuff.damage_pass_count_private;

  DamageCall call;
  call.attacker = &at;
  call.defender = &de;
  call.cricount = cricount;
  // Only the girl with id 43 counts the quorum.
  if (a.girlID == 43) {
    int32_t quorum = 0;
    for (const GirlObject& g : at.girls) {
      if (g.girlID == 44 || g.girlID == 48) quorum += 1;
      if (g.girlID == 56) quorum += 3;
    }
    call.quorupcount = quorum >= 1 ? quorum : 0;
  }
  // A girl with id 44 in any defending slot sets this, even when another girl is up.
  for (const GirlObject& g : de.girls) call.firstattackpass = call.firstattackpass || g.girlID == 44;
  int32_t& counter = isMe ? myattackcount : enemyattackcount;
  // The model gets the side's count before this hit, and the counter then stops at the 32-bit
  // maximum.
  call.hitcount = counter;
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;

  // Runs before any HP changes, as the model reads the HP of both teams as they stood before the
  // blow.
  out = model_.GetDamage(call, a, d, de.teambuff);
  const combat::FighterSkills* skills = Held(isMe);
  // A negative result heals the defender; the shown damage stays at 0 for it.
  const int64_t dmg = out.damage > 0 ? out.damage : 0;

  if (display_ != nullptr) {
    const int32_t passNow = de.teambuff.damagePassCount;
    if (passNow != passBefore) display_->ShowDamagePassCountMinus(defenderIsMine, passNow == 0);
    const int32_t privateNow = d.girlBuff.damage_pass_count_private;
    if (privateNow != privateBefore) display_->ShowDamagePassCountPrivateMinus(defenderIsMine, privateNow == 0);
  }

  // Kept for the heal limit below: with MaxHP 1000, a heal of 300 takes 900 to 1000, while a team
  // at 1200 stays at 1200.
  const int64_t before = de.CurHP;
  de.CurHP = SatSub(de.CurHP, out.damage);
  if (de.CurHP < 1) de.CurHP = 0;
  // A heal stops at MaxHP (or where the team already stood above it).
  if (out.damage < 0) de.CurHP = std::min(de.CurHP, std::max(before, de.MaxHP));
  // Reflection can bring the attacker to 0. Life steal follows it, so a positive total can still
  // refill that attacker.
  at.CurHP = SatSub(at.CurHP, out.reflectdamage);
  if (at.CurHP < 1) at.CurHP = 0;
  if (at.CurHP > at.MaxHP) at.CurHP = at.MaxHP;

  // Life steal multiplies the missing HP by the whole total, so any positive total heals fully.
  const int32_t steal = Total(at, skills, SkillKind::bloodsucking_rate);
  if (steal > 0) {
    // At 600 of 1000 HP a total of 1 already adds the missing 400; larger totals are cut back to
    // MaxHP, and the saturating product cannot wrap.
    const int64_t healed = SatAdd(at.CurHP, SatMul(steal, SatSub(at.MaxHP, at.CurHP)));
    at.CurHP = healed > at.MaxHP ? at.MaxHP : healed;
  }

  // All three are looked up even without a display, so a fight with no screen draws the same
  // random numbers.
  const int32_t p1 = Total(at, skills, SkillKind::poisondamage);
  const int32_t p2 = Total(at, skills, SkillKind::poisondamage_basehpper);
  const int32_t dp = Total(at, skills, SkillKind::deadlypoison);
  // Fresh poison adds to what is there; a poisoned defender's tick is taken anew. Whether a
  // chance row counted decides both, so the new values are selected rather than branched to.
  PlayerinfoCombat::Cteambuff& db = de.teambuff;
  const bool fresh = p1 > 0 || p2 > 0;
  // The rate applies to the girl's attack power plus the team's bonus damage, not to the damage
  // dealt. Poison of 100 with a flat 50 and no rate becomes 150, which ticks for 15.
  const int64_t added = SatAdd(SatAdd(db.poisondamage, p1), PoisonFromRate(p2, SatAdd(a.damage, at.addDamage)));
  db.poisondamage = fresh ? added : db.poisondamage;
  const bool poisoned = fresh || db.poisondamage >= 1;
  const int64_t tick = PoisonTick(db.poisondamage);
  db.poisonminusdamage = poisoned ? tick : db.poisonminusdamage;
  if (display_ != nullptr && poisoned) {
    if (dp > 0) display_->ShowDeadlyPoison(defenderIsMine);
    display_->ShowPoison(defenderIsMine);
  }

  const int32_t bomb = Total(at, skills, SkillKind::bombdamage);
  // A new bomb replaces the old value instead of adding to it; a total of 0 or less keeps it.
  db.bombdamage = bomb > 0 ? bomb : db.bombdamage;
  if (display_ != nullptr && bomb > 0) display_->ShowBomb(defenderIsMine);

  auto bleed = [&] {
    // The second total is looked up only if the first is not positive, so merging the two would
    // change the draws.
    const bool bleeding = Total(at, skills, SkillKind::bleedingforcount) > 0 || Total(at, skills, SkillKind::bleeding) > 0;
    if (display_ != nullptr && bleeding) display_->ShowBleed(defenderIsMine);
  };
  auto stun = [&] {
    // Only a positive total rolls; it may come from chance rows, so the roll is selected.
    const int32_t s = Total(at, skills, SkillKind::stun_rate);
    const int64_t roll = random_.Draw10000If(s > 0);
    // A total of 500 stuns on rolls below 1500, while a total of 0 does not stun at all.
    const bool stuns = s > 0 && roll < static_cast<int64_t>(s) + 1000;
    de.teambuff.sturn = stuns ? 1 : de.teambuff.sturn;
  };
  // Both steps can draw, so the order for each side fixes which numbers they get.
  if (isMe) {
    bleed();
    stun();
  } else {
    stun();
    bleed();
  }

  // Both teams are checked, since reflection may have lowered the attacker's HP too.
  EmergencyShield(EnemyTeam, false);
  EmergencyShield(MyTeam, true);

  // From a streak of 2 the reported number is halved, 1001 becoming 500; the HP has already lost
  // the full damage.
  const int64_t shown = cricount < 2 ? dmg : dmg / 2;
  if (observer_ != nullptr) {
    observer_->OnHit(HitRecord{isMe, at.TurnIdex, cricount, shown, at.CurHP, de.CurHP});
  }
  return shown;
}

int64_t TeamBattleKernel::Hit(bool isMe, int32_t cricount, DamageOut& out) {
  const HitScope held(*this);
  return HitHeld(isMe, cricount, out);
}

// Returns nothing when `maxHalfTurns` runs out undecided.
std::optional<Outcome> TeamBattleKernel::ResolveHalfTurns(bool meFirst, int32_t maxHalfTurns) {
  // Nothing here changes a skill list, a passive, an illustration or a table.
  const FightScope fight(*this);
  bool mine = meFirst;
  for (int32_t i = 0; i < maxHalfTurns; ++i, mine = !mine) {
    Team& a = Side(mine);
    Team& b = Side(!mine);
    const Outcome attackerWins = mine ? Outcome::win : Outcome::lose;
    // The flag costs its side one half turn and is then cleared; the skipped half still counts
    // toward the limit.
    if (a.isAlreadyAttack) {
      a.isAlreadyAttack = false;
      continue;
    }
    // The opponent may have fallen to reflected damage during its own attack, so this side can win
    // without striking.
    if (b.CurHP <= 0) return attackerWins;
    // The first strike uses the current slot; with slots 0 and 2 filled the order is 0, 2, 0. This
    // must precede the hit scope, which pins the current girl.
    if (!a.isFirstAttack) a.SetNextFilledTurn();
    // The roll and the hit read the same girls' skills.
    const HitScope held(*this);
    const int32_t cri = StepCritical(mine);
    DamageOut out;
    HitHeld(mine, cri, out);
    if (b.CurHP <= 0) return attackerWins;
  }
  return std::nullopt;
}

// An undecided fight goes to the higher remaining HP, with a tie counting as my win.
Outcome TeamBattleKernel::ResolveInstant() {
  if (std::optional<Outcome> o = ResolveHalfTurns(true)) return *o;
  return MyTeam.CurHP >= EnemyTeam.CurHP ? Outcome::win : Outcome::lose;
}

// Compares shares of MaxHP, not HP as ResolveInstant does: 600 of 1000 against 500 of 600 loses
// here but wins there. A MaxHP of 0 counts as 0 percent, and a tie is my win.
Outcome TurnLimitOutcome(const Team& mine, const Team& enemy) {
  auto percent = [](const Team& t) {
    return t.MaxHP == 0 ? 0.0 : static_cast<double>(t.CurHP) / static_cast<double>(t.MaxHP) * 100.0;
  };
  return percent(mine) >= percent(enemy) ? Outcome::win : Outcome::lose;
}

}  // namespace teambattle
