#include "game/ui/ui_state_cases.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "game/ui/process_button.h"

namespace {

using S = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

template <class Part>
Part PartOf(eng::Object* (Part::*)(std::string));

// Calls a part's build on that part itself: through the controller, g++ 12 at -O2 sees the
// base-class member pointer as type punning.
template <auto Method>
eng::Object* Run(ProcessButton& ui, std::string actionvalue) {
  using Part = decltype(PartOf(Method));
  Part& part = ui;
  return (part.*Method)(std::move(actionvalue));
}

constexpr UIStateCase Case(S state, UIStateCase::Build build, std::string_view backKey = {},
                           T request = T::None, bool ProcessButtonCorePart::*lobbyRecheck = nullptr) {
  return UIStateCase{state, build, backKey, request, lobbyRecheck};
}

// Written once: which feature builds each state, and the shared endings of the states that
// use them. A test pins that every state is here once.
const std::array<UIStateCase, ProcessButtonCorePart::kLastUIState> kCases{
    Case(S::relation, &Run<&ProcessButton::Build_relation>),
    Case(S::item, &Run<&ProcessButton::Build_item>),
    Case(S::item2, &Run<&ProcessButton::Build_item2>),
    Case(S::adventure, &Run<&ProcessButton::Build_adventure>),
    Case(S::Guild, &Run<&ProcessButton::Build_Guild>),
    Case(S::store, &Run<&ProcessButton::Build_store>),
    Case(S::searching, &Run<&ProcessButton::Build_searching>),
    Case(S::introduction, &Run<&ProcessButton::Build_introduction>),
    Case(S::facegram, &Run<&ProcessButton::Build_facegram>),
    Case(S::lobby, &Run<&ProcessButton::Build_lobby>),
    Case(S::NormalGirlList, &Run<&ProcessButton::Build_NormalGirlList>),
    Case(S::SpecialGirlList, &Run<&ProcessButton::Build_SpecialGirlList>),
    Case(S::memorypieces, &Run<&ProcessButton::Build_memorypieces>),
    Case(S::vipstore, &Run<&ProcessButton::Build_vipstore>),
    Case(S::girldetail, &Run<&ProcessButton::Build_girldetail>),
    Case(S::date, &Run<&ProcessButton::Build_date>),
    Case(S::Fedex, &Run<&ProcessButton::Build_Fedex>),
    Case(S::searchchoice, &Run<&ProcessButton::Build_searchchoice>),
    Case(S::tutorial, &Run<&ProcessButton::Build_tutorial>),
    Case(S::dailyreward, &Run<&ProcessButton::Build_dailyreward>),
    Case(S::achieve, &Run<&ProcessButton::Build_achieve>),
    Case(S::ranking, &Run<&ProcessButton::Build_ranking>),
    Case(S::pvplobby, &Run<&ProcessButton::Build_pvplobby>),
    Case(S::pvpfight, nullptr),
    Case(S::darkstonestore, &Run<&ProcessButton::Build_darkstonestore>),
    Case(S::setup, &Run<&ProcessButton::Build_setup>),
    Case(S::worldboss, nullptr),
    Case(S::dailypackage, &Run<&ProcessButton::Build_dailypackage>, "MainNameTab/Close"),
    Case(S::rankingevent, &Run<&ProcessButton::Build_rankingevent>, {}, T::None, &ProcessButton::bRankingeventLobbyReddotCheck),
    Case(S::rankingeventplay, &Run<&ProcessButton::Build_rankingeventplay>, "Close"),
    Case(S::rankingeventreward, &Run<&ProcessButton::Build_rankingeventreward>),
    Case(S::darkgirl, nullptr),
    Case(S::DimentionCrack, &Run<&ProcessButton::Build_DimentionCrack>),
    Case(S::CombatSelect, &Run<&ProcessButton::Build_CombatSelect>),
    Case(S::diapackage, &Run<&ProcessButton::Build_diapackage>, "MainNameTab/Close"),
    Case(S::rankingevent2, &Run<&ProcessButton::Build_rankingevent2>),
    Case(S::rankingevent3, &Run<&ProcessButton::Build_rankingevent3>),
    Case(S::rankingeventreward2, &Run<&ProcessButton::Build_rankingeventreward2>),
    Case(S::rankingeventreward3, &Run<&ProcessButton::Build_rankingeventreward3>),
    Case(S::monthevent, &Run<&ProcessButton::Build_monthevent>),
    Case(S::montheventS, &Run<&ProcessButton::Build_montheventS>),
    Case(S::rewardlastevent, nullptr, {}, T::rewardlastevent),
    Case(S::firstcharge, &Run<&ProcessButton::Build_firstcharge>, "FirstCharge/Close"),
    Case(S::GoodPantiPackage, &Run<&ProcessButton::Build_GoodPantiPackage>, "Name/Close"),
    Case(S::BadPantiPackage, &Run<&ProcessButton::Build_BadPantiPackage>),
    Case(S::StrongPantiPackage, &Run<&ProcessButton::Build_StrongPantiPackage>, "Name/Close"),
    Case(S::LunchPackage, &Run<&ProcessButton::Build_LunchPackage>, "Name/Close"),
    Case(S::RealPantiPackage, &Run<&ProcessButton::Build_RealPantiPackage>, "Name/Close"),
    Case(S::RamenPackage, &Run<&ProcessButton::Build_RamenPackage>, "Close"),
    Case(S::LegendGirlDungeonMenu, &Run<&ProcessButton::Build_LegendGirlDungeonMenu>),
    Case(S{51}, nullptr),
    Case(S{52}, nullptr),
    Case(S{53}, nullptr),
    Case(S{54}, nullptr),
    Case(S{55}, nullptr),
    Case(S{56}, nullptr),
    Case(S::SpecialGirlEvent, &Run<&ProcessButton::Build_SpecialGirlEvent>),
    Case(S::HanRiverPicnicMain, &Run<&ProcessButton::Build_HanRiverPicnicMain>),
    Case(S::UdonPackage, &Run<&ProcessButton::Build_UdonPackage>, "Close"),
    Case(S::WorldMap, &Run<&ProcessButton::Build_WorldMap>),
    Case(S::StudyRoom, &Run<&ProcessButton::Build_StudyRoom>),
    Case(S::PeriodEvent, &Run<&ProcessButton::Build_PeriodEvent>),
    Case(S::PeriodEventDetail, &Run<&ProcessButton::Build_PeriodEventDetail>),
    Case(S::DirtyFight, nullptr, {}, T::DirtyFightMainInfo),
    Case(S::DirtyFightPvP, &Run<&ProcessButton::Build_DirtyFightPvP>),
    Case(S::dailyPantiPackage, &Run<&ProcessButton::Build_dailyPantiPackage>),
    Case(S::freeFightPackage, nullptr),
    Case(S::freeFightSpecialPackage, nullptr),
    Case(S::illustration, &Run<&ProcessButton::Build_illustration>),
    Case(S::ThanksgivingPackage, &Run<&ProcessButton::Build_ThanksgivingPackage>),
    Case(S::ChaosCube, &Run<&ProcessButton::Build_ChaosCube>),
    Case(S::rankingevent4, &Run<&ProcessButton::Build_rankingevent4>),
    Case(S::rankingevent5, &Run<&ProcessButton::Build_rankingevent5>),
    Case(S::rankingevent6, &Run<&ProcessButton::Build_rankingevent6>),
    Case(S::rankingeventreward4, &Run<&ProcessButton::Build_rankingeventreward4>),
    Case(S::rankingeventreward5, &Run<&ProcessButton::Build_rankingeventreward5>),
    Case(S::rankingeventreward6, &Run<&ProcessButton::Build_rankingeventreward6>),
    Case(S::vipGradeStore, &Run<&ProcessButton::Build_vipGradeStore>),
    Case(S::GuildMembersContribution, nullptr),
    Case(S::subRankingEvent, &Run<&ProcessButton::Build_subRankingEvent>),
    Case(S::chaoscubepackage, &Run<&ProcessButton::Build_chaoscubepackage>),
    Case(S::noticemessage, nullptr, {}, T::noticemessage),
    Case(S::AmericanoCoupon, &Run<&ProcessButton::Build_AmericanoCoupon>),
    Case(S::mysteryDungeon, &Run<&ProcessButton::Build_mysteryDungeon>),
    Case(S::Title, &Run<&ProcessButton::Build_Title>),
    Case(S::AdminPackage, &Run<&ProcessButton::Build_AdminPackage>),
    Case(S::PurePantiPackage, &Run<&ProcessButton::Build_PurePantiPackage>, "Name/Close"),
    Case(S::market, &Run<&ProcessButton::Build_market>),
    Case(S::rankingevent7, &Run<&ProcessButton::Build_rankingevent7>),
    Case(S::rankingeventreward7, &Run<&ProcessButton::Build_rankingeventreward7>),
    Case(S::pvpTotalLobby, &Run<&ProcessButton::Build_pvpTotalLobby>),
    Case(S::BackGround, &Run<&ProcessButton::Build_BackGround>),
    Case(S::pointStore, &Run<&ProcessButton::Build_pointStore>, {}, T::pointStoreList),
    Case(S::rankingevent8, &Run<&ProcessButton::Build_rankingevent8>),
    Case(S::rankingeventreward8, &Run<&ProcessButton::Build_rankingeventreward8>),
    Case(S::DirtyFightTotal, nullptr, {}, T::DirtyFightTotalMainInfo),
    Case(S::DirtyFightTotalEnter, &Run<&ProcessButton::Build_DirtyFightTotalEnter>, {}, T::DirtyFightTotalEnter),
    Case(S::TPantiPackage, &Run<&ProcessButton::Build_TPantiPackage>, "Name/Close"),
    Case(S::PeperoPackage, &Run<&ProcessButton::Build_PeperoPackage>),
    Case(S::HallofFame, &Run<&ProcessButton::Build_HallofFame>, {}, T::HallofFame),
    Case(S::rankingevent9, &Run<&ProcessButton::Build_rankingevent9>),
    Case(S::rankingeventreward9, &Run<&ProcessButton::Build_rankingeventreward9>),
    Case(S::rankingevent10, &Run<&ProcessButton::Build_rankingevent10>),
    Case(S::rankingeventreward10, &Run<&ProcessButton::Build_rankingeventreward10>),
    Case(S::OnePunchRanking, &Run<&ProcessButton::Build_OnePunchRanking>, {}, T::OnePunchRanking),
    Case(S::OnePunchRankingReward, &Run<&ProcessButton::Build_OnePunchRankingReward>, {}, T::OnePunchRankingInReward),
    Case(S::OnePunchSelectGirl, &Run<&ProcessButton::Build_OnePunchSelectGirl>, {}, T::OnePunchSelectGirl),
    Case(S::GirlMyth, &Run<&ProcessButton::Build_GirlMyth>),
    Case(S::SilverPantiPackage, &Run<&ProcessButton::Build_SilverPantiPackage>, "Name/Close"),
    Case(S::MiniPantiPackage, &Run<&ProcessButton::Build_MiniPantiPackage>, "Name/Close"),
    Case(S::CubeDiscount, &Run<&ProcessButton::Build_CubeDiscount>),
    Case(S::coffeehouse, nullptr, {}, T::getCoffeeHouseInfo),
    Case(S::costumeStore, &Run<&ProcessButton::Build_costumeStore>),
    Case(S::ResetPackage, &Run<&ProcessButton::Build_ResetPackage>, "TopTitle/Close"),
    Case(S::AlwaysPackage, &Run<&ProcessButton::Build_AlwaysPackage>, "FirstCharge/Close"),
    Case(S::getSubRankingEvent, &Run<&ProcessButton::Build_getSubRankingEvent>, {}, T::getSubRankingEvent, &ProcessButton::bSubRankingeventLobbyReddotCheck),
    Case(S::Contest, &Run<&ProcessButton::Build_Contest>, {}, T::ContestRewardReddot),
    Case(S::FAQ, &Run<&ProcessButton::Build_FAQ>),
    Case(S::Supply, &Run<&ProcessButton::Build_Supply>),
    Case(S::MyInfo, &Run<&ProcessButton::Build_MyInfo>),
    Case(S::AttendanceReward, &Run<&ProcessButton::Build_AttendanceReward>),
    Case(S::CopperPantiPackage, &Run<&ProcessButton::Build_CopperPantiPackage>, "Name/Close"),
    Case(S::MysteryDungeonSummonActBossPopUp, nullptr),
    Case(S::RotationPackage, &Run<&ProcessButton::Build_RotationPackage>),
    Case(S::PowerMonthPackage, &Run<&ProcessButton::Build_PowerMonthPackage>),
    Case(S::SubEventRotationPackage, &Run<&ProcessButton::Build_SubEventRotationPackage>),
    Case(S::PackageStore, &Run<&ProcessButton::Build_PackageStore>),
    Case(S::GrowthPowerPackage, &Run<&ProcessButton::Build_GrowthPowerPackage>),
    Case(S::ServerOpenEvent, &Run<&ProcessButton::Build_ServerOpenEvent>),
    Case(S::ZeroPackageDia, &Run<&ProcessButton::Build_ZeroPackageDia>),
    Case(S::ZeroPackageCash, &Run<&ProcessButton::Build_ZeroPackageCash>),
};

// The states whose screen only reaches a seam: switching to one would hide the shown
// screen and show nothing, so the switch leaves it. Building a screen deletes its line.
constexpr S kScreensNotBuilt[] = {
    S::Guild, S::BackGround, S::ranking, S::HanRiverPicnicMain, S::StudyRoom, S::PeriodEventDetail,
    S::DirtyFightPvP, S::vipGradeStore, S::AmericanoCoupon, S::mysteryDungeon, S::market,
    S::CubeDiscount, S::costumeStore, S::FAQ, S::AttendanceReward, S::SubEventRotationPackage, S::PackageStore,
    S::ServerOpenEvent, S::ZeroPackageDia, S::ZeroPackageCash,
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
