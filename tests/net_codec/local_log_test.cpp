/*
 * Checks, in a real temporary folder, how log lines are stamped and the log file restarted, and
 * how the client id is read from a file. The fixture points the static data path at the test's own
 * folder and fixes the log's clock, so that paths and contents can be compared exactly.
 */
#include "game/net/local_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "game/net/app_paths.h"
#include "game/net/file_manager.h"
#include "support/clean_statics_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class DataFolder : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    // The process id and test name keep test processes running side by side out of one another's
    // folders.
    dir =
        fs::temp_directory_path() /
        ("gc_log_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    AppPaths::persistentDataPath = dir.string();
    LocalLog::SetClock([] { return LocalLog::LocalTime{2026, 3, 7, 15, 4, 5}; });
  }
  void TearDown() override {
    CleanStaticsFixture::TearDown();
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(DataFolder, LogLinesCarryASortableTime) {
  EXPECT_EQ(LocalLog::LogPath(), dir.string() + "/Log/log.txt");
  ASSERT_TRUE(LocalLog::localLog("first"));
  // This time is earlier than the first, so the expected text shows that lines keep their order of
  // writing and that 9 is padded to 09.
  LocalLog::SetClock([] { return LocalLog::LocalTime{2026, 3, 7, 9, 0, 0}; });
  ASSERT_TRUE(LocalLog::localLog("second"));
  EXPECT_EQ(ReadAll(LocalLog::LogPath()), "20260307 15:04:05 first\n20260307 09:00:00 second\n");
}

TEST_F(DataFolder, LogStartsAnewPastItsLimit) {
  fs::create_directories(LocalLog::directory());
  for (long size : {LocalLog::kMaxBytes, LocalLog::kMaxBytes + 1}) {
    std::ofstream(LocalLog::LogPath(), std::ios::binary | std::ios::trunc)
        << std::string(size, 'x');
    ASSERT_TRUE(LocalLog::localLog("m"));
    // At exactly kMaxBytes the old content stays; with one byte more it is dropped. The 20 bytes
    // are the 18 of "20260307 15:04:05 ", the "m" and the newline.
    const auto expected = size > LocalLog::kMaxBytes ? 0 : size;
    EXPECT_EQ(fs::file_size(LocalLog::LogPath()), static_cast<uintmax_t>(expected) + 20) << size;
  }
}

TEST_F(DataFolder, LogReportsAFolderItCannotWrite) {
  std::ofstream(dir / "file") << "x";
  // A regular file now stands where the data folder should be, so no Log folder can be made
  // beneath it.
  AppPaths::persistentDataPath = (dir / "file").string();
  EXPECT_FALSE(LocalLog::localLog("lost"));
}

TEST_F(DataFolder, IdentityLoadsTheFirstWordOfTheFile) {
  FileManager::id = "kept";
  FileManager::Init();
  EXPECT_EQ(FileManager::GetClientID(), "kept");
  // A missing file leaves the id as it was instead of emptying it.
  FileManager::LoadData("/missing.txt");
  EXPECT_EQ(FileManager::id, "kept");
  std::ofstream(dir / "user.txt") << "u123 rest of line\r\nsecond\n";
  FileManager::LoadData("/user.txt");
  EXPECT_EQ(FileManager::id, "u123");
  FileManager::id.clear();
}

}  // namespace
