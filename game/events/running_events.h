#pragma once

#include <cstdint>
#include <string>

#include "game/data/game_data_manager.h"
#include "game/ui/process_button_access.h"

// What the schedule scans found running now (the ranking, period and sub-events' index
// fields), the event tabs and the event time check: the state that screens of every feature
// read. The event-data part holds it; a source that reads only this includes this header, so
// a change to the event parts does not rebuild it.
struct RunningEvents {
  // The ranking event running now: its `rankingevent` row and its schedule row, as texts
  // (empty: none); the period event's schedule row.
  std::string rankingeventindex, rankingeventschduleindex, periodeventindex;

  std::string rankingeventplaytab = "1", rankingeventrewardtab = "1";
  std::string showrewardlastevent = "0";
  int32_t returnGirlSelectedReward = -1;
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
};

// The running events of the controller (its event-data part).
RunningEvents& RunningEventsOf(ProcessButton& ui);
const RunningEvents& RunningEventsOf(const ProcessButton& ui);
template <ProcessButtonPart From>
RunningEvents& RunningEventsOf(From& part) {
  return RunningEventsOf(ControllerOf(part));
}
template <ProcessButtonPart From>
const RunningEvents& RunningEventsOf(const From& part) {
  return RunningEventsOf(ControllerOf(part));
}

// The event-data and lobby-event calls other features make, for sources that do not see
// those parts; each forwards to the part's function of the same name.
namespace runningevents {
void SetRankingEvent1(ProcessButton& ui);
void SetRankingEvent(ProcessButton& ui, std::string& scheduleRow, std::string& eventIndex, std::string& rewardIndex,
                     const GameDataManager::ScheduleGrid& grid, std::string eventNumber);
int64_t RankingEventServerNow(const ProcessButton& ui);
void DelayOpenAttendanceReward(ProcessButton& ui, float delay, std::string reviewEvent);
void UpdateNoticeMessage(ProcessButton& ui);
}  // namespace runningevents
