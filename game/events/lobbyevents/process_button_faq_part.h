#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonFaqPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonFaqPart> = true;

// The FAQ with its one-to-one inquiries. Its windows are references of the screens part, so
// the screen switch tears them down.
class ProcessButtonFaqPart {
 public:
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

};
