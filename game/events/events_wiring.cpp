/*
 * Fills the events' slots in the lobby's link table, through which the lobby starts tutorials,
 * opens notices and reads event state. A slot given a controller forwards to tutorialcalls,
 * runningevents or one of its parts; the two live-notice slots are given none and look for a live
 * part themselves. Nothing is captured, so wiring needs no controller yet, but it must run before
 * the lobby uses these slots.
 */
#include "game/events/events_wiring.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/game_data_manager.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/events/running_events.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

void WireEventsLinks() {
  using Tutorial = GameDataManager::TutorialType_;
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.StartTutorial = [](ProcessButton& ui, Tutorial type, bool istest) {
    tutorialcalls::StartTutorial(ui, type, istest);
  };
  lobby.ProcessTutorial = [](ProcessButton& ui, int32_t value, bool intutorial) {
    tutorialcalls::ProcessTutorial(ui, value, intutorial);
  };
  // This getter and those below read the state at each call and return it by value, so changing
  // the result does not change the tutorial or the event.
  lobby.tutorialsubindex = [](ProcessButton& ui) { return TutorialStateOf(ui).tutorialsubindex; };
  lobby.curtutorialtype = [](ProcessButton& ui) { return TutorialStateOf(ui).curtutorialtype; };
  lobby.rankingeventindex = [](ProcessButton& ui) { return RunningEventsOf(ui).rankingeventindex; };
  // Leads to the lobby events part. The method of the same name on ProcessButtonEventDataPart only
  // writes a debug line, so the two must not be swapped.
  lobby.DelayOpenAttendanceReward = [](ProcessButton& ui, float delay, std::string reviewEvent) {
    PartOf<ProcessButtonLobbyEventsPart>(ui).DelayOpenAttendanceReward(delay, std::move(reviewEvent));
  };
  // Without a live part the notices are dropped; they are not kept for a later call.
  lobby.OpenLiveNoticeMessage = [](std::string notices, std::string seen) {
    if (auto* part = LivePart<ProcessButtonNoticesPart>()) {
      part->OpenNoticeMessage(std::move(notices), std::move(seen));
    }
  };
  lobby.LiveNoticeMessageRedDot = [] {
    if (auto* part = LivePart<ProcessButtonNoticesPart>()) part->NoticeMessageRedDot();
  };
  lobby.NoticeMessageSee = [](ProcessButton& ui) { return PartOf<ProcessButtonNoticesPart>(ui).NoticeMessageSee; };
  lobby.showrewardlastevent = [](ProcessButton& ui) {
    return RunningEventsOf(ui).showrewardlastevent;
  };
  // Only emptiness counts, not what the entries hold: a single entry turns the dot on, and it goes
  // off once the last one is removed.
  lobby.specialGirlSummonDotOn = [](ProcessButton& ui) {
    return !PartOf<ProcessButtonEventDotsPart>(ui).specialGirlSummonDotDict.empty();
  };
  lobby.OpenNoticeMessageDetatil = [](ProcessButton& ui, std::string notice, std::string number, bool inLobby) {
    PartOf<ProcessButtonNoticesPart>(ui).OpenNoticeMessageDetatil(std::move(notice), std::move(number), inLobby);
  };
  lobby.DelayStartTutorial = [](ProcessButton& ui, Tutorial type, float delaytime, bool istest) {
    tutorialcalls::DelayStartTutorial(ui, type, delaytime, istest);
  };
  lobby.updategamestartchoicegirl = [](ProcessButton& ui) {
    PartOf<ProcessButtonStartChoicePart>(ui).updategamestartchoicegirl();
  };
  lobby.updatemission = [](ProcessButton& ui, bool isLobby) { tutorialcalls::updatemission(ui, isLobby); };
  lobby.delayUpdateTutorialEffect = [](ProcessButton& ui, UI_STATE state, float time) {
    tutorialcalls::delayUpdateTutorialEffect(ui, state, time);
  };
  lobby.SetRankingEvent1 = [](ProcessButton& ui) { runningevents::SetRankingEvent1(ui); };
}
