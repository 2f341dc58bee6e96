#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/arg.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonItemGrowthPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemGrowthPart> = true;

// The item upgrade window (in `itemupgradeobj`, for the base item `itemupgradeOrgItemIndex`
// with the chosen keys in `ItemUpgradeVictimList`, all of the items part) and its result
// window. A window whose base item has left the inventory closes on its next redraw.
class ProcessButtonItemGrowthPart {
 public:
  // The open result window and its running reveal, empty when none.
  eng::Handle<eng::Object> evolutionafterobj;
  eng::RoutineRef routineItemUpgrade;

  void delayitemupgrade();
  void UpdateUpgradeItem();
  void OnRefreshUpgradeItem(eng::ui::ObjectRef obj, int32_t Index);
  void OnClickUpgradeItem(eng::ui::ObjectRef obj, int32_t Index);
  // Chooses the key, or un-chooses it when chosen; a choice past the maximum level, or a
  // second material of the special upgrade, changes only the "AllAdd" caption.
  void ItemUpgradeChoiceItem(int64_t choiceitemindex);
  // Chooses every offered key up to the maximum level, or clears a full choice.
  void ItemUpgradeAuto();
  void sendpacketupgradeitem();
  void itemupgradeclose();
  // The transcendence window of the item, or the refusal when it does not qualify.
  void ItemTranscendence(int32_t itemIndex);

  // The result window: the panel shows 4 s after it opens, or at once on skip; the window
  // goes 0.2 s after its close button.
  eng::Routine RoutineUpgradeItem();
  void SkipItemUpgrade(bool isSpecial);
  void closeitemupgradewindow(eng::ui::ObjectRef obj);
  eng::Routine delaycloseitemupgradewindow();

  // Draws the base item: at opening, and after an upgrade reply (the layout, price and
  // buttons stay as built).
  void DrawBase(eng::Object& window, bool afterReply);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  // Draws one key (an item or a unit of goods) on a list entry or a chosen slot.
  void DrawKey(eng::Object& entry, int64_t key);
  void SetAllAddCaption(const char* key);
};
