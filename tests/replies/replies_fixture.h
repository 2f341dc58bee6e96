#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/core/object.h"
#include "engine/services/notifications.h"
#include "engine/services/scripted_http.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/replies/data_record.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/harness/services_fixtures.h"

// A game controller and a UI controller that never start (no start-up chain, no request),
// with the settings, notifications and secrets in memory: reply bodies are applied straight
// to them and their effects read back.
class RepliesFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;

  GameManager& game() { return *m_game; }
  ProcessButton& ui() { return *m_ui; }
  ::playerinfo& player() { return Player(*m_game); }
  int64_t Slot(int index) { return player().Data_int[static_cast<std::size_t>(index)]; }

  ReplyBodyResult Apply(std::string_view body) { return test_support::ReceiveDataST(*m_game, body); }
  // A body, how it must go, and the seam lines it must write, in order.
  struct SeamRow {
    const char* body;
    ReplyBodyResult result;
    std::vector<std::string> seams;
  };
  void CheckSeams(const std::vector<SeamRow>& rows);
  // The seam lines ("seam " dropped) that applying `body` wrote, in order.
  std::vector<std::string> SeamsOf(std::string_view body);
  // The seam lines written since the line `from`.
  std::vector<std::string> SeamsSince(std::size_t from) const;
  // An object under a fresh root, with the children on `paths` (a '/' path makes its parents);
  // stands in for a screen's template.
  eng::Object& Screen(const std::string& name, const std::vector<std::string>& paths);
  // A text of the current language for a key.
  void Text(const std::string& key, const std::string& text);
  // From here on the server link posts its requests to a recorder that never answers.
  void RecordRequests();
  // The data texts of the `PT_Totalpacket` requests posted since RecordRequests ("5,7,,").
  std::vector<std::string> Totalpackets() const;

  eng::services::MemorySettingsStore m_settings;
  eng::services::RecordedNotifications m_notifications;
  eng::services::MemorySecureStore m_secrets;

 private:
  // The device log of failed sends goes here.
  test_support::TempDir m_data;
  std::shared_ptr<eng::services::ScriptedHttpClient> m_http;
  GameManager* m_game = nullptr;
  ProcessButton* m_ui = nullptr;
};
