#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/object_ref.h"

class ProcessButton;

// What the battles need of the features above them (game/README.md, "Feature layers"). The
// higher features fill it when the game layers are wired.
struct BattleLinks {
  // The arena: the server PvP's wait popup, the player's total rank point and the one-punch
  // fight's chosen girl.
  std::function<void(std::string remain)> OpenLivePVPTotalDelayPopup;
  std::function<int64_t()> liveMytotalpoint;
  std::function<int32_t&(ProcessButton&)> onePunchGirlCurrentIndex;
  std::function<int32_t&(ProcessButton&)> onePunchGirlIndex;
  // The goods-use road asks how many power-up materials to use.
  std::function<void(ProcessButton&, std::string stdGoodsId, std::string stdMaxCount, std::string girlindex,
                     std::string isUseAll, std::string materialCount, std::string PowerUpMaterialType,
                     bool isOnePunch)>
      ClickCountDimentionCrackPowerUp;
  // The world map keeps the boss contents' screens: the legend dungeon's user data and its
  // closing, the dimension crack's rotation and power-up count, the mystery dungeon's store
  // and its way back from the fight. The "live" hooks act on the stage's own controller.
  std::function<std::map<int32_t, std::string>&(ProcessButton&)> legenddungeonUserInfo;
  std::function<const std::map<int32_t, std::string>*()> liveLegenddungeonUserInfo;
  std::function<void(ProcessButton&)> CloseLegendGirlDungeon;
  std::function<void(ProcessButton&)> OnClickCloseExternalShop;
  std::function<bool&(ProcessButton&)> IsCollectDimentionCrackTime;
  std::function<int32_t&(ProcessButton&)> currentDimentionCrackEventIndex;
  std::function<std::string*()> liveUseDimentionCrackCount;
  std::function<void()> OpenLiveDimentionCrack;
  std::function<void(ProcessButton&, bool playsound, bool isWarpBuy)> OnClickMysteryDungeonEventStore;
  std::function<void(eng::ui::ObjectRef obj)> OnExitLiveMysteryDungeonBattleField;
};

BattleLinks& LinksAboveBattle();
