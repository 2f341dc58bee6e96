/*
 * Drives the start-up chain from the creation of the controller to the lobby, against a scripted
 * server, and breaks it at different points. The chain asks for game data (kind 2), then user data
 * (kind 1), and only then starts the game; a failure at either step must leave a popup and no
 * started game. The tests change the replies map, let frames run, and then compare the recorded
 * posts, log lines, popup texts and title loads. Later tests cover refusals, the order of body and
 * header, and the periodic time check, which runs on a manual wall clock.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/fixture_reply.h"
#include "engine/core/clock.h"
#include "engine/services/scripted_http.h"
#include "game/client/back_key_manager.h"
#include "game/client/ui_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/header/header_cases.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"
#include "net/net_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using eng::services::ErrorKind;
using eng::services::ScriptedHttpClient;
using eng::services::ScriptedReply;

std::string FixtureUserData() {
  std::vector<std::string> errors;
  auto fixture = localserver::LoadUserDataFixture(std::string(GC_SOURCE_DIR) + "/content/fixtures/userdata.txt", errors);
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A
  // load error fails the test, yet a reply is still returned.
  EXPECT_TRUE(errors.empty());
  // Dated as the local server sends it.
  return localserver::WithReplyDates(fixture.reply);
}

// A game server answering by request kind; a kind may be made to fail or to stay silent.
class StartUp : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    UseHttp(m_scripted);
    replies["2"] = ScriptedReply::text(FixtureReply().Text());
    replies["1"] = ScriptedReply::text(FixtureUserData());
    // Looks in the map at each request, so a test can change a reply midway and the next request
    // of that kind gets it. A kind without an entry is answered with a bare success: kind 40 gets
    // "40,True".
    m_scripted->set_fallback([this](const eng::services::RecordedRequest& r) {
      std::string type;
      for (const auto& f : r.fields) {
        if (f.name == "type") type = f.value;
      }
      auto it = replies.find(type);
      return it != replies.end() ? it->second : ScriptedReply::text(type + ",True");
    });
    auto clock = std::make_unique<eng::ManualWallClock>(eng::k_default_wall_start);
    // The world owns the clock after the move below; this pointer is kept so that a test can set
    // the time back.
    m_clock = clock.get();
    world().set_wall_clock(std::move(clock));
    world().stages().add("Title", [this](eng::World& w) {
      w.create("TitleStage");
      ++titleLoads;
    });
  }
  // Kinds and data of the posts so far, as "kind:data".
  std::vector<std::string> Posts(const std::string& onlyKind = "") const {
    std::vector<std::string> out;
    // Holds the requests in sending order since the start or the last clear_requests(), so
    // comparing the whole list also checks the order and that nothing extra was sent.
    for (const auto& r : m_scripted->requests()) {
      const std::string type = test_support::PostedField(r, "type");
      if (onlyKind.empty() || type == onlyKind) out.push_back(type + ":" + test_support::PostedField(r, "data"));
    }
    return out;
  }
  // The null check comes first because no controller is left once the title stage has replaced the
  // game stage.
  bool Started() { return LiveGameManager() != nullptr && LivePart<GameManagerCorePart>()->isInit; }

  std::shared_ptr<ScriptedHttpClient> m_scripted = std::make_shared<ScriptedHttpClient>();
  std::map<std::string, ScriptedReply> replies;
  eng::ManualWallClock* m_clock = nullptr;
  // Adds up over the whole test; loops over several failures compare it with the value before each
  // row.
  int titleLoads = 0;
};

TEST_F(StartUp, GameDataThenUserDataThenTheLobbyOnce) {
  ExpectNoPointerOverlay();
  GameManager& game = CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  // The game data, the user data, then the requests of the first lobby entry (the guide
  // mission's line refreshes the red dots right after the lobby-menu request; the mail
  // badge's request goes before it).
  EXPECT_EQ(Posts(), (std::vector<std::string>{"2:2", "1:0,2", "40:256,0,,", "40:316,1,,", "40:261,0,1,",
                                               "40:312,,,", "40:101,,,", "40:242,,,", "40:156,,,",
                                               "40:75,,,", "52:", "40:11,0,-2,lobby", "40:235,,,", "40:319,1,,", "40:84,ForRedPoint,,",
                                               "40:19,ForRedPoint,,", "40:33,1,Lobby,1"}));
  EXPECT_TRUE(GameDataManager::IsLoadData());
  EXPECT_EQ(PartOf<GameManagerCorePart>(game).serverauthkey, "LOCALKEY-3f9c2a71");
  EXPECT_EQ(Player(game).Data_int[0], 125000);
  // This line marks the entry into the lobby. It is counted again after the second reply to show
  // that the lobby was not entered twice.
  EXPECT_EQ(CountLines("ProcessButton::ChangeUI(10"), 1);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).curUIState, ProcessButtonCorePart::UI_STATE::lobby);
  EXPECT_TRUE(BackKeyManager::IsInit);

  // A later user-data reply refreshes the state and does not start the game again.
  replies["1"] = ScriptedReply::text(UserDataReply({{0, "777"}, {9, "KEY2"}}));
  NetworkManager::instance().SendGetUserData();
  // Section 9 carries the auth key and section 0 begins with Data_int[0], so "KEY2" and 777 show
  // that both were read. The empty sections count too: they leave the inventory with no items.
  ASSERT_TRUE(run_until([&] { return PartOf<GameManagerCorePart>(game).serverauthkey == "KEY2"; }, 10));
  EXPECT_EQ(Player(game).Data_int[0], 777);
  EXPECT_EQ(Player(game).inventory_memory.size(), 0u);
  EXPECT_EQ(CountLines("ProcessButton::ChangeUI(10"), 1);
}

TEST_F(StartUp, GameDataThatDoesNotLoadStopsTheChain) {
  replies["2"] = ScriptedReply::text("2,True,not-the-tables");
  CreateGameManager();
  step(10);
  EXPECT_FALSE(GameDataManager::IsLoadData());
  // The header says True but the body is no table data. The user-data request "1:0,2" must not
  // follow, since the chain goes on only with loaded tables.
  EXPECT_EQ(Posts(), (std::vector<std::string>{"2:2"}));
  EXPECT_FALSE(Started());
  EXPECT_EQ(PopupTitle(), "Server error");
  ClickPopupButton();
  step(2);
  EXPECT_EQ(world().stages().current(), "Title");
  // Loading the title stage takes the game controller with it.
  EXPECT_EQ(LiveGameManager(), nullptr);
}

// Each row breaks the chain at one request; the popup's button leads back to the title.
TEST_F(StartUp, FailuresMidStartUpLeaveAWayBackToTheTitle) {
  struct Row {
    const char* what;
    const char* kind;
    ScriptedReply reply;
  };
  const Row rows[] = {
      {"user data unreachable", "1", ScriptedReply::failure(ErrorKind::Connect, "refused")},
      {"game data server error", "2", ScriptedReply::text("oops", 500)},
      {"user data malformed", "1", ScriptedReply::text("1,True|too|few")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Both replies are restored before one is broken, so a row never inherits the failure of the
    // row before.
    replies["2"] = ScriptedReply::text(FixtureReply().Text());
    replies["1"] = ScriptedReply::text(FixtureUserData());
    replies[row.kind] = row.reply;
    // The previous row ended on the title stage, which removed the UI root, so the next start
    // needs a new one. In the first row the root from SetUp is still there and this is skipped.
    if (!UIManager::instance) world().create("UI Root").add<UIManager>().object().create_child("base");
    const int loads = titleLoads;
    CreateGameManager();
    step(10);
    EXPECT_FALSE(Started());
    EXPECT_EQ(PopupTitle(), "Server error");
    ClickPopupButton();
    step(2);
    // Compared with the count before the row, since each row adds one load.
    EXPECT_EQ(titleLoads, loads + 1);
    EXPECT_FALSE(NetworkManager::instance().popup);
  }
}

TEST_F(StartUp, VersionErrorAndBanStopTheChain) {
  // The whole reply is this one word, with neither kind nor result field, so it has to be
  // recognised before any header is read.
  replies["2"] = ScriptedReply::text("versionerror");
  CreateGameManager();
  step(10);
  EXPECT_EQ(Posts(), (std::vector<std::string>{"2:2"}));
  EXPECT_EQ(PopupTitle(), "Update");
  ClickPopupButton();  // with no title stage present, the title stage is loaded
  step(2);
  EXPECT_EQ(world().stages().current(), "Title");
  // The same click also opened the store page.
  EXPECT_EQ(m_device.opened_urls().size(), 1u);

  if (!UIManager::instance) world().create("UI Root").add<UIManager>().object().create_child("base");
  replies["2"] = ScriptedReply::text(FixtureReply().Text());
  replies["1"] = ScriptedReply::text("49,True|7,Closed,0#0#0#Bye#");
  // Drops the first run's "2:2", so the list checked below belongs to the second run alone.
  m_scripted->clear_requests();
  CreateGameManager();
  step(10);
  EXPECT_EQ(Posts(), (std::vector<std::string>{"2:2", "1:0,2"}));
  EXPECT_FALSE(Started());
  // From "7,Closed,0#0#0#Bye#" come the title "Closed" and the message "Bye", with no arguments.
  // Neither is a key in the fixture's text table, so both appear as sent.
  EXPECT_EQ(PopupTitle(), "Closed");
  EXPECT_EQ(PopupText(), "Bye");
  ClickPopupButton();  // a ban still quits
  EXPECT_TRUE(m_device.quit_requested());
}

TEST_F(StartUp, VersionErrorAfterTheStartKeepsTheGameStageAndOpensTheStore) {
  ExpectNoPointerOverlay();
  CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  // Kind 9 is the daily reward request sent next, an ordinary request after the start-up chain is
  // over.
  replies["9"] = ScriptedReply::text("versionerror");
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_dailyreward);
  step(2);
  EXPECT_EQ(PopupTitle(), "Update");
  ClickPopupButton();
  step(2);
  // Unlike a version error during start-up, the button leaves the running stage alone and only
  // opens the store.
  EXPECT_EQ(titleLoads, 0);
  EXPECT_TRUE(Started());
  EXPECT_EQ(m_device.opened_urls().size(), 1u);
}

// A refusal ("False" in the header, here a wrong auth key) is reported as one and leaves
// the tables and the player state as they were.
TEST_F(StartUp, RefusedGameAndUserDataAreReportedAsRefusals) {
  ExpectNoPointerOverlay();
  GameManager& game = CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  struct Row {
    const char* kind;
    const char* reply;
    // A plain function pointer is enough because the lambdas below capture nothing; they reach the
    // transport through its singleton.
    void (*send)();
    const char* logged;
  } rows[] = {
      {"2", "2,False,authkey", [] { NetworkManager::instance().SendGetGameData(""); }, "refused request kind 2: authkey"},
      {"1", "1,false", [] { NetworkManager::instance().SendGetUserData(); }, "refused request kind 1: no reason given"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reply);
    replies[row.kind] = ScriptedReply::text(row.reply);
    row.send();
    step(2);
    // The two rows differ in the case of "False" and in the reason. "2,False,authkey" logs its
    // third field; "1,false" has none and logs "no reason given".
    EXPECT_TRUE(logged(eng::LogLevel::warning, row.logged));
    EXPECT_EQ(PopupTitle(), "Server error");
    ClickPopupButton();
    // Gives the closed popup a frame to go away, so the next row's title check cannot read the old
    // one.
    step();
  }
  EXPECT_TRUE(GameDataManager::IsLoadData());
  EXPECT_EQ(Player(game).Data_int[0], 125000);
  // Here the popup's button only closes the message; a refusal after the start does not lead to
  // the title.
  EXPECT_EQ(titleLoads, 0);
}

// A refused auth key on an ordinary reply: however many requests in a row are refused, the
// player gets one message, and its button goes back to the title; other refusals stay quiet.
TEST_F(StartUp, ARefusedAuthKeyIsToldOnceWithTheWayBackToTheTitle) {
  GameManager& game = CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  // "authkey" counts wherever it stands after a "False" of either case: third, fourth or fifth
  // field in these rows. Another reason, or "True" in the second field, makes it no refusal of the
  // key.
  struct Row {
    const char* header;
    bool refused;
  } rows[] = {
      {"9,False,0,authkey", true},
      {"17,False,authkey", true},
      {"9,false,,0,authkey", true},
      {"9,False,0,nomoney", false},
      {"9,True,0,authkey", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    // The log keeps growing across the rows, so each row searches only the lines added after this
    // point.
    const size_t from = log_lines().size();
    PartOf<GameManagerCorePart>(game).ReceiveDataHeader(row.header);
    bool warned = false;
    for (size_t i = from; i < log_lines().size(); ++i)
      warned |= log_lines()[i].text.find("the server refused the auth key: " + std::string(row.header)) !=
                std::string::npos;
    EXPECT_EQ(warned, row.refused);
    EXPECT_EQ(static_cast<bool>(NetworkManager::instance().popup), row.refused);
    if (row.refused) {
      EXPECT_EQ(PopupTitle(), "Server error");
      EXPECT_EQ(PopupText(), "Signed out");
      // Closes the message so that the next row begins without one; an open popup would make the
      // rows with refused = false fail.
      NetworkManager::instance().Clear();
    }
  }
  eng::Object& base = *world().find_path("UI Root/base");
  // Popups are created under "base", so its child count shows how many messages the 17 refusals
  // opened.
  const size_t shown = base.child_count();
  for (int i = 0; i < 17; ++i) PartOf<GameManagerCorePart>(game).ReceiveDataHeader("14,False,0,authkey");
  EXPECT_EQ(base.child_count(), shown + 1) << "one message for the run of refusals";
  ClickPopupButton();
  step(2);
  EXPECT_EQ(titleLoads, 1);
}

TEST_F(StartUp, StartResetsDoubleSpeedAndTheLobbyStateShowsMain) {
  // Set before the controller exists, so the 1.0 found below can only come from the start itself.
  world().clock().set_time_scale(2.0);
  GameManager& game = CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  EXPECT_EQ(world().clock().time_scale(), 1.0);
  EXPECT_TRUE(AsBehaviour(game).is_invoking("UpdateTime"));

  eng::Object& uiRoot = *world().find_path("UI Root");
  // The fixture's UI root has only "base". Main and the lobby object start inactive and Title
  // active, so each check below needs a real change.
  uiRoot.create_child("Title");
  uiRoot.create_child("Main").set_active(false);
  eng::Object& lobby = world().create("Lobby");
  lobby.set_active(false);
  PartOf<ProcessButtonCorePart>(*m_ui).MainUIObj = {&lobby};
  PartOf<GameManagerCorePart>(game).UpdateUIState(GameManagerCorePart::UIState::lobby);
  EXPECT_FALSE(uiRoot.find("Title")->active_self());
  EXPECT_TRUE(uiRoot.find("Main")->active_self());
  EXPECT_TRUE(lobby.active_self());
  EXPECT_EQ(PartOf<GameManagerCorePart>(game).curuistate, GameManagerCorePart::UIState::lobby);

  // Back key handling is off while this popup is open. Closing must do both things: drop the popup
  // and switch the back key on again, or the key would stay dead.
  PartOf<GameManagerBackKeyPart>(game).popup = &world().create("HeaderPopup");
  PartOf<GameManagerBackKeyPart>(game).EnableBackKey = false;
  PartOf<GameManagerBackKeyPart>(game).Onclick_close();
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game).popup);
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game).EnableBackKey);
}

TEST_F(StartUp, ASecondControllerRemovesItself) {
  GameManager& first = CreateGameManager();
  GameManager& second = CreateGameManager();
  // Checked with no frame in between, so the second controller must give way during its own
  // creation.
  EXPECT_FALSE(AsBehaviour(second).alive());
  EXPECT_EQ(LiveGameManager(), &first);
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  // One game-data request means that only the first controller ran the chain.
  EXPECT_EQ(Posts("2").size(), 1u);
}

TEST_F(StartUp, ReplyBodyIsAppliedBeforeTheHeader) {
  GameManager& game = CreateGameManager();
  // The header case sees the player slot the body set.
  Player(game).Data_int[4] = 0;
  // The start value tells the failures apart: -1 means the header case never ran, 0 that it ran
  // before the body was applied.
  int64_t seen = -1;
  // The hook is global and the lambda refers to locals of this test, so the previous one is put
  // back before they go out of scope.
  auto previous = std::move(net::header::onCaseEntered);
  net::header::onCaseEntered = [&](std::string_view name, const ReplyHeader&) {
    if (name == "Header_ContestRewardReddot") seen = Player(game).Data_int[4];
  };
  test_support::ReceiveSereverData(game, "40,True,311|0,4,2");
  net::header::onCaseEntered = std::move(previous);
  EXPECT_EQ(seen, 2);
  const size_t before = log_lines().size();
  test_support::ReceiveSereverData(game, "");
  // An empty reply is passed over without a log line.
  EXPECT_EQ(log_lines().size(), before);
}

TEST_F(StartUp, NoTimeCheckBeforeTheStart) {
  replies["1"].delay_polls = 1'000'000;  // the user data never comes
  CreateGameManager();
  // Time for six checks at one every 20 s, so an empty list shows that the timer waits for the
  // start and is not merely late.
  advance(120);
  EXPECT_TRUE(Posts("34").empty());
  EXPECT_FALSE(logged(eng::LogLevel::debug, "PatchManager::CheckPatchVersion"));
}

TEST_F(StartUp, TimeCheckEveryTwentySecondsAndWhenTheClockGoesBack) {
  ExpectNoPointerOverlay();
  GameDataManager::dataversion = 0;
  CreateGameManager();
  ASSERT_TRUE(run_until([&] { return Started(); }, 20));
  step();
  // Built after the start, because loading the game data may change the version set above.
  const std::string check = "34:" + std::to_string(GameDataManager::dataversion);
  EXPECT_EQ(Posts("34"), std::vector<std::string>{check});  // the first frame after the start
  EXPECT_EQ(CountLines("PatchManager::CheckPatchVersion(true)"), 1);

  advance(19.9f);
  // Checks fall due 20 s apart: none at 19.9 s, one at 20.1 s. The next 60 s bring three more,
  // five in all, while the patch check has run only twice.
  EXPECT_EQ(Posts("34").size(), 1u);
  advance(0.2f);
  EXPECT_EQ(Posts("34").size(), 2u);
  advance(60);
  EXPECT_EQ(Posts("34").size(), 5u);
  EXPECT_EQ(CountLines("PatchManager::CheckPatchVersion(true)"), 2);

  struct Row {
    const char* what;
    float after;   // seconds after a check
    float back;    // seconds the clock is set back
    // A check goes out at once only if the clock falls behind the last check. 5 s after a check,
    // 10 s back lands 5 s before it and triggers one; 3 s back lands 2 s after it and does not.
    size_t extra;  // checks sent in the next frame
  } rows[] = {{"one hour back", 5, 3600, 1}, {"10 s back, before the last check", 5, 10, 1},
              {"3 s back", 5, 3, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Line up on a fresh check.
    const size_t start = Posts("34").size();
    // The rows state their times relative to a check, so each waits for a new one first. The
    // margins of 0.1 s around the due times below leave room for the single frames stepped in
    // between.
    ASSERT_TRUE(run_until([&] { return Posts("34").size() > start; }, 2000));
    advance(row.after);
    const size_t before = Posts("34").size();
    // Only the wall clock goes back; the frames run on as usual.
    m_clock->advance(-eng::seconds_to_micros(row.back));
    step();
    EXPECT_EQ(Posts("34").size(), before + row.extra);
    if (row.extra == 1) {
      // The next check is due 20 s after the new time.
      advance(19.9f);
      EXPECT_EQ(Posts("34").size(), before + 1);
      advance(0.2f);
      EXPECT_EQ(Posts("34").size(), before + 2);
    } else {
      // The due time stays: 15 s more after setting back 3 s (20 - 5 + 3 = 18 s).
      advance(17.9f);
      EXPECT_EQ(Posts("34").size(), before);
      advance(0.2f);
      EXPECT_EQ(Posts("34").size(), before + 1);
    }
  }
}

}  // namespace
