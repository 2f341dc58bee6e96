// The states that enter a world-map content: its music, then its own screen or the request
// whose reply builds it (the screen switch sends the state's request after the build).
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/girls_state.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_special_girl_event_part.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "game/worldmap/worldmap_links.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tutorial = GameDataManager::TutorialType_;

void Play(SoundType sound) { SoundManager::Instance().Play(sound); }

}  // namespace

// Returns null because it holds no screen object of its own to hand back. Of the builders here,
// Build_SpecialGirlEvent alone returns one.
eng::Object* ProcessButtonWorldmapPart::Build_DimentionCrack(std::string /*actionvalue*/) {
  Play(SoundType::BGM_EventLobby);
  PartOf<ProcessButtonDimensionCrackPart>(*this).OpenDimentionCrack();
  return nullptr;
}

eng::Object* ProcessButtonWorldmapPart::Build_LegendGirlDungeonMenu(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* game = Player();
  // A missing player skips the tutorial, but the menu is still opened.
  if (game != nullptr && game->CheckTutorial(Idx(Tutorial::legendDungeonContentTutorial))) {
    tutorialcalls::StartTutorial(self, Tutorial::legendDungeonContentTutorial, false);
  }
  PartOf<ProcessButtonLegendDungeonMenuPart>(*this).OpenLegendGirlDungeonMenu();
  return nullptr;
}

// Shows the check mark of the open ask popup from one character of the player's setup flags, with
// iVal as the zero-based position. With flags "0100", 1 shows the mark, while 0, 4 and -1 hide it.
// Without a popup or a player, the mark stays as it was.
void ProcessButtonWorldmapPart::UpdateCheckBox(int32_t iVal) {
  eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).askpopupobj.get();
  const playerinfo* game = Player();
  if (dialog == nullptr || game == nullptr) return;
  const std::string& flags = game->Data_string[playerinfo::ST_characterdata_string::binary_setup];
  // The range tests come before the read, so an index outside the string counts as off.
  const bool on = iVal >= 0 && static_cast<size_t>(iVal) < flags.size() && flags[static_cast<size_t>(iVal)] == '1';
  ui::TryShowAt(dialog, "Check/CheckOn", on);
}

// The action value is the number of the UI state that the close button returns to. When it is
// empty, the button runs CloseEventGirl instead. The girl shown comes from CurrentEventGirlIndex,
// which must therefore be set before this state is entered.
eng::Object* ProcessButtonWorldmapPart::Build_SpecialGirlEvent(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  // Stored on the screens part before OpenEventGirl runs, so the screen can already be reached
  // there.
  PartOf<ProcessButtonScreensPart>(self).SpecialGirlEventObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("SpecialGirlItem/SpecialGirlEvent2");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).SpecialGirlEventObj.get();
  if (screen != nullptr) {
    eng::Object* close = screen->find("Container/Close");
    int32_t back = 0;
    if (actionvalue.empty()) {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseEventGirl");
    } else if (codec::ParseInt32(actionvalue, back) && back >= 0 && back <= ProcessButtonCorePart::kLastUIState) {
      // The number is cast only after its range is checked, so the button carries a state between
      // 0 and kLastUIState. A value of "-1" goes to the warning branch below.
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, static_cast<UI>(back));
    } else {
      // A return state that names no screen would leave the close button dead.
      eng::log_warning("ProcessButton: special girl event return state \"{}\" is no screen", actionvalue);
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseEventGirl");
    }
    // Each branch above has given the button its click by now, so the back key leads to the same
    // exit as the button.
    BackKeyManager::SetBackKeyAction(close);
  }
  // Called even when the prefab could not be made; the null check above covers just the close
  // button.
  PartOf<ProcessButtonSpecialGirlEventPart>(*this).OpenEventGirl(GirlsStateOf(self).CurrentEventGirlIndex);
  return screen;
}

eng::Object* ProcessButtonWorldmapPart::Build_HanRiverPicnicMain(std::string /*actionvalue*/) {
  PartOf<ProcessButtonPicnicPagePart>(*this).OpenPicnicUI();
  return nullptr;
}

eng::Object* ProcessButtonWorldmapPart::Build_DirtyFightPvP(std::string /*actionvalue*/) {
  OpenDirtyFightPvP();
  return nullptr;
}

// Sends the request with empty values and makes no screen object, so Build_DirtyFightPvP has none
// to return.
void ProcessButtonWorldmapPart::OpenDirtyFightPvP() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::startdirtypvp, "", "", false);
}

eng::Object* ProcessButtonWorldmapPart::Build_mysteryDungeon(std::string /*actionvalue*/) {
  PartOf<ProcessButtonMysteryDungeonPart>(*this).OpenMysteryDungeonLobby();
  return nullptr;
}

// The music change is the whole effect here; nothing is opened or sent by this method.
eng::Object* ProcessButtonWorldmapPart::Build_DirtyFightTotalEnter(std::string /*actionvalue*/) {
  Play(SoundType::BGM_BattleLobby);
  return nullptr;
}

// The shop popup is reached through the world-map links, not through a part looked up with PartOf
// as in the builders above.
eng::Object* ProcessButtonWorldmapPart::Build_costumeStore(std::string /*actionvalue*/) {
  LinksAboveWorldmap().OpenDressRoomShopPopup(ControllerOf(*this));
  return nullptr;
}
