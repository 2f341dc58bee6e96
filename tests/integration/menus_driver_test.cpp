// gameclient against the embedded local server: from the lobby, each menu entry of the
// bottom bar and the profile is touched and left again; each step's screen and requests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"

namespace {

namespace fs = std::filesystem;

// A later start to the lobby: the first run (the built-in road) stored the terms, the
// sign-in and the content, so only the server is chosen again.
constexpr const char* kToTheLobby = R"(expect UI Root/Title/Sprite
touch UI Root/Title/Sprite
expect UI Root/base/SelectServer/CurrentServer/ButtonEnterServer
touch UI Root/base/SelectServer/CurrentServer/ButtonEnterServer
expect-game
# the lobby's own requests, its red-dot passes among them, are answered before the first step
wait 4
log
)";

// One step: what is pressed, the object that must then be shown, the subtree dumped, and
// the game-server requests (their log names) that the step sends, in order.
struct Step {
  std::string press;  // "back" or a path to touch
  std::string shown;
  std::string dump;
  std::vector<std::string> requests;
};

// What a return to the lobby asks for first.
const std::vector<std::string> kLobby = {"PT_Totalpacket rankingeventChecktimeEnter", "PT_Totalpacket VipStoreItemList"};

class MenusDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gc-menus-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.data_dir = (dir / "home").string();
    options.fast = true;
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  driver::Options options;
};

// The game-server request names of log lines [from, to).
std::vector<std::string> Requests(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::vector<std::string> out;
  const std::string mark = "/game/";
  for (size_t i = from; i < to && i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.find("Connect to server") == std::string::npos || l.find(mark) == std::string::npos) continue;
    const size_t open = l.rfind('(');
    if (open == std::string::npos || l.back() != ')') continue;
    const std::string name = l.substr(open + 1, l.size() - open - 2);
    if (name != "PT_checktime" && name != "PT_ServerLog") out.push_back(name);
  }
  return out;
}

// The first requests of `all` are `prefix`.
bool StartsWith(const std::vector<std::string>& all, const std::vector<std::string>& prefix) {
  return all.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), all.begin());
}

TEST_F(MenusDriver, EachMenuEntryOpensItsScreenAndGoesBack) {
  const Step steps[] = {
      {"UI Root/base/Lobby/LobbyBottom/BtnDate", "UI Root/base/Relation/Top/Close", "UI Root/base/Relation/Top", {}},
      {"UI Root/base/Relation/Top/Close", "UI Root/base/Lobby/LobbyBottom/BtnItem", "", kLobby},
      {"UI Root/base/Lobby/LobbyBottom/BtnItem", "UI Root/base/Property/Close", "UI Root/base/Lobby/Rank", {}},
      {"back", "UI Root/base/Lobby/LobbyBottom/BtnBattle", "", kLobby},
      {"UI Root/base/Lobby/LobbyBottom/BtnBattle", "UI Root/base/CombatSelect/Close", "UI Root/base/CombatSelect/Pvp", {}},
      {"UI Root/base/CombatSelect/Close", "UI Root/base/Lobby/Profile/ID", "", kLobby},
      {"UI Root/base/Lobby/Profile/ID", "UI Root/base/MyInformation/Tab/Close", "UI Root/base/MyInformation/Mystatus", {}},
      {"back", "UI Root/base/Lobby/LobbyBottom/BtnGirlFriend", "", kLobby},
      {"UI Root/base/Lobby/LobbyBottom/BtnGirlFriend", "UI Root/base/Property/Close", "", {}},
      {"UI Root/base/Property/Close", "UI Root/base/Lobby/LobbyBottom/BtnDate", "", kLobby},
  };
  std::string script = kToTheLobby;
  for (const Step& s : steps) {
    script += s.press == "back" ? "back\n" : "touch " + s.press + "\n";
    // A fast run waits a frame's length at most for a reply each frame: two seconds of
    // frames leave a loaded machine's local server time for the step's requests.
    script += "expect " + s.shown + "\nwait 2\n";
    if (!s.dump.empty()) script += "dump " + s.dump + "\n";
    script += "log\n";
  }
  const fs::path file = dir / "menus.txt";
  std::ofstream(file) << script;
  std::stringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
  out.str("");
  options.script = file.string();
  ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();

  // Every "log" prints the whole log so far: each block starts with the log's first line
  // and runs while lines are log lines.
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  const auto isLog = [](const std::string& l) {
    for (const char* level : {"debug: ", "info: ", "warning: ", "error: "}) {
      if (l.rfind(level, 0) == 0) return true;
    }
    return false;
  };
  const auto firstLog = std::find_if(lines.begin(), lines.end(), isLog);
  ASSERT_NE(firstLog, lines.end()) << out.str();
  const std::string first = *firstLog;
  std::vector<size_t> starts, lengths;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != first) continue;
    size_t end = i + 1;
    while (end < lines.size() && isLog(lines[end]) && lines[end] != first) ++end;
    starts.push_back(i);
    lengths.push_back(end - i);
  }
  ASSERT_EQ(starts.size(), std::size(steps) + 1) << out.str();
  for (size_t k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(steps[k].press);
    const std::vector<std::string> sent =
        Requests(lines, starts[k + 1] + lengths[k], starts[k + 1] + lengths[k + 1]);
    if (steps[k].requests.empty()) {
      EXPECT_TRUE(sent.empty()) << testing::PrintToString(sent);
    } else {
      EXPECT_TRUE(StartsWith(sent, steps[k].requests)) << testing::PrintToString(sent);
    }
  }
  const std::string o = out.str();
  // The battle choice keeps only the lobby's bottom bar; the inventory hides the rest.
  EXPECT_NE(o.find("\"UI Root/base/Lobby/Rank\" off"), std::string::npos) << o;
  EXPECT_NE(o.find("\"UI Root/base/CombatSelect/Pvp\" click=\"EnterPVPBasicOrTotal\""), std::string::npos) << o;
  EXPECT_NE(o.find("\"UI Root/base/Relation/Top/Close\" click=\"ChangeUIClick\""), std::string::npos) << o;
  EXPECT_NE(o.find("\"UI Root/base/MyInformation/Mystatus/Id\" label=\"ローカル花子\""), std::string::npos) << o;
}

}  // namespace
