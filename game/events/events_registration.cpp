/*
 * Enters the events feature into the shared registry. Rows for records, confirmations, rewards,
 * screen states, timed sections, click handlers and reply headers are appended, while the red-dot,
 * popup, request and navigation hooks are single slots set by assignment. The lambdas capture
 * nothing: each works on the controller or table passed at the call and finds its part from there,
 * so registering needs no live controller. Appending has no check for duplicates, so a second run
 * on the same registry would double the rows.
 */
#include "game/events/process_button_events_parts.h"
#include "game/client/sound/sound_manager.h"
#include "game/events/events_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/reaction_reward_kinds.h"

// The registry is changed in place. EventsRecordKinds returns a span over static rows, so the
// entry stored for it stays valid after this function ends.
void RegisterEvents(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::EventsRecordKinds());
  // The confirmation kinds follow the same pattern as the record kinds: the feature supplies its
  // whole table as one entry, so a new kind needs no change here.
  registry.confirmKinds.push_back(askcontent::EventsConfirmKinds());
  // A reward row pairs the enum value, cast to a plain int32_t key, with the address of its
  // reaction. Nothing is run here; a new reward kind of this feature needs its own row.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::rankingeventproduct), &replies::ReactRankingEventProduct});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::GuideMissionReceiveReward), &replies::ReactGuideMissionReceive});
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::tutorial, &Run<&ProcessButtonTutorialPart::Build_tutorial>),
    Case(S::rankingevent, &Run<&ProcessButtonEventsPart::Build_rankingevent>, {}, T::None,
         &ProcessButtonCorePart::bRankingeventLobbyReddotCheck),
    Case(S::rankingeventplay, &Run<&ProcessButtonEventsPart::Build_rankingeventplay>, "Close"),
    Case(S::rankingeventreward, &Run<&ProcessButtonEventsPart::Build_rankingeventreward>),
    Case(S::rankingevent2, &Run<&ProcessButtonEventsPart::Build_rankingevent2>),
    Case(S::rankingevent3, &Run<&ProcessButtonEventsPart::Build_rankingevent3>),
    Case(S::rankingeventreward2, &Run<&ProcessButtonEventsPart::Build_rankingeventreward2>),
    Case(S::rankingeventreward3, &Run<&ProcessButtonEventsPart::Build_rankingeventreward3>),
    Case(S::PeriodEvent, &Run<&ProcessButtonLobbyEventsPart::Build_PeriodEvent>),
    Case(S::PeriodEventDetail, &Run<&ProcessButtonLobbyEventsPart::Build_PeriodEventDetail>),
    Case(S::rankingevent4, &Run<&ProcessButtonEventsPart::Build_rankingevent4>),
    Case(S::rankingevent5, &Run<&ProcessButtonEventsPart::Build_rankingevent5>),
    Case(S::rankingevent6, &Run<&ProcessButtonEventsPart::Build_rankingevent6>),
    Case(S::rankingeventreward4, &Run<&ProcessButtonEventsPart::Build_rankingeventreward4>),
    Case(S::rankingeventreward5, &Run<&ProcessButtonEventsPart::Build_rankingeventreward5>),
    Case(S::rankingeventreward6, &Run<&ProcessButtonEventsPart::Build_rankingeventreward6>),
    Case(S::subRankingEvent, &Run<&ProcessButtonEventsPart::Build_subRankingEvent>),
    Case(S::rankingevent7, &Run<&ProcessButtonEventsPart::Build_rankingevent7>),
    Case(S::rankingeventreward7, &Run<&ProcessButtonEventsPart::Build_rankingeventreward7>),
    Case(S::rankingevent8, &Run<&ProcessButtonEventsPart::Build_rankingevent8>),
    Case(S::rankingeventreward8, &Run<&ProcessButtonEventsPart::Build_rankingeventreward8>),
    Case(S::rankingevent9, &Run<&ProcessButtonEventsPart::Build_rankingevent9>),
    Case(S::rankingeventreward9, &Run<&ProcessButtonEventsPart::Build_rankingeventreward9>),
    Case(S::rankingevent10, &Run<&ProcessButtonEventsPart::Build_rankingevent10>),
    Case(S::rankingeventreward10, &Run<&ProcessButtonEventsPart::Build_rankingeventreward10>),
    Case(S::getSubRankingEvent, &Run<&ProcessButtonEventsPart::Build_getSubRankingEvent>, {}, T::getSubRankingEvent,
         &ProcessButtonCorePart::bSubRankingeventLobbyReddotCheck),
    Case(S::FAQ, &Run<&ProcessButtonLobbyEventsPart::Build_FAQ>),
    Case(S::AttendanceReward, &Run<&ProcessButtonLobbyEventsPart::Build_AttendanceReward>),
    Case(S::ServerOpenEvent, &Run<&ProcessButtonLobbyEventsPart::Build_ServerOpenEvent>),
  });
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {40, {"UpdateImageTutorial",
            [](P& p, const Frame& s) { PartOf<ProcessButtonImageTutorialPart>(p).UpdateImageTutorial(s.dt); }}});
  // The typewriter is given the frame's point in time, whereas the image tutorial above is given
  // the time passed since the last step. The two are not interchangeable.
  registry.frameSections.push_back(
      {60, {"UpdateTypewriter",
            [](P& p, const Frame& s) { PartOf<ProcessButtonTypewriterPart>(p).UpdateTypewriter(s.now); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {50, {"TickRankingEvent",
            [](P& p, const Second& s) { PartOf<ProcessButtonEventTicksPart>(p).TickRankingEvent(s.serverNow); }}});
  // Like the other once-a-second sections here, this one is handed the step's serverNow, so event
  // times are compared with the server's time and not with the device's clock.
  registry.secondSections.push_back(
      {60, {"TickRankingEventPlay",
            [](P& p, const Second& s) { PartOf<ProcessButtonEventTicksPart>(p).TickRankingEventPlay(s.serverNow); }}});
  // Place 70 lies between TickRankingEventPlay at 60 and TickLobbyBanner at 80. The gaps let a new
  // section take a place in between without renumbering the others.
  registry.secondSections.push_back(
      {70, {"TickPeriodEvent",
            [](P& p, const Second& s) { PartOf<ProcessButtonEventTicksPart>(p).TickPeriodEvent(s.serverNow); }}});
  registry.secondSections.push_back(
      {80, {"TickLobbyBanner",
            [](P& p, const Second& s) { PartOf<ProcessButtonEventTicksPart>(p).TickLobbyBanner(s.serverNow); }}});
  // The names are bound when this callback is run with a table, not during registration. The
  // events part's BindHandlers also adds those of the rewards and play parts, which is why neither
  // is listed here.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonEventsPart::BindHandlers(table);
    ProcessButtonTutorialPart::BindHandlers(table);
    ProcessButtonLobbyEventsPart::BindHandlers(table);
  });
  // Gives the daily package text of the current event, or null if there is none. The pointer leads
  // into the event data part, which keeps ownership, so a caller that wants to hold on to the text
  // should copy it.
  registry.redDots.dailyPackageType = [](ProcessButton& p) -> const std::string* {
    auto& events = PartOf<ProcessButtonEventDataPart>(p);
    // Has to come before the test below, so that rankingeventindex and dailyPackage are read as
    // this call leaves them and not as an earlier one did.
    events.SetRankingEvent1();
    // Null stands for an empty rankingeventindex. A pointer to an empty text is a different
    // answer: there is an event, but its package text is empty.
    return events.rankingeventindex.empty() ? nullptr : &events.dailyPackage;
  };
  // The controller is const here, so unlike dailyPackageType this hook does not call
  // SetRankingEvent1 first; it reports the schedule index as last stored. The lambda returns by
  // value, so the caller gets its own copy.
  registry.redDots.rankingSchedule = [](const ProcessButton& p) {
    return RunningEventsOf(p).rankingeventschduleindex;
  };
  // Hands out the address of the dictionary itself, so changes made through it are seen by
  // everything else that reads it, including the lobby link specialGirlSummonDotOn.
  registry.redDots.summonDots = [](ProcessButton& p) { return &PartOf<ProcessButtonEventDotsPart>(p).specialGirlSummonDotDict; };
  // The screen state is fixed to the lobby, whatever screen is open at the call. Even with a time
  // of 0 the request takes the delayed path and does not call UpdateTutorialEffect directly.
  registry.popups.lobbyTutorialEffectLater = [](ProcessButton& p) {
    PartOf<ProcessButtonMissionPointersPart>(p).delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::lobby, 0);
  };
  // Closing the popup also ends its sound: the count is reset, then the effect recorded in
  // playingSESound_tutorial is stopped, which could otherwise play on after the window is gone.
  registry.popups.tutorialClosed = [](ProcessButton& p) {
    PartOf<ProcessButtonTutorialSoundPart>(p).soundOverCount = 0;
    SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialSoundPart>(p).playingSESound_tutorial);
  };
  // Makes the same call, with the same false, as the updatemissionstate record does when it
  // refreshes at once.
  registry.popups.updateMission = [](ProcessButton& p) { PartOf<ProcessButtonGuideMissionsPart>(p).updatemission(false); };
  // The caller cannot choose the tutorial: this slot is tied to getstat1.
  registry.popups.startStatTutorial = [](ProcessButton& p) {
    PartOf<ProcessButtonTutorialPart>(p).StartTutorial(GameDataManager::TutorialType_::getstat1, false);
  };
  // Returns the address of the tab, so the caller works on the stored value itself and not on a
  // copy.
  registry.requests.rankingPlayTab = [](ProcessButton& p) { return &RunningEventsOf(p).rankingeventplaytab; };
  // Returns the id by value as it stands at the call; after another choice the caller has to ask
  // again.
  registry.requests.choiceGirl = [](ProcessButton& p) { return PartOf<ProcessButtonStartChoicePart>(p).choicegirlid; };
  // Forwards to a free function, so this slot does not need to name the part that does the work.
  registry.navigation.updateNoticeMessage = [](ProcessButton& p) { runningevents::UpdateNoticeMessage(p); };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerEventsHeaderPart, PT_processtutorial),
    GC_HEADER_CASE(GameManagerEventsHeaderPart, PT_missionclear),
    GC_HEADER_CASE(GameManagerEventsHeaderPart, PT_missionclearAll),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, getrankingeventrank),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, rankingeventplay),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, rankingeventgetreward),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, startchoicegirl),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, PeriodEventReward),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, tutorialClear),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, PeriodEventRewardAll),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, getUserMainEventDataForReddot),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, rankingeventplayAll),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, rankingeventChecktimeEnter),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, getSubRankingEvent),
    GC_TOTALPACKET_CASE(GameManagerEventsHeaderPart, FAQ_Reddot),
  });
}
