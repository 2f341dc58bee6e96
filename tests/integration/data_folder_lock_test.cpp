// One client a data folder: a second one on a folder in use exits at once, saying which
// folder and who holds it, and the first plays on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "running_program.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondClientOnAFolderInUseExitsAndTheFirstPlaysOn) {
  const fs::path root = fs::temp_directory_path() / ("gc-lock-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path home = root / "home";
  const fs::path script = root / "stay.txt";
  // Real time, so the first client holds the folder while the second one starts.
  std::ofstream(script) << "expect UI Root/Title/Sprite\nwait 3\nexpect UI Root/Title/Sprite\n";
  const std::string program = std::string(GC_BINARY_DIR) + "/app/gameclient";
  const std::vector<std::string> args{"--data-dir", home.string(), "--script", script.string(), "--no-tree"};
  const std::vector<std::string> env{"HOME=" + root.string(), "PATH=/usr/bin:/bin"};

  integration::RunningProgram first(program, args, env);
  ASSERT_TRUE(first.LineAfter("local server: ")) << first.text();

  integration::RunningProgram second(program, args, env);
  EXPECT_EQ(second.ExitStatus(), std::optional<int>(1)) << second.text();
  EXPECT_NE(second.text().find("gameclient: the data folder " + home.string() + " is in use by pid "),
            std::string::npos)
      << second.text();
  EXPECT_NE(second.text().find(" gameclient"), std::string::npos);
  EXPECT_EQ(second.text().find("local server: "), std::string::npos) << "the second one started anyway";

  EXPECT_EQ(first.ExitStatus(), std::optional<int>(0)) << first.text();
  // Once the first has ended, the folder is free again.
  integration::RunningProgram third(program, args, env);
  EXPECT_EQ(third.ExitStatus(), std::optional<int>(0)) << third.text();
  fs::remove_all(root);
}

}  // namespace
