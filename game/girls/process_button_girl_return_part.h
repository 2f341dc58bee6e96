#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlReturnPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlReturnPart> = true;

// Return to stones (an owned girl given back for memory pieces) and the friendship return.
class ProcessButtonGirlReturnPart {
 public:
  // Goods kind and count of the skill materials spent on a girl, in the order the kinds
  // first appear.
  using SpentMaterials = std::vector<std::pair<int32_t, int64_t>>;
  // From a girl's skill list ("id_level*..."): level x material count per skill level, by the
  // goods kind of each skill's material slot. Slots with no goods kind are left out.
  static SpentMaterials ReturnGirlMaterials(const std::string& skilldatas);
  // The goods a girl's friendship returns, by the fixed bands; 0 for 0 or below.
  static int64_t FriendshipReturnAmount(int64_t friendship);

  // The "Upgrade" button of a memory-tab row.
  void GirlReturnToStone(eng::ui::ObjectRef obj, int32_t girlIndex, std::string skilldatas, int32_t level);
  void ShowReturnGirlWarningPopup(const SpentMaterials& returnGirlList, int32_t girlIndex);
  void ShowReturnGirlPopup(int32_t girlIndex, bool iReal);
  // The return popup's reward items (2 one copy, 3 all copies) and its confirm button.
  void SelectReturnGirlReward(int32_t reward);
  void ConfirmReturnGirl(int32_t girlIndex, bool iReal);
  void OpenReturnGirlFriendShip(std::string GirlIndex, std::string Index);
  void SendReturnFriendShip(std::string girlId);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // The reward the popup has chosen (`returnGirlSelectedReward`, kept in the events part):
  // -1 nothing, 2 one copy, 3 all copies.
  int32_t& ChosenReturnReward();
};
