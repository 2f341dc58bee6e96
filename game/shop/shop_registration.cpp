#include "game/shop/first_charge_offer.h"
#include "game/shop/process_button_shop_parts.h"
#include "game/shop/shop_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/ui/show_reaction_steps.h"
#include "game/ui/process_button_core_part.h"

void RegisterShop(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::ShopRecordKinds());
  registry.confirmKinds.push_back(askcontent::ShopConfirmKinds());
  registry.waitKinds.push_back(waitkinds::ShopWaitKinds());
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::viplevelup), &replies::ShowVipLevelUp});
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::store, &Run<&ProcessButtonShopPart::Build_store>),
    Case(S::vipstore, &Run<&ProcessButtonShopPart::Build_vipstore>),
    Case(S::darkstonestore, &Run<&ProcessButtonShopPart::Build_darkstonestore>),
    Case(S::dailypackage, &Run<&ProcessButtonShopPart::Build_dailypackage>, "MainNameTab/Close"),
    Case(S::diapackage, &Run<&ProcessButtonShopPart::Build_diapackage>, "MainNameTab/Close"),
    Case(S::monthevent, &Run<&ProcessButtonShopPart::Build_monthevent>),
    Case(S::montheventS, &Run<&ProcessButtonShopPart::Build_montheventS>),
    Case(S::firstcharge, &Run<&ProcessButtonShopPart::Build_firstcharge>, "FirstCharge/Close"),
    Case(S::GoodPantiPackage, &Run<&ProcessButtonShopPart::Build_GoodPantiPackage>, "Name/Close"),
    Case(S::BadPantiPackage, &Run<&ProcessButtonShopPart::Build_BadPantiPackage>),
    Case(S::StrongPantiPackage, &Run<&ProcessButtonShopPart::Build_StrongPantiPackage>, "Name/Close"),
    Case(S::LunchPackage, &Run<&ProcessButtonShopPart::Build_LunchPackage>, "Name/Close"),
    Case(S::RealPantiPackage, &Run<&ProcessButtonShopPart::Build_RealPantiPackage>, "Name/Close"),
    Case(S::RamenPackage, &Run<&ProcessButtonShopPart::Build_RamenPackage>, "Close"),
    Case(S::UdonPackage, &Run<&ProcessButtonShopPart::Build_UdonPackage>, "Close"),
    Case(S::dailyPantiPackage, &Run<&ProcessButtonShopPart::Build_dailyPantiPackage>),
    Case(S::ThanksgivingPackage, &Run<&ProcessButtonShopPart::Build_ThanksgivingPackage>),
    Case(S::vipGradeStore, &Run<&ProcessButtonShopPart::Build_vipGradeStore>),
    Case(S::chaoscubepackage, &Run<&ProcessButtonShopPart::Build_chaoscubepackage>),
    Case(S::AmericanoCoupon, &Run<&ProcessButtonShopPart::Build_AmericanoCoupon>),
    Case(S::AdminPackage, &Run<&ProcessButtonShopPart::Build_AdminPackage>),
    Case(S::PurePantiPackage, &Run<&ProcessButtonShopPart::Build_PurePantiPackage>, "Name/Close"),
    Case(S::pointStore, &Run<&ProcessButtonShopPart::Build_pointStore>, {}, T::pointStoreList),
    Case(S::TPantiPackage, &Run<&ProcessButtonShopPart::Build_TPantiPackage>, "Name/Close"),
    Case(S::PeperoPackage, &Run<&ProcessButtonShopPart::Build_PeperoPackage>),
    Case(S::SilverPantiPackage, &Run<&ProcessButtonShopPart::Build_SilverPantiPackage>, "Name/Close"),
    Case(S::MiniPantiPackage, &Run<&ProcessButtonShopPart::Build_MiniPantiPackage>, "Name/Close"),
    Case(S::CubeDiscount, &Run<&ProcessButtonShopPart::Build_CubeDiscount>),
    Case(S::ResetPackage, &Run<&ProcessButtonShopPart::Build_ResetPackage>, "TopTitle/Close"),
    Case(S::AlwaysPackage, &Run<&ProcessButtonShopPart::Build_AlwaysPackage>, "FirstCharge/Close"),
    Case(S::CopperPantiPackage, &Run<&ProcessButtonShopPart::Build_CopperPantiPackage>, "Name/Close"),
    Case(S::RotationPackage, &Run<&ProcessButtonShopPart::Build_RotationPackage>),
    Case(S::PowerMonthPackage, &Run<&ProcessButtonShopPart::Build_PowerMonthPackage>),
    Case(S::SubEventRotationPackage, &Run<&ProcessButtonShopPart::Build_SubEventRotationPackage>),
    Case(S::PackageStore, &Run<&ProcessButtonShopPart::Build_PackageStore>),
    Case(S::GrowthPowerPackage, &Run<&ProcessButtonShopPart::Build_GrowthPowerPackage>),
    Case(S::ZeroPackageDia, &Run<&ProcessButtonShopPart::Build_ZeroPackageDia>),
    Case(S::ZeroPackageCash, &Run<&ProcessButtonShopPart::Build_ZeroPackageCash>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {30, {"UpdateVipMileage",
            [](P& p, const Frame& s) { PartOf<ProcessButtonShopPart>(p).UpdateVipMileage(s.dt); }}});
  registry.frameSections.push_back(
      {80, {"UpdateVipStoreWeek",
            [](P& p, const Frame& s) { PartOf<ProcessButtonShopPart>(p).UpdateVipStoreWeek(s.now); }}});
  registry.frameSections.push_back(
      {140, {"UpdatePurchaseIcons",
            [](P& p, const Frame&) { PartOf<ProcessButtonShopPart>(p).UpdatePurchaseIcons(); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {30, {"TickDailyPackages",
            [](P& p, const Second& s) { PartOf<ProcessButtonShopPart>(p).TickDailyPackages(s.now); }}});
  registry.secondSections.push_back(
      {110, {"TickDiaPackages",
            [](P& p, const Second& s) { PartOf<ProcessButtonShopPart>(p).TickDiaPackages(s.now); }}});
  registry.calls.OpenFirstChargeOffer = &OpenFirstChargeOffer;
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonShopPart::BindHandlers(table);
    ProcessButtonPackageOffersPart::BindHandlers(table);
  });
  registry.redDots.lobbyPackages = [](ProcessButton& p) { return &PartOf<ProcessButtonShopPart>(p).LobbypackageList; };
  registry.popups.loadStore = [](ProcessButton& p, int32_t tab) { PartOf<ProcessButtonShopPart>(p).loadstore(tab); };
  registry.requests.openDailyPackageStore = [](ProcessButton& p) {
    PartOf<ProcessButtonShopPart>(p).loadstore(4);
    PartOf<ProcessButtonShopPart>(p).changestoretab(1);
  };
}
