#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyEventsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyEventsPart> = true;

// The lobby's event screens: the beginner's attendance board, the server-open event and the
// period event (the notice board and the FAQ are their own parts). Their windows are
// references of the screens part, so the screen switch tears them down.
class ProcessButtonLobbyEventsPart {
 public:
  // The attendance board: the day last shown is the one the claim names.
  int32_t AttendanceRewardCurrentIndex = 0;
  // "yyyy-MM-dd" at whose start the next claim opens; empty while no count-down runs.
  std::string AttendanceRewardRemainTime;
  void OpenAttendanceReward(std::string reviewEvent);
  // The attendance board after `delay` seconds, once the guide has passed mission 12;
  // before that the lobby with a message.
  void DelayOpenAttendanceReward(float delay, std::string reviewEvent);
  void ShowAttendanceRewardDetail(int32_t index);
  void GetAttendanceReward();
  void CloseAttendanceReward(eng::ui::ObjectRef obj);
  void UpdateAttendanceRewardRemainTime();

  // The server-open event.
  int32_t currentEventTab = 1;
  void OpenServerOpenEvent();
  void ChangeServerOpenEventTab(int32_t tab);
  void ChangeServerOpenEventInfoTab(int32_t tab);
  void OpenEventExplain(int32_t index);
  void OpenServerOpenEventTip();
  void UpdateServerOpenEventTime();
  void SendHallofFameRespectRank();

  // The period event's window.
  void OpenPeriodEvent();

  // Their builds (the screen switch calls them by state).
  eng::Object* Build_PeriodEvent(std::string actionvalue);
  eng::Object* Build_PeriodEventDetail(std::string actionvalue);
  eng::Object* Build_FAQ(std::string actionvalue);
  eng::Object* Build_AttendanceReward(std::string actionvalue);
  eng::Object* Build_ServerOpenEvent(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
