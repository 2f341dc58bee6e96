#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/arg.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonInventoryPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonInventoryPart> = true;

// The inventory window's part of the UI controller: the filter lists' open flags and the
// handlers the item rows and the items tab bind.
class ProcessButtonInventoryPart {
 public:
  // Whether the filter choice list of the items or the memory tab is open.
  bool isInvenItemFilter = false;
  bool isInvenMemoryFilter = false;
  // The memory tab binds its slot purchase and filter buttons once.
  bool memoryAddSlotBound = false;
  bool memoryFilterBound = false;
  // The title index of the selected title-tab entry (0 for the piece entry).
  int32_t invengoodsclickemblemindex = 0;

  // The items tab's rule popup, in `TempPopupObj`, and its close button.
  void OpenItemRecipeRule();
  void CloseItemRecipeRule();

  // The item operations the rows bind by name: slot registration ("slot,item"), the lock
  // (the server flips it) and the upgrade window (goods use and growth files).
  void RegistItem(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);
  void LockItem(int32_t uniqueIndex);
  void OpenItemUpgradeWindow(int32_t uniqueIndex);
  // Seams: the item operations whose screens are not built yet.
  void OpenItemTranscendence(int32_t uniqueIndex);
  void SendItemDissolve(std::string uniqueIndex);
  void SendItemEvolution(std::string uniqueIndex);
  void ShowDisassembleAll(bool fromInventory);
  // The filter lists: each Filter press opens or closes its list; a choice stores the
  // filter (values outside the list's range are ignored) and rebuilds the tab.
  void ShowInvenItemFilter();
  void ShowInvenMemoryFilter();
  void SwitchItemFilter(int32_t filterType);
  void SwitchMemoryFilter(int32_t filterType);
  // Whether every found girl has the grade `checkGrade` (true when there is none).
  bool IsInventoryGirlSameGrade(int32_t checkGrade) const;

  // The memory tab's bulk evolutions: the listed level-5 girls of grade 5 or less, and the
  // grade-6 girls of the build that bound the button ('#'-joined).
  void MemoryEvolutionAll();
  void MemorySevenEvolutionAll(std::string list);
  // A locked girl of a returnable class: the message instead of the return.
  void ShowLockedGirlReturn();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
