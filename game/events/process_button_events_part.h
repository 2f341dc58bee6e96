#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_fwd.h"

// The events part of the UI controller: ranking-event and notice working data, and the
// operations the shared screens call. Tutorials and missions are their own part.
class ProcessButtonEventsPart {
 public:
  int32_t soundOverCount = 0;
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

  // The index fields of events 3 to 10 (schedule row, `rankingevent` row, reward set), as
  // texts; empty until a schedule scan matches. Events 1 and 2 use the fields above.
  std::string rankingeventschduleindex3, rankingeventschduleindex4, rankingeventschduleindex5,
      rankingeventschduleindex6, rankingeventschduleindex7, rankingeventschduleindex8, rankingeventschduleindex9,
      rankingeventschduleindex10;
  std::string rankingeventindex3, rankingeventindex4, rankingeventindex5, rankingeventindex6, rankingeventindex7,
      rankingeventindex8, rankingeventindex9, rankingeventindex10;
  std::string rankingEventReward, rankingEventReward2, rankingEventReward3, rankingEventReward4,
      rankingEventReward5, rankingEventReward7, rankingEventReward8, rankingEventReward9, rankingEventReward10;
  std::string rankingEventGuildReward6;
  // The main event's further indices from its schedule row.
  std::string rankingEventRewardGuild, rankingEventRewardServer, dailyCharge, dailyPackage, dailyStore;
  // Empty or "0": the main event has no all-server ranking.
  std::string rankingEventServerOpenFlag;
  // Set: the schedule scan leaves `dailyPackage` alone.
  bool setDailyPackageDataAtAdmin = false;

  // The time check: the server's date-time of the last reply not yet used (empty when none
  // waits) and 1 while it waits. Every reply serves one build of the main lobby or play
  // screen; `rankingEventTimeCheck` holds the device time of its arrival.
  std::string rankingEventServerTime;
  int32_t rankingEventTimeFlag = 0;
  // Empty time-check replies in a row; the check gives up after `kMaxTimeCheckRetries`.
  int32_t rankingEventTimeRetries = 0;
  static constexpr int32_t kMaxTimeCheckRetries = 3;
  // Seconds before an empty time-check reply is asked again.
  static constexpr float kTimeCheckRetryDelay = 1.0f;

  // The main reward screen shows the all-server tab set.
  bool isCurrentRankingEventTotal = false;
  // The sub-event lobby uses the "EventContents2" template.
  bool isEventContents2 = false;
  // The event numbers whose red dots the event list asks for, each followed by '#'.
  std::string sendDotCheckEventIndex;
  bool sendRedPointInfo = false;
  // The event index the store entry remembers across its time check.
  std::string rankingeventindex_temp;
  // What the play-info button remembers across its time check: the pressed effect, the
  // event index and the tab.
  eng::Handle<eng::Object> rankingeventPlayInfoEffect;
  std::string rankingeventPlayInfoIndex, rankingeventPlayInfoTab;
  // The dimension-crack report page that the server-dimension lobbies open; a setting of the
  // build, empty (no page opens) by default.
  static inline std::string dimentionReportURL;

  // The event play screen's hit: the press effect on `obj` (and the theme's shot on `obj2`)
  // plays, and `type` goes with the three values `time` seconds later.
  void delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, Totalpacket_type type,
                               std::string value, std::string value2, std::string value4);

  // Seams.
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;
  void updaterankingeventstore();
  // The main event's red dot in the lobby.
  void setMainEventReddotMainLobby();
  // Returns from the store to the ranking-event play screen; bound by name.
  void ChangeUIClcik_mainEventPlay();

  void DelayOpenAttendanceReward(float delay, std::string reviewEvent);
  // Finds the running main ranking event in its schedule.
  void SetRankingEvent1();
  // Closes the open notice and refreshes the notice list.
  void UpdateNoticeMessage();
  // The answer to a ranking-event time check: `marker` says which screen asked (1 main
  // lobby, 2 play screen, 3 play info, 4 store entry). A non-empty time waits for one build
  // and the asking screen goes on; an empty one is asked again after
  // `kTimeCheckRetryDelay`, at most `kMaxTimeCheckRetries` times in a row, then a message
  // box says the event cannot be reached.
  void rankingeventChecktime(int32_t marker, std::string serverTime);
  // Sends the time check for a screen (`marker` as above).
  void SendRankingEventTimeCheck(int32_t marker);
  // The event server clock of a build: the waiting server time corrected by the time since
  // it arrived; the wait is used up. None when no server time waits or it is unreadable.
  // The main lobby and play screen build only on a non-empty server time; without one they
  // send the time check (a flag set without a time counts as none).
  std::optional<int64_t> TakeRankingEventServerClock();
  // The server clock by the gap the last time check measured: device now minus
  // `ServerTimeGap`, in seconds.
  int64_t RankingEventServerNow() const;

  // `rewardIndex`, or `defaultIndex` when it is empty or "0".
  static std::string CheckCurrentRewardIndex(std::string rewardIndex, std::string defaultIndex);
  // Clears the three fields, then fills them from the row of `grid` current on the server
  // clock: the row number, the event index (column 4) and the reward index (column 5, or
  // the event index). With an event number other than "0" the grid, row and index also
  // become the working data and the event's red dots are asked for.
  void SetRankingEvent(std::string& scheduleRow, std::string& eventIndex, std::string& rewardIndex,
                       const GameDataManager::ScheduleGrid& grid, std::string eventNumber);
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
  // Selects a reward tab ("1" personal, "2" guild, "3" all servers) of event `eventNumber`:
  // the tab's request, and the claim button bound to the claim of that tab.
  void switchupdaterankingeventreward(std::string tab, std::string eventNumber, bool firstEntry);

  // Seams of the ranking-event services not built yet.
  // Fills the open reward screen's lists from the reward tables.
  void updaterankingeventreward(std::string reward, std::string eventNumber, std::string guildReward,
                                std::string serverReward);
  // The reward preview of an event that is not running.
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

  // Seams: the period event's detail, the FAQ and the server-open event screens.
  void OpenPeriodEvent();
  void OpenFAQmain();
  void OpenServerOpenEvent();
  // Seam, bound by name: asks for the hall of fame's respect ranking.
  void SendHallofFameRespectRank();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order);
  // the ranking ones read the server clock.
  void TickRankingEvent(int64_t serverNow);
  void TickRankingEventPlay(int64_t serverNow);
  void TickPeriodEvent(int64_t serverNow);
  void TickLobbyBanner(int64_t serverNow);
  ScreenParts rankingParts, rankingPlayParts, bannerParts;
};
