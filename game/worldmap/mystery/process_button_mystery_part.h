#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryDungeonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryDungeonPart> = true;

// The mystery dungeon on the UI controller: its counts, its lobby and main page. The floor
// window, the stage moves, the actions, the popups and the rules have their own parts beside
// it; the screen handles themselves are the shared screens part's (the switch tears them down).
class ProcessButtonMysteryDungeonPart {
 public:
  // Searches left over all acts and in the current act; the current act and stage.
  int32_t mysteryDungeonTotalSearchCount = 0;
  // The coins the ranking event's play screen counts (record 188).
  int64_t TotalCoin = 0;
  int32_t mysteryDungeonFloorSearchCount = 0;
  int32_t mysteryDungeonAct = 0;
  int32_t mysteryDungeonStage = 0;

  // --- Entry, lobby and main page (mystery_entry.cpp) ---
  void OpenMysteryDungeonLobby();
  void OpenMysteryDungeonMain();
  void OnClickCloseMysteryDungeonMainObj();
  void RefreshMysteryDungeonMain() {}
  // The boss-ticket buttons' popup: the boss info title over the text of `descKey`.
  void OnClickMysteryBossInfo(std::string descKey);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
