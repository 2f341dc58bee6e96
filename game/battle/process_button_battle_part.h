#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/game_data_manager.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonBattlePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonBattlePart> = true;

// The battle part of the UI controller: the damage-detail debug overlay and the duel screens' switches.
class ProcessButtonBattlePart {
 public:
  // The battle whose details are locked on screen; `Max` when none.
  GameDataManager::BattleType LockDetailDebuggingBattleType = GameDataManager::BattleType::Max;
  int32_t LockDetailDebuggingGirlID = -1;
  std::map<GameDataManager::BattleType, std::map<int32_t, std::string>> DetailBaseDamageGirlData,
      DetailStatGirlData;
  std::map<int32_t, std::string> DetailBaseDamage, DetailStat;
  // "1" or empty while the total duel screen refreshes its history once a second.
  std::string DirtyFightHistoryAutoUpdate;

  // The frame's battle section: the PvP field and, outside the guide, the adventure.
  void UpdateBattles(float dt);
};
