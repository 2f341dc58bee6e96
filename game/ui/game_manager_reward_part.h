#pragma once

#include <cstdint>
#include <string>

#include "game/ui/ui_state.h"
#include "game/net/game_manager_part_trait.h"

namespace eng {
class Object;
}

class GameManagerRewardPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerRewardPart> = true;

// The reward drawing of the game stage's controller: the icon and name of a goods kind and
// amount, for every screen that shows something the player gets, owns or pays. A reward is
// two texts: the goods kind (`playerinfo::goodsType`) and a value (an amount for countable
// goods, an id for items, girls, emblems and the like). `Obj` (the icon sprite) is required;
// every other object may be null and is then skipped. A kind or value that is not a number
// draws nothing and logs a warning.
class GameManagerRewardPart {
 public:
  // The full reward slot: icon, name (with the amount when `bNameAddValue`), the amount label
  // `uiLabel` ("GM_VAL" after it when `bLabelAddValue`, except for money and cash), the
  // amount badge "Count" of `slotObj` for amounts above 1, and the detail click on
  // `uiButton`. A girl on a package screen opens the package's girl detail with
  // `actionValue`.
  void GetTypeReward(std::string stdType, std::string stdVal, eng::Object* Obj, eng::Object* ObjName,
                     eng::Object* uiButton, eng::Object* uiLabel, UI_STATE currentState,
                     std::string actionValue, eng::Object* slotObj, bool bNameAddValue, bool bLabelAddValue);
  // Icon, name and detail click only; goods keep the atlas their sprite has and show the
  // value in `uiLabel`.
  void GetTypeRewardOnlyGoodsName(std::string stdType, std::string stdVal, eng::Object* Obj, eng::Object* ObjName,
                                  eng::Object* uiButton, eng::Object* uiLabel);
  // Icon and name of a reward popup or fly-in: goods are named by their amount ("#,##0")
  // unless `bGoodsName`; an empty kind draws the random-cube sprite.
  void SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal, eng::Object* Obj,
                                         eng::Object* ObjName, eng::Object* uiButton, bool bGoodsName,
                                         UI_STATE currentState);
  // Above 10,000: the number in ten thousands and "K", rounded with group separators for
  // option 1, in general form for option 0; otherwise (or for another option) unchanged.
  static std::string ChangeNumUIVIew(std::string stdNum, int32_t iOption);
  // The guild emblem's layers from its '&'-separated part list; fewer than two parts hide it.
  static void SetGuildEmlbem(std::string datas, eng::Object* guildembelm);
};
