#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryFloorPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryFloorPart> = true;

// The mystery dungeon's floor window with its stage info on the UI controller (mystery_floor.cpp).
class ProcessButtonMysteryFloorPart {
 public:
  // The stage whose info the floor window shows.
  int32_t LastSelectStage = 0;
  void OnClickMysteryDungeonOpenFloor();
  void ShowMysteryDungeonFloorData();
  void RefreshMysteryDungeonFloorWindow();
  void ModifyMysteryDungeonFloorData(std::string data);
  void OnClickCloseMysteryDungeonFloor();
  // Stage info of the floor window (mystery_stage_info.cpp).
  void OnClickStageInfo(int32_t stage);
};
