/*
 * Runs an adventure fight in which my girls meet up to five enemies, one at a time. Frame advances
 * the scaled clock, update moves the state machine from the intro through alternating turns to a
 * result, and timed routines started with After carry out the steps inside a turn. The last
 * routine of a turn, EndHit, picks the next state. The kernel applies hits to the two teams, and
 * the host shows what happened. SetFightSkip drops the routines and plays the rest in one loop,
 * with the same hits and critical rolls.
 */
#include "game/battle/adventure/battlefield_adventure.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "game/battle/adventure/adventure_model.h"
#include "game/battle/adventure/adventure_panel.h"
#include "game/battle/team/battle_routines.h"
#include "game/data/combat/truncation.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"

battlefieldadventure* battlefieldadventure::instance = nullptr;

namespace {

using S = adventure::battlefieldstate;
using teambattle::CriticalRoll;
using teambattle::DamageOut;
using teambattle::SatSub;
using teambattle::SkillKind;

constexpr int32_t kLastEnemy = static_cast<int32_t>(adventure::kEnemySlots) - 1;
// The kind numbers as they stand in the debuff texts, where "1#10" is a broken item with ten
// seconds left. They are also the keys of debufftimecheck.
constexpr int32_t kItemBreaker = 1;
constexpr int32_t kAccBreaker = 2;

}  // namespace

// A rebuild during the formula would change damages and buffs that the formula still holds by
// reference. While the flag is up, resetMyGirlData therefore only notes the request, and it is
// carried out here once the inner call has returned.
teambattle::DamageOut battlefieldadventure::GuardedModel::GetDamage(const teambattle::DamageCall& call,
                                                                    GirlObject& attacker, GirlObject& defender,
                                                                    PlayerinfoCombat::Cteambuff& defenderBuff) {
  battle_.inDamageCall_ = true;
  DamageOut out = inner_.GetDamage(call, attacker, defender, defenderBuff);
  battle_.inDamageCall_ = false;
  if (battle_.rebuildPending_) {
    battle_.rebuildPending_ = false;
    battle_.RebuildMyTeam();
  }
  return out;
}

// A model passed in is not owned; without one the battle creates its own, which reads the battle
// back through *this. The guard wraps whichever is used, and the kernel is given only the guard,
// so ownModel_ must be initialised before guard_, and guard_ before kernel_. Members are
// initialised in the order the class declares them, not in the order of this list.
battlefieldadventure::battlefieldadventure(adventure::AdventureHost& host, adventure::MyTeamSource& source,
                                           RandomSource& random, teambattle::TeamBattleModel* model)
    : host_(host),
      source_(source),
      random_(random),
      displayRandom_(std::make_unique<SeededRandomSource>(0x5eed)),
      ownModel_(model != nullptr ? nullptr : std::make_unique<adventure::LiveAdventureModel>(*this)),
      guard_(*this, model != nullptr ? *model : *ownModel_),
      kernel_(guard_, random) {
  // The first battle alive holds the pointer. A second one built meanwhile does not take it over,
  // nor does its destructor clear it.
  if (instance == nullptr) instance = this;
}

battlefieldadventure::~battlefieldadventure() {
  if (instance == this) instance = nullptr;
}

// Returns false and changes nothing while a fight is running on a live screen. Otherwise the old
// routines are stopped first, since they would act on the new teams. Entering S::enter comes last
// because it shows the panels and gauges of the teams set up here.
bool battlefieldadventure::Init(const adventure::StageRow& stage, double addDamageValue1, double addDamageValue2) {
  if (host_.ScreenAlive() && battlestate != S::none) return false;
  routines_.StopAll();
  stage_ = stage;
  dungeonid = stage.id;
  kernel_.myattackcount = kernel_.enemyattackcount = 0;

  Team mine = source_.Build();
  mine.TurnIdex = 0;
  // MaxHP is scaled by the filled slots before AddDamageCap reads it on a later line, so that cap
  // follows the scaled value.
  mine.MaxHP = mine.CurHP = mine.CurHP2 = teambattle::SlotScaledHp(mine.MaxHP, mine.FilledSlots());
  mine.teamCriCount = 0;
  mine.addDamage = teambattle::AddDamageCap(addDamageValue1, addDamageValue2, mine.MaxHP);
  kernel_.MyTeam = std::move(mine);

  for (size_t k = 0; k < adventure::kEnemySlots; ++k) {
    GirlObject& g = enemies_[k];
    g = GirlObject{};
    // Slot 0 is set up even when its stage cell is empty; a later slot with an empty cell stays
    // blank.
    if (k > 0 && stage.stage[k].empty()) continue;
    g.girlID = net::Int32Or(stage.stage[k]);
    g.skilldatas = stage.skillid[k] + "_0";
    if (g.girlID > 0) g.damage = net::Int64Or(stage.damage[k]);
    g.NudeStep = 1;
    g.girlBuff.SetBuff(g.skilldatas, "", "");
  }
  Team enemy;
  PlayerinfoCombat::Cteambuff none;
  enemy.teambuff = PlayerinfoCombat::setteambuff("", "", "", "", none, "");
  // The enemy team holds one fighter at a time, in slot 0. The full line-up stays in enemies_,
  // from which BringNextEnemy copies the next one.
  enemy.girls[0] = enemies_[0];
  enemyTurnIdex_ = 0;
  enemy.MaxHP = enemy.BaseHP = enemy.CurHP = enemy.CurHP2 = adventure::EnemyHp(stage, 0).value_or(0);
  kernel_.EnemyTeam = std::move(enemy);

  hpTickcount_ = {};
  // Index 0 is the enemy and 1 is my side, as in StepGauge. Starting from the current HP keeps the
  // first frame from looking like a change.
  gaugeHp_ = {kernel_.EnemyTeam.CurHP, kernel_.MyTeam.CurHP};
  debufftimecheck.clear();
  repositionBuffcheck = false;
  host_.PlayFightSound();
  host_.ShowIntro(true);
  host_.ShowEnemyCount(1, adventure::FilledHpCells(stage, 0));
  host_.ShowSkipButton(false);
  passmyturn = passEnemyturn = isSkip = false;
  time = 0;
  // -1 means no later enemy with a guide has come in yet, 0 that one has and its next critical
  // roll is raised, 1 that the raised roll is spent.
  isLastEnemy = -1;
  changestate(S::enter);
  return true;
}

// A frame of 0.02 seconds at speed 2 moves both clocks by 0.04. An open guide halts only the state
// machine; routines go on, so the timed closing of a guide can still fire. RunRoutines gets 0
// because the clock has already been moved.
void battlefieldadventure::Frame(float realDt) {
  const float dt = realDt * timeScale;
  // The routine clock reaches this frame's time first, so a wait started in the update
  // counts from now, not from the frame before.
  routineTime_ += dt;
  if (!host_.GuideOpen()) update(dt);
  RunRoutines(0);
}

// The intro states pass by time alone: 2.7, 0.6 and 1.5 seconds, about 4.8 before my first turn,
// not counting time spent in a guide. The turn states are left by EndHit instead.
void battlefieldadventure::update(float deltatime) {
  time += deltatime;
  switch (battlestate) {
    case S::enter:
      if (time > stateentertime + 2.7f) changestate(S::init);
      break;
    case S::init:
      if (time > stateentertime + 0.6f) changestate(S::start);
      break;
    case S::start:
      if (time > stateentertime + 1.5f) changestate(S::myturn);
      break;
    case S::myturn:
      // The state lasts many frames but the strike must start once. Entering enemyturn lowers the
      // flag again.
      if (!passmyturn) {
        passmyturn = true;
        Team& my = kernel_.MyTeam;
        // On the first turn the opening girl is already shown and strikes at once. Later turns
        // slide the old girl out and move on to the next one half a second later.
        if (my.bfirstattack) {
          my.bfirstattack = false;
          SettingMyGirlAttack();
        } else {
          host_.SlideOut(true);
          After(0.5f, [this] {
            SettingMyGirlInfo(false);
            SettingMyGirlAttack();
          });
        }
      }
      break;
    case S::enemyturn:
      if (!passEnemyturn) {
        passEnemyturn = true;
        kernel_.EnemyTeam.bfirstattack = false;
        SettingEnemyGirlAttack();
      }
      break;
    case S::win:
    case S::lose:
      if (time > stateentertime + 3.0f) {
        // The argument is worked out before the call, so battlestate still holds the win or loss
        // when it is compared.
        changestate(S::end, battlestate == S::win ? "1" : "0");
        timeScale = 1;
      }
      break;
    // Entering end has already sent the report; the next update clears the fight's flags here and
    // goes to none.
    case S::end:
      timeScale = 1;
      passmyturn = passEnemyturn = isSkip = false;
      time = 0;
      battlestate = S::none;
      stateentertime = 0;
      host_.OnStateEntered(S::none);
      break;
    case S::none:
    case S::enemynext:
    case S::max:
      break;
  }
  // Relies on the order of the enum: a state inserted between myturn and lose would get gauges and
  // breakers as well.
  if (battlestate >= S::myturn && battlestate <= S::lose) {
    StepGauge(false, deltatime);
    StepGauge(true, deltatime);
    Updatehp();
    if (host_.ScreenAlive()) {
      UpdateBreakers();
      host_.ShowStatus(kernel_.MyTeam, kernel_.EnemyTeam);
    }
  }
}

// The wait is in fight time, so at speed 2 one second passes in half a real second. The returned
// ID is what Stop takes to cancel the routine.
uint64_t battlefieldadventure::After(float wait, std::function<void()> run) {
  return routines_.After(routineTime_, wait, std::move(run));
}

void battlefieldadventure::RunRoutines(float deltatime) {
  routineTime_ += deltatime;
  routines_.RunDue(routineTime_);
}

// A state's entry work runs before the host is told. The exception is enemynext, which tells the
// host itself and may move to another state before it returns; going on to the last line would
// announce enemynext after its successor.
void battlefieldadventure::changestate(battlefieldstate state, std::string_view param) {
  battlestate = state;
  stateentertime = time;
  switch (state) {
    case S::enter:
      SettingMyGirlInfo(true);
      SettingEnemyGirlInfo();
      Updatehp();
      break;
    case S::init:
      host_.RestartFightBanner();
      // Shown for good two seconds in, with the stored speed.
      After(2.0f, [this] {
        host_.ShowSkipButton(true);
        // With no stored speed the fight runs at 1. Since init lasts only 0.6 seconds, this fires
        // after that state has passed.
        timeScale = host_.StoredSpeed().value_or(1.0f);
        host_.ShowSpeedButton(timeScale);
      });
      break;
    case S::start: {
      const GirlObject& first = kernel_.EnemyTeam.girls[0];
      const std::string& guide = stage_.guide[0];
      // While this guide is open update stands still, so the 1.5 seconds of start do not run out
      // behind it.
      if (first.girlID <= 999 && !guide.empty()) host_.OpenGuide(first.girlID, guide, false);
      host_.ShowIntro(false);
      host_.ShowSkipButton(true);
      break;
    }
    case S::myturn: passEnemyturn = false; break;
    case S::enemyturn: passmyturn = false; break;
    case S::win:
      // The beaten fighter is shown at the last clothes step, whatever step the fight had reached.
      kernel_.EnemyTeam.girls[0].NudeStep = 3;
      ClothEffect(false, false);
      break;
    case S::lose:
      kernel_.MyTeam.GetMyTurn().NudeStep = 3;
      ClothEffect(true, false);
      break;
    case S::end:
      debufftimecheck.clear();
      host_.ReportOutcome(param == "1" ? "1" : "0", dungeonid);
      break;
    case S::enemynext: NextEnemyComesIn(); return;
    default: break;
  }
  host_.OnStateEntered(state);
}

// The opening call keeps the turn where it is, later calls advance it first. Empty slots are
// skipped in both cases, because the first slot can be empty too.
void battlefieldadventure::SettingMyGirlInfo(bool bReady) {
  Team& my = kernel_.MyTeam;
  if (!bReady) my.SetNextTurn();
  my.SkipEmptySlots();
  host_.ShowGirlPanel(true, my.GetMyTurn(), my);
}

void battlefieldadventure::SettingEnemyGirlInfo() {
  const GirlObject& enemy = kernel_.EnemyTeam.girls[0];
  // An enemy whose HP cell is filled and its id cell empty fights with no panel.
  if (enemy.girlID >= 1) host_.ShowGirlPanel(false, enemy, kernel_.EnemyTeam);
}

// One roll from 0 to 9999 decides all three results, and finishing lies inside the critical range.
// With a chance of 3000 and a finish rate of 200, rolls 0 to 299 are finishing, 300 to 2999
// critical and the rest normal.
CriticalRoll battlefieldadventure::GetCritical(bool isMe) {
  Team& a = isMe ? kernel_.MyTeam : kernel_.EnemyTeam;
  int64_t chance = 2500;
  if (isMe) {
    chance = static_cast<int64_t>(guard_.SideTotal(a, SkillKind::critical_rate)) + a.teambuff.crirate + 2000;
  } else if (isLastEnemy == 0) {
    chance = 6000;
    isLastEnemy = 1;
  }
  // Above every possible roll, so a normal hit cannot come out.
  if (host_.TutorialCriticals()) chance = 10000;
  const int64_t finish = guard_.SideTotal(a, SkillKind::finishattackspawnrate);
  const int64_t r = random_.Range(0, 10000);
  if (r >= chance) return CriticalRoll::normal;
  if (finish > 0 && r < finish + 100) return CriticalRoll::finishing;
  return CriticalRoll::critical;
}

// Keeps the streak that the hit is given: two criticals in a row return 1 and then 2, a normal hit
// sets it back to 0, and a finishing hit jumps to 1000. Callers treat any value from 1 up as
// critical. The limit test prevents overflow.
int32_t battlefieldadventure::CriticalStep(bool isMe) {
  const CriticalRoll r = GetCritical(isMe);
  Team& a = isMe ? kernel_.MyTeam : kernel_.EnemyTeam;
  if (r == CriticalRoll::normal) {
    a.teamCriCount = 0;
  } else if (r == CriticalRoll::finishing) {
    a.teamCriCount = 1000;
  } else if (a.teamCriCount < std::numeric_limits<int32_t>::max()) {
    ++a.teamCriCount;
  }
  return a.teamCriCount;
}

void battlefieldadventure::SettingMyGirlAttack() { SettingGirlAttack(true); }
void battlefieldadventure::SettingEnemyGirlAttack() { SettingGirlAttack(false); }

// The critical is rolled at once, because it sets the length of the turn; the rest runs in nested
// waits. A normal hit lands after 1.0 + 1.3 = 2.3 seconds and the turn ends at 3.8; a critical
// lands at 3.3 and ends at 5.8.
void battlefieldadventure::SettingGirlAttack(bool mine) {
  const int32_t cri = CriticalStep(mine);
  const float turnTime = cri < 1 ? 1.5f : 2.5f;
  const float hitWait = cri < 1 ? 1.3f : 2.3f;
  After(1.0f, [this, mine, cri, turnTime, hitWait] {
    if (!mine) {
      const int32_t rate = kernel_.EnemyTeam.girls[0].girlBuff.monster_chainattack;
      // Only a visual effect depends on this roll, so it uses the separate generator and leaves
      // the sequence of random_ untouched.
      if (rate > 0 && displayRandom_->Range(0, 10000) < rate) {
        for (int32_t slot = 1; slot <= 3; ++slot) {
          After(0.5f * static_cast<float>(slot), [this, slot] { host_.ShowPenetration(slot); });
        }
      }
    }
    SayLine(mine, cri < 1 ? adventure::TalkKind::hit : adventure::TalkKind::criticalHit, 0.5f, cri);
    After(hitWait, [this, mine, cri, turnTime] {
      DamageOut out;
      // From this hit until EndHit the attacker is marked as having struck. SetFightSkip reads the
      // mark to give the next blow to the other side.
      kernel_.Hit(mine, cri, out);
      (mine ? kernel_.MyTeam : kernel_.EnemyTeam).isAlreadyAttack = true;
      if (cri >= 1) {
        // A critical tears the defender's clothes one step, two on a streak.
        GirlObject& d = mine ? kernel_.EnemyTeam.girls[0] : kernel_.MyTeam.GetMyTurn();
        const int32_t before = d.NudeStep;
        // From step 1 a first critical leads to 2 and a streak to 3. At step 3 nothing changes,
        // and ClothEffect is told so.
        d.NudeStep = std::min(3, d.NudeStep + (cri > 1 ? 2 : 1));
        ClothEffect(!mine, d.NudeStep == before);
      }
      SayLine(!mine, adventure::TalkKind::behit, 0.5f, cri);
      After(turnTime, [this, mine] { EndHit(mine); });
    });
  });
}

// The girl is looked up when the routine fires, so the host gets her state at that moment. An
// unchanged step is still passed to the host but brings no talk line.
void battlefieldadventure::ClothEffect(bool mine, bool sameStep) {
  After(0.7f, [this, mine, sameStep] {
    const GirlObject& g = mine ? kernel_.MyTeam.GetMyTurn() : kernel_.EnemyTeam.girls[0];
    host_.ShowClothes(mine, g, sameStep);
    if (!sameStep) SayLine(mine, adventure::TalkKind::behitCritical, 0.5f, 1);
  });
}

// The draw comes from random_, which critical rolls and the kernel share, so adding or dropping a
// line shifts every later roll of the fight.
void battlefieldadventure::SayLine(bool mine, adventure::TalkKind k, float delay, int32_t cricount) {
  const int32_t draw = random_.Range(0, adventure::TalkDraws(k));
  host_.Talk(mine, adventure::TalkKey(k, draw), delay, cricount);
}

void battlefieldadventure::EndHit(bool mine) {
  Team& my = kernel_.MyTeam;
  Team& enemy = kernel_.EnemyTeam;
  (mine ? my : enemy).isAlreadyAttack = false;
  // The defender is tested first: a hit that fells both sides is the attacker's.
  if (mine) {
    if (enemy.CurHP < 1) {
      // Taken for the last enemy too: NextEnemyComesIn finds nobody to bring in and turns the
      // state to win.
      changestate(S::enemynext);
    } else if (my.CurHP < 1) {
      LOSE();
    } else {
      changestate(S::enemyturn);
    }
  } else if (my.CurHP < 1) {
    LOSE();
  } else if (enemy.CurHP < 1) {
    changestate(S::enemynext);
  } else {
    changestate(S::myturn);
  }
}

// False means no enemy follows: the fifth has fallen, or the next HP cell is empty or unreadable.
// In the latter case the index has already moved on, while the fallen enemy stays in the team. The
// guide is left blank for an enemy without one and for IDs above 999.
bool battlefieldadventure::BringNextEnemy(std::string& guide) {
  if (enemyTurnIdex_ >= kLastEnemy) return false;
  ++enemyTurnIdex_;
  const size_t slot = static_cast<size_t>(enemyTurnIdex_);
  const std::optional<int64_t> hp = adventure::EnemyHp(stage_, slot);
  if (!hp) return false;
  Team& enemy = kernel_.EnemyTeam;
  enemy.CurHP = enemy.CurHP2 = enemy.MaxHP = enemy.BaseHP = *hp;
  // The side's buffs carry over; only the girl changes.
  enemy.girls[0] = enemies_[slot];
  // Kept in step with the new HP, or StepGauge would take the new enemy's arrival for a change in
  // HP.
  gaugeHp_[0] = enemy.CurHP;
  hpTickcount_[0] = 0;
  host_.ShowGauges(kernel_.MyTeam, enemy);
  host_.ShowEnemyCount(enemyTurnIdex_ + 1, 1 + adventure::FilledHpCells(stage_, 1));
  guide = enemy.girls[0].girlID <= 999 ? stage_.guide[slot] : std::string();
  if (!guide.empty() && isLastEnemy == -1) isLastEnemy = 0;
  return true;
}

// Called from inside changestate, which does nothing more afterwards, so this method must set or
// request the following state. passEnemyturn tells whose strike felled the enemy: it is true only
// if the enemy's own turn was under way.
void battlefieldadventure::NextEnemyComesIn() {
  host_.OnStateEntered(S::enemynext);
  std::string guide;
  host_.SlideOut(false);
  if (!BringNextEnemy(guide)) {
    changestate(S::win);
    return;
  }
  float wait = 1.0f;
  if (!guide.empty()) {
    Routine_EnemyGuide();
    host_.OpenGuide(kernel_.EnemyTeam.girls[0].girlID, guide, true);
    // As long as the wait in Routine_EnemyGuide. It matters only where my turn follows; in the
    // other case the open guide itself holds the enemy's strike back, by halting update.
    wait = 5.0f;
  }
  After(0.5f, [this] { SettingEnemyGirlInfo(); });
  if (passEnemyturn) {
    // The enemy fell to its own hit: my turn comes after the wait.
    passEnemyturn = false;
    After(wait, [this] { changestate(S::myturn); });
  } else {
    // The new enemy strikes next; its hit starts after it has appeared.
    battlestate = S::enemyturn;
    stateentertime = time;
    passmyturn = false;
    host_.OnStateEntered(S::enemyturn);
  }
}

// An earlier closer is stopped first, since it would shut the new guide too soon. The ID is zeroed
// as the routine fires, so StopEnemyGuide will not try to stop one that has finished.
void battlefieldadventure::Routine_EnemyGuide() {
  StopEnemyGuide();
  guideCloser_ = After(5.0f, [this] {
    guideCloser_ = 0;
    if (host_.GuideOpen()) host_.CloseGuide();
  });
}

void battlefieldadventure::StopEnemyGuide() {
  if (guideCloser_ != 0) routines_.Stop(guideCloser_);
  guideCloser_ = 0;
}

// Routines run on the same scaled clock, so waits already under way speed up or slow down as well.
// When ToggledSpeed offers no speed, nothing is stored or shown.
void battlefieldadventure::SetFightSpeed() {
  if (battlestate == S::end) return;
  const std::optional<float> speed = teambattle::ToggledSpeed(timeScale, host_.BattleSpeedCell());
  if (!speed) return;
  timeScale = *speed;
  host_.StoreSpeed(timeScale);
  host_.ShowSpeedButton(timeScale);
}

// Plays the remaining fight within this one call. Stopping the routines also drops a pending
// EndHit, so the marks it would have cleared are cleared by hand here.
void battlefieldadventure::SetFightSkip() {
  if (isSkip) return;
  isSkip = true;
  routines_.StopAll();
  guideCloser_ = 0;
  host_.ShowSkipButton(false);
  Team& my = kernel_.MyTeam;
  Team& enemy = kernel_.EnemyTeam;
  // My side strikes next unless the enemy's turn has not landed its hit yet, or my own hit has
  // already landed.
  bool mine = true;
  if (battlestate == S::enemyturn) {
    mine = enemy.isAlreadyAttack;
    enemy.isAlreadyAttack = false;
  } else if (battlestate == S::myturn && my.isAlreadyAttack) {
    my.isAlreadyAttack = false;
    mine = false;
  }
  battlestate = S::none;
  stateentertime = time;

  std::optional<S> result;
  // The cap ends a fight in which neither side can bring the other down.
  for (int32_t i = 0; i < 1000 && !result; ++i, mine = !mine) {
    Team& a = mine ? my : enemy;
    if (a.isAlreadyAttack) {
      a.isAlreadyAttack = false;
      continue;
    }
    DamageOut out;
    if (!mine) {
      // Catches my side having fallen during its own strike, which the branch for my turn does not
      // test.
      if (my.CurHP < 1) {
        result = S::lose;
        break;
      }
      kernel_.Hit(false, CriticalStep(false), out);
      if (my.CurHP < 1) result = S::lose;
      continue;
    }
    if (enemy.CurHP < 1 && enemyTurnIdex_ == kLastEnemy) {
      result = S::win;
      break;
    }
    kernel_.Hit(true, CriticalStep(true), out);
    // Here the turn passes on right after the strike; the staged fight does this at the start of
    // my next turn.
    my.SetNextFilledTurn();
    if (enemy.CurHP < 1) {
      std::string guide;
      if (!BringNextEnemy(guide)) {
        result = S::win;
      } else if (!guide.empty()) {
        // No guide is opened during a skip. The text only decides whether the enemy's panel is
        // refreshed.
        SettingEnemyGirlInfo();
      }
    }
  }
  // Reached without a result when the cap ran out: the side with more HP wins, and a tie counts as
  // a loss.
  if (!result) result = my.CurHP > enemy.CurHP ? S::win : S::lose;
  changestate(*result);
}

// Lets CurHP2 trail behind a falling CurHP and meet it after 1.5 seconds. The first frame only
// starts the tick; after that each frame covers tick / 1.5 of the gap still left. With CurHP2 at
// 1000, CurHP at 400 and a tick of 0.75, the step goes to 700.
void battlefieldadventure::StepGauge(bool mine, float dt) {
  Team& t = mine ? kernel_.MyTeam : kernel_.EnemyTeam;
  float& tick = hpTickcount_[mine ? 1 : 0];
  int64_t& seen = gaugeHp_[mine ? 1 : 0];
  // Each HP change starts the easing again, so a hit during the easing never leaves the
  // gauge stuck past its time.
  if (t.CurHP != seen) {
    seen = t.CurHP;
    tick = 0;
  }
  if (t.CurHP2 > t.CurHP) {
    if (tick >= 1.5f) {
      t.CurHP2 = t.CurHP;
    } else if (tick > 0) {
      const double from = static_cast<double>(t.CurHP2);
      const double to = static_cast<double>(t.CurHP);
      t.CurHP2 = combat::TruncLong(from + (to - from) * (static_cast<double>(tick) / 1.5));
    }
    tick += dt;
  } else {
    tick = 0;
  }
}

void battlefieldadventure::Updatehp() { host_.ShowGauges(kernel_.MyTeam, kernel_.EnemyTeam); }

void battlefieldadventure::resetMyGirlData(eng::Handle<eng::Object>) {
  if (!host_.ScreenAlive()) return;
  if (inDamageCall_) {
    rebuildPending_ = true;
    return;
  }
  RebuildMyTeam();
}

// The break flags are read from the running buffs, so they must already have their new value when
// this is called.
void battlefieldadventure::RebuildMyTeam() {
  Team& my = kernel_.MyTeam;
  const bool itemBroken = my.teambuff.itembroken >= 1;
  const bool accBroken = my.GetMyTurn().girlBuff.accbroken >= 1;
  const Team fresh = source_.Rebuild(my, itemBroken, accBroken);
  // Only what the breakers change is taken over; shields, poison, the once-only double
  // strike and the clothes steps are the fight's and stay.
  for (size_t s = 0; s < my.girls.size(); ++s) {
    my.girls[s].damage = fresh.girls[s].damage;
    my.girls[s].girlRichScore = fresh.girls[s].girlRichScore;
  }
  PlayerinfoCombat::Cteambuff& b = my.teambuff;
  const PlayerinfoCombat::Cteambuff& f = fresh.teambuff;
  b.richrate = f.richrate;
  b.mannerrate = f.mannerrate;
  b.sexyrate = f.sexyrate;
  b.defence = f.defence;
  b.crirate = f.crirate;
  b.cridamage = f.cridamage;
  b.damage_decrease_reflect = f.damage_decrease_reflect;
  b.regeneration_decrease = f.regeneration_decrease;
  b.reflect_group = f.reflect_group;
  b.cridamage_group = f.cridamage_group;
  b.adddamage_50permyhp_increaseper_group = f.adddamage_50permyhp_increaseper_group;
  b.damage_decrease_reflect_group = f.damage_decrease_reflect_group;
  b.regeneration_decrease_group = f.regeneration_decrease_group;
  my.itemPassive = fresh.itemPassive;
  my.setbestturn();
  my.BaseHP = fresh.BaseHP;
  my.MaxHP = teambattle::SlotScaledHp(fresh.MaxHP, my.FilledSlots());
  // Current HP is capped but never raised: at 900 with a new maximum of 800 it drops to 800, and
  // it stays there when the maximum goes up again.
  if (my.CurHP > my.MaxHP) my.CurHP = my.MaxHP;
  if (my.CurHP2 > my.MaxHP) my.CurHP2 = my.MaxHP;
  // Follows the new maximum at about one percent, cut to a whole number.
  my.addDamage = combat::TruncLong(static_cast<double>(static_cast<float>(my.MaxHP) * 0.01f));
}

// The accessory debuff belongs to the girl on turn, the item debuff to the whole team, so only one
// girl's text is worked through per frame.
void battlefieldadventure::UpdateBreakers() {
  Team& my = kernel_.MyTeam;
  PlayerinfoCombat::CBuff& girl = my.GetMyTurn().girlBuff;
  BreakerColumn(girl.validtime_debuff, girl.accbroken, kAccBreaker, "accbroken", "IconAccessoryDestry");
  BreakerColumn(my.teambuff.validtime_debuff_team, my.teambuff.itembroken, kItemBreaker, "itembroken",
                "IconEquipDestroy");
}

// The text is a list of "kind#seconds" joined by '&', rewritten on each call with the time left.
// "1#10" starts a countdown and reads "1#9" a second later; once it reads "1#0", the next call
// removes it, clears the flag and has the team rebuilt. Entries of other kinds are kept as they
// are.
void battlefieldadventure::BreakerColumn(std::string& text, int32_t& flag, int32_t kind, std::string_view icon,
                                         std::string_view sprite) {
  if (text.empty() || flag <= 0) return;
  std::string kept;
  bool ended = false;
  net::ForEachField(text, '&', [&](std::string_view entry) {
    const std::vector<std::string_view> parts = net::SplitView(entry, '#');
    const std::optional<int32_t> entryKind = parts.size() == 2 ? net::ReadInt32(parts[0]) : std::nullopt;
    const std::optional<int32_t> seconds = parts.size() == 2 ? net::ReadInt32(parts[1]) : std::nullopt;
    std::string out(entry);
    if (entryKind && *entryKind == kind && seconds) {
      if (*seconds > 0) {
        // Inserts only when the kind has no countdown yet, so the calls of later frames do not
        // start a second one.
        if (debufftimecheck.try_emplace(kind, *seconds).second) {
          if (kind == kItemBreaker) debufftime_itembroken();
          else debufftime_accbroken();
        }
        const int32_t left = debufftimecheck[kind];
        host_.ShowBreakerIcon(icon, sprite, left);
        repositionBuffcheck = false;
        out = std::to_string(kind) + "#" + std::to_string(left);
      } else {
        ended = true;
        out.clear();
      }
    } else if (entryKind && *entryKind == kind) {
      eng::log_warning("breaker entry is not 'kind#seconds': '{}'", entry);
    }
    if (out.empty()) return;
    if (!kept.empty()) kept += '&';
    kept += out;
  });
  text = std::move(kept);
  if (ended) {
    // Cleared before the rebuild, which reads this flag and would otherwise compute the team as
    // still broken. Erasing the entry lets a later break start a new countdown.
    flag = 0;
    debufftimecheck.erase(kind);
    host_.ShowBreakerIcon(icon, sprite, std::nullopt);
    resetMyGirlData();
  }
}

void battlefieldadventure::debufftime_itembroken() { Countdown(kItemBreaker); }
void battlefieldadventure::debufftime_accbroken() { Countdown(kAccBreaker); }

// Returns true in every case. An empty slot or an index missing from the inventory gives zeros and
// a blank skill text, so callers have to test the ID.
bool battlefieldadventure::getgirlidbyindex(const playerinfo& player, int32_t index, int32_t& id, int32_t& level,
                                            int32_t& skillfriendship, std::string& skilldatas) {
  using M = playerinfo::ST_Inventory_memory;
  id = level = skillfriendship = 0;
  skilldatas.clear();
  if (index <= 0) return true;
  const auto it = player.inventory_memory.find(index);
  if (it == player.inventory_memory.end()) return true;
  id = net::Int32Or(it->second[M::id]);
  level = net::Int32Or(it->second[M::level]);
  skillfriendship = net::Int32Or(it->second[M::skillfriendship]);
  skilldatas = it->second[M::skilldatas];
  return true;
}

// Queues itself again for each second, in fight time. It ends when the entry has been erased or
// the count reaches 0, and leaves that 0 for BreakerColumn to find.
void battlefieldadventure::Countdown(int32_t kind) {
  After(1.0f, [this, kind] {
    auto it = debufftimecheck.find(kind);
    if (it == debufftimecheck.end() || it->second < 1) return;
    --it->second;
    if (it->second >= 1) Countdown(kind);
  });
}
