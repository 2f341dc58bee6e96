/*
 * Fills the shared feature registry with what the lobby contributes, all in one call of
 * RegisterLobby. Rows for settings, record kinds, screens, timed sections and reply headers are
 * appended to lists, while the hooks under calls, redDots, popups and requests are single slots
 * that an assignment overwrites. No screen is built here: the registry keeps function pointers and
 * lambdas, and the lobby's code runs when they are called. Lambdas handed a ProcessButton reach
 * the lobby's parts or menu state through it; the daily reward hook gets none and looks up the
 * live part instead.
 */
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_lobby_parts.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/lobby_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/net/user_data_sections.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/reaction_reward_kinds.h"

// The lambdas below capture nothing, so no entry holds on to this function's locals or to the
// registry reference. Whatever an entry needs later must come in through its parameters or be
// looked up when it runs.
void RegisterLobby(FeatureRegistry& registry) {
  // Its settings in the user data, kept as the server sends them.
  registry.userDataSections.push_back({12, "banner popups", &net::KeepText<&GameManagerSpecialOffersPart::admin_bannerpopup>});
  // The number is the row's key and the template argument names the member that receives the text.
  // Rows may lead to different parts: the purchase flag goes to the special offers part, the next
  // two to the bonus settings part.
  registry.userDataSections.push_back({32, "purchase event flag", &net::KeepText<&GameManagerSpecialOffersPart::admin_EventFlag>});
  registry.userDataSections.push_back({33, "ranking event buff", &net::KeepText<&GameManagerBonusSettingsPart::admin_RankingeventBuff>});
  registry.userDataSections.push_back({34, "dirty fight double reward", &net::KeepText<&GameManagerBonusSettingsPart::dirtyFightDoubleFlag>});
  registry.userDataSections.push_back({37, "special-price package", &net::KeepText<&GameManagerSpecialOffersPart::admin_specialPricePackageData>});
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::LobbyRecordKinds());
  // Appends one whole table as a single entry, like the record kinds above; a new confirm kind
  // therefore belongs in the table that LobbyConfirmKinds returns, not here.
  registry.confirmKinds.push_back(askcontent::LobbyConfirmKinds());
  // The enum value is cast because the row stores its kind as a plain int32_t. Each of the three
  // daily mission kinds has a reaction function of its own.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::dailymissionbox), &replies::ReactDailyMissionBox});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::DailyMissionReceiveReward), &replies::ReactDailyMissionReceive});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::DailyMissionPackage), &replies::ReactDailyMissionPackage});
  using S = ProcessButtonCorePart::UI_STATE;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::introduction, &Run<&ProcessButtonLobbyPart::Build_introduction>),
    Case(S::facegram, &Run<&ProcessButtonAlbumPart::Build_facegram>),
    Case(S::NormalGirlList, &Run<&ProcessButtonLobbyPart::Build_NormalGirlList>),
    Case(S::SpecialGirlList, &Run<&ProcessButtonLobbyPart::Build_SpecialGirlList>),
    Case(S::dailyreward, &Run<&ProcessButtonLobbyPart::Build_dailyreward>),
    Case(S::achieve, &Run<&ProcessButtonLobbyPart::Build_achieve>),
    Case(S::setup, &Run<&ProcessButtonSetupPart::Build_setup>),
    Case(S::StudyRoom, &Run<&ProcessButtonStudyRoomPart::Build_StudyRoom>),
    Case(S::market, &Run<&ProcessButtonMiniGamePart::Build_market>),
    Case(S::BackGround, &Run<&ProcessButtonBackgroundPart::Build_BackGround>),
    Case(S::Supply, &Run<&ProcessButtonLobbyPart::Build_Supply>),
    Case(S::MyInfo, &Run<&ProcessButtonSupplyPart::Build_MyInfo>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {50, {"UpdateTalkBalloons",
            [](P& p, const Frame& s) { PartOf<ProcessButtonTalkBalloonPart>(p).UpdateTalkBalloons(s.now); }}});
  // The place is the leading number, 110 here against 50 for the talk balloons, and it is given
  // explicitly rather than taken from the order of these calls.
  registry.frameSections.push_back(
      {110, {"UpdateDailyMissionGauge",
            [](P& p, const Frame& s) { PartOf<ProcessButtonDailyMissionBoxesPart>(p).UpdateDailyMissionGauge(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {120, {"TickStudyRoom",
            [](P& p, const Second& s) { PartOf<ProcessButtonStudyRoomPart>(p).TickStudyRoom(s.now); }}});
  // Carries place 130, against 120 for the study room's tick. Both get the pass's own time from
  // s.now instead of reading a clock themselves.
  registry.secondSections.push_back(
      {130, {"TickMailbox", [](P& p, const Second& s) { PartOf<ProcessButtonLobbyPart>(p).TickMailbox(s.now); }}});
  // Assigned, not appended: a second assignment to this hook would replace the lobby's.
  registry.calls.setupmode = [](ProcessButton& p, int32_t mode) { PartOf<ProcessButtonSetupPart>(p).setupmode(mode); };
  // Callers supply no controller, so the live game manager part is looked up on every call; when
  // there is none, the update is dropped without a message. The data is a view, so the caller's
  // text must last until the call returns.
  registry.calls.UpdateDailyReward = [](int32_t type, std::string_view data) {
    if (GameManagerLobbyPart* game = LivePart<GameManagerLobbyPart>()) game->UpdateDailyReward(type, data);
  };
  // One entry binds the handlers of all the lobby parts listed, and it runs only when a handler
  // table is passed in. BindHandlers is called on the class, so no part has to exist yet. A new
  // part with handlers needs its own line here, or this entry leaves them unbound.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonLobbyPart::BindHandlers(table);
    ProcessButtonMainGirlPart::BindHandlers(table);
    ProcessButtonSupplyPart::BindHandlers(table);
    ProcessButtonLobbyMenuOffersPart::BindHandlers(table);
    ProcessButtonMiniGamePart::BindHandlers(table);
    ProcessButtonDailyRewardPart::BindHandlers(table);
    ProcessButtonAchievementPart::BindHandlers(table);
    ProcessButtonAlbumPart::BindHandlers(table);
    ProcessButtonStudyRoomPart::BindHandlers(table);
    ProcessButtonSetupPart::BindHandlers(table);
    ProcessButtonBackgroundPart::BindHandlers(table);
  });
  // Answers from the handle, not from a stored flag: once the menu entry has been destroyed, it
  // counts as not shown.
  registry.redDots.chargeRewardShown = [](ProcessButton& p) {
    return LobbyMenuStateOf(p).Menu_ChargeReward.alive();
  };
  // Takes the controller as const, so asking for the dot cannot go through a non-const method of
  // the part.
  registry.redDots.adminPantiDot = [](const ProcessButton& p, int32_t entry) {
    return PartOf<ProcessButtonPackageSwitchesPart>(p).isAdminRealPantiReddot(entry);
  };
  // The handle gives null when there is no ranking object, so closing a ranking that is not open
  // does nothing.
  registry.popups.closeCoffeeHouseRanking = [](ProcessButton& p) {
    if (eng::Object* ranking = PartOf<ProcessButtonCoffeeHouseRankingPart>(p).CoffeeHouseRanking.get()) ranking->destroy();
  };
  // The name is taken by value and moved on, so the caller's string is not tied to what the part
  // does with it.
  registry.requests.dailyMissionBox = [](ProcessButton& p, int32_t box, std::string name) {
    PartOf<ProcessButtonDailyMissionBoxesPart>(p).dailymissionboxOnOff(box, std::move(name));
  };
  registry.requests.openDailyMissionBoxReward = [](ProcessButton& p, int32_t box) {
    PartOf<ProcessButtonDailyMissionBoxesPart>(p).openDailymissionboxreward(box);
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerLobbyHeaderPart, PT_GET_SET_NICK_UNIQUE),
    GC_HEADER_CASE(GameManagerLobbyHeaderPart, PT_GetStatforTime),
    GC_HEADER_CASE(GameManagerLobbyHeaderPart, PT_dailyreward_reward),
    GC_HEADER_CASE(GameManagerLobbyHeaderPart, PT_GET_SET_NICK_UNIQUE_AUTO),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, changesetup),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, studyComplate),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, studyComplateAll),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, noticemessage),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, noticemessagereddot),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, ShowLobbyNotice),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, UpdateCookieMarketRedPoint),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, SetCoffeeHouseScore),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, AttendanceReward),
    GC_TOTALPACKET_CASE(GameManagerLobbyHeaderPart, DailyMissionPackageReward),
  });
}
