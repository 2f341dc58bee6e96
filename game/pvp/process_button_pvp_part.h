#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPvpPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpPart> = true;

// The PvP and ranking part of the UI controller: list pages, rewards and the player's rank.
class ProcessButtonPvpPart {
 public:
  int32_t pvppageindex = 1;
  // Seconds until the PvP menu tab asks for its entry again.
  int32_t pvptime = 0;
  int32_t pvpTotalPageIndex = 1;
  bool firstPVPLobby = true;
  bool firstPVPTotalLobby = true;
  std::string pvpReward = "0", pvpTotalReward = "0", pvpRewardDay = "0", dirtyfightPlayable = "0";
  int32_t PvPEnemyCurrentIndex = -1;
  int32_t onePunchGirlCurrentIndex = -1;
  int32_t totalrankingpage = 1;
  int32_t totalrankingtab = 1;
  std::map<std::string, std::string> hallofFameList, hallofFameLegendList;
  // The total power ranking popup of the package lobby; a second opening replaces it.
  eng::Handle<eng::Object> realPantiRankingTotalObj;
  // The player's ranking points, as the user data gives them.
  int64_t mytotalpoint = 0;
  // The count-choice popup of the PvP batch fight.
  eng::Handle<eng::Object> UseCountCheck;
  // Which goods pay the next PvP lobby fight: "1" the free count, "2" paid.
  std::string pvpgoods;

  // The five- and ten-fight series: the starts, the boards, the cost popups of the ten.
  void StartPVP5();
  void StartPVP10(int32_t multiple);
  void InitResultPVP5();
  void InitResultPVP10();
  void OpenStartPVP10Popup1(std::string multiple);
  void OpenStartPVP10PopupMultipleCount();
  void OpenStartPVP10PopupLastCheck(bool bYes, std::string multiple);
  // "BtnUse" of the count popup: the series at the chosen multiple.
  void UseMultipleCount();
  void CloseStartPVP10PopupMultipleCount();
  void OpenStartPVP10MultipleCountRule();

  // The opponent lists of both leagues (header fields 3, 4, 5 of their replies).
  void SetPvPList(std::string myInfo, std::string enemyInfo, std::string enemyItem);
  void SetPvPTotalList(std::string myRank, std::string list, std::string resultPoint);
  void SelectedPvPTotalList(eng::ui::ObjectRef list, int32_t index);
  void StartPVPNomal(eng::ui::ObjectRef list);
  void StartPVPTotal(eng::ui::ObjectRef list);
  void ClosePvPTotalList(eng::ui::ObjectRef list);
  // The repeating count-down of the closed cross-server league.
  void UpdatePVPTotalDelayPopup();
  // The rows of the open list with the positions they were built for.
  std::vector<std::pair<eng::Handle<eng::Object>, int32_t>> pvpListRows;
  // When the cross-server league opens again; the count-down's message box.
  std::string PVPTotalRemainTime;
  eng::Handle<eng::Object> pvpTotalDelayBox;
  // The delay box waits in the message queue behind `pvpTotalDelayBoxBefore` until shown.
  bool pvpTotalDelayBoxQueued = false;
  eng::Handle<eng::Object> pvpTotalDelayBoxBefore;

  // The lobbies' pages, news and rule, and the ranking screen's page and tab.
  void sendpvppage(int32_t pageplus, int32_t iWeek);
  void sendPvPTotalPage(int32_t pageplus, int32_t iWeek);
  void SendEnterPVP(Totalpacket_type type, std::string value1, std::string value2);
  void ShowPvPTotalNews(std::string data);
  void OnClickClosePvPTotalNews();
  void totalrankingdata(int32_t addpage);
  void totalrankingTab(int32_t tab);
  void OpenPVPRule();
  int32_t pvpWeekIndex = 0;
  int32_t pvpTotalWeekIndex = 0;

  // Another player's detail popup from a ranking row's record.
  void OnUserInfoDetail(std::string Data, bool stdSerPVP, std::string stdServer);

  // Seam.
  void MoveContestSelectGirlPowerUp();
  // The PvP counts of the last count record.
  bool isOpenPvPTotal = false;
  int32_t pvpserverTicketCount_temp = 0;

  // The battle choice: whether the all-server PvP has opened (the server's start date plus
  // its opening term has passed; a start date that is no date keeps it closed), and the
  // stored choice "{server}_{id}_LastEnterPVP" (1 own server, 2 all servers, 0 never chosen).
  bool IsPvPTotalOpen();
  void SelectPVPBasicOrTotal(int32_t kind);
  // Enters the PvP of the stored choice (a first entry stores 1); any other value sends nothing.
  void EnterPVPBasicOrTotal();
  // Sends the reward request with empty values.
  void SendGetReward(Totalpacket_type type);
  void SendPVPTotalNewsList();

  // The ten-fight series' entry check and cost popup, and the lobbies' rank-reward lists.
  void OpenStartPVP10Popup();
  // The cross-server entry is closed for `remain` (the start reply's wait).
  void OpenPVPTotalDelayPopup(std::string remain);
  // The series panels' Close and Back buttons.
  void OnClickCloseResultPVP5();
  void OnClickCloseResultPVP10();
  void Loadpvpranktemplate();
  void LoadPvPTotalRankTemplate();

  // The builds of the PvP and ranking screens (the screen switch calls them by state).
  eng::Object* Build_ranking(std::string actionvalue);
  eng::Object* Build_pvplobby(std::string actionvalue);
  eng::Object* Build_CombatSelect(std::string actionvalue);
  eng::Object* Build_pvpTotalLobby(std::string actionvalue);
  // The girl chosen for the one-punch contest; 0 = none.
  int32_t onePunchGirlIndex = 0;
  // The hall of fame's respect ranking popup.
  eng::Handle<eng::Object> HallofFameRespectRank;
  // The hall of fame's and the contest's rule popups, bound by name. Closing the contest's
  // shows the contest screen again, or switches to it when it is gone.
  void HallofFameRule();
  void OnClickContestQuestion();
  void CloseContestQustionPopUp();
  // The player's strongest card of girl template `girlID`: its unique index (0 when no card
  // has a total above 0) and final stats go to the outputs; returns their total.
  int64_t GetGirlBestPower(int32_t girlID, int32_t& girlindex, int64_t& rich, int64_t& manner, int64_t& sexy);
  // The builds of the hall of fame, one-punch and contest screens.
  eng::Object* Build_HallofFame(std::string actionvalue);
  eng::Object* Build_OnePunchRanking(std::string actionvalue);
  eng::Object* Build_OnePunchRankingReward(std::string actionvalue);
  eng::Object* Build_OnePunchSelectGirl(std::string actionvalue);
  eng::Object* Build_Contest(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdatePvpEntry(eng::Micros now);
  void UpdateDuelHistory(eng::Micros now);
  void TickPvpTabs(int64_t now);
  ScreenParts pvpParts;

 private:
  eng::Routine DelayShowPvPList(std::string myInfo, std::string enemyItem, eng::ui::ObjectRef list);
  eng::Routine DelayShowPvPTotalList(std::string list, std::string resultPoint, eng::ui::ObjectRef screen);
  void BindListButtons(eng::Object* screen, const char* startHandler);
  // The chosen row's position, the list closed; -1 (a message box, the list kept) without one.
  int32_t TakeSelection(eng::ui::ObjectRef list);
};
