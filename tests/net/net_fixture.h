#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/notifications.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"

// A game stage without screens: a UI root with "base", a UI controller, the transport wired
// to `http` (the test's), the settings, notifications and device in memory, and popups built
// from a stand-in of the message template.
class NetFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Wires the transport to a client; the fixture polls it once a frame.
  void UseHttp(std::shared_ptr<eng::services::HttpClient> client);
  // Creates the game stage's controller; its start-up chain runs in the next frame.
  GameManager& CreateGameManager();
  // The stage has no content: once the game runs in the lobby, the pointers of the fixture
  // player's guide mission find no template for their overlay.
  void ExpectNoPointerOverlay() { expect_error_log("\"Tutorial/TutorialEffectTotal\" is missing"); }

  // Texts of the open transport popup; empty when none is open.
  std::string PopupTitle() const;
  std::string PopupText() const;
  // Taps the popup's button.
  void ClickPopupButton();
  // Whether a debug line names the seam call.
  bool Seam(const std::string& text) const { return logged(eng::LogLevel::debug, "seam " + text); }
  int CountLines(const std::string& text) const;
  std::string LocalLogText() const;

  std::shared_ptr<eng::services::HttpClient> m_http;
  eng::services::MemorySettingsStore m_settings;
  eng::services::MemorySecureStore m_secrets;
  eng::services::RecordedNotifications m_notifications;
  eng::services::Device m_device{"device-test"};
  ProcessButton* m_ui = nullptr;
  std::filesystem::path m_dataDir;
  // While set, frames run without polling the HTTP client: replies are held back.
  bool m_pollPaused = false;
};

// A user-data reply of 40 sections, all empty except those given.
std::string UserDataReply(const std::vector<std::pair<int, std::string>>& sections);
