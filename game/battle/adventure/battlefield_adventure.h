#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "game/battle/adventure/adventure_panel.h"
#include "game/battle/adventure/adventure_stage.h"
#include "game/battle/team/battle_routines.h"
#include "game/battle/team/team_battle_kernel.h"

class playerinfo;

class RandomSource;

namespace adventure {

using teambattle::GirlObject;
using teambattle::Team;

enum class battlefieldstate : int32_t { none, enter, init, start, myturn, enemyturn, win, lose, end, enemynext, max };

// My side as the player's slots, tables and items make it. Both calls return a roster
// with full (unscaled) HP; the battle scales it to the girls present.
class MyTeamSource {
 public:
  virtual ~MyTeamSource() = default;
  // The roster at the start: girls, skills, buffs, team buff, attack powers, HP with its
  // bonus and `addDamage` for that HP.
  virtual Team Build() = 0;
  // The derived values with the breakers applied: each girl's `damage` and
  // `girlRichScore`, the team buff's rates, `itemPassive` and the HP with its bonus.
  // Buffs in the result are not read.
  virtual Team Rebuild(const Team& current, bool itemBroken, bool accBroken) = 0;
};

// The battle's way out to the stage: the screen, the guide popup, the tables of speed
// and tutorial, the sounds and the outcome report. Every display call may do nothing.
class AdventureHost {
 public:
  virtual ~AdventureHost() = default;
  virtual bool ScreenAlive() = 0;
  virtual bool GuideOpen() = 0;
  // The guide mission stands at the adventure tutorial: every roll is a critical.
  virtual bool TutorialCriticals() = 0;
  virtual std::string BattleSpeedCell() = 0;
  virtual std::optional<float> StoredSpeed() = 0;
  virtual void StoreSpeed(float speed) = 0;
  // "1" won (through the tutorial gate) or "0" lost.
  virtual void ReportOutcome(std::string_view result, int32_t stageId) = 0;

  virtual void OnStateEntered(battlefieldstate /*state*/) {}
  virtual void ShowEnemyCount(int32_t /*k*/, int32_t /*n*/) {}
  virtual void ShowGirlPanel(bool /*mine*/, const GirlObject& /*girl*/, const Team& /*team*/) {}
  virtual void ShowGauges(const Team& /*mine*/, const Team& /*enemy*/) {}
  // Poison, bomb, bleeding and deadly poison of both sides, each frame of the fight.
  virtual void ShowStatus(const Team& /*mine*/, const Team& /*enemy*/) {}
  virtual void SlideOut(bool /*mine*/) {}
  virtual void RestartFightBanner() {}
  virtual void ShowIntro(bool /*shown*/) {}
  virtual void ShowSkipButton(bool /*shown*/) {}
  virtual void ShowSpeedButton(float /*speed*/) {}
  virtual void OpenGuide(int32_t /*girlId*/, const std::string& /*text*/, bool /*slideIn*/) {}
  virtual void CloseGuide() {}
  virtual void ShowClothes(bool /*mine*/, const GirlObject& /*girl*/, bool /*sameStep*/) {}
  // A side's talk balloon with the line of `key`, after `delay`, in the look of `cricount`.
  virtual void Talk(bool /*mine*/, std::string_view /*key*/, float /*delay*/, int32_t /*cricount*/) {}
  // The penetration mark on my portrait `slot` (1 to 3).
  virtual void ShowPenetration(int32_t /*slot*/) {}
  virtual void PlayFightSound() {}
  // A breaker icon: created when missing, its label showing `seconds`; null seconds
  // destroys it.
  virtual void ShowBreakerIcon(std::string_view /*name*/, std::string_view /*sprite*/, std::optional<int32_t> /*seconds*/) {}
};

}  // namespace adventure

// One adventure battle: my three slot girls in rotation against up to five stage enemies,
// one at a time, stepped by frames on game time. The hit arithmetic is the team battle
// kernel's; the rolls come from `random`, one draw per roll, in order.
class battlefieldadventure {
 public:
  using battlefieldstate = adventure::battlefieldstate;
  using Team = adventure::Team;
  using GirlObject = adventure::GirlObject;

  // `model` null: the live model over the tables and the damage formula.
  battlefieldadventure(adventure::AdventureHost& host, adventure::MyTeamSource& source, RandomSource& random,
                       teambattle::TeamBattleModel* model = nullptr);
  ~battlefieldadventure();
  battlefieldadventure(const battlefieldadventure&) = delete;
  battlefieldadventure& operator=(const battlefieldadventure&) = delete;

  // The open adventure battle, or null.
  static battlefieldadventure* instance;
  // Whether the battle's screen (its PVPFieldObj) is up.
  bool PVPFieldOpen() { return host_.ScreenAlive(); }

  float time = 0;
  float stateentertime = 0;
  bool isSkip = false;
  battlefieldstate battlestate = battlefieldstate::none;
  int32_t dungeonid = 0;
  int32_t isLastEnemy = -1;
  std::map<int32_t, int32_t> debufftimecheck;
  bool repositionBuffcheck = false;
  bool passmyturn = false;
  bool passEnemyturn = false;
  float timeScale = 1;

  Team& MyTeam() { return kernel_.MyTeam; }
  // The current enemy is the enemy team's first girl; the stage's five are `Enemies()`.
  Team& EnemyTeam() { return kernel_.EnemyTeam; }
  // The number of the current enemy minus one (0 to 4).
  int32_t EnemyTurnIdex() const { return enemyTurnIdex_; }
  const std::array<GirlObject, adventure::kEnemySlots>& Enemies() const { return enemies_; }
  const adventure::StageRow& Stage() const { return stage_; }
  int32_t myattackcount() const { return kernel_.myattackcount; }

  // Builds both sides from the stage row and my source and enters `enter`. Returns false
  // (and changes nothing) while a battle is running.
  bool Init(const adventure::StageRow& stage, double addDamageValue1, double addDamageValue2);

  // One frame: routines run on game time (the scale applied) whatever the guide does;
  // the state machine only while no guide popup is open.
  void Frame(float realDt);
  // The per-frame step with game seconds.
  void update(float deltatime);
  // Timed routines due by the routine clock, which runs on while a guide is open.
  void RunRoutines(float deltatime);

  void changestate(battlefieldstate state, std::string_view param = {});
  void LOSE() { changestate(battlefieldstate::lose); }

  // 0 normal, 1 critical, 2 finish; one draw.
  teambattle::CriticalRoll GetCritical(bool isMe);
  void SetFightSpeed();
  void SetFightSkip();

  // Rebuilds my side after a breaker. Inside the damage formula it is only noted and
  // runs once the formula has returned; it keeps shields, the once-only double strike
  // and clothes steps, and moves no girl, so references the formula holds stay valid.
  void resetMyGirlData(eng::Handle<eng::Object> obj = {});
  // The breaker countdowns and icons; the first step of the per-frame status work.
  void UpdateBreakers();

  bool InDamageCall() const { return inDamageCall_; }
  const Team& MyTeam() const { return kernel_.MyTeam; }

  // The guide's timed closer: 5 s of game time on, a guide still open is closed; one
  // closer at a time.
  void Routine_EnemyGuide();
  // The guide closed by its own button: its timed closer stops.
  void StopEnemyGuide();

  // One side's attack: its critical step, then its hit routine.
  void SettingMyGirlAttack();
  void SettingEnemyGirlAttack();
  // The breakers' count-downs: one second of game time a step while their entry holds.
  void debufftime_itembroken();
  void debufftime_accbroken();
  // The owned girl `index` of `player`: her id, level, friendship and skill list; all 0 or
  // empty for an index below 1 or one the player lacks. Always true.
  static bool getgirlidbyindex(const playerinfo& player, int32_t index, int32_t& id, int32_t& level,
                               int32_t& skillfriendship, std::string& skilldatas);

  size_t PendingRoutines() const { return routines_.size(); }

 private:
  // Wraps the damage model: marks the formula's run, then does the rebuild it asked for.
  class GuardedModel final : public teambattle::TeamBattleModel {
   public:
    GuardedModel(battlefieldadventure& battle, teambattle::TeamBattleModel& inner) : battle_(battle), inner_(inner) {}
    int32_t SideTotal(const Team& side, teambattle::SkillKind kind) override { return inner_.SideTotal(side, kind); }
    teambattle::DamageOut GetDamage(const teambattle::DamageCall& call, GirlObject& attacker, GirlObject& defender,
                                    PlayerinfoCombat::Cteambuff& defenderBuff) override;

   private:
    battlefieldadventure& battle_;
    teambattle::TeamBattleModel& inner_;
  };
  uint64_t After(float wait, std::function<void()> run);

  void SettingMyGirlInfo(bool bReady);
  void SettingEnemyGirlInfo();
  void SettingGirlAttack(bool mine);
  int32_t CriticalStep(bool isMe);
  void EndHit(bool mine);
  // The torn side's clothes 0.7 s on, and its line when the step changed.
  void ClothEffect(bool mine, bool sameStep);
  // One talk line of `kind` on a side: one draw from the battle's generator.
  void SayLine(bool mine, adventure::TalkKind kind, float delay, int32_t cricount);
  void NextEnemyComesIn();
  // Moves to enemy `enemyTurnIdex_ + 1`; false when none is left (the battle is won).
  bool BringNextEnemy(std::string& guide);
  void StepGauge(bool mine, float dt);
  void Updatehp();
  void RebuildMyTeam();
  void BreakerColumn(std::string& text, int32_t& flag, int32_t kind, std::string_view icon, std::string_view sprite);
  void Countdown(int32_t kind);

  adventure::AdventureHost& host_;
  adventure::MyTeamSource& source_;
  RandomSource& random_;
  // The penetration mark's own draws: a display only, kept off the battle's generator.
  std::unique_ptr<RandomSource> displayRandom_;
  std::unique_ptr<teambattle::TeamBattleModel> ownModel_;
  GuardedModel guard_;
  teambattle::TeamBattleKernel kernel_;
  adventure::StageRow stage_;
  std::array<GirlObject, adventure::kEnemySlots> enemies_;
  int32_t enemyTurnIdex_ = 0;
  std::array<float, 2> hpTickcount_{};  // enemy, mine
  std::array<int64_t, 2> gaugeHp_{};    // the HP each trailing gauge last eased towards
  float routineTime_ = 0;
  teambattle::BattleRoutines routines_;
  uint64_t guideCloser_ = 0;
  bool inDamageCall_ = false;
  bool rebuildPending_ = false;
};
