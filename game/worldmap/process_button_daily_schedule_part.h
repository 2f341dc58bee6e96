#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/ui_state.h"

class ProcessButtonDailySchedulePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailySchedulePart> = true;

// The daily schedule popup on the UI controller.
class ProcessButtonDailySchedulePart {
 public:
  // The daily schedule popup (daily_schedule.cpp). `stdDailyScheduleData` is the last
  // reply's text, reused by every rebuild. Each row is named by its stable key (its kind,
  // "1" to "14"; "TentBox" and "AdventureBox" for the two timer rows), and a reward row's
  // request carries that key, so its answer finds the row wherever the list put it.
  std::string stdDailyScheduleData;
  void OpenDailySchedule(std::string Data);
  // Rebuilds the list while the popup is open; nothing otherwise.
  void UpdateDailySchedule();
  eng::Routine UpdateReActionDailySchedule(float fTime);
  // The popup's close: destroys it and refreshes every red dot.
  void CloseDailySchedule();
  // A go-now row: the world map, then `state`, then the popup closes.
  void OnClickDailyScheduleMove(UI_STATE state);
  // The server PvP row: its entry request, then the popup closes (the reply leads on).
  void OnClickDailyScheduleTotalPvP();
  // The daily-schedule tab's handler.
  void SendDailyScheduleInfo();

  // Once-a-second section (game/ui/frame_sections.cpp runs it in order).
  void TickDailySchedule(int64_t now);
};
