/*
 * Runs the game controller's life cycle and defines the accessors through which other code reaches
 * it. Creation claims the single live instance and connects the back key; the start then requests
 * the game data, whose reply triggers the user data request. StartGame fills the screens from the
 * loaded tables and sets isInit, and until then the per-frame update does nothing. Destruction
 * releases the instance and disconnects the back key. The explicit instantiations at the end let
 * sources use the part accessors without the complete class.
 */
#include "game/stage/game_manager_class.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/back_key_manager.h"
#include "game/client/stage_instance.h"
#include "game/client/text_manager.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/net/server_start_date.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"
#include "game/shop/in_app_manager.h"
#include "game/shop/process_button_vip_part.h"
#include "game/stage/controller_hooks.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"

GameManager::GameManager() : GameManagerCorePart(StageControllerHooks()) {}

void GameManager::on_create() {
  // A refused controller stops here, leaving the time stamps and the back key hooks of the live
  // one untouched.
  if (!ClaimStageInstance(instance, *this)) return;
  const eng::Micros now = world().wall_clock().now_unix();
  lastchecktime = now;
  lastPathcChecktime = now;
  BackKeyManager::Stage().enableBackKey = [] {
    // Captures nothing and looks the controller up on each key query, so it holds no pointer that
    // could outlive the stage; no controller gives no value.
    GameManager* game = GameManager::instance.get();
    return game != nullptr ? std::optional<bool>(game->BackKeyEnabled()) : std::nullopt;
  };
  // The key waits while a PvP or an adventure battle shows its field.
  BackKeyManager::Stage().battleFieldOpen = [] {
    battlefieldadventure* adventure = battlefieldadventure::instance;
    return (battlefieldPVP::instance != nullptr && battlefieldPVP::instance->PVPFieldObj.alive()) ||
           (adventure != nullptr && adventure->PVPFieldOpen());
  };
}

void GameManager::on_destroy() {
  if (instance.get() != nullptr) return;  // a refused second controller
  ReleaseStageInstance(instance, *this);
  // Both hooks return to answers that need no controller: no value for the key setting, and false
  // for an open battle field.
  BackKeyManager::Stage().enableBackKey = [] { return std::optional<bool>(); };
  BackKeyManager::Stage().battleFieldOpen = [] { return false; };
}

void GameManager::on_start() {
  // Keeps a controller that did not get the instance from sending a second round of requests.
  if (instance.get() != this) return;
  FileManager::Init();
  NetworkManager& network = NetworkManager::instance();
  // The handler is registered before the request goes out, so the reply cannot arrive without one.
  network.SetOnReceivePacket(PACKETTYPE::PT_GET_GAMEDATA, [] { NetworkManager::instance().SendGetUserData(); });
  network.SendGetGameData(std::to_string(TextManager::Instance().LanguageIndex()));
}

void GameManager::on_update() {
  if (!isInit) return;
  RunPeriodicChecks();
  // Passes the frame's elapsed seconds, so the count-up can follow time instead of the number of
  // frames.
  UpdateGoodsCountUp(world().clock().delta_seconds());
}

void GameManagerCorePart::StartGame() {
  // A repeated call must not get past this point, or it would schedule a second UpdateTime timer.
  if (isInit) return;
  // StartGame belongs to the core base; the downcast to the complete controller gives it the
  // members of the other bases.
  GameManager& game = ControllerOf(*this);
  TextManager& texts = TextManager::Instance();
  // An index of -1 means no language is set yet, so one is chosen before the string tables are
  // handed over.
  if (texts.LanguageIndex() == -1) texts.InitLangauge();
  texts.SetStringTable(GameDataManager::stringTableDev, GameDataManager::stringTableUI,
                       GameDataManager::stringTableSystem);
  GameDataManager::SetMainGirlMent();
  game.UpdateInvenGirl(0);
  game.UpdateInvenitem(1, 0);
  game.UpdateDailyReward(0, "0");
  game.UpdateUserInfo();
  game.UpdateStat();
  // The data updates above run with or without a UI controller; only the lobby display depends on
  // it, and its absence is logged without stopping the start.
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonVipPart>(*ui).UpdateVipTotalCrystal();
    PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
    PartOf<ProcessButtonSetupPart>(*ui).UpdateSetup();
  } else {
    eng::log_warning("GameManager::StartGame: no UI controller to show the lobby");
  }
  if (InAppManager* store = InAppManager::Live()) store->Init();
  BackKeyManager::Init();
  game.checkpropertydot();
  invoke_repeating("UpdateTime", 0.0f, 1.0f, [this] { ControllerOf(*this).UpdateTime(); });
  // Set after the setup above, so on_update begins its periodic checks only once that has run.
  isInit = true;
  // Only a scale of exactly 2.0 goes back to normal speed; any other value, such as 0.5, is left
  // as it is.
  if (world().clock().time_scale() == 2.0) world().clock().set_time_scale(1.0);
}

GameManager* LiveGameManager() { return GameManager::instance.get(); }

eng::Behaviour& AsBehaviour(GameManager& game) { return game; }
const eng::Behaviour& AsBehaviour(const GameManager& game) { return game; }

// Null while no controller is live; otherwise the pointer leads into the controller itself, so do
// not keep it beyond the controller's life.
playerinfo* Player() {
  GameManager* game = GameManager::instance.get();
  return game != nullptr ? &game->playerinfo : nullptr;
}
playerinfo& Player(GameManager& game) { return game.playerinfo; }
const playerinfo& Player(const GameManager& game) { return game.playerinfo; }

eng::Handle<GameManager> HandleOf(GameManager& game) { return &game; }

const std::string& ServerStartDate(const GameManager& game) { return game.admin_serverStartDate; }
const std::string* LiveServerStartDate() {
  const GameManager* game = LiveGameManager();
  return game != nullptr ? &ServerStartDate(*game) : nullptr;
}

// Every part's accessors: the shared parts, then each feature's list.
GC_GAME_MANAGER_PART(GameManagerCorePart)
GC_SETTINGS_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_GAME_MANAGER_PART(GameManagerBackKeyPart)
GC_GAME_MANAGER_PART(GameManagerTopBarPart)
GC_GAME_MANAGER_PART(GameManagerRewardPart)
GC_GAME_MANAGER_PART(GameManagerUiPart)
GC_GAME_MANAGER_PART(GameManagerRepliesPart)
GC_LOBBY_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_GIRLS_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_ITEMS_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_SHOP_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_PVP_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_WORLDMAP_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_EVENTS_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_GUILD_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
GC_BATTLE_GAME_MANAGER_PARTS(GC_GAME_MANAGER_PART)
