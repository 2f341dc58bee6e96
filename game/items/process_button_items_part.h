#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonItemsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemsPart> = true;

// The inventory and equipment part of the UI controller: selections of item upgrade,
// disassembly, the chaos cube, costumes and accessories.
class ProcessButtonItemsPart {
 public:
  // Set while a dissolve request is on its way; a screen switch by button clears it.
  bool sendingItemDissolve = false;
  std::vector<int32_t> ItemDissassembleList, ItemDissassembleChoiceList;
  int32_t iDissassembleType = 1;
  // The item-upgrade selection: the items chosen as material and the item upgraded.
  std::vector<int64_t> ItemUpgradeVictimList, upgradeItemGridList;
  int32_t itemupgradeOrgItemIndex = 0;
  std::vector<std::string> myGirlCostumeList;
  int32_t selectGirlPrivateItemInvenSlotIndex = -1;
  bool accessoryTween = true;
  std::map<int32_t, int32_t> mapEvolutionGoodsID, mapFindEnchant, mapFindEvolution;
  std::map<int32_t, std::vector<int32_t>> mapFindIndexList;
  std::vector<int32_t> listAccessoryEnchant, SeletedDisassembleAccessory, ShowingDisassembleAccessory;
  // What disassembling the chosen accessories costs, in cash.
  int64_t AccessoryDisassembleTotalPrice = 0;
  int32_t iGradFilter = 4;
  std::string LastGradeType = "0";
  // Set when a disassemble-all request leaves no item to show.
  bool isDisassembleAllMake0item = false;
  // The goods kind of the inventory goods last clicked.
  int32_t invengoodsclickgoodtype = 0;
  // The accessory slot chosen (from 1) and the girl whose accessories are shown.
  int32_t iSelectSlotAccessory = 1;
  // Set when the diamond store was opened from the chaos cube; its close goes back there.
  bool setBackKeyChoasCube = false;

  // The first chaos-cube recipe row that makes `link` of `kind` (1 item, 2 girl, 3 goods,
  // 4 title emblem); 0 when none or for link 0.
  int32_t FindChaosChaosCube(int32_t kind, int32_t link) const;
  // Seams.
  // The accessory's detail popup (a level below 1 shows level 1); bound by name.
  void OpenAccessoryDetailPopup(std::string accessoryID, int32_t level);
  // The upgrade's last check: a grade-7 base at its cap is refused with a message; otherwise
  // the request goes (the upgrade window's part).
  void ItemUpgradeSelect();
  // A routine, not yet started: clears `sendingItemDissolve` after 0.5 s.
  eng::Routine delaySendingDissolveFlagChange();
  void SendItemEvolutionAll();
  void SendItemUpgradeEvolutionAll();
  void GoToAccessoryDisassemble();
  void GoToAccessory();
  // The costume of the last equip or unequip request sent from the dress room.
  int32_t sendCostumeID = 0;
  // The exclusive-item inventory and the choose-one box, empty when closed.
  eng::Handle<eng::Object> girlPrivateItemInven, select_item_dark;

  // The upgrade reply: the choice is cleared and the window redrawn at the new level.
  void afterupgradeitem();
  // Seams.
  void UpdateDressRoomPopup(int32_t girlIndex);
  void UpdateGirlPrivateItemInven();
  void SetDressRoomGirlUserInfo(int32_t selectCostumeID);
  void SetDressRoomShopSaleInfo();
  // The girl whose accessories are composed.
  int32_t g_iSelectGirlIndex = 0;
  // The found-girl list's grade filter: "1" all, "4" to "7" one grade.
  std::string invenGirlFilterType = "1";
  int32_t invenItemFilterType = 0;
  int32_t invenMemoryFilterType = 0;

  // The builds of the inventory screens (the screen switch calls them by state).
  eng::Object* Build_relation(std::string actionvalue);
  eng::Object* Build_item(std::string actionvalue);
  eng::Object* Build_item2(std::string actionvalue);
  eng::Object* Build_memorypieces(std::string actionvalue);
  // The builds of the illustration and title screens.
  eng::Object* Build_illustration(std::string actionvalue);
  eng::Object* Build_Title(std::string actionvalue);

  // Seam: opens the girl list's star filter.
  void ShowInvenGirlFilter();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
