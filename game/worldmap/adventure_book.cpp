// The adventure stage book as the lobby's menu opens it.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Tutorial = GameDataManager::TutorialType_;

}  // namespace

// Builds the lobby only for a player whose guide mission id is 7 or higher. At 6 the player gets a
// message, the UI state goes back to the lobby and the caller receives null.
eng::Object* ProcessButtonAdventureBookPart::Build_adventure(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = menus::Player("the adventure book");
  if (player == nullptr) return nullptr;
  if (player->Data_int[Int::guidemission_curid] < 7) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_TUTORIALINPROGRESS", "main");
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::lobby, "");
    return nullptr;
  }
  if (player->CheckTutorial(static_cast<int32_t>(Tutorial::firstadventure))) tutorialcalls::StartTutorial(self, Tutorial::firstadventure, false);
  // The screen has to sit in adventureobj before updateadventureLobby runs, because that method
  // reads the slot and returns without drawing when it is empty.
  PartOf<ProcessButtonScreensPart>(self).adventureobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Adventure/adventureLobby");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).adventureobj.get();
  if (screen != nullptr) {
    eng::Object* close = screen->find("Close");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionvalue, UI::lobby));
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnRule"), "OpenAdventureRule");
    BackKeyManager::SetBackKeyAction(close);
  }
  // The opening difficulty comes from the row just before the limit stage, the last one cleared.
  // With a limit of 21 the modtype of row 20 is used; a limit of 1 asks for row 0.
  const int32_t row = menus::Int32Or(player->Data_int[Int::adventurelimitstage] - 1, -1);
  const std::string_view mode = GameDataManager::adventure(row, GameDataManager::adventure_::modtype);
  // An empty modtype falls back to difficulty "1". Without a screen this call draws nothing, and
  // the method goes on to the music and returns null.
  updateadventureLobby(mode.empty() ? "1" : std::string(mode));
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::adventure);
  SoundManager::Instance().Play(SoundType::BGM_Lobby);
  return screen;
}
