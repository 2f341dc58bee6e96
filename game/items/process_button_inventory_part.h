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

// The inventory window's part of the UI controller: the handlers the item rows and the items
// tab bind.
class ProcessButtonInventoryPart {
 public:
  // The title index of the selected title-tab entry (0 for the piece entry).
  int32_t invengoodsclickemblemindex = 0;

  // The items tab's rule popup, in `TempPopupObj`, and its close button.
  void OpenItemRecipeRule();
  void CloseItemRecipeRule();

  // The item operations the rows bind by name: slot registration ("slot,item") and the lock
  // (the server flips it); the upgrade, transcendence, dissolve, evolution and disassembly
  // ones live in their windows' parts.
  void RegistItem(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);
  void LockItem(int32_t uniqueIndex);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
