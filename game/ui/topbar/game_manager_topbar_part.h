#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/handle.h"
#include "engine/ui/widgets.h"
#include "game/net/game_manager_part_trait.h"

class GameManager;

class GameManagerTopBarPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerTopBarPart> = true;

// The goods count-up of the game stage's controller: after a reply adds goods or supply
// power, the lobby number runs from the old amount to the new one over one second.
class GameManagerTopBarPart {
 public:
  // The running count-up: its mode (0 none), the old amount, what it adds, the supply power
  // number of mode 3, and the seconds since it started.
  int32_t bmainmoneyup = 0;
  int64_t maingoodsbefore = 0;
  int32_t maingoodsplus = 0;
  int32_t maingoodsstattype = 0;
  float goodsTime = 0;
  // The value the running count-up showed last, and the label it counts on (resolved at
  // the start; empty when its screen is closed or the number has no label).
  int64_t maingoodsshown = 0;
  eng::Handle<eng::ui::Label> maingoodslabel;

  // The top bar's user info (name, level, goods) and the profile's stats.
  void UpdateUserInfo();
  void UpdateStat();

  // Starts a count-up; the only way to start one (mode 1 money, 2 paper, 3 one supply power number by `stattype`).
  // While one runs for the same number, the new one starts from the shown value with its
  // own elapsed time, so the number never jumps back or ahead.
  void StartGoodsCountUp(int32_t mode, int64_t before, int32_t plus, std::optional<int32_t> stattype);
  // One frame of the count-up: shows the value at the elapsed time, then adds `dt`; at
  // the end it redraws the top bar and the profile in their usual formats.
  void UpdateGoodsCountUp(float dt);

 private:
  GameManager& self();
};
