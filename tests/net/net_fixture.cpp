/*
 * Builds the stage that the network tests run on: a scratch data directory, in-memory services,
 * known message texts and a bare UI tree. SetUp plants these in the statics the game code reads,
 * and UseHttp then links NetworkManager to the test's client and polls it from a pre-frame hook,
 * so replies arrive only while frames run. The statics and the link hold addresses of fixture
 * members, so they are valid only while the fixture lives. The popup helpers read whatever popup
 * NetworkManager currently holds, by the child names that BuildPrefab creates.
 */
#include "net/net_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/app_paths.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_access.h"

namespace {

// The parts of "PopUP/IntroMessage" that the transport writes; other templates are empty.
eng::Object* BuildPrefab(std::string_view path, eng::Object& parent) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
  // name. "PopUP/IntroMessage" gives "IntroMessage".
  const size_t slash = path.rfind('/');
  eng::Object& root = parent.create_child(std::string(path.substr(slash + 1)));
  if (path == "PopUP/IntroMessage") {
    root.create_child("single");
    root.create_child("ResultMessage").add<eng::ui::Label>();
    root.create_child("Message2").add<eng::ui::Label>();
    root.create_child("Message").add<eng::ui::Label>();
    root.create_child("Back (1)").add<eng::ui::Button>();
    root.create_child("Reward_Fire");
    root.create_child("Reward_Fire2");
  }
  return &root;
}

// The built-in message popup of the application package, as the stand-alone popups read it.
constexpr std::string_view kMessagePopup = R"json({
  "name": "MessagePopup",
  "objects": {
    "ResultMessage": {"label": {}},
    "Message2": {"label": {}},
    "Back (1)": {"button": {}}
  }
})json";

}  // namespace

void NetFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  // Process id and test name keep test processes running in parallel out of each other's files.
  m_dataDir = std::filesystem::temp_directory_path() /
              ("gc_net_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(m_dataDir);
  AppPaths::persistentDataPath = m_dataDir.string();

  FileManager::id = "user-1";
  FileManager::ServerID = "local1";
  GameDataManager::SetTextAssetSource([](std::string_view name) -> std::optional<std::string> {
    if (name == "ForbidenWord") return std::string("forbidden\n");
    return std::nullopt;
  });
  CommonFunction::SetBuiltInTemplateSource([](std::string_view path) -> std::shared_ptr<const eng::ui::UiTemplate> {
    if (path != "Defalut/Prefabs/MessagePopup") return nullptr;
    // std::get throws if parse returned its other alternative, so a mistake in kMessagePopup shows
    // up as an exception here and not as a missing popup.
    return std::get<std::shared_ptr<const eng::ui::UiTemplate>>(eng::ui::UiTemplate::parse(path, kMessagePopup));
  });
  GamePlatform::settings = &m_settings;
  GamePlatform::notifications = &m_notifications;
  GuestCredential::SetStore(&m_secrets);

  TextManager& texts = TextManager::Instance();
  // Each row below has its text at index 2 to match this language; any other index would give
  // empty strings.
  texts.mLanguageIndex = 2;
  for (const char* key : {"NM_TEXT_SERVER_ERROR", "NM_TEXT_SERVER_ERRORMESSAGE", "BAN_TITLE", "BAN_MESSAGE",
                          "GM_RANKING4", "TITLE_VERSION_ERROR_TITLE", "TITLE_VERSION_ERROR_DESC",
                          "NM_TEXT_AUTHKEY_REFUSED"}) {
    texts.stringTable.erase(key);
  }
  texts.stringTable["NM_TEXT_SERVER_ERROR"] = {"", "", "Server error", ""};
  texts.stringTable["NM_TEXT_SERVER_ERRORMESSAGE"] = {"", "", "Could not reach the server", ""};
  texts.stringTable["NM_TEXT_AUTHKEY_REFUSED"] = {"", "", "Signed out", ""};
  texts.stringTable["BAN_TITLE"] = {"", "", "Suspended", ""};
  texts.stringTable["BAN_MESSAGE"] = {"", "", "Until {0} for {1}", ""};
  texts.stringTable["GM_RANKING4"] = {"", "", "th", ""};
  texts.stringTable["TITLE_VERSION_ERROR_TITLE"] = {"", "", "Update", ""};
  texts.stringTable["TITLE_VERSION_ERROR_DESC"] = {"", "", "A new version is out", ""};

  eng::Object& uiRoot = world().create("UI Root");
  uiRoot.add<UIManager>();
  uiRoot.create_child("base");
  m_ui = &test_support::AddIdleController(world());
}

// The directory goes last, so files written during the base teardown are removed with it.
void NetFixture::TearDown() {
  CleanStaticsFixture::TearDown();
  std::filesystem::remove_all(m_dataDir);
}

void NetFixture::UseHttp(std::shared_ptr<eng::services::HttpClient> client) {
  m_http = std::move(client);
  NetworkManager::Link link;
  link.http = m_http;
  link.gameServerAddress = "https://{0}.game.test/Server.aspx";
  link.loginServerAddress = "https://server{0}.login.test/Server.aspx";
  link.storeLink = "market://details?id=test.app";
  link.device = &m_device;
  link.instantiatePrefab = BuildPrefab;
  NetworkManager::SetLink(std::move(link));
  eng::services::HttpClient* raw = m_http.get();
  // Call UseHttp once per test: every call adds another hook with its own raw pointer, which
  // m_http keeps valid. m_pollPaused is read each frame, so a test can hold replies back and
  // release them midway.
  world().add_pre_frame_hook([this, raw] {
    if (!m_pollPaused) raw->poll();
  });
}

GameManager& NetFixture::CreateGameManager() {
  return AddGameManager(world().create("GameManager"));
}

std::string NetFixture::PopupTitle() const {
  // A popup without this label also reads as empty, so an empty result alone does not prove that
  // no popup is open.
  eng::Object* popup = NetworkManager::instance().popup.get();
  auto* label = popup != nullptr ? popup->try_find<eng::ui::Label>("ResultMessage") : nullptr;
  return label != nullptr ? label->text() : std::string();
}

std::string NetFixture::PopupText() const {
  eng::Object* popup = NetworkManager::instance().popup.get();
  auto* label = popup != nullptr ? popup->try_find<eng::ui::Label>("Message2") : nullptr;
  return label != nullptr ? label->text() : std::string();
}

void NetFixture::ClickPopupButton() {
  eng::Object* popup = NetworkManager::instance().popup.get();
  // A failed ASSERT leaves only this helper; the calling test records the failure and runs on.
  ASSERT_NE(popup, nullptr);
  auto* button = popup->try_find<eng::ui::Button>("Back (1)");
  ASSERT_NE(button, nullptr);
  button->click();
}

int NetFixture::CountLines(const std::string& text) const {
  int n = 0;
  // Counts matching lines, not matches: a line that holds the text twice adds one.
  for (const eng::LogRecord& line : log_lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

std::string NetFixture::LocalLogText() const {
  std::ifstream file(m_dataDir / "Log" / "log.txt");
  std::stringstream text;
  // If the log file does not exist, nothing is inserted and the result is an empty string.
  text << file.rdbuf();
  return text.str();
}

std::string UserDataReply(const std::vector<std::pair<int, std::string>>& sections) {
  std::vector<std::string> parts(41);
  parts[0] = "1";
  // Part 0 is the reply kind, so section n lands in part n + 1 and must be 0 to 39. {0, "777"} and
  // {9, "KEY2"} fill parts 1 and 10; the reply begins "1|777|" and has 40 bars in all. If an index
  // is given twice, the later text wins.
  for (const auto& [index, text] : sections) parts[static_cast<size_t>(index) + 1] = text;
  std::string reply;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) reply += '|';
    reply += parts[i];
  }
  return reply;
}
