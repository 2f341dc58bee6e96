#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/team/pvp_roster.h"
#include "game/data/combat/playerinfo_combat.h"

class RandomSource;

// The hit arithmetic of a team battle: the critical roll, the two hit operations and the
// fights that resolve without animation. It draws its rolls from the battle's own
// RandomSource, one draw per roll in order, and reaches skills and the damage formula
// through `TeamBattleModel`, which the battle supplies (the live one reads the tables).
namespace teambattle {

using SkillKind = combat::SkillKind;

// What one call of the damage formula needs besides the two teams.
struct DamageCall {
  const Team* attacker = nullptr;
  const Team* defender = nullptr;
  int32_t cricount = 0;
  int32_t quorupcount = 0;
  int32_t hitcount = 0;
  bool firstattackpass = false;
};

// The formula's result: the damage D and its out values.
using DamageOut = PlayerinfoCombat::HitResult;

// Skills, girl rows and the damage formula as a battle sees them.
class TeamBattleModel {
 public:
  virtual ~TeamBattleModel() = default;
  // The side total of a skill condition: the current girl's skills, the team's item
  // passives and its illustrations. Chance rows roll anew on every call.
  virtual int32_t SideTotal(const Team& side, SkillKind kind) = 0;
  // The damage formula; it may change both girls' buffs and the defending team's buff.
  virtual DamageOut GetDamage(const DamageCall& call, GirlObject& attackerGirl, GirlObject& defenderGirl,
                              PlayerinfoCombat::Cteambuff& defenderBuff) = 0;
  // Each side's current girl's prepared skills for one hit, whose `DrawTotal` gives what
  // `SideTotal` gives for every kind they prepare; null where the model holds none (the
  // caller asks `SideTotal`).
  struct HitSkills {
    const combat::FighterSkills* first = nullptr;
    const combat::FighterSkills* second = nullptr;
  };
  // Between the two calls the caller changes neither team's turn, girls' skill lists,
  // item passives nor illustrations, so a model may look each side's skills up once
  // instead of once per total; what it returns stays valid until `EndHit`. Never nested.
  virtual HitSkills BeginHit(const Team& /*first*/, const Team& /*second*/) { return {}; }
  virtual void EndHit() {}
  // Between these two calls the caller changes no girl's id or skill list, neither team's
  // item passives nor illustrations, and no table (turns, HP and buffs do change), so a model
  // may prepare each girl once for the whole fight. Hits begin and end inside as above.
  // Never nested.
  virtual void BeginFight(const Team& /*first*/, const Team& /*second*/) {}
  virtual void EndFight() {}
};

// A girl's row cells a hit reads: her group cell (empty counts as 0) and her grade.
struct GirlRow {
  std::string_view group;
  int32_t grade = 0;
};
GirlRow RowOf(int32_t girlId);

// The model over the game tables and `playerinfo::getdamage`, with each girl's skills
// prepared once (her skill list with her team's item passives and illustrations).
class LiveTeamBattleModel final : public TeamBattleModel {
 public:
  int32_t SideTotal(const Team& side, SkillKind kind) override {
    if (combat::FighterSkills::Prepares(kind)) {
      if (const Held* h = HeldFor(side)) return h->skills->DrawTotal(kind);
    }
    return UnheldSideTotal(side, kind);
  }
  DamageOut GetDamage(const DamageCall& call, GirlObject& attackerGirl, GirlObject& defenderGirl,
                      PlayerinfoCombat::Cteambuff& defenderBuff) override;
  HitSkills BeginHit(const Team& first, const Team& second) override;
  void EndHit() override { held_ = {}; }
  void BeginFight(const Team& first, const Team& second) override;
  void EndFight() override { fight_ = {}; }
  // The girl's prepared skills as a hit of her team reads them.
  const combat::FighterSkills& Prepared(const GirlObject& girl, const Team& team) {
    for (const Held& h : held_) {
      if (h.team == &team && h.girl == &girl) return *h.skills;
    }
    return skills_.Get(girl.skilldatas, team.itemPassive, team.illustration);
  }

 private:
  // A side's current girl and her skills, looked up once for the hit under way; in a fight
  // also her row cells, read once for the fight.
  struct Held {
    const Team* team = nullptr;
    const GirlObject* girl = nullptr;
    const combat::FighterSkills* skills = nullptr;
    const GirlRow* row = nullptr;
  };
  // A fight's girls by side and slot, each prepared at her first hit: the cache entries stay
  // (a fight asks for at most six lists, fewer than the cache holds), and neither the lists
  // nor the tables change while the fight lasts.
  struct FightGirl {
    const combat::FighterSkills* skills = nullptr;
    GirlRow row;
  };
  struct FightSide {
    const Team* team = nullptr;
    std::array<FightGirl, 3> girls{};
  };
  // A hit changes no turn, so a held side's current girl is the one held.
  const Held* HeldFor(const Team& side) const {
    if (held_[0].team == &side) return &held_[0];
    if (held_[1].team == &side) return &held_[1];
    return nullptr;
  }
  int32_t UnheldSideTotal(const Team& side, SkillKind kind);
  // Holds side `i`'s current girl (`held_[i]`); the first hit of a fight's girl prepares her.
  void Hold(size_t i, const Team& t) {
    const GirlObject& g = t.GetMyTurn();
    // The turn indexes the roster as `GetMyTurn` does.
    const auto slot = static_cast<size_t>(t.TurnIdex);
    // The kernel opens its hits on the fight's two teams in the fight's order.
    const FightGirl& f = fight_[i].girls[slot];
    if (fight_[i].team == &t && f.skills != nullptr) {
      held_[i] = Held{&t, &g, f.skills, &f.row};
      return;
    }
    HoldFirst(i, t, g, slot);
  }
  [[gnu::noinline]] void HoldFirst(size_t i, const Team& t, const GirlObject& g, size_t slot);
  // The formula over girls the hit does not hold.
  [[gnu::noinline]] DamageOut UnheldDamage(const DamageCall& call, GirlObject& attackerGirl, GirlObject& defenderGirl,
                                           PlayerinfoCombat::Cteambuff& defenderBuff, bool best);
  combat::FighterSkillsCache skills_;
  std::array<Held, 2> held_{};
  std::array<FightSide, 2> fight_{};
  // Where the cache keeps each girl's lists, by her side's place in `BeginHit` and her slot.
  std::array<std::array<size_t, 3>, 2> hints_{};
};

// The formula's inputs of a hit between two teams' girls: damage, HP and the girls' groups,
// defence and grades from their rows.
PlayerinfoCombat::HitInput HitBetween(const DamageCall& call, const GirlObject& attackerGirl,
                                      const GirlObject& defenderGirl, PlayerinfoCombat::BattleType type,
                                      bool myteambest1);
// The same with both girls' row cells already read.
PlayerinfoCombat::HitInput HitBetween(const DamageCall& call, const GirlObject& attackerGirl,
                                      const GirlObject& defenderGirl, PlayerinfoCombat::BattleType type,
                                      bool myteambest1, const GirlRow& attackerRow, const GirlRow& defenderRow);

// The side total of the text lists, which the prepared skills give for every kind they
// prepare (`combat::FighterSkills::Prepares`).
int32_t TextSideTotal(std::string_view skilldatas, std::string_view itemPassive, std::string_view illustration,
                      SkillKind kind);

// Screen work a hit asks for; the instant fights pass none.
class HitDisplay {
 public:
  virtual ~HitDisplay() = default;
  virtual void ShowDamagePassCountMinus(bool isMyTeam, bool closeAfter) = 0;
  virtual void ShowDamagePassCountPrivateMinus(bool isMyTeam, bool closeAfter) = 0;
  virtual void ShowDeadlyPoison(bool isMyTeam) = 0;
  virtual void ShowPoison(bool isMyTeam) = 0;
  virtual void ShowBomb(bool isMyTeam) = 0;
  virtual void ShowBleed(bool isMyTeam) = 0;
  // Runs in every mode: the screen decides whether it exists.
  virtual void OpenEmergencyShield(bool isMyTeam) = 0;
};

// One hit as the tests and the benchmark watch it.
struct HitRecord {
  bool mine = false;
  int32_t girlSlot = 0;
  int32_t cricount = 0;
  int64_t damage = 0;  // the number shown: D, or D / 2 for a split critical
  int64_t attackerHp = 0;
  int64_t defenderHp = 0;
};

class HitObserver {
 public:
  virtual ~HitObserver() = default;
  virtual void OnHit(const HitRecord& hit) = 0;
};

// 0 normal, 1 critical, 2 finishing blow.
enum class CriticalRoll : int32_t { normal = 0, critical = 1, finishing = 2 };

// The result of a fight resolved without animation: my side won, or not.
enum class Outcome { win, lose };

class TeamBattleKernel {
 public:
  TeamBattleKernel(TeamBattleModel& model, RandomSource& random)
      : model_(model), live_(dynamic_cast<LiveTeamBattleModel*>(&model)), random_(random) {}

  Team MyTeam;
  Team EnemyTeam;
  int32_t myattackcount = 0;
  int32_t enemyattackcount = 0;

  void SetDisplay(HitDisplay* display) { display_ = display; }
  void SetObserver(HitObserver* observer) { observer_ = observer; }

  // Thresholds from the attacking side's totals, then one draw.
  CriticalRoll GetCritical(bool isMe);
  // The critical step: the attacking team's `teamCriCount` after the roll (0, 1000 or
  // one more), which is the hit's `cricount`.
  int32_t CriticalStep(bool isMe);
  // `pchitenemy` (isMe) or `enemyhitme`; returns the number to show.
  int64_t Hit(bool isMe, int32_t cricount, DamageOut& out);

  // Half-turns without animation, `first` striking first; nullopt when nobody fell in
  // `maxHalfTurns`.
  std::optional<Outcome> ResolveHalfTurns(bool meFirst, int32_t maxHalfTurns = 1000);
  // The instant series' fight: my side first; at the end equal HP wins.
  Outcome ResolveInstant();

 private:
  Team& Side(bool mine) { return mine ? MyTeam : EnemyTeam; }
  // The side total through the skills the model holds for the hit (`held`), else asked.
  int32_t Total(const Team& side, const combat::FighterSkills* held, SkillKind kind) {
    return held != nullptr && combat::FighterSkills::Prepares(kind) ? held->DrawTotal(kind)
                                                                    : model_.SideTotal(side, kind);
  }
  void EmergencyShield(Team& team, bool isMyTeam);
  // `GetCritical`, `CriticalStep` and `Hit` inside a hit scope that is open already; they go
  // inline into the half-turn loop, which makes one of each a hit.
  [[gnu::always_inline]] inline CriticalRoll RollCritical(bool isMe);
  [[gnu::always_inline]] inline int32_t StepCritical(bool isMe);
  [[gnu::always_inline]] inline int64_t HitHeld(bool isMe, int32_t cricount, DamageOut& out);
  // Holds both sides' skills in the model while it lives; an inner scope leaves them held.
  class HitScope;
  bool inHit_ = false;
  // What the model holds for the hit under way, by side.
  const combat::FighterSkills* heldMine_ = nullptr;
  const combat::FighterSkills* heldEnemy_ = nullptr;
  const combat::FighterSkills* Held(bool mine) const { return mine ? heldMine_ : heldEnemy_; }
  // Holds the fight in the model while it lives (`BeginFight`).
  class FightScope;
  bool inFight_ = false;

  TeamBattleModel& model_;
  // The model when it is the live one: its hit calls are made directly, so they go inline.
  LiveTeamBattleModel* live_;
  RandomSource& random_;
  HitDisplay* display_ = nullptr;
  HitObserver* observer_ = nullptr;
};

// A tenth of the accumulated poison, the tick's damage, as the battle rounds it.
int64_t PoisonTick(int64_t poisondamage);
// The poison a rate in 1/10,000 adds per hit of `attack` (girl damage + bonus cap).
int64_t PoisonFromRate(int32_t rate, int64_t attack);

// My HP percent against the enemy's at the turn limit: equal percentages win. A zero
// MaxHP reads as 0 %.
Outcome TurnLimitOutcome(const Team& mine, const Team& enemy);

}  // namespace teambattle
