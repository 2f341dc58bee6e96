// What the driver tells a person who meets it for the first time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"

namespace {

namespace fs = std::filesystem;

class DriverCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders;
    // anything left under the same name is removed first.
    dir = fs::temp_directory_path() / ("gc-cli-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.data_dir = (dir / "home").string();
    options.fast = true;
  }
  void TearDown() override { fs::remove_all(dir); }
  int Run(const std::string& typed = {}) {
    std::stringstream in(typed);
    // Emptied before each run, so the checks after it see that run's output alone.
    out.str("");
    err.str("");
    return driver::Run(options, out, err, in);
  }

  fs::path dir;
  driver::Options options;
  std::ostringstream out, err;
};

TEST_F(DriverCli, TheHelpAndThePromptSayThatGameTimeRunsOnlyInsideCommands) {
  EXPECT_NE(driver::Usage().find("game time runs only inside commands"), std::string::npos) << driver::Usage();
  EXPECT_NE(driver::Usage().find("--no-tree"), std::string::npos) << driver::Usage();
  options.interactive = true;
  options.tree = false;
  // The commands are typed through the input stream, and quit ends the session. Status 0 is
  // expected although the find matches nothing.
  ASSERT_EQ(Run("find Nothing At All\nquit\n"), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("game time runs only inside commands"), std::string::npos) << out.str();
  // A query that finds nothing leaves the run a success.
  EXPECT_NE(out.str().find("find: no object's name contains \"Nothing At All\""), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("--- tree"), std::string::npos) << out.str();
}

TEST_F(DriverCli, AScriptWithSeveralMistakesNamesEveryOneBeforeItStarts) {
  const fs::path script = dir / "bad.txt";
  std::ofstream(script) << "expect-game\nfly\nwait 1\ntouch\nwait soon\n";
  options.script = script.string();
  EXPECT_EQ(Run(), 2);
  for (const int line : {2, 4, 5}) {
    EXPECT_NE(err.str().find(script.string() + ":" + std::to_string(line) + ": "), std::string::npos)
        << line << "\n" << err.str();
  }
  // Empty stdout shows that not even the valid first line was run.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
