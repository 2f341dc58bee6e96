#pragma once

#include <cstdint>
#include <map>
#include <string>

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
  // The player's ranking points, as the user data gives them.
  int64_t mytotalpoint = 0;
};
