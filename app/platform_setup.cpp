/*
 * Connects the device's services and the server addresses to the game's static state, and has
 * ResetGameStatics undo that on destruction. The PlatformSetup constructor does it in one pass:
 * platform services first, then the network, content, sign-in and purchase links, then layers, UI
 * handlers and stages. Several services are passed on as raw pointers, so they have to live as
 * long as the game code uses them.
 */
#include "app/platform_setup.h"

#include "engine/ui/handlers.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/sound/soundtouch_button.h"
#include "game/client/text_manager.h"
#include "game/client/title/title_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/widgets/content_tutorial.h"
#include "game/client/widgets/girl_picture.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/client/widgets/ui_effect_widget.h"
#include "game/client/widgets/ui_swipe_page.h"
#include "game/data/game_data_manager.h"
#include "game/game_statics.h"
#include "game/layer_wiring.h"
#include "game/net/app_paths.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/shop/in_app_manager.h"
#include "game/stage/game_stage.h"

namespace driver {
namespace {

namespace svc = eng::services;

// Templates add these by class name, which needs their handler tables in place first.
void RegisterTemplateBehaviours() {
  eng::ui::handlers<SoundtouchButton>();
  eng::ui::handlers<ScrollWrapper>();
  eng::ui::handlers<UISwipePage>();
  eng::ui::handlers<ContentTutorial>();
  eng::ui::handlers<AddGirlEffect>();
  eng::ui::handlers<UIEffectWidget>();
}

}  // namespace

// Trailing slashes are cut first, so "base" and "base//" give the same three addresses. The "{0}"
// stays in the text as a placeholder for the server id.
Addresses AddressesFor(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  return {base + "/login/Server.aspx", base + "/game/{0}/Server.aspx", base + "/content"};
}

PlatformSetup::PlatformSetup(eng::World& world, svc::Services& services, const Addresses& at) {
  AppPaths::persistentDataPath = services.data_dir.string();
  GamePlatform::settings = services.settings.get();
  GamePlatform::notifications = services.notifications.get();
  GamePlatform::device = services.device.get();
  // The store has to be set before MoveLegacyCopy, which is given no store of its own.
  GuestCredential::SetStore(services.secrets.get());
  GuestCredential::MoveLegacyCopy();
  PatchEnvironment::Use(services);
  // The lambdas below copy this pointer instead of referring to the `services` parameter, whose
  // name ends with the constructor while they live on.
  svc::Device* device = services.device.get();
  UIManager::setScreenSleep = [device](bool allowed) { device->set_screen_sleep(allowed); };

  NetworkManager::Link link;
  link.http = services.http;
  link.loginServerAddress = at.login;
  link.gameServerAddress = at.gamePattern;
  link.device = device;
  NetworkManager::SetLink(std::move(link));
  PatchManager::SetLink({services.http, {at.contentMirror, at.contentMirror}});
  TitleManager::InstallPackageSources();

  signin::SignInServices signIn;
  signIn.deviceId = [device] { return device->device_id(); };
  // The manager is looked up when a message is sent, so the callbacks hold none from setup time.
  signIn.sendServerLog = [](std::string_view text) { NetworkManager::instance().SendServerlog("2", text); };
  signIn.sendLoginServer = [](PACKETTYPE type, std::string_view data) {
    NetworkManager::instance().SendPacketLoginServer(type, data);
  };
  signin::SetServices(std::move(signIn));
  InAppManager::SetPurchaseService(services.purchases);

  WireGameLayers();
  RegisterTemplateBehaviours();
  // Stages are added last, so a builder that runs from here on finds the links, layers and handler
  // tables in place.
  world.stages().add("Title", TitleManager::BuildStage);
  world.stages().add(std::string(kGameStageName), BuildGameStage);
}

// What this wired in is static game state; the one reset of all of it puts it back.
PlatformSetup::~PlatformSetup() { ResetGameStatics(); }

}  // namespace driver
