#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/device.h"
#include "engine/services/scripted_http.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/client/title/title_manager.h"
#include "support/harness/services_fixtures.h"
#include "support/clean_statics_fixture.h"

// The title stage from the built-in scene on a manual clock: the login server and the
// content server are scripted, the sign-in services record their calls and hand their
// callback to the test.
class TitleFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;

  // Loads the title stage and runs its first frames.
  TitleManager& StartTitle();
  TitleManager& title() { return *TitleManager::Instance(); }
  eng::Object& Part(const std::string& path);
  bool Active(const std::string& path) { return Part(path).active_self(); }
  void Tap(const std::string& path);
  // Lets the fade end, which enables the touch button.
  void PastTheFade();

  // Login-server posts so far as "type:data".
  std::vector<std::string> LoginPosts() const;
  // The texts of the funnel reports (kind "2") so far, without the device prefix.
  std::vector<std::string> Funnel() const;

  std::shared_ptr<eng::services::ScriptedHttpClient> m_http = std::make_shared<eng::services::ScriptedHttpClient>();
  eng::services::MemorySettingsStore m_settings;
  eng::services::MemorySecureStore m_secrets;
  eng::services::Device m_device{"device-title"};
  test_support::TempDir m_dir;
  std::vector<TitleSignIn::SignInMethod> m_signIns;
  TitleSignIn::LoginResult m_pendingSignIn;
  int m_guestLogins = 0;
  int m_signOuts = 0;
  int m_gameStageLoads = 0;
};

inline constexpr const char* kLoginUrl = "https://login.test/Server.aspx";
