#pragma once

#include "game/ui/process_button_fwd.h"

// The lobby girl: her line, her present and her friendship timer.
class ProcessButtonMainGirlPart {
 public:
  void maingirlmentrefresh();
  void ClickMainGirlPresent();
  // Runs as a repeating timer while the lobby shows her present's stage.
  void UpdateLobbyGirlTime();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
