/*
 * Runs a LocalServer over real HTTP on the loopback address and checks the replies together with
 * what the server recorded and logged. The fixture lays out a content folder in a temporary
 * directory, starts a fresh server for each test and posts forms built by LoginForm and GameForm,
 * so indexes into requests() count from the test's own first request. The later groups build a
 * Recorder or servers of their own to check bounds, refused starts and stopping. Order matters
 * inside a test: the user data request (kind 1) issues the auth key that later posts must carry,
 * and added scripts stay in force from one post to the next.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "localserver/gamedata/gamedata_fixture.h"
#include "localserver/recorder.h"
#include "localserver/reply_script.h"
#include "server_test_util.h"

using localserver::FormFields;
using localserver::LocalServer;
using localserver::ServerRole;
using namespace lstest;

namespace {

// Looks for the part inside single log lines, so text that runs over two lines is not found. The
// lines are taken once at the call; something logged afterwards needs a new call.
bool Logged(const LocalServer& server, const std::string& part) {
  const auto lines = server.log_lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class LocalServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.write("Android/resources/text.assetbundle", "bundle-bytes");
    content.write("Android/patchlist/resourceversion.jqx", "1,0");
    content.write("secret.txt", "outside");
    // The files are written first and Android is then moved below out, which has to exist for the
    // rename. Only out is served, so secret.txt ends up beside the served folder and stands for a
    // file that must not be reachable.
    std::filesystem::create_directories(content.path() / "out");
    std::filesystem::rename(content.path() / "Android", content.path() / "out/Android");
    localserver::LocalServerOptions options;
    options.fixtures_dir = kFixtures;
    options.content_dir = content.path() / "out";
    server = std::make_unique<LocalServer>(options);
    ASSERT_TRUE(server->start());
    // The port is asked of the running server, so this has to come after a successful start; a
    // failed ASSERT above leaves SetUp and gtest skips the test body.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
  }

  // Posts to the server id local2 and checks the HTTP status, 200 unless told otherwise. It uses
  // EXPECT because gtest's ASSERT macros need a function returning void; with no response it
  // returns an empty string, so the caller's comparison fails too instead of a null result being
  // read.
  std::string game(const FormFields& fields, int expect_status = 200) {
    auto res = PostForm(*client, "/game/local2/Server.aspx", fields);
    EXPECT_TRUE(res);
    if (!res) return {};
    EXPECT_EQ(res->status, expect_status) << res->body;
    return res->body;
  }

  // Members are destroyed in reverse order: the client first, then the server, and the folder
  // last, so the folder object outlives the server that serves from it.
  TempDir content;
  std::unique_ptr<LocalServer> server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(LocalServerTest, LoginServerAnswersItsKindsAndRecordsFieldsInOrder) {
  struct Case {
    int kind;
    std::string data;
    std::string reply;
  } cases[] = {
      {70, "device-1", "70,True"},
      {68, "", "68,True,guest-local-0001"},
      {47, "1",
       "47,True,0*0*1*1*1*|124,0,local0#Local Server 0$124,0,local1#Local Server 1$124,0,local3#Local Server "
       "3$124,0,local4#Local Server 4$124,0,local2#Local Server 2"},
      {35, "2*UUID:device-1  TitleManagerStart", "35,True"},
      {40, "241,0,0,0", "40,False,241"},  // not a login-server kind
  };
  for (const auto& c : cases) {
    auto res = PostForm(*client, "/login/Server.aspx", LoginForm(c.kind, c.data));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, c.reply) << "kind " << c.kind;
  }
  const auto recs = server->requests();
  // Has to be an ASSERT: the loop below uses the same index for recs and cases, and a surplus
  // record would read past the table.
  ASSERT_EQ(recs.size(), std::size(cases));
  // The login form ends in clinetVersion where the game form has clientVersion. Names are compared
  // exactly, so the two tests cannot share one list.
  const std::vector<std::string> order = {"data", "type", "User", "version", "clinetVersion"};
  for (size_t i = 0; i < recs.size(); ++i) {
    EXPECT_EQ(recs[i].server, ServerRole::login);
    EXPECT_EQ(recs[i].kind, cases[i].kind);
    EXPECT_EQ(recs[i].field_names(), order);
    EXPECT_EQ(recs[i].field("data"), cases[i].data);
  }
  // The sub-kind is the first number of the data, here 241 from "241,0,0,0". It is recorded even
  // though the login server refused the request.
  EXPECT_EQ(recs[4].sub_kind, 241);
  EXPECT_TRUE(Logged(*server, "not a login-server kind"));
}

TEST_F(LocalServerTest, MultipartPostKeepsFieldOrder) {
  httplib::MultipartFormDataItems items;
  // The empty file name and content type make each part a plain field rather than an upload.
  for (const auto& f : LoginForm(70, "device-2")) items.push_back({f.name, f.value, "", ""});
  auto res = client->Post("/login/Server.aspx", items);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "70,True");
  const auto recs = server->requests();
  ASSERT_EQ(recs.size(), 1u);
  // Compares names, values and order at once, so a parser that collected the parts into a sorted
  // map would fail here.
  EXPECT_EQ(recs[0].fields, LoginForm(70, "device-2"));
}

TEST_F(LocalServerTest, HostNamesAddressLoginAndGameServers) {
  // The path carries neither role nor server id here, so the Host header alone decides which
  // server is meant.
  auto res = client->Post("/Server.aspx", {{"Host", "server1.localhost"}},
                          localserver::EncodeUrlEncodedForm(LoginForm(70, "d")), "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "70,True");
  // The port in the Host header plays no part in the choice: "local1.localhost:8080" still gives
  // the id local1.
  res = client->Post("/Server.aspx", {{"Host", "local1.localhost:8080"}},
                     localserver::EncodeUrlEncodedForm(GameForm(34, "7")), "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "34,True");
  // A bare address names no server, so the answer is 404; the request is recorded all the same,
  // with the role unknown, which makes the third record below.
  res = client->Post("/Server.aspx", {{"Host", "127.0.0.1"}}, "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  const auto recs = server->requests();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].server, ServerRole::login);
  EXPECT_EQ(recs[1].server, ServerRole::game);
  EXPECT_EQ(recs[1].server_id, "local1");
  EXPECT_EQ(recs[2].server, ServerRole::unknown);
}

TEST_F(LocalServerTest, GameStartUpIssuesTheAuthKeyAndChecksItAfterwards) {
  // Before the user data, the empty key is what the client has.
  EXPECT_EQ(game(GameForm(34, "0")), "34,True");
  // Neither the time check nor the game data issues a key; that is left to the user data request.
  EXPECT_FALSE(server->issued_authkey());
  EXPECT_EQ(game(GameForm(2, "2")), localserver::BuildGameDataReply(kFixtures));

  // The player's dates are given from the server's day: the event schedule ends three days
  // after 2026-12-30.
  localserver::SetReplyClock([] { return int64_t{1798607167}; });
  const std::string userdata = game(GameForm(1, "0,2"));
  // The clock is set through a free function and not on this server object, so a fixed time left
  // in place could reach tests that run later in the same process.
  localserver::SetReplyClock({});
  // Forty bars separate 41 sections; a section lost or added in the fixture data or the reply
  // builder changes the count.
  EXPECT_EQ(std::count(userdata.begin(), userdata.end(), '|'), 40);
  ASSERT_EQ(server->issued_authkey(), "LOCALKEY-3f9c2a71");
  EXPECT_NE(userdata.find("|LOCALKEY-3f9c2a71|"), std::string::npos);
  // 1798607167 is 2026-12-30 05:06:07 UTC, so three days later is 2027-01-02, and the schedule
  // runs to the last second of that day.
  EXPECT_NE(userdata.find(",2026-01-01 00:00:00,2027-01-02 23:59:59,1,1,"), std::string::npos) << userdata;
  // A date marker that was not filled in would still show its opening "{today" in the reply.
  EXPECT_EQ(userdata.find("{today"), std::string::npos) << userdata;

  // Once a key is issued, an empty key and a wrong one get the same refusal, still with HTTP
  // status 200. Only the reply text, ending in "authkey", tells the client.
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "")), "40,False,241,authkey");
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "LOCALKEY-other")), "40,False,241,authkey");
  EXPECT_TRUE(Logged(*server, "wrong auth key"));
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "LOCALKEY-3f9c2a71")), "40,True,241");

  const auto recs = server->requests();
  // Six posts were sent: kinds 34, 2 and 1, then kind 40 three times. So recs[2] is the user data
  // request and recs[5] the one accepted with the right key.
  ASSERT_EQ(recs.size(), 6u);
  const std::vector<std::string> order = {"data", "type", "User", "version", "clientVersion", "authkey", "sequence"};
  for (const auto& r : recs) {
    EXPECT_EQ(r.server, ServerRole::game);
    EXPECT_EQ(r.server_id, "local2");
    EXPECT_EQ(r.field_names(), order);
  }
  EXPECT_EQ(recs[2].kind, 1);
  EXPECT_EQ(recs[5].sub_kind, 241);
  EXPECT_FALSE(Logged(*server, "LOCALKEY"));  // the key never reaches a log line
}

TEST_F(LocalServerTest, AServerWithAPlayerOfItsOwnServesThatPlayer) {
  // Local Server 0 holds the first-time player (guide mission 1 in numeric slot 60); the
  // recommended server the fixture player (mission 12). Each keeps the issued key.
  auto section0 = [](const std::string& reply) {
    // Cuts out the text between the first and second bar, the section that follows the reply's
    // header. With no bar at all, npos + 1 wraps to 0 and the whole reply comes back.
    const size_t begin = reply.find('|') + 1;
    return reply.substr(begin, reply.find('|', begin) - begin);
  };
  // Steps past 60 commas to reach slot 60, counting from 0, so the list needs at least 61 slots.
  // If slot 60 is the last one, the second find gives npos and substr takes the rest.
  auto slot60 = [](const std::string& slots) {
    size_t at = 0;
    for (int i = 0; i < 60; ++i) at = slots.find(',', at) + 1;
    return slots.substr(at, slots.find(',', at) - at);
  };
  auto res = PostForm(*client, "/game/local0/Server.aspx", GameForm(1, "0,2"));
  ASSERT_TRUE(res);
  EXPECT_EQ(slot60(section0(res->body)), "1");
  EXPECT_NE(res->body.find("|LOCALKEY-3f9c2a71|"), std::string::npos);
  EXPECT_EQ(slot60(section0(game(GameForm(1, "0,2")))), "12");
}

TEST_F(LocalServerTest, ServesClientsInTurnEachWithItsOwnAuthKey) {
  // Takes the form by value, so the caller's form is untouched, and changes the User field in
  // place to keep the field order the server expects.
  auto as = [](std::string user, FormFields form) {
    for (auto& f : form) {
      if (f.name == "User") f.value = user;
    }
    return form;
  };
  // A client's start-up: time check and game data without a key, then the user data.
  auto start_up = [&](const std::string& user) {
    EXPECT_EQ(game(as(user, GameForm(34, "0"))), "34,True") << user;
    EXPECT_EQ(game(as(user, GameForm(2, "2"))), localserver::BuildGameDataReply(kFixtures)) << user;
    const std::string userdata = game(as(user, GameForm(1, "0,2")));
    const auto key = server->authkey_of(user);
    EXPECT_TRUE(key) << user;
    // Guards the dereference below. The lambda returns a string, so an ASSERT cannot be used here,
    // and the empty key makes the caller's checks fail instead.
    if (!key) return std::string();
    EXPECT_NE(userdata.find("|" + *key + "|"), std::string::npos) << user;
    EXPECT_EQ(std::count(userdata.begin(), userdata.end(), '|'), 40);
    return *key;
  };

  const std::string first = start_up("user-1");
  EXPECT_EQ(first, "LOCALKEY-3f9c2a71");
  EXPECT_EQ(game(as("user-1", GameForm(40, "241,0,0,0", first))), "40,True,241");

  const std::string second = start_up("user-2");
  EXPECT_NE(second, first);
  EXPECT_EQ(game(as("user-2", GameForm(40, "241,0,0,0", second))), "40,True,241");
  // The first key was issued by this very server and is still valid for user-1, yet it is refused
  // here: a key counts only for the user it was issued to.
  EXPECT_EQ(game(as("user-2", GameForm(40, "241,0,0,0", first))), "40,False,241,authkey");
  // The first client goes on with its key; a fresh start of it finds the same one.
  EXPECT_EQ(game(as("user-1", GameForm(40, "241,0,0,0", first))), "40,True,241");
  // The restart sends its three requests without passing the key it already has, so these kinds
  // must be served without one, and the user data must hand out the same key again.
  EXPECT_EQ(start_up("user-1"), first);
  EXPECT_FALSE(Logged(*server, "LOCALKEY"));
}

// An entry can match on the kind, on kind and sub-kind, or on those plus a prefix of the data, and
// the narrowest match wins. "1,1,0,0" and "1,0,0,0" share kind 40 and sub-kind 1, and only the
// second number separates them. Kind 35 takes free text, so "buy step 1" is not parsed for a
// sub-kind.
TEST_F(LocalServerTest, ScriptsPickTheMostSpecificEntryAndFailWhereNoneMatches) {
  struct Case {
    int kind;
    std::string data;
    std::string reply;
  } cases[] = {
      {40, "1,1,0,0", "40,True,1|1,24,1110"},  // data prefix entry
      {40, "1,0,0,0", "40,True,1"},            // sub-kind entry
      {40, "47,0,0,0", "40,True,47|0,0,125500"},
      {40, "104,hello,0,0", "40,False,104"},  // no script for this sub-kind (none has the number)
      {12, "1", "12,False"},              // no script for this kind
      {35, "buy step 1", "35,True"},
  };
  // game() expects status 200 here, so a request that no script answers gets a False reply and not
  // an HTTP error.
  for (const auto& c : cases) EXPECT_EQ(game(GameForm(c.kind, c.data)), c.reply) << c.data;
  EXPECT_TRUE(Logged(*server, "no script answers kind 40 sub-kind 104"));
  EXPECT_TRUE(Logged(*server, "no script answers kind 12"));
}

TEST_F(LocalServerTest, AddedScriptsAnswerFirstAndCanReplaceTheAuthKey) {
  localserver::ReplyScript notice;
  notice.kind = 40;
  notice.sub = 241;
  notice.header = "40,True,241";
  // Header and body are joined by a bar, which gives "40,True,241|105,0,hello".
  notice.body = {"105,0,hello"};
  server->add_game_script(notice);
  localserver::ReplyScript rekey;
  rekey.kind = 40;
  rekey.sub = 25;
  rekey.header = "40,True,25";
  // Answering with this script makes KEY-2 the user's key from the next request on; the request
  // that triggers it is still sent with the old key.
  rekey.issue = "KEY-2";
  server->add_game_script(rekey);
  // No user data has been requested yet, so no key exists and the post is answered without one.
  EXPECT_EQ(game(GameForm(40, "241,0,0,0")), "40,True,241|105,0,hello");
  // The reply is not needed; the request is made because it issues the first key.
  game(GameForm(1, "0,2"));
  EXPECT_EQ(game(GameForm(40, "25,1,0,0", "LOCALKEY-3f9c2a71")), "40,True,25");
  // The same key was accepted one request earlier, so the new key replaces the old one instead of
  // being added to it.
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "LOCALKEY-3f9c2a71")), "40,False,241,authkey");
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "KEY-2")), "40,True,241|105,0,hello");
  notice.body = {"105,0,again"};
  // Kind and sub-kind equal those of the earlier notice, and the script added last answers, so a
  // test can change a reply while the server runs.
  server->add_game_script(notice);
  EXPECT_EQ(game(GameForm(40, "241,0,0,0", "KEY-2")), "40,True,241|105,0,again");
}

TEST_F(LocalServerTest, AnEntryWithTimesIsPassedOverOnceUsedUp) {
  localserver::ReplyScript kill;
  kill.kind = 40;
  kill.sub = 53;
  kill.header = "40,True,53,2,0,10000";
  server->add_game_script(kill);
  localserver::ReplyScript hit = kill;
  hit.header = "40,True,53,0,2500,10000";
  hit.times = 1;
  // Added after kill, so it is tried first. With times at 1 it answers the first post, giving
  // 2500, and is then passed over; kill sets no times and answers the second and third. Adding
  // them the other way round would leave hit unreached.
  server->add_game_script(hit);
  game(GameForm(1, "0,2"));
  const std::string key = "LOCALKEY-3f9c2a71";
  EXPECT_EQ(game(GameForm(40, "53,1/100/31/0", key)), "40,True,53,0,2500,10000");
  EXPECT_EQ(game(GameForm(40, "53,1/100/32/0", key)), "40,True,53,2,0,10000");
  EXPECT_EQ(game(GameForm(40, "53,1/100/33/0", key)), "40,True,53,2,0,10000");
}

TEST_F(LocalServerTest, MalformedPostsGetAnErrorReplyAndTheServerGoesOn) {
  // Erasing keeps the remaining fields in order, so the missing field is the only thing the server
  // can object to.
  auto without = [](FormFields f, const std::string& name) {
    f.erase(std::remove_if(f.begin(), f.end(), [&](const auto& x) { return x.name == name; }), f.end());
    return f;
  };
  // Changes the value of a field that is already there; a name the form does not have leaves it
  // unchanged.
  auto with = [](FormFields f, const std::string& name, const std::string& value) {
    for (auto& x : f)
      if (x.name == name) x.value = value;
    return f;
  };
  // The error reply names as much as could be read: the kind if the type was valid, otherwise 0,
  // and 0 in place of a bad sub-kind. Numbers must be whole, so "3x" is not taken as 3.
  struct Case {
    std::string what;
    FormFields fields;
    std::string reply;
  } cases[] = {
      {"no authkey", without(GameForm(34, "1"), "authkey"), "34,False,missing authkey"},
      {"no type", without(GameForm(34, "1"), "type"), "0,False,missing type"},
      {"type not a number", with(GameForm(34, "1"), "type", "3x"), "0,False,bad type"},
      {"type out of range", with(GameForm(34, "1"), "type", "72"), "0,False,bad type"},
      {"sub-kind not a number", GameForm(40, "x,1,2,3"), "40,False,0,bad subkind"},
      {"sub-kind out of range", GameForm(40, "343,1,2,3"), "40,False,0,bad subkind"},
      {"version not a number", with(GameForm(34, "1"), "version", "v1"), "34,False,bad version"},
  };
  for (const auto& c : cases) EXPECT_EQ(game(c.fields, 400), c.reply) << c.what;

  // "%zz" is not a valid percent escape, and it spoils the whole body even though type=34 after it
  // could be read.
  auto res = client->Post("/game/local2/Server.aspx", "data=%zz&type=34", "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
  res = client->Post("/game/local2/Server.aspx", "{\"type\":34}", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
  // The form is fine but the server id is not accepted, so this counts as an unknown path, 404,
  // and not as a bad form, 400.
  res = PostForm(*client, "/game/bad_id!/Server.aspx", GameForm(34, "1"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
  EXPECT_TRUE(Logged(*server, "not a readable form"));

  // An old client gets the version error, as from the real servers.
  EXPECT_EQ(game(with(GameForm(34, "1"), "version", "1117")), "versionerror");
  EXPECT_EQ(game(GameForm(34, "1")), "34,True");
}

// A chunked body has no length for the HTTP layer to cap; the server stops reading it at
// the same 1 MiB and goes on serving.
TEST_F(LocalServerTest, ChunkedPostPastTheCapIsRefusedWithoutReadingItWhole) {
  // 256 MiB are offered in pieces of 64 KiB, far more than the cap, so a server that read
  // everything would be plain to see in the sent count.
  constexpr size_t kOffered = 256u << 20;
  const std::string chunk(64u << 10, 'a');
  size_t sent = 0;
  httplib::Client chunked("127.0.0.1", server->port());
  // The result is ignored on purpose: the server may close the connection in the middle of the
  // upload, and the client may then report an error instead of the 413. The recorded status is
  // checked below.
  chunked.Post(
      "/game/local2/Server.aspx",
      [&](size_t, httplib::DataSink& sink) {
        if (sent >= kOffered) {
          sink.done();
          return true;
        }
        // A failed write means the connection is gone; returning false ends the upload, and the
        // failed piece is not counted.
        if (!sink.write(chunk.data(), chunk.size())) return false;
        sent += chunk.size();
        return true;
      },
      "application/x-www-form-urlencoded");
  // The limit is 64 MiB and not 1 MiB because sent counts what the client handed over, including
  // bytes still in socket buffers that the server never read.
  EXPECT_LT(sent, kOffered / 4) << "the server read on past the cap";
  // The client can give up before the server is done with the request, so the record is waited for
  // before index 0 is read.
  ASSERT_TRUE(server->wait_for_requests(1, std::chrono::seconds(10)));
  EXPECT_TRUE(Logged(*server, "refused a post of more than 1048576 bytes"));
  EXPECT_EQ(server->requests()[0].status, 413);
  EXPECT_EQ(game(GameForm(34, "1")), "34,True");
}

TEST_F(LocalServerTest, FieldsOutOfOrderOrAnOddSequenceAreServedButLogged) {
  FormFields f = GameForm(34, "1");
  std::swap(f[0], f[1]);
  EXPECT_EQ(game(f), "34,True");
  EXPECT_TRUE(Logged(*server, "fields out of the expected order: type,data,"));
  FormFields g = GameForm(34, "1");
  // The sequence is the last field of the game form, so back() reaches it.
  g.back().value = "3";
  EXPECT_EQ(game(g), "34,True");
  EXPECT_TRUE(Logged(*server, "sent sequence '3', not 0"));
  ASSERT_EQ(server->requests().size(), 2u);
  // The record holds the fields as they arrived, swapped, and not put back into the expected
  // order.
  EXPECT_EQ(server->requests()[0].fields, f);
}

TEST_F(LocalServerTest, ContentServesFilesUnderTheFolderOnly) {
  // The link lies inside the served folder but points outside it, so checking the text of the path
  // is not enough to refuse it.
  std::filesystem::create_symlink(content.path() / "secret.txt", content.path() / "out/Android/resources/link.bin");
  auto res = client->Get("/content/Android/resources/text.assetbundle");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "bundle-bytes");
  res = client->Get("/content/Android/patchlist/resourceversion.jqx");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "1,0");

  // Tries plain and encoded dot segments, encoded slashes, a doubled slash, the link, a missing
  // file and a folder. Just an error status is required, not a certain one, and the body must not
  // hold "outside", the text of secret.txt.
  for (const char* path : {"/content/Android/../../secret.txt", "/content/Android/resources/..%2f..%2f..%2fsecret.txt",
                           "/content/Android/%2e%2e/%2e%2e/secret.txt", "/content/Android//etc/passwd",
                           "/content/Android/resources/link.bin", "/content/Android/resources/missing.assetbundle",
                           "/content/Android/resources", "/content/%2fetc%2fpasswd"}) {
    res = client->Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_GE(res->status, 400) << path;
    EXPECT_EQ(res->body.find("outside"), std::string::npos) << path;
  }
  const auto recs = server->requests();
  ASSERT_FALSE(recs.empty());
  EXPECT_EQ(recs[0].server, ServerRole::content);
  EXPECT_EQ(recs[0].path, "/content/Android/resources/text.assetbundle");
}

TEST_F(LocalServerTest, RecordsEveryRequestFromConcurrentClients) {
  constexpr int kThreads = 4;
  constexpr int kEach = 10;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t] {
      // Each thread has a client of its own, so the requests really overlap instead of queuing on
      // one connection.
      httplib::Client c("127.0.0.1", server->port());
      for (int i = 0; i < kEach; ++i) PostForm(c, "/game/local1/Server.aspx", GameForm(34, std::to_string(t)));
    });
  }
  for (auto& th : threads) th.join();
  // The wait ends with false after five seconds, so a lost record fails the test and does not hang
  // it.
  EXPECT_TRUE(server->wait_for_requests(kThreads * kEach, std::chrono::seconds(5)));
  // The 40 requests must fit within the record's bounds, since older ones are dropped past them;
  // keep that in mind when raising the counts.
  EXPECT_EQ(server->requests().size(), size_t{kThreads * kEach});
}

// The record keeps the newest requests within its count and byte bounds, the log its
// newest lines; a wait counts every request recorded, kept or not.
TEST(LocalServerRecord, IsBoundedAndKeepsTheNewest) {
  localserver::Recorder recorder(false, {.requests = 3, .request_bytes = 1000, .log_lines = 2});
  for (int i = 0; i < 5; ++i) {
    localserver::RecordedRequest r;
    r.path = "/" + std::to_string(i);
    recorder.record(r);
    recorder.log("line " + std::to_string(i));
  }
  auto paths = [&] {
    std::vector<std::string> out;
    for (const auto& r : recorder.requests()) out.push_back(r.path);
    return out;
  };
  EXPECT_EQ(paths(), (std::vector<std::string>{"/2", "/3", "/4"}));
  EXPECT_EQ(recorder.log_lines(), (std::vector<std::string>{"line 3", "line 4"}));
  // Five requests were recorded though three are kept, and the wait counts all five. The zero
  // timeout makes it answer at once.
  EXPECT_TRUE(recorder.wait_for_requests(5, std::chrono::milliseconds(0)));

  localserver::RecordedRequest big;
  big.path = "/big";
  // With 600 bytes the record stays within its 1000, so only the count of 3 applies and "/2" drops
  // out.
  big.reply = std::string(600, 'x');
  recorder.record(big);
  EXPECT_EQ(paths(), (std::vector<std::string>{"/3", "/4", "/big"}));
  big.path = "/bigger";
  big.reply = std::string(2000, 'x');
  recorder.record(big);
  EXPECT_EQ(paths(), (std::vector<std::string>{"/bigger"})) << "the newest stays, past the budget too";
  recorder.clear();
  // clear() also resets the number that waits compare with, so not even one request counts as
  // recorded any more.
  EXPECT_FALSE(recorder.wait_for_requests(1, std::chrono::milliseconds(0)));
}

TEST(LocalServerStart, RefusesMalformedFixturesAndNamesTheLine) {
  TempDir fixtures;
  fixtures.write("userdata.txt", "9=KEY\n");
  fixtures.write("game/broken.txt", "kind 40\nsub 1\nheadr 40,True,1\n");
  localserver::LocalServerOptions options;
  options.fixtures_dir = fixtures.path();
  LocalServer server(options);
  EXPECT_FALSE(server.start());
  EXPECT_TRUE(Logged(server, "broken.txt:3: unknown key 'headr'"));
  EXPECT_TRUE(Logged(server, "broken.txt:1: entry has no header"));
}

TEST(LocalServerStart, RefusesAMissingFolderAndABusyPort) {
  LocalServer busy([] {
    localserver::LocalServerOptions o;
    o.fixtures_dir = kFixtures;
    return o;
  }());
  // Must run before the table below is built, because its last row reads the port this server
  // holds, and the server has to keep it while that row is tried.
  ASSERT_TRUE(busy.start());
  TempDir empty;
  struct Case {
    const char* what;
    std::filesystem::path fixtures;
    std::filesystem::path content;
    int port;
    std::string logged;
  } cases[] = {
      {"missing fixtures", empty.path() / "none", {}, 0, "the fixtures folder " + (empty.path() / "none").string() + " does not exist"},
      {"missing content", kFixtures, empty.path() / "out", 0, "the content folder " + (empty.path() / "out").string() + " does not exist"},
      {"port in use", kFixtures, {}, busy.port(), fmt::format("cannot listen on 127.0.0.1:{}: the port is in use", busy.port())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    localserver::LocalServerOptions options;
    options.fixtures_dir = c.fixtures;
    options.content_dir = c.content;
    options.port = c.port;
    LocalServer server(options);
    EXPECT_FALSE(server.start());
    // A refused start must leave the server in the stopped state, whichever check refused it.
    EXPECT_FALSE(server.running());
    EXPECT_TRUE(Logged(server, c.logged));
  }
}

TEST(LocalServerStart, StopRightAfterStartReturns) {
  // A stop that came before the listening loop ran used to be lost, and the join hung.
  for (int i = 0; i < 20; ++i) {
    localserver::LocalServerOptions options;
    options.fixtures_dir = kFixtures;
    // A new object is needed in each round, since a stopped server does not start again. Repeating
    // the round gives the timing between start and stop more chances to go wrong.
    LocalServer server(options);
    ASSERT_TRUE(server.start());
    server.stop();
    EXPECT_FALSE(server.running());
  }
}

TEST(LocalServerStart, StopClosesThePortForGood) {
  localserver::LocalServerOptions options;
  options.fixtures_dir = kFixtures;
  LocalServer server(options);
  ASSERT_TRUE(server.start());
  httplib::Client client("127.0.0.1", server.port());
  // Shows that the server did answer on this port, so the failed post further down can be put down
  // to the stop.
  ASSERT_TRUE(PostForm(client, "/login/Server.aspx", LoginForm(70, "d")));
  server.stop();
  EXPECT_FALSE(server.running());
  // Bounds the attempt to connect, in case the closed port gives no answer at all.
  client.set_connection_timeout(std::chrono::seconds(1));
  EXPECT_FALSE(PostForm(client, "/login/Server.aspx", LoginForm(70, "d")));
  EXPECT_FALSE(server.start());  // a stopped server stays stopped
}

}  // namespace
