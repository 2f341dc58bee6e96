#pragma once

#include <cstdint>
#include <string>

#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPvpLobbyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpLobbyPart> = true;

// The PvP lobbies' pages, news, rule and rank-reward lists, and the ranking screen's page
// and tab.
class ProcessButtonPvpLobbyPart {
 public:
  int32_t pvpTotalPageIndex = 1;
  int32_t totalrankingpage = 1;
  int32_t totalrankingtab = 1;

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

  // The lobbies' rank-reward lists.
  void Loadpvpranktemplate();
  void LoadPvPTotalRankTemplate();
};
