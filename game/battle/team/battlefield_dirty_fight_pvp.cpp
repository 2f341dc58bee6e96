/*
 * Puts one duel battle on the game controller's object and passes each call to one of two leagues,
 * server or cross-server. `Live` adds the behaviour at first use, and its `on_create` sets the
 * owner of the timed results and publishes `instance`. The leagues are given the same fighter
 * model and the same random source, but each has its own host and records.
 */
#include "game/battle/team/battlefield_dirty_fight_pvp.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/dirtyfight/dirty_fight_fighters.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/dirtyfight/dirty_fight_stage_host.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"

namespace {

// Every roll comes from the game's source at the moment of the roll, so a test that
// installs a seeded source replays the duel.
class GameDraws final : public RandomSource {
 public:
  int32_t Range(int32_t lo, int32_t hi) override { return GameRandom().Range(lo, hi); }
};

// The stage's duel battle on the game controller's object; it keeps the one instance for
// as long as it lives.
class DuelBattleBehaviour final : public eng::Behaviour {
 public:
  // Lives inside the behaviour, so `instance` points into this component and must be cleared when
  // it goes.
  battlefieldDirtyFightPvP battle;

 protected:
  void on_create() override {
    // The owner is set before the pointer is published, so whoever reaches the battle through
    // `instance` finds both hosts able to wait.
    battle.RoutinesOn(this);
    // The first battle wins: a second behaviour keeps its own battle but leaves the pointer alone.
    if (battlefieldDirtyFightPvP::instance == nullptr) battlefieldDirtyFightPvP::instance = &battle;
  }
  void on_destroy() override {
    // Clears only its own pointer, so destroying a second behaviour does not cut off the first.
    if (battlefieldDirtyFightPvP::instance == &battle) battlefieldDirtyFightPvP::instance = nullptr;
  }
};

}  // namespace

// Member order matters. Both leagues are handed the model, the draws and a host when they are
// built, so these are declared first; destruction runs in reverse, and the leagues go before what
// they were given.
struct battlefieldDirtyFightPvP::Impl {
  dirtyfight::LiveDuelModel model;
  GameDraws random;
  dirtyfight::StageLeagueHost serverHost{dirtyfight::League::server};
  dirtyfight::StageLeagueHost totalHost{dirtyfight::League::crossServer};
  // `random` fills two parameters of the league, so rolls made through either one come from a
  // single sequence, and with a seeded source their order decides the outcome.
  dirtyfight::DirtyFightLeague server{dirtyfight::League::server, serverHost, model, random, random};
  dirtyfight::DirtyFightLeague total{dirtyfight::League::crossServer, totalHost, model, random, random};

  Impl() {
    // The host is built before its league, so it can learn the address of the league's records
    // only here. The pointer leads back into this `Impl`, which therefore has to stay where it was
    // allocated.
    serverHost.records = &server.records;
    totalHost.records = &total.records;
  }
};

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::instance = nullptr;

battlefieldDirtyFightPvP::battlefieldDirtyFightPvP() : impl_(std::make_unique<Impl>()) {}
// Defined here, where `Impl` is complete, because `unique_ptr` cannot delete an incomplete type.
battlefieldDirtyFightPvP::~battlefieldDirtyFightPvP() = default;

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::Live() {
  if (instance != nullptr) return instance;
  // The new behaviour's `on_create` is what sets `instance`, so the pointer is read again below.
  // If it is still null, the caller gets null and has to handle it.
  if (GameManager* game = LiveGameManager()) AsBehaviour(*game).object().add<DuelBattleBehaviour>();
  if (instance == nullptr) eng::log_warning("the dirty fight has no duel battle");
  return instance;
}

// Both hosts get the same owner, since one behaviour carries the waits of either league.
void battlefieldDirtyFightPvP::RoutinesOn(eng::Component* owner) {
  impl_->serverHost.owner = owner;
  impl_->totalHost.owner = owner;
}

// Here and in the pairs below, the plain name goes to the server league and the `Total` twin to
// the cross-server one. Both leagues have the same type, so a mixed-up pair would still compile.
bool battlefieldDirtyFightPvP::InitBattleMyInfo(bool init) { return impl_->server.InitBattleMyInfo(init); }
bool battlefieldDirtyFightPvP::InitBattleMyInfoTotal(bool init) { return impl_->total.InitBattleMyInfo(init); }
bool battlefieldDirtyFightPvP::InitBattleEnemyInfo(int32_t enemyIndex) {
  return impl_->server.InitBattleEnemyInfo(enemyIndex);
}
bool battlefieldDirtyFightPvP::InitBattleEnemyInfoTotal(int32_t enemyIndex) {
  return impl_->total.InitBattleEnemyInfo(enemyIndex);
}

void battlefieldDirtyFightPvP::BattleEnd(float fTime, std::string battleResult, std::string enemynickname,
                                         std::string enemyId, int64_t enemyGirlIndex, std::string enemyGirlID,
                                         std::string friendShip) {
  // The strings came in by value and are moved on, so none of them may be read after this call.
  impl_->server.BattleEnd(fTime, std::move(battleResult), std::move(enemynickname), std::move(enemyId),
                          enemyGirlIndex, std::move(enemyGirlID), std::move(friendShip));
}
void battlefieldDirtyFightPvP::BattleEndTotal(float fTime, std::string battleResult, std::string enemynickname,
                                              std::string enemyId, int64_t enemyGirlIndex, std::string enemyGirlID,
                                              std::string friendShip) {
  impl_->total.BattleEnd(fTime, std::move(battleResult), std::move(enemynickname), std::move(enemyId),
                         enemyGirlIndex, std::move(enemyGirlID), std::move(friendShip));
}

bool battlefieldDirtyFightPvP::BattleAllClear(int32_t index, std::string girlID, bool bFinish) {
  return impl_->server.BattleAllClear(index, std::move(girlID), bFinish);
}
bool battlefieldDirtyFightPvP::BattleAllClearTotal(int32_t index, std::string girlID, bool bFinish) {
  return impl_->total.BattleAllClear(index, std::move(girlID), bFinish);
}
void battlefieldDirtyFightPvP::BattleEndAllClear(std::string battleResult, int32_t winCount, std::string enemyGirlID) {
  impl_->server.BattleEndAllClear(std::move(battleResult), winCount, std::move(enemyGirlID));
}
void battlefieldDirtyFightPvP::BattleEndAllClearTotal(std::string battleResult, int32_t winCount,
                                                      std::string enemyGirlID) {
  impl_->total.BattleEndAllClear(std::move(battleResult), winCount, std::move(enemyGirlID));
}

// The reference points into `impl_`, so it must not be kept beyond the life of this battle.
dirtyfight::DirtyFightLeague& battlefieldDirtyFightPvP::League(bool total) {
  return total ? impl_->total : impl_->server;
}

// Empties the list inside the league's own records, which are the ones its host points to.
void battlefieldDirtyFightPvP::InitAllMyGirlList() { impl_->server.records.allMyGirlList.clear(); }
void battlefieldDirtyFightPvP::InitAllMyGirlListTotal() { impl_->total.records.allMyGirlList.clear(); }
// Appends without looking for duplicates, so a refill that skips `InitAllMyGirlList` keeps the old
// girls in front of the new ones.
void battlefieldDirtyFightPvP::AddAllMyGirl(std::vector<std::string> girlData) {
  impl_->server.records.allMyGirlList.push_back(std::move(girlData));
}
void battlefieldDirtyFightPvP::AddAllMyGirlTotal(std::vector<std::string> girlData) {
  impl_->total.records.allMyGirlList.push_back(std::move(girlData));
}

void battlefieldDirtyFightPvP::RunDirtyFight(std::string enemyIndex, std::string girlIndex) {
  impl_->server.RunDirtyFight(enemyIndex, girlIndex);
}

void battlefieldDirtyFightPvP::RunDirtyFightTotal(std::string enemyIndex, std::string girlIndex) {
  impl_->total.RunDirtyFight(enemyIndex, girlIndex);
}

namespace {

int32_t VipGrade() {
  const playerinfo* p = menus::Player("the all-clear run");
  // Without a player the grade counts as 0, so the run is still started, but below the grade 6
  // from which the enemy list is ordered.
  return p == nullptr ? 0
                      : static_cast<int32_t>(p->Data_int[playerinfo::ST_characterdata_int::vipTotalcrystallastgrade]);
}

}  // namespace

// The grade is read at each start, so one gained between two runs counts for the second.
void battlefieldDirtyFightPvP::RunDirtyFightAllClear() { impl_->server.RunAllClear(VipGrade()); }

void battlefieldDirtyFightPvP::RunDirtyFightTotalAllClear() { impl_->total.RunAllClear(VipGrade()); }
