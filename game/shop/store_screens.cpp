// The store, the summon store and the dark-stone store the lobby's menus open.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/ui/process_button.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

}  // namespace

void ProcessButtonShopPart::BindStoreClose(eng::Object* close, const std::string& actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  if (!actionvalue.empty()) {
    self.AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionvalue, UI::lobby));
    return;
  }
  switch (self.LastUIState) {
    case UI::rankingeventplay:
      self.AddOnClickEvent(close, "ChangeUIClcik_mainEventPlay");
      break;
    case UI::firstcharge:
      self.AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
      break;
    case UI::pvplobby:
      self.AddOnClickEvent(close, "sendtotalpacket", T::enterpvp, std::string("1"), std::string());
      break;
    default:
      self.AddOnClickEvent(close, "ChangeUIClick", self.LastUIState);
      break;
  }
}

eng::Object* ProcessButtonShopPart::Build_store(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  auto& slot = self.menuTapObj[static_cast<std::size_t>(ProcessButton::eMenuTap::store)];
  slot = self.GetPrefabs("MenuTap/Store");
  loadstore(4);
  UpdateVipTotalCrystal();
  eng::Object* screen = slot.get();
  if (screen == nullptr) return nullptr;
  const char* tabs[] = {"Tab/ProductMenu/Vip", "Tab/ProductMenu/Event", "Tab/ProductMenu/Package",
                        "Tab/ProductMenu/normal"};
  for (int32_t tab = 1; tab <= 4; ++tab) self.AddOnClickEvent(screen->find(tabs[tab - 1]), "OnClickStore", tab);
  eng::Object* close = screen->find("Tab/Close");
  BindStoreClose(close, actionvalue);
  BackKeyManager::SetBackKeyAction(close);
  self.UpdateTutorialEffect(UI::store);
  return screen;
}

void ProcessButtonShopPart::OnClickStore(int32_t tab) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  loadstore(tab);
}

eng::Object* ProcessButtonShopPart::Build_vipstore(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  self.sendtotalpacket3(T::ResetGachaSale, "", "", "", false);
  ShowVipStore(std::move(actionvalue));
  return nullptr;
}

eng::Object* ProcessButtonShopPart::Build_darkstonestore(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.darkstonestoreobj = self.GetPrefabs("PurchaseEvent/DarkStore");
  eng::Object* screen = self.darkstonestoreobj.get();
  if (screen != nullptr) {
    self.AddOnClickEvent(screen->find("Container/Sprite"), "delayChangeUI", eng::ui::Arg{}, UI::lobby);
  }
  return screen;
}
