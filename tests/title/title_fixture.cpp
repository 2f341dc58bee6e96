/*
 * Sets up the title on scripted services and gives tests short ways to drive and inspect it. SetUp
 * points the platform, network, patcher and sign-in hooks at members of the fixture, so requests
 * land in the scripted HTTP client and sign-in calls in counters and lists. StartTitle loads the
 * stage afterwards and has to come before Part or Tap, which search the title's object. LoginPosts
 * and Funnel then read back what was posted to the login server.
 */
#include "title/title_fixture.h"

#include "engine/ui/widgets.h"
#include "game/net/game_platform.h"
#include "title/title_env.h"

#include "engine/ui/button.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"

void TitleFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  GamePlatform::settings = &m_settings;
  GuestCredential::SetStore(&m_secrets);
  NetworkManager::Link link;
  link.http = m_http;
  link.loginServerAddress = kLoginUrl;
  link.device = &m_device;
  NetworkManager::SetLink(link);
  PatchManager::SetLink({m_http, {"https://cdn.test", "https://cdn.test"}});
  PatchEnvironment::temporaryCachePath = m_dir.path();
  eng::services::ScriptedHttpClient* raw = m_http.get();
  // Delayed replies advance by these polls, once before each frame. The raw pointer does not keep
  // the client alive, so the client must outlast the world's frames.
  world().add_pre_frame_hook([raw] { raw->poll(); });
  m_http->set_fallback([](const eng::services::RecordedRequest& r) {
    for (const auto& f : r.fields) {
      if (f.name == "type") return eng::services::ScriptedReply::text(f.value + ",True");
    }
    return eng::services::ScriptedReply::failure(eng::services::ErrorKind::NotFound, "not scripted");
  });
  TitleManager::InstallPackageSources();
  TitleSignIn& hooks = TitleSignIn::Get();
  hooks.startServices = [] {};
  // The sign-in stays open until a test calls m_pendingSignIn with a result; a second request
  // replaces the one waiting.
  hooks.signIn = [this](TitleSignIn::SignInMethod method, TitleSignIn::LoginResult done) {
    m_signIns.push_back(method);
    m_pendingSignIn = std::move(done);
  };
  hooks.guestLogin = [this] { ++m_guestLogins; };
  hooks.signOut = [this] { ++m_signOuts; };
  hooks.currentSignMethod = [this] {
    return m_signIns.empty() ? TitleSignIn::SignInMethod::None : m_signIns.back();
  };
  title_env::AddStages(world(), m_gameStageLoads);
}

TitleManager& TitleFixture::StartTitle() {
  world().stages().load("Title");
  step(2);
  EXPECT_NE(TitleManager::Instance(), nullptr);
  return *TitleManager::Instance();
}

eng::Object& TitleFixture::Part(const std::string& path) {
  eng::Object* found = title().object().find(path);
  EXPECT_NE(found, nullptr) << path;
  return *found;
}

void TitleFixture::Tap(const std::string& path) {
  auto* button = title().object().find<eng::ui::Button>(path);
  ASSERT_NE(button, nullptr) << path;
  button->click();
  step();
}

void TitleFixture::PastTheFade() { advance(1.1f); }

std::vector<std::string> TitleFixture::LoginPosts() const {
  std::vector<std::string> out;
  for (const auto& r : m_http->requests()) {
    if (r.url != kLoginUrl) continue;
    std::string type, data;
    for (const auto& f : r.fields) {
      if (f.name == "type") type = f.value;
      if (f.name == "data") data = f.value;
    }
    // A field the request lacks is left empty, so the colon is there either way.
    out.push_back(type + ":" + data);
  }
  return out;
}

std::vector<std::string> TitleFixture::Funnel() const {
  std::vector<std::string> out;
  // Has to match the post to the letter, both spaces included: 35:2*UUID:device-title
  // PatchManager Init comes out as PatchManager Init.
  const std::string prefix = "35:2*UUID:" + m_device.device_id() + "  ";
  for (const std::string& post : LoginPosts()) {
    if (post.rfind(prefix, 0) == 0) out.push_back(post.substr(prefix.size()));
  }
  return out;
}
