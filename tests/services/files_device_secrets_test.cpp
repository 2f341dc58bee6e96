/*
 * Checks on the real file system how the root folder is chosen, how files are replaced and logs
 * kept short, and how the device id and secrets outlive the object that wrote them. Tests reopen
 * the same path to prove that state comes from disk. The kill test lets a forked child die in the
 * middle of a write, after which the parent inspects what is left and starts the services on it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/secure_store.h"
#include "engine/services/services.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
namespace fs = std::filesystem;
using test_support::TempDir;

namespace {

// Keeps the permission bits and drops the file type. If stat fails, the zeroed struct gives 0,
// which matches no mode expected here.
unsigned mode_of(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

TEST(Files, RootComesFromOptionThenEnvironmentThenHome) {
  struct Case {
    std::optional<std::string> option;
    const char* env;
    const char* home;
    fs::path expected;
  } cases[] = {
      {"/opt/a", "/env", "/home/u", "/opt/a"},
      {"", "/env", "/home/u", "/env"},
      {std::nullopt, "", "/home/u", "/home/u/.gameclient"},
      {std::nullopt, nullptr, nullptr, fs::absolute("gameclient-home")},
      {"rel/../x", nullptr, nullptr, fs::absolute("x")},
  };
  for (const auto& c : cases) {
    // Results are compared in normal form: rel/../x is taken relative to the working directory and
    // becomes x directly below it.
    EXPECT_EQ(es::choose_root(c.option, c.env, c.home), c.expected.lexically_normal())
        << c.expected;
  }
}

TEST(Files, FoldersAreCreatedOnFirstUse) {
  TempDir dir;
  es::AppFolders folders(dir.path() / "root");
  // Making the object must not touch the disk; the folders appear when they are first asked for.
  EXPECT_FALSE(fs::exists(dir.path() / "root"));
  auto data = folders.data_dir();
  auto cache = folders.cache_dir();
  ASSERT_TRUE(data && cache);
  EXPECT_TRUE(fs::is_directory(data.value()));
  EXPECT_TRUE(fs::is_directory(cache.value()));
  EXPECT_NE(data.value(), cache.value());

  // A root that is a file cannot hold folders: an error, not a throw.
  test_support::write_all(dir.path() / "file", "x");
  EXPECT_FALSE(es::AppFolders(dir.path() / "file").data_dir());
}

TEST(Files, AtomicWriteReplacesWholeFileWithTheAskedMode) {
  TempDir dir;
  // The folder sub does not exist yet, so the first write has to create it.
  const auto file = dir.path() / "sub" / "PatchList.jqx";
  ASSERT_TRUE(es::write_file_atomic(file, "old"));
  // Replacing the file must apply the new mode as well as the new content.
  ASSERT_TRUE(es::write_file_atomic(file, "new", 0600));
  EXPECT_EQ(es::read_file(file).value(), "new");
  EXPECT_EQ(mode_of(file), 0600u);
  // Counts the folder's entries: 1 means that just the target is there and no temporary file was
  // left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  // Without the flush the write is as whole and leaves no temporary file either.
  ASSERT_TRUE(es::write_file_atomic(file, "newer", 0644, es::FileSync::none));
  EXPECT_EQ(es::read_file(file).value(), "newer");
  EXPECT_EQ(mode_of(file), 0644u);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(es::read_file(dir.path() / "none").error().kind, es::ErrorKind::NotFound);
}

TEST(Files, AppendLineEmptiesAFileOnlyWhenPastTheLimit) {
  TempDir dir;
  const auto log = dir.path() / "Log" / "log.txt";
  struct Case {
    std::string before;
    std::string after;
  } cases[] = {
      {"", "x\n"},
      {"123456789\n", "123456789\nx\n"},  // exactly at the limit: kept
      {"1234567890\n", "x\n"},             // one byte past it: emptied
  };
  for (const auto& c : cases) {
    // Starts each case without a log. In the first one even the Log folder is missing, so
    // append_line must create it.
    std::filesystem::remove(log);
    if (!c.before.empty()) {
      std::filesystem::create_directories(log.parent_path());
      test_support::write_all(log, c.before);
    }
    // The size before the append decides: 10 bytes are kept and grow to 12, while 11 bytes are
    // dropped before the new line goes in.
    ASSERT_TRUE(es::append_line(log, "x", 10));
    EXPECT_EQ(test_support::read_all(log), c.after) << c.before;
  }
}

TEST(Device, IdIsStablePerInstallationAndRepairedWhenDamaged) {
  TempDir dir;
  auto first = es::load_or_create_device_id(dir.path());
  ASSERT_TRUE(first);
  EXPECT_EQ(first.value().size(), 32u);
  // The second call must read back the stored id instead of making another.
  EXPECT_EQ(es::load_or_create_device_id(dir.path()).value(), first.value());

  TempDir other;
  EXPECT_NE(es::load_or_create_device_id(other.path()).value(), first.value());

  // Content that is not an id is replaced by a new one. The last check shows that the replacement
  // was stored too, as otherwise each start would yield a different id.
  test_support::write_all(dir.path() / "device_id", "not an id");
  auto fresh = es::load_or_create_device_id(dir.path());
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh.value().size(), 32u);
  EXPECT_EQ(es::load_or_create_device_id(dir.path()).value(), fresh.value());
}

TEST(Device, RequestsAreRecorded) {
  es::Device device("0123456789abcdef0123456789abcdef");
  device.open_url("market://details?id=game");
  device.set_screen_sleep(false);
  device.quit();
  EXPECT_EQ(device.opened_urls(), std::vector<std::string>{"market://details?id=game"});
  EXPECT_FALSE(device.screen_sleep());
  EXPECT_TRUE(device.quit_requested());
}

// Gives each test a private folder. The file member must stay below dir, because its initializer
// uses dir.
class SecureFile : public testing::Test {
 protected:
  TempDir dir;
  fs::path file = dir.path() / "secrets";
  // Returns null after recording the failure, so a test can stop on the null before using the
  // store.
  std::unique_ptr<es::FileSecureStore> open() {
    auto r = es::FileSecureStore::open(file);
    EXPECT_TRUE(r) << (r ? "" : r.error().message);
    return r ? std::move(r).value() : nullptr;
  }
};

TEST_F(SecureFile, SecretsSurviveReopenInAnOwnerOnlyFile) {
  {
    // The inner scope destroys this store before the second one opens, so the values read later
    // come from the file.
    auto s = open();
    ASSERT_TRUE(s->set("guest_id", "g-123"));
    ASSERT_TRUE(s->set("authkey", "k"));
    ASSERT_TRUE(s->remove("authkey"));
  }
  EXPECT_EQ(mode_of(file), 0600u);
  auto s = open();
  EXPECT_EQ(s->get("guest_id"), "g-123");
  EXPECT_FALSE(s->get("authkey"));
  EXPECT_FALSE(s->set("", "x"));
}

TEST_F(SecureFile, WidePermissionsAreNarrowed) {
  // The temporary store is gone at the end of this statement, before the mode is widened. The next
  // open has to narrow it again without losing the value.
  open()->set("guest_id", "g");
  ::chmod(file.c_str(), 0644);
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(s->get("guest_id"), "g");
}

TEST_F(SecureFile, DamagedFileOrLinkIsRefusedAndLeftUntouched) {
  test_support::write_all(file, "{not json");
  auto damaged = es::FileSecureStore::open(file);
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().kind, es::ErrorKind::Corrupt);
  // A refused file must keep its bytes, so that opening it does not wipe out what might still be
  // recovered.
  EXPECT_EQ(test_support::read_all(file), "{not json");

  const auto target = dir.path() / "elsewhere";
  // The target holds well-formed JSON, so the refusal below is about the link and not about
  // damaged content.
  test_support::write_all(target, "{}");
  const auto link = dir.path() / "linked";
  fs::create_symlink(target, link);
  EXPECT_FALSE(es::FileSecureStore::open(link));
}

// A write killed between its temporary file and the rename (here by the file size limit, as
// deterministic as a kill can be) leaves its secrets behind; the next start removes them.
TEST(SecureFileStart, RemovesWhatAKilledWriteLeftAndNothingElse) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path store = data / "store";
  ASSERT_TRUE(es::FileSecureStore::open(store).value()->set("store.key", "the old key"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto opened = es::FileSecureStore::open(store);
    // The child leaves through _exit, which skips the exit handlers and buffered output inherited
    // from the test process. The codes 2, 3 and 4 tell the steps apart.
    if (!opened) ::_exit(2);
    ::signal(SIGXFSZ, SIG_DFL);
    // Growing a file past 64 bytes raises SIGXFSZ, whose default action ends the child while it
    // writes the 4096-byte value. The limit is set after opening, so just the write meets it.
    const rlimit small{64, 64};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(3);
    static_cast<void>(opened.value()->set("store.key", std::string(4096, 'k')));
    ::_exit(4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Death by another signal or a normal exit would mean that the write was not interrupted as
  // planned, and the checks below would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the child ended with " << status;
  const auto temporaries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      // Exactly six characters must follow store.tmp, 15 in all. Of the names kept below,
      // store.tmp.bak has 13 and store.tmpABCDEFG has 16, and the other two begin differently.
      if (name.starts_with("store.tmp") && name.size() == std::string("store.tmpXXXXXX").size()) names.push_back(name);
    }
    return names;
  };
  ASSERT_EQ(temporaries().size(), 1u) << "the killed write left no temporary file";
  // Names that only look alike are another program's business.
  for (const char* keep : {"store.tmp.bak", "store.tmpABCDEFG", "settings.db.tmpABCDEF", "xstore.tmpABCDEF"}) {
    test_support::write_all(data / keep, "kept");
  }

  // The removal is part of starting the services; the store lies in the data folder below the path
  // passed here.
  auto services = es::open_device_services(dir.path());
  ASSERT_TRUE(services) << services.error().message;
  EXPECT_TRUE(temporaries().empty());
  for (const char* keep : {"store.tmp.bak", "store.tmpABCDEFG", "settings.db.tmpABCDEF", "xstore.tmpABCDEF"}) {
    EXPECT_TRUE(fs::exists(data / keep)) << keep;
  }
  // The killed write never reached its rename, so the value from before the fork is still in
  // place.
  EXPECT_EQ(es::FileSecureStore::open(store).value()->get("store.key"), "the old key");
}

TEST(MemorySecureStore, KeepsValues) {
  // The in-memory store follows the same contract for set, get and remove, so it can stand in for
  // the file in tests.
  es::MemorySecureStore s;
  ASSERT_TRUE(s.set("authkey", "abc"));
  EXPECT_EQ(s.get("authkey"), "abc");
  ASSERT_TRUE(s.remove("authkey"));
  EXPECT_FALSE(s.get("authkey"));
}

}  // namespace
