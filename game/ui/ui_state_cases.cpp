#include "game/ui/ui_state_cases.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "engine/core/object.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_items_part.h"
#include "game/lobby/process_button_album_part.h"
#include "game/lobby/process_button_background_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using S = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

template <class Part>
Part OwnerOf(eng::Object* (Part::*)(std::string));

// Calls a part's build on that part itself: through the controller, g++ 12 at -O2 sees the
// base-class member pointer as type punning.
template <auto Method>
eng::Object* Run(ProcessButton& ui, std::string actionvalue) {
  using Part = decltype(OwnerOf(Method));
  Part& part = PartOf<Part>(ui);
  return (part.*Method)(std::move(actionvalue));
}

constexpr UIStateCase Case(S state, UIStateCase::Build build, std::string_view backKey = {},
                           T request = T::None, bool ProcessButtonCorePart::*lobbyRecheck = nullptr) {
  return UIStateCase{state, build, backKey, request, lobbyRecheck};
}

// Written once: which feature builds each state, and the shared endings of the states that
// use them. A test pins that every state is here once.
const std::array<UIStateCase, ProcessButtonCorePart::kLastUIState> kCases{
    Case(S::relation, &Run<&ProcessButtonItemsPart::Build_relation>),
    Case(S::item, &Run<&ProcessButtonItemsPart::Build_item>),
    Case(S::item2, &Run<&ProcessButtonItemsPart::Build_item2>),
    Case(S::adventure, &Run<&ProcessButtonWorldmapPart::Build_adventure>),
    Case(S::Guild, &Run<&ProcessButtonGuildPart::Build_Guild>),
    Case(S::store, &Run<&ProcessButtonShopPart::Build_store>),
    Case(S::searching, &Run<&ProcessButtonGirlsPart::Build_searching>),
    Case(S::introduction, &Run<&ProcessButtonLobbyPart::Build_introduction>),
    Case(S::facegram, &Run<&ProcessButtonAlbumPart::Build_facegram>),
    Case(S::lobby, &Run<&ProcessButtonSwitchPart::Build_lobby>),
    Case(S::NormalGirlList, &Run<&ProcessButtonLobbyPart::Build_NormalGirlList>),
    Case(S::SpecialGirlList, &Run<&ProcessButtonLobbyPart::Build_SpecialGirlList>),
    Case(S::memorypieces, &Run<&ProcessButtonItemsPart::Build_memorypieces>),
    Case(S::vipstore, &Run<&ProcessButtonShopPart::Build_vipstore>),
    Case(S::girldetail, &Run<&ProcessButtonGirlsPart::Build_girldetail>),
    Case(S::date, &Run<&ProcessButtonGirlsPart::Build_date>),
    Case(S::Fedex, &Run<&ProcessButtonGuildPart::Build_Fedex>),
    Case(S::searchchoice, &Run<&ProcessButtonGirlsPart::Build_searchchoice>),
    Case(S::tutorial, &Run<&ProcessButtonTutorialPart::Build_tutorial>),
    Case(S::dailyreward, &Run<&ProcessButtonLobbyPart::Build_dailyreward>),
    Case(S::achieve, &Run<&ProcessButtonLobbyPart::Build_achieve>),
    Case(S::ranking, &Run<&ProcessButtonPvpPart::Build_ranking>),
    Case(S::pvplobby, &Run<&ProcessButtonPvpPart::Build_pvplobby>),
    Case(S::pvpfight, nullptr),
    Case(S::darkstonestore, &Run<&ProcessButtonShopPart::Build_darkstonestore>),
    Case(S::setup, &Run<&ProcessButtonSetupPart::Build_setup>),
    Case(S::worldboss, nullptr),
    Case(S::dailypackage, &Run<&ProcessButtonShopPart::Build_dailypackage>, "MainNameTab/Close"),
    Case(S::rankingevent, &Run<&ProcessButtonEventsPart::Build_rankingevent>, {}, T::None,
         &ProcessButtonCorePart::bRankingeventLobbyReddotCheck),
    Case(S::rankingeventplay, &Run<&ProcessButtonEventsPart::Build_rankingeventplay>, "Close"),
    Case(S::rankingeventreward, &Run<&ProcessButtonEventsPart::Build_rankingeventreward>),
    Case(S::darkgirl, nullptr),
    Case(S::DimentionCrack, &Run<&ProcessButtonWorldmapPart::Build_DimentionCrack>),
    Case(S::CombatSelect, &Run<&ProcessButtonPvpPart::Build_CombatSelect>),
    Case(S::diapackage, &Run<&ProcessButtonShopPart::Build_diapackage>, "MainNameTab/Close"),
    Case(S::rankingevent2, &Run<&ProcessButtonEventsPart::Build_rankingevent2>),
    Case(S::rankingevent3, &Run<&ProcessButtonEventsPart::Build_rankingevent3>),
    Case(S::rankingeventreward2, &Run<&ProcessButtonEventsPart::Build_rankingeventreward2>),
    Case(S::rankingeventreward3, &Run<&ProcessButtonEventsPart::Build_rankingeventreward3>),
    Case(S::monthevent, &Run<&ProcessButtonShopPart::Build_monthevent>),
    Case(S::montheventS, &Run<&ProcessButtonShopPart::Build_montheventS>),
    Case(S::rewardlastevent, nullptr, {}, T::rewardlastevent),
    Case(S::firstcharge, &Run<&ProcessButtonShopPart::Build_firstcharge>, "FirstCharge/Close"),
    Case(S::GoodPantiPackage, &Run<&ProcessButtonShopPart::Build_GoodPantiPackage>, "Name/Close"),
    Case(S::BadPantiPackage, &Run<&ProcessButtonShopPart::Build_BadPantiPackage>),
    Case(S::StrongPantiPackage, &Run<&ProcessButtonShopPart::Build_StrongPantiPackage>, "Name/Close"),
    Case(S::LunchPackage, &Run<&ProcessButtonShopPart::Build_LunchPackage>, "Name/Close"),
    Case(S::RealPantiPackage, &Run<&ProcessButtonShopPart::Build_RealPantiPackage>, "Name/Close"),
    Case(S::RamenPackage, &Run<&ProcessButtonShopPart::Build_RamenPackage>, "Close"),
    Case(S::LegendGirlDungeonMenu, &Run<&ProcessButtonWorldmapPart::Build_LegendGirlDungeonMenu>),
    Case(S{51}, nullptr),
    Case(S{52}, nullptr),
    Case(S{53}, nullptr),
    Case(S{54}, nullptr),
    Case(S{55}, nullptr),
    Case(S{56}, nullptr),
    Case(S::SpecialGirlEvent, &Run<&ProcessButtonWorldmapPart::Build_SpecialGirlEvent>),
    Case(S::HanRiverPicnicMain, &Run<&ProcessButtonWorldmapPart::Build_HanRiverPicnicMain>),
    Case(S::UdonPackage, &Run<&ProcessButtonShopPart::Build_UdonPackage>, "Close"),
    Case(S::WorldMap, &Run<&ProcessButtonWorldmapPart::Build_WorldMap>),
    Case(S::StudyRoom, &Run<&ProcessButtonStudyRoomPart::Build_StudyRoom>),
    Case(S::PeriodEvent, &Run<&ProcessButtonEventsPart::Build_PeriodEvent>),
    Case(S::PeriodEventDetail, &Run<&ProcessButtonEventsPart::Build_PeriodEventDetail>),
    Case(S::DirtyFight, nullptr, {}, T::DirtyFightMainInfo),
    Case(S::DirtyFightPvP, &Run<&ProcessButtonWorldmapPart::Build_DirtyFightPvP>),
    Case(S::dailyPantiPackage, &Run<&ProcessButtonShopPart::Build_dailyPantiPackage>),
    Case(S::freeFightPackage, nullptr),
    Case(S::freeFightSpecialPackage, nullptr),
    Case(S::illustration, &Run<&ProcessButtonItemsPart::Build_illustration>),
    Case(S::ThanksgivingPackage, &Run<&ProcessButtonShopPart::Build_ThanksgivingPackage>),
    Case(S::ChaosCube, &Run<&ProcessButtonChaosCubePart::Build_ChaosCube>),
    Case(S::rankingevent4, &Run<&ProcessButtonEventsPart::Build_rankingevent4>),
    Case(S::rankingevent5, &Run<&ProcessButtonEventsPart::Build_rankingevent5>),
    Case(S::rankingevent6, &Run<&ProcessButtonEventsPart::Build_rankingevent6>),
    Case(S::rankingeventreward4, &Run<&ProcessButtonEventsPart::Build_rankingeventreward4>),
    Case(S::rankingeventreward5, &Run<&ProcessButtonEventsPart::Build_rankingeventreward5>),
    Case(S::rankingeventreward6, &Run<&ProcessButtonEventsPart::Build_rankingeventreward6>),
    Case(S::vipGradeStore, &Run<&ProcessButtonShopPart::Build_vipGradeStore>),
    Case(S::GuildMembersContribution, nullptr),
    Case(S::subRankingEvent, &Run<&ProcessButtonEventsPart::Build_subRankingEvent>),
    Case(S::chaoscubepackage, &Run<&ProcessButtonShopPart::Build_chaoscubepackage>),
    Case(S::noticemessage, nullptr, {}, T::noticemessage),
    Case(S::AmericanoCoupon, &Run<&ProcessButtonShopPart::Build_AmericanoCoupon>),
    Case(S::mysteryDungeon, &Run<&ProcessButtonWorldmapPart::Build_mysteryDungeon>),
    Case(S::Title, &Run<&ProcessButtonItemsPart::Build_Title>),
    Case(S::AdminPackage, &Run<&ProcessButtonShopPart::Build_AdminPackage>),
    Case(S::PurePantiPackage, &Run<&ProcessButtonShopPart::Build_PurePantiPackage>, "Name/Close"),
    Case(S::market, &Run<&ProcessButtonMiniGamePart::Build_market>),
    Case(S::rankingevent7, &Run<&ProcessButtonEventsPart::Build_rankingevent7>),
    Case(S::rankingeventreward7, &Run<&ProcessButtonEventsPart::Build_rankingeventreward7>),
    Case(S::pvpTotalLobby, &Run<&ProcessButtonPvpPart::Build_pvpTotalLobby>),
    Case(S::BackGround, &Run<&ProcessButtonBackgroundPart::Build_BackGround>),
    Case(S::pointStore, &Run<&ProcessButtonShopPart::Build_pointStore>, {}, T::pointStoreList),
    Case(S::rankingevent8, &Run<&ProcessButtonEventsPart::Build_rankingevent8>),
    Case(S::rankingeventreward8, &Run<&ProcessButtonEventsPart::Build_rankingeventreward8>),
    Case(S::DirtyFightTotal, nullptr, {}, T::DirtyFightTotalMainInfo),
    Case(S::DirtyFightTotalEnter, &Run<&ProcessButtonWorldmapPart::Build_DirtyFightTotalEnter>, {},
         T::DirtyFightTotalEnter),
    Case(S::TPantiPackage, &Run<&ProcessButtonShopPart::Build_TPantiPackage>, "Name/Close"),
    Case(S::PeperoPackage, &Run<&ProcessButtonShopPart::Build_PeperoPackage>),
    Case(S::HallofFame, &Run<&ProcessButtonPvpPart::Build_HallofFame>, {}, T::HallofFame),
    Case(S::rankingevent9, &Run<&ProcessButtonEventsPart::Build_rankingevent9>),
    Case(S::rankingeventreward9, &Run<&ProcessButtonEventsPart::Build_rankingeventreward9>),
    Case(S::rankingevent10, &Run<&ProcessButtonEventsPart::Build_rankingevent10>),
    Case(S::rankingeventreward10, &Run<&ProcessButtonEventsPart::Build_rankingeventreward10>),
    Case(S::OnePunchRanking, &Run<&ProcessButtonPvpPart::Build_OnePunchRanking>, {}, T::OnePunchRanking),
    Case(S::OnePunchRankingReward, &Run<&ProcessButtonPvpPart::Build_OnePunchRankingReward>, {},
         T::OnePunchRankingInReward),
    Case(S::OnePunchSelectGirl, &Run<&ProcessButtonPvpPart::Build_OnePunchSelectGirl>, {}, T::OnePunchSelectGirl),
    Case(S::GirlMyth, &Run<&ProcessButtonGirlsPart::Build_GirlMyth>),
    Case(S::SilverPantiPackage, &Run<&ProcessButtonShopPart::Build_SilverPantiPackage>, "Name/Close"),
    Case(S::MiniPantiPackage, &Run<&ProcessButtonShopPart::Build_MiniPantiPackage>, "Name/Close"),
    Case(S::CubeDiscount, &Run<&ProcessButtonShopPart::Build_CubeDiscount>),
    Case(S::coffeehouse, nullptr, {}, T::getCoffeeHouseInfo),
    Case(S::costumeStore, &Run<&ProcessButtonWorldmapPart::Build_costumeStore>),
    Case(S::ResetPackage, &Run<&ProcessButtonShopPart::Build_ResetPackage>, "TopTitle/Close"),
    Case(S::AlwaysPackage, &Run<&ProcessButtonShopPart::Build_AlwaysPackage>, "FirstCharge/Close"),
    Case(S::getSubRankingEvent, &Run<&ProcessButtonEventsPart::Build_getSubRankingEvent>, {}, T::getSubRankingEvent,
         &ProcessButtonCorePart::bSubRankingeventLobbyReddotCheck),
    Case(S::Contest, &Run<&ProcessButtonPvpPart::Build_Contest>, {}, T::ContestRewardReddot),
    Case(S::FAQ, &Run<&ProcessButtonEventsPart::Build_FAQ>),
    Case(S::Supply, &Run<&ProcessButtonLobbyPart::Build_Supply>),
    Case(S::MyInfo, &Run<&ProcessButtonSupplyPart::Build_MyInfo>),
    Case(S::AttendanceReward, &Run<&ProcessButtonEventsPart::Build_AttendanceReward>),
    Case(S::CopperPantiPackage, &Run<&ProcessButtonShopPart::Build_CopperPantiPackage>, "Name/Close"),
    Case(S::MysteryDungeonSummonActBossPopUp, nullptr),
    Case(S::RotationPackage, &Run<&ProcessButtonShopPart::Build_RotationPackage>),
    Case(S::PowerMonthPackage, &Run<&ProcessButtonShopPart::Build_PowerMonthPackage>),
    Case(S::SubEventRotationPackage, &Run<&ProcessButtonShopPart::Build_SubEventRotationPackage>),
    Case(S::PackageStore, &Run<&ProcessButtonShopPart::Build_PackageStore>),
    Case(S::GrowthPowerPackage, &Run<&ProcessButtonShopPart::Build_GrowthPowerPackage>),
    Case(S::ServerOpenEvent, &Run<&ProcessButtonEventsPart::Build_ServerOpenEvent>),
    Case(S::ZeroPackageDia, &Run<&ProcessButtonShopPart::Build_ZeroPackageDia>),
    Case(S::ZeroPackageCash, &Run<&ProcessButtonShopPart::Build_ZeroPackageCash>),
};

// The states whose screen only reaches a seam: switching to one would hide the shown
// screen and show nothing, so the switch leaves it. Building a screen deletes its line.
constexpr S kScreensNotBuilt[] = {
    S::DirtyFightPvP,
    S::DirtyFightTotalEnter,
    S::LegendGirlDungeonMenu,
    S::AmericanoCoupon,
};

}  // namespace

namespace ui {

std::span<const ProcessButtonCorePart::UI_STATE> ScreensNotBuilt() { return kScreensNotBuilt; }

bool ScreenBuilt(ProcessButtonCorePart::UI_STATE state) {
  return std::find(std::begin(kScreensNotBuilt), std::end(kScreensNotBuilt), state) == std::end(kScreensNotBuilt);
}

std::span<const UIStateCase> UIStateCases() { return kCases; }

const UIStateCase* FindUIStateCase(ProcessButtonCorePart::UI_STATE state) {
  const auto n = static_cast<int32_t>(state);
  if (n < 1 || n > ProcessButtonCorePart::kLastUIState) return nullptr;
  return &kCases[static_cast<std::size_t>(n - 1)];
}

}  // namespace ui
