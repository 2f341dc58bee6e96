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
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_worldmap_part.h"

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
  // Hidden means only that BuildLobby does not switch these on. It does not switch them off
  // either, so one that is already active stays active.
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
  // A map holding "12" true and "15" false ends up empty, while one with only true entries is kept
  // whole. The return right after clear() is needed, since clearing invalidates the iterator this
  // loop runs on.
  for (const auto& [id, isNew] : marks) {
    if (!isNew) {
      marks.clear();
      return;
    }
  }
}

// Server and account are part of the key, so accounts that share a device keep separate settings:
// server "3" and id "abc" give "3_abc_ChatOption".
std::string AccountKey(std::string_view name) {
  return FileManager::ServerID + "_" + FileManager::id + "_" + std::string(name);
}

using ui::SetActive;

}  // namespace

// Enters the lobby state: raises the first-time flags again, sends the entry's requests, then
// builds the screen. It returns the lobby object even when BuildLobby stopped early, and null when
// there is none.
eng::Object* ProcessButtonSwitchPart::Build_lobby(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (GameManagerLobbyPart* game = LivePart<GameManagerLobbyPart>()) game->backgroundTween = true;
  PartOf<ProcessButtonPvpPart>(self).firstPVPTotalLobby = true;
  PartOf<ProcessButtonPvpPart>(self).firstPVPLobby = true;
  PartOf<ProcessButtonWorldmapPart>(self).isFirstUpdateadventure = true;

  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::rankingeventChecktimeEnter, "0", "", false);
  // Emptied before the request goes out, so that no row of an earlier visit is left while the
  // reply is on its way.
  PartOf<ProcessButtonShopPart>(self).VipStoreSalingList.clear();
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::VipStoreItemList, "1", "", false);

  PartOf<ProcessButtonCorePart>(self).curUIState = UI_STATE::lobby;
  // The flag is read but not lowered here, so each entry asks again for as long as it is set.
  if (PartOf<ProcessButtonCorePart>(self).needRefreshMainEventReddot) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(
        T::getUserMainEventDataForReddot, RunningEventsOf(self).rankingeventindex, "", "1", false);
  }
  if (GameManagerItemsPart* game = LivePart<GameManagerItemsPart>()) ForgetShownNewMarks(game->CheckNewGirl);
  BuildLobby();
  return PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
}

// Builds the lobby in a fixed order: marks and chat flags, the popup, the nickname gate, then the
// screen, its clicks, the tutorials and the requests. Without a game controller nothing is
// touched, and without a nickname everything after the gate waits for another build.
void ProcessButtonSwitchPart::BuildLobby() {
  ProcessButton& self = ControllerOf(*this);
  GameManagerItemsPart* game = LivePart<GameManagerItemsPart>();
  if (game == nullptr) {
    eng::log_warning("ProcessButton: no game controller; the lobby is not built");
    return;
  }
  playerinfo& player = Player(ControllerOf(*game));
  ForgetShownNewMarks(game->CheckNewItem);

  if (eng::Object* special = PartOf<ProcessButtonLobbyMenuPart>(self).Menu_SpecialPackage.get()) {
    SetActive(special->find("Dot"), PartOf<ProcessButtonRedPointPart>(self).CheckPremiumPackageReddot());
  }

  if (GamePlatform::settings != nullptr) {
    const std::string chat = GamePlatform::settings->get_text(AccountKey("ChatOption"));
    if (!chat.empty()) {
      // The stored text holds the three flags in this order, separated by '#': "1#0#1" sets server
      // "1", guild "0" and total "1".
      std::string* flags[] = {&PartOf<ProcessButtonGuildPart>(self).ServerChatFlag, &PartOf<ProcessButtonGuildPart>(self).GuildChatFlag, &PartOf<ProcessButtonGuildPart>(self).TotalChatFlag};
      std::size_t start = 0;
      for (std::string* flag : flags) {
        // A short text leaves the remaining flags as they were. With "1#0" the second piece ends
        // at 3, start becomes 4, which is past the size, and the total flag keeps its value. A
        // closing '#' still counts: "1#" sets the guild flag to an empty text.
        if (start > chat.size()) break;
        // When no '#' is left, find gives npos; the minimum turns it into the text's end, so that
        // the step past it below cannot wrap round to 0.
        const std::size_t sharp = std::min(chat.find('#', start), chat.size());
        *flag = chat.substr(start, sharp - start);
        start = sharp + 1;
      }
    }
  }

  // Has to follow the null check on the game controller above, because OpenLobbyPopup dereferences
  // the live controller without checking it. It also comes before the nickname gate, so a queued
  // popup opens for a player without a name too.
  OpenLobbyPopup();

  if (player.Data_string[Str::nickname].empty()) {
    // While the popup lives, another build neither creates a second one nor sends the packet
    // again. If the prefab could not be made, the packet still goes out, and the next build tries
    // both again.
    if (!PartOf<ProcessButtonScreensPart>(self).changenicknameobj.alive()) {
      PartOf<ProcessButtonScreensPart>(self).changenicknameobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Option/changenickname");
      if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).changenicknameobj.get()) {
        PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("Input/button (1)"), "askpopupcheck", eng::ui::Arg{},
                             ProcessButtonConfirmPart::eAskType::nickname, std::string());
      }
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_GET_SET_NICK_UNIQUE_AUTO);
    }
    return;
  }

  PartOf<ProcessButtonCorePart>(self).UpdateUI("Title", false);
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  SetActive(lobby, true);
  for (std::size_t i = 0; i < PartOf<ProcessButtonCorePart>(self).LobbymenuObj.size(); ++i) {
    if (!HiddenInLobby(static_cast<Menu>(i))) SetActive(PartOf<ProcessButtonCorePart>(self).LobbymenuObj[i].get(), true);
  }
  if (lobby != nullptr) SetLobbyGirl(*lobby);

  // The last argument is "1" for the first request after the flag was down and "0" from then on.
  // The flag goes up when the request is sent, not when its reply arrives.
  if (!PartOf<ProcessButtonCorePart>(self).bSubRankingeventLobbyReddotCheck) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::GetLobbyMenu, "0", "1", false);
    PartOf<ProcessButtonCorePart>(self).bSubRankingeventLobbyReddotCheck = true;
  } else {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::GetLobbyMenu, "0", "0", false);
  }

  if (lobby != nullptr) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("Mission"), "ClickMission", eng::ui::Arg{}, false);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("SuddenMission/button"), "ClickMission", eng::ui::Arg{}, true);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("Rank"), "ChangeUIWithSound", UI_STATE::ranking, SoundType::SE_ButtonClick);
    if (auto* girl = lobby->find<eng::ui::Button>("Girl")) {
      // Drops the handlers of an earlier build, which would otherwise still be on the button when
      // the new one is added.
      girl->on_click().clear();
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&girl->object(), "maingirlmentrefresh");
    }
    if (auto* present = lobby->find<eng::ui::Button>("Girl/FriendShip/4Get/Button")) {
      present->set_tween_target(nullptr);
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&present->object(), "ClickMainGirlPresent");
    }
    // One timer however often the lobby is entered: a second one would run the refresh twice a second.
    AsBehaviour(self).cancel_invoke("UpdateLobbyGirlTime");
    // Runs first without delay, then every second. The timer sits on the controller's own
    // behaviour, the same object that the callback captures by reference.
    AsBehaviour(self).invoke_repeating("UpdateLobbyGirlTime", 0, 1,
                                       [&self] { PartOf<ProcessButtonMainGirlPart>(self).UpdateLobbyGirlTime(); });
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("Girl/supply"), "GoToSupply");
    if (auto* picture = lobby->find<eng::ui::Button>("Girl/Girl")) {
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&picture->object(), "maingirlmentrefresh");
      picture->set_state_colors(Util::SetupSilhouette(player, false));
    }
  }
  SetLobbyBackground();

  // Read once here, so the tutorial choice and the requests at the end of the build work from the
  // same guide mission, whatever the calls in between do to the player's data.
  const int64_t guideId = player.Data_int[Int::guidemission_curid];
  const int64_t guideCount = player.Data_int[Int::guidemission_curcount];
  if (guideId >= 1 && guideId <= 3) PartOf<ProcessButtonStartChoicePart>(self).updategamestartchoicegirl();
  // True means that no branch took charge of the mission display or started a guide tutorial, or
  // that the intro has just been started; the mission and its effect are then refreshed here. The
  // first-lobby branch makes these two calls itself and returns false, so they do not run twice.
  if (LobbyTutorials(guideId, guideCount)) {
    tutorialcalls::updatemission(self, true);
    tutorialcalls::delayUpdateTutorialEffect(self, UI_STATE::lobby, 0);
  }

  // CheckTutorial is true while a step is still to be done, the sense in which LobbyTutorials uses
  // it. Until the intro is done, the prologue sound therefore takes the place of the lobby music.
  if (player.CheckTutorial(Idx(Tutorial::intro_basestat))) {
    SoundManager::Instance().StopBGM();
    SoundManager::Instance().Play(SoundType::SE_Prologue);
  } else {
    SoundManager::Instance().Play(SoundType::BGM_Lobby);
  }

  if (lobby != nullptr) SetActive(lobby->find("LobbyMenu_worldmap/tutorialeffect"), false);
  PartOf<ProcessButtonWorldmapPart>(self).updategirldateprice();
  // Has to come before SendLobbyRequests, which puts rankingeventindex into its rank request.
  if (RunningEventsOf(self).rankingeventindex.empty())
    runningevents::SetRankingEvent1(self);
  game->UpdateMySlotGirlInfo();

  SendLobbyRequests(guideId);
}

// Opens at most one popup for each build: a VIP level-up first, otherwise a newly won girl.
// Whatever else is queued stays for later builds. With both queues empty, the back key is tied to
// the exit button instead. Two level-ups and one girl thus take three builds to show.
void ProcessButtonSwitchPart::OpenLobbyPopup() {
  ProcessButton& self = ControllerOf(*this);
  GameManager& game = *LiveGameManager();
  if (!PartOf<GameManagerShopPart>(game).vipLevelUpQueue.empty()) {
    SoundManager::Instance().Play(SoundType::SE_VIPLevelUp);
    // Taken as a copy, because pop_front destroys the queue's element while its levels are still
    // needed for the label and the close button.
    const GameManagerShopPart::VIPLevelUp levelUp = PartOf<GameManagerShopPart>(game).vipLevelUpQueue.front();
    PartOf<GameManagerShopPart>(game).vipLevelUpQueue.pop_front();
    if (!PartOf<ProcessButtonScreensPart>(self).reactionobject_vipgradeup.alive()) {
      PartOf<ProcessButtonScreensPart>(self).reactionobject_vipgradeup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PurchaseEvent/VipClassUp");
    }
    if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).reactionobject_vipgradeup.get()) {
      if (auto* label = popup->find<eng::ui::Label>("Profile/Portrait_Pack/MyClass/MyClass")) {
        label->set_text("VIP " + std::to_string(levelUp.afterLevel));
      }
      if (auto* close = popup->find<eng::ui::Button>("Close")) {
        // The popup object is kept and reused while it lives, so the handler of the previous
        // level-up, bound to that one's levels, has to go before the new one is added.
        close->on_click().clear();
        PartOf<ProcessButtonClickPart>(self).AddOnClickEventDelay(&close->object(), "closevipgrade_openvipgetgirl", 1.5f, levelUp.afterLevel,
                                  levelUp.girlLevel);
        BackKeyManager::SetBackKeyAction(&close->object());
      }
    }
    // Sent even if the popup could not be made; the level-up has already left the queue by then.
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_UpdatePostboxRedPoint);
    return;
  }
  if (!PartOf<GameManagerGirlsPart>(game).callgirlQueue.empty()) {
    // The id is read before the pop, which would leave a reference to the front element dangling.
    const int32_t girl = PartOf<GameManagerGirlsPart>(game).callgirlQueue.front().girlid;
    PartOf<GameManagerGirlsPart>(game).callgirlQueue.pop_front();
    PartOf<GameManagerGirlsPart>(game).showcallgirl(girl, 1,
                                                    TextManager::Instance().GetString("PB_TEXT_GOTGIRLFRIEND"));
    if (eng::Object* detail = PartOf<ProcessButtonScreensPart>(self).SearchChoice_Girldetail.get()) {
      eng::Object* toLobby = detail->find("Success/ToLobby");
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(toLobby, "ChangeUIClick", UI_STATE::lobby);
      // The back key gets the same object as the click above, so both lead back to the lobby.
      BackKeyManager::SetBackKeyAction(toLobby);
    }
    return;
  }
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  // Without a lobby object the back key keeps the action it had.
  if (lobby == nullptr) return;
  if (auto* exit = lobby->find<eng::ui::Button>("ExitButton")) {
    exit->on_click().clear();
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(&exit->object(), "askpopup", eng::ui::Arg{}, ProcessButtonConfirmPart::eAskType::exitgame,
                         std::string());
    BackKeyManager::SetBackKeyAction(&exit->object());
  }
}

// Shows the main girl the player has chosen. The stored index says both which girl and how: 7 is
// owned girl 7 with costume 0, and 100,000,007 is the same girl with the costume she has equipped.
// Zero and negative values show the guide picture.
void ProcessButtonSwitchPart::SetLobbyGirl(eng::Object& lobby) {
  const playerinfo& player = (*Player());
  eng::Object* picture = lobby.find("Girl/Girl");
  if (picture == nullptr) return;
  const int64_t stored = player.Data_int[Int::maingirlindex];
  int32_t index = 0;
  // Checked before narrowing, because the cast would keep only the low 32 bits: 4,294,967,303
  // would turn into 7 and show a girl nobody chose. Out of range, index stays 0 and the guide
  // branch below is taken.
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
    // The guide is no owned girl, so her picture goes straight to the texture widget and
    // SetGirlTexture is left out. If the image is missing, the name is emptied, so the previous
    // girl's picture name does not stay on.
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
    // Set again, so that the fallback does not depend on what a failed parse leaves in id.
    id = 30;
  }
  if (auto* setter = picture->get<SetGirlTexture>()) {
    setter->SetTexture(id, costume, true);
  } else {
    eng::log_error("ProcessButton: the lobby's \"Girl/Girl\" has no SetGirlTexture");
  }
}

// Changes the picture only once the texture is loaded: each earlier return leaves the current
// background as it is.
void ProcessButtonSwitchPart::SetLobbyBackground() {
  const playerinfo& player = (*Player());
  UIManager* root = UIManager::instance.get();
  eng::Object* holder = root != nullptr ? root->object().try_find("Background") : nullptr;
  auto* background = holder != nullptr ? holder->get<eng::ui::Texture>() : nullptr;
  if (background == nullptr) return;
  int64_t row = player.Data_int[Int::selectBackGround];
  // 0 stands for no choice made and takes the first row.
  if (row == 0) row = 1;
  // A negative row, or one that does not fit 32 bits, is not looked up, since the cast would turn
  // it into some other row. The name is then empty and the path ends at the slash.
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

// Picks what the guide does on this entry; the first matching branch wins: the intro, the return
// from the first hunt, a tutorial tied to the guide mission, the first lobby of the session flag,
// then the plain case. The result tells BuildLobby whether to refresh the mission and its effect.
bool ProcessButtonSwitchPart::LobbyTutorials(int64_t guideId, int64_t guideCount) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo& player = (*Player());
  const auto pending = [&](Tutorial type) { return player.CheckTutorial(Idx(type)); };
  if (pending(Tutorial::intro_basestat)) {
    // Takes away the action that OpenLobbyPopup may have set earlier in the same build, so the
    // back key does not press exit or close during the intro.
    BackKeyManager::SetBackKeyAction(nullptr);
    tutorialcalls::StartTutorial(self, Tutorial::intro_basestat, false);
    return true;
  }
  // Only between the two steps: the hunt's tutorial is done and the one that follows it in the
  // lobby is still to do.
  if (!pending(Tutorial::firstendhunting) && pending(Tutorial::afterhuntingtolobby)) {
    tutorialcalls::StartTutorial(self, Tutorial::afterhuntingtolobby, false);
    return false;
  }
  Tutorial guide = Tutorial::none;
  // Mission 13 counts only before any progress: with a count of 1 none of the three matches, guide
  // stays none and the branches below decide.
  if (guideId == 11 && pending(Tutorial::mainevent)) guide = Tutorial::mainevent;
  else if (guideId == 13 && guideCount == 0 && pending(Tutorial::check1)) guide = Tutorial::check1;
  else if (guideId == 12 && pending(Tutorial::clearmainevent)) guide = Tutorial::clearmainevent;
  if (guide != Tutorial::none) {
    PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI_STATE::lobby);
    // The effect is updated at once, while the tutorial itself is started with a delay of 1.5.
    tutorialcalls::DelayStartTutorial(self, guide, 1.5f, false);
    return false;
  }
  // bFirstLobby is lowered only inside this branch. If an earlier branch returned, or a tutorial
  // is in the middle of its steps, the first-lobby work is still due on a later build.
  if (PartOf<ProcessButtonCorePart>(self).bFirstLobby && TutorialStateOf(self).tutorialsubindex == 0) {
    if (guideId >= 54) {
      PartOf<ProcessButtonCorePart>(self).tutorialLobbyPopUpWaiting = false;
      PartOf<ProcessButtonShopPart>(self).OpenPurchaseEvent();
    } else {
      // Puts the purchase event off until guide mission 54. A first lobby at mission 50 raises the
      // flag; the first plain build at 54 or above opens the event and lowers it, and the build
      // after that opens nothing.
      PartOf<ProcessButtonCorePart>(self).tutorialLobbyPopUpWaiting = true;
    }
    const std::string last =
        GamePlatform::settings != nullptr ? GamePlatform::settings->get_text(AccountKey("AttendanceReward")) : "";
    bool attendance = false;
    // No stored date means that the reward has no earlier showing to wait for, so the guide
    // mission alone decides.
    if (last.empty()) {
      attendance = guideId >= 13;
    } else if (const std::optional<int64_t> date = devicetime::Parse(last)) {
      // Both times are in seconds and 86,400 is one day, so a stored 1,000,000 is due from
      // 1,086,400 on, that second included. A text that does not parse leaves attendance false,
      // and the popup is not opened.
      attendance = guideId >= 13 && *date + 86'400 <= devicetime::Now();
    } else {
      eng::log_warning("ProcessButton: the stored attendance date \"{}\" is not a date", last);
    }
    if (attendance) runningevents::DelayOpenAttendanceReward(self, 0, "0");
    PartOf<ProcessButtonTalkBalloonPart>(self).UpdateTalkballon();
    tutorialcalls::updatemission(self, true);
    PartOf<ProcessButtonShopPart>(self).GetDailyChargeContinuity();
    PartOf<ProcessButtonWorldmapPart>(self).GetPostboxRedPoint();
    tutorialcalls::delayUpdateTutorialEffect(self, UI_STATE::lobby, 0);
    PartOf<ProcessButtonCorePart>(self).bFirstLobby = false;
    return false;
  }
  if (guideId < 54) {
    PartOf<ProcessButtonCorePart>(self).tutorialLobbyPopUpWaiting = true;
  } else if (PartOf<ProcessButtonCorePart>(self).tutorialLobbyPopUpWaiting) {
    PartOf<ProcessButtonShopPart>(self).OpenPurchaseEvent();
    PartOf<ProcessButtonCorePart>(self).tutorialLobbyPopUpWaiting = false;
  }
  return true;
}

// The last step of the build, so it runs only for a player who passed the nickname gate. Most of
// these requests go out on each such build; the flag and the check on the notice popup hold back
// the other two.
void ProcessButtonSwitchPart::SendLobbyRequests(int64_t guideId) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo& player = (*Player());
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(T::getguildmembers, "0", "-2", "lobby", false);
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::UpdateDirtyFightRedPoint, "", "", false);
  // Asked once, until the flag is lowered elsewhere; like the lobby menu's flag, it goes up on
  // sending.
  if (!PartOf<ProcessButtonCorePart>(self).bRankingeventLobbyReddotCheck) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::getSubEventReddot, "1", "", false);
    PartOf<ProcessButtonCorePart>(self).bRankingeventLobbyReddotCheck = true;
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::GetAllLegendDungeonUserData, "ForRedPoint", "", false);
  PartOf<ProcessButtonWorldmapPart>(self).updateWorldMapRedPoint();
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(
      T::getrankingeventrank, RunningEventsOf(self).rankingeventindex, "Lobby", "1", false);

  if (eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::lobby)].get()) {
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(lobby->find("DailyScheduleTab/BtnDailyScheduleTab"), "SendDailyScheduleInfo");
    // Either limit is enough to lift the cover: grade 5 at level 10 opens the tab, and so does
    // grade 0 at level 100. Grade 4 at level 99 is still covered.
    const bool covered = player.Data_int[Int::vipTotalcrystallastgrade] <= 4 && player.Data_int[Int::lv] <= 99;
    SetActive(lobby->find("DailyScheduleTab/Cover"), covered);
  }
  // Not asked for before guide mission 22, nor while a notice is still on the screen.
  if (guideId >= 22 && !PartOf<ProcessButtonScreensPart>(self).noticemessageobj.alive()) PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::ShowLobbyNotice, "", "", false);
}
