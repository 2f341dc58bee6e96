/*
 * Runs the PvP battle, either as an animated fight or as a series resolved at once. `Init` builds
 * the screen, sets up both teams in the kernel and starts the clock. Each `update` then steps the
 * series and the delayed actions and, while no series runs, the fight clock, whose speed it hands
 * on to the engine.
 */
#include "game/battle/team/battlefield_pvp.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/tween.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/pvp_battle_parts.h"
#include "game/battle/team/pvp_fight_setup.h"
#include "game/client/back_key_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

battlefieldPVP* battlefieldPVP::instance = nullptr;

// The three flags are bound to bools inside the series, so `isPVP5` and `impl_->series.isPVP5` are
// one value and need no syncing. References cannot be rebound, so the series has to stay in place
// as long as the battle lives.
battlefieldPVP::battlefieldPVP()
    : impl_(std::make_unique<Impl>(*this)),
      isPVP5(impl_->series.isPVP5),
      isPVP10(impl_->series.isPVP10),
      readyPVPContinuity(impl_->series.readyPVPContinuity) {}

battlefieldPVP::~battlefieldPVP() = default;

teambattle::TeamBattleKernel& battlefieldPVP::kernel() { return impl_->kernel; }
teambattle::PvpFightClock& battlefieldPVP::clock() { return impl_->clock; }
teambattle::PvpInstantSeries& battlefieldPVP::series() { return impl_->series; }

void battlefieldPVP::update_enter() { impl_->clock.update_enter(); }
void battlefieldPVP::update_Init() { impl_->clock.update_Init(); }
void battlefieldPVP::update_Start() { impl_->clock.update_Start(); }
void battlefieldPVP::update_myturn() { impl_->clock.update_myturn(); }
void battlefieldPVP::update_enemyturn() { impl_->clock.update_enemyturn(); }
void battlefieldPVP::update_Win() { impl_->clock.update_Win(); }
void battlefieldPVP::update_Lose() { impl_->clock.update_Lose(); }
void battlefieldPVP::update_end() { impl_->clock.update_end(); }

void battlefieldPVP::update(float dt) {
  // Goes before the flags are read, so a flag the series changes already counts in this frame.
  impl_->series.Advance(dt);
  // Stands ahead of the series check, so delayed actions keep counting down while a series runs.
  RunLater(dt);
  if (isPVP5 || isPVP10) return;
  teambattle::PvpFightClock& clock = impl_->clock;
  clock.update(dt);
  // Drawn after the clock's step, so the gauges show the HP this frame left behind.
  teambattle::RedrawHp(impl_->kernel, impl_->host.gauges, clock.battlestate);
  // The fight's speed is the engine's time scale; only a change made here is handed on.
  if (clock.timeScale != impl_->mirroredScale) {
    // Remembering the last value handed on keeps this from overwriting the engine's scale every
    // frame. Once 2 has been passed on, frames at 2 do nothing, and a return to 1 is sent once.
    impl_->mirroredScale = clock.timeScale;
    if (eng::World* world = eng::World::current()) world->clock().set_time_scale(clock.timeScale);
  }
}

bool battlefieldPVP::Init(const teambattle::TeamList& mine, const teambattle::TeamList& enemy, bool isTotal) {
  if (GameManagerBattlePart* game = LivePart<GameManagerBattlePart>()) {
    teambattle::SetBorders(game->MySlotGirlBorderInfo, mine);
    teambattle::SetBorders(game->EnemySlotGirlBorderInfo, enemy);
  }
  // The old field goes before the rosters are checked, so a start that fails also leaves no
  // earlier fight on screen and the handle empty.
  if (eng::Object* old = PVPFieldObj.get()) old->destroy();
  PVPFieldObj = {};
  if (mine.empty() || enemy.empty()) {
    // The flag says whether the player's own side is empty; when both are, it is true and the
    // player's side is the one reported.
    teambattle::ShowEmptyRoster(mine.empty());
    teambattle::AskForPvpScreenAgain();
    return false;
  }
  playerinfo* player = menus::Player("the PvP battle");
  if (player == nullptr) return false;
  eng::Object* screen = teambattle::BuildFightScreen();
  if (screen == nullptr) return false;
  // Set only once the screen exists; no step after this makes `Init` return false.
  PVPFieldObj = screen;
  const teambattle::FightLists lists{mine, enemy};
  int64_t myHp = 0;
  int64_t enemyHp = 0;
  // Has to come before the dressing, which takes the kernel and both HP totals.
  teambattle::SetUpAnimatedTeams(impl_->kernel, *player, lists, myHp, enemyHp);
  impl_->host.gauges = teambattle::DressFightScreen(*screen, impl_->kernel, lists, isTotal, myHp, enemyHp);
  // Attached after the gauges are replaced, so the kernel does not get its display while that
  // still holds the previous fight's gauges.
  impl_->kernel.SetDisplay(&impl_->host);
  // The fight takes over the speed last handed to the engine, so a speed chosen in one fight
  // carries into the next.
  impl_->clock.timeScale = impl_->mirroredScale;
  // Both must be off for the fight to move, since `update` returns before stepping the clock while
  // either is set.
  impl_->series.isPVP5 = impl_->series.isPVP10 = false;
  impl_->clock.Begin(isTotal);
  teambattle::StartStamps(*screen, impl_->clock, impl_->kernel.EnemyTeam);
  return true;
}

void battlefieldPVP::InitPVP5(const teambattle::TeamList& mine, const teambattle::TeamList& enemy,
                              bool /*isTotalPVP*/) {
  // The league flag is ignored. A series of five passes `false` with a multiple of 1, while
  // `InitPVP10` passes `true` with the caller's multiple.
  teambattle::RunSeriesFight(impl_->kernel, impl_->series, {mine, enemy}, false, 1);
}

void battlefieldPVP::InitPVP10(const teambattle::TeamList& mine, const teambattle::TeamList& enemy,
                               bool /*isTotalPVP*/, int32_t multiple) {
  teambattle::RunSeriesFight(impl_->kernel, impl_->series, {mine, enemy}, true, multiple);
}

void battlefieldPVP::ShowPVP5Result() { impl_->series.OnResultReply(false, 1); }
void battlefieldPVP::ShowPVP10Result(int32_t multiple) { impl_->series.OnResultReply(true, multiple); }

void battlefieldPVP::SetFightSpeed() { impl_->clock.SetFightSpeed(); }
void battlefieldPVP::SetSkip() { impl_->clock.SetSkip(); }

void battlefieldPVP::RunLater(float dt) {
  std::vector<std::pair<float, std::function<void()>>>& later = impl_->later;
  for (size_t i = 0; i < later.size();) {
    // An entry runs in the frame that brings its wait to zero or below: 0.5 with frames of 0.25
    // runs in the second one.
    later[i].first -= dt;
    if (later[i].first > 0) {
      ++i;
      continue;
    }
    std::function<void()> run = std::move(later[i].second);
    // Erased before the call, because the callback may add entries and move the vector's storage.
    // The index stays put, as the next entry has slid into its place. An entry added by the
    // callback lands at the end and loses this frame's `dt` in the same pass.
    later.erase(later.begin() + static_cast<std::ptrdiff_t>(i));
    run();
  }
}

void battlefieldPVP::ShowSeriesClose(bool pvp10) {
  ProcessButtonCorePart* core = LivePart<ProcessButtonCorePart>();
  eng::Object* tab = core == nullptr ? nullptr : core->menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  // Cleared ahead of the early returns, so a missing tab or button does not leave the preparation
  // flag set.
  readyPVPContinuity = false;
  if (tab == nullptr) return;
  const std::string panel = pvp10 ? "ResultPVP10" : "ResultPVP5";
  eng::Object* close = tab->find(panel + "/Close");
  if (close == nullptr) return;
  if (eng::ui::Tween* tween = close->get<eng::ui::Tween>()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
  close->set_active(true);
  // The back key goes to the close button straight away, without waiting for the Back button's
  // handler.
  BackKeyManager::SetBackKeyAction(close);
  // The back button comes alive a moment after the close button.
  eng::Handle<eng::Object> back(tab->find(panel + "/Back"));
  // Holds a handle instead of a pointer, because the panel may be destroyed during the wait; both
  // the button and the click part are checked when the time comes. The wait counts the `dt` given
  // to `update`: 0.1 after a series of ten, 0.3 after five.
  impl_->later.emplace_back(pvp10 ? 0.1f : 0.3f, [back, pvp10] {
    ProcessButtonClickPart* click = LivePart<ProcessButtonClickPart>();
    if (click != nullptr && back.alive()) {
      click->AddOnClickEvent(back.get(), pvp10 ? "OnClickCloseResultPVP10" : "OnClickCloseResultPVP5");
    }
  });
}
