#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/handle.h"

class ProcessButton;
namespace eng {
class Object;
}

// The PvP values that records, red dots, frame sections and other features read and set.
// The PvP part holds them (as its base); a source that needs no more of the PvP parts
// reaches them through `PvpStateOf`, so a change to those parts does not rebuild it.
struct PvpState {
  // Seconds until the PvP menu tab asks for its entry again.
  int32_t pvptime = 0;
  // The lobbies' first visits and the PvP lobby's page.
  bool firstPVPLobby = true;
  bool firstPVPTotalLobby = true;
  int32_t pvppageindex = 1;
  std::string pvpReward = "0", pvpTotalReward = "0", pvpRewardDay = "0", dirtyfightPlayable = "0";
  std::map<std::string, std::string> hallofFameList, hallofFameLegendList;
  // The player's ranking points, as the user data gives them.
  int64_t mytotalpoint = 0;
  // The count-choice popup of the PvP batch fight.
  eng::Handle<eng::Object> UseCountCheck;
  // Which goods pay the next PvP lobby fight: "1" the free count, "2" paid.
  std::string pvpgoods;
  // The PvP counts of the last count record.
  bool isOpenPvPTotal = false;
  int32_t pvpserverTicketCount_temp = 0;
};

PvpState& PvpStateOf(ProcessButton& ui);
