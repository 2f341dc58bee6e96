#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/data/game_data_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventDataPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventDataPart> = true;

// The event-data part of the UI controller: which ranking, period and sub-events run now and
// their indices, the event time check, and the look-ups and calls that the lobby, world map,
// store, red dots and item popups make of them. The event screens are the events part.
class ProcessButtonEventDataPart {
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
  // The event indices running today; made by the first schedule scan.
  std::optional<std::vector<std::string>> currentRankingEventList;
  bool FAQUpdate = true;
  std::vector<std::string> FAQFinishList;
  // Today's entry of the second ranking-event schedule: row number, template and
  // daily-package flag, as texts.
  std::string rankingeventschduleindex2;
  std::string rankingeventindex2;
  std::string rankingeventPackage2;
  // The three fields above, as the table look-ups keep and read them.
  GameDataLookups::SubEventEntry KeptSubEventEntry() {
    return {rankingeventschduleindex2, rankingeventindex2, rankingeventPackage2};
  }

  // The index fields of events 3 to 10 (schedule row, `rankingevent` row, reward set), as
  // texts; empty until a schedule scan matches. Events 1 and 2 use the fields above.
  std::string rankingeventschduleindex3, rankingeventschduleindex4, rankingeventschduleindex5,
      rankingeventschduleindex6, rankingeventschduleindex7, rankingeventschduleindex8, rankingeventschduleindex9,
      rankingeventschduleindex10;
  std::string rankingeventindex3, rankingeventindex4, rankingeventindex5, rankingeventindex6, rankingeventindex7,
      rankingeventindex8, rankingeventindex9, rankingeventindex10;
  std::string rankingEventReward, rankingEventReward2, rankingEventReward3, rankingEventReward4, rankingEventReward5,
      rankingEventReward7, rankingEventReward8, rankingEventReward9, rankingEventReward10;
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
  // Empty time-check replies in a row since the opening that asked; the check gives up
  // after `kMaxTimeCheckRetries`.
  int32_t rankingEventTimeRetries = 0;
  static constexpr int32_t kMaxTimeCheckRetries = 1;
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
  // What the play-info button remembers across its time check: the event index and the tab.
  std::string rankingeventPlayInfoIndex, rankingeventPlayInfoTab;
  // The dimension-crack report page that the server-dimension lobbies open; a setting of the
  // build, empty (no page opens) by default.
  static inline std::string dimentionReportURL;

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
  // Clears the three fields, then fills them from the row of `grid` current on the device
  // clock: the row number, the event index (column 4) and the reward index (column 5, or
  // the event index). With an event number other than "0" the grid, row and index also
  // become the working data and the event's red dots are asked for.
  void SetRankingEvent(std::string& scheduleRow, std::string& eventIndex, std::string& rewardIndex,
                       const GameDataManager::ScheduleGrid& grid, std::string eventNumber);
  // Finds the running main ranking event in its schedule.
  void SetRankingEvent1();
  // The main event's red dot in the lobby.
  void setMainEventReddotMainLobby();
  // Field `position` of notice `index` of `admin_noticemessage`; empty for anything missing.
  std::string GetAdmin_NoticeMessage(int32_t index, int32_t position) const;

  // What the lobby, the notice list and the count popup ask of the events.
  // The attendance board after `delay` seconds, once the guide has passed mission 12;
  // before that the lobby with a message.
  void DelayOpenAttendanceReward(float delay, std::string reviewEvent);
  // Rebuilds the open notice list (closing the detail).
  void UpdateNoticeMessage();
  // The event play screen's hit: the press effect on `obj` (and the theme's shot on `obj2`)
  // plays, and `type` goes with the three values `time` seconds later.
  void delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2, Totalpacket_type type,
                               std::string value, std::string value2, std::string value4);

  // Once-a-second section (game/ui/frame_sections.cpp): the lobby's event banner, on the
  // server clock.
  void TickLobbyBanner(int64_t serverNow);
  ScreenParts bannerParts;
};
