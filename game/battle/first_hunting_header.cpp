// The reply header of a finished hunting battle: the first win's tutorial.
#include "game/battle/game_manager_battle_header_part.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"

// Pays no heed to the rest of the header: success, field 2 and the tutorial check are all it uses.
void GameManagerBattleHeaderPart::Header_PT_finishbattlefield(const ReplyHeader& header) {
  using Tutorial = GameDataManager::TutorialType_;
  ProcessButton* ui = LiveProcessButton();
  const playerinfo* game = Player();
  // Field 2 is read only once the reply succeeded and both objects exist; any text but "1", an
  // empty one included, ends here.
  if (!header.success || ui == nullptr || game == nullptr || header.field(2) != "1") return;
  // A "1" from the server is not enough on its own: the player's tutorial check must pass as well.
  if (!game->CheckTutorial(static_cast<int32_t>(Tutorial::firstendhunting))) return;
  tutorialcalls::StartTutorial(*ui, Tutorial::firstendhunting, false);
}
