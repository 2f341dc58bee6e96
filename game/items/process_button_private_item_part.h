#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPrivateItemPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPrivateItemPart> = true;

// The exclusive-item popup (`girlPrivateItemInven`, with the item-list selection
// `selectGirlPrivateItemInvenSlotIndex`): a group's girls, the shown girl's six slots with
// their total, the group's items the player holds, and the set effects.
class ProcessButtonPrivateItemPart {
 public:
  int32_t selectGirlPrivateItemInvenSlotIndex = -1;
  // The exclusive-item inventory, empty when closed.
  eng::Handle<eng::Object> girlPrivateItemInven;
  // Seam.
  void UpdateGirlPrivateItemInven();
  // The owned card of the shown girl; 0 when the player owns none.
  int32_t selectGirlPrivateItemInvenGirlIndex = 0;

  void ShowGirlPrivateItemInven(int32_t girlID);
  // The girls of girlID's group; a group without rows shows the table's first row's group
  // once, then an empty list.
  void SetPrivateItemInvenGroup(int32_t girlID);
  void SetGirlPrivateItemInven(int32_t girlID, int32_t index, bool bUpdata);
  void SetGirlPrivateItemInvenSlot(int32_t girlID);
  void SetGirlPrivateItemInvenSetInfo(int32_t girlID);
  // A first click marks the entry, a second on the same entry equips it.
  void SelectGirlPrivateItemInvenSlot(int32_t slotIndex, int32_t itemUniqueIndex);
  // Sends the equip request, unless no card is shown or the slot below an empty one is empty.
  void EquipGirlPrivateItemInvenSlot(int32_t itemIndex);
  void CloseGirlPrivateItemInven();
  // The guide of a group's items in order, and its "BtnOkay".
  void OnClickGirlPrivateItemInfo(std::string group);
  void OnClickPrivateItemGuideBtnOkay();
  eng::Handle<eng::Object> girlPrivateItemGuideObj;

  // Whether the girl state screen offers the popup for the picture girl: a legendary girl of
  // grade 7 at most whose group has items, once the content's term has passed, on an early
  // server, or when the player owns the whole special-girl line.
  bool ShowsGirlStateButton(int32_t pictureGirlId) const;
  // Whether the player owns every revealed girl of a special-girl event group; below 1
  // girlIndex takes the group from girlGroup ("1" 3, "2" 1, "3" 2, any other none).
  bool isLegendGirlgetAll(std::string_view girlGroup, int32_t girlIndex) const;

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  void ShowGroup(int32_t girlID, bool fallBack);
};
