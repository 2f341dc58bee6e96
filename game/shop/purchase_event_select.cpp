// One purchase-event offer opened on its own, from a lobby icon or a shortcut.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/purchase_event.h"
#include "game/shop/purchase_event_fill.h"
#include "game/shop/purchase_event_rules.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using PE = PurchaseEvent;
using Str = playerinfo::ST_characterdata_string;

bool IsSpecialPrice(PE kind) { return kind == PE::SpecialPriceMonthPackage || kind == PE::SpecialPriceHPPackage; }

}  // namespace

// Closes whatever offer is open, picks the template, turns away an ended special-price offer, then
// builds, fills and wires the popup. The old popups go first, so each early return below leaves no
// earlier offer on screen.
void ProcessButtonPurchaseEventPart::OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData) {
  eng::log_debug("ProcessButton::OpenPurchaseEventSelect({}, \"{}\")", Idx(kind), packageData);
  ProcessButton& self = ControllerOf(*this);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The array is created on first use, and the later steps index it by kind without checking
  // again.
  if (!core.PurchaseEventArray) core.PurchaseEventArray.emplace();
  for (auto& entry : *core.PurchaseEventArray) {
    if (eng::Object* old = entry.get()) old->destroy();
  }
  std::string path;
  if (kind == PE::ThanksgivingPackage) {
    const std::optional<std::string> named = purchaseevents::ThanksgivingTemplate(packageData);
    // ThanksgivingTemplate has already logged a bad name, so nothing more is said here.
    if (!named) return;
    path = *named;
  } else {
    path = std::string(purchaseevents::SelectTemplate(kind));
  }
  if (path.empty()) return;

  if (IsSpecialPrice(kind)) {
    SoundManager::Instance().Play(SoundType::Button12);
    const playerinfo* player = Player();
    // Without a player the offer text is empty, which SpecialOfferOver takes as not over, so the
    // popup opens all the same.
    const std::string offer = player == nullptr ? std::string()
                              : player->Data_string[kind == PE::SpecialPriceMonthPackage ? Str::specialPriceMonthPackage
                                                                                        : Str::specialPriceHPPackage];
    if (purchaseevents::SpecialOfferOver(offer, devicetime::Now())) {
      PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0325", "SVR_TEXT_0193", "main");
      // With every month grade held the monthly screen offers this same ended offer again:
      // it is told so, and goes on to the lobby instead of asking once more.
      if (kind == PE::SpecialPriceMonthPackage && player != nullptr && purchaseevents::AllMonthGradesOwned(*player)) {
        // Set before ChangeUI, so that the monthly screen finds the mark when the switch brings it
        // up.
        specialMonthOfferAsked = true;
      }
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::monthevent, "");
      return;
    }
  }

  eng::Object* popup = core.GetPrefabs(path);
  if (popup == nullptr) return;
  (*core.PurchaseEventArray)[static_cast<size_t>(Idx(kind))] = popup;
  // The tween is rewound before it plays, so the popup grows from its start size even if the tween
  // has already moved. The reset package opens without this step.
  if (kind != PE::ResetPackage) {
    if (auto* scale = popup->get<eng::ui::TweenScale>()) {
      scale->reset_to_beginning();
      scale->play_forward();
    }
  }
  // The filling is given only the kind and finds the popup through PurchaseEventArray, which is
  // why the popup is stored there first. Afterwards the pointer is read from the array again,
  // because the one held here may belong to a popup that the filling has closed.
  SetPurchaseEventObj(kind, false);
  // A filling that refuses its offer closes the popup.
  popup = GetPurchaseEventArray(kind);
  if (popup == nullptr) return;

  eng::Object* close = popup->try_find(purchaseevents::SelectClosePath(kind));
  if (close == nullptr) {
    eng::log_warning("purchase events: offer {} has no close button \"{}\"", Idx(kind),
                     purchaseevents::SelectClosePath(kind));
    // The popup stays open in this case, and the back key keeps the action it had before.
    return;
  }
  // Closing one of these four kinds also leads back to the lobby screen. The lambda takes kind by
  // value, because it runs long after this function has returned; self is held by reference and
  // must still exist when the button is tapped.
  if (kind == PE::RamenPackage || kind == PE::UdonPackage || IsSpecialPrice(kind)) {
    purchaseevents::BindOnly(self, close, [&self, kind] {
      PartOf<ProcessButtonPurchaseEventPart>(self).ClosePurchaseEvent(kind);
      PartOf<ProcessButtonNavigationPart>(self).ChangeUIClick(UI_STATE::lobby);
    });
  }
  // The back key taps the close button these popups really have.
  BackKeyManager::SetBackKeyAction(close);
}
