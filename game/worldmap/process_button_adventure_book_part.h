#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/expiry_request.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/screen_parts.h"

class ProcessButtonAdventureBookPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventureBookPart> = true;

// The adventure lobby and its stage book on the UI controller.
class ProcessButtonAdventureBookPart {
 public:
  int32_t adventurepage = -1, willClearIndex = -1;
  bool isFirstUpdateadventure = true;
  // The adventure lobby's chapter cards of difficulty `type` ("1" to "3") and the stage
  // book of chapter `stageNum`, its paging and its ice boxes (adventure_stage_book.cpp).
  void updateadventureLobby(std::string type);
  void enteradventureStageLobby(std::string page, std::string type);
  void adventureupdatePage(int32_t setpage, std::string stageNum, std::string type);
  void adventureupdatePageR(std::string value, std::string stageNum, std::string type);
  void adventureupdatePageL(std::string value, std::string stageNum, std::string type);
  void updateadventure(std::string stageNum, std::string difficulty);
  void SendAdventureBox(std::string index);
  // The team girl `girlindex` (an owned girl's key) on portrait "1" to "3" of the open
  // adventure screen; a slot without an owned girl hides its portrait.
  void adventureportrait(int32_t girlindex, std::string portrait);
  // Reset the book's scroll at its next build.
  bool isChageAdventurePage = false;
  // The adventure rule popup, closed by its "Back".
  void OpenAdventureRule();

  eng::Object* Build_adventure(std::string actionvalue);

  // Once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void TickAdventure(int64_t now);
  // The ice-piece reset asked for once per expiry; dropped while both screens are closed.
  ExpiryRequest icePieceReset;
  ScreenParts adventureParts, adventureStageParts;
};
