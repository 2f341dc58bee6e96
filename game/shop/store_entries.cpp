// The states that enter a store: the VIP grade store, the coupon popup and the point store.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;

}  // namespace

// Has no screen object of its own to return: the store part does the work in changestore, hence
// nullptr. The action value is ignored.
eng::Object* ProcessButtonVipStorePart::Build_vipGradeStore(std::string /*actionvalue*/) {
  PartOf<ProcessButtonStorePart>(*this).changestore(1, 1);
  return nullptr;
}

eng::Object* ProcessButtonPackageStorePart::Build_AmericanoCoupon(std::string /*actionvalue*/) {
  OpenAmericanoCouponPopup(false);
  return nullptr;
}

// Unlike the two states above, this one returns the screen it builds, or nullptr when the prefab
// gives no object.
eng::Object* ProcessButtonPointStorePart::Build_pointStore(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  // The screens part holds the new object, and the plain pointer used below is read back from it.
  PartOf<ProcessButtonScreensPart>(self).PointStore = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/PointStore");
  SoundManager::Instance().Play(SoundType::BGM_EventLobby);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).PointStore.get();
  if (store == nullptr) return nullptr;
  eng::Object* close = store->find("BtnClose");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  // The back key gets the same button as the click event above, so both ways out lead to the
  // WorldMap state.
  BackKeyManager::SetBackKeyAction(close);
  const playerinfo* game = Player();
  // Without player data both balances show as 0, and the screen still opens. A label the prefab
  // lacks is skipped below.
  const int64_t coin = game != nullptr ? game->Data_int[Int::pointCoin] : 0;
  const int64_t mileage = game != nullptr ? game->Data_int[Int::Coinmileage] : 0;
  if (auto* label = store->find<eng::ui::Label>("IconCoinbg/CurrentCoin")) label->set_text(std::to_string(coin));
  if (auto* label = store->find<eng::ui::Label>("IconMileageCoinbg/Currentmileage")) {
    label->set_text(std::to_string(mileage));
  }
  return store;
}
