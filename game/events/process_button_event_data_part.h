#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/events/running_events.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventDataPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventDataPart> = true;

// The event-data part of the UI controller: the running events (running_events.h), the
// schedule scans that fill them and the event time check. The event screens are the events
// part.
class ProcessButtonEventDataPart : public RunningEvents {
 public:
  std::string myMainEventScore = "0";
  bool MainEventtween = true;

  // The main reward screen shows the all-server tab set.
  bool isCurrentRankingEventTotal = false;
  // The event index the store entry remembers across its time check.
  std::string rankingeventindex_temp;
  // What the play-info button remembers across its time check: the event index and the tab.
  std::string rankingeventPlayInfoIndex, rankingeventPlayInfoTab;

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
};
