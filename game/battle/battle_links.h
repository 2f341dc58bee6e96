#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
};

BattleLinks& LinksAboveBattle();
