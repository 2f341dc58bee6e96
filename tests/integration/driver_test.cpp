// gameclient's run against the embedded local server, as `make run` does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"

namespace {

std::filesystem::path FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             (name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(Driver, StartsTheLocalServerLoadsTheGameDataAndDumpsTheTree) {
  const auto dir = FreshDir("gc-driver");
  std::ofstream(dir.string() + ".script") << "wait 0.1\nback\ndump\nquit\n";
  driver::Options options;
  options.data_dir = dir.string();
  options.script = dir.string() + ".script";
  std::stringstream out, in;
  const int code = driver::Run(options, out, in);
  const std::string text = out.str();
  EXPECT_EQ(code, 0) << text;
  EXPECT_NE(text.find("local server: http://127.0.0.1:"), std::string::npos) << text;
  EXPECT_NE(text.find("game data: 114 tables"), std::string::npos) << text;
  EXPECT_NE(text.find("--- tree\n\"[DontDestroy]Managers\"\n  \"FileManager\"\n"),
            std::string::npos)
      << text;

  // A second run finds the text bundle in the cache and gets as far.
  std::stringstream again;
  EXPECT_EQ(driver::Run(options, again, in), 0) << again.str();
  std::filesystem::remove_all(dir);
  std::filesystem::remove(dir.string() + ".script");
}

TEST(Driver, UnreachableServerStopsWithAMessage) {
  const auto dir = FreshDir("gc-driver-down");
  driver::Options options;
  options.data_dir = dir.string();
  options.server = "http://127.0.0.1:1";
  std::stringstream out, in;
  EXPECT_EQ(driver::Run(options, out, in), 1);
  EXPECT_NE(out.str().find("content server:"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("start-up: stopped"), std::string::npos) << out.str();
  std::filesystem::remove_all(dir);
}

TEST(Driver, OptionsAreCheckedStrictly) {
  driver::Options options;
  std::string error;
  EXPECT_TRUE(driver::ParseOptions({"--server", "http://h", "--interactive"}, &options, &error));
  EXPECT_EQ(options.server, "http://h");
  EXPECT_TRUE(options.interactive);
  EXPECT_FALSE(driver::ParseOptions({"--data-dir"}, &options, &error));
  EXPECT_EQ(error, "--data-dir needs a value");
  EXPECT_FALSE(driver::ParseOptions({"--fast"}, &options, &error));
  EXPECT_EQ(error, "unknown option --fast");
}

}  // namespace
