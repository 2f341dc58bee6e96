// gameclient's run against the embedded local server, as `make run` does it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"

namespace {

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("gc-driver-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    options.data_dir = dir.string();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int Run(std::string* text) {
    std::stringstream out, in;
    const int code = driver::Run(options, out, in);
    *text = out.str();
    return code;
  }

  std::filesystem::path dir;
  driver::Options options;
};

TEST_F(Driver, PlaysTheTitleRoadToTheStartOfTheGameAndDumpsTheTree) {
  std::string text;
  EXPECT_EQ(Run(&text), 0) << text;
  EXPECT_NE(text.find("local server: http://127.0.0.1:"), std::string::npos) << text;
  for (const char* step : {"touch: title screen", "touch: AgreeOK", "touch: sign in",
                           "signed in as local-user, server local2", "touch: download content",
                           "start-up: the game started"}) {
    EXPECT_NE(text.find(step), std::string::npos) << step << "\n" << text;
  }
  EXPECT_NE(text.find("--- tree\n\"[DontDestroy]Managers\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\"GameManager\"\n"), std::string::npos) << text;

  // The next start: terms, sign-in method and content are remembered.
  EXPECT_EQ(Run(&text), 0) << text;
  EXPECT_EQ(text.find("touch: AgreeOK"), std::string::npos) << text;
  EXPECT_EQ(text.find("touch: sign in"), std::string::npos) << text;
  EXPECT_EQ(text.find("touch: download content"), std::string::npos) << text;
  EXPECT_NE(text.find("start-up: the game started"), std::string::npos) << text;
}

TEST_F(Driver, ScriptDrivesTheTitleInstead) {
  const std::string script = dir.string() + ".script";
  std::ofstream(script) << "wait 0.1\ntouch Nowhere/At all\nback\ndump\nquit\ndump\n";
  options.script = script;
  std::string text;
  EXPECT_EQ(Run(&text), 0) << text;
  std::filesystem::remove(script);
  EXPECT_NE(text.find("touch: no object at \"Nowhere/At all\""), std::string::npos) << text;
  EXPECT_EQ(text.find("touch: title screen"), std::string::npos) << text;
  // One dump from the script (quit ends it before the second) and the closing one.
  size_t dumps = 0;
  for (size_t at = text.find("\"[DontDestroy]Managers\""); at != std::string::npos;
       at = text.find("\"[DontDestroy]Managers\"", at + 1)) {
    ++dumps;
  }
  EXPECT_EQ(dumps, 2u) << text;
}

TEST_F(Driver, UnreachableServerStopsWithAMessage) {
  options.server = "http://127.0.0.1:1";
  options.step_limit_seconds = 2;
  std::string text;
  EXPECT_EQ(Run(&text), 1);
  EXPECT_NE(text.find("start-up: stopped:"), std::string::npos) << text;
}

TEST(DriverOptions, AreCheckedStrictly) {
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
