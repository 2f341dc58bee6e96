#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventsPart> = true;

// The events part of the UI controller: the event screens and their operations. The running
// events' working data is the event-data part; tutorials and missions are their own part.
class ProcessButtonEventsPart {
 public:
  // The sub-event list's items by event number.
  std::map<int32_t, eng::Handle<eng::Object>> subEventListDict;
  // The pressed effect the play-info button remembers across its time check.
  eng::Handle<eng::Object> rankingeventPlayInfoEffect;

  // Event-tutorial hits counted on the device; never lowered.
  int32_t tutorialHitCount = 0;
  // Set by the progress of themes "Event7" and "Event8" when a stage was just completed.
  bool changeCharacter = false;
  // The tutorial-clear request went out since the play screen was built.
  bool tutorialClearSent = false;

  // The play screen's refresh: the store products, the current item, the use buttons, the
  // coin and result-window buttons, then the tutorial or the theme progress. Nothing without
  // an event or a play screen.
  void updaterankingeventstore();
  // Opens the diamond store on `index`; an open daily-charge popup then closes back to the
  // play information.
  void OnClickBuyEventItem(std::string index);
  // Uses every held event item; a message box when none is held.
  void OnClickRankingEventBtnALL(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, std::string flag);
  // The five-step picture of themes "Event1" to "Event3" after a use reply; the counter
  // moves for every theme, and not at all while the play screen is closed.
  void updaterankingeventmainimg();
  // The stage progress of themes "Event4" to "Event8" from the event record's hit count.
  void UpdateThemeProgress(eng::Object& screen, const std::string& theme);
  // The use request after `time` seconds (the tutorial counts its hit instead).
  eng::Routine _delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                        Totalpacket_type type, std::string value, std::string value2,
                                        std::string value3);
  // The delayed effects: each waits `time` seconds, then acts on `obj` when it still exists.
  // Position, scale, rotation and alpha play their tween forward from its beginning; the
  // colour tween plays forward, then back after its own duration.
  eng::Routine delayplayparticle(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenposition(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenscale(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenRotation(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenAlpha(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweencolor(float time, eng::ui::ObjectRef obj);
  eng::Routine delaysetactive(float time, eng::ui::ObjectRef obj, bool flag);

  // Returns from the store to the ranking-event play screen; bound by name.
  void ChangeUIClcik_mainEventPlay();

  // The answer to a ranking-event time check: `marker` says which screen asked (1 main
  // lobby, 2 play screen, 3 play info, 4 store entry; 0 the lobby's own check). A non-empty
  // time waits for one build and the asking screen goes on (0 only stores it); an empty one
  // is asked again after `kTimeCheckRetryDelay`, at most `kMaxTimeCheckRetries` times per
  // opening, then a message box says the event cannot be reached.
  void rankingeventChecktime(int32_t marker, std::string serverTime);
  // Sends the time check for a screen (`marker` as above).
  void SendRankingEventTimeCheck(int32_t marker);
  // The sub-event list's item of one running event (nothing when `scheduleRow` is empty).
  void SetSubRankingEvent(const GameDataManager::ScheduleGrid& grid, std::string scheduleRow,
                          ProcessButtonCorePart::UI_STATE lobby, std::string eventIndex, std::string eventNumber);
  // The sub-event list's covered items of the events not running now on this server.
  void SetSubRankingEventAllList();

  // The store entry of the main lobby and the play screen: with "1" as `last` it asks the
  // time check for the store (the index is kept), with "2" it asks for the play info.
  void updaterankingeventstoreEnter(Totalpacket_type type, std::string value, std::string value2,
                                    std::string value3, std::string last);
  // The ranking buttons of the play screen: with an object the press is remembered and the
  // time check asked; without one (the time check's answer) the remembered press is sent.
  void updaterankingeventplayinfo(eng::ui::ObjectRef obj, Totalpacket_type type, std::string index, std::string tab,
                                  std::string value3);
  // Shows or hides the play screen's store panel; nothing without a play screen.
  void OnClickRankingEventStore();
  void OnClickRankingEventCoinExplain();
  void OnClickRankingEventCoinExplainOff();
  // Selects a reward tab ("1" personal, "3" all servers, any other the guild's) of event
  // `eventNumber`: the tab colours and lists, the tab's request and dot, and the claim
  // button bound to that tab's claim alone.
  void switchupdaterankingeventreward(std::string tab, std::string eventNumber, bool firstEntry);

  // Rebuilds the open reward screen's personal, guild and all-server lists from the reward
  // tables, binds the claim and asks for the event's dots; nothing without the screen or
  // without any index.
  void updaterankingeventreward(std::string reward, std::string eventNumber, std::string guildReward,
                                std::string serverReward);
  // The claim button's dot from the red-dot flag of `tab` ("0": the current play tab).
  void mainEventRewardButtonReddot(std::string tab);

  // The reward preview of an event that is not running: the sub-event reward rows of
  // `rewardIndex` in "EventMenu/EventReward1", closing back to the event list.
  void OpenRankingEventRewardPreview(std::string rewardIndex);

  // The builds of the event screens (the screen switch calls them by state).
  eng::Object* Build_rankingevent(std::string actionvalue);
  eng::Object* Build_rankingeventplay(std::string actionvalue);
  eng::Object* Build_rankingeventreward(std::string actionvalue);
  eng::Object* Build_rankingevent2(std::string actionvalue);
  eng::Object* Build_rankingevent3(std::string actionvalue);
  eng::Object* Build_rankingeventreward2(std::string actionvalue);
  eng::Object* Build_rankingeventreward3(std::string actionvalue);
  eng::Object* Build_PeriodEvent(std::string actionvalue);
  eng::Object* Build_PeriodEventDetail(std::string actionvalue);
  eng::Object* Build_rankingevent4(std::string actionvalue);
  eng::Object* Build_rankingevent5(std::string actionvalue);
  eng::Object* Build_rankingevent6(std::string actionvalue);
  eng::Object* Build_rankingeventreward4(std::string actionvalue);
  eng::Object* Build_rankingeventreward5(std::string actionvalue);
  eng::Object* Build_rankingeventreward6(std::string actionvalue);
  eng::Object* Build_subRankingEvent(std::string actionvalue);
  eng::Object* Build_rankingevent7(std::string actionvalue);
  eng::Object* Build_rankingeventreward7(std::string actionvalue);
  eng::Object* Build_rankingevent8(std::string actionvalue);
  eng::Object* Build_rankingeventreward8(std::string actionvalue);
  eng::Object* Build_rankingevent9(std::string actionvalue);
  eng::Object* Build_rankingeventreward9(std::string actionvalue);
  eng::Object* Build_rankingevent10(std::string actionvalue);
  eng::Object* Build_rankingeventreward10(std::string actionvalue);
  eng::Object* Build_getSubRankingEvent(std::string actionvalue);
  eng::Object* Build_FAQ(std::string actionvalue);
  eng::Object* Build_AttendanceReward(std::string actionvalue);
  eng::Object* Build_ServerOpenEvent(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order);
  // the ranking ones read the server clock.
  void TickRankingEvent(int64_t serverNow);
  void TickRankingEventPlay(int64_t serverNow);
  void TickPeriodEvent(int64_t serverNow);
  ScreenParts rankingParts, rankingPlayParts;
};
