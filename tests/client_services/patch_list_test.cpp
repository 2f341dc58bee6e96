/*
 * Checks how patch lists are parsed, compared with a server's list, changed and saved, along with
 * the small version and delete-list formats. An update runs from the server text through
 * GetUpdateList, which returns the entries to download and leaves the current ones in the list
 * itself. Whether a bundle is current depends on the bundle cache, so those tests first fill it
 * with CacheBundle. The saved files live in the patch environment that the fixture installs for
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/client/patch_list.h"

using eng::services::Digest;

namespace {

// Reads names in the map's own order, so the comparisons below check order as well as content.
std::vector<std::string> Names(const PatchDataMap& map) {
  std::vector<std::string> out;
  for (const auto& e : map) out.push_back(e->name());
  return out;
}

class PatchListTest : public ContentFixture {};

TEST_F(PatchListTest, SortByFileSizeIsStable) {
  PatchList list;
  // a30 and c30 tie at 30 bytes and must keep the order they were added in, while b10 moves to the
  // front.
  list.AddData(std::make_shared<PatchData>("a30", FakeDigest(1), 30));
  list.AddData(std::make_shared<PatchData>("b10", FakeDigest(2), 10));
  list.AddData(std::make_shared<PatchData>("c30", FakeDigest(3), 30));
  list.SortByFileSize();
  EXPECT_EQ(Names(*list.datas()), (std::vector<std::string>{"b10", "a30", "c30"}));
}

TEST_F(PatchListTest, ReadingAListText) {
  const std::string good = Entry("fx.assetbundle", FakeDigest(1), 7);
  struct Case {
    const char* name;
    std::string text;
    // An empty vector is different from none: it means the text was accepted and the map exists
    // without entries.
    std::optional<std::vector<std::string>> want;  // none: the list has no map
    const char* errorLog;
  };
  // One bad entry rejects the whole list, even next to a good one. Names are checked as paths,
  // because a name also places a bundle in the cache. A valid root without Datas, even an array,
  // gives an empty map, while an empty text gives no map and is expected to log nothing.
  const std::vector<Case> cases = {
      {"empty text", "", std::nullopt, nullptr},
      {"not JSON", "Datas", std::nullopt, "malformed JSON"},
      {"no Datas", R"({"Other":[]})", std::vector<std::string>{}, nullptr},
      {"root is an array", "[1]", std::vector<std::string>{}, nullptr},
      {"two entries", ListText({good, Entry("texture/classicon.assetbundle", FakeDigest(2))}),
       std::vector<std::string>{"fx.assetbundle", "texture/classicon.assetbundle"}, nullptr},
      {"element not an object", ListText({good, "3"}), std::nullopt, "not an object"},
      {"entry without a name", ListText({R"({"Hash":")" + FakeDigest(1).hex() + R"(","Size":1})"}),
       std::nullopt, "no \"Name\""},
      {"repeated name", ListText({good, good}), std::nullopt, "listed twice"},
      {"name leaves the cache", ListText({Entry("../../etc/passwd", FakeDigest(1))}), std::nullopt,
       "dot segment"},
      {"absolute name", ListText({Entry("/tmp/x.assetbundle", FakeDigest(1))}), std::nullopt,
       "absolute path"},
      {"hash not hex", ListText({R"({"Name":"a","Hash":"xyz","Size":1})"}), std::nullopt,
       "not 32 hex digits"},
      {"negative size", ListText({Entry("a", FakeDigest(1), -5)}), std::nullopt, "negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected message is announced before the constructor runs, since parsing happens there.
    if (c.errorLog) expect_error_log(c.errorLog);
    PatchList list(c.text);
    ASSERT_EQ(list.datas().has_value(), c.want.has_value());
    if (c.want) {
      EXPECT_EQ(Names(*list.datas()), *c.want);
    }
  }
}

TEST_F(PatchListTest, SizeThatIsNotAnIntegerReadsAsZero) {
  // Entry a has a string for its size and b has no size at all; both stay in the list with size 0,
  // unlike a negative size, which rejects the list.
  PatchList list(ListText({R"({"Name":"a","Hash":")" + FakeDigest(1).hex() + R"(","Size":"big"})",
                           R"({"Name":"b","Hash":")" + FakeDigest(1).hex() + R"("})"}));
  ASSERT_TRUE(list.datas());
  EXPECT_EQ(list.FindDataWithAssetFileName("a")->size(), 0);
  EXPECT_EQ(list.FindDataWithAssetFileName("b")->size(), 0);
  EXPECT_EQ(list.FindDataWithAssetFileName("c"), nullptr);
}

// An installation stopped before it wrote its local list (killed mid-download) keeps
// what it fetched: the cache holds those bundles under their digests.
TEST_F(PatchListTest, WithoutALocalListTheCacheStillDecidesWhatIsCurrent) {
  // fx is really in the cache under the digest the server will name, while npc below has a made-up
  // digest that no cached bundle matches.
  const Digest cached = CacheBundle("fx.assetbundle", {{"DateEffect.json", "{}"}});
  PatchList list;
  // This entry is not in the server's list, so the update must drop it.
  list.AddData(std::make_shared<PatchData>("old.assetbundle", FakeDigest(9), 1));
  auto update = list.GetUpdateList("http://c/Android/resources",
                                   ListText({Entry("fx.assetbundle", cached), Entry("npc.assetbundle", FakeDigest(2))}));
  ASSERT_TRUE(update);
  // The two results split the server's list: npc is returned for download with its address built
  // from the base and its name, and fx stays in the list as current.
  EXPECT_EQ(Names(*update), (std::vector<std::string>{"npc.assetbundle"}));
  EXPECT_EQ(update->Find("npc.assetbundle")->url(), "http://c/Android/resources/npc.assetbundle");
  EXPECT_EQ(Names(*list.datas()), (std::vector<std::string>{"fx.assetbundle"}));
}

TEST_F(PatchListTest, WithALocalListTheCacheDecidesWhatIsCurrent) {
  const Digest fx = CacheBundle("fx.assetbundle", {{"DateEffect.json", "{}"}});
  // The old npc bundle stays in the cache, but under its old digest, so it does not satisfy the
  // server's new one.
  const Digest npcOld = CacheBundle("npc.assetbundle", {{"FriendNPC.png", "old"}});
  struct Case {
    const char* name;
    std::string local;
    std::vector<std::string> wantDownload;
    std::vector<std::string> wantCurrent;  // the list's map afterwards
    const char* errorLog;
  };
  // The local list names only npc, with its old hash; the server changed npc's hash.
  const std::string server = ListText({Entry("fx.assetbundle", fx), Entry("npc.assetbundle", FakeDigest(7))});
  // Kept in a named string because the case table stores only a pointer to its characters, which
  // must stay valid until the loop ends.
  const std::string brokenLog = std::string(kLocalPatchListFile) + " cannot be read: malformed JSON";
  // The three local lists lead to one result. fx is current though none of them names it, because
  // its digest is cached; npc is fetched again because FakeDigest(7) is not.
  const std::vector<Case> cases = {
      {"readable local list", ListText({Entry("npc.assetbundle", npcOld)}), {"npc.assetbundle"},
       {"fx.assetbundle"}, nullptr},
      {"empty object", "{}", {"npc.assetbundle"}, {"fx.assetbundle"}, nullptr},
      // A corrupt list names its file, and the cache still keeps fx from a second download.
      {"broken local list", "{\"Datas\":", {"npc.assetbundle"}, {"fx.assetbundle"},
       brokenLog.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.errorLog) expect_error_log(c.errorLog);
    ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchListFile, c.local));
    // A fresh list for each case, so that no entries carry over from the case before; the local
    // file is simply overwritten.
    PatchList list;
    auto update = list.GetUpdateList("http://c", server);
    ASSERT_TRUE(update);
    EXPECT_EQ(Names(*update), c.wantDownload);
    EXPECT_EQ(Names(*list.datas()), c.wantCurrent);
  }
}

TEST_F(PatchListTest, UpdateListRefusesBadServerTexts) {
  expect_error_log("Failed to get PatchList");
  expect_error_log("malformed JSON");
  PatchList list;
  EXPECT_FALSE(list.GetUpdateList("http://c", ""));
  EXPECT_FALSE(list.GetUpdateList("http://c", "{"));
  // The PatchList constructor reads an object without Datas as an empty list. A server text like
  // that is refused instead, so it is not taken for a list with nothing to update.
  EXPECT_FALSE(list.GetUpdateList("http://c", R"({"Other":1})"));
  EXPECT_FALSE(list.GetUpdateRealTimeList("http://c", "[]"));
}

TEST_F(PatchListTest, RealTimeListReadsItsOwnLocalFile) {
  const Digest rt = CacheBundle("realtime.assetbundle", {{"version.txt", "1"}});
  const std::string server = ListText({Entry("realtime.assetbundle", rt), Entry("more.assetbundle", FakeDigest(3))});
  // The main list's file is not the real-time list's: its damage goes unread here.
  ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchListFile, "{\"Datas\":"));
  PatchList list;
  // No error is announced up to this point, as the damaged main list should not be opened.
  EXPECT_EQ(Names(*list.GetUpdateRealTimeList("http://c/realtime", server)),
            std::vector<std::string>{"more.assetbundle"});
  expect_error_log(std::string(kLocalPatchRealTimeFile) + " cannot be read");
  ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchRealTimeFile, "{\"Datas\":"));
  // The damaged real-time file is logged, but the answer stays the same because the cached digest
  // still marks realtime.assetbundle as current.
  EXPECT_EQ(Names(*list.GetUpdateRealTimeList("http://c/realtime", server)),
            std::vector<std::string>{"more.assetbundle"});
  EXPECT_EQ(list.FindDataWithAssetFileName("realtime.assetbundle")->hash(), rt);
}

TEST_F(PatchListTest, UpdateDataChangesTheHashAndSizeOrAppends) {
  PatchList list;
  auto fx = std::make_shared<PatchData>("fx.assetbundle", FakeDigest(1), 10);
  fx->set_url("http://c/fx.assetbundle");
  list.AddData(fx);
  list.AddData(std::make_shared<PatchData>("npc.assetbundle", FakeDigest(2), 20));
  // The replacement entry carries no address, and the old one keeps its own: only hash and size
  // are copied over. The checks read through fx, the pointer added earlier, which shows that the
  // entry was changed in place and not swapped.
  list.UpdateData(std::make_shared<PatchData>("fx.assetbundle", FakeDigest(3), 99));
  list.UpdateData(std::make_shared<PatchData>("text.assetbundle", FakeDigest(4), 5));
  EXPECT_EQ(fx->hash(), FakeDigest(3));
  EXPECT_EQ(fx->size(), 99);
  EXPECT_EQ(fx->url(), "http://c/fx.assetbundle");
  PatchList back(list.GetJsonString());
  EXPECT_EQ(Names(*back.datas()),
            (std::vector<std::string>{"fx.assetbundle", "npc.assetbundle", "text.assetbundle"}));

  // A list read from an empty text has no map, and UpdateData does not create one.
  PatchList none("");
  none.UpdateData(fx);
  EXPECT_FALSE(none.datas());
}

TEST_F(PatchListTest, WriteAndReadBackKeepsNamesHashesAndSizesButNoAddresses) {
  PatchList list;
  // 5000000000 needs more than 32 bits, so a size cut to an int on the way out or back would show.
  auto a = std::make_shared<PatchData>("texture/classicon.assetbundle", FakeDigest(0xab), 5000000000LL);
  a->set_url("http://c/texture/classicon.assetbundle");
  list.AddData(a);
  list.AddData(std::make_shared<PatchData>("fx.assetbundle", FakeDigest(0x01), 0));
  ASSERT_TRUE(list.WriteLocalPatchList());
  const std::string text = *ReadLocalPatchFile(kLocalPatchListFile);
  EXPECT_EQ(text.find("http://"), std::string::npos);
  EXPECT_NE(text.find("\n  \"Datas\""), std::string::npos);  // indent of 2
  PatchList back(text);
  ASSERT_TRUE(back.datas());
  ASSERT_EQ(back.datas()->size(), 2u);
  for (const auto& e : *list.datas()) {
    SCOPED_TRACE(e->name());
    auto b = back.FindDataWithAssetFileName(e->name());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hash(), e->hash());
    EXPECT_EQ(b->size(), e->size());
    // The address is not saved, so an entry read back has none until an update sets it.
    EXPECT_EQ(b->url(), "");
  }
  // Both writers produce the same text and differ only in the file they write.
  ASSERT_TRUE(list.WriteLocalPatchRealTimeList());
  EXPECT_EQ(*ReadLocalPatchFile(kLocalPatchRealTimeFile), text);
}

TEST_F(PatchListTest, WritingWithoutAFolderIsRefused) {
  expect_error_log("Path is invalid.");
  // With the folder path empty, writing must report failure and reading must give nothing.
  PatchEnvironment::temporaryCachePath.clear();
  PatchList list;
  EXPECT_FALSE(list.WriteLocalPatchList());
  EXPECT_FALSE(ReadLocalPatchFile(kLocalPatchListFile));
}

TEST_F(PatchListTest, MissingWriterAndObjectAreLogged) {
  expect_error_log("JsonWriter is invalid");
  expect_error_log("PatchData: no patch-list object to read");
  expect_error_log("Path is invalid.");
  expect_error_log("obj is invalid.");
  // A null object leaves an entry that can still be used, and a null writer is logged without
  // being written to.
  PatchData(nullptr).WriteData(nullptr);
  // An empty path rejects the whole record, so the crc passed with it is not kept either.
  BundleInfo info("", "crc");
  EXPECT_EQ(info.crc(), "");
  BundleInfo(nullptr).WriteData(nullptr);
  PatchList().WriteJsonData(nullptr);
}

TEST_F(PatchListTest, BundleInfoRoundTrip) {
  eng::services::JsonWriter writer;
  BundleInfo("texture/a", "1234").WriteData(&writer);
  JSonJorvu doc(writer.finish().value());
  // Takes a raw pointer to the root object, which doc still holds while back is read.
  BundleInfo back(doc.baseObject().get());
  EXPECT_EQ(back.path(), "texture/a");
  EXPECT_EQ(back.crc(), "1234");
}

TEST_F(PatchListTest, VersionFile) {
  struct Case {
    const char* text;
    const char* version;
    bool compulsion;
  };
  // The first piece is the version and the second sets compulsion only when it is exactly 1. In
  // "7, 1" the second piece is a space and a 1, so it does not count, and pieces after the second
  // are ignored.
  const std::vector<Case> cases = {
      {"12,1", "12", true}, {"12,0", "12", false}, {"12", "12", false},
      {"", "", false},      {"1.2.3,1,x", "1.2.3", true}, {"7, 1", "7", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PatchVersion v = PatchVersion::Parse(c.text);
    EXPECT_EQ(v.version, c.version);
    EXPECT_EQ(v.compulsion, c.compulsion);
  }
  ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchVersionFile, "12,1"));
  EXPECT_EQ(ReadLocalPatchFile(kLocalPatchVersionFile), "12,1");
}

TEST_F(PatchListTest, DeleteList) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
    const char* errorLog;
  };
  // Names are split at commas without trimming, so the space after a comma makes that name
  // invalid. A bad name is logged and left out while the others are kept, and a trailing comma
  // adds no empty name.
  const std::vector<Case> cases = {
      {"", {}, nullptr},
      {"classicon.assetbundle", {"classicon.assetbundle"}, nullptr},
      {"a.assetbundle,b.assetbundle,", {"a.assetbundle", "b.assetbundle"}, nullptr},
      {"a.assetbundle, b.assetbundle", {"a.assetbundle"}, "character not allowed"},
      {"../secret,ok", {"ok"}, "dot segment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.errorLog) expect_error_log(c.errorLog);
    EXPECT_EQ(ParseDeleteList(c.text), c.want);
  }
}

}  // namespace
