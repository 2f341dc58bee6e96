/*
 * Plugs the PvP feature into the shared registry, so that user data, records, popups, screens,
 * timed updates, clicks and reply headers can reach the PvP parts through tables. RegisterPvp
 * itself only fills those tables. The functions it stores capture nothing: each finds its part
 * through the ProcessButton or GameManager passed to it when it runs, so no part has to exist at
 * registration. Rows are appended without a check for duplicates, so a second call on the same
 * registry would enter them all twice.
 */
#include "game/pvp/process_button_pvp_parts.h"
#include "game/pvp/pvp_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/net/user_data_sections.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/net/header/header_case_rows.h"

void RegisterPvp(FeatureRegistry& registry) {
  // Its user-data sections.
  registry.userDataSections.push_back({25, "hall of fame", [](GameManager& game, std::string_view text) {
    // This is the same update that the UpdateHallofFameList record uses, but the record goes on to
    // check the property dot and this section does not.
    PartOf<GameManagerPvpPart>(game).UpdateHallOfFameList(text);
  }});
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::PvpRecordKinds());
  registry.confirmKinds.push_back(askcontent::PvpConfirmKinds());
  // The wait rules live in a constant table in pvp_wait_kinds.cpp, so the view handed over here
  // stays valid.
  registry.waitKinds.push_back(waitkinds::PvpWaitKinds());
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::ranking, &Run<&ProcessButtonPvpPart::Build_ranking>),
    Case(S::pvplobby, &Run<&ProcessButtonPvpPart::Build_pvplobby>),
    Case(S::CombatSelect, &Run<&ProcessButtonPvpPart::Build_CombatSelect>),
    Case(S::pvpTotalLobby, &Run<&ProcessButtonPvpPart::Build_pvpTotalLobby>),
    Case(S::HallofFame, &Run<&ProcessButtonHallContestPart::Build_HallofFame>, {}, T::HallofFame),
    Case(S::OnePunchRanking, &Run<&ProcessButtonOnePunchRankingPart::Build_OnePunchRanking>, {}, T::OnePunchRanking),
    Case(S::OnePunchRankingReward, &Run<&ProcessButtonOnePunchRankingPart::Build_OnePunchRankingReward>, {},
         T::OnePunchRankingInReward),
    Case(S::OnePunchSelectGirl, &Run<&ProcessButtonOnePunchRankingPart::Build_OnePunchSelectGirl>, {}, T::OnePunchSelectGirl),
    Case(S::Contest, &Run<&ProcessButtonHallContestPart::Build_Contest>, {}, T::ContestRewardReddot),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {90, {"UpdatePvpEntry", [](P& p, const Frame& s) { PartOf<ProcessButtonPvpPart>(p).UpdatePvpEntry(s.now); }}});
  // Both frame sections work from the time carried by the frame step instead of reading a clock,
  // so they agree on the time within one frame. The place, 120 here and 90 for the entry update,
  // is stored with the section, which leaves room for other sections in between.
  registry.frameSections.push_back(
      {120, {"UpdateDuelHistory",
            [](P& p, const Frame& s) { PartOf<ProcessButtonPvpPart>(p).UpdateDuelHistory(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {100, {"TickPvpTabs", [](P& p, const Second& s) { PartOf<ProcessButtonPvpPart>(p).TickPvpTabs(s.now); }}});
  // Binding is put off: the registry keeps this function and the handler table is filled when it
  // is called. A part whose BindHandlers is not reached from here gets no handlers through this
  // entry.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonPvpPart::BindHandlers(table);
    ProcessButtonHallOfFamePart::BindHandlers(table);
    ProcessButtonContestPart::BindHandlers(table);
    ProcessButtonDirtyFightLeaguePart::BindHandlers(table);
  });
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerPvpHeaderPart, PT_getranking),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, enterpvp),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, enterPvPTotal),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, GetAllPvPForRedPoint),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, loadPvPTotalList),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, pvpTotalNewsList),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, pvpTotalRewardLastSeason),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, DirtyFightTotalEnter),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, dirtyPvPRewardLatestSeason),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, dirtyPvPTotalRewardLatestSeason),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, OnePunchRankingReward),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, RespectHallofFame),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, RespectHallofFameList),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, loadPvpList),
    GC_TOTALPACKET_CASE(GameManagerPvpHeaderPart, ContestRewardReddot),
  });
}
