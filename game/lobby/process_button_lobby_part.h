#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyPart> = true;

// The lobby part of the UI controller: the lobby's screen builds that have no part of their
// own, the supply rules and the mailbox's once-a-second check.
class ProcessButtonLobbyPart {
 public:
  // Seam: the supply rules.
  void OpenSupplyRule();
  // Waits `delay` seconds of game time, then switches to the lobby; run it on the controller.
  eng::Routine DelayAndGotoLobby(float delay);

  // The builds of the lobby's screens (the screen switch calls them by state).
  eng::Object* Build_introduction(std::string actionvalue);
  eng::Object* Build_NormalGirlList(std::string actionvalue);
  eng::Object* Build_SpecialGirlList(std::string actionvalue);
  eng::Object* Build_dailyreward(std::string actionvalue);
  eng::Object* Build_achieve(std::string actionvalue);
  eng::Object* Build_Supply(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Once-a-second section (game/ui/frame_sections.cpp runs them in order).
  void TickMailbox(int64_t now);
};
