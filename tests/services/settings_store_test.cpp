/*
 * Checks the rules shared by the memory and SQLite settings stores, then what needs a file: values
 * after a reopen, values after the writer is killed, and the refusal of a file that is no
 * database. The shared tests get their store from the factory in the test parameter, while the
 * SQLite tests open files themselves. Writes are judged by the status they return; a read that
 * finds nothing of the wanted kind answers its fallback.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/services/sqlite_settings_store.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
using test_support::TempDir;

namespace {

// Records a failure and returns null instead of aborting, since ASSERT macros cannot be used in a
// function that returns a value. Callers check the pointer before using it.
std::unique_ptr<es::SqliteSettingsStore> open_store(const std::filesystem::path& file) {
  auto r = es::SqliteSettingsStore::open(file);
  EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
  return r.ok() ? std::move(r).value() : nullptr;
}

// Both stores must behave alike, so the behaviour tests run over each.
struct StoreCase {
  const char* name;
  // Receives the test's own directory, so a store backed by a file lives and dies with that test.
  std::function<std::unique_ptr<es::SettingsStore>(const TempDir&)> make;
};

// GoogleTest finds this overload by argument lookup and prints the case by name instead of dumping
// its bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class AnyStore : public testing::TestWithParam<StoreCase> {
 protected:
  // Must stay above `store`: the factory needs a finished directory, and destruction in reverse
  // order closes the store before the directory goes.
  TempDir dir;
  std::unique_ptr<es::SettingsStore> store = GetParam().make(dir);
};

TEST_P(AnyStore, KindsAreKeptApartAndMismatchesGiveTheFallback) {
  ASSERT_TRUE(store->set_int("Agree", 1));
  ASSERT_TRUE(store->set_float("volume", 0.7f));
  ASSERT_TRUE(store->set_text("guest_id", "日本語,#&"));
  EXPECT_EQ(store->get_int("Agree"), 1);
  EXPECT_FLOAT_EQ(store->get_float("volume"), 0.7f);
  EXPECT_EQ(store->get_text("guest_id"), "日本語,#&");
  // A key read as another kind answers the fallback, not a conversion.
  EXPECT_EQ(store->get_int("guest_id", -5), -5);
  EXPECT_EQ(store->get_text("Agree", "none"), "none");
  EXPECT_EQ(store->get_int("missing", 42), 42);
  // Overwriting with another kind replaces the value.
  ASSERT_TRUE(store->set_text("Agree", "yes"));
  // If the kinds had separate slots under one key, the old integer 1 would come back here instead
  // of the fallback 9.
  EXPECT_EQ(store->get_int("Agree", 9), 9);
  EXPECT_EQ(store->get_text("Agree"), "yes");
}

TEST_P(AnyStore, RemoveAndRemoveAll) {
  ASSERT_TRUE(store->set_int("a", 1));
  ASSERT_TRUE(store->set_int("b", 2));
  ASSERT_TRUE(store->remove("a"));
  // Removing a key that was never set counts as success.
  ASSERT_TRUE(store->remove("never-set"));
  EXPECT_FALSE(store->has("a"));
  EXPECT_TRUE(store->has("b"));
  ASSERT_TRUE(store->remove_all());
  EXPECT_FALSE(store->has("b"));
}

TEST_P(AnyStore, BadInputIsRefusedAndKeepsTheOldValue) {
  // The NaN and infinity cases write to this same key, so the last check would notice a refused
  // write that had still changed the value.
  ASSERT_TRUE(store->set_float("f", 1.5f));
  struct Bad {
    const char* what;
    std::function<es::Status(es::SettingsStore&)> write;
  } bad[] = {
      {"empty key int", [](auto& s) { return s.set_int("", 1); }},
      {"empty key text", [](auto& s) { return s.set_text("", "x"); }},
      {"NaN", [](auto& s) { return s.set_float("f", std::nanf("")); }},
      {"infinity", [](auto& s) { return s.set_float("f", std::numeric_limits<float>::infinity()); }},
      {"empty key remove", [](auto& s) { return s.remove(""); }},
  };
  for (const auto& b : bad) {
    es::Status st = b.write(*store);
    ASSERT_FALSE(st.ok()) << b.what;
    EXPECT_EQ(st.error().kind, es::ErrorKind::InvalidArgument) << b.what;
  }
  EXPECT_FLOAT_EQ(store->get_float("f"), 1.5f);
}

// The case name becomes the end of the test name, as in Stores/AnyStore.RemoveAndRemoveAll/sqlite,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    testing::Values(StoreCase{"memory", [](const TempDir&) -> std::unique_ptr<es::SettingsStore> {
                                return std::make_unique<es::MemorySettingsStore>();
                              }},
                    StoreCase{"sqlite", [](const TempDir& d) -> std::unique_ptr<es::SettingsStore> {
                                return open_store(d.path() / "settings.db");
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteSettingsStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  const auto file = dir.path() / "settings.db";
  {
    auto s = open_store(file);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("LoginMethod", 2));
    // The lowest 32-bit value would show a lost sign or a narrowed column.
    ASSERT_TRUE(s->set_int("min", std::numeric_limits<std::int32_t>::min()));
    ASSERT_TRUE(s->set_float("bgm", 0.25f));
    ASSERT_TRUE(s->set_text("Language", "japanese"));
    // Empty text is a stored value, not a removal: has() must still find it after the reopen.
    ASSERT_TRUE(s->set_text("empty", ""));
    ASSERT_TRUE(s->set_text("gone", "x"));
    ASSERT_TRUE(s->remove("gone"));
    ASSERT_TRUE(s->save());
  }
  auto s = open_store(file);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->get_int("LoginMethod"), 2);
  EXPECT_EQ(s->get_int("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_FLOAT_EQ(s->get_float("bgm"), 0.25f);
  EXPECT_EQ(s->get_text("Language"), "japanese");
  EXPECT_TRUE(s->has("empty"));
  EXPECT_FALSE(s->has("gone"));
}

TEST(SqliteSettingsStore, AKilledWriterKeepsEverySavedValue) {
  TempDir dir;
  const auto file = dir.path() / "settings.db";
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  // Forked before a store is opened, because an SQLite connection must not be carried across a
  // fork.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child writes until it is killed; after each saved value it tells the parent.
    ::close(pipe_fds[0]);
    auto r = es::SqliteSettingsStore::open(file);
    // _exit runs no destructors, so the child does not delete the directory the parent still uses.
    // The differing codes tell which step failed.
    if (!r.ok()) ::_exit(2);
    auto& s = *r.value();
    if (!s.set_text("kept", "before the loop")) ::_exit(3);
    for (std::int32_t i = 1;; ++i) {
      // The counter goes first, so the text can lag behind it but not lead: a kill between the two
      // may leave counter 57 and text 56.
      if (!s.set_int("counter", i) || !s.set_text("text", std::to_string(i)) || !s.save()) ::_exit(4);
      // Sent after save() has returned, so a number the parent reads stands for a round already
      // saved.
      if (::write(pipe_fds[1], &i, sizeof i) != sizeof i) ::_exit(5);
    }
  }
  ::close(pipe_fds[1]);
  // The parent has closed its own write end, so read() returns 0 if the child dies early and the
  // loop ends instead of hanging.
  std::int32_t last = 0;
  std::int32_t got = 0;
  while (last < 100 && ::read(pipe_fds[0], &got, sizeof got) == sizeof got) last = got;
  ::kill(child, SIGKILL);
  // Waiting for the child makes sure it is gone before the parent opens the file.
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(pipe_fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << WEXITSTATUS(status);
  ASSERT_GE(last, 100);

  auto s = open_store(file);
  ASSERT_TRUE(s);
  const std::int32_t counter = s->get_int("counter");
  // The child kept writing between the last read and the kill, so the file may be ahead, say 103
  // after a last read of 100.
  EXPECT_GE(counter, last);
  // The two writes of one round are separate transactions: at most one round apart.
  const int text = std::stoi(s->get_text("text", "0"));
  EXPECT_TRUE(text == counter || text == counter - 1) << counter << " vs " << text;
  EXPECT_EQ(s->get_text("kept"), "before the loop");
}

TEST(SqliteSettingsStore, AFileThatIsNotADatabaseIsReportedAndLeftAlone) {
  TempDir dir;
  const auto file = dir.path() / "settings.db";
  // Not left empty, because SQLite takes an empty file for a new database.
  const std::string garbage(4096, 'x');
  test_support::write_all(file, garbage);
  auto r = es::SqliteSettingsStore::open(file);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, es::ErrorKind::Corrupt);
  // Opening neither overwrites nor renames the file; moving it aside belongs to the level above.
  EXPECT_EQ(test_support::read_all(file), garbage);
}

}  // namespace
