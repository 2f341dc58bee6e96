// The reward screens of the ranking events 1 to 10 (states 31, 38, 39, 75, 76, 77, 90, 95,
// 102, 104) and the tab set of the main event's.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/events/ranking_event_table.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using S = ProcessButtonCorePart::UI_STATE;

// First step of every reward screen here: creates the shared prefab, records it on the controller
// and wires its close button to the event's own lobby state. The field is assigned before the null
// test, so a failed creation leaves it null instead of pointing at an earlier screen.
eng::Object* OpenRewardFrame(ProcessButton& self, const rankingevents::RankingEventEntry& event) {
  eng::Object* screen = PartOf<ProcessButtonCorePart>(self).GetPrefabs("EventMenu/EventReward");
  PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj = screen;
  if (screen == nullptr) return nullptr;
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("MainNameTab/Close"), "ChangeUIWithSound", event.lobby, SoundType::SE_ButtonClick);
  return screen;
}

// Builds the reward screen of events 2 to 10. The number must be in the table, because the lookup
// result is dereferenced without a test; the callers below pass constants in that range.
eng::Object* BuildSubReward(ProcessButton& self, int32_t number) {
  const rankingevents::RankingEventEntry& event = *rankingevents::FindRankingEvent(number);
  if (number >= 8) SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* screen = OpenRewardFrame(self, event);
  if (screen == nullptr) return nullptr;
  // Both tab sets belong to the main event's screen. The prefab is shared, so they have to be
  // hidden here.
  ui::ShowAt(*screen, "EventServer", false);
  ui::ShowAt(*screen, "EventAll", false);
  BackKeyManager::SetBackKeyAction(screen->find("MainNameTab/Close"));
  // A reference to the controller's field, not a copy, so the update calls below read whatever it
  // holds after SetRankingEvent has run.
  std::string& reward = PartOf<ProcessButtonEventDataPart>(self).*(event.rewardIndex);
  PartOf<ProcessButtonEventDataPart>(self).SetRankingEvent(
      PartOf<ProcessButtonEventDataPart>(self).*(event.scheduleRow),
      PartOf<ProcessButtonEventDataPart>(self).*(event.templateIndex), reward, *event.grid, "0");
  const std::string text = std::to_string(number);
  // Event 6 is ranked by guild: its reward index goes into the third argument, where the main
  // event passes its guild reward, and tab "2" is opened. The other events use the first argument
  // and tab "1".
  if (number == 6) {
    PartOf<ProcessButtonEventRewardsPart>(self).updaterankingeventreward("", text, reward, "");
    PartOf<ProcessButtonEventRewardsPart>(self).switchupdaterankingeventreward("2", text, true);
  } else {
    PartOf<ProcessButtonEventRewardsPart>(self).updaterankingeventreward(reward, text, "", "");
    PartOf<ProcessButtonEventRewardsPart>(self).switchupdaterankingeventreward("1", text, true);
  }
  return screen;
}

}  // namespace

// Builds the main event's reward screen; the action value is ignored. The event data is refreshed
// first, because the flag, the server clock and the reward indexes read below come from it.
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward(std::string /*actionvalue*/) {
  auto& eventData = PartOf<ProcessButtonEventDataPart>(*this);
  ProcessButton& self = ControllerOf(*this);
  eventData.SetRankingEvent1();
  eng::Object* screen = OpenRewardFrame(self, *rankingevents::FindRankingEvent(1));
  if (screen == nullptr) return nullptr;
  // An empty flag counts as "0". With the flag set and the all-server term not yet passed, a
  // remembered tab "3" falls back to "1", since the button for "3" is wired only in the all-server
  // set.
  const bool flag = !eventData.rankingEventServerOpenFlag.empty() && eventData.rankingEventServerOpenFlag != "0";
  const bool allServers = rankingevents::AllServerTermPassed(self, eventData.RankingEventServerNow());
  // Assigned from a string, not a literal: g++ 12 at -O2 warns falsely about the literal's copy.
  if (flag && !allServers && eventData.rankingeventplaytab == "3") eventData.rankingeventplaytab = std::string(1, '1');
  // Stored on the event data as well, so it stays readable after this build has finished.
  eventData.isCurrentRankingEventTotal = allServers;
  // Exactly one of the two sets is shown, and the click events below are attached to that one.
  ui::ShowAt(*screen, "EventServer", !allServers);
  ui::ShowAt(*screen, "EventAll", allServers);
  // Path prefix of the visible set: "Solo" becomes "EventAll/Solo" or "EventServer/Solo". The tab
  // buttons pass the tab number first and the event number "1" second.
  const char* set = allServers ? "EventAll/" : "EventServer/";
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find(std::string(set) + "Solo"), "switchupdaterankingeventreward", std::string("1"),
                       std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find(std::string(set) + "Guild"), "switchupdaterankingeventreward", std::string("2"),
                       std::string("1"));
  // The third tab is wired for the all-server set alone.
  if (allServers) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("EventAll/All"), "switchupdaterankingeventreward", std::string("3"),
                         std::string("1"));
  }
  // Makes the back key act through the same close button, so both ways out lead to the event's
  // lobby.
  BackKeyManager::SetBackKeyAction(screen->find("MainNameTab/Close"));
  auto& rewards = PartOf<ProcessButtonEventRewardsPart>(self);
  // The three indexes go in as solo, guild and server rewards. This runs before the tab switch,
  // which then picks the view to show.
  rewards.updaterankingeventreward(eventData.rankingEventReward, "1", eventData.rankingEventRewardGuild,
                                   eventData.rankingEventRewardServer);
  // Reopens the tab remembered in the event data, after the fallback above, where the sub-events
  // open a fixed one.
  rewards.switchupdaterankingeventreward(eventData.rankingeventplaytab, "1", true);
  return screen;
}

// Each sub-event state has its own builder, which ignores the action value and fixes the event
// number.
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward2(std::string) { return BuildSubReward(ControllerOf(*this), 2); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward3(std::string) { return BuildSubReward(ControllerOf(*this), 3); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward4(std::string) { return BuildSubReward(ControllerOf(*this), 4); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward5(std::string) { return BuildSubReward(ControllerOf(*this), 5); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward6(std::string) { return BuildSubReward(ControllerOf(*this), 6); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward7(std::string) { return BuildSubReward(ControllerOf(*this), 7); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward8(std::string) { return BuildSubReward(ControllerOf(*this), 8); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward9(std::string) { return BuildSubReward(ControllerOf(*this), 9); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward10(std::string) { return BuildSubReward(ControllerOf(*this), 10); }
