/*
 * Checks that what a player does in one request shows in the replies to later ones: a claimed
 * mail, a chat line, a founded guild. Each test runs a server on a few reply scripts written to a
 * temporary folder, and posts as a chosen user to a chosen server id, so the order of the posts is
 * part of the test.
 */
#include <gtest/gtest.h>

#include "server_test_util.h"

using namespace lstest;

namespace {

// A server on small fixtures: a common mailbox, chat and guild information, and a server
// ("own") whose player has a guild reply of its own.
class RememberedReplies : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures.write("userdata.txt", "9=KEY\n");
    fixtures.write("userdata_own.txt", "9=KEY\n");
    fixtures.write("game/common.txt",
                   "kind 13\nheader 13,True\nbody 101#a#3#100#t#x##,102#a#21#5#t#x##|100\n"
                   "kind 40\nsub 4\nheader 40,True,4\n"
                   "kind 40\nsub 10\nheader 40,True,10,common\n");
    // The suffix ties this folder and userdata_own.txt to the server id "own"; its entry has the
    // same kind and sub-kind as the common one, so only precedence decides between them.
    fixtures.write("game_own/guild.txt", "kind 40\nsub 10\nheader 40,True,10,own\n");
    std::filesystem::create_directories(content.path() / "Android");
    localserver::LocalServerOptions options;
    options.fixtures_dir = fixtures.path();
    options.content_dir = content.path();
    server = std::make_unique<localserver::LocalServer>(options);
    ASSERT_TRUE(server->start());
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
  }

  std::string post(const std::string& server_id, int kind, const std::string& data, const std::string& user = "user-1") {
    auto fields = GameForm(kind, data);
    // Bound by reference, so the assignment changes the form itself.
    for (auto& [name, value] : fields)
      if (name == "User") value = user;
    auto res = PostForm(*client, "/game/" + server_id + "/Server.aspx", fields);
    EXPECT_TRUE(res);
    return res ? res->body : std::string();
  }

  TempDir fixtures, content;
  std::unique_ptr<localserver::LocalServer> server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(RememberedReplies, AServersOwnRepliesComeFirstForItsPlayerOnly) {
  EXPECT_EQ(post("own", 40, "10,,"), "40,True,10,own");
  EXPECT_EQ(post("other", 40, "10,,"), "40,True,10,common");
}

TEST_F(RememberedReplies, AClaimedMailStaysClaimedForItsUser) {
  // No script has kind 14, so this reply is built by the server.
  EXPECT_EQ(post("s1", 14, "102,-900"), "14,True,102|7,3,102$21,,");
  EXPECT_EQ(post("s1", 13, ""), "13,True|101#a#3#100#t#x##|100");
  EXPECT_EQ(post("s1", 13, "", "user-2"), "13,True|101#a#3#100#t#x##,102#a#21#5#t#x##|100");
  EXPECT_EQ(post("s1", 14, "102,-900"), "14,False,102");
}

TEST_F(RememberedReplies, AChatLineAndAFoundedGuildAreGivenBack) {
  const std::string sent = post("s1", 40, "5,0,hi all,0");
  // Only the two ends are compared, because the time of sending stands between them.
  ASSERT_TRUE(sent.starts_with("40,True,5|113,2,")) << sent;
  EXPECT_TRUE(sent.ends_with("#Me#hi all#0"));
  // Another user polling the same channel gets the very record the sender got, time included.
  EXPECT_EQ(post("s1", 40, "4,0,0", "user-2"), "40,True,4|" + sent.substr(sent.find('|') + 1));
  EXPECT_EQ(post("s1", 40, "9,Owls,,"), "40,True,9|0,100,101$50,,");
  const std::string info = post("s1", 40, "10,,");
  EXPECT_TRUE(info.starts_with("40,True,10,101#Owls#1#")) << info;
  EXPECT_TRUE(info.ends_with("|0,100,101"));
  // The founded guild belongs to user-1; user-2 still gets the scripted reply.
  EXPECT_EQ(post("s1", 40, "10,,", "user-2"), "40,True,10,common");
}

}  // namespace
