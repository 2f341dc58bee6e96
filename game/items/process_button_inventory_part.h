#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/arg.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_fwd.h"

// The inventory window's part of the UI controller: the filter lists' open flags and the
// handlers the item rows and the items tab bind.
class ProcessButtonInventoryPart {
 public:
  // Whether the filter choice list of the items or the memory tab is open.
  bool isInvenItemFilter = false;
  bool isInvenMemoryFilter = false;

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
  void OpenItemDetailPopup_Lv(std::string itemID, int32_t level);
  void ShowDisassembleAll(bool fromInventory);
  void ShowInvenItemFilter();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
