// The adventure stage book as the lobby's menu opens it.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Tutorial = GameDataManager::TutorialType_;

}  // namespace

eng::Object* ProcessButtonWorldmapPart::Build_adventure(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = menus::Player("the adventure book");
  if (player == nullptr) return nullptr;
  if (player->Data_int[Int::guidemission_curid] < 7) {
    self.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_TUTORIALINPROGRESS", "main");
    self.ChangeUI(UI::lobby, "");
    return nullptr;
  }
  if (player->CheckTutorial(static_cast<int32_t>(Tutorial::firstadventure))) self.StartTutorial(Tutorial::firstadventure, false);
  self.adventureobj = self.GetPrefabs("Adventure/adventureLobby");
  eng::Object* screen = self.adventureobj.get();
  if (screen != nullptr) {
    eng::Object* close = screen->find("Close");
    self.AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionvalue, UI::lobby));
    self.AddOnClickEvent(screen->find("BtnRule"), "OpenAdventureRule");
    BackKeyManager::SetBackKeyAction(close);
  }
  const int32_t row = menus::Int32Or(player->Data_int[Int::adventurelimitstage] - 1, -1);
  const std::string_view mode = GameDataManager::adventure(row, GameDataManager::adventure_::modtype);
  updateadventureLobby(mode.empty() ? "1" : std::string(mode));
  self.UpdateTutorialEffect(UI::adventure);
  SoundManager::Instance().Play(SoundType::BGM_Lobby);
  return screen;
}
