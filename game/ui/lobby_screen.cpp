// The lobby state: the requests of every lobby entry, then the lobby build.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_text.h"
#include "game/ui/object_helpers.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Tutorial = GameDataManager::TutorialType_;
using T = Totalpacket_type;
using Menu = ProcessButtonCorePart::eLobbyMenu;

// Owned-girl indices run to this; from one above the next range, an index plus this value
// names the same girl with her costume.
constexpr int32_t kCostumeOffset = 100'000'000;

// The lobby parts the lobby build leaves hidden.
bool HiddenInLobby(Menu entry) {
  switch (entry) {
    case Menu::EventBanner:
    case Menu::BtnBgm:
    case Menu::TalkBox:
    case Menu::SuddenMission:
    case Menu::DailyMission:
      return true;
    default:
      return false;
  }
}

// One false entry clears the whole map of new marks.
void ForgetShownNewMarks(std::map<std::string, bool>& marks) {
  for (const auto& [id, isNew] : marks) {
    if (!isNew) {
      marks.clear();
      return;
    }
  }
}

std::string AccountKey(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

using ui::SetActive;

}  // namespace

eng::Object* ProcessButtonSwitchPart::Build_lobby(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (GameManager* game = GameManager::instance.get()) game->backgroundTween = true;
  self.firstPVPTotalLobby = true;
  self.firstPVPLobby = true;
  self.isFirstUpdateadventure = true;

  self.sendtotalpacket(T::rankingeventChecktimeEnter, "0", "", false);
  self.VipStoreSalingList.clear();
  self.sendtotalpacket(T::VipStoreItemList, "1", "", false);

  self.curUIState = UI_STATE::lobby;
  if (self.needRefreshMainEventReddot) {
    self.sendtotalpacket3(T::getUserMainEventDataForReddot, self.rankingeventindex, "", "1", false);
  }
  if (GameManager* game = GameManager::instance.get()) ForgetShownNewMarks(game->CheckNewGirl);
  BuildLobby();
  return self.MainUIObj[static_cast<std::size_t>(ProcessButton::eMainUI::lobby)].get();
}

void ProcessButtonSwitchPart::BuildLobby() {
  ProcessButton& self = ControllerOf(*this);
  GameManager* game = GameManager::instance.get();
  if (game == nullptr) {
    eng::log_warning("ProcessButton: no game controller; the lobby is not built");
    return;
  }
  playerinfo& player = game->playerinfo;
  ForgetShownNewMarks(game->CheckNewItem);

  if (eng::Object* special = self.Menu_SpecialPackage.get()) {
    SetActive(special->find("Dot"), self.CheckPremiumPackageReddot());
  }

  if (GamePlatform::settings != nullptr) {
    const std::string chat = GamePlatform::settings->get_text(AccountKey("ChatOption"));
    if (!chat.empty()) {
      std::string* flags[] = {&self.ServerChatFlag, &self.GuildChatFlag, &self.TotalChatFlag};
      std::size_t start = 0;
      for (std::string* flag : flags) {
        if (start > chat.size()) break;
        const std::size_t sharp = std::min(chat.find('#', start), chat.size());
        *flag = chat.substr(start, sharp - start);
        start = sharp + 1;
      }
    }
  }

  OpenLobbyPopup();

  if (player.Data_string[Str::nickname].empty()) {
    if (!self.changenicknameobj.alive()) {
      self.changenicknameobj = self.GetPrefabs("Option/changenickname");
      if (eng::Object* popup = self.changenicknameobj.get()) {
        self.AddOnClickEvent(popup->find("Input/button (1)"), "askpopupcheck", eng::ui::Arg{},
                             ProcessButton::eAskType::nickname, std::string());
      }
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_GET_SET_NICK_UNIQUE_AUTO);
    }
    return;
  }

  self.UpdateUI("Title", false);
  eng::Object* lobby = self.MainUIObj[static_cast<std::size_t>(ProcessButton::eMainUI::lobby)].get();
  SetActive(lobby, true);
  for (std::size_t i = 0; i < self.LobbymenuObj.size(); ++i) {
    if (!HiddenInLobby(static_cast<Menu>(i))) SetActive(self.LobbymenuObj[i].get(), true);
  }
  if (lobby != nullptr) SetLobbyGirl(*lobby);

  if (!self.bSubRankingeventLobbyReddotCheck) {
    self.sendtotalpacket(T::GetLobbyMenu, "0", "1", false);
    self.bSubRankingeventLobbyReddotCheck = true;
  } else {
    self.sendtotalpacket(T::GetLobbyMenu, "0", "0", false);
  }

  if (lobby != nullptr) {
    self.AddOnClickEvent(lobby->find("Mission"), "ClickMission", eng::ui::Arg{}, false);
    self.AddOnClickEvent(lobby->find("SuddenMission/button"), "ClickMission", eng::ui::Arg{}, true);
    self.AddOnClickEvent(lobby->find("Rank"), "ChangeUIWithSound", UI_STATE::ranking, SoundType::SE_ButtonClick);
    if (auto* girl = lobby->find<eng::ui::Button>("Girl")) {
      girl->on_click().clear();
      self.AddOnClickEvent(&girl->object(), "maingirlmentrefresh");
    }
    if (auto* present = lobby->find<eng::ui::Button>("Girl/FriendShip/4Get/Button")) {
      present->set_tween_target(nullptr);
      self.AddOnClickEvent(&present->object(), "ClickMainGirlPresent");
    }
    // One timer however often the lobby is entered: a second one would run the refresh twice a second.
    self.cancel_invoke("UpdateLobbyGirlTime");
    self.invoke_repeating("UpdateLobbyGirlTime", 0, 1, [&self] { self.UpdateLobbyGirlTime(); });
    self.AddOnClickEvent(lobby->find("Girl/supply"), "GoToSupply");
    if (auto* picture = lobby->find<eng::ui::Button>("Girl/Girl")) {
      self.AddOnClickEvent(&picture->object(), "maingirlmentrefresh");
      picture->set_state_colors(Util::SetupSilhouette(player, false));
    }
  }
  SetLobbyBackground();

  const int64_t guideId = player.Data_int[Int::guidemission_curid];
  const int64_t guideCount = player.Data_int[Int::guidemission_curcount];
  if (guideId >= 1 && guideId <= 3) self.updategamestartchoicegirl();
  if (LobbyTutorials(guideId, guideCount)) {
    self.updatemission(true);
    self.delayUpdateTutorialEffect(UI_STATE::lobby, 0);
  }

  if (player.CheckTutorial(Idx(Tutorial::intro_basestat))) {
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().Play(SoundType::SE_Prologue);
  } else {
    SoundManager::Instance().Play(SoundType::BGM_Lobby);
  }

  if (lobby != nullptr) SetActive(lobby->find("LobbyMenu_worldmap/tutorialeffect"), false);
  self.updategirldateprice();
  if (self.rankingeventindex.empty()) self.SetRankingEvent1();
  game->UpdateMySlotGirlInfo();

  SendLobbyRequests(guideId);
}

void ProcessButtonSwitchPart::OpenLobbyPopup() {
  ProcessButton& self = ControllerOf(*this);
  GameManager& game = *GameManager::instance.get();
  if (!game.vipLevelUpQueue.empty()) {
    SoundManager::Instance().Play(SoundType::SE_VIPLevelUp);
    const GameManager::VIPLevelUp levelUp = game.vipLevelUpQueue.front();
    game.vipLevelUpQueue.pop_front();
    if (!self.reactionobject_vipgradeup.alive()) {
      self.reactionobject_vipgradeup = self.GetPrefabs("PurchaseEvent/VipClassUp");
    }
    if (eng::Object* popup = self.reactionobject_vipgradeup.get()) {
      if (auto* label = popup->find<eng::ui::Label>("Profile/Portrait_Pack/MyClass/MyClass")) {
        label->set_text("VIP " + std::to_string(levelUp.afterLevel));
      }
      if (auto* close = popup->find<eng::ui::Button>("Close")) {
        close->on_click().clear();
        self.AddOnClickEventDelay(&close->object(), "closevipgrade_openvipgetgirl", 1.5f, levelUp.afterLevel,
                                  levelUp.girlLevel);
        BackKeyManager::SetBackKeyAction(&close->object());
      }
    }
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_UpdatePostboxRedPoint);
    return;
  }
  if (!game.callgirlQueue.empty()) {
    const int32_t girl = game.callgirlQueue.front().girlid;
    game.callgirlQueue.pop_front();
    game.showcallgirl(girl, 1, TextManager::Instance().GetString("PB_TEXT_GOTGIRLFRIEND"));
    if (eng::Object* detail = self.SearchChoice_Girldetail.get()) {
      eng::Object* toLobby = detail->find("Success/ToLobby");
      self.AddOnClickEvent(toLobby, "ChangeUIClick", UI_STATE::lobby);
      BackKeyManager::SetBackKeyAction(toLobby);
    }
    return;
  }
  eng::Object* lobby = self.MainUIObj[static_cast<std::size_t>(ProcessButton::eMainUI::lobby)].get();
  if (lobby == nullptr) return;
  if (auto* exit = lobby->find<eng::ui::Button>("ExitButton")) {
    exit->on_click().clear();
    self.AddOnClickEvent(&exit->object(), "askpopup", eng::ui::Arg{}, ProcessButton::eAskType::exitgame,
                         std::string());
    BackKeyManager::SetBackKeyAction(&exit->object());
  }
}

void ProcessButtonSwitchPart::SetLobbyGirl(eng::Object& lobby) {
  const playerinfo& player = GameManager::instance.get()->playerinfo;
  eng::Object* picture = lobby.find("Girl/Girl");
  if (picture == nullptr) return;
  const int64_t stored = player.Data_int[Int::maingirlindex];
  int32_t index = 0;
  if (stored < INT32_MIN || stored > INT32_MAX) {
    eng::log_warning("ProcessButton: main girl index {} is not a 32-bit number; the lobby shows the guide", stored);
  } else {
    index = static_cast<int32_t>(stored);
  }
  std::string girlId;
  int32_t costume = 0;
  // 100,000,000 lies between the two ranges and names no girl: the guide is shown, as for 0.
  if (index >= 1 && index < kCostumeOffset) {
    girlId = player.GetGirlinfo(index, GameDataManager::somegirlTemplate_::ID);
  } else if (index > kCostumeOffset) {
    const int32_t owned = index - kCostumeOffset;
    girlId = player.GetmemoryGirlinfo(owned, GameDataManager::somegirlTemplate_::ID);
    costume = player.GetEquipCostume(owned);
  } else {
    auto* texture = picture->get<eng::ui::Texture>();
    const AssetRef npc = ResourceLoader::Load_NPC("FriendNPC_1");
    const auto image = npc != nullptr ? npc->texture() : nullptr;
    if (texture != nullptr) {
      texture->set_texture_name(image != nullptr ? image->name : std::string());
      texture->set_color(Util::SetupSilhouette(player, false));
    }
    return;
  }
  // An index that names no owned girl gives no id; both fall back to the default girl.
  if (girlId.empty() || girlId == "0") girlId = "30";
  int32_t id = 30;
  if (!codec::ParseInt32(girlId, id)) {
    eng::log_warning("ProcessButton: the main girl's id \"{}\" is not a number; the lobby shows girl 30", girlId);
    id = 30;
  }
  if (auto* setter = picture->get<SetGirlTexture>()) {
    setter->SetTexture(id, costume, true);
  } else {
    eng::log_error("ProcessButton: the lobby's \"Girl/Girl\" has no SetGirlTexture");
  }
}

void ProcessButtonSwitchPart::SetLobbyBackground() {
  const playerinfo& player = GameManager::instance.get()->playerinfo;
  UIManager* root = UIManager::instance.get();
  eng::Object* holder = root != nullptr ? root->object().try_find("Background") : nullptr;
  auto* background = holder != nullptr ? holder->get<eng::ui::Texture>() : nullptr;
  if (background == nullptr) return;
  int64_t row = player.Data_int[Int::selectBackGround];
  if (row == 0) row = 1;
  const std::string_view picture =
      row > 0 && row <= INT32_MAX
          ? GameDataManager::Expirebackground(static_cast<int32_t>(row), GameDataManager::Expirebackground_::fullfile)
          : std::string_view();
  const std::string path = "LobbyBackground/" + std::string(picture);
  if (!ui::IsContentKey(path, "lobby background")) return;
  const AssetRef asset = ResourceLoader::Load_Texture(path);
  const auto texture = asset != nullptr ? asset->texture() : nullptr;
  if (texture == nullptr) {
    eng::log_debug("ProcessButton: no lobby background {}", path);
    return;
  }
  background->set_texture_name(texture->name);
}

bool ProcessButtonSwitchPart::LobbyTutorials(int64_t guideId, int64_t guideCount) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo& player = GameManager::instance.get()->playerinfo;
  const auto pending = [&](Tutorial type) { return player.CheckTutorial(Idx(type)); };
  if (pending(Tutorial::intro_basestat)) {
    BackKeyManager::SetBackKeyAction(nullptr);
    self.StartTutorial(Tutorial::intro_basestat, false);
    return true;
  }
  if (!pending(Tutorial::firstendhunting) && pending(Tutorial::afterhuntingtolobby)) {
    self.StartTutorial(Tutorial::afterhuntingtolobby, false);
    return false;
  }
  Tutorial guide = Tutorial::none;
  if (guideId == 11 && pending(Tutorial::mainevent)) guide = Tutorial::mainevent;
  else if (guideId == 13 && guideCount == 0 && pending(Tutorial::check1)) guide = Tutorial::check1;
  else if (guideId == 12 && pending(Tutorial::clearmainevent)) guide = Tutorial::clearmainevent;
  if (guide != Tutorial::none) {
    self.UpdateTutorialEffect(UI_STATE::lobby);
    self.DelayStartTutorial(guide, 1.5f, false);
    return false;
  }
  if (self.bFirstLobby && self.tutorialsubindex == 0) {
    if (guideId >= 54) {
      self.tutorialLobbyPopUpWaiting = false;
      self.OpenPurchaseEvent();
    } else {
      self.tutorialLobbyPopUpWaiting = true;
    }
    const std::string last =
        GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(AccountKey("AttendanceReward")) : "";
    bool attendance = false;
    if (last.empty()) {
      attendance = guideId >= 13;
    } else if (const std::optional<int64_t> date = devicetime::Parse(last)) {
      attendance = guideId >= 13 && *date + 86'400 <= devicetime::Now();
    } else {
      eng::log_warning("ProcessButton: the stored attendance date \"{}\" is not a date", last);
    }
    if (attendance) self.DelayOpenAttendanceReward(0, "0");
    self.UpdateTalkballon();
    self.updatemission(true);
    self.GetDailyChargeContinuity();
    self.GetPostboxRedPoint();
    self.delayUpdateTutorialEffect(UI_STATE::lobby, 0);
    self.bFirstLobby = false;
    return false;
  }
  if (guideId < 54) {
    self.tutorialLobbyPopUpWaiting = true;
  } else if (self.tutorialLobbyPopUpWaiting) {
    self.OpenPurchaseEvent();
    self.tutorialLobbyPopUpWaiting = false;
  }
  return true;
}

void ProcessButtonSwitchPart::SendLobbyRequests(int64_t guideId) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo& player = GameManager::instance.get()->playerinfo;
  self.sendtotalpacket3(T::getguildmembers, "0", "-2", "lobby", false);
  self.sendtotalpacket(T::UpdateDirtyFightRedPoint, "", "", false);
  if (!self.bRankingeventLobbyReddotCheck) {
    self.sendtotalpacket(T::getSubEventReddot, "1", "", false);
    self.bRankingeventLobbyReddotCheck = true;
  }
  self.sendtotalpacket(T::GetAllLegendDungeonUserData, "ForRedPoint", "", false);
  self.updateWorldMapRedPoint();
  self.sendtotalpacket3(T::getrankingeventrank, self.rankingeventindex, "Lobby", "1", false);

  if (eng::Object* lobby = self.MainUIObj[static_cast<std::size_t>(ProcessButton::eMainUI::lobby)].get()) {
    self.AddOnClickEvent(lobby->find("DailyScheduleTab/BtnDailyScheduleTab"), "SendDailyScheduleInfo");
    const bool covered = player.Data_int[Int::vipTotalcrystallastgrade] <= 4 && player.Data_int[Int::lv] <= 99;
    SetActive(lobby->find("DailyScheduleTab/Cover"), covered);
  }
  if (guideId >= 22 && !self.noticemessageobj.alive()) self.sendtotalpacket(T::ShowLobbyNotice, "", "", false);
}
