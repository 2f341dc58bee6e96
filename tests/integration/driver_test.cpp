// gameclient against the embedded local server, as `make run` and a script use it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/driver.h"
#include "child_process.h"
#include "localserver/local_server.h"

namespace {

namespace fs = std::filesystem;

const std::string kGameclient = std::string(GC_BINARY_DIR) + "/app/gameclient";

// The first-run road by hand: every touch waits for its button, and the download
// prompt is the second of two siblings named "YesOrNoPopup" (a hidden guest prompt
// comes first).
constexpr const char* kFirstRunScript = R"(# the first-run road by hand
expect UI Root/Title/Sprite
touch UI Root/Title/Sprite
expect UI Root/base/Agree/Agree/Check
touch UI Root/base/Agree/Agree/Check
touch UI Root/base/Agree/Agree1/Check
expect UI Root/base/Agree/AgreeOK
touch UI Root/base/Agree/AgreeOK
expect UI Root/base/LoginPopup/BtnGoogle
touch UI Root/base/LoginPopup/BtnGoogle
expect UI Root/base/SelectServer/CurrentServer/ButtonEnterServer
touch UI Root/base/SelectServer/CurrentServer/ButtonEnterServer
expect UI Root/base/YesOrNoPopup#active/Yes
find YesOrNoPopup
touch UI Root/base/YesOrNoPopup#2/Yes
expect-game
)";

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The digits right after the first `before` that is followed by digits and then `after`.
std::string NumberAfter(const std::string& text, const std::string& before, const std::string& after) {
  for (size_t at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
    size_t end = at + before.size();
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end > at + before.size() && text.compare(end, after.size(), after) == 0) {
      return text.substr(at + before.size(), end - at - before.size());
    }
  }
  return {};
}

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gc-driver-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.data_dir = (dir / "home").string();
    options.fast = true;
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run() {
    std::stringstream in;
    out.str("");
    err.str("");
    return driver::Run(options, out, err, in);
  }
  // The program itself, on the fast clock, its stdout a pipe as in CI; a fresh process
  // is a fresh client (the game keeps its state in statics).
  integration::ChildResult Child(std::vector<std::string> args, const fs::path& home) {
    args.insert(args.end(), {"--fast", "--data-dir", home.string()});
    return integration::RunChild(kGameclient, args, std::chrono::seconds(60));
  }
  std::string Script(const std::string& text) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << text;
    return file.string();
  }

  fs::path dir;
  driver::Options options;
  std::ostringstream out, err;
};

TEST_F(Driver, PlaysTheTitleRoadToTheStartOfTheGameAndDumpsTheTree) {
  integration::ChildResult r = Child({}, dir / "home");
  ASSERT_TRUE(r.exited) << r.out << r.err;
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("local server: http://127.0.0.1:"), std::string::npos) << r.out;
  for (const char* step : {"stage: Title", "touch: title screen", "touch: AgreeOK", "touch: sign in",
                           "signed in as local-user, server local2", " bytes to download\ntouch: download content",
                           "stage: SampleScene", "game: started", "start-up: done; the lobby is shown"}) {
    EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
  }
  // What the patch downloads, then its progress to the end.
  const std::string bundles = NumberAfter(r.out, "patch: ", " bundles, ");
  ASSERT_FALSE(bundles.empty()) << r.out;
  EXPECT_NE(r.out.find("patch: " + bundles + " of " + bundles + " bundles"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("--- tree\n\"[DontDestroy]Managers\"\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n\"GameManager\"\n"), std::string::npos) << r.out;
  // The tree is printed once the lobby's requests are answered: no spinner left up.
  EXPECT_NE(r.out.find("\n\"UI Root/base/Indicator\" off\n"), std::string::npos) << r.out;

  // The next start: terms, sign-in method and content are remembered.
  r = Child({}, dir / "home");
  ASSERT_TRUE(r.exited) << r.out << r.err;
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("touch: AgreeOK"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("touch: sign in"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("touch: download content"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("game: started"), std::string::npos) << r.out;
}

// Two installations in this process play the whole road each: nothing of the first run
// stays behind in the game's statics.
TEST_F(Driver, ASecondRunInTheSameProcessStartsAsTheFirst) {
  for (const char* home : {"first", "second"}) {
    SCOPED_TRACE(home);
    options.data_dir = (dir / home).string();
    ASSERT_EQ(Run(), 0) << out.str() << err.str();
    for (const char* step : {"touch: AgreeOK", "touch: sign in", "touch: download content", "game: started"}) {
      EXPECT_NE(out.str().find(step), std::string::npos) << step << "\n" << out.str();
    }
  }
}

TEST_F(Driver, ScriptPlaysTheFirstRunRoadByHandThroughTheDownloadPrompt) {
  const integration::ChildResult r = Child({"--script", Script(kFirstRunScript)}, dir / "home");
  ASSERT_TRUE(r.exited) << r.out << r.err;
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.err.find("touch:"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\"UI Root/base/YesOrNoPopup#1\" off\n\"UI Root/base/YesOrNoPopup#2\"\n"), std::string::npos)
      << r.out;
  for (const char* step : {"touch: UI Root/base/YesOrNoPopup#2/Yes\n", "game: started"}) {
    EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
  }
  // The progress reaches its end: some "patch: N of N bundles" line.
  const std::string bundles = NumberAfter(r.out, "patch: ", " bundles, ");
  ASSERT_FALSE(bundles.empty()) << r.out;
  EXPECT_NE(r.out.find("patch: " + bundles + " of " + bundles + " bundles"), std::string::npos) << r.out;
}

// The README's example script: the road by hand into the lobby, its exit button opens
// the quit prompt, and the back key answers No and leaves the lobby shown.
TEST_F(Driver, TheExampleScriptOpensTheLobbysExitPromptAndGoesBack) {
  const std::string script = std::string(GC_SOURCE_DIR) + "/app/scripts/lobby_exit_prompt.txt";
  const integration::ChildResult r = Child({"--fast", "--script", script}, dir / "home");
  ASSERT_TRUE(r.exited) << r.out << r.err;
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
  for (const char* step : {"game: started\n", "touch: UI Root/base/Lobby/ExitButton\n",
                           "\"UI Root/base/SearchWindow/Name\" label=\"ゲーム終了\"\n",
                           "\"UI Root/base/SearchWindow/No\" click=\"searchaskYesNo\"\n"}) {
    EXPECT_NE(r.out.find(step), std::string::npos) << step << "\n" << r.out;
  }
}

// Shipped scripts whose dumps show what a purchase, a fight or a refusal changed, each line
// in order: a crystal-priced daily-store row is asked for in the crystals it costs and the
// player's own and its Yes buys it; a won fight's points reach the PvP lobby's own entry; an
// adventure box the ice pieces do not pay is refused with the server's message.
TEST_F(Driver, ScriptsShowWhatAPurchaseAFightAndARefusalChange) {
  const std::string row = "\"UI Root/base/DiaStore/NormalScroll/Grid/DiaStoreSingle_item2/remaincount/Label\" label=";
  const std::string banner = "\"UI Root/base/DiaStore/Banner/mycrystal\" label=";
  const std::string price = "\"UI Root/base/SearchWindow/Type2/noneicon/";
  const std::string point = "\"UI Root/base/PVPLobby/MyInfo/MyProfile/point\" label=";
  const struct {
    const char* script;
    std::vector<std::string> lines;
  } cases[] = {
      {"exchange_store_buy",
       {banner + "\"150\"", row + "\"0 / 3\"", "touch: UI Root/base/DiaStore/NormalScroll/Grid/DiaStoreSingle_item2/Button",
        price + "need/type\" sprite=\"goods_3\"", price + "need/value\" label=\"30\"",
        price + "current/type\" sprite=\"goods_3\"", price + "current/value\" label=\"150\"",
        "touch: UI Root/base/SearchWindow/Yes", row + "\"1 / 3\"", banner + "\"120\""}},
      {"pvp_battle",
       {point + "\"1200\"", "\"UI Root/base/PVP/Result/Value\" label=\"1215(+15)\"", point + "\"1215\""}},
      {"adventure_box_short",
       {"\"UI Root/base/adventure/IcePiece/Current/Value\" label=\"0\"",
        "\"UI Root/base/adventure/IcePiece/Label\" label=\"50個\"", "touch: UI Root/base/adventure/IcePiece/BoxGrid/Box1",
        "\"UI Root/base/IntroMessage/Message2\" label=\"氷のかけらが足りません。\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = std::string(GC_SOURCE_DIR) + "/app/scripts/" + c.script + ".txt";
    const integration::ChildResult r = Child({"--no-tree", "--script", script}, dir / c.script);
    ASSERT_TRUE(r.exited) << r.out << r.err;
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    size_t at = 0;
    for (const std::string& line : c.lines) {
      at = r.out.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << r.out;
    }
  }
}

TEST_F(Driver, TheWorldMapGoesToASpotAndBackToTheLobby) {
  const std::string road = std::string(kFirstRunScript) + R"(touch UI Root/base/Lobby/LobbyMenu_worldmap
expect UI Root/base/WorldMap/PointStore
touch UI Root/base/WorldMap/PointStore
expect UI Root/base/PointStore/BtnClose
back
expect UI Root/base/WorldMap/TopIconPanel/Close
find PointStore
back
expect UI Root/base/Lobby#active/LobbyMenu_worldmap
find WorldMap
)";
  const integration::ChildResult r = Child({"--script", Script(road)}, dir / "home");
  ASSERT_TRUE(r.exited) << r.out << r.err;
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // The point store is gone once the back key returned to the map, and the map once the
  // second press returned to the lobby; the map's spot button stays on the map.
  const size_t back = r.out.find("touch: UI Root/base/WorldMap/PointStore");
  ASSERT_NE(back, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\"UI Root/base/PointStore\"", back), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\"UI Root/base/WorldMap\"\n", back), std::string::npos) << r.out;
}

TEST_F(Driver, AFailedStepStopsTheScriptAndTheRunFails) {
  options.script = Script("touch Nowhere/At all\ndump\nwait 0.1\n");
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("touch: missed: \"Nowhere/At all\": no object named \"Nowhere\""), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("script: stopped at line 1"), std::string::npos) << err.str();
  EXPECT_EQ(Count(out.str(), "\"UI Root\"\n"), 1u) << out.str();  // only the closing dump

  options.keep_going = true;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Count(out.str(), "\"UI Root\"\n"), 2u) << out.str();
}

TEST_F(Driver, ScriptThatCannotBeReadIsAnError) {
  for (const std::string& script : {dir.string(), (dir / "missing.txt").string(), Script("touch\n")}) {
    options.script = script;
    EXPECT_EQ(Run(), 2) << script;
    EXPECT_FALSE(err.str().empty()) << script;
    EXPECT_EQ(out.str(), "") << script;  // nothing started
  }
}

TEST_F(Driver, WrongServerFailsAtOnceWithTheHttpStatus) {
  localserver::LocalServer server;
  ASSERT_TRUE(server.start());
  options.server = server.base_url() + "/elsewhere";
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.str().find("start-up: stopped:"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("HTTP status 404"), std::string::npos) << err.str();
  // The request kind: the first of the two start-up requests to fail, which is a race.
  EXPECT_TRUE(err.str().find("PT_SET_UUIDCOUNT") != std::string::npos ||
              err.str().find("PT_ServerLog") != std::string::npos)
      << err.str();
}

TEST_F(Driver, TwoClientsPlayOneServerInTurn) {
  localserver::LocalServer server;
  ASSERT_TRUE(server.start());
  for (const char* home : {"first", "second"}) {
    const integration::ChildResult r = Child({"--server", server.base_url()}, dir / home);
    ASSERT_TRUE(r.exited) << home << "\n" << r.out << r.err;
    EXPECT_EQ(r.status, 0) << home << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find("game: started"), std::string::npos) << home << "\n" << r.out;
  }
}

TEST_F(Driver, EarlyFailuresExitAtOnceWithAMessage) {
  const fs::path file = dir / "a-file";
  std::ofstream(file) << "not a folder";
  fs::create_directories(dir / "corrupt/data");
  std::ofstream(dir / "corrupt/data/settings.db") << "this is not a database file, not at all";
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* said;
  } cases[] = {
      {{"--data-dir", file.string()}, 1, "cannot use the data folder"},
      // A settings file that is not a database is moved aside and the client starts afresh
      // (it would otherwise refuse every start until a person deleted it).
      {{"--data-dir", (dir / "corrupt").string()}, 0, "moved aside"},
      {{"--data-dir=" + (dir / "home").string(), "--script", dir.string()}, 2, "is a folder"},
      {{"--fast=yes"}, 2, "--fast takes no value"},
      {{"--server", "localhost:1"}, 2, "--server needs an http:// or https:// address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    const integration::ChildResult r = integration::RunChild(kGameclient, c.args, std::chrono::seconds(10));
    ASSERT_TRUE(r.exited) << "still running at the deadline\n" << r.out << r.err;
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
  }
}

TEST_F(Driver, UnreachableServerFailsWithinFiveSecondsWithItsReason) {
  const integration::ChildResult r = integration::RunChild(
      kGameclient, {"--server", "http://127.0.0.1:1", "--data-dir", (dir / "home").string()}, std::chrono::seconds(5));
  ASSERT_TRUE(r.exited) << "still running after 5 s\n" << r.out << r.err;
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("start-up: stopped:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("http://127.0.0.1:1/login/Server.aspx failed:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("onnect"), std::string::npos) << r.err;  // the connection's own reason
  EXPECT_NE(r.out.find("--- tree"), std::string::npos) << r.out;
}

TEST(DriverProgram, PrintsItsVersion) {
  const integration::ChildResult r = integration::RunChild(kGameclient, {"--version"}, std::chrono::seconds(10));
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, driver::VersionText() + "\n");
}

}  // namespace
