#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_core_part.h"

#include "game/ui/process_button_fwd.h"

// The events, missions and tutorials part of the UI controller: tutorial and ranking-event
// working data, and the operations the shared screens call.
class ProcessButtonEventsPart {
 public:
  // The tutorial now running; `none` when none.
  GameDataManager::TutorialType_ curtutorialtype = GameDataManager::TutorialType_::none;
  int32_t tutorialindex_sudden1 = 108;
  int32_t tutorialindex_sudden3 = 110;
  // The tutorial's effect sound now playing; `SE_Max` when none.
  SoundType playingSESound_tutorial = SoundType::SE_Max;
  int32_t soundOverCount = 0;
  bool isFirstTutorialFacegram = true;
  bool isFirstTutorialFedex = true;
  int32_t imagetutorialindex = 1;
  float imagetutorialmaxtime = 60;
  // The picture tutorial: its popup, the seconds on this page and in all, its page count.
  eng::Handle<eng::Object> imagetutorial;
  float imagetutorialtime = 0, imagetutorialcurtime = 0;
  int32_t imagetutorialmaxcount = 0;
  // The tutorial popup's typewriter: the text shown so far, the whole text, the next
  // character's position.
  std::string tutorialtext, tutorialtextfull;
  int32_t tutorialtextindex = 0;
  // The ranking event running now: its `rankingevent` row and its schedule row, as texts
  // (empty: none); the period event's schedule row.
  std::string rankingeventindex, rankingeventschduleindex, periodeventindex;

  std::string rankingeventplaytab = "1", rankingeventrewardtab = "1";
  std::string showrewardlastevent = "0", myMainEventScore = "0", NoticeMessageSee = "0";
  int32_t currentEventTab = 1;
  int32_t eventstorecount = 5;
  bool bfirsteventstorecount = true;
  bool MainEventtween = true;
  int32_t returnGirlSelectedReward = -1;
  std::map<int32_t, std::vector<std::string>> specialGirlSummonDotDict;
  std::map<int32_t, eng::Handle<eng::Object>> subEventListDict;
  // The event indices running today; made by the first schedule scan.
  std::optional<std::vector<std::string>> currentRankingEventList;
  bool FAQUpdate = true;
  std::vector<std::string> FAQFinishList;
  // Today's entry of the second ranking-event schedule: row number, template and
  // daily-package flag, as texts.
  std::string rankingeventschduleindex2;
  std::string rankingeventindex2;
  std::string rankingeventPackage2;
  // The step within the running tutorial.
  int32_t tutorialsubindex = 0;
  // The girl chosen on the start-choice screen.
  std::string choicegirlid;

  // Delayed mission refreshes still waiting.
  int32_t dailymissionClearCnt = 0;

  // Seams.
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;
  void updatemission(bool lobby);
  void StartTutorial(GameDataManager::TutorialType_ type, bool test);
  void delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state, float wait);
  // The next step of the running tutorial.
  void ProcessTutorial(int32_t step, bool inTutorial);
  void updatemission_new(bool isLobby);
  void updaterankingeventstore();
  void setMainEventReddotMainLobby();

  // One mission refresh `time` seconds from now; refreshes that overlap end in one, when
  // the last of them ends.
  void delayupdatemission(float time);
  void UpdateTutorialEffect_new(ProcessButtonCorePart::UI_STATE state);
  void DelayStartTutorial(GameDataManager::TutorialType_ type, float delay, bool test);
  void DelayOpenAttendanceReward(float delay, std::string reviewEvent);
  // The start-choice girl popup of the first guide missions.
  void updategamestartchoicegirl();
  // Finds the running main ranking event in its schedule.
  void SetRankingEvent1();
  // The index fields of events 8 to 10 (schedule row, `rankingevent` row, reward set).
  std::string rankingeventschduleindex8, rankingeventschduleindex9, rankingeventschduleindex10;
  std::string rankingeventindex8, rankingeventindex9, rankingeventindex10;
  std::string rankingEventReward8, rankingEventReward9, rankingEventReward10;
  // Seam: fills the three fields from the row of `grid` current now; an event number other
  // than "0" also makes it the working event.
  void SetRankingEvent(std::string& scheduleRow, std::string& eventIndex, std::string& rewardIndex,
                       const GameDataManager::ScheduleGrid& grid, std::string eventNumber);
  // Opens the mission window; bound by name.
  void ClickMission(eng::ui::ObjectRef obj, bool trigger, bool keep, float delay);
  // Closes the open notice and refreshes the notice list.
  void UpdateNoticeMessage();
  // The answer to a ranking-event time check: `marker` says which screen asked.
  void rankingeventChecktime(int32_t marker, std::string serverTime);

  // Seams: the builds of the event screens (the screen switch calls them by state).
  eng::Object* Build_tutorial(std::string actionvalue);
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

  // Seams: the period event's detail, the FAQ and the server-open event screens.
  void OpenPeriodEvent();
  void OpenFAQmain();
  void OpenServerOpenEvent();
  // Seam, bound by name: asks for the hall of fame's respect ranking.
  void SendHallofFameRespectRank();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
