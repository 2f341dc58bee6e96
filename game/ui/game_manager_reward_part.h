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
};
