/*
 * Drives NetworkManager against a scripted HTTP client and checks both directions of its traffic.
 * On the way out these are the form fields, the data text and the guard that drops repeated
 * requests; on the way in, replies, failures, popups, hooks and the title controller. A test
 * queues replies for a URL, sends, then steps frames, because a reply takes effect in a later
 * frame than its request. A request with no queued reply stays in flight, and the guard tests
 * depend on that.
 */
#include <gtest/gtest.h>

#include "app/frame_runner.h"
#include "engine/services/scripted_http.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/title/title_manager.h"
#include "game/ui/process_button_access.h"
#include "net/net_fixture.h"
#include "support/harness/observers.h"

namespace {

using eng::services::ErrorKind;
using eng::services::ScriptedHttpClient;
using eng::services::ScriptedReply;

// Used both to queue replies and to check where a request went, so these must equal the URLs that
// the manager builds.
constexpr const char* kGame = "https://local1.game.test/Server.aspx";
constexpr const char* kLogin = "https://server1.login.test/Server.aspx";

class Transport : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    UseHttp(m_scripted);
    // Unscripted requests stay unanswered, as a slow server would.
    m_scripted->set_fallback([](const auto&) {
      // The delay counts polls. Twenty of them last about 0.33 s, so a million far outlast the
      // longest wait in these tests, 30 s or some 1,800 polls, and this text is not delivered.
      ScriptedReply r = ScriptedReply::text("0,True");
      r.delay_polls = 1'000'000;
      return r;
    });
  }
  NetworkManager& net() { return NetworkManager::instance(); }
  // Counts what reached the HTTP client, so a request that the guard dropped is not in it.
  size_t Posted() const { return m_scripted->requests().size(); }
  std::string Field(size_t request, const std::string& name) const {
    // at() throws for a request that was never posted, which fails the test instead of reading
    // past the end.
    for (const auto& f : m_scripted->requests().at(request).fields) {
      if (f.name == name) return f.value;
    }
    // Not an empty string, because empty is a valid value: authkey is sent empty before user data
    // has been read.
    return "<missing>";
  }
  std::vector<std::string> Names(size_t request) const {
    std::vector<std::string> names;
    for (const auto& f : m_scripted->requests().at(request).fields) names.push_back(f.name);
    return names;
  }

  // The fixture keeps its own share of the client after UseHttp(), so tests can queue replies and
  // read the request log while the manager is using it.
  std::shared_ptr<ScriptedHttpClient> m_scripted = std::make_shared<ScriptedHttpClient>();
};

TEST_F(Transport, GameServerFormHasItsSevenFieldsInOrder) {
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "241", "", "", "1");
  ASSERT_EQ(Posted(), 1u);
  EXPECT_EQ(m_scripted->requests()[0].url, kGame);
  EXPECT_EQ(Names(0), (std::vector<std::string>{"data", "type", "User", "version", "clientVersion", "authkey",
                                                "sequence"}));
  // The four texts are joined with commas and empty ones keep their place, hence the three commas
  // in a row.
  EXPECT_EQ(Field(0, "data"), "241,,,1");
  // The packet kind travels as its number in text form; replies to it begin with the same 40.
  EXPECT_EQ(Field(0, "type"), "40");
  EXPECT_EQ(Field(0, "User"), "user-1");
  EXPECT_EQ(Field(0, "version"), "1118");
  EXPECT_EQ(Field(0, "clientVersion"), "1.0.46");
  EXPECT_EQ(Field(0, "authkey"), "");  // no user data yet
  EXPECT_EQ(Field(0, "sequence"), "0");
  // Taken from the first data field, 241, at the time of sending: no frame has run and no reply
  // has come.
  EXPECT_EQ(net().RecieveTotalPacket, Totalpacket_type::ShowLobbyNotice);
}

TEST_F(Transport, LoginServerFormHasItsFiveFields) {
  net().SendServerlog("2", "UUID:abc  step");
  ASSERT_EQ(Posted(), 1u);
  EXPECT_EQ(m_scripted->requests()[0].url, kLogin);
  // Compared by spelling and order. This form carries neither authkey nor sequence, and its last
  // field is clinetVersion where the game server's form has clientVersion.
  EXPECT_EQ(Names(0), (std::vector<std::string>{"data", "type", "User", "version", "clinetVersion"}));
  // The two arguments are joined with '*', and the text passes through unchanged, double space
  // included.
  EXPECT_EQ(Field(0, "data"), "2*UUID:abc  step");
  EXPECT_EQ(Field(0, "type"), "35");
}

TEST_F(Transport, SendOverloadsBuildTheRequestData) {
  struct Case {
    std::function<void(NetworkManager&)> send;
    // Numbers are written in decimal, and an empty last argument still leaves its comma: "a" and
    // "" give "a,".
    std::string data;
  } cases[] = {
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_dailyreward); }, ""},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_buyitem, -3); }, "-3"},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_sellitem, 1, 2); }, "1,2"},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_invenaddslot, 1, 2, 3); }, "1,2,3"},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_upgradelvup, "a"); }, "a"},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_VIPmileage, "a", ""); }, "a,"},
      {[](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_searchgirl, "a", "b", "c"); }, "a,b,c"},
      {[](NetworkManager& n) { n.SendGetGameData("3"); }, "3"},
      {[](NetworkManager& n) { n.SendGetUserData(); }, "0,3"},  // the language the game data stored
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].send(net());
    // Nothing is answered between the rows, so this count holds because each row sends a different
    // packet kind and the guard drops none. ASSERT, as Field(i) needs request i to exist.
    ASSERT_EQ(Posted(), i + 1);
    EXPECT_EQ(Field(i, "data"), cases[i].data) << i;
  }
  EXPECT_EQ(net().SettingLanguage(), 3);
}

// Each row: two sends of the first request with `wait` seconds between, the first unanswered.
TEST_F(Transport, DuplicateGuardTimingTable) {
  struct Row {
    const char* what;
    std::function<void(NetworkManager&)> send;
    std::function<void(NetworkManager&)> second;
    // The rows place the guard's limit for a repeated sub-kind between 0.05 s, still dropped, and
    // 0.2 s, sent again. PT_GuestLogin has no such limit within the 30 s tried here: it is blocked
    // while unanswered.
    float wait;
    // 1 means that the second send was dropped, 2 that both went out.
    size_t posted;
  };
  // The returned lambda holds the bare pointer, not a copy of the text, so pass string literals,
  // which live as long as the program.
  auto total = [](const char* data) {
    return [data](NetworkManager& n) { n.SendPacket(PACKETTYPE::PT_Totalpacket, std::string_view(data)); };
  };
  auto kind = [](PACKETTYPE pt, const char* data) {
    return [pt, data](NetworkManager& n) { n.SendPacket(pt, std::string_view(data)); };
  };
  auto login = [](PACKETTYPE pt) {
    return [pt](NetworkManager& n) { n.SendPacketLoginServer(pt, "x"); };
  };
  const Row rows[] = {
      {"same sub-kind, same frame", total("47,,,"), total("47,,,"), 0.0f, 1},
      {"same sub-kind, 0.05 s later", total("47,,,"), total("47,,,"), 0.05f, 1},
      {"same sub-kind, 0.2 s later", total("47,,,"), total("47,,,"), 0.2f, 2},
      {"lobby chat poll", total("6,,,"), total("6,,,"), 0.0f, 2},
      {"other sub-kind", total("47,,,"), total("48,,,"), 0.0f, 2},
      {"other kinds", kind(PACKETTYPE::PT_checktime, "1"), kind(PACKETTYPE::PT_dailyreward, "1"), 0.0f, 2},
      {"server log to the game server", kind(PACKETTYPE::PT_ServerLog, "a"), kind(PACKETTYPE::PT_ServerLog, "b"),
       0.0f, 1},
      {"server log to the login server", [](NetworkManager& n) { n.SendServerlog("1", "a"); },
       [](NetworkManager& n) { n.SendServerlog("1", "a"); }, 0.0f, 2},
      {"login kind still unanswered, much later", login(PACKETTYPE::PT_GuestLogin), login(PACKETTYPE::PT_GuestLogin),
       30.0f, 1},
      // Mended: a first field that is no number is no sub-kind and matches nothing.
      {"empty data of one kind", kind(PACKETTYPE::PT_dailyreward, ""), kind(PACKETTYPE::PT_dailyreward, ""), 0.0f,
       2},
      {"text data of one kind", kind(PACKETTYPE::PT_upgradelvup, "ab"), kind(PACKETTYPE::PT_upgradelvup, "ab"),
       0.0f, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows share one manager and leave their requests unanswered. Without clearing the log and
    // the in-flight fields by hand, a row could be judged against the request of the row before
    // it.
    m_scripted->clear_requests();
    net().brecievedpacket = PACKETTYPE::PT_none;
    net().RecieveTotalPacket = Totalpacket_type::None;
    net().sendPacket = false;
    step();
    row.send(net());
    // Zero skips the call altogether, which keeps both sends in one frame.
    if (row.wait > 0) advance(row.wait);
    row.second(net());
    EXPECT_EQ(Posted(), row.posted);
  }
}

// The hand-over observer hears each request as the transport receives it, so a repeat that
// the guard drops is heard and not posted.
TEST_F(Transport, TheHandOverObserverHearsWhatTheGuardDrops) {
  // Has to be in place before the first send, or it would miss that request.
  test_support::RequestObserver handed;
  step();
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  net().SendPacketLoginServer(PACKETTYPE::PT_GuestLogin, "x");
  // Picks requests by the number in their type field, which leaves out the login request sent
  // above.
  EXPECT_EQ(test_support::PostedData(m_scripted->requests(), std::to_string(Idx(PACKETTYPE::PT_Totalpacket))),
            std::vector<std::string>{"47,,,"});
  EXPECT_EQ(handed.DataOf(PACKETTYPE::PT_Totalpacket), (std::vector<std::string>{"47,,,", "47,,,"}));
  // back() on an empty list is undefined behaviour, so the test has to stop here if nothing was
  // heard.
  ASSERT_FALSE(handed.requests().empty());
  const test_support::SentRequest& last = handed.requests().back();
  EXPECT_EQ(last.server, net::RequestServer::login);
  EXPECT_EQ(last.type, PACKETTYPE::PT_GuestLogin);
  EXPECT_EQ(last.data, "x");
}

TEST_F(Transport, GuardAgeStartsAgainWithEachRequestInFlight) {
  ScriptedReply late = ScriptedReply::text("40,True,47");
  // The answer comes after the guard's limit, which is at most 0.2 s. An age still counted from
  // the first send would therefore let the third send through; an age that starts again with the
  // second send drops it.
  late.delay_polls = 20;
  m_scripted->reply(kGame, late);
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  // Sent again in the very frame of the answer, about 0.33 s later.
  ASSERT_TRUE(run_until([&] { return !net().sendPacket; }, 60));
  // This one goes out, as the first has been answered. The next follows in the same frame with
  // nothing answered in between and is dropped, so two of the three sends are posted.
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  EXPECT_EQ(Posted(), 2u);
}

TEST_F(Transport, ReplyClearsInFlightStateAndHidesTheIndicator) {
  // The reply opens with the kind, 40 for PT_Totalpacket, and its third field repeats the
  // request's sub-kind, 47.
  m_scripted->reply(kGame, ScriptedReply::text("40,True,47"));
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47", "", "", "");
  EXPECT_TRUE(net().sendPacket);
  // ASSERT, because the next line dereferences the handle.
  ASSERT_TRUE(net().Indicator);
  EXPECT_TRUE(net().Indicator.get()->active_self());
  EXPECT_EQ(net().brecievedpacket, PACKETTYPE::PT_Totalpacket);
  // The reply is queued before the send, yet the in-flight state checked above still stands until
  // frames run.
  step(2);
  EXPECT_FALSE(net().sendPacket);
  EXPECT_FALSE(net().Indicator.get()->active_self());
  EXPECT_EQ(net().brecievedpacket, PACKETTYPE::PT_none);
  EXPECT_EQ(net().RecieveTotalPacket, Totalpacket_type::None);
}

// What a request waiting for its reply is called in a note on a step that timed out.
TEST_F(Transport, TheRequestInFlightIsNamedByKindAndSubKind) {
  // With nothing in flight the name is empty rather than "PT_none".
  EXPECT_EQ(driver::PendingRequestName(net()), "");
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47", "", "", "");
  EXPECT_EQ(driver::PendingRequestName(net()), "PT_Totalpacket GetLobbyGirlPresent");
  // A sub-kind without a name falls back to its number, so the note still says what was pending.
  net().RecieveTotalPacket = static_cast<Totalpacket_type>(9999);
  EXPECT_EQ(driver::PendingRequestName(net()), "PT_Totalpacket sub-kind 9999");
  // The sub-kind is still 9999 at this point, but it is left out of the name of another kind.
  net().brecievedpacket = PACKETTYPE::PT_GET_GAMEDATA;
  EXPECT_EQ(driver::PendingRequestName(net()), "PT_GET_GAMEDATA");
}

TEST_F(Transport, TransportFailureLogsTwiceAndOpensOneClosablePopup) {
  // One failure for each of the two requests below. Both arrive while the same popup is up, so the
  // second must not open another.
  m_scripted->reply(kGame, ScriptedReply::failure(ErrorKind::Connect, "connection refused"));
  m_scripted->reply(kGame, ScriptedReply::failure(ErrorKind::Connect, "connection refused"));
  bool hookRan = false;
  // Waits for the kind that is about to fail: a transport failure must neither run the hook nor
  // use it up.
  net().SetOnReceivePacket(PACKETTYPE::PT_dailyreward, [&] { hookRan = true; });
  net().SendPacket(PACKETTYPE::PT_dailyreward);
  net().SendPacket(PACKETTYPE::PT_Totalpacket, "47,,,");
  step(2);
  EXPECT_EQ(PopupTitle(), "Server error");
  EXPECT_EQ(PopupText(), "Could not reach the server");
  EXPECT_EQ(world().find_path("UI Root/base")->child_count(), 2u);  // indicator and one popup
  const std::string log = LocalLogText();
  EXPECT_NE(log.find("connection refused"), std::string::npos);
  EXPECT_NE(log.find(kGame), std::string::npos);
  EXPECT_EQ(net().brecievedpacket, PACKETTYPE::PT_none);
  EXPECT_FALSE(hookRan);
  EXPECT_TRUE(net().OnReceivePacket);  // kept for a later reply
  ClickPopupButton();                  // no game stage: the button closes
  step();
  EXPECT_FALSE(net().popup);
}

TEST_F(Transport, WithoutContentThePopupIsSkippedQuietly) {
  // With no way to build a prefab, the failure path must leave `popup` empty and note the missing
  // template at debug level.
  NetworkManager::GetLink().instantiatePrefab = nullptr;  // the resource loader has nothing yet
  m_scripted->reply(kGame, ScriptedReply::failure(ErrorKind::Connect, "connection refused"));
  net().SendPacket(PACKETTYPE::PT_dailyreward);
  step(2);
  EXPECT_FALSE(net().popup);
  EXPECT_TRUE(logged(eng::LogLevel::debug, "no template PopUP/IntroMessage"));
}

TEST_F(Transport, ServerIdThatIsNoHostLabelIsNeverPosted) {
  // The server id becomes the first label of the host name, as local1 does in local1.game.test. A
  // dot or slash in it would change which host the URL names, so the request stops before posting.
  FileManager::ServerID = "evil.example/x";
  net().SendPacket(PACKETTYPE::PT_dailyreward);
  EXPECT_EQ(Posted(), 0u);
  // The popup is there without a step, because the refusal happens inside SendPacket() and not in
  // a reply.
  EXPECT_EQ(PopupTitle(), "Server error");
}

TEST_F(Transport, VersionErrorBeforeACarriageReturnOpensTheStorePopup) {
  // What follows the carriage return must not keep the word before it from being recognised.
  m_scripted->reply(kGame, ScriptedReply::text("versionerror\r\n<html>"));
  bool hookRan = false;
  net().SetOnReceivePacket(PACKETTYPE::PT_dailyreward, [&] { hookRan = true; });
  net().SendPacket(PACKETTYPE::PT_dailyreward);
  step(2);
  EXPECT_EQ(PopupTitle(), "Update");
  EXPECT_EQ(PopupText(), "A new version is out");
  // A version refusal is not an answer to the request, so the hook for the requested kind must not
  // run.
  EXPECT_FALSE(hookRan);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "the server refuses client version"));
  // Later refusals while the question is up open no second one.
  eng::Object* first = net().popup.get();
  // Four more refusals arrive with the question still open. Comparing addresses afterwards shows
  // that the popup was neither replaced nor closed.
  for (int i = 0; i < 4; ++i) {
    m_scripted->reply(kGame, ScriptedReply::text("versionerror"));
    net().SendPacket(PACKETTYPE::PT_dailyreward, std::to_string(i));
    step(2);
  }
  EXPECT_EQ(net().popup.get(), first);
  ASSERT_NE(first, nullptr);
  size_t shown = 0;
  // Counts active siblings of the same name, which also finds an extra popup that net().popup does
  // not point to.
  for (size_t i = 0; i < first->parent()->child_count(); ++i) {
    eng::Object* sibling = first->parent()->child(i);
    shown += sibling->name() == first->name() && sibling->active_self() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1u);
  ClickPopupButton();
  EXPECT_FALSE(net().popup);
  // Exactly one address: a click opens the store once, although five refusals came before it.
  EXPECT_EQ(m_device.opened_urls(), (std::vector<std::string>{"market://details?id=test.app"}));
}

// With code 201 the title and message are keys to look up, and the last '#' field is split at '*'
// to fill the placeholders: "2027-01-01*cheating" gives {0} and {1}. "only-one" has no second
// part, so {1} stays in the text. Code 7 shows both texts as sent, so even its {0} is left alone.
TEST_F(Transport, BanPopupTranslatesCode201Only) {
  struct Case {
    std::string reply, title, message;
  } cases[] = {
      {"49,True|201,BAN_TITLE,0#0#0#BAN_MESSAGE#2027-01-01*cheating", "Suspended", "Until 2027-01-01 for cheating"},
      {"49,True|201,BAN_TITLE,0#0#0#BAN_MESSAGE#only-one", "Suspended", "Until only-one for {1}"},
      {"49,True|7,Closed,0#0#0#Your account is closed {0}#x", "Closed", "Your account is closed {0}"},
  };
  for (const Case& c : cases) {
    bool hookRan = false;
    net().SetOnReceivePacket(PACKETTYPE::PT_dailyreward, [&] { hookRan = true; });
    m_scripted->reply(kGame, ScriptedReply::text(c.reply));
    net().SendPacket(PACKETTYPE::PT_dailyreward);
    step(2);
    EXPECT_EQ(PopupTitle(), c.title) << c.reply;
    EXPECT_EQ(PopupText(), c.message) << c.reply;
    // The hook waits for PT_dailyreward, whose replies begin with 9; these begin with 49.
    EXPECT_FALSE(hookRan);
  }
  // Three ban popups in a row do not end the app; the click on the button does.
  EXPECT_FALSE(m_device.quit_requested());
  ClickPopupButton();
  EXPECT_TRUE(m_device.quit_requested());
}

TEST_F(Transport, HookRunsOnceAfterTheHandlerAndMayRegisterTheNext) {
  m_scripted->reply(kGame, ScriptedReply::text("9,True"));
  m_scripted->reply(kGame, ScriptedReply::text("9,True"));
  m_scripted->reply(kGame, ScriptedReply::text("9,True"));
  std::vector<std::string> order;
  auto& network = net();
  // The first hook registers the next one for the same kind while it is running. The manager must
  // therefore empty its slot before the call: emptying it afterwards would wipe out the new
  // registration.
  network.SetOnReceivePacket(PACKETTYPE::PT_dailyreward, [&] {
    order.push_back("first");
    network.SetOnReceivePacket(PACKETTYPE::PT_dailyreward, [&] { order.push_back("second"); });
  });
  // Three replies meet two hooks. Each hook is used up by one reply, and the third finds none, so
  // the list stays at two entries.
  for (int i = 0; i < 3; ++i) {
    network.SendPacket(PACKETTYPE::PT_dailyreward, i);
    step(2);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(network.reservPacket, PACKETTYPE::PT_none);
}

TEST_F(Transport, ReplyOfAnotherKindLeavesTheHookRegistered) {
  m_scripted->reply(kGame, ScriptedReply::text("9,True"));
  bool ran = false;
  net().SetOnReceivePacket(PACKETTYPE::PT_GET_GAMEDATA, [&] { ran = true; });
  net().SendPacket(PACKETTYPE::PT_dailyreward);
  step(2);
  EXPECT_FALSE(ran);
  // The registration stays in place, so a later reply of the awaited kind can still run it.
  EXPECT_EQ(net().reservPacket, PACKETTYPE::PT_GET_GAMEDATA);
}

TEST_F(Transport, LoginRepliesGoToTheTitleController) {
  TitleManager& title = world().create("TitleManager").add<TitleManager>();
  title.set_enabled(false);  // the title's own stage start is not under test here
  TitleManager::instance = &title;
  // Without its template the title reports each part the reply handling reaches for.
  expect_error_log("not found under \"TitleManager\"");
  eng::Object& indicator = world().create("Indicator");
  title.Indicator = &indicator;
  // After the kind and "True" come the user's own servers, "1*", and behind the '|' the server
  // rows. The title keeps the first part as text, and local1 becomes a key of the server list.
  m_scripted->reply(kLogin, ScriptedReply::text("47,True,1*|124,0,local1#One"));
  m_scripted->reply(kLogin, ScriptedReply::text("70,True"));
  m_scripted->reply(kLogin, ScriptedReply::text("versionerror"));
  // Replies are used in the order queued: the server list answers this request, "70,True" the next
  // one, and the version refusal is left for the guest login further down.
  net().SendPacketLoginServer(PACKETTYPE::PT_GET_SERVERLIST, "user-1");
  net().SendPacketLoginServer(PACKETTYPE::PT_SET_UUIDCOUNT, "device");
  step(2);
  EXPECT_EQ(GameDataManager::serverlist.count("local1"), 1u);  // the device report has no handler
  EXPECT_EQ(title.existServerUserList, "1*");
  net().SendPacketLoginServer(PACKETTYPE::PT_GuestLogin, "guest");
  step(2);
  // This is the title's own indicator object, assigned above; a refusal must hide it too, or the
  // title would go on looking busy.
  EXPECT_FALSE(indicator.active_self());
  EXPECT_EQ(PopupTitle(), "Update");
  // The refused login leaves the server list as the first reply filled it.
  EXPECT_EQ(GameDataManager::serverlist.size(), 1u);
  net().GoToStore();
  step(2);
  const std::string shown = "TitleManager ShowLogo";
  // Searches every request, since other reports may be posted around this one. The ending alone is
  // compared, as the report puts other text in front of it.
  bool reported = false;
  for (const auto& r : m_scripted->requests()) {
    for (const auto& f : r.fields) reported = reported || (f.name == "data" && f.value.ends_with(shown));
  }
  EXPECT_TRUE(reported);
}

}  // namespace
