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

// The events part of the UI controller: the ranking-event screens' builds, the time check and
// the store and play-info entries. The play screen, its theme progress and delayed effects,
// the rewards, the sub-event list and the ticks are their own parts; the running events'
// working data is the event-data part; tutorials and missions are their own part.
class ProcessButtonEventsPart {
 public:
  // The pressed effect the play-info button remembers across its time check.
  eng::Handle<eng::Object> rankingeventPlayInfoEffect;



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

  // The builds of the event screens (the screen switch calls them by state).
  eng::Object* Build_rankingevent(std::string actionvalue);
  eng::Object* Build_rankingeventplay(std::string actionvalue);
  eng::Object* Build_rankingeventreward(std::string actionvalue);
  eng::Object* Build_rankingevent2(std::string actionvalue);
  eng::Object* Build_rankingevent3(std::string actionvalue);
  eng::Object* Build_rankingeventreward2(std::string actionvalue);
  eng::Object* Build_rankingeventreward3(std::string actionvalue);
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

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

};
