// The title stage against the local login and content servers: terms, Google sign-in
// through the local providers, the server-list fixture, the choice and the content patch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/signin/signin_providers.h"
#include "game/client/title/title_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "integration/patch_fixture.h"

namespace {

// The steps that are reported once per installation.
const std::vector<std::string> kFunnelSteps = {
    "TitleManagerStart",      "TitleManager LoginInitAndStandby", "PatchManager Init",
    "TitleManager ShowLogo",  "TitleManager ShowAgree",           "TitleManagerAgree",
    "TitleManagerLogin None", "TitleManagerLoginResult Success"};

class TitleRoad : public PatchLocal {
 protected:
  void SetUp() override {
    PatchLocal::SetUp();
    signin::SignInServices services;
    services.deviceId = [this] { return m_device.device_id(); };
    services.sendServerLog = [](std::string_view text) { NetworkManager::instance().SendServerlog("2", text); };
    services.sendLoginServer = [](PACKETTYPE type, std::string_view data) {
      NetworkManager::instance().SendPacketLoginServer(type, data);
    };
    signin::SetServices(std::move(services));
  }
  void TearDown() override {
    signin::SetServices({});
    PatchLocal::TearDown();
  }
  void Tap(const std::string& path) {
    auto* button = TitleManager::Instance()->object().find<eng::ui::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->click()) << path;
    step();
  }
  std::vector<std::string> Funnel() const {
    std::vector<std::string> out;
    const std::string prefix = "2*UUID:" + m_device.device_id() + "  ";
    for (const auto& r : Reports()) {
      if (r.rfind(prefix, 0) == 0) out.push_back(r.substr(prefix.size()));
    }
    return out;
  }
  // From the touch to the open server panel, on a fresh installation.
  void SignInToTheServerPanel() {
    StartTitle();
    advance(1.1f);  // the fade
    Tap("Title/Sprite");
    eng::Object* agree = TitleManager::Instance()->AgreePopup.get();
    ASSERT_NE(agree, nullptr);
    agree->find<eng::ui::Button>("Agree/Check")->click();
    agree->find<eng::ui::Button>("Agree1/Check")->click();
    agree->find<eng::ui::Button>("AgreeOK")->click();
    step();
    Tap("base/LoginPopup/BtnGoogle");
    ASSERT_TRUE(WaitFor([&] { return TitleManager::Instance()->object().find("base/SelectServer")->active_self(); }));
  }
};

TEST_F(TitleRoad, FirstRunFromTheTouchToTheGameStage) {
  SignInToTheServerPanel();
  TitleManager& title = *TitleManager::Instance();
  EXPECT_EQ(FileManager::id, "local-user");
  EXPECT_EQ(m_settings.get_int("LoginMethod"), 2);

  // The fixture's servers in its order; the player has a character on the last one.
  ASSERT_EQ(title.serverList.size(), 5u);
  EXPECT_EQ(title.serverList[0].first, "local0");
  EXPECT_EQ(title.serverList[1].first, "local1");
  EXPECT_EQ(title.serverList[2].first, "local3");
  EXPECT_EQ(title.serverList[3].first, "local4");
  EXPECT_EQ(title.serverList[4].first, "local2");
  EXPECT_EQ(title.existServerUserList, "0*0*1*1*1*");
  auto* list = title.object().find<ScrollWrapper>("base/SelectServer/AnotherServer/ScrollView/Grid");
  ASSERT_NE(list, nullptr);
  eng::Object* last = list->GetItem(4);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->find("Mycharacterobj")->active_self());
  EXPECT_FALSE(last->find("Recommend")->active_self());
  EXPECT_FALSE(list->GetItem(0)->find("Mycharacterobj")->active_self());
  EXPECT_EQ(FileManager::ServerID, "local2");
  EXPECT_EQ(m_settings.get_text("selectserver_local-user"), "local2");

  Tap("base/SelectServer/CurrentServer/ButtonEnterServer");
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return InGameStage(); }));
  ASSERT_TRUE(WaitFor([&] { return m_http->in_flight() == 0; }));  // the last reports

  auto funnel = Funnel();
  for (const auto& step : kFunnelSteps) {
    EXPECT_EQ(std::count(funnel.begin(), funnel.end(), step), 1) << step;
  }
  EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "TitleManager OnClickGameStart UserID:local-user"), 1);
}

TEST_F(TitleRoad, SecondRunSendsOnlyTheDeviceReportAndKeepsTheChoice) {
  SignInToTheServerPanel();
  TitleManager::Instance()->OnClickChangeServer();
  auto* list = TitleManager::Instance()->object().find<ScrollWrapper>("base/SelectServer/AnotherServer/ScrollView/Grid");
  list->GetItem(0)->get<eng::ui::Button>()->click();  // not the recommended one
  step();
  EXPECT_EQ(m_settings.get_text("selectserver_local-user"), "local0");

  // The next start of the application: the stored method signs in at the touch.
  ASSERT_TRUE(WaitFor([&] { return m_http->in_flight() == 0; }));  // this run's reports
  m_server->clear_requests();
  FileManager::id.clear();
  StartTitle();
  advance(1.1f);
  Tap("Title/Sprite");
  ASSERT_TRUE(WaitFor([&] { return TitleManager::Instance()->object().find("base/SelectServer")->active_self(); }));
  EXPECT_EQ(FileManager::ServerID, "local0");
  ASSERT_TRUE(WaitFor([&] { return m_http->in_flight() == 0; }));
  const auto funnel = Funnel();
  for (const auto& step : kFunnelSteps) {
    EXPECT_EQ(std::count(funnel.begin(), funnel.end(), step), 0) << step;
  }
  EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "TitleManagerLogin GooglePlayService"), 0);
  const auto requests = m_server->requests();
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.kind == 70; }), 1);
}

TEST_F(TitleRoad, MainRoadFromTheTouchThroughTheContentPatchToTheStartOfTheGame) {
  world().stages().add(std::string(kGameStageName), [this](eng::World& w) {
    BuildGameStage(w);
    ++m_gameStageLoads;
  });
  SignInToTheServerPanel();
  Tap("base/SelectServer/CurrentServer/ButtonEnterServer");
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return LiveGameManager() != nullptr && LivePart<GameManagerCorePart>()->isInit; }));
  // The game server of the chosen label answered the game data and the user data.
  std::vector<int> kinds;
  for (const auto& r : m_server->requests()) {
    if (r.server == localserver::ServerRole::game) {
      EXPECT_EQ(r.server_id, "local2");
      kinds.push_back(r.kind);
    }
  }
  ASSERT_GE(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], 2);
  EXPECT_EQ(kinds[1], 1);
  // The UI controller of the stage wired the lobby from the downloaded content and shows it.
  ProcessButton* ui = LiveProcessButton();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].get(), nullptr);
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].get()->active_self());
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*ui).curUIState, ProcessButtonCorePart::UI_STATE::lobby);

  // The lobby's requests reached the game server and were answered from the fixtures. They
  // travel side by side, so the server may take them in any order (the client's order is
  // the loopback test's and the lobby tests'). The lobby-menu reply builds the menu, which
  // asks for the notices icon's badge and the red dots.
  // The guild dungeon's badge is asked by the lobby's build and again by the world map's
  // replies; the guide mission's line asks for the red dots once more.
  const std::vector<std::string> lobby = {"101,,,", "101,,,", "11,0,-2,lobby", "129,1,,", "156,,,", "156,,,",
                                          "19,ForRedPoint,,", "19,ForRedPoint,,", "19,ForRedPoint,,",
                                          "19,ForRedPoint,,", "235,,,", "242,,,", "242,,,", "256,0,,",
                                          "261,0,1,", "269,,,", "312,,,", "312,,,", "316,1,,", "319,1,,",
                                          "33,1,Lobby,1", "75,,,", "84,ForRedPoint,,"};
  std::vector<std::string> sent;
  ASSERT_TRUE(WaitFor([&] {
    sent.clear();
    for (const auto& r : m_server->requests()) {
      // The lobby's chat poll repeats while it is shown; how often depends on the time taken.
      if (r.server == localserver::ServerRole::game && r.kind == 40 && r.sub_kind != 6) {
        sent.push_back(r.field("data"));
      }
    }
    return sent.size() >= lobby.size() && m_http->in_flight() == 0;
  }));
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, lobby);
  for (const auto& r : m_server->requests()) {
    if (r.kind != 40) continue;
    EXPECT_TRUE(r.reply.starts_with("40,True,")) << r.field("data") << " -> " << r.reply;
    if (r.sub_kind == 256) {
      EXPECT_TRUE(devicetime::Parse(r.reply.substr(std::string("40,True,256,0,").size()))) << r.reply;
    }
  }
}

}  // namespace
