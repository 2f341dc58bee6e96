#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "game/net/request_kinds.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPvpPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpPart> = true;

// The PvP part of the UI controller: the battle choice, the PvP and ranking screens' builds
// and the PvP frame sections; the values other sources read are its `PvpState`.
class ProcessButtonPvpPart : public PvpState {
 public:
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

  // The builds of the PvP and ranking screens (the screen switch calls them by state).
  eng::Object* Build_ranking(std::string actionvalue);
  eng::Object* Build_pvplobby(std::string actionvalue);
  eng::Object* Build_CombatSelect(std::string actionvalue);
  eng::Object* Build_pvpTotalLobby(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdatePvpEntry(eng::Micros now);
  void UpdateDuelHistory(eng::Micros now);
  void TickPvpTabs(int64_t now);
  ScreenParts pvpParts;
};
