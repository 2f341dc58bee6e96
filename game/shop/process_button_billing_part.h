#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/ui_state.h"

class ProcessButtonBillingPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonBillingPart> = true;

// The purchase start of the UI controller, which every buy button is bound to, and the
// global package rows that many offers draw.
class ProcessButtonBillingPart {
 public:
  // The purchase start every buy button is bound to: purchase log step 1, then
  // `PT_billing_checkinit` with the `billingTemplate` row.
  void SendBillingCheckInit(int32_t index);

  // `packageTypeCount` products from billing row `originIndex` into the popup's
  // "ProductScrollView/Grid", each in its layout "Item{rewardItemCount}"; the reward icons
  // open their details and return to `currentState` with `actionValue`.
  void OpenBillingGlobalPackage(eng::Object* PurchaseEventObj, int32_t originIndex, int32_t packageTypeCount,
                                int32_t rewardItemCount, ::UI_STATE currentState, std::string actionValue);
};
