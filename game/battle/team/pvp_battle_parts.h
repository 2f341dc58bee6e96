#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/pvp_fight_clock.h"
#include "game/battle/team/pvp_fight_setup.h"
#include "game/battle/team/pvp_instant_series.h"
#include "game/battle/team/pvp_stage_host.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/data/random_source.h"

class playerinfo;

// What `battlefieldPVP` owns, shared by its files (the fight, the battle screen, the
// result panels); nothing outside the PvP battle includes it.
namespace teambattle {

// The battle's rolls come from the game's source at the moment of the roll, so a test
// that installs a seeded source replays the fight.
class GameRandomForward final : public RandomSource {
 public:
  int32_t Range(int32_t lo, int32_t hi) override { return GameRandom().Range(lo, hi); }
};

// One side's status marks, which the frame shows or hides from its buffs.
struct SideMarks {
  eng::Handle<eng::Object> poison, poisonNumber, bomb, bombNumber, bleed, bleedPanel, deadlyPoison;
  eng::Handle<eng::ui::Label> poisonText, bleedCount;
};

// The widgets the per-frame redraw writes, resolved once when the screen is built.
struct FightGauges {
  eng::Handle<eng::ui::ProgressBar> myHp, myHp2, enemyHp, enemyHp2;
  eng::Handle<eng::ui::Label> myLabel, enemyLabel;
  // My trailing gauge's fill sprite, as high as its frame is wide times the trailing share.
  eng::Handle<eng::ui::Sprite> myFill, myFrame;
  SideMarks myMarks, enemyMarks;
};

// The fight's and the series' way out: the tables, settings and requests through the
// stage host, the battle screen through its owner.
class PvpScreenHost final : public FightHost, public SeriesHost, public HitDisplay {
 public:
  explicit PvpScreenHost(battlefieldPVP& owner) : owner_(owner) {}

  bool ScreenAlive() override { return owner_.PVPFieldObj.alive(); }
  int32_t TurnLimit() override { return stage_.TurnLimit(); }
  std::string BattleSpeedCell() override { return stage_.BattleSpeedCell(); }
  std::optional<float> StoredSpeed() override { return stage_.StoredSpeed(); }
  void StoreSpeed(float speed) override { stage_.StoreSpeed(speed); }
  void SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) override;
  void OnStateEntered(battlefieldstate state) override;
  void ShowSkipButton(bool shown) override;
  void ShowSpeedLabel(float speed) override;
  void ShowTurnsLeft(int32_t left) override;
  void ShowCurrentGirl(bool mine) override;
  void OnHitStart(bool mine, int32_t cricount) override;
  void OnHitShown(bool mine, int32_t cricount, int64_t shown, const DamageOut& out) override;

  void ShowDamagePassCountMinus(bool isMyTeam, bool closeAfter) override;
  void ShowDamagePassCountPrivateMinus(bool isMyTeam, bool closeAfter) override;
  void ShowDeadlyPoison(bool isMyTeam) override;
  void ShowPoison(bool isMyTeam) override;
  void ShowBomb(bool isMyTeam) override;
  void ShowBleed(bool isMyTeam) override;
  void OpenEmergencyShield(bool isMyTeam) override;

  void Send(std::string_view request, std::string values) override { stage_.Send(request, std::move(values)); }
  int64_t PvpCount() override { return stage_.PvpCount(); }
  void RosterEmpty(bool mine) override;
  void SeriesComplete(bool pvp10) override { owner_.ShowSeriesClose(pvp10); }

  FightGauges gauges;

 private:
  // A side's talk balloon: `MyTalk` or `EnemyTalk`.
  void Say(bool isMyTeam, const std::string& desc, float time, int32_t cricount);

  battlefieldPVP& owner_;
  PvpStageHost stage_;
};

// The battle screen from its template under the popup root; null (logged) without one.
eng::Object* BuildFightScreen();
// Both rosters for the animated fight; `myHp` and `enemyHp` get the HP before the slot
// scaling.
void SetUpAnimatedTeams(TeamBattleKernel& kernel, playerinfo& player, const FightLists& lists, int64_t& myHp,
                        int64_t& enemyHp);
// Portraits, ready panel, buttons and indicators of a new fight; the gauges it redraws.
FightGauges DressFightScreen(eng::Object& screen, TeamBattleKernel& kernel, const FightLists& lists, bool isTotal,
                             int64_t myHp, int64_t enemyHp);
// The HP gauges and labels, in the states that show them.
void RedrawHp(const TeamBattleKernel& kernel, const FightGauges& gauges, battlefieldstate state);
// The league class of a rank (0-based) and a point total: its icon on `iconPath`, its name
// on `namePath`.
void ShowRankClass(eng::Object& screen, std::string_view iconPath, std::string_view namePath, bool crossServer,
                   int64_t rank, int64_t points);
// The ready panel's stamps on the opponent's slots, a second apart, with their sound where
// a girl stands.
void StartStamps(eng::Object& screen, PvpFightClock& clock, const Team& enemy);
// One fight of a series from a start reply's lists: built at full HP and resolved.
void RunSeriesFight(TeamBattleKernel& kernel, PvpInstantSeries& series, const FightLists& lists, bool pvp10,
                    int32_t multiple);
// A refused start: the PvP screen is asked for again.
void AskForPvpScreenAgain();

// The random lines of the talk balloons, one draw of the battle's source each.
std::string hitmentrandom();
std::string CriticalHitmentrandom();
std::string behitCriticalmentrandom();
std::string behitmentrandom();

// "X 1", "X 1.5": the speed as the button's label shows it.
std::string SpeedLabel(float speed);

// The failure of a start reply whose roster holds no girl: the message box of its text
// key.
void ShowEmptyRoster(bool mine);

}  // namespace teambattle

struct battlefieldPVP::Impl {
  explicit Impl(battlefieldPVP& owner) : host(owner) {}

  teambattle::GameRandomForward random;
  teambattle::LiveTeamBattleModel model;
  teambattle::TeamBattleKernel kernel{model, random};
  teambattle::PvpScreenHost host;
  teambattle::PvpFightClock clock{kernel, host};
  teambattle::PvpInstantSeries series{kernel, host};
  // Short waits of the battle's own (the series panel's back button), on the frame time.
  std::vector<std::pair<float, std::function<void()>>> later;
  // The time scale last handed to the engine, so another owner's change is not undone.
  float mirroredScale = 1;
};
