#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonHallOfFamePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonHallOfFamePart> = true;

// The hall of fame's pages behind the lobby's buttons: a category's king page, a legend's
// page, respect and its reward, the list of players who paid respect, and the speeches.
// The king and legend records themselves are the PvP state's (`hallofFameList`,
// `hallofFameLegendList`).
class ProcessButtonHallOfFamePart {
 public:
  // The speech chosen in the king's speech popup: 1 the lobby's, 2 the respect speech.
  int32_t currentKingSpeakType = 0;

  // A category's king page ("1" to "22") and a legend's page ("1", "2", ...). Without a
  // record the page stays bare, but its close button and the back key still lead back.
  void EnterHallofFame(std::string type);
  void EnterHallofFameLegend(std::string type);
  // The respect's reward on the open king page; its close button is bound 3 s later.
  void HallofFameReward(std::string type, std::string rewardType, std::string rewardValue, std::string iconName,
                        std::string kingSpeak);
  void CloseHallofFameReward(std::string rewardType, std::string rewardValue, std::string iconName, std::string type);
  // The respect button (`rewardType` carries the respect slot "1" or "2") and the king's
  // respect-list button.
  void RespectHallofFame(std::string type, std::string rewardType, std::string id);
  void RespectHallofFameList(std::string type, std::string id);
  // The list of players who paid respect (header fields 3 and 4 of its reply).
  void EnterHallofFameList(std::string type, std::string list);
  // The speech popups, the king's tab switch and the two send buttons. The typed speech is
  // cleaned of the separators and checked against the forbidden words before it goes.
  void HallofFameKingSpeak(std::string type, std::string id);
  void SetHallofFameKingSpeakType(int32_t type);
  void SetHallofFameKingSpeak(std::string type, std::string id);
  void HallofFameLegendSpeak(std::string type, std::string id);
  void SetHallofFameLegendSpeak();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

 private:
  eng::Routine DelayHallofFameRewardBack(std::string rewardType, std::string rewardValue, std::string iconName,
                                         std::string type);
  // Destroys the lobby, the page, the respect list and the speech popup.
  void CloseHallofFameScreens();
  // The king or legend page, new, with its "BtnClose" bound back to the lobby and registered
  // for the back key; null when the template is missing.
  eng::Object* OpenPage();
  // The speech popup, new in place of an old one; null when the template is missing.
  eng::Object* OpenSpeechPopup();
};
