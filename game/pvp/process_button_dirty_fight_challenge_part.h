#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDirtyFightChallengePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightChallengePart> = true;

// The dirty-fight league's challenges, in both leagues (the `Total` twin is the cross-server
// one): the girl-select popup and the challenge requests, the stabbing tickets, the search
// and the guild and server lists.
class ProcessButtonDirtyFightChallengePart {
 public:
  // The opponent chosen last was marked for the attack penalty (both leagues).
  bool bDirtyfightPenalty = false;
  // The stabbing ticket chosen in the open ticket popup: 0 none, 1 to 3.
  int32_t dirtyfightChallengeTicketIndex = 0;
  int32_t dirtyfightChallengeTicketIndexTotal = 0;

  // The girl-select popup against `enemyID`: refused for the player's own id; with
  // `setPenalty` the penalty mark is kept (and warned about when set).
  void OnClickDirtyFightRevenge(std::string enemyID, std::string screenType, bool bPenalty, std::string historyIndex,
                                bool setPenalty);
  void OnClickDirtyFightTotalRevenge(std::string enemyID, std::string screenType, bool bPenalty,
                                     std::string historyIndex, bool setPenalty);
  // A girl's "Select": the confirmation dialog, or the ticket popup for a stab ("3", "5").
  void CheckChallengeAvailable(std::string data, std::string state);
  void CheckChallengeAvailableTotal(std::string data, std::string state);
  // A ticket button of the ticket popup: the chosen ticket and its points preview.
  void OnClickChallengeTicketInfo(int32_t index, std::string girlIndex);
  void OnClickChallengeTicketInfoTotal(int32_t index, std::string girlIndex);
  // The ticket popup's "Button": the stab of the chosen ticket, without a dialog.
  void OnClickChallengeTicketToFight(std::string data);
  void OnClickChallengeTicketToFightTotal(std::string data);
  void OnClickStabbingTicketSelectTotalClose();
  // The request of the challenge text's kind; nothing for an unknown kind.
  void OnClickDirtyFightChallenge(std::string data);
  void OnClickDirtyFightTotalChallenge(std::string data);
  // The nickname search of the news screen and the guild and server lists.
  void OnClickDirtyFightSearch();
  void OnClickLoadGuildList();
  void OnClickLoadServerList();
  void OnClickDirtyFightGuildSelect(std::string guildID);
  void OnClickDirtyFightServerSelect(std::string serverIndex);

 private:
  void Revenge(bool total, std::string enemyID, std::string screenType, bool bPenalty, std::string historyIndex,
               bool setPenalty);
  void CheckChallenge(bool total, std::string data);
  void TicketInfo(bool total, int32_t index, const std::string& girlIndex);
  void TicketToFight(bool total, std::string data);
  void Challenge(bool total, const std::string& data);
};
