#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGirlLevelUpPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlLevelUpPart> = true;

// A girl's level-up and stat food updates and the friendship items used all at once.
class ProcessButtonGirlLevelUpPart {
 public:
  // Seams.
  void ClickGirlStateItemFriendshipAll(std::string girlIndex);
  void Updategirllevelup(int32_t girlindex);
  void UpdateFoodItemList(int32_t girlindex);
};
