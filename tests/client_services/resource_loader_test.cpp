/*
 * Checks the path from a ResourceLoader call to an asset: the call's path picks a bundle name, the
 * patch list gives that name a digest, and the cache opens the bundle holding the asset. Most
 * tests publish bundles into m_list or m_realTime, load through the static ResourceLoader and read
 * the open and unload counters of the DownloadedResourceLoader behind it. Opened bundles stay open
 * until an unload or reload, so the order of calls within a test matters. Separate fixtures cover
 * the files packaged with the program and the lists and bundles of the content build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/client/patch_list.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/resources/downloaded_resource_loader.h"
#include "game/client/resources/resource_loader.h"
#include "game/data/game_data_manager.h"

using eng::services::Digest;

namespace {

// Runs a downloaded-content loader over m_list, with a real-time list and a girl-texture table
// that each test fills as it needs.
class ResourceLoaderTest : public ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    UseDownloadedLoader();
    // The loader asks for the list through this function, so a test can create m_realTime after
    // set-up and have it seen; until then it gets null.
    ResourceLoader::Content().patchRealTimeList = [this] { return m_realTime ? &*m_realTime : nullptr; };
    // "0" is the answer for a girl without a shared texture, the same value a table entry may hold
    // to say so.
    ResourceLoader::Content().getSameTextureGirlID = [this](std::string_view id) {
      auto it = m_sameTexture.find(std::string(id));
      return it == m_sameTexture.end() ? std::string("0") : it->second;
    };
  }

  // A bundle whose every entry holds the bundle's own name.
  Digest Publish(const std::string& file, const std::vector<std::string>& entries, PatchList* list = nullptr) {
    // This overload hides the fixture's Publish that takes contents, so tests that need real
    // contents call ContentFixture::Publish by its full name. Using the bundle's name as the
    // contents lets a test tell from the loaded bytes which bundle answered.
    std::vector<std::pair<std::string, std::string>> zip;
    for (const auto& e : entries) zip.emplace_back(e, file);
    return ContentFixture::Publish(file, zip, list);
  }
  DownloadedResourceLoader& Downloaded() {
    // The cast is to a reference, so a loader of another type throws std::bad_cast instead of
    // giving a null to use.
    return dynamic_cast<DownloadedResourceLoader&>(ResourceLoader::Loader());
  }

  std::optional<PatchList> m_realTime;
  std::map<std::string, std::string> m_sameTexture;
};

// A failed load becomes a text that no published bundle is named, so hits and misses compare in
// the same way.
std::string From(const AssetRef& asset) { return asset ? asset->bytes() : "<none>"; }

TEST_F(ResourceLoaderTest, EachOperationReadsItsBundleAndAsset) {
  Publish("atlas/main.assetbundle", {"main.json"});
  Publish("character/girl_12.assetbundle", {"Profile.png", "Voice1.wav"});
  Publish("fx.assetbundle", {"DateEffect.json"});
  Publish("gachabanner.assetbundle", {"GachaBanner_3.png"});
  Publish("monster.assetbundle", {"mop_01.png"});
  Publish("mysterymonster/Boss_A.assetbundle", {"Boss_A.png"});
  Publish("npc.assetbundle", {"FriendNPC.png", "FriendNPC_1.png"});
  Publish("prefabs/popup.assetbundle", {"IntroMessage.json"});
  Publish("prefabs/popup_eng.assetbundle", {"IntroMessage.json"});
  Publish("prefabs/popup_chn.assetbundle", {"IntroMessage.json"});
  Publish("sound/bgm.assetbundle", {"Lobby01.wav"});
  Publish("text.assetbundle", {"ForbidenWord.txt"});
  Publish("texture/classicon.assetbundle", {"Icon01.png"});
  Publish("texture/image.assetbundle", {"back.png"});
  // The list must exist before its address is taken in the next line; the real-time bundle is
  // listed there and not in m_list.
  m_realTime.emplace();
  Publish("realtime.assetbundle", {"Pack1.png"}, &*m_realTime);
  Publish("texture/listedonly.assetbundle", {"x.png"});
  // Listed with a made-up digest and never put in the cache, for the case where a listed bundle
  // cannot be opened.
  m_list.AddData(std::make_shared<PatchData>("texture/notcached.assetbundle", FakeDigest(5), 1));

  using R = ResourceLoader;
  struct Case {
    const char* call;
    std::function<AssetRef()> load;
    const char* wantBundle;  // "<none>": nothing loads
  };
  // The folder piece of a path is put in lower case to find the bundle, as in ClassIcon/Icon01 and
  // classicon.assetbundle, but mystery monsters keep their case. Languages -1, 0 and 4 read the
  // plain prefab bundle, 1 reads the _eng one and 3 the _chn one. Language 2 has no listed bundle
  // and gives nothing, with no fallback to the plain one.
  const std::vector<Case> cases = {
      {"Load_Atlas(main)", [] { return R::Load_Atlas("main"); }, "atlas/main.assetbundle"},
      {"Load_Character path", [] { return R::Load_Character("Girl_12/Profile"); }, "character/girl_12.assetbundle"},
      {"Load_Character(12, Voice1)", [] { return R::Load_Character(12, "Voice1"); }, "character/girl_12.assetbundle"},
      {"Load_FX", [] { return R::Load_FX("DateEffect"); }, "fx.assetbundle"},
      {"Load_GachaBanner", [] { return R::Load_GachaBanner("GachaBanner_3"); }, "gachabanner.assetbundle"},
      {"Load_Monster", [] { return R::Load_Monster("mop_01"); }, "monster.assetbundle"},
      {"Load_MysteryMonster keeps case", [] { return R::Load_MysteryMonster("Boss_A"); },
       "mysterymonster/Boss_A.assetbundle"},
      {"Load_MysteryMonster other case", [] { return R::Load_MysteryMonster("boss_a"); }, "<none>"},
      {"Load_NPC", [] { return R::Load_NPC("FriendNPC_1"); }, "npc.assetbundle"},
      {"Load_Prefabs -1", [] { return R::Load_Prefabs("PopUP/IntroMessage", -1); }, "prefabs/popup.assetbundle"},
      {"Load_Prefabs 0", [] { return R::Load_Prefabs("PopUP/IntroMessage", 0); }, "prefabs/popup.assetbundle"},
      {"Load_Prefabs 1", [] { return R::Load_Prefabs("PopUP/IntroMessage", 1); }, "prefabs/popup_eng.assetbundle"},
      {"Load_Prefabs 4", [] { return R::Load_Prefabs("PopUP/IntroMessage", 4); }, "prefabs/popup.assetbundle"},
      {"Load_PrefabsByLanguage 3", [] { return R::Load_PrefabsByLanguage("PopUP/IntroMessage", 3); },
       "prefabs/popup_chn.assetbundle"},
      {"Load_Prefabs 2 not listed", [] { return R::Load_Prefabs("PopUP/IntroMessage", 2); }, "<none>"},
      {"Load_Sound", [] { return R::Load_Sound("BGM/Lobby01"); }, "sound/bgm.assetbundle"},
      {"Load_Text", [] { return R::Load_Text("ForbidenWord"); }, "text.assetbundle"},
      {"Load_Texture", [] { return R::Load_Texture("ClassIcon/Icon01"); }, "texture/classicon.assetbundle"},
      {"Load_Texture extra pieces", [] { return R::Load_Texture("Image/back/ignored"); }, "texture/image.assetbundle"},
      {"Load_RealTime", [] { return R::Load_RealTime("Pack1"); }, "realtime.assetbundle"},
      {"path without '/'", [] { return R::Load_Texture("ClassIcon"); }, "<none>"},
      {"empty asset piece", [] { return R::Load_Texture("ClassIcon/"); }, "<none>"},
      {"empty whole-bundle name", [] { return R::Load_FX(""); }, "<none>"},
      {"asset missing from bundle", [] { return R::Load_NPC("Nobody"); }, "<none>"},
      {"bundle not listed", [] { return R::Load_Texture("LobbyBackground/x"); }, "<none>"},
      {"listed but not cached", [] { return R::Load_Texture("NotCached/x"); }, "<none>"},
      {"folder that would climb out", [] { return R::Load_Sound("../../x/y"); }, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(From(c.load()), c.wantBundle);
  }
  // The loader never downloads.
  EXPECT_TRUE(m_http.requests().size() == 16u);
}

TEST_F(ResourceLoaderTest, AFolderBundleOpensOnceAndHandsOutTheSameAsset) {
  Publish("texture/classicon.assetbundle", {"Icon01.png", "Icon02.png"});
  const AssetRef first = ResourceLoader::Load_Texture("ClassIcon/Icon01");
  // The asset is needed below for the identity check, so a failed load ends the test here.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Downloaded().cacheOpens, 1);
  EXPECT_NE(ResourceLoader::Load_Texture("ClassIcon/Icon02"), nullptr);
  // Equal references mean the same asset object, not merely equal bytes. The folder in another
  // case must reach the bundle that is already open, so the open count stays at 1.
  EXPECT_EQ(ResourceLoader::Load_Texture("classicon/Icon01"), first);
  EXPECT_EQ(Downloaded().cacheOpens, 1);
}

TEST_F(ResourceLoaderTest, IsExistAssetAsksOnlyOpenBundles) {
  Publish("atlas/main.assetbundle", {"main.json"});
  Publish("fx.assetbundle", {"DateEffect.json"});
  Publish("sound/bgm.assetbundle", {"Lobby01.wav"});
  Publish("mysterymonster/Boss_A.assetbundle", {"Boss_A.png"});
  struct Case {
    int type;
    const char* name;
    bool want;
  };
  // These bundles are listed and cached, but not opened yet. A false here says that the bundle is
  // closed, not that the asset is missing from the content.
  const std::vector<Case> closed = {{0, "main", false}, {1, "DateEffect", false}, {7, "BGM/Lobby01", false}};
  for (const Case& c : closed) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ResourceLoader::IsExistAsset(c.type, c.name), c.want);
  }
  // Asking must not open a bundle as a side effect.
  EXPECT_EQ(Downloaded().cacheOpens, 0);
  ResourceLoader::Load_Atlas("main");
  ResourceLoader::Load_FX("DateEffect");
  ResourceLoader::Load_Sound("BGM/Lobby01");
  ResourceLoader::Load_MysteryMonster("Boss_A");
  // Each type number looks in its own bundles: DateEffect is found under 1 but not under 2, and
  // Lobby01 under 7 but not under 8. A sound path matches in either case but needs both pieces, so
  // BGM alone fails. Numbers such as -1 and 11 give false without an error.
  const std::vector<Case> open = {
      {0, "main", true},         {0, "other", false},        {1, "DateEffect", true},
      {1, "Nothing", false},     {2, "DateEffect", false},   {5, "ForbidenWord", false},
      {7, "BGM/Lobby01", true},  {7, "bgm/lobby01", true},   {7, "BGM", false},
      {8, "BGM/Lobby01", false}, {10, "Boss_A", true},       {11, "main", false},
      {-1, "main", false},
  };
  for (const Case& c : open) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
    EXPECT_EQ(ResourceLoader::IsExistAsset(c.type, c.name), c.want);
  }
}

TEST_F(ResourceLoaderTest, CharacterPathsFollowTheSameTextureGirl) {
  Publish("character/girl_12.assetbundle", {"Face.png"});
  Publish("character/girl_7.assetbundle", {"Face.png"});
  // Girl 12 now borrows the texture of girl 7.
  m_sameTexture["12"] = "7";
  m_sameTexture["30"] = "0";
  // Only the path form follows the table: Girl_12/Face reads girl_7, while the call with the
  // number 12 stays with girl_12.
  EXPECT_EQ(From(ResourceLoader::Load_Character("Girl_12/Face")), "character/girl_7.assetbundle");
  EXPECT_EQ(From(ResourceLoader::Load_Character(12, "Face")), "character/girl_12.assetbundle");
  // The table is asked again on each path load, so the change takes effect although both bundles
  // are already open.
  m_sameTexture["12"] = "0";
  EXPECT_EQ(From(ResourceLoader::Load_Character("Girl_12/Face")), "character/girl_12.assetbundle");
  // No girl id in the first piece: forwarded as it is.
  EXPECT_EQ(From(ResourceLoader::Load_Character("Girl12/Face")), "<none>");
}

TEST_F(ResourceLoaderTest, RealTimeBundleWaitsForItsListAndReloads) {
  // With no real-time list yet the load gives nothing, and that failure must not stick once the
  // list arrives.
  EXPECT_EQ(ResourceLoader::Load_RealTime("Pack1"), nullptr);
  m_realTime.emplace();
  ContentFixture::Publish("realtime.assetbundle", {{"Pack1.png", "v1"}}, &*m_realTime);
  EXPECT_EQ(From(ResourceLoader::Load_RealTime("Pack1")), "v1");
  // Both versions are now in the cache under one name and different digests; the list's hash
  // decides which one is opened next.
  const Digest v2 = CacheBundle("realtime.assetbundle", {{"Pack1.png", "v2"}});
  m_realTime->UpdateData(Cached("realtime.assetbundle", v2));
  // The bundle opened earlier keeps answering after the list changes, until ReloadRealTime makes
  // the loader open the new version.
  EXPECT_EQ(From(ResourceLoader::Load_RealTime("Pack1")), "v1");
  ResourceLoader::ReloadRealTime();
  EXPECT_EQ(From(ResourceLoader::Load_RealTime("Pack1")), "v2");
}

TEST_F(ResourceLoaderTest, PreLoadOpensAtlasesAndWholeBundlesAndReloadTakesNewVersions) {
  for (std::string_view name : DownloadedResourceLoader::atlasList) {
    // Each atlas holds an asset with the atlas's own name, which is the name IsExistAsset looks
    // for below.
    Publish("atlas/" + std::string(name) + ".assetbundle", {std::string(name) + ".json"});
  }
  Publish("fx.assetbundle", {"DateEffect.json"});
  Publish("text.assetbundle", {"ForbidenWord.txt"});
  ResourceLoader::PreLoad();
  EXPECT_TRUE(Downloaded().atlasLoad);
  // The count covers the atlases of atlasList plus fx and text, so it has to change along with
  // atlasList.
  EXPECT_EQ(Downloaded().cacheOpens, 29);
  EXPECT_TRUE(ResourceLoader::IsExistAsset(0, "uitipicon"));
  EXPECT_TRUE(ResourceLoader::IsExistAsset(5, "ForbidenWord"));
  // A second PreLoad finds its bundles open and adds nothing to the count.
  ResourceLoader::PreLoad();
  EXPECT_EQ(Downloaded().cacheOpens, 29);

  const Digest fx2 = CacheBundle("fx.assetbundle", {{"DateEffect.json", "new"}});
  // Changing the list does not touch the open fx bundle; the new digest is used when Reload opens
  // it again.
  m_list.UpdateData(Cached("fx.assetbundle", fx2));
  ResourceLoader::Reload();
  EXPECT_EQ(From(ResourceLoader::Load_FX("DateEffect")), "new");
  // Reload opens the same set once more, 29 + 29 = 58, and the Load_FX above reuses the bundle it
  // opened.
  EXPECT_EQ(Downloaded().cacheOpens, 58);
}

TEST_F(ResourceLoaderTest, UnloadCountersForwardAndFreeRarely) {
  Publish("texture/classicon.assetbundle", {"Icon01.png"});
  Publish("fx.assetbundle", {"DateEffect.json"});
  ResourceLoader::Load_Texture("ClassIcon/Icon01");
  ResourceLoader::Load_FX("DateEffect");
  // The first 100 calls only raise ClearCount; the 101st sets it back to 0 and passes one call on
  // to the loader.
  for (int i = 0; i < 100; ++i) ResourceLoader::UnloadResources(false);
  EXPECT_EQ(ResourceLoader::ClearCount, 100);
  EXPECT_EQ(Downloaded().countUnload, 0);
  ResourceLoader::UnloadResources(false);
  EXPECT_EQ(ResourceLoader::ClearCount, 0);
  EXPECT_EQ(Downloaded().countUnload, 1);
  // Forwarded calls 2 to 100 only count; the 101st closes the folder bundles.
  for (int i = 0; i < 99 * 101; ++i) ResourceLoader::UnloadResources(false);
  EXPECT_EQ(Downloaded().countUnload, 100);
  EXPECT_TRUE(ResourceLoader::IsExistAsset(8, "ClassIcon/Icon01"));
  for (int i = 0; i < 101; ++i) ResourceLoader::UnloadResources(false);
  EXPECT_EQ(Downloaded().countUnload, 0);
  EXPECT_FALSE(ResourceLoader::IsExistAsset(8, "ClassIcon/Icon01"));
  // This slow clean-up closes folder bundles such as classicon; whole bundles such as fx stay
  // open.
  EXPECT_TRUE(ResourceLoader::IsExistAsset(1, "DateEffect"));
}

TEST_F(ResourceLoaderTest, ForcedUnloadClosesAllButTheRealTimeBundle) {
  Publish("texture/classicon.assetbundle", {"Icon01.png"});
  Publish("fx.assetbundle", {"DateEffect.json"});
  m_realTime.emplace();
  Publish("realtime.assetbundle", {"Pack1.png"}, &*m_realTime);
  ResourceLoader::Load_Texture("ClassIcon/Icon01");
  ResourceLoader::Load_FX("DateEffect");
  ResourceLoader::Load_RealTime("Pack1");
  // Taken after the three loads, so that only a bundle opened again later can change it.
  const int opens = Downloaded().cacheOpens;
  // Called on the loader itself, because going through ResourceLoader would first have to use up
  // its own count of 100.
  Downloaded().UnloadUnusedAssets(true);
  EXPECT_FALSE(ResourceLoader::IsExistAsset(8, "ClassIcon/Icon01"));
  EXPECT_FALSE(ResourceLoader::IsExistAsset(1, "DateEffect"));
  ResourceLoader::Load_RealTime("Pack1");
  // Loading from the real-time bundle without a new open shows that it was still open.
  EXPECT_EQ(Downloaded().cacheOpens, opens);
}

TEST_F(ResourceLoaderTest, GameTablesReadTheForbiddenWordsThroughTheLoader) {
  // The word list ends at the first empty line, so note after it is not a forbidden word.
  ContentFixture::Publish("text.assetbundle", {{"ForbidenWord.txt", "bad\nworse\n\nnote"}});
  // The word list is static, so it is cleared before the load and again at the end, to leave
  // nothing for later tests.
  GameDataManager::ResetForTesting();
  EXPECT_TRUE(GameDataManager::LoadForbidenWord());
  EXPECT_EQ(GameDataManager::ForbidenWordList, (std::vector<std::string>{"bad", "worse"}));
  GameDataManager::ResetForTesting();
}

TEST_F(ResourceLoaderTest, ALoaderCreatedBeforeTheTitleStaysEmpty) {
  // Drops the downloaded loader made in SetUp, so that the next load meets a fresh state.
  ResourceLoader::ResetForTesting();
  ResourceLoader::Content().patchList = [this] { return &m_list; };
  Publish("fx.assetbundle", {"DateEffect.json"});
  // This load happens before loadType is set to DownloadedResource, and the loader it leaves in
  // place is not a downloaded one.
  EXPECT_EQ(ResourceLoader::Load_FX("DateEffect"), nullptr);
  ResourceLoader::loadType = ResourceLoader::LoadType::DownloadedResource;
  ResourceLoader::Create();
  // fx is listed and cached, so the miss comes from the earlier loader: Create() keeps one that
  // already exists. Code must therefore choose loadType before its first load.
  EXPECT_EQ(ResourceLoader::Load_FX("DateEffect"), nullptr);
  EXPECT_FALSE(ResourceLoader::IsExistAsset(1, "DateEffect"));
}

// The patcher installs its lists when it starts; before that the loader has none, and
// nothing of it is a seam.
TEST_F(ResourceLoaderTest, WithoutThePatcherTheLoaderGivesNothing) {
  ResourceLoader::ResetForTesting();
  // The downloaded loader is chosen again after the reset, but no patchList is set, so the load
  // has no list to look in.
  ResourceLoader::loadType = ResourceLoader::LoadType::DownloadedResource;
  EXPECT_EQ(ResourceLoader::Load_FX("DateEffect"), nullptr);
  EXPECT_FALSE(logged(eng::LogLevel::debug, "seam "));
}

TEST(ResourceLoaderLanguage, SuffixOfEachLanguage) {
  // Values outside 0 to 3 give an empty suffix. Language 0 has the suffix _kor here, though
  // Load_Prefabs with 0 reads the bundle without a suffix.
  const std::vector<std::pair<int, const char*>> cases = {
      {0, "_kor"}, {1, "_eng"}, {2, "_jpn"}, {3, "_chn"}, {4, ""}, {-1, ""}, {100, ""}};
  for (const auto& [language, want] : cases) EXPECT_EQ(ResourceLoader::GetLanguageAddText(language), want);
}

// Sets up a small package folder on disk; it needs no services, lists or bundles, so it derives
// from the plain statics fixture.
class BuiltinResourcesTest : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    std::filesystem::create_directories(m_dir.path() / "Defalut" / "Sound");
    std::filesystem::create_directories(m_dir.path() / "Text");
    test_support::write_all(m_dir.path() / "Defalut" / "Sound" / "BGM_Title.wav", "title");
    test_support::write_all(m_dir.path() / "Text" / "language.csv", "korean,english");
    // twice exists as .csv and .txt, which makes a path without an extension ambiguous.
    test_support::write_all(m_dir.path() / "Text" / "twice.csv", "a");
    test_support::write_all(m_dir.path() / "Text" / "twice.txt", "b");
    // Lies inside the package folder but outside Text, as the target for a path that steps back
    // with two dots.
    test_support::write_all(m_dir.path() / "secret.txt", "no");
    // Appending an empty path adds a trailing separator, so the lookups also have to work with a
    // folder written that way.
    BuiltinResources::SetFolder(m_dir.path() / "");
  }
  test_support::TempDir m_dir;
};

TEST_F(BuiltinResourcesTest, PathsResolveInsideThePackageFolderOnly) {
  struct Case {
    const char* path;
    const char* want;
  };
  // A path may leave out the extension, but its case must match. An ambiguous name gives nothing
  // instead of picking one file. Text/../secret would still end inside the folder and is refused
  // all the same, as are absolute paths, empty pieces and the empty path.
  const std::vector<Case> cases = {
      {"Defalut/Sound/BGM_Title", "title"},
      {"Defalut/Sound/BGM_Title.wav", "title"},
      {"Text/language", "korean,english"},
      {"Defalut/Sound/bgm_title", "<none>"},
      {"Text/twice", "<none>"},
      {"Text/../secret", "<none>"},
      {"/etc/passwd", "<none>"},
      {"Text//language", "<none>"},
      {"", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(From(BuiltinResources::Load(c.path)), c.want);
  }
  // The asset's name is the file name without folder or extension.
  EXPECT_EQ(BuiltinResources::Load("Defalut/Sound/BGM_Title")->name(), "BGM_Title");
  // Loading the same path twice gives the same object, not two copies.
  EXPECT_EQ(BuiltinResources::Load("Defalut/Sound/BGM_Title"), BuiltinResources::Load("Defalut/Sound/BGM_Title"));
}

TEST(BuiltinResourcesDefault, FolderIsTheContentBuildBesideTheExecutable) {
  // A plain TEST has no fixture to clear the statics, so it resets the folder itself here and at
  // the end.
  BuiltinResources::Reset();
  const std::string folder = BuiltinResources::Folder().string();
  EXPECT_TRUE(folder.ends_with("content/out/builtin")) << folder;
  // rfind with start position 0 can match only at the beginning, so this checks that the folder
  // starts with the build directory.
  EXPECT_EQ(folder.rfind(GC_BINARY_DIR, 0), 0u) << folder;
  // The content build ships the title's texts and popups there.
  const AssetRef language = BuiltinResources::Load("Text/language");
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->text()->text.rfind("korean", 0), 0u);
  EXPECT_NE(BuiltinResources::Load("Defalut/Prefabs/MessagePopup"), nullptr);
  BuiltinResources::Reset();
}

}  // namespace

namespace {

// The content build's own lists and bundles, read and loaded as the client will.
class ContentBuildTest : public ContentFixture {
 protected:
  static std::filesystem::path Out() { return std::filesystem::path(GC_BINARY_DIR) / "content" / "out" / "Android"; }

  // Caches every bundle the list names from the build's files, as the patcher would fetch them.
  void CacheAll(const PatchList& list, const std::filesystem::path& folder) {
    for (const auto& entry : *list.datas()) {
      SCOPED_TRACE(entry->name());
      const std::string bytes = test_support::read_all(folder / entry->name());
      // Checked before the fetch, so a list that is out of step with its files fails here with the
      // entry's name.
      ASSERT_EQ(static_cast<int64_t>(bytes.size()), entry->size());
      const std::string url = "http://content.test/" + entry->name();
      m_http.reply(url, eng::services::ScriptedReply::text(bytes));
      bool done = false;
      // The digest and size come from the list, not from the bytes read, so the fetch tests the
      // list's own values. done is set only on success; a failed fetch uses up the ten polls and
      // fails the check after them.
      auto started = m_services->bundles->fetch({url, entry->name(), entry->hash(), entry->size()},
                                                [&done](eng::services::Status st) { done = st.ok(); });
      ASSERT_TRUE(started.ok());
      for (int i = 0; i < 10 && !done; ++i) m_http.poll();
      ASSERT_TRUE(done);
    }
  }
};

TEST_F(ContentBuildTest, ListsReadAndEveryNamedAssetLoads) {
  PatchList main(test_support::read_all(Out() / "patchlist" / "patchlist.jqx"));
  PatchList realTime(test_support::read_all(Out() / "realtime" / "patchlist.jqx"));
  ASSERT_TRUE(main.datas());
  ASSERT_TRUE(realTime.datas());
  // The main list's bundles lie in a folder of their own, while the real-time bundles lie beside
  // their list.
  CacheAll(main, Out() / "resources");
  CacheAll(realTime, Out() / "realtime");
  EXPECT_EQ(ParseDeleteList(test_support::read_all(Out() / "patchlist" / "dellist.jqx")).size(), 0u);
  EXPECT_FALSE(PatchVersion::Parse(test_support::read_all(Out() / "patchlist" / "resourceversion.jqx")).version.empty());

  UseDownloadedLoader();
  // Has to follow UseDownloadedLoader, which points patchList at m_list. The loader exists by now,
  // but it asks these functions when it loads, so it sees the build's lists.
  ResourceLoader::Content().patchList = [&main] { return &main; };
  ResourceLoader::Content().patchRealTimeList = [&realTime] { return &realTime; };
  EXPECT_NE(ResourceLoader::Load_Prefabs("PopUP/IntroMessage", -1), nullptr);
  EXPECT_NE(ResourceLoader::Load_Prefabs("GlobalItem/Indicator", -1), nullptr);
  EXPECT_NE(ResourceLoader::Load_RealTime("version"), nullptr);
  const AssetRef words = ResourceLoader::Load_Text("ForbidenWord");
  ASSERT_NE(words, nullptr);
  EXPECT_FALSE(words->text()->text.empty());

  // A second check finds everything current.
  ASSERT_TRUE(main.WriteLocalPatchList());
  PatchList next;
  auto update = next.GetUpdateList("http://c", test_support::read_all(Out() / "patchlist" / "patchlist.jqx"));
  ASSERT_TRUE(update);
  // All bundles of the list were cached above, so nothing is left to download and next ends up
  // with as many entries as main.
  EXPECT_TRUE(update->empty());
  EXPECT_EQ(next.datas()->size(), main.datas()->size());
}

}  // namespace
