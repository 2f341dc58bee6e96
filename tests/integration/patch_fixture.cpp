/*
 * Runs the patch flow against a local HTTP server, with a real HTTP client and bundle cache in
 * between. Setup copies the default content, starts the server on the copy and points the game's
 * static links at it. Tests may then change the served bundles and list, load the title stage and
 * start the patch check. Nothing moves unless frames run: each frame polls the client, and WaitFor
 * steps frames until a condition holds. Results are read back from the popup, the game stage's
 * load count and the server's recorded requests.
 */
#include "integration/patch_fixture.h"

#include "engine/ui/widgets.h"
#include "game/net/game_platform.h"
#include "title/title_env.h"

#include <algorithm>
#include <fstream>

#include "engine/services/digest.h"
#include "engine/ui/button.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/text_manager.h"
#include "game/client/title/title_manager.h"
#include "game/client/title/title_sign_in.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"

namespace fs = std::filesystem;

void PatchLocal::SetUp() {
  CleanStaticsFixture::SetUp();
  // AddBundle and WriteServerFile write into this copy, so the default content stays as it is for
  // other tests.
  fs::copy(localserver::LocalServer::DefaultContentDir(), Content(), fs::copy_options::recursive);
  localserver::LocalServerOptions options;
  options.content_dir = Content();
  m_server = std::make_unique<localserver::LocalServer>(options);
  ASSERT_TRUE(m_server->start());
  auto client = eng::services::CurlHttpClient::create();
  ASSERT_TRUE(client.ok()) << client.error().message;
  m_http = std::move(client.value());
  // The hook holds a plain pointer and does not keep the client alive, so no frame may run after
  // the client is gone.
  eng::services::CurlHttpClient* raw = m_http.get();
  world().add_pre_frame_hook([raw] { raw->poll(); });
  m_cache = std::make_unique<eng::services::BundleCache>(m_dir.path() / "cache", *m_http);

  GamePlatform::settings = &m_settings;
  PatchEnvironment::bundleCache = m_cache.get();
  PatchEnvironment::temporaryCachePath = m_dir.path() / "tmp";
  NetworkManager::Link link;
  link.http = m_http;
  link.loginServerAddress = m_server->login_url();
  link.gameServerAddress = m_server->base_url() + "/game/{0}/Server.aspx";
  link.device = &m_device;
  NetworkManager::SetLink(link);
  const std::string mirror = m_server->base_url() + "/content";
  PatchManager::SetLink({m_http, {mirror, mirror}});
  TitleManager::InstallPackageSources();
  title_env::AddStages(world(), m_gameStageLoads);
}

void PatchLocal::TearDown() {
  // The cache was built on a reference to the client, so it goes before the client; the server
  // goes last.
  CleanStaticsFixture::TearDown();
  m_cache.reset();
  m_http.reset();
  m_server.reset();
}

void PatchLocal::AddBundle(const std::string& name, const std::string& text) {
  const fs::path file = Content() / "Android" / "resources" / name;
  fs::create_directories(file.parent_path());
  // The archive holds one text entry named after the file's stem: a bundle "ui/a.zip" contains
  // "a.txt".
  test_support::write_all(file, test_support::make_zip({{file.stem().string() + ".txt", text}}));
}

void PatchLocal::WritePatchList() {
  const fs::path root = Content() / "Android" / "resources";
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root).generic_string());
  }
  // Directory iteration has no fixed order; sorting gives the same list text for the same files.
  std::sort(names.begin(), names.end());
  std::string text = "{\"Datas\": [";
  for (size_t i = 0; i < names.size(); ++i) {
    // Digest and size come from the bytes on disk now, so a bundle added or changed later needs
    // the list written again.
    const std::string bytes = test_support::read_all(root / names[i]);
    text += (i ? ", " : "") + std::string("{\"Name\": \"") + names[i] + "\", \"Hash\": \"" +
            eng::services::digest_of(bytes).hex() + "\", \"Size\": " + std::to_string(bytes.size()) + "}";
  }
  text += "]}";
  WriteServerFile("patchlist/patchlist.jqx", text);
}

void PatchLocal::WriteServerFile(const std::string& relative, const std::string& text) {
  test_support::write_all(Content() / "Android" / relative, text);
}

void PatchLocal::StartTitle() {
  world().stages().load("Title");
  step(2);
  ASSERT_NE(TitleManager::Instance(), nullptr);
}

// The condition is tested before the deadline, so one that already holds returns true without
// running a frame. The limit is real time, not game time.
bool PatchLocal::WaitFor(const std::function<bool()>& condition, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    m_http->wait(std::chrono::milliseconds(1));
  }
  return true;
}

void PatchLocal::EnterServer() {
  ASSERT_NE(TitleManager::Instance(), nullptr);
  TitleManager::Instance()->CheckPatch();
}

eng::Object* PatchLocal::PatcherPopup() const { return PatchManager::instance().MessagePopup.get(); }

bool PatchLocal::ClickPatcherPopup(const std::string& button) {
  eng::Object* popup = PatcherPopup();
  if (popup == nullptr) return false;
  auto* b = popup->try_find<eng::ui::Button>(button);
  return b != nullptr && b->click();
}

// The count is not reset here: a test that installs twice must zero it first, or the second wait
// ends at once.
bool PatchLocal::InGameStage() const { return m_gameStageLoads > 0; }

std::vector<std::string> PatchLocal::Reports() const {
  std::vector<std::string> out;
  for (const auto& r : m_server->requests()) {
    if (r.kind == 35) out.push_back(r.field("data"));
  }
  return out;
}

std::vector<std::string> PatchLocal::ContentFetches() const {
  std::vector<std::string> out;
  const std::string prefix = "/content/Android/";
  // "/content/Android/resources/a" is returned as "resources/a"; requests outside the prefix are
  // left out.
  for (const auto& r : m_server->requests()) {
    if (r.path.rfind(prefix, 0) == 0) out.push_back(r.path.substr(prefix.size()));
  }
  return out;
}

// A failed ASSERT leaves only this function, so the calling test carries on after it.
void PatchLocal::InstallAll() {
  StartTitle();
  EnterServer();
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup"; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return InGameStage(); }));
}
