#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryMovesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryMovesPart> = true;

// The mystery dungeon's stage moves and boss stages on the UI controller (mystery_moves.cpp).
class ProcessButtonMysteryMovesPart {
 public:
  // The stage the main page's selector shows.
  int32_t userselectedStage = 0;
  void OnClickMysteryDungeonOpenFloor_Left();
  void OnClickMysteryDungeonOpenFloor_Right();
  void OnClickMysteryDungeonMoveFloor();
  void OnClickMysteryDungeonActItem(int32_t selectAct);
  void OnClickSelectStage(std::string userCurrentStage, int32_t stage);
  void OnClickSelectOtherActStage(std::string userCurrentStage, int32_t stage);
  void OnClickOpenStage(int32_t stage);
  void checkBossStage();
  void checkActBossStage();
  void checkCheifBossStage();
  void ShowMysteryDungeonActBossPopUp(std::string bossIndex);
  void OnClickDestroyMysteryDungeonSummonActBossPopUpObj();

 private:
  // The arrows' shared tail with the stage they land on.
  void SelectorTail(int32_t stage, bool locked, bool rightArrow);
};
