#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuildScoutPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuildScoutPart> = true;

// Guild scouting and scout letters. Scouting needs the grade "1" or "2" in the guild;
// `CanScout` says so, or shows the refusal.
class ProcessButtonGuildScoutPart : public ScoutState {
 public:
  std::map<int32_t, std::string> ScoutGuildListDict;
  std::map<std::string, std::string> ScoutMemberDict;
  // The scout transfer cost of the offer being written.
  int32_t transperCost = 0;

  bool CanScout();
  void OpenGuildScoutPopUp();
  void ScoutHistory(std::string list);
  void OnClickLoadGuildList_Scout();
  void OnClickLoadSearchUser_Scout();
  void ScoutGuildList(std::string ST);
  void OnClickScoutGuildSelect(std::string guildId);
  void ScoutGuildMemberList(std::string ST);
  void OpenSetTransperCostPopUp(std::string member, std::string scoutedBefore);
  void UpdateInitforGuildScout(std::string goodsKind, std::string highest, std::string lowest);
  // The transfer-cost popup's buttons: 1 up a step, -1 down a step, 2 to the most, 0 back
  // to the scout popup.
  void StepGuildScoutCost(int32_t direction);
  void OpenGuildScoutMessagePopUp(std::string member);
  // Sends the offer written for `member`.
  void SendGuildScoutMessage(std::string member);
  void ShowScoutInfo(std::string ST);
  // Answers a scout letter ("1" accept, "2" decline) after its confirmation.
  void SendGuildScoutMessage(std::string answer, std::string letter);
  // The name of a member listed last ("" when not listed).
  std::string ScoutMemberName(const std::string& member) const;
  // The lowest cost of the open transfer-cost popup and its slider's up and down steps.
  int64_t scoutLowest = 0;
  double scoutUp = 1, scoutDown = 1;
};
