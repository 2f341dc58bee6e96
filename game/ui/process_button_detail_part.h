#pragma once

#include <string>

#include "game/ui/process_button_fwd.h"

// The detail popups of rewards, items and goods, in the one slot `dailypackageitempopupobj`.
class ProcessButtonDetailPart {
 public:
  // Seams: the detail popup of an item (its `itemTemplate` row as text) and of a goods kind
  // (as text). Bound by name.
  void OpenItemDetailPopup(std::string itemID);
  void opengoodsdetailpopup(std::string rewardtype);
  // Seam: the detail popup of a title emblem (its `emblemexpire` index as text). Bound by name.
  void openemblemdetailpopup(std::string emblemIndex);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
