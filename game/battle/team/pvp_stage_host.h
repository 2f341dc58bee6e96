#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/team/pvp_fight_clock.h"
#include "game/battle/team/pvp_instant_series.h"

// The PvP fight's and series' way out to the running game: the tuning rows of the system
// table, the per-account battle speed in the settings store, and the requests.
namespace teambattle {

class PvpStageHost final : public FightHost, public SeriesHost {
 public:
  // Whether the battle screen is alive; no screen, no state change.
  std::function<bool()> screenAlive;

  bool ScreenAlive() override { return screenAlive && screenAlive(); }
  int32_t TurnLimit() override;
  std::string BattleSpeedCell() override;
  std::optional<float> StoredSpeed() override;
  void StoreSpeed(float speed) override;
  void SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) override;

  void Send(std::string_view request, std::string values) override;
  int64_t PvpCount() override;
  void SeriesComplete(bool pvp10) override;

  // "{server}_{user}_BattleSpeed".
  static std::string SpeedKey();
};

}  // namespace teambattle
