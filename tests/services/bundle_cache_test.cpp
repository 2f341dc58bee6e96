/*
 * Checks the life of a downloaded bundle in the cache: fetch, verification, storage, reopening and
 * removal. A test scripts a reply for a URL, starts a fetch and then polls the HTTP client, after
 * which the outcome must have arrived. The listed size and digest decide whether the bytes are
 * accepted, both on download and when a stored file is opened. Temporary files belong in
 * "bundles.tmp" and accepted ones under "bundles", so the tests also look at the disk.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/bundle_cache.h"
#include "engine/services/scripted_http.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
namespace fs = std::filesystem;
using test_support::make_zip;

namespace {

const std::string kUrl = "https://cdn.test/Android/resources/texture/classicon.assetbundle";
const std::string kName = "texture/classicon.assetbundle";

class BundleCacheTest : public testing::Test {
 protected:
  // Declaration order matters: the cache is built from the folder and the client, so it must come
  // after them, and it is destroyed before them.
  test_support::TempDir dir;
  es::ScriptedHttpClient http;
  es::BundleCache cache{dir.path(), http};

  // Fetches `served` as a bundle that should have `wanted` bytes; gives the outcome.
  es::Status fetch(const std::string& served, const std::string& wanted,
                   std::optional<std::int64_t> size_override = std::nullopt) {
    // The reply carries `served`, but the digest and default size come from `wanted`. Passing
    // different strings imitates a bad download, and `size_override` makes only the listed size
    // wrong.
    http.reply(kUrl, es::ScriptedReply::text(served));
    return fetch_as(wanted, size_override.value_or(static_cast<std::int64_t>(wanted.size())));
  }
  es::Status fetch_as(const std::string& wanted, std::int64_t size) {
    // Left empty until the callback runs, which tells a callback that never came from one that
    // reported an error.
    std::optional<es::Status> outcome;
    auto id = cache.fetch({kUrl, kName, es::digest_of(wanted), size},
                          [&](es::Status st) { outcome = std::move(st); });
    // A refused fetch reports through its return value, so there is no callback to wait for.
    if (!id) return id.error();
    // The callback writes to a local of this function, so the poll has to happen before returning.
    http.poll();
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(es::make_error(es::ErrorKind::Internal, "no callback"));
  }
  static std::int64_t Size(const std::string& bytes) { return static_cast<std::int64_t>(bytes.size()); }
  std::size_t files_in(const fs::path& p) {
    // The directory iterator would throw on a missing path; a folder that does not exist counts as
    // empty. Subfolders are counted along with files.
    if (!fs::exists(p)) return 0;
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(p),
                                                  fs::recursive_directory_iterator()));
  }
};

TEST_F(BundleCacheTest, GoodFetchIsCachedAndOpens) {
  const std::string zip = make_zip({{"ClassIcon_01.png", test_support::png_header(64, 32)}});
  ASSERT_FALSE(cache.is_cached(kName, es::digest_of(zip)));
  es::Status st = fetch(zip, zip);
  ASSERT_TRUE(st) << st.error().message;
  EXPECT_TRUE(cache.is_cached(kName, es::digest_of(zip)));
  EXPECT_FALSE(cache.is_fetching(kName));
  auto bundle = cache.open(kName, es::digest_of(zip), Size(zip));
  ASSERT_TRUE(bundle) << bundle.error().message;
  auto tex = bundle.value()->texture("classicon_01");
  ASSERT_TRUE(tex) << tex.error().message;
  EXPECT_EQ(tex.value().width, 64u);
  EXPECT_EQ(tex.value().height, 32u);
  // A successful fetch leaves nothing behind in the temporary folder either.
  EXPECT_EQ(files_in(dir.path() / "bundles.tmp"), 0u);
}

TEST_F(BundleCacheTest, NewVersionReplacesTheOldOnlyWhenItChecksOut) {
  const std::string v1 = make_zip({{"a.txt", "one"}});
  const std::string v2 = make_zip({{"a.txt", "two"}});
  ASSERT_TRUE(fetch(v1, v1));

  // Each case breaks one thing. "corrupt bytes" keeps the right length, so only the digest can
  // expose it, while "shorter than listed" serves bytes with the right digest, so only the size
  // can. Transport and status errors keep their own kind instead of becoming Corrupt.
  struct Case {
    const char* what;
    es::ScriptedReply reply;
    std::int64_t size;
    es::ErrorKind kind;
  } cases[] = {
      {"corrupt bytes", es::ScriptedReply::text(v2.substr(0, v2.size() - 1) + "x"),
       static_cast<std::int64_t>(v2.size()), es::ErrorKind::Corrupt},
      {"shorter than listed", es::ScriptedReply::text(v2), static_cast<std::int64_t>(v2.size()) + 1,
       es::ErrorKind::Corrupt},
      {"longer than listed", es::ScriptedReply::text(v2 + "tail"),
       static_cast<std::int64_t>(v2.size()), es::ErrorKind::Corrupt},
      {"interrupted", es::ScriptedReply::failure(es::ErrorKind::Connect, "reset"),
       static_cast<std::int64_t>(v2.size()), es::ErrorKind::Connect},
      {"error status", es::ScriptedReply::text("gone", 404), static_cast<std::int64_t>(v2.size()),
       es::ErrorKind::HttpStatus},
  };
  for (auto& c : cases) {
    http.reply(kUrl, c.reply);
    es::Status st = fetch_as(v2, c.size);
    ASSERT_FALSE(st) << c.what;
    EXPECT_EQ(st.error().kind, c.kind) << c.what << ": " << st.error().message;
    // After every failure the first version must still be there and the second must not, so a
    // replacement may happen only once the new bytes are verified.
    EXPECT_TRUE(cache.is_cached(kName, es::digest_of(v1))) << c.what;
    EXPECT_FALSE(cache.is_cached(kName, es::digest_of(v2))) << c.what;
    EXPECT_EQ(files_in(dir.path() / "bundles.tmp"), 0u) << c.what;
  }
  auto old = cache.open(kName, es::digest_of(v1), Size(v1));
  ASSERT_TRUE(old);
  EXPECT_EQ(old.value()->text("a").value().text, "one");

  ASSERT_TRUE(fetch(v2, v2));
  // The cache holds one version per name: storing the second drops the first.
  EXPECT_FALSE(cache.is_cached(kName, es::digest_of(v1)));
  auto fresh = cache.open(kName, es::digest_of(v2), Size(v2));
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh.value()->text("a").value().text, "two");
}

TEST_F(BundleCacheTest, NamesThatLeaveTheCacheAreRefused) {
  // A name becomes a path below the cache folder. Refused are parent steps, absolute paths,
  // backslashes, colons, empty or "." segments, spaces, control characters and non-ASCII bytes.
  const char* bad[] = {"",           "../x.assetbundle", "a/../../x",      "/etc/passwd",
                       "a\\b",       "http://evil/x",    "file:x",         "C:x",
                       "a//b",       "a/",               ".",              "a/./b",
                       "..",         "a b",              "x\n",            "caf\xc3\xa9"};
  // The digest and the size of 1 used below agree with each other, so the name alone is the reason
  // for each refusal.
  const es::Digest d = es::digest_of("x");
  for (const char* name : bad) {
    es::Status st = es::BundleCache::check_name(name);
    EXPECT_FALSE(st) << "accepted: " << name;
    auto id = cache.fetch({kUrl, name, d, 1}, [](es::Status) {});
    ASSERT_FALSE(id) << name;
    EXPECT_EQ(id.error().kind, es::ErrorKind::InvalidArgument);
    EXPECT_FALSE(cache.is_cached(name, d));
    EXPECT_FALSE(cache.open(name, d, 1));
    EXPECT_FALSE(cache.remove(name));
  }
  // The names were turned down before any request went out.
  EXPECT_TRUE(http.requests().empty());
  for (const char* good : {"fx.assetbundle", "texture/classicon.assetbundle", "Girl_12-a.b"}) {
    EXPECT_TRUE(es::BundleCache::check_name(good)) << good;
  }
}

// The stored file name is the last segment plus 40 bytes; the file systems take 255.
TEST_F(BundleCacheTest, LastSegmentLeavesRoomForTheStoredFileName) {
  // 215 + 40 is exactly 255, and 216 would give 256. The 40 bytes are a dot, 32 hex characters of
  // the digest and ".bundle". Only the last segment counts, so the "texture/" in front does not
  // use up room.
  const std::string longest = "texture/" + std::string(215, 'a');
  EXPECT_FALSE(es::BundleCache::check_name("texture/" + std::string(216, 'a')));
  EXPECT_FALSE(es::BundleCache::check_name(std::string(230, 'a')));
  ASSERT_TRUE(es::BundleCache::check_name(longest));
  // The longest allowed name also goes through a real fetch and open, so the file system itself
  // confirms the limit.
  const std::string zip = make_zip({{"a.txt", "a"}});
  http.reply(kUrl, es::ScriptedReply::text(zip));
  std::optional<es::Status> done;
  ASSERT_TRUE(cache.fetch({kUrl, longest, es::digest_of(zip), Size(zip)}, [&](es::Status s) { done = s; }));
  http.poll();
  ASSERT_TRUE(done && *done) << (done ? done->error().message : "no callback");
  EXPECT_TRUE(cache.open(longest, es::digest_of(zip), Size(zip)));
}

TEST_F(BundleCacheTest, SecondFetchOfOneNameWhileBusyIsRefused) {
  const std::string zip = make_zip({{"a.txt", "a"}});
  http.reply(kUrl, es::ScriptedReply::text(zip));
  // The fetch stays pending until the poll, which is what makes the next one Busy. It also shows
  // that the size may be left out and the callback may be empty.
  ASSERT_TRUE(cache.fetch({kUrl, kName, es::digest_of(zip), std::nullopt}, {}));
  auto again = cache.fetch({kUrl, kName, es::digest_of(zip), std::nullopt}, {});
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().kind, es::ErrorKind::Busy);
  http.poll();
  // The refused second call must not disturb the first, which still completes.
  EXPECT_TRUE(cache.is_cached(kName, es::digest_of(zip)));
}

TEST_F(BundleCacheTest, RemoveClearAndRemoveByFileName) {
  const std::string zip = make_zip({{"a.txt", "a"}});
  const es::Digest d = es::digest_of(zip);
  ASSERT_TRUE(fetch(zip, zip));
  // Both names hold identical bytes and share a digest, so the checks below show that removal goes
  // by name and not by content.
  http.reply("u2", es::ScriptedReply::text(zip));
  std::optional<es::Status> st;
  ASSERT_TRUE(cache.fetch({"u2", "fx.assetbundle", d, std::nullopt}, [&](es::Status s) { st = s; }));
  http.poll();
  ASSERT_TRUE(st && *st);

  ASSERT_TRUE(cache.remove_by_file_name("classicon.assetbundle"));
  EXPECT_FALSE(cache.is_cached(kName, d));
  EXPECT_TRUE(cache.is_cached("fx.assetbundle", d));
  // Only a bare file name is taken here; one with a folder is refused.
  EXPECT_FALSE(cache.remove_by_file_name("texture/classicon.assetbundle"));

  ASSERT_TRUE(cache.remove("fx.assetbundle"));
  EXPECT_FALSE(cache.is_cached("fx.assetbundle", d));

  // Both bundles have been removed by now, so one is fetched again to give clear something to
  // delete.
  ASSERT_TRUE(fetch(zip, zip));
  ASSERT_TRUE(cache.clear());
  EXPECT_FALSE(cache.is_cached(kName, d));
}

TEST_F(BundleCacheTest, DamagedCachedFileIsDeletedWhenOpened) {
  const std::string zip = make_zip({{"a.txt", "a"}});
  const es::Digest d = es::digest_of(zip);
  ASSERT_TRUE(fetch(zip, zip));
  // Spells out the stored layout: the name's folders, then the last segment, the digest in hex and
  // ".bundle". A change to that layout in the cache has to be repeated here.
  const fs::path stored = dir.path() / "bundles" / "texture" / ("classicon.assetbundle." + d.hex() + ".bundle");
  ASSERT_TRUE(fs::exists(stored));
  // Damaged bytes, a short file, and a huge one: it is not read past the listed size.
  for (const std::string& bytes : {std::string("damaged"), zip.substr(0, zip.size() - 1),
                                   zip + std::string(1 << 20, 'x')}) {
    // Opening a damaged file deletes it, so every round needs a new good copy before it is
    // overwritten.
    ASSERT_TRUE(fetch(zip, zip));
    test_support::write_all(stored, bytes);
    // The name, digest and size asked for are the correct ones; only the bytes on disk differ, so
    // open has to verify them again.
    auto b = cache.open(kName, d, Size(zip));
    ASSERT_FALSE(b);
    EXPECT_EQ(b.error().kind, es::ErrorKind::Corrupt);
    EXPECT_FALSE(cache.is_cached(kName, d));
  }
}

TEST_F(BundleCacheTest, LeftoverTemporaryFilesAreRemovedAtStart) {
  fs::create_directories(dir.path() / "bundles.tmp");
  test_support::write_all(dir.path() / "bundles.tmp" / "fetch-abc", "half");
  // The fixture's own cache was built before the leftover was planted, so a second one on the same
  // folder is needed to show that construction does the cleaning.
  es::BundleCache fresh(dir.path(), http);
  EXPECT_EQ(files_in(dir.path() / "bundles.tmp"), 0u);
}

}  // namespace
