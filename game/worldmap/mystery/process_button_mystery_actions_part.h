#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

enum class SoundType : int32_t;

class ProcessButtonMysteryActionsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryActionsPart> = true;

// The mystery dungeon's search, support list, treasure and store on the UI controller
// (mystery_actions.cpp).
class ProcessButtonMysteryActionsPart {
 public:
  // The search screen's delayed stone-drag sound may still play.
  bool playEffectSoundStoneDrag01 = false;
  void OnClickMysteryDungeonSearch();
  void OnClickMysteryDungeonWithDraw();
  void OnClickMysteryDungeonStart(std::string monsterData, std::string monsterAct);
  void OnClickMysteryDungeonMonsterAttack(std::string monsterIndex);
  void OnClickMysteryDungeonRequestSupport(std::string monsterIndex);
  void OnClickMysteryDungeonTreasureOpen(std::string monsterIndex, std::string monsterID);
  void OnClickMysteryDungeonOpenSupportWindow();
  void OnClickMonsterList();
  void OnClickMonsterSigularityList();
  // The search screen's act-boss summon with a goods id (mystery_search_record.cpp).
  void OnClickMysteryDungeonActBossInMain(std::string goodstype);
  void OnClickMysteryDungeonEventStore(bool playsound, bool isWarpBuy);
  void OpenMysteryDungeonEventStore(bool isWarpBuy);
  eng::Routine delayedPlaySound(SoundType soundType, float time);
};
