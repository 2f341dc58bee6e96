#pragma once

// The title stage and the content patcher against the local server over loopback: the
// server serves a copy of the built content that each test may change (add or corrupt
// bundles, rewrite the lists), the client keeps its bundle cache and local patch files in
// a fresh folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

#include "engine/services/bundle_cache.h"
#include "engine/services/curl_http.h"
#include "engine/services/device.h"
#include "engine/services/settings_store.h"
#include "localserver/local_server.h"
#include "support/harness/services_fixtures.h"
#include "support/clean_statics_fixture.h"

class PatchLocal : public CleanStaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The served content folder ("Android/..." below it).
  std::filesystem::path Content() const { return m_dir.path() / "content"; }
  // Adds or replaces a bundle (a zip of one text entry) in the served list.
  void AddBundle(const std::string& name, const std::string& text);
  // Rewrites "patchlist/patchlist.jqx" from the bundles under "resources", sorted by name.
  void WritePatchList();
  void WriteServerFile(const std::string& relative, const std::string& text);

  // Loads the title stage; it starts the patcher.
  void StartTitle();
  // Frames on real loopback traffic until the condition holds; false after `seconds`.
  bool WaitFor(const std::function<bool()>& condition, double seconds = 10);
  // Runs the patch check from the title, as the enter button does.
  void EnterServer();
  // The patcher's open popup (size prompt or error), or null; and a click on its button.
  eng::Object* PatcherPopup() const;
  bool ClickPatcherPopup(const std::string& button);
  // The whole road of a first installation: title, enter, Yes, every bundle, game stage.
  void InstallAll();
  bool InGameStage() const;

  // Login-server reports of kind 35 so far, their data texts.
  std::vector<std::string> Reports() const;
  // Content paths fetched so far, below "Android/".
  std::vector<std::string> ContentFetches() const;

  test_support::TempDir m_dir;
  std::unique_ptr<localserver::LocalServer> m_server;
  std::shared_ptr<eng::services::CurlHttpClient> m_http;
  std::unique_ptr<eng::services::BundleCache> m_cache;
  eng::services::MemorySettingsStore m_settings;
  eng::services::Device m_device{"0123456789abcdef0123456789abcdef"};
  int m_gameStageLoads = 0;
};
