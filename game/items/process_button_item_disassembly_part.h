#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/arg.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemDisassemblyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemDisassemblyPart> = true;

// The bulk item disassembly: the window, and the items listed and chosen on its tab.
class ProcessButtonItemDisassemblyPart {
 public:
  std::vector<int32_t> ItemDissassembleList, ItemDissassembleChoiceList;
  int32_t iDissassembleType = 1;
  // Opens the window (bound by name from the items tab).
  void ShowDisassembleAll(bool fromInventory);

  // The bulk disassembly window (`itemdisassembleobj`) on tab `iDissassembleType` with the
  // listed and chosen items above; `swapCount` counts the automatic tab changes since the
  // window was first opened.
  int32_t swapCount = 0;
  int64_t Totalprice = 0;
  // Builds the window (from the template with `bFirstUi` or `destroy`, on tab 1 with
  // `bFirstUi`), landing on the first tab with items in the order 1, 3, 2.
  void BuildDisassembly(bool bFirstUi, bool destroy);
  void OnclickItemDisassembleChangeType(int32_t iType);
  void OnclickItemDisassembleRule(bool visible);
  // "0" all listed items, "1" the chosen ones; an empty choice is refused with a message.
  void OnclickBtnDisassembleAll(bool isContainUniqueitem, std::string choice);
  void itemDisassembleYesOrNo(std::string choice);
  void SendDisassembly(std::string choice);
  // The goods a disassembly gave: one line for every non-zero count; nothing when all are 0.
  void itemDisassembleAllResult(std::string itemCount, std::string exAwakenCount, std::string AwakenCount,
                                std::string exAwaken2Count);
  void OnclickBtnDisassembleSelectAll();
  void OnClickDisassembleItem(eng::ui::ObjectRef obj, int32_t Index);

 private:
  void RedrawDisassembly();
};
