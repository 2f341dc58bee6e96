/*
 * Fills the link tables through which the lobby, girls, events and worldmap features reach the
 * shop. The lambdas capture nothing, so an entry that needs a shop part receives the ProcessButton
 * or GameManager as an argument, looks the part up at call time and forwards to it. The entries
 * are set here, so WireShopLinks has to run before they are called.
 */
#include "game/shop/shop_wiring.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "engine/ui/arg.h"
#include "game/events/events_links.h"
#include "game/girls/girls_links.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/limited_goods.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_purchase_icons_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/worldmap_links.h"

// Uses plain assignments, so running it again sets the same entries once more, unlike
// RegisterShop, whose lists would grow.
void WireShopLinks() {
  LobbyLinks& lobby = LinksAboveLobby();
  // The written reference return type matters: without it the lambda would return a copy, and
  // changes made through the link would never reach the part's list.
  lobby.LobbypackageList = [](ProcessButton& ui) -> std::vector<std::string>& {
    return PartOf<ProcessButtonPremiumStorePart>(ui).LobbypackageList;
  };
  lobby.rotationCover = [](ProcessButton& ui) -> bool& { return PartOf<ProcessButtonPurchaseIconsPart>(ui).rotationCover; };
  lobby.SoldOut = [](std::string_view bought, std::string_view most) { return shop::SoldOut(bought, most); };
  LinksAboveGirls().buyitem = [](ProcessButton& ui, int32_t buytype, std::string itemid) {
    PartOf<ProcessButtonSummonPart>(ui).buyitem(buytype, std::move(itemid));
  };
  EventsLinks& events = LinksAboveEvents();
  events.loadstore = [](ProcessButton& ui, int32_t input) { PartOf<ProcessButtonStorePart>(ui).loadstore(input); };
  events.changestoretab = [](ProcessButton& ui, int32_t type) { PartOf<ProcessButtonStorePart>(ui).changestoretab(type); };
  events.switchdiapackage = [](ProcessButton& ui, std::string tab) {
    PartOf<ProcessButtonDiaStorePart>(ui).switchdiapackage(std::move(tab));
  };
  events.diaPackagePage = [] { return eng::ui::Arg(ProcessButtonPremiumStorePart::PackagePage::diaPackage); };
  events.UpdatePeriodEventDetail = [](ProcessButton& ui, std::string SelectEvent, std::string strUpdate) {
    PartOf<ProcessButtonPackageOffersPart>(ui).UpdatePeriodEventDetail(std::move(SelectEvent), std::move(strUpdate));
  };
  WorldmapLinks& map = LinksAboveWorldmap();
  // Returns the page by value, so this entry lets the map read the selection but not change it.
  map.selectedMysteryDungeonPackagePage = [](ProcessButton& ui) {
    return PartOf<ProcessButtonPackageStorePart>(ui).selectedMysteryDungeonPackagePage;
  };
  map.SetMysteryDungeonPackage = [](ProcessButton& ui, int32_t page, bool open) {
    PartOf<ProcessButtonPackageStorePart>(ui).SetMysteryDungeonPackage(page, open);
  };
  lobby.VipStoreSalingList = [](ProcessButton& ui) -> std::string& {
    return PartOf<ProcessButtonVipStorePart>(ui).VipStoreSalingList;
  };
  lobby.OpenPurchaseEvent = [](ProcessButton& ui) { PartOf<ProcessButtonPurchaseEventPart>(ui).OpenPurchaseEvent(); };
  lobby.GetDailyChargeContinuity = [](ProcessButton& ui) { PartOf<ProcessButtonDailyChargePart>(ui).GetDailyChargeContinuity(); };
  // Hands over at most one level-up per call, taken from the front of the queue. With two waiting,
  // two calls give a value and the third gives nullopt.
  lobby.nextVipLevelUp = [](GameManager& game) -> std::optional<LobbyLinks::VipLevelUp> {
    auto& queue = PartOf<GameManagerShopPart>(game).vipLevelUpQueue;
    if (queue.empty()) return std::nullopt;
    // Has to be a copy: pop_front destroys the queued element, and its fields are read after that.
    const GameManagerShopPart::VIPLevelUp levelUp = queue.front();
    queue.pop_front();
    return LobbyLinks::VipLevelUp{levelUp.afterLevel, levelUp.girlLevel};
  };
}
