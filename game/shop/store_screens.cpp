// The store, the summon store and the dark-stone store the lobby's menus open.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/request_kinds.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

}  // namespace

// Decides where the store's close button leads. A non-empty action value wins; otherwise the state
// the player came from decides, with special cases for states that are not simply reopened.
void ProcessButtonStorePart::BindStoreClose(eng::Object* close, const std::string& actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  if (!actionvalue.empty()) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionvalue, UI::lobby));
    return;
  }
  switch (PartOf<ProcessButtonCorePart>(self).LastUIState) {
    case UI::rankingeventplay:
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClcik_mainEventPlay");
      break;
    // The store's own banner opens the first-charge screen, so returning there would send the
    // player back and forth between the two. Closing goes to the lobby instead.
    case UI::firstcharge:
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
      break;
    // The way back is a server request, not a plain screen change.
    case UI::pvplobby:
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "sendtotalpacket", T::enterpvp, std::string("1"), std::string());
      break;
    default:
      // The state is read now, while the screen is being built, so later changes to LastUIState do
      // not alter where this button leads.
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", PartOf<ProcessButtonCorePart>(self).LastUIState);
      break;
  }
}

eng::Object* ProcessButtonStorePart::Build_store(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  auto& slot = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(ProcessButtonCorePart::eMenuTap::store)];
  // Stored in the slot before loadstore runs, because loadstore finds the screen through that same
  // slot and would otherwise draw into the old one or nothing.
  slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MenuTap/Store");
  // Opens on the normal store, whichever tab was showing before; the section inside it is still
  // the remembered one.
  loadstore(4);
  PartOf<ProcessButtonVipPart>(*this).UpdateVipTotalCrystal();
  eng::Object* screen = slot.get();
  if (screen == nullptr) return nullptr;
  const char* tabs[] = {"Tab/ProductMenu/Vip", "Tab/ProductMenu/Event", "Tab/ProductMenu/Package",
                        "Tab/ProductMenu/normal"};
  // Tab numbers start at 1 and must match the cases in loadstore.
  for (int32_t tab = 1; tab <= 4; ++tab) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find(tabs[tab - 1]), "OnClickStore", tab);
  eng::Object* close = screen->find("Tab/Close");
  BindStoreClose(close, actionvalue);
  // The back key is tied to the close button, so it follows whatever destination BindStoreClose
  // chose.
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::store);
  return screen;
}

void ProcessButtonStorePart::OnClickStore(int32_t tab) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  loadstore(tab);
}

// Sends the sale reset request before the screen is drawn, and reads the screen object only after
// ShowVipStore has run.
eng::Object* ProcessButtonVipStorePart::Build_vipstore(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::ResetGachaSale, "", "", "", false);
  ShowVipStore(std::move(actionvalue));
  return PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
}

// The action value is ignored: the close button leads to the lobby from wherever the screen was
// opened. If the prefab gives no object, nothing is bound and null is returned.
eng::Object* ProcessButtonStorePart::Build_darkstonestore(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).darkstonestoreobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/DarkStore");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).darkstonestoreobj.get();
  if (screen != nullptr) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Container/Sprite"), "delayChangeUI", eng::ui::Arg{}, UI::lobby);
  }
  return screen;
}
