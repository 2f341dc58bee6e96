/*
 * Puts the game's static state back in groups and then wires the layers again. ResetGameStatics
 * drives it all: it drops the managers' and controllers' instances, the open battles, the platform
 * links and stores, the content sources, the plain static fields and at last the observers. The
 * helpers pass nothing to one another; they share only the statics they empty. The wiring has to
 * be the final step, because the steps before it clear sources and hooks. A new static in the game
 * code needs a line in the matching helper, or its value reaches the next run.
 */
#include "game/game_statics.h"

#include <string>

#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/boss/boss_battle_seams.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/facebook_auth_manager.h"
#include "game/client/signin/firebase_manager.h"
#include "game/client/signin/gpgs_manager.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/signin/twitter_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/title/title_manager.h"
#include "game/client/title/title_sign_in.h"
#include "game/client/ui_manager.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/combat/skill_catalog.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/random_source.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/girls/girls_state.h"
#include "game/layer_wiring.h"
#include "game/net/app_paths.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/header/header_cases.h"
#include "game/net/local_log.h"
#include "game/net/network_manager.h"
#include "game/net/request_hand_over.h"
#include "game/seams.h"
#include "game/shop/in_app_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/screen_switch_hook.h"
#include "game/worldmap/process_button_adventure_mode_part.h"

namespace {

// Classes with a ForgetInstance of their own drop their handle through it; for the others the
// public static handle is reset right here.
void ForgetInstances() {
  NetworkManager::ForgetInstance();
  FileManager::ForgetInstance();
  FirebaseManager::ForgetInstance();
  FacebookAuthManager::ForgetInstance();
  TwitterManager::ForgetInstance();
  SoundManager::ForgetInstance();
  TextManager::ForgetInstance();
  PatchManager::ForgetInstance();
  GPGSManager::m_Instance.reset();
  ForgetGameManager();
  TitleManager::instance.reset();
  UIManager::instance.reset();
  GuildManager::instance.reset();
  ForgetProcessButton();
}

// The open battle of each mode; a battle left open by one test would take the replies of the next.
void ForgetBattles() {
  // Each mode keeps its own handle, so a new mode's battle needs its own line.
  battlefieldMysteryDungeon::Instance = nullptr;
  BattleFieldLegendDungeon::Instance.reset();
  battlefieldadventure::instance = nullptr;
  battlefieldPVP::instance = nullptr;
  battlefieldDirtyFightPvP::instance = nullptr;
  battlefield::instance = nullptr;
  BattleFieldDimentionCrack::Instance = nullptr;
  BattleFieldOnePunch::Instance = nullptr;
}

// Empty links, clocks and sources, and null stores and devices, stand for "nothing installed".
// GamePlatform::settings is a plain pointer: it is only forgotten here, not flushed or closed, so
// its owner does that.
void ResetPlatformWiring() {
  NetworkManager::SetLink({});
  PatchManager::SetLink({});
  PatchEnvironment::Reset();
  GamePlatform::settings = nullptr;
  GamePlatform::notifications = nullptr;
  GamePlatform::device = nullptr;
  GuestCredential::SetStore(nullptr);
  UIManager::setScreenSleep = {};
  AppPaths::persistentDataPath.clear();
  signin::SetServices({});
  Purchaser::ResetForTesting();
  TitleSignIn::Reset();
  devicetime::SetSource({});
  LocalLog::SetClock({});
  // A fixed random source or a replaced skill catalog would otherwise steer the results of the
  // next run.
  SetGameRandom(nullptr);
  combat::SkillCatalog::Override(nullptr);
}

// A source left set would go on answering the next run's lookups with the earlier run's templates
// and texts.
void ResetContentSources() {
  TitleManager::SetTemplateSource(nullptr);
  CommonFunction::SetBuiltInTemplateSource(nullptr);
  TextManager::SetBuiltInTextSource(nullptr);
  TextManager::SetSettingsStore(nullptr);
  BuiltinResources::Reset();
  // The loader, its type and counter, its sources (the patcher's lists, the girl remap) and
  // the game tables' text assets.
  ResourceLoader::ResetForTesting();
  // The widgets' sources, the installed game providers among them.
  widgets::SetSources({});
}

// These are plain static fields, which dropping the instances does not touch. The account and
// server ids are part of settings keys such as the automatic dates' lists, so leftovers would make
// the next run read another account's settings.
void ResetGameState() {
  GameDataManager::ResetForTesting();
  FileManager::id.clear();
  FileManager::ServerID.clear();
  TitleManager::serverOrder.clear();
  BackKeyManager::ResetForTesting();
  // The patcher's strings are cleared through one list of addresses; a new one has to be added to
  // it.
  for (std::string* text : {&PatchManager::patchURL, &PatchManager::patchVersionURL,
                            &PatchManager::patchListURL, &PatchManager::delListURL,
                            &PatchManager::patchRealTimeURL, &PatchManager::patchVersionData}) {
    text->clear();
  }
  // The controller's part statics, which outlive the controller.
  GirlsState::girlstateIndex = 0;
  // Not from a literal: g++ 12 under the sanitizers at -O2 warns falsely about its copy.
  ProcessButtonAdventureModePart::adventureModType.assign(1, '1');
  // Unlike adventureModType, which starts as the text "1", these two start empty.
  ProcessButtonAdventureModePart::adventureRecentState.clear();
  ProcessButtonSubEventsPart::dimentionReportURL.clear();
}

// What tests and tools watch the game through.
void ForgetObservers() {
  // An observer left set would be called for the next run's events, with whatever its own test had
  // captured.
  net::onRequestHandOver = {};
  ui::onScreenSwitch = {};
  net::header::onCaseEntered = {};
  seams::SetSeamObserver({});
}

}  // namespace

void ResetGameStatics() {
  ForgetInstances();
  ForgetBattles();
  ResetPlatformWiring();
  ResetContentSources();
  ResetGameState();
  ForgetObservers();
  // Last, so that nothing it installs is wiped by the resets above.
  WireGameLayers();
}
