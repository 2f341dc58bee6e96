/*
 * Sets up the world that reply-body tests run in, then turns what a body did into values a test
 * can compare. SetUp has to run first, because it fills the controller pointers that Apply and the
 * accessors dereference. The effects are read back from the shared log: a caller notes the log
 * length, applies a body and collects the seam lines written after that point.
 */
#include "replies/replies_fixture.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/text_manager.h"
#include "game/net/app_paths.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"

void RepliesFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  AppPaths::persistentDataPath = m_data.path().string();
  m_ui = &test_support::AddIdleController(world());
  eng::Object& holder = world().create("GameManager");
  // The holder is switched off before the game manager is added, so the manager never starts and
  // sends no requests of its own.
  holder.set_active(false);
  m_game = &AddGameManager(holder);
  GamePlatform::settings = &m_settings;
  GamePlatform::notifications = &m_notifications;
  GuestCredential::SetStore(&m_secrets);
  // Index 2 selects the third text column, the one Text() fills; the two must stay in step or
  // looked-up texts come out empty.
  TextManager::Instance().mLanguageIndex = 2;
}

std::vector<std::string> RepliesFixture::SeamsSince(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < log_lines().size(); ++i) {
    const std::string& text = log_lines()[i].text;
    if (text.starts_with("seam ")) out.push_back(text.substr(5));
    // The tutorial, mission and package offer entry points are built; their own debug lines
    // stand where their seams stood.
    for (std::string_view call : {"ProcessButton::UpdateTutorialEffect_new(", "ProcessButton::updatemission(",
                                  "ProcessButton::updatemission_new(", "ProcessButton::ProcessTutorial(",
                                  "ProcessButton::UpdateRealpantiUpdate(", "ProcessButton::UpdateMiniPantiUpdate("}) {
      if (text.starts_with(call)) out.push_back(text);
    }
  }
  return out;
}

std::vector<std::string> RepliesFixture::SeamsOf(std::string_view body) {
  // The length is taken before Apply, so lines logged by earlier bodies in the same test are left
  // out.
  const std::size_t from = log_lines().size();
  Apply(body);
  return SeamsSince(from);
}

void RepliesFixture::CheckSeams(const std::vector<SeamRow>& rows) {
  for (const SeamRow& row : rows) {
    const std::size_t from = log_lines().size();
    EXPECT_EQ(Apply(row.body), row.result) << row.body;
    EXPECT_EQ(SeamsSince(from), row.seams) << row.body;
  }
}

eng::Object& RepliesFixture::Screen(const std::string& name, const std::vector<std::string>& paths) {
  eng::Object& root = world().create(name);
  for (const std::string& path : paths) {
    eng::Object* at = &root;
    std::size_t start = 0;
    // Walks one path segment at a time: "a/b" yields "a", then "b", and stops once start is past
    // the end. Existing children are reused, so "x/a" and "x/b" share one "x".
    while (start <= path.size()) {
      std::size_t slash = path.find('/', start);
      if (slash == std::string::npos) slash = path.size();
      const std::string part = path.substr(start, slash - start);
      eng::Object* child = at->try_find(part);
      at = child != nullptr ? child : &at->create_child(part);
      start = slash + 1;
    }
  }
  return root;
}

void RepliesFixture::Text(const std::string& key, const std::string& text) {
  TextManager::Instance().stringTable[key] = {"", "", text, ""};
}

void RepliesFixture::RecordRequests() {
  m_http = std::make_shared<eng::services::ScriptedHttpClient>();
  NetworkManager::Link link;
  // The fixture keeps its own share of the client, which is how Totalpackets can still read the
  // requests after the link is moved away.
  link.http = m_http;
  link.gameServerAddress = "https://{0}.game.test/Server.aspx";
  NetworkManager::SetLink(std::move(link));
  FileManager::ServerID = "local1";
}

std::vector<std::string> RepliesFixture::Totalpackets() const {
  if (!m_http) return {};
  return test_support::PostedData(m_http->requests(), "40");
}
