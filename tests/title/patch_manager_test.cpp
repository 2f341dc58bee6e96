// The content patcher on a scripted content server, with a real bundle cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/services/bundle_cache.h"
#include "engine/services/digest.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/text_manager.h"
#include "game/ui/process_button_access.h"
#include "support/harness/services_fixtures.h"
#include "title/title_fixture.h"

namespace {

using eng::services::ErrorKind;
using eng::services::ScriptedReply;

constexpr const char* kBase = "https://cdn.test/Android/";

// Runs the title against m_served, a map from URL to scripted reply. The fallback reads the map
// when a request arrives, so a test can swap a list or a bundle between two patch runs and the
// next fetch sees the new one.
class Patcher : public TitleFixture {
 protected:
  void SetUp() override {
    TitleFixture::SetUp();
    m_cache = std::make_unique<eng::services::BundleCache>(m_cacheDir.path(), *m_http);
    PatchEnvironment::bundleCache = m_cache.get();
    // Replaces the fallback set by TitleFixture. A request with a type field gets that type back
    // with True, the login server's success reply; any other is looked up by URL, and an unserved
    // URL fails with the URL in its message.
    m_http->set_fallback([this](const eng::services::RecordedRequest& r) {
      for (const auto& f : r.fields) {
        if (f.name == "type") return ScriptedReply::text(f.value + ",True");
      }
      auto it = m_served.find(r.url);
      if (it == m_served.end()) return ScriptedReply::failure(ErrorKind::HttpStatus, "404 " + r.url);
      return it->second;
    });
    // These three let a patch check run with nothing to delete and no real-time bundles. The main
    // list is not among them, so a test that needs one calls ServeBundles or serves its own.
    Serve("patchlist/resourceversion.jqx", "1,0");
    Serve("patchlist/dellist.jqx", "");
    Serve("realtime/patchlist.jqx", "{\"Datas\": []}");
    StartTitle();
  }
  void TearDown() override {
    // PatchEnvironment points at the cache without owning it, so the cache must still exist for
    // whatever the base teardown runs.
    TitleFixture::TearDown();
    m_cache.reset();
  }

  // delayPolls is the number of client polls the reply is held back. The fixture polls once before
  // each frame, so 20 means about 20 frames.
  void Serve(const std::string& path, std::string body, int delayPolls = 0) {
    ScriptedReply reply = ScriptedReply::text(std::move(body));
    reply.delay_polls = delayPolls;
    m_served[kBase + path] = reply;
  }
  void Fail(const std::string& path) { m_served[kBase + path] = ScriptedReply::failure(ErrorKind::HttpStatus, "404"); }
  // Bundles "resources/b{i}.assetbundle" for i in [first, first + count), and the list of
  // them all.
  void ServeBundles(int count, int delayPolls = 0, const std::string& folder = "resources", int first = 0) {
    for (int i = first; i < first + count; ++i) {
      const std::string name = "b" + std::to_string(i) + ".assetbundle";
      const std::string zip = test_support::make_zip({{"b" + std::to_string(i) + ".txt", "bundle " + std::to_string(i)}});
      Serve(folder + "/" + name, zip, delayPolls);
      // The entries pile up per folder, so a later call extends the list: ServeBundles(3) and then
      // ServeBundles(1, 0, "resources", 3) list b0 to b3. Calling again with the same first would
      // list a name twice.
      m_lists[folder].push_back("{\"Name\": \"" + name + "\", \"Hash\": \"" + eng::services::digest_of(zip).hex() +
                                "\", \"Size\": " + std::to_string(zip.size()) + "}");
    }
    std::string list = "{\"Datas\": [";
    for (size_t i = 0; i < m_lists[folder].size(); ++i) list += (i ? ", " : "") + m_lists[folder][i];
    // The list is served without delay even when its bundles are slow; a test that wants it late
    // sets delay_polls itself.
    Serve(folder == "resources" ? "patchlist/patchlist.jqx" : "realtime/patchlist.jqx", list + "]}");
  }

  PatchManager& patcher() { return PatchManager::instance(); }
  // From the enter button through the size prompt's Yes to the game stage.
  void InstallAll() {
    const int loads = m_gameStageLoads;
    if (TitleManager::Instance() == nullptr) {
      world().stages().load("Title");
      step(2);
    }
    title().CheckPatch();
    ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
    Press("Yes");
    ASSERT_TRUE(run_until([&] { return m_gameStageLoads == loads + 1; }, 600));
  }
  // Reads the list served at this moment, so a hash needed after the list changes must be taken
  // before. The name has to be in the list, since the result is used without a check.
  eng::services::Digest ServedHash(const std::string& name) {
    const PatchList served(m_served[std::string(kBase) + "patchlist/patchlist.jqx"].body);
    return served.FindDataWithAssetFileName(name)->hash();
  }
  eng::Object* Popup() { return patcher().MessagePopup.get(); }
  bool Prompted() { return Popup() != nullptr && Popup()->name() == "YesOrNoPopup"; }
  bool ErrorShown() { return Popup() != nullptr && Popup()->name() == "MessagePopup"; }
  // A failed ASSERT leaves this helper and not the calling test, which goes on with its next line.
  void Press(const char* button) {
    ASSERT_NE(Popup(), nullptr);
    Popup()->find<eng::ui::Button>(button)->click();
    step();
  }
  std::vector<std::string> Reports(const std::string& containing) const {
    std::vector<std::string> out;
    for (const std::string& post : LoginPosts()) {
      // Keeps the posts of type 35 whose data begins with 1* and cuts off those five characters;
      // Funnel reads the 2* ones. An empty argument matches every such report.
      if (post.rfind("35:1*", 0) == 0 && post.find(containing) != std::string::npos) out.push_back(post.substr(5));
    }
    return out;
  }
  size_t Gets(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : m_http->requests()) n += r.url == kBase + path ? 1 : 0;
    return n;
  }

  test_support::TempDir m_cacheDir;
  std::unique_ptr<eng::services::BundleCache> m_cache;
  std::map<std::string, ScriptedReply> m_served;
  std::map<std::string, std::vector<std::string>> m_lists;
};

TEST_F(Patcher, SizePromptShowsMegabytesWithTwoDecimals) {
  // A megabyte is 1,048,576 bytes here, so 5,242,880 gives 5.00. The last row shows rounding:
  // 10,485 bytes are just under 0.01 MB, which cutting off would print as 0.00.
  struct Row {
    int64_t bytes;
    const char* text;
  } rows[] = {{5'242'880, "Size 5.00 MB"}, {0, "Size 0.00 MB"}, {1'572'864, "Size 1.50 MB"}, {10'485, "Size 0.01 MB"}};
  for (const Row& row : rows) {
    EXPECT_EQ(PatchManager::SizePromptText("Size", row.bytes), row.text) << row.bytes;
  }
}

TEST_F(Patcher, RetryWaitGrowsAndIsBounded) {
  // The wait doubles from one second: 2^(failures - 1) gives 16 for the fifth. The sixth would be
  // 32 and is held at 30, and a count of 40, whose power no longer fits 32 bits, gives 30 too.
  const std::pair<int32_t, float> rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 16}, {6, 30}, {40, 30}};
  for (auto [failures, delay] : rows) {
    EXPECT_FLOAT_EQ(PatchManager::RetryDelay(failures), delay) << failures;
  }
}

TEST_F(Patcher, LocalVersionFileFields) {
  struct Row {
    // Unset means no file on disk, which reads as two empty fields. A file with one field leaves
    // the second empty, and a third field is ignored.
    std::optional<std::string> file;
    const char *version, *compulsion;
  } rows[] = {{std::nullopt, "", ""}, {"1,0", "1", "0"}, {"7", "7", ""}, {"3,1,x", "3", "1"}};
  for (const Row& row : rows) {
    std::filesystem::remove(m_dir.path() / "patchversion.jqx");
    if (row.file) {
      ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchVersionFile, *row.file));
    }
    EXPECT_EQ(PatchManager::GetCurrentPatchVersion(), row.version);
    EXPECT_EQ(PatchManager::GetCurrentPatchCompulsion(), row.compulsion);
  }
}

TEST_F(Patcher, InitReportGoesOutWhileTheCounterIsAtMostThree) {
  for (int32_t counter : {0, 3, 4, 9}) {
    SCOPED_TRACE(counter);
    ASSERT_TRUE(m_settings.set_int("PatchManagerInit", counter).ok());
    m_http->clear_requests();
    patcher().Init();
    step();
    const auto funnel = Funnel();
    const bool sent = std::find(funnel.begin(), funnel.end(), "PatchManager Init") != funnel.end();
    EXPECT_EQ(sent, counter <= 3);
    // A report moves the counter straight to 4, from 0 as well as from 3, so the next Init sends
    // none. Above the limit it is left alone: 9 stays 9.
    EXPECT_EQ(m_settings.get_int("PatchManagerInit"), counter <= 3 ? 4 : counter);
  }
  EXPECT_EQ(PatchManager::patchListURL, std::string(kBase) + "patchlist/patchlist.jqx");
  EXPECT_EQ(PatchManager::patchRealTimeURL, std::string(kBase) + "realtime");
}

TEST_F(Patcher, EightBundlesCompleteOnceAndEachStepIsReportedOnce) {
  ServeBundles(8, 2);
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 1; }, 600));
  EXPECT_EQ(Reports("CDN Complate").size(), 1u);
  EXPECT_EQ(Gets("patchlist/dellist.jqx"), 1u);
  for (bool done : patcher().Main.ThreadIsCompleteDownloads) EXPECT_TRUE(done);
  const auto steps = Reports("CDN Download Step:");
  EXPECT_FALSE(steps.empty());
  std::vector<std::string> stepValues;
  for (const auto& s : steps) stepValues.push_back(s.substr(s.rfind(':') + 1));
  std::vector<std::string> unique = stepValues;
  std::sort(unique.begin(), unique.end());
  // Sorting puts equal values side by side, so std::unique returns the end only when there were no
  // duplicates.
  EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "a step is reported once";
  EXPECT_LE(steps.size(), 9u);

  // A second download in the same run reports no steps.
  m_http->clear_requests();
  // Adds b8 to b15. The first eight are still listed but already cached, so the new ones are what
  // the prompt is for.
  ServeBundles(8, 0, "resources", 8);
  world().stages().load("Title");
  step(2);
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 2; }, 600));
  EXPECT_TRUE(Reports("CDN Download Step:").empty());
  EXPECT_EQ(Reports("CDN Complate").size(), 1u);
}

TEST_F(Patcher, RealTimeFlowNeitherClosesThePromptNorFinishesTheMainFlow) {
  // The delays set the order: the real-time list arrives after 8 polls, with the prompt open, and
  // the main bundles take 30, long enough for a second real-time download to run among them.
  ServeBundles(2, 30);
  ServeBundles(1, 0, "realtime");
  m_served[std::string(kBase) + "realtime/patchlist.jqx"].delay_polls = 8;  // after the prompt opens
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  eng::Handle<eng::Object> prompt = Popup();
  ASSERT_TRUE(run_until([&] { return ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value(); }, 60));
  EXPECT_TRUE(prompt) << "the real-time download left the size prompt open";
  Press("Yes");
  // Slow main downloads: a real-time download in the middle keeps to its own flow.
  step(5);
  // A copy, so that a change made by the real-time flow shows in the comparison below.
  const auto claims = patcher().Main.PatchDownloadingList;
  ASSERT_FALSE(claims.empty());
  ServeBundles(1, 0, "realtime", 1);
  patcher().CheckPatchRealTime();
  const PatchManager::Flow& realTime = patcher().RealTime;
  ASSERT_TRUE(run_until([&] { return realTime.DownCompleteList.size() == 1 && realTime.ThreadIsCompleteDownloads[0]; }, 120));
  EXPECT_EQ(patcher().Main.PatchDownloadingList, claims);
  // The main bundles are still on their way, so a completion report here could come only from the
  // real-time flow.
  EXPECT_TRUE(Reports("CDN Complate").empty());
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 1; }, 600));
  EXPECT_EQ(Reports("CDN Complate").size(), 1u);
  EXPECT_EQ(patcher().Main.DownCompleteList.size(), 2u);
}

TEST_F(Patcher, FailedDownloadStopsTheOthersReportsOnceAndRetriesAfterAGrowingWait) {
  // b0 fails without delay while the other three need 20 polls, so they are still under way when
  // the error comes.
  ServeBundles(4, 20);
  Fail("resources/b0.assetbundle");
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 60));
  ASSERT_TRUE(run_until([&] { return m_http->in_flight() == 0; }, 120));
  step(5);
  EXPECT_EQ(Reports("DownLoadPatchError").size(), 1u);
  EXPECT_EQ(patcher().Main.DownCompleteList.size(), 0u) << "stopped downloads do not count";
  EXPECT_EQ(Gets("resources/b0.assetbundle"), 1u) << "no retry without the player";
  EXPECT_EQ(m_gameStageLoads, 0);

  // The waits are RetryDelay(1) and RetryDelay(2). The list fetch marks the retry: none 0.1
  // seconds before the wait ends, one just after. Each round fails on b0 again, which makes the
  // next wait longer.
  for (float wait : {1.0f, 2.0f}) {
    SCOPED_TRACE(wait);
    const size_t lists = Gets("patchlist/patchlist.jqx");
    Press("Back (1)");
    advance(wait - 0.1f);
    EXPECT_EQ(Gets("patchlist/patchlist.jqx"), lists);
    advance(0.2f);
    step();
    EXPECT_EQ(Gets("patchlist/patchlist.jqx"), lists + 1);
    ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
    Press("Yes");
    ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 120));
  }
  EXPECT_EQ(Reports("DownLoadPatchError").size(), 3u);

  // The server mends: the retry fetches what the cache still lacks and completes.
  m_served[std::string(kBase) + "resources/b0.assetbundle"] =
      ScriptedReply::text(test_support::make_zip({{"b0.txt", "bundle 0"}}));
  // The mended zip has the same entry name and text as ServeBundles gave b0, because it must match
  // the hash already in the list. This third wait is 4 seconds.
  Press("Back (1)");
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 600));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 1; }, 600));
  EXPECT_EQ(patcher().Main.failures, 0);
}

TEST_F(Patcher, FailedRealTimeDownloadRetriesQuietlyAndGivesUp) {
  ServeBundles(1, 0, "realtime");
  Fail("realtime/b0.assetbundle");
  patcher().CheckPatchRealTime();
  advance(200);
  // The first attempt plus the allowed retries. The 200 seconds have to cover the waits between
  // them, so raising kMaxRealTimeRetries may need a longer advance.
  EXPECT_EQ(Gets("realtime/b0.assetbundle"), static_cast<size_t>(PatchManager::kMaxRealTimeRetries + 1));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(Reports("").empty());
  EXPECT_FALSE(ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value());
}

TEST_F(Patcher, VersionFetchFailureShowsTheKeysOfItsModeAndTheButtonRepeats) {
  TextManager& texts = TextManager::Instance();
  texts.stringTable["NM_TEXT_SERVER_ERROR"] = {"", "", "Server error", ""};
  texts.stringTable["NM_TEXT_PATCH_ERRORMESSAGE"] = {"", "", "Patch check failed", ""};
  Fail("patchlist/resourceversion.jqx");
  struct Row {
    bool inGame;
    std::string title, text;
  } rows[] = {{false, texts.GetString("TITLE_VERSION_ERROR_TITLE"), texts.GetString("TITLE_SERVER_ERROR_DESC")},
              {true, "Server error", "Patch check failed"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.inGame);
    patcher().CheckPatchVersion(row.inGame);
    ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 60));
    EXPECT_EQ(Popup()->find<eng::ui::Label>("ResultMessage")->text(), row.title);
    EXPECT_EQ(Popup()->find<eng::ui::Label>("Message2")->text(), row.text);
    const size_t before = Gets("patchlist/resourceversion.jqx");
    Press("Back (1)");
    step(3);
    EXPECT_EQ(Gets("patchlist/resourceversion.jqx"), before + 1);
    ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 60));
    // Otherwise the next row would find this row's error still open and pass its wait at once.
    patcher().ClosePopup();
  }
}

TEST_F(Patcher, DeleteListClearsOneNameAFrameThenWaitsHalfASecond) {
  ServeBundles(3);
  InstallAll();
  EXPECT_TRUE(m_cache->is_cached("b1.assetbundle", ServedHash("b1.assetbundle")));

  // An update whose delete list names two bundles.
  ServeBundles(1, 0, "resources", 3);
  Serve("patchlist/dellist.jqx", "b1.assetbundle,b2.assetbundle");
  world().stages().load("Title");
  step(2);
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return Gets("patchlist/dellist.jqx") == 2 && m_http->in_flight() == 0; }, 600));
  // Both deleted bundles are still in the served list, which is what lets ServedHash find them.
  auto cached = [&](const char* name) { return m_cache->is_cached(name, ServedHash(name)); };
  ASSERT_TRUE(run_until([&] { return !cached("b1.assetbundle"); }, 5));
  // run_until stops at the first frame without b1; b2 goes a frame later, and b0, which the delete
  // list does not name, stays.
  EXPECT_TRUE(cached("b2.assetbundle"));
  step();
  EXPECT_FALSE(cached("b2.assetbundle"));
  EXPECT_TRUE(cached("b0.assetbundle"));
  // 0.4 seconds is still inside the pause; the next 0.5 bring the total to 0.9, past the half
  // second.
  advance(0.4f);
  EXPECT_EQ(m_gameStageLoads, 1);
  advance(0.5f);
  ASSERT_TRUE(run_until([&] { return m_gameStageLoads == 2; }, 60));
}

TEST_F(Patcher, AListThatCannotBeTrustedIsAFetchErrorAndStartsNoDownload) {
  const std::string good = test_support::make_zip({{"a.txt", "a"}});
  const std::string entry = ", \"Hash\": \"" + eng::services::digest_of(good).hex() + "\", \"Size\": 10}";
  struct Row {
    const char* what;
    std::string list;
    const char* error;  // the error line the list reader writes, if any
  } rows[] = {
      {"not JSON", "<html>502</html>", "malformed JSON"},
      {"empty", "", nullptr},
      {"no Datas", "{}", "Failed to get PatchList"},
      {"a name leaving the cache", "{\"Datas\": [{\"Name\": \"../a.assetbundle\"" + entry + "]}", "../a.assetbundle"},
      {"an absolute name", "{\"Datas\": [{\"Name\": \"/etc/a.assetbundle\"" + entry + "]}", "/etc/a.assetbundle"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.error != nullptr) expect_error_log(row.error);
    Serve("patchlist/patchlist.jqx", row.list);
    m_http->clear_requests();
    patcher().CheckPatch();
    ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 60));
    // Gives a wrongly started download time to show up among the requests.
    step(5);
    EXPECT_FALSE(ReadLocalPatchFile(kLocalPatchVersionFile).has_value());
    for (const auto& r : m_http->requests()) EXPECT_EQ(r.url.find("/resources/"), std::string::npos) << r.url;
    EXPECT_EQ(m_gameStageLoads, 0);
    patcher().ClosePopup();
  }
}

TEST_F(Patcher, AFailedUpdateKeepsTheCachedVersion) {
  ServeBundles(1);
  InstallAll();
  // Taken now, because ServedHash would return the second version's hash once the list is
  // replaced.
  const auto v1 = ServedHash("b0.assetbundle");

  // Version 2 is listed, but what arrives is damaged.
  const std::string v2 = test_support::make_zip({{"b0.txt", "bundle 0, second edition"}});
  Serve("patchlist/patchlist.jqx", "{\"Datas\": [{\"Name\": \"b0.assetbundle\", \"Hash\": \"" +
                                       eng::services::digest_of(v2).hex() + "\", \"Size\": " +
                                       std::to_string(v2.size()) + "}]}");
  std::string damaged = v2;
  // Changing one byte in place keeps the length, so the listed size still fits and the digest
  // alone gives the damage away.
  damaged[damaged.size() / 2] ^= 0x33;
  Serve("resources/b0.assetbundle", damaged);
  world().stages().load("Title");
  step(2);
  title().CheckPatch();
  ASSERT_TRUE(run_until([&] { return Prompted(); }, 60));
  Press("Yes");
  ASSERT_TRUE(run_until([&] { return ErrorShown(); }, 60));
  // The old copy may go only after the new one has passed its check; otherwise a bad download
  // would leave the player with neither.
  EXPECT_TRUE(m_cache->is_cached("b0.assetbundle", v1));
  EXPECT_FALSE(m_cache->is_cached("b0.assetbundle", eng::services::digest_of(v2)));
}

}  // namespace
