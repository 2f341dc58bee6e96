#pragma once

#include <cstdint>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryPopupsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryPopupsPart> = true;

// The mystery dungeon's monster rewards, store items and rank on the UI controller
// (mystery_popups.cpp).
class ProcessButtonMysteryPopupsPart {
 public:
  // The stage of the monster-reward popup.
  int32_t MonsterRewardInfoStage = 0;
  void OnClickMysteryDungeonMonsterReward(int32_t stage, bool refresh);
  void moveMysteryDungeonMonsterReward(int32_t move);
  void OnClickMysteryDungeonStoreItem(int32_t storeIndex, eng::ui::ObjectRef particle);
  void OnClickInitMystery();
  void OnClickMysteryRank();
};
