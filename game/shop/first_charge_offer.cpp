/*
 * Opens the first-charge popup through the purchase event part, then fetches it from that part's
 * array to hide its check mark and rebind its close button. The back key is given the same close
 * button.
 */
#include "game/shop/first_charge_offer.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/client/back_key_manager.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"

void OpenFirstChargeOffer(ProcessButton& self, const std::string& actionvalue) {
  PartOf<ProcessButtonPurchaseEventPart>(self).OpenPurchaseEventSelect(PurchaseEvent::FirstPack, "");
  const auto kind = static_cast<std::size_t>(PurchaseEvent::FirstPack);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).PurchaseEventArray ? (*PartOf<ProcessButtonCorePart>(self).PurchaseEventArray)[kind].get() : nullptr;
  if (popup == nullptr) return;
  if (eng::Object* check = popup->find("FirstCharge/Check")) check->set_active(false);
  eng::Object* close = popup->find("FirstCharge/Close");
  if (auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr) {
    // Cleared first, so handlers do not pile up when the offer is opened again.
    button->on_click().clear();
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ClosePurchaseEvent", PurchaseEvent::FirstPack);
    // Added as a second handler beside the one that closes the offer, so one click does both.
    if (actionvalue != "Destory") PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", ProcessButtonCorePart::UI_STATE::lobby);
  }
  BackKeyManager::SetBackKeyAction(close);
}
