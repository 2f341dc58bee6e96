#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Object;
}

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
  std::map<std::string, std::string> CubeDotDict;
  std::vector<int32_t> LastCubeTabData;
  std::vector<std::string> myGirlCostumeList;
  int32_t selectGirlPrivateItemInvenSlotIndex = -1;
  bool accessoryTween = true;
  std::map<int32_t, int32_t> mapEvolutionGoodsID, mapFindEnchant, mapFindEvolution;
  std::map<int32_t, std::vector<int32_t>> mapFindIndexList;
  std::vector<int32_t> listAccessoryEnchant, SeletedDisassembleAccessory, ShowingDisassembleAccessory;
  int32_t iGradFilter = 4;
  std::string LastGradeType = "0";
  // The found-girl list's grade filter: "1" all, "4" to "7" one grade.
  std::string invenGirlFilterType = "1";
  int32_t invenItemFilterType = 0;
  int32_t invenMemoryFilterType = 0;

  // Seams: the builds of the inventory screens (the screen switch calls them by state).
  eng::Object* Build_relation(std::string actionvalue);
  eng::Object* Build_item(std::string actionvalue);
  eng::Object* Build_item2(std::string actionvalue);
  eng::Object* Build_memorypieces(std::string actionvalue);
  eng::Object* Build_illustration(std::string actionvalue);
  eng::Object* Build_ChaosCube(std::string actionvalue);
  eng::Object* Build_Title(std::string actionvalue);
};
