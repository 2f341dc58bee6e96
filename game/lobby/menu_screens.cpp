// The lobby menus' own screens: the girl lists, the introduction, the daily
// reward board, the achievements and the supply.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using Tutorial = GameDataManager::TutorialType_;
using Int = playerinfo::ST_characterdata_int;

}  // namespace

// The screen is driven by name through UpdateUI, so there is no object to hand back.
eng::Object* ProcessButtonLobbyPart::Build_introduction(std::string /*actionvalue*/) {
  PartOf<ProcessButtonCorePart>(*this).UpdateUI("IntroD", true);
  return nullptr;
}

// Two named parts are switched on, the list and then FaceGram; Build_SpecialGirlList pairs its own
// list with the same FaceGram.
eng::Object* ProcessButtonLobbyPart::Build_NormalGirlList(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonCorePart>(self).UpdateUI("NormalGirlList", true);
  PartOf<ProcessButtonCorePart>(self).UpdateUI("FaceGram", true);
  return nullptr;
}

eng::Object* ProcessButtonLobbyPart::Build_SpecialGirlList(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonCorePart>(self).UpdateUI("SpecialGirlList", true);
  PartOf<ProcessButtonCorePart>(self).UpdateUI("FaceGram", true);
  return nullptr;
}

// The board is opened as a menu tab by changeMenu, so null is returned; the guide effects are
// refreshed once the tab has been changed.
eng::Object* ProcessButtonLobbyPart::Build_dailyreward(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonSwitchPart>(self).changeMenu(Tab::dailyReward);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::dailyreward);
  return nullptr;
}

// updateAchieve gets no screen as an argument, so the new one is put in its tab slot before the
// call. The slot is read again for the result, which is null if no screen could be made.
eng::Object* ProcessButtonLobbyPart::Build_achieve(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(Tab::achieve)] = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Achievement/Achievements");
  PartOf<ProcessButtonAchievementPart>(*this).updateAchieve();
  return PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(Tab::achieve)].get();
}

// The supply screen lives from the controller's start to its end: the screen switch hides
// it, and this shows it again (building it only when it is gone).
eng::Object* ProcessButtonLobbyPart::Build_Supply(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* kept = PartOf<ProcessButtonScreensPart>(self).supplyobj.get()) {
    kept->set_active(true);
  } else {
    PartOf<ProcessButtonScreensPart>(self).supplyobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Supply/Supply");
  }
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).supplyobj.get();
  if (screen == nullptr) return nullptr;
  // A kept screen may still show what its last visit left on, so the jackpot marks, and the
  // ImageOn marks further down, are hidden on each build.
  ui::ShowAt(screen, "Money/Jackpot", false);
  ui::ShowAt(screen, "Ticket/Jackpot", false);
  // Missing player state skips the guide but not the rest of the build, so the close button and
  // back key still get wired.
  if (const playerinfo* player = menus::Player("the supply's guide")) {
    // The guide starts only when all three hold: guide mission 4 is current, achieve1count is zero
    // or less, and CheckTutorial agrees for getstat2. With achieve1count at 1 it is skipped.
    if (player->Data_int[Int::guidemission_curid] == 4 && player->Data_int[Int::achieve1count] <= 0 &&
        player->CheckTutorial(static_cast<int32_t>(Tutorial::getstat2))) {
      LinksAboveLobby().StartTutorial(self, Tutorial::getstat2, false);
    }
  }
  for (const char* path : {"Money/ImageOn", "Ticket/ImageOn", "Ability/ImageOn"}) ui::ShowAt(screen, path, false);
  eng::Object* close = screen->find("Tab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseSupply", 0.0f);
  // The back key is given the same button, so the key and a tap on Close leave the screen in the
  // same way.
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("BtnQuestion"), "OpenSupplyRule");
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::Supply);
  return screen;
}

// Shows the rule popup, reusing the one in the slot if it still exists and making it otherwise,
// then hands the back key over to the popup.
void ProcessButtonLobbyPart::OpenSupplyRule() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  // A reference, not a copy: the assignment below has to reach the part's own slot, or the next
  // opening would not find the popup.
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(self).supplyRule;
  if (eng::Object* shown = slot.get()) {
    shown->set_active(true);
  } else {
    slot = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Supply/SupplyRulePopUp");
  }
  // Read again because the branch above may have just filled the slot; null here means the popup
  // could not be made.
  eng::Object* rule = slot.get();
  if (rule == nullptr) return;
  // "Back" switches back to the supply screen, whose switch tears the popup down.
  eng::Object* back = rule->find("Back");
  // The click goes to the Supply state with an empty action value, which is the argument
  // Build_Supply ignores.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "delayChangeUI", eng::ui::ObjectRef(), UI::Supply, "");
  // While the popup is up the back key belongs to its Back button; Build_Supply points the key at
  // the supply's Close again when it next runs.
  BackKeyManager::SetBackKeyAction(back);
}
