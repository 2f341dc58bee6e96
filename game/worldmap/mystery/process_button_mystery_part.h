#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

enum class SoundType : int32_t;

class ProcessButtonMysteryDungeonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryDungeonPart> = true;

// The mystery dungeon's own screens on the UI controller: the lobby and main page, the floor
// window with its stage info, the stage moves and boss stages, the search, support and store
// actions, and the monster rewards, rank and rule popups. The screen handles themselves are
// the shared screens part's (the switch tears them down).
class ProcessButtonMysteryDungeonPart {
 public:
  // Searches left over all acts and in the current act; the current act and stage; the stage
  // the main page's selector shows; the stage whose info the floor window shows; the stage of
  // the monster-reward popup.
  int32_t mysteryDungeonTotalSearchCount = 0;
  // The coins the ranking event's play screen counts (record 188).
  int64_t TotalCoin = 0;
  int32_t mysteryDungeonFloorSearchCount = 0;
  int32_t mysteryDungeonAct = 0;
  int32_t mysteryDungeonStage = 0;
  int32_t userselectedStage = 0;
  int32_t LastSelectStage = 0;
  int32_t MonsterRewardInfoStage = 0;
  // The search screen's delayed stone-drag sound may still play.
  bool playEffectSoundStoneDrag01 = false;

  // --- Entry, lobby and main page (mystery_entry.cpp) ---
  void OpenMysteryDungeonLobby();
  void OpenMysteryDungeonMain();
  void OnClickCloseMysteryDungeonMainObj();
  void DestroyMysteryDungeonObj(eng::ui::ObjectRef obj);
  void DestroyMysteryDungeonObj_Lobby(eng::ui::ObjectRef obj);
  void RefreshMysteryDungeonMain() {}
  // The boss-ticket buttons' popup: the boss info title over the text of `descKey`.
  void OnClickMysteryBossInfo(std::string descKey);

  // --- Floor window (mystery_floor.cpp) ---
  void OnClickMysteryDungeonOpenFloor();
  void ShowMysteryDungeonFloorData();
  void RefreshMysteryDungeonFloorWindow();
  void ModifyMysteryDungeonFloorData(std::string data);
  void OnClickCloseMysteryDungeonFloor();
  // Stage info of the floor window (mystery_stage_info.cpp).
  void OnClickStageInfo(int32_t stage);

  // --- Stage moves and boss stages (mystery_moves.cpp) ---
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

  // --- Search, support list, treasure and store (mystery_actions.cpp) ---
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

  // --- Monster rewards, store, rank and rules (mystery_popups.cpp) ---
  void OnClickMysteryDungeonMonsterReward(int32_t stage, bool refresh);
  void moveMysteryDungeonMonsterReward(int32_t move);
  void OnClickMysteryDungeonStoreItem(int32_t storeIndex, eng::ui::ObjectRef particle);
  void OnClickInitMystery();
  void OnClickMysteryRank();
  void OnClickMysteryRule();
  void OnClickMysteryRuleSearch();
  void DestroyMysteryDungeonRule(eng::ui::ObjectRef obj);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  // The arrows' shared tail with the stage they land on.
  void SelectorTail(int32_t stage, bool locked, bool rightArrow);
};
