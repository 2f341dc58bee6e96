// The special-price popups' count-down and the coupon popup's entry.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/data/player/device_time.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

// Writes the remaining time of the special-price offer into whichever of two popups is open, and
// builds or refreshes the coupon popup. The count-down is a repeating call: a run reads the end
// date from SpecialPricePackageRemainTime and, once neither popup is open, clears that field and
// cancels itself. The coupon popup is kept in a handle on the offers part, which also fills it in.
constexpr const char* kTimer = "UpdateSpecialPricePackageRemainTime";

eng::Object* OpenPopup(ProcessButton& ui, PurchaseEvent kind) {
  const auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray;
  // A missing array and a popup that is gone both come back as null, so the caller has one case to
  // test.
  return popups ? (*popups)[static_cast<size_t>(kind)].get() : nullptr;
}

}  // namespace

void ProcessButtonPackageStorePart::UpdateSpecialPricePackageRemainTime() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = OpenPopup(self, PurchaseEvent::SpecialPriceMonthPackage);
  // The month popup comes first; the HP popup gets the text when the month one is not open.
  if (popup == nullptr) popup = OpenPopup(self, PurchaseEvent::SpecialPriceHPPackage);
  if (popup == nullptr) {
    SpecialPricePackageRemainTime.clear();
    AsBehaviour(self).cancel_invoke(kTimer);
    return;
  }
  const std::optional<int64_t> end = devicetime::Parse(SpecialPricePackageRemainTime);
  const int64_t left = end ? *end - devicetime::Now() : 0;
  // Past its end (or without one) the offer reads as ended, never as a negative time.
  ui::TrySetLabelAt(popup, "ProductWindow/Time",
                    left > 0 ? packages::Format("PB_TEXT_SPECIALPACKAGEREMAINTIME", {packages::HoursMinutesSeconds(left)})
                             : ui::Text("PB_TEXT_ENDSALING"));
}

void ProcessButtonPackageStorePart::OpenAmericanoCouponPopup(bool bGetSReward) {
  ProcessButton& self = ControllerOf(*this);
  auto& offers = PartOf<ProcessButtonPackageOffersPart>(self);
  eng::Handle<eng::Object>& americanoCoupon = offers.americanoCoupon;
  if (!bGetSReward) {
    // The old popup has to go before the handle is overwritten, as nothing here could reach it
    // afterwards and two would stay on screen.
    if (eng::Object* old = americanoCoupon.get()) old->destroy();
    americanoCoupon = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PackageLobby/AmericanoCoupon");
    eng::Object* popup = americanoCoupon.get();
    if (popup == nullptr) return;
    eng::Object* close = popup->try_find("Close");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseAmericanoCouponPopup");
    if (close != nullptr) BackKeyManager::SetBackKeyAction(close);
  } else if (!americanoCoupon.alive()) {
    // The special reward's choice draws into an open popup only.
    return;
  }
  offers.UpdateAmericanoCouponPopup(bGetSReward);
}
