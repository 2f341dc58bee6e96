#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSpecialGirlEventPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSpecialGirlEventPart> = true;

// The special girl event on the UI controller.
class ProcessButtonSpecialGirlEventPart {
 public:
  // The special girl event (special_girl_event.cpp): group `index` (1 to 5; nothing below 1)
  // with its five tabs and its girl list; the dot map refreshed and the group reopened; one
  // slot of the list (the slot template name is the table's and must be a plain name).
  void OpenEventGirl(int32_t index);
  void UpdateLastSpecialGirlGroupBtnReposition(int32_t lastSpecialGirlGroup);
  void updatedarkgirl();
  void updatedarkgirlitem(std::string girlid, eng::Handle<eng::Object> list, std::string pricetype, std::string pricevalue,
                          std::string desc, int32_t index, std::string backImage, std::string prefab, bool bGetAllGirl,
                          int32_t allGirlCount);
  void UpdateDarkGirl();
};
