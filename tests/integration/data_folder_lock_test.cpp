// One client a data folder: a second one on a folder in use exits at once, saying which
// folder and who holds it, and the first plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "child_process.h"
#include "support/harness/services_fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(DataFolderLock, ASecondClientOnAFolderInUseExitsAndTheFirstPlaysOn) {
  const test_support::TempDir dir;
  const fs::path& root = dir.path();
  const fs::path home = root / "home";
  const fs::path script = root / "stay.txt";
  // Real time, so the first client holds the folder while the second one starts.
  std::ofstream(script) << "expect UI Root/Title/Sprite\nwait 3\nexpect UI Root/Title/Sprite\n";
  const std::string program = std::string(GC_BINARY_DIR) + "/app/gameclient";
  const std::vector<std::string> args{"--data-dir", home.string(), "--script", script.string(), "--no-tree"};
  const std::vector<std::string> env{"HOME=" + root.string(), "PATH=/usr/bin:/bin"};

  integration::LiveChild first(program, args, env);
  ASSERT_TRUE(first.WaitForOut("local server: ", 20s)) << first.out() << first.err();

  integration::LiveChild second(program, args, env);
  EXPECT_EQ(second.WaitForExit(20s), std::optional<int>(1)) << second.err();
  EXPECT_NE(second.err().find("gameclient: the data folder " + home.string() + " is in use by pid "),
            std::string::npos)
      << second.err();
  EXPECT_NE(second.err().find(" gameclient"), std::string::npos);
  EXPECT_EQ(second.out().find("local server: "), std::string::npos) << "the second one started anyway";

  EXPECT_EQ(first.WaitForExit(30s), std::optional<int>(0)) << first.err();
  // Once the first has ended, the folder is free again.
  integration::LiveChild third(program, args, env);
  EXPECT_EQ(third.WaitForExit(30s), std::optional<int>(0)) << third.err();
}

}  // namespace
