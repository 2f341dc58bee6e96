// The client with its view against the embedded local server: the interactive prompt read
// while the game runs, and a script's touch of a lobby button under the start girl choice
// failing as a player's finger would, naming the choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"

namespace {

namespace fs = std::filesystem;

class ViewDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gc-view-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.data_dir = (dir / "home").string();
    options.fast = true;
    options.tree = false;
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  driver::Options options;
  std::ostringstream out, err;
};

TEST_F(ViewDriver, TheInteractivePromptRunsWithTheViewOpenUntilItsInputEnds) {
  options.interactive = true;
  options.view_port = 0;
  std::istringstream in("expect UI Root/Title/Sprite\ntouch UI Root/Title/Sprite\nquit\n");
  ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("view: http://127.0.0.1:"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("touch: UI Root/Title/Sprite"), std::string::npos) << out.str();
}

TEST_F(ViewDriver, AScriptsTouchUnderTheStartGirlChoiceFailsNamingIt) {
  std::ifstream opening(std::string(GC_SOURCE_DIR) + "/tests/view/choice_girl_open.txt");
  std::stringstream script;
  script << opening.rdbuf() << "touch UI Root/base/Lobby/ExitButton\n";
  const fs::path file = dir / "script.txt";
  std::ofstream(file) << script.str();
  options.script = file.string();
  std::istringstream in;
  EXPECT_EQ(driver::Run(options, out, err, in), 1) << out.str() << err.str();
  EXPECT_NE(err.str().find("touch: \"UI Root/base/Lobby/ExitButton\" is covered by \"UI Root/base/ChoiceGirl\", a "
                           "shown popup's blocking background"),
            std::string::npos)
      << err.str();
}

}  // namespace
