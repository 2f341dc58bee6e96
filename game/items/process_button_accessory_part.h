#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/data/playerinfo.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

// The order of the accessory lists, largest first. A tuple rather than one summed number,
// so that a large index or enchant level never spills into the grade's weight.
struct AccessorySortKey {
  int32_t wornBonus = 0;       // 1 for the shown girl's own (and unworn) in the priority order
  int32_t priorityEnchant = 0;  // the enchant level in the priority order, else 0
  int32_t grade = 0;
  int32_t subgrade = 0;
  int32_t id = 0;
  int32_t plainEnchant = 0;  // the enchant level in the plain order, else 0
  int32_t index = 0;
  auto operator<=>(const AccessorySortKey&) const = default;
};

struct AccessorySortEntry {
  AccessorySortKey key;
  playerinfo::AccessoryRecord record;
};

// The accessory slot screen of a girl, its two lists, and the equip, lock and detail popups.
namespace eng {
class Object;
struct Vec3;
}  // namespace eng

class ProcessButtonAccessoryPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryPart> = true;

class ProcessButtonAccessoryPart {
 public:
  // Seam.
  // The accessory's detail popup (a level below 1 shows level 1); bound by name.
  void OpenAccessoryDetailPopup(std::string accessoryID, int32_t level);
  void GoToAccessory();
  std::map<int32_t, int32_t> mapEvolutionGoodsID;
  // The accessory selected in the list; 0 = none. The slot screen's build resets it.
  int32_t iSelectAccessory = 0;
  // The girl index the accessory list was last drawn for.
  int32_t accessoryGirlIndex = 0;
  // The accessory index of each row of the accessory tab, in row order; empty on the material tab.
  std::vector<int32_t> accessoryRowIndexes;

  // The player's accessories in the shared order, largest key first: grade "0" keeps every
  // grade, another text only templates whose grade cell equals it; PriorityType 1 is the
  // priority order. Accessories another girl wears are left out.
  std::vector<AccessorySortEntry> GetAccessorySortList(std::string grade, int32_t PriorityType) const;
  // The key of one record in that order; an unreadable field counts as 0.
  AccessorySortKey AccessorySortKeyOf(const playerinfo::AccessoryRecord& record, int32_t PriorityType) const;

  // The slot screen of an owned girl; bUpdate changes nothing.
  void OpenGirlAccessoryInven(int32_t girlIndex, bool bUpdate);
  void UpdateGirlStatusAccessory(int32_t girlIndex);
  void OnClickOpenAccessorySlot(int32_t girlIndex, int32_t iSlot);
  // The two tabs of the lower list.
  void UpdateAccessoryInventory(int32_t girlIndex);
  void UpdateElementInventory();

  void OnClickOpenAccessoryEquip(int32_t girlIndex, int32_t iSelectIndex, int32_t iSelectChild);
  void OnClickOpenAccessoryLock(int32_t accIndex, int32_t iSelectIndex, int32_t iSelectChild);
  void LockAccessory(int32_t accindex);
  void OpenAccessoryEquipPopup(std::string iSelectIndex, bool bEquip, int32_t iGirlIndex);
  void OnClickAccessoryEquip(int32_t girlIndex, int32_t iUnEquip);
  void OnClieckUnequip(int32_t girlIndex);
  // The change-equip popup's Yes.
  void SendAccessoryEquip(int32_t girlIndex);
  // The rules popup over the slot screen, and its close.
  void OpenAccessoryRule();
  void CloseAccessoryRule();

  // The most an accessory can be enhanced: value2 of systemdata `EquipAccessoryCount`, the
  // one rule the enhancement, evolution and composition popups share.
  static int32_t AccessoryMaxLevel();
  // Enhancement: opens (bUpdate false) or redraws in place (bUpdate true) the popup for a
  // girl; iFirstIndex is the accessory to select (0 = choose), iSelectItem its position
  // (0 = find it).
  void OpenEnchantAccessory(int32_t iGirlID, int32_t iFirstIndex, int32_t iSelectItem, bool bUpdate);
  void SelectEnchantAccessory(int32_t iGirlID, int32_t iAccessoryIndex, int32_t iSelectCount);
  void OnClickAccessoryEnchant(int32_t iGirlID, int32_t iAccessoryIndex, int32_t iSelectCount);
  // One accessory card at a level (shown at no more than the maximum level).
  void SetAccessoryEnchantInfo(eng::Object* obj, int32_t iAccessoryID, int32_t iEnchantLevel, bool bNext,
                               bool bEvolution);
  // The close of the enhancement, evolution, composition and disassembly popups.
  void DestroydisassembleAccessory();
  // What the chosen accessories give when disassembled.
  int64_t AccessoryDisassembleTotalValue = 0;

  // Evolution (the accessory view). Its own fields, rebuilt at every drawing: per accessory
  // id the count toward an evolution, the level shown and the counted indexes.
  std::map<int32_t, int32_t> evolutionCount, evolutionLevel;
  std::map<int32_t, std::vector<int32_t>> evolutionIndexes;
  void OpenEvolutionAccessoryAll();
  void ChangeEvolutionAccessory();
  void SelectEvolutionAccessory(int32_t iAccessoryID, int32_t iSelectCount);
  void OnClickAccessoryEvolution(int32_t iAccessoryID, int32_t iSelectCount);
  // Opens whichever evolution view has something to do, over an open evolution popup.
  void CheckOpenEvolutionAccessory();
  // The element-material view: the materials by grade in table order (first row of a
  // grade wins); a material's successor is the next one of this list.
  std::vector<std::pair<int32_t, int32_t>> elementGoods;
  void ChangeEvolutionElement();
  void SelectEvolutionElement(int32_t iGoodsID, int32_t iSelectCount);
  void DefaultEvolutionElement();
  void OnClickEvolutionElement(int32_t iGoodsID, int32_t iSelectCount);
  // The material after iGoodsID in `elementGoods`; 0 when it is the last or not listed.
  int32_t ElementSuccessor(int32_t iGoodsID) const;

  // Composition: the grade's candidates into three slots (the slots are `mapFindEvolution`
  // of the items part, keys 1 to 3, which the waiting popup sends).
  void OpenAccessoryCompose(bool bUpdate);
  void ChangeAccessoryFilter(int32_t iFilter);
  void UpdateComposeAcceesory();
  void OnClickComposeAcceesory(int32_t iSelectIndex, bool bInset);
  void OnClickSendComposeAccessory();

  // Disassembly.
  void disassembleAccessory(std::string gradeTab, bool clear);
  void UpdateDisassembleAccessory(eng::ui::ObjectRef Obj, std::string GradeType, bool clear);
  // The accessories of a tab in display order (not worn, or worn by the shown girl).
  std::vector<playerinfo::AccessoryRecord> GetAccessorySortDict(const std::string& grade) const;
  void OnClickSelectAccessoryToDisassemble(int32_t AccessoryIndex, int32_t iSelectIndex);
  void SelectAllAccessory();
  void UpdateDisassembleAccessorySelectList(std::string JustOneIndex, bool removeflag);
  // Where the grid's last child sits in the grid's cells; the origin without a grid or a
  // child.
  static eng::Vec3 getGridNextPosition(eng::Object* grid);
  void SendSelectAccessoryDisassemble();
  bool SelectAllFlag = false;

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  // The entries of a girl's accessory list; none for a girl the player lacks.
  std::vector<std::string> GirlAccessoryList(int32_t girlIndex) const;
  // Fills a list entry ("ItemIcon", "ItemName", "ItemLevel") with an owned accessory.
  void DrawAccessoryEntry(eng::Object* entry, const playerinfo::AccessoryRecord& record);
};
