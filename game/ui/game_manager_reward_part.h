#pragma once

#include <string>

#include "game/ui/process_button_core_part.h"

namespace eng {
class Object;
}

// The reward drawing of the game stage's controller: the icon and name of a goods kind and
// amount, for every screen that shows something the player gets, owns or pays.
class GameManagerRewardPart {
 public:
  // Seam: the icon and name of a reward popup or fly-in.
  void SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal, eng::Object* Obj,
                                         eng::Object* ObjName, eng::Object* uiButton, bool bGoodsName,
                                         ProcessButtonCorePart::UI_STATE currentState);
  // Seam: the full reward slot (icon, name, amount, detail click) of a goods kind and value.
  void GetTypeReward(std::string stdType, std::string stdVal, eng::Object* Obj, eng::Object* ObjName,
                     eng::Object* uiButton, eng::Object* uiLabel, ProcessButtonCorePart::UI_STATE currentState,
                     std::string actionValue, eng::Object* slotObj, bool bNameAddValue, bool bLabelAddValue);
};
