// The two ways out of a mystery-dungeon fight, back to the dungeon's own screens.
#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/worldmap/process_button_mystery_battle_exits_part.h"

// Leaving a fight closes its screen, puts the dungeon lobby's music back and asks the server for
// the data of the next screen. The first exit requests the main info, the second the support info.
// Neither opens a screen itself, and an already gone fight screen doesn't stop the request.
void ProcessButtonMysteryBattleExitsPart::OnClickCloseToMysteryMainPage(eng::ui::ObjectRef obj) {
  SoundManager::Instance().StopSE(SoundType::BladeImpack01);
  PartOf<ProcessButtonCorePart>(ControllerOf(*this)).playEffectSound = false;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* screen = obj.get()) screen->destroy();
  SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::MysteryDungeonGetMainInfo, "", "", false);
}

// Unlike the other exit, this one plays no click, stops no sound effect and leaves playEffectSound
// as it was.
void ProcessButtonMysteryBattleExitsPart::OnExitMysteryDungeonBattleField(eng::ui::ObjectRef obj) {
  if (eng::Object* screen = obj.get()) screen->destroy();
  SoundManager::Instance().PlayBGM(SoundType::BGM_MysteryDungeonLobby);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::MysteryDungeonRequestSupportInfo, "", "",
                                                         false);
}
