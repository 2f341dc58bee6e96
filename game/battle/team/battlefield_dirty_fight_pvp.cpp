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
#include "game/net/game_manager_fwd.h"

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
  battlefieldDirtyFightPvP battle;

 protected:
  void on_create() override {
    if (battlefieldDirtyFightPvP::instance == nullptr) battlefieldDirtyFightPvP::instance = &battle;
  }
  void on_destroy() override {
    if (battlefieldDirtyFightPvP::instance == &battle) battlefieldDirtyFightPvP::instance = nullptr;
  }
};

}  // namespace

struct battlefieldDirtyFightPvP::Impl {
  dirtyfight::LiveDuelModel model;
  GameDraws random;
  dirtyfight::StageLeagueHost serverHost{dirtyfight::League::server};
  dirtyfight::StageLeagueHost totalHost{dirtyfight::League::crossServer};
  dirtyfight::DirtyFightLeague server{dirtyfight::League::server, serverHost, model, random, random};
  dirtyfight::DirtyFightLeague total{dirtyfight::League::crossServer, totalHost, model, random, random};

  Impl() {
    serverHost.records = &server.records;
    totalHost.records = &total.records;
  }
};

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::instance = nullptr;

battlefieldDirtyFightPvP::battlefieldDirtyFightPvP() : impl_(std::make_unique<Impl>()) {}
battlefieldDirtyFightPvP::~battlefieldDirtyFightPvP() = default;

battlefieldDirtyFightPvP* battlefieldDirtyFightPvP::Live() {
  if (instance != nullptr) return instance;
  if (GameManager* game = LiveGameManager()) AsBehaviour(*game).object().add<DuelBattleBehaviour>();
  if (instance == nullptr) eng::log_warning("the dirty fight has no duel battle");
  return instance;
}

dirtyfight::DirtyFightLeague& battlefieldDirtyFightPvP::League(bool total) {
  return total ? impl_->total : impl_->server;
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
  return p == nullptr ? 0
                      : static_cast<int32_t>(p->Data_int[playerinfo::ST_characterdata_int::vipTotalcrystallastgrade]);
}

}  // namespace

void battlefieldDirtyFightPvP::RunDirtyFightAllClear() { impl_->server.RunAllClear(VipGrade()); }

void battlefieldDirtyFightPvP::RunDirtyFightTotalAllClear() { impl_->total.RunAllClear(VipGrade()); }
