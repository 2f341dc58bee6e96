#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonDirtyFightLeaguePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDirtyFightLeaguePart> = true;

// The dirty-fight league around the duel, in both leagues (the `Total` twin is the
// cross-server one): the girl-select popup and the challenge requests, the stabbing
// tickets, the search and the guild and server lists, the news and ranking requests, the
// cross-server entry screen, the rank-reward lists and season claims, and the one-punch
// ranking's reward window.
class ProcessButtonDirtyFightLeaguePart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // The opponent chosen last was marked for the attack penalty (both leagues).
  bool bDirtyfightPenalty = false;
  // The stabbing ticket chosen in the open ticket popup: 0 none, 1 to 3.
  int32_t dirtyfightChallengeTicketIndex = 0;
  int32_t dirtyfightChallengeTicketIndexTotal = 0;
  // The cross-server history popup of the main-info record; a newer one replaces it.
  eng::Handle<eng::Object> DirtyFightTotalHistoryObj;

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

  // Rule popups, news, the automatic history refresh, rankings and their closes.
  void OnClickDirtyFightTotalEnterRule();
  void OnClickDirtyFightNews();
  void OnClickDirtyFightTotalNews();
  void OnClickNewsTab(std::string tabIndex);
  void OnClickNewsTabTotal(std::string tabIndex);
  void OnClickDirtyFightNewsTab(int32_t index);
  void OnClickDirtyFightHistoryAutoUpdate();
  void OnClickDirtyFightRankingInfo(std::string stdWeek);
  void OnClickDirtyFightTotalRankingInfo(std::string stdWeek);
  void OnClickDirtyFightTotalRankingInfoInEnter(std::string stdWeek);
  void OnClickDirtyFightTotalLastHistoryInEnter();
  void OnClickDirtyFightRankClose();
  void OnClickDirtyFightTotalRankClose();
  void OnClickDirtyFightTotalRankCloseInEnter();
  void DestroyDirtyFightLastRanking(eng::ui::ObjectRef obj, bool onButtonClick);

  // The cross-server entry screen (the 215 reply's fields 3 to 6) and its window's dates.
  void EnterDirtyFightTotal(std::string isEnter, std::string sumCapital, std::string rankList, std::string enterDays);
  void GetDirtyFightTotalDate(std::string enterDays, std::string& first, std::string& last);
  void OpenDirtyFightTotalPvP();

  // The rank-reward lists of both leagues and the season claims.
  void OnClickDirtyFightRankReward();
  void LoadDirtyPvPRanktemplate();
  void OnClickDirtyFightTotalRankReward(bool isDirtyFightEnter);
  void LoadDirtyPvPTotalRanktemplate(bool isDirtyFightEnter);
  void CloseDirtyFightRewarList();
  void CloseDirtyFightTotalRewarListInLobby();
  void CloseDirtyFightTotalRewarListInEnter();
  void OnClickGetDirtyFightRankReward();
  void OnClickGetDirtyFightTotalRankReward();
  // The one-punch ranking's reward window and its season claim.
  void LoadOnePunchRanktemplate();
  void OnClickGetOnePunchTotalRankReward();

 private:
  void Revenge(bool total, std::string enemyID, std::string screenType, bool bPenalty, std::string historyIndex,
               bool setPenalty);
  void CheckChallenge(bool total, std::string data);
  void TicketInfo(bool total, int32_t index, const std::string& girlIndex);
  void TicketToFight(bool total, std::string data);
  void Challenge(bool total, const std::string& data);
  void News(bool total);
  void NewsTab(bool total, const std::string& tabIndex);
};
