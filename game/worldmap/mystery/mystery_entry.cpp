// The mystery dungeon's way in: the daily window, the lobby and main page and the ways back.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_close_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"

namespace {

using GDM = GameDataManager;

void Destroy(eng::Handle<eng::Object>& obj) {
  if (eng::Object* o = obj.get()) o->destroy();
  obj.reset();
}

// Reads the dungeon's setting anew on every call and tests it against the device clock, so a
// window that ends while the player is inside is noticed at the next gated page.
template <class Part>
bool Open(Part& part) {
  const std::string data = PartOf<ProcessButtonContentPart>(ControllerOf(part))
                               .GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories::MysteryDungeon);
  return mysterydungeon::DungeonOpen(data, devicetime::Now());
}

// Back to the world map with the refusal's reason. The guide mission is not reported done:
// the player has not been inside.
template <class Part>
void Refuse(Part& part, const char* descKey) {
  ProcessButton& self = ControllerOf(part);
  // The message comes first and the switch to the world map after it. Callers return right away,
  // so a refusal loads no page and sends no request.
  PartOf<ProcessButtonMessagePart>(self).MessageBoxMysteryDungeon(false, "", ui::Text("SVR_TEXT_MYSTERY_POPUP_TITLE"),
                                                                  ui::Text(descKey), "");
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI_STATE::WorldMap, "");
}

bool EnoughGirls() {
  const int64_t least = net::Int64Or(
      GDM::systemdataTemplate(GDM::systemdataid::MysteryDungeonGirlMin, GDM::systemdataTemplate_::value1));
  const playerinfo* p = Player();
  int64_t owned = 0;
  if (p != nullptr) {
    for (const auto& [key, rec] : p->inventory_memory) {
      // Counting stops as soon as the minimum is met: with a minimum of 5 and 30 filled records,
      // the loop ends after the fifth. A minimum of 0 passes with no girls, and even with no
      // player data.
      if (owned >= least) break;
      if (net::Int32Or(rec[playerinfo::ST_Inventory_memory::id]) > 0) ++owned;
    }
  }
  return owned >= least;
}

// A new main page, asked for its data.
void NewMainPage(ProcessButton& self) {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // The old page is destroyed before the new one takes its handle, so pages do not pile up when a
  // closed window leads back here. The request goes last, once there is a page to receive the
  // answer.
  Destroy(screens.MysteryDungeonMainObj);
  screens.MysteryDungeonMainObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryDungeonMain");
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::MysteryDungeonGetMainInfo, "", "", false);
}

}  // namespace

void ProcessButtonMysteryDungeonPart::OpenMysteryDungeonLobby() {
  ProcessButton& self = ControllerOf(*this);
  // The gate comes before the music and the page, so a closed dungeon changes nothing but the
  // message and the return to the world map.
  if (!Open(*this)) return Refuse(*this, "PB_TEXT_UNKNOWNDUNGEONDESC");
  SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  Destroy(screens.MysteryDungeonLobbyObj);
  screens.MysteryDungeonLobbyObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("MysteryDungeon/MysteryDungeonLobby");
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::MysteryDungeonGetLobbyInfo, "", "", false);
}

void ProcessButtonMysteryDungeonPart::OpenMysteryDungeonMain() {
  ProcessButton& self = ControllerOf(*this);
  // Girls are tested before the window, so a player who fails both is told about the girls.
  if (!EnoughGirls()) return Refuse(*this, "PB_TEXT_MYSTERY_LACK_GIRL");
  if (!Open(*this)) return Refuse(*this, "PB_TEXT_UNKNOWNDUNGEONDESC");
  const playerinfo* p = Player();
  using Tutorial = GDM::TutorialType_;
  // The tutorial starts only when the player's check asks for it, and the page is built either
  // way.
  if (p != nullptr && p->CheckTutorial(Idx(Tutorial::mysteryDungeonContentTutorial))) {
    tutorialcalls::StartTutorial(self, Tutorial::mysteryDungeonContentTutorial, false);
  }
  SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
  NewMainPage(self);
}

void ProcessButtonMysteryDungeonPart::OnClickCloseMysteryDungeonMainObj() {
  ProcessButton& self = ControllerOf(*this);
  Destroy(PartOf<ProcessButtonScreensPart>(self).MysteryDungeonMainObj);
  // The chat poll restarts itself with each chat record, so it has to be stopped here or it would
  // go on after the page is gone.
  if (GameManager* game = LiveGameManager()) PartOf<GameManagerMysteryDungeonPart>(*game).StopMysteryDungeonChatting();
  // Going back passes the lobby's own gate: if the daily window has ended meanwhile, the player
  // lands on the world map instead.
  OpenMysteryDungeonLobby();
}

// Closes a window opened over the main page and rebuilds that page with new data. Neither the girl
// count nor the daily window is tested on this way back.
void ProcessButtonMysteryClosePart::DestroyMysteryDungeonObj(eng::ui::ObjectRef obj) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* o = obj.get()) o->destroy();
  NewMainPage(self);
}

// The variant for windows reached from the lobby. It needs no page of its own, as
// OpenMysteryDungeonLobby replaces the lobby and tests the daily window.
void ProcessButtonMysteryClosePart::DestroyMysteryDungeonObj_Lobby(eng::ui::ObjectRef obj) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* o = obj.get()) o->destroy();
  PartOf<ProcessButtonMysteryDungeonPart>(*this).OpenMysteryDungeonLobby();
}

// descKey is a text key, not finished text; it is looked up here.
void ProcessButtonMysteryDungeonPart::OnClickMysteryBossInfo(std::string descKey) {
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBoxMysteryDungeon(false, "", ui::Text("PB_TEXT_SHOWMYSTERYBOSSINFOTITLE"), ui::Text(descKey), "");
}
