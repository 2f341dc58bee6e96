/*
 * Plugs the shop into a FeatureRegistry that the caller passes in. The one function appends shop
 * rows to the registry's shared lists and fills its single slots, and the shop's screens, timed
 * work and reply handling are then reached through those entries. The lambdas capture nothing:
 * each gets the ProcessButton or the handler table as an argument and finds the part it needs at
 * call time. List rows join whatever is already there, while a slot such as
 * calls.OpenFirstChargeOffer holds one value, so a later assignment replaces it.
 */
#include "game/net/header/header_case_rows.h"
#include "game/shop/first_charge_offer.h"
#include "game/shop/game_manager_shop_header_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_parts.h"
#include "game/shop/shop_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/show_reaction_steps.h"

// Appends without looking for rows already present, so a second call on the same registry would
// add every list row twice. In the state rows, pointStore is the only one that names a packet
// type, pointStoreList; the reply case for that same packet type is added with the header cases at
// the end, so the two belong together when either changes.
void RegisterShop(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::ShopRecordKinds());
  registry.confirmKinds.push_back(askcontent::ShopConfirmKinds());
  // The returned view points at a constexpr table with static storage, so it stays valid after
  // this function returns. Its gachaitem row ends in buyitem(7), and its gachaitem10 row in
  // buyitem(11) when the parameter is "1" and in buyitem(8) otherwise.
  registry.waitKinds.push_back(waitkinds::ShopWaitKinds());
  // The key is the enum value cast to int32_t; the function is stored by address and does not run
  // here.
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::viplevelup), &replies::ShowVipLevelUp});
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::store, &Run<&ProcessButtonStorePart::Build_store>),
    Case(S::vipstore, &Run<&ProcessButtonVipStorePart::Build_vipstore>),
    Case(S::darkstonestore, &Run<&ProcessButtonStorePart::Build_darkstonestore>),
    Case(S::dailypackage, &Run<&ProcessButtonDailyChargePart::Build_dailypackage>, "MainNameTab/Close"),
    Case(S::diapackage, &Run<&ProcessButtonDiaStorePart::Build_diapackage>, "MainNameTab/Close"),
    Case(S::monthevent, &Run<&ProcessButtonPurchaseEventPart::Build_monthevent>),
    Case(S::montheventS, &Run<&ProcessButtonPurchaseEventPart::Build_montheventS>),
    Case(S::firstcharge, &Run<&ProcessButtonPurchaseEventPart::Build_firstcharge>, "FirstCharge/Close"),
    Case(S::GoodPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_GoodPantiPackage>, "Name/Close"),
    Case(S::BadPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_BadPantiPackage>),
    Case(S::StrongPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_StrongPantiPackage>, "Name/Close"),
    Case(S::LunchPackage, &Run<&ProcessButtonPurchaseEventPart::Build_LunchPackage>, "Name/Close"),
    Case(S::RealPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_RealPantiPackage>, "Name/Close"),
    Case(S::RamenPackage, &Run<&ProcessButtonPurchaseEventPart::Build_RamenPackage>, "Close"),
    Case(S::UdonPackage, &Run<&ProcessButtonPurchaseEventPart::Build_UdonPackage>, "Close"),
    Case(S::dailyPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_dailyPantiPackage>),
    Case(S::ThanksgivingPackage, &Run<&ProcessButtonPurchaseEventPart::Build_ThanksgivingPackage>),
    Case(S::vipGradeStore, &Run<&ProcessButtonVipStorePart::Build_vipGradeStore>),
    Case(S::chaoscubepackage, &Run<&ProcessButtonPurchaseEventPart::Build_chaoscubepackage>),
    Case(S::AmericanoCoupon, &Run<&ProcessButtonPackageStorePart::Build_AmericanoCoupon>),
    Case(S::AdminPackage, &Run<&ProcessButtonPremiumStorePart::Build_AdminPackage>),
    Case(S::PurePantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_PurePantiPackage>, "Name/Close"),
    Case(S::pointStore, &Run<&ProcessButtonPointStorePart::Build_pointStore>, {}, T::pointStoreList),
    Case(S::TPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_TPantiPackage>, "Name/Close"),
    Case(S::PeperoPackage, &Run<&ProcessButtonPurchaseEventPart::Build_PeperoPackage>),
    Case(S::SilverPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_SilverPantiPackage>, "Name/Close"),
    Case(S::MiniPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_MiniPantiPackage>, "Name/Close"),
    Case(S::CubeDiscount, &Run<&ProcessButtonPurchaseEventPart::Build_CubeDiscount>),
    Case(S::ResetPackage, &Run<&ProcessButtonPurchaseEventPart::Build_ResetPackage>, "TopTitle/Close"),
    Case(S::AlwaysPackage, &Run<&ProcessButtonPurchaseEventPart::Build_AlwaysPackage>, "FirstCharge/Close"),
    Case(S::CopperPantiPackage, &Run<&ProcessButtonPurchaseEventPart::Build_CopperPantiPackage>, "Name/Close"),
    Case(S::RotationPackage, &Run<&ProcessButtonPackagePagesPart::Build_RotationPackage>),
    Case(S::PowerMonthPackage, &Run<&ProcessButtonPackagePagesPart::Build_PowerMonthPackage>),
    Case(S::SubEventRotationPackage, &Run<&ProcessButtonPackagePagesPart::Build_SubEventRotationPackage>),
    Case(S::PackageStore, &Run<&ProcessButtonPackageStorePart::Build_PackageStore>),
    Case(S::GrowthPowerPackage, &Run<&ProcessButtonPackagePagesPart::Build_GrowthPowerPackage>),
    Case(S::ZeroPackageDia, &Run<&ProcessButtonPackagePagesPart::Build_ZeroPackageDia>),
    Case(S::ZeroPackageCash, &Run<&ProcessButtonPackagePagesPart::Build_ZeroPackageCash>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {30, {"UpdateVipMileage",
            [](P& p, const Frame& s) { PartOf<ProcessButtonVipStorePart>(p).UpdateVipMileage(s.dt); }}});
  // The leading number is the place in the frame: 80 lies between the mileage section at 30 and
  // the icon section at 140, with unused numbers left on both sides. This section works from the
  // clock value now, while the mileage section takes the frame's dt.
  registry.frameSections.push_back(
      {80, {"UpdateVipStoreWeek",
            [](P& p, const Frame& s) { PartOf<ProcessButtonVipStorePart>(p).UpdateVipStoreWeek(s.now); }}});
  // Needs nothing from the frame step, so that parameter stays unnamed.
  registry.frameSections.push_back(
      {140, {"UpdatePurchaseIcons",
            [](P& p, const Frame&) { PartOf<ProcessButtonPurchaseIconsPart>(p).UpdatePurchaseIcons(); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {30, {"TickDailyPackages",
            [](P& p, const Second& s) { PartOf<ProcessButtonDailyChargePart>(p).TickDailyPackages(s.now); }}});
  // Places here count within the once-a-second list only, so the 30 of TickDailyPackages does not
  // compete with the 30 of UpdateVipMileage in the frame list.
  registry.secondSections.push_back(
      {110, {"TickDiaPackages",
            [](P& p, const Second& s) { PartOf<ProcessButtonDiaStorePart>(p).TickDiaPackages(s.now); }}});
  registry.calls.OpenFirstChargeOffer = &OpenFirstChargeOffer;
  // Stores a callback instead of binding now, because the handler table only arrives as the
  // callback's argument. Both parts bind into that same table, the shop part first.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonShopPart::BindHandlers(table);
    ProcessButtonPackageOffersPart::BindHandlers(table);
  });
  // Hands out the address of the part's own list, so a reader sees its current contents without a
  // copy. The pointer is good only for as long as that part lives.
  registry.redDots.lobbyPackages = [](ProcessButton& p) { return &PartOf<ProcessButtonPremiumStorePart>(p).LobbypackageList; };
  registry.popups.loadStore = [](ProcessButton& p, int32_t tab) { PartOf<ProcessButtonStorePart>(p).loadstore(tab); };
  // Both numbers are fixed here, so the caller passes only the ProcessButton: store 4 is loaded
  // first, then the store tab is changed to 1.
  registry.requests.openDailyPackageStore = [](ProcessButton& p) {
    PartOf<ProcessButtonStorePart>(p).loadstore(4);
    PartOf<ProcessButtonStorePart>(p).changestoretab(1);
  };
  registry.navigation.closePurchaseEventAll = [](ProcessButton& p) { PartOf<ProcessButtonPurchaseEventPart>(p).ClosePurchaseEventAll(); };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerShopHeaderPart, PT_buyitem),
    GC_HEADER_CASE(GameManagerShopHeaderPart, PT_billing_checkinit),
    GC_HEADER_CASE(GameManagerShopHeaderPart, PT_billing_checkbill),
    GC_TOTALPACKET_CASE(GameManagerShopHeaderPart, CheckGachaMileageAvailable),
    GC_TOTALPACKET_CASE(GameManagerShopHeaderPart, GetGachGirlLIst),
    GC_TOTALPACKET_CASE(GameManagerShopHeaderPart, pointStoreList),
    GC_TOTALPACKET_CASE(GameManagerShopHeaderPart, buyPointStore),
    GC_TOTALPACKET_CASE(GameManagerShopHeaderPart, VipStoreItemList),
  });
}
