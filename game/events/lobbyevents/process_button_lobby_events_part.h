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

// The lobby's event screens: the notice board, the beginner's attendance board, the
// server-open event, the period event and the FAQ with its one-to-one inquiries. Their
// windows are references of the screens part, so the screen switch tears them down.
class ProcessButtonLobbyEventsPart {
 public:
  // The notices of the last list build, keyed by their field 4, in display order.
  std::vector<std::pair<std::string, std::vector<std::string>>> pointList;

  // The notice list from the reply (`notices` with '$' for ','), with the seen counter
  // the lobby's dot request echoes.
  void OpenNoticeMessage(std::string notices, std::string seen);
  // One notice's detail (`notice`: its '#' fields). From the lobby popup (`lobby`) it is
  // marked seen without the check request.
  void OpenNoticeMessageDetatil(std::string notice, std::string number, bool lobby);
  // The lobby's notice dot from the seen marks.
  void NoticeMessageRedDot();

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

  // The FAQ menu and the inquiry form: the kind chosen last (0 none) stays for later forms.
  int32_t FAQQuesetionType = 0;
  bool FAQUpdate = true;
  std::vector<std::string> FAQFinishList;
  void OpenFAQmain();
  void OpenFAQQuestion();
  void OpenFAQQuestionTypePoPUp();
  void SelectFAQQuestionType(std::string textkey, int32_t type);
  void CloseFAQQuestonPopUp();
  void SendFAQ();
  void CloseFAQPopUp();

  // The inquiry boards: the inquiry last opened, and the message count of the last scroll
  // check.
  std::string LastFAQIndex;
  int32_t LastCount = 0;
  void OpenFAQResponse();
  void OpenFAQChat(std::string index);
  void AddFAQChat();
  void AddFAQChatting();
  void CloseFAQAddChat();
  void FinishFAQ(std::string index);
  void CloseFAQChat();
  void FAQScrollUpdate(float gap);
  // The 10-second poll of the open chat board; one timer however often it is started.
  void StartFAQPoll();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
