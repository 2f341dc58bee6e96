// The transport and the game-stage start-up against the embedded local server over real
// HTTP on loopback. Waits are bounded by real time; frames run on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/clock.h"
#include "engine/services/curl_http.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_access.h"
#include "localserver/local_server.h"
#include "net/net_fixture.h"

namespace {

using localserver::LocalServer;
using localserver::RecordedRequest;
using localserver::ServerRole;

// Forwards to the real client and keeps the "type" and "data" of every form post in the
// order sent, so a test checks what the client sent without waiting for the server.
class CountingHttp final : public eng::services::HttpClient {
 public:
  explicit CountingHttp(std::shared_ptr<eng::services::CurlHttpClient> inner) : m_inner(std::move(inner)) {}
  eng::services::RequestId post_form(std::string url, std::vector<eng::services::FormField> fields,
                                        eng::services::ResponseCallback done) override {
    std::string data;
    for (const auto& f : fields) {
      if (f.name == "type") types.push_back(f.value);
      if (f.name == "data") data = f.value;
    }
    posts.push_back(types.back() + ":" + data);
    return m_inner->post_form(std::move(url), std::move(fields), std::move(done));
  }
  eng::services::RequestId get_text(std::string url, eng::services::ResponseCallback done) override {
    return m_inner->get_text(std::move(url), std::move(done));
  }
  eng::services::RequestId download(std::string url, std::filesystem::path dest,
                                       eng::services::ProgressCallback progress,
                                       eng::services::DownloadCallback done, std::int64_t max_bytes) override {
    return m_inner->download(std::move(url), std::move(dest), std::move(progress), std::move(done), max_bytes);
  }
  void cancel(eng::services::RequestId id) override { m_inner->cancel(id); }
  void poll() override { m_inner->poll(); }
  std::size_t in_flight() const override { return m_inner->in_flight(); }

  size_t Sent(const std::string& type) const { return static_cast<size_t>(std::count(types.begin(), types.end(), type)); }
  std::vector<std::string> types;
  std::vector<std::string> posts;  // "type:data"

 private:
  std::shared_ptr<eng::services::CurlHttpClient> m_inner;
};

class Loopback : public NetFixture {
 protected:
  void StartServer(localserver::LocalServerOptions options = {}) {
    m_server = std::make_unique<LocalServer>(options);
    ASSERT_TRUE(m_server->start());
    auto client = eng::services::CurlHttpClient::create();
    ASSERT_TRUE(client.ok());
    m_curl = std::shared_ptr<eng::services::CurlHttpClient>(std::move(client).value());
    m_counting = std::make_shared<CountingHttp>(m_curl);
    UseHttp(m_counting);
    NetworkManager::Link& link = NetworkManager::GetLink();
    link.gameServerAddress = m_server->base_url() + "/game/{0}/Server.aspx";
    link.loginServerAddress = m_server->base_url() + "/login/Server.aspx";
    FileManager::ServerID = "local1";
    auto clock = std::make_unique<eng::ManualWallClock>(eng::k_default_wall_start);
    m_clock = clock.get();
    world().set_wall_clock(std::move(clock));
    world().stages().add("Title", [this](eng::World& w) {
      w.create("TitleStage");
      ++m_titleLoads;
    });
  }
  void TearDown() override {
    NetFixture::TearDown();
    m_curl.reset();
    if (m_server) m_server->stop();
  }

  // Runs frames until the condition holds, for at most `seconds` of real time.
  bool WaitFor(const std::function<bool()>& condition, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      step();
      if (condition()) return true;
      m_curl->wait(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "condition not met within " << seconds << " s";
    return false;
  }
  bool Started() const { return LiveGameManager() != nullptr && LivePart<GameManagerCorePart>()->isInit; }
  std::vector<RecordedRequest> GameRequests(int kind = -1) const {
    std::vector<RecordedRequest> out;
    for (auto& r : m_server->requests()) {
      if (r.server == ServerRole::game && (kind < 0 || r.kind == kind)) out.push_back(r);
    }
    return out;
  }
  bool InFlight() const { return m_curl->in_flight() > 0; }

  std::unique_ptr<LocalServer> m_server;
  std::shared_ptr<eng::services::CurlHttpClient> m_curl;
  std::shared_ptr<CountingHttp> m_counting;
  eng::ManualWallClock* m_clock = nullptr;
  int m_titleLoads = 0;
};

TEST_F(Loopback, StartUpHappyPath) {
  ExpectNoPointerOverlay();
  StartServer();
  GameManager& game = CreateGameManager();
  ASSERT_TRUE(WaitFor([&] { return Started(); }));
  const auto requests = GameRequests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, 2);
  EXPECT_EQ(requests[0].field("data"), "2");
  EXPECT_EQ(requests[1].kind, 1);
  EXPECT_EQ(requests[1].field("data"), "0,2");
  EXPECT_EQ(requests[1].field("authkey"), "");
  EXPECT_EQ(CountLines("ProcessButton::ChangeUI(10"), 1);
  EXPECT_EQ(Player(game).inventory_memory.size(), 9u);

  // The lobby's requests follow the user data, in the lobby's order, and the server answers
  // each from the fixtures (they travel side by side, so it may take them in another order).
  // The guide mission's line refreshes the red dots right after the lobby-menu request; the
  // mail badge is asked for before the lobby-menu request.
  const std::vector<std::string> lobby = {"40:256,0,,", "40:316,1,,", "40:261,0,1,", "40:312,,,", "40:101,,,",
                                          "40:242,,,", "40:156,,,", "40:75,,,", "52:", "40:11,0,-2,lobby", "40:235,,,", "40:319,1,,",
                                          "40:84,ForRedPoint,,", "40:19,ForRedPoint,,", "40:33,1,Lobby,1"};
  ASSERT_GE(m_counting->posts.size(), 2 + lobby.size());
  EXPECT_EQ(std::vector<std::string>(m_counting->posts.begin() + 2, m_counting->posts.begin() + 2 + lobby.size()),
            lobby);
  ASSERT_TRUE(WaitFor([&] { return GameRequests(40).size() >= lobby.size() && !InFlight(); }));
  std::vector<std::string> answered;
  for (const RecordedRequest& r : GameRequests(40)) {
    answered.push_back("40:" + r.field("data"));
    EXPECT_TRUE(r.reply.starts_with("40,True,")) << r.field("data") << " -> " << r.reply;
  }
  std::vector<std::string> expected = lobby;
  // The mail badge's request is a kind of its own, not a total packet.
  std::erase(expected, std::string("52:"));
  EXPECT_EQ(GameRequests(52).size(), 1u);
  // The mission line's red-dot replies ask for the world map's badge once more, and the
  // legend dungeons' red-point answer asks for their user data, whose red-dot pass asks for
  // it again.
  expected.push_back("40:19,ForRedPoint,,");
  expected.push_back("40:269,,,");
  expected.push_back("40:19,ForRedPoint,,");
  std::sort(expected.begin(), expected.end());
  std::sort(answered.begin(), answered.end());
  EXPECT_EQ(answered, expected);

  // The first time check follows at once and carries the issued auth key.
  ASSERT_TRUE(WaitFor([&] { return !GameRequests(34).empty() && !InFlight(); }));
  const RecordedRequest check = GameRequests(34).front();
  EXPECT_EQ(check.field("authkey"), m_server->issued_authkey().value_or("?"));
  EXPECT_EQ(check.field("data"), std::to_string(GameDataManager::dataversion));
  EXPECT_EQ(check.reply, "34,True");

  // A second user-data reply refreshes the state without starting the game again.
  Player(game).Data_int[0] = 1;
  Player(game).inventory_memory.clear();
  NetworkManager::instance().SendGetUserData();
  ASSERT_TRUE(WaitFor([&] { return Player(game).Data_int[0] == 125000; }));
  EXPECT_EQ(Player(game).inventory_memory.size(), 9u);
  EXPECT_EQ(CountLines("ProcessButton::ChangeUI(10"), 1);

  // The auth key reaches neither a log line nor the settings store.
  const std::string key = PartOf<GameManagerCorePart>(game).serverauthkey;
  ASSERT_FALSE(key.empty());
  for (const eng::LogRecord& line : log_lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  for (const auto& [name, value] : m_settings.values()) {
    EXPECT_EQ(std::get_if<std::string>(&value) ? std::get<std::string>(value).find(key) : std::string::npos,
              std::string::npos) << name;
  }
}

// The real address rules: the server id, then the login server number 1, as host-name labels.
TEST_F(Loopback, HostNamesCarryTheServerIdAndTheLoginServerNumber) {
  StartServer();
  const std::string port = std::to_string(m_server->port());
  NetworkManager::Link& link = NetworkManager::GetLink();
  link.gameServerAddress = "http://{0}.localhost:" + port + "/Server.aspx";
  link.loginServerAddress = "http://server{0}.localhost:" + port + "/Server.aspx";
  FileManager::ServerID = "local2";
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_checktime, "1118");
  NetworkManager::instance().SendServerlog("1", "patch");
  ASSERT_TRUE(WaitFor([&] { return m_server->requests().size() == 2 && !InFlight(); }));
  const auto requests = m_server->requests();
  const auto game = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.kind == 34; });
  ASSERT_NE(game, requests.end());
  EXPECT_EQ(game->server, ServerRole::game);
  EXPECT_EQ(game->server_id, "local2");
  const auto login = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.kind == 35; });
  ASSERT_NE(login, requests.end());
  EXPECT_EQ(login->server, ServerRole::login);
  EXPECT_EQ(login->field("data"), "1*patch");
}

TEST_F(Loopback, GuestLoginReplyGoesToTheTitle) {
  StartServer();
  TitleManager& title = world().create("TitleManager").add<TitleManager>();
  title.set_enabled(false);  // the title's own stage start is not under test here
  TitleManager::instance = &title;
  // Without its template the title reports each part the reply handling reaches for.
  expect_error_log("\"Title/ios_interface\" not found under \"TitleManager\"");
  NetworkManager::instance().SendPacketLoginServer(PACKETTYPE::PT_GuestLogin, "device-test");
  ASSERT_TRUE(WaitFor([&] { return m_secrets.get("guest_id") == "guest-local-0001"; }));
  const auto requests = m_server->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].server, ServerRole::login);
  EXPECT_EQ(requests[0].field_names(),
            (std::vector<std::string>{"data", "type", "User", "version", "clinetVersion"}));
}

TEST_F(Loopback, TransportFailureMidStartUp) {
  StartServer();
  CreateGameManager();
  step();  // the chain registers its hook and sends the game-data request
  NetworkManager& net = NetworkManager::instance();
  ASSERT_EQ(net.reservPacket, PACKETTYPE::PT_GET_GAMEDATA);
  // The server goes away once the game data has arrived, before the user data is asked for.
  net.SetOnReceivePacket(PACKETTYPE::PT_GET_GAMEDATA, [this, chain = net.OnReceivePacket] {
    m_server->stop();
    chain();
  });
  ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(net.popup); }));
  EXPECT_TRUE(GameDataManager::IsLoadData());
  EXPECT_FALSE(Started());
  EXPECT_EQ(PopupTitle(), "Server error");
  const std::string log = LocalLogText();
  EXPECT_NE(log.find("/game/local1/Server.aspx"), std::string::npos);
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
  ClickPopupButton();
  step(2);
  EXPECT_EQ(m_titleLoads, 1);
}

TEST_F(Loopback, BanRepliesByCode) {
  StartServer();
  struct Case {
    const char* what;
    std::string record;
    std::string title, message;
  } cases[] = {
      {"code 201: translated and formatted", "201,BAN_TITLE,0#0#0#BAN_MESSAGE#2027-01-01*cheating", "Suspended",
       "Until 2027-01-01 for cheating"},
      {"another code: as sent", "7,Closed,0#0#0#Account closed", "Closed", "Account closed"},
  };
  int sub = 47;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    localserver::ReplyScript script;
    script.kind = 40;
    script.sub = sub;
    script.header = "49,True";
    script.body = {c.record};
    m_server->add_game_script(script);
    bool hookRan = false;
    NetworkManager::instance().SetOnReceivePacket(PACKETTYPE::PT_Totalpacket, [&] { hookRan = true; });
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(sub), "", "", "");
    ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(NetworkManager::instance().popup); }));
    EXPECT_EQ(PopupTitle(), c.title);
    EXPECT_EQ(PopupText(), c.message);
    EXPECT_FALSE(hookRan);
    ClickPopupButton();
    EXPECT_TRUE(m_device.quit_requested());
    NetworkManager::instance().Clear();
    ++sub;
  }
}

TEST_F(Loopback, VersionErrorStopsTheChain) {
  localserver::LocalServerOptions options;
  options.protocol_version = "1";
  StartServer(options);
  CreateGameManager();
  ASSERT_TRUE(WaitFor([&] { return static_cast<bool>(NetworkManager::instance().popup); }));
  EXPECT_EQ(PopupTitle(), "Update");
  step(5);
  EXPECT_EQ(GameRequests().size(), 1u);
  EXPECT_EQ(GameRequests()[0].reply, "versionerror");
  EXPECT_FALSE(Started());
  ClickPopupButton();
  step(2);
  EXPECT_EQ(m_titleLoads, 1);
  EXPECT_EQ(m_device.opened_urls().size(), 1u);
}

// Two sends of one request, the second `wait` seconds after the first; replies are held back
// (no polling) until both sends are done, so the first is still unanswered at the second.
TEST_F(Loopback, DuplicateGuardTimingTable) {
  StartServer();
  struct Row {
    const char* what;
    std::string first, second;
    float wait;
    size_t posted;
  } rows[] = {
      {"same sub-kind, same frame", "241", "241", 0.0f, 1},
      {"same sub-kind, 0.05 s later", "241", "241", 0.05f, 1},
      {"same sub-kind, 0.15 s later", "241", "241", 0.15f, 2},
      {"lobby chat poll", "6", "6", 0.0f, 2},
      {"two sub-kinds", "241", "47", 0.0f, 2},
  };
  NetworkManager& net = NetworkManager::instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    m_server->clear_requests();
    net.SendPacket(PACKETTYPE::PT_Totalpacket, row.first, "", "", "");
    m_pollPaused = true;
    if (row.wait > 0) advance(row.wait);
    net.SendPacket(PACKETTYPE::PT_Totalpacket, row.second, "", "", "");
    m_pollPaused = false;
    ASSERT_TRUE(WaitFor([&] { return !InFlight() && !net.sendPacket; }));
    EXPECT_EQ(GameRequests(40).size(), row.posted);
  }
}

TEST_F(Loopback, TimeCheckWhenTheClockMovesBack) {
  ExpectNoPointerOverlay();
  StartServer();
  CreateGameManager();
  ASSERT_TRUE(WaitFor([&] { return Started() && m_counting->Sent("34") == 1; }));
  advance(5);
  EXPECT_EQ(m_counting->Sent("34"), 1u);
  m_clock->advance(-eng::seconds_to_micros(3600));
  step();
  EXPECT_EQ(m_counting->Sent("34"), 2u);  // at once
  advance(19.9f);
  EXPECT_EQ(m_counting->Sent("34"), 2u);
  advance(0.2f);
  EXPECT_EQ(m_counting->Sent("34"), 3u);  // 20 s after the new time
  ASSERT_TRUE(WaitFor([&] { return GameRequests(34).size() == 3 && !InFlight(); }));
  for (const RecordedRequest& r : GameRequests(34)) {
    EXPECT_EQ(r.field("data"), std::to_string(GameDataManager::dataversion));
    EXPECT_EQ(r.reply, "34,True");
  }
}

}  // namespace
