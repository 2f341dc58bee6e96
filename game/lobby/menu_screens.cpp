// The lobby menus' own screens: the album and its girl lists, the introduction, the daily
// reward board, the achievements, the options and the supply.
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/game_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using Tutorial = GameDataManager::TutorialType_;
using Int = playerinfo::ST_characterdata_int;

// The album's list parts that a girl detail opened from it hides.
constexpr const char* kAlbumList[] = {"NormalGirlList", "Banner", "FaceGramName/Sprite"};
// `updatekillingtimecontent`'s content kinds.
constexpr int32_t kKillingTimeFacegram = 2;

}  // namespace

eng::Object* ProcessButtonLobbyPart::Build_introduction(std::string /*actionvalue*/) {
  ControllerOf(*this).UpdateUI("IntroD", true);
  return nullptr;
}

eng::Object* ProcessButtonLobbyPart::Build_NormalGirlList(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.UpdateUI("NormalGirlList", true);
  self.UpdateUI("FaceGram", true);
  return nullptr;
}

eng::Object* ProcessButtonLobbyPart::Build_SpecialGirlList(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.UpdateUI("SpecialGirlList", true);
  self.UpdateUI("FaceGram", true);
  return nullptr;
}

eng::Object* ProcessButtonLobbyPart::Build_facegram(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  GameManager* game = GameManager::instance.get();
  auto& album = self.menuTapObj[static_cast<std::size_t>(Tab::FaceGram)];
  const bool kept = game != nullptr && game->NomalGirlLoad && album.alive();
  if (kept) {
    for (const char* path : kAlbumList) ui::ShowAt(album.get(), path, true);
  } else {
    album = self.GetPrefabs("MenuTap/FaceGram");
    if (game != nullptr) game->UpdateFacegram();
  }
  eng::Object* screen = album.get();
  if (game != nullptr) game->NomalGirlLoad = false;
  if (screen == nullptr) return nullptr;
  for (int32_t filter = 1; filter <= 3; ++filter) {
    eng::Object* button = screen->find("ListTab/Tab (3)/Border/Fillter_" + std::to_string(filter));
    self.AddOnClickEvent(button, "facegramitemfilterclick", eng::ui::ObjectRef(button), filter);
  }
  for (int32_t tab = 1; tab <= 3; ++tab) {
    self.AddOnClickEvent(screen->find("ListTab/Tab (" + std::to_string(tab) + ")"), "ClickFacegramTab", tab);
  }
  self.UpdateTutorialEffect(UI::facegram);
  eng::Object* close = screen->find("FaceGramName/Sprite");
  self.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  eng::Object* upload = screen->find("Upload");
  self.AddOnClickEvent(upload, "updatekillingtimecontent", eng::ui::ObjectRef(upload), kKillingTimeFacegram);
  BackKeyManager::SetBackKeyAction(close);
  return screen;
}

eng::Object* ProcessButtonLobbyPart::Build_dailyreward(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.changeMenu(Tab::dailyReward);
  self.UpdateTutorialEffect(UI::dailyreward);
  return nullptr;
}

eng::Object* ProcessButtonLobbyPart::Build_achieve(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.menuTapObj[static_cast<std::size_t>(Tab::achieve)] = self.GetPrefabs("Achievement/Achievements");
  updateAchieve();
  return self.menuTapObj[static_cast<std::size_t>(Tab::achieve)].get();
}

eng::Object* ProcessButtonLobbyPart::Build_setup(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  self.setupobj = self.GetPrefabs("Option/Setup");
  eng::Object* screen = self.setupobj.get();
  UpdateSetup();
  if (screen == nullptr) return nullptr;
  eng::Object* close = screen->find("Setup/Close");
  self.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  BackKeyManager::SetBackKeyAction(close);
  const char* switches[] = {"Setup/Grid/sound/Box", "Setup/Grid/se/Box", "Setup/Grid/subway/Box", "Setup/Grid/push/Box"};
  for (int32_t i = 0; i < 4; ++i) self.AddOnClickEvent(screen->find(switches[i]), "setupmode", i);
  self.AddOnClickEvent(screen->find("Setup/BtnCheck"), "askpopup", eng::ui::Arg{}, ProcessButton::eAskType::CheckNoToAsk,
                       std::string("4"));
  self.AddOnClickEvent(screen->find("Setup/BtnFAQ"), "clicklobbymenu", std::string("3"), std::string("1"));
  self.AddOnClickEvent(screen->find("Setup/BtnScenario"), "OnClickScenarioBtn");
  self.AddOnClickEvent(screen->find("Setup/Grid/PushAgree/Box"), "setLocalPush");
  self.AddOnClickEvent(screen->find("Setup/Coupon"), "SetupCoupon");
  self.AddOnClickEvent(screen->find("Setup/Logout"), "SetupLogout");
  return screen;
}

// The supply screen lives from the controller's start to its end: the screen switch hides
// it, and this shows it again (building it only when it is gone).
eng::Object* ProcessButtonLobbyPart::Build_Supply(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* kept = self.supplyobj.get()) {
    kept->set_active(true);
  } else {
    self.supplyobj = self.GetPrefabs("Supply/Supply");
  }
  eng::Object* screen = self.supplyobj.get();
  if (screen == nullptr) return nullptr;
  ui::ShowAt(screen, "Money/Jackpot", false);
  ui::ShowAt(screen, "Ticket/Jackpot", false);
  if (const playerinfo* player = menus::Player("the supply's guide")) {
    if (player->Data_int[Int::guidemission_curid] == 4 && player->Data_int[Int::achieve1count] <= 0 &&
        player->CheckTutorial(static_cast<int32_t>(Tutorial::getstat2))) {
      self.StartTutorial(Tutorial::getstat2, false);
    }
  }
  for (const char* path : {"Money/ImageOn", "Ticket/ImageOn", "Ability/ImageOn"}) ui::ShowAt(screen, path, false);
  eng::Object* close = screen->find("Tab/Close");
  self.AddOnClickEvent(close, "CloseSupply", 0.0f);
  BackKeyManager::SetBackKeyAction(close);
  self.AddOnClickEvent(screen->find("BtnQuestion"), "OpenSupplyRule");
  self.UpdateTutorialEffect(UI::Supply);
  return screen;
}
