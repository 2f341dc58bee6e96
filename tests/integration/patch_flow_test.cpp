// The content patcher on the title stage and in the game against the local content server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/services/digest.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/title/title_manager.h"
#include "game/client/ui_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "integration/patch_fixture.h"
#include "support/game_stage_fixture.h"

namespace {

namespace fs = std::filesystem;

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
}

// Counts lines, not occurrences: a line that holds the text twice still adds one. The tests use
// this to prove that a report went out exactly once.
size_t CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
}

// A missing popup and a missing label both give an empty string, so a wrong path shows up as a
// failed text check and not as a null dereference.
std::string PopupText(eng::Object* popup, const std::string& path) {
  auto* label = popup != nullptr ? popup->try_find<eng::ui::Label>(path) : nullptr;
  return label != nullptr ? label->text() : std::string();
}

// Every entry of the served list is in the cache with its listed hash.
bool AllCached(const fs::path& list) {
  PatchList served(test_support::read_all(list));
  // A list that cannot be parsed or has no entries counts as a failure. Otherwise the loop below
  // would have nothing to check and the answer would be true.
  if (!served.datas() || served.datas()->empty()) return false;
  for (const auto& entry : *served.datas()) {
    // The lookup takes the hash as well as the name, so a bundle cached under the same name with
    // other contents does not pass.
    if (!PatchEnvironment::IsCached(entry->name(), entry->hash())) return false;
  }
  return true;
}

class PatchFlow : public PatchLocal {};

TEST_F(PatchFlow, FirstInstallDownloadsEveryBundleWithProgressThenLoadsTheGame) {
  // The extra bundles give the progress bar enough steps for at least three different values to be
  // seen further down.
  for (int i = 0; i < 5; ++i) AddBundle("texture/extra" + std::to_string(i) + ".assetbundle", "page " + std::to_string(i));
  // The list is built from the bundle files, so it has to follow the additions. The expected count
  // and size are then read from the list the client will fetch, not written into the test.
  WritePatchList();
  PatchList served(test_support::read_all(Content() / "Android/patchlist/patchlist.jqx"));
  ASSERT_TRUE(served.datas());
  const size_t bundles = served.datas()->size();
  int64_t bytes = 0;
  for (const auto& entry : *served.datas()) bytes += entry->size();
  // With an empty first argument the result serves as the tail of the prompt, so the check below
  // depends on the size text and not on the words before it.
  const std::string size = PatchManager::SizePromptText("", bytes);
  StartTitle();
  EnterServer();
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup"; }));
  EXPECT_TRUE(PopupText(PatcherPopup(), "JustLabel").ends_with(size)) << PopupText(PatcherPopup(), "JustLabel");
  EXPECT_FALSE(PopupText(PatcherPopup(), "Name").empty());

  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  TitleManager* title = TitleManager::Instance();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(m_settings.get_text("download_first"), "0");  // no local version file yet
  EXPECT_TRUE(title->FullPatchWindow.get()->active_self());
  EXPECT_TRUE(title->MiniGame) << "the prologue opens on a first download";
  // Raw pointers into the title's window. The wait below reads them only while a TitleManager
  // exists, because loading the game stage takes the title's objects away.
  auto* bar = title->FullPatchWindow.get()->try_find<eng::ui::ProgressBar>("Progress");
  auto* label = title->FullPatchWindow.get()->try_find<eng::ui::Label>("ProgressLabel");
  ASSERT_NE(bar, nullptr);
  std::vector<float> seen;
  std::string lastLabel;
  ASSERT_TRUE(WaitFor([&] {
    if (TitleManager::Instance() != nullptr) {
      // Only changes are recorded, so no two neighbours in the list are equal. Together with the
      // sorted check this means the bar rose strictly and never fell back.
      if (seen.empty() || seen.back() != bar->value()) seen.push_back(bar->value());
      lastLabel = label->text();
    }
    return InGameStage();
  }));

  // The bar climbs a bundle at a time, as the frames saw it, and ends full.
  EXPECT_GE(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  const auto steps = static_cast<float>(bundles);
  // Each value must be a whole number of bundles divided by the total. With 8 bundles, 0.375 gives
  // 3 and passes, while 0.4 gives 3.2, which is 0.2 away from the nearest whole number, and fails.
  for (float v : seen) EXPECT_NEAR(v * steps, std::round(v * steps), 1e-3) << v;
  // The full bar has to be seen in a frame while the title is still there, so the stage may not
  // change before the last step is shown.
  EXPECT_EQ(seen.back(), 1.0f);
  EXPECT_TRUE(lastLabel.ends_with("100%")) << lastLabel;
  EXPECT_TRUE(AllCached(Content() / "Android/patchlist/patchlist.jqx"));
  EXPECT_EQ(ReadLocalPatchFile(kLocalPatchVersionFile).value_or(""), "1,0");
  // A missing file becomes an empty text here, and the assertion on the parsed entries is what
  // turns that into a failure.
  PatchList local(ReadLocalPatchFile(kLocalPatchListFile).value_or(""));
  ASSERT_TRUE(local.datas());
  EXPECT_EQ(local.datas()->size(), bundles);

  const auto reports = Reports();
  EXPECT_EQ(CountContaining(reports, "CDN Complate"), 1u);
  EXPECT_TRUE(AnyContains(reports, "CDN Download Step:1"));
  EXPECT_EQ(CountContaining(reports, "PatchManager Init"), 1u);
  for (const auto& r : reports) EXPECT_EQ(r.find("DownLoadPatchError"), r.npos) << r;

  // The real-time flow ran beside it and kept its own list.
  ASSERT_TRUE(WaitFor([&] { return ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value(); }));
  // Both flows put their bundles in the same cache, so the same check works with the real-time
  // list.
  EXPECT_TRUE(AllCached(Content() / "Android/realtime/patchlist.jqx"));
}

TEST_F(PatchFlow, NothingToDownloadLoadsTheGameWithoutPromptOrWindow) {
  InstallAll();
  // The real-time flow may still be running when the game stage opens. Its local file marks its
  // end, so its requests do not land after the clearing below and get counted for the second
  // start.
  ASSERT_TRUE(WaitFor([&] { return ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value(); }));
  m_server->clear_requests();
  // InstallAll has already loaded the game stage once, so the second start is recognised by this
  // count rising.
  const int loads = m_gameStageLoads;
  StartTitle();
  EnterServer();
  bool prompted = false;
  bool windowShown = false;
  ASSERT_TRUE(WaitFor([&] {
    // Both flags latch: a prompt or window that is open in one checked frame and gone in the next
    // still fails the test.
    if (PatcherPopup() != nullptr) prompted = true;
    if (TitleManager* t = TitleManager::Instance()) {
      windowShown = windowShown || t->FullPatchWindow.get()->active_self() || t->PatchWindow.get()->active_self();
    }
    return m_gameStageLoads > loads;
  }));
  EXPECT_FALSE(prompted);
  EXPECT_FALSE(windowShown);
  // Only bundles are ruled out. The version and list files may be fetched again, since the client
  // needs them to find out that nothing is new.
  for (const auto& path : ContentFetches()) EXPECT_FALSE(path.starts_with("resources/")) << path;
  EXPECT_EQ(ReadLocalPatchFile(kLocalPatchVersionFile).value_or(""), "1,0");
  // No report of the patcher's init goes out twice in one installation.
  EXPECT_FALSE(AnyContains(Reports(), "PatchManager Init"));
}

TEST_F(PatchFlow, ACorruptLocalListIsRewrittenFromTheServersListWhenNothingIsFetched) {
  InstallAll();
  ASSERT_TRUE(WaitFor([&] { return ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value(); }));
  // The JSON stops in the middle of a string, as a write cut short would leave it, so no entry can
  // be read from it.
  ASSERT_TRUE(WriteLocalPatchFile(kLocalPatchListFile, "{\"Datas\": [{\"Name\": \"tex"));
  expect_error_log(std::string(kLocalPatchListFile) + " cannot be read");
  // The count is taken anew in each call, so every start waits for a stage load of its own and
  // cannot be satisfied by an earlier one.
  const auto start = [&] {
    const int loads = m_gameStageLoads;
    StartTitle();
    EnterServer();
    return WaitFor([&] { return m_gameStageLoads > loads; });
  };
  ASSERT_TRUE(start());
  PatchList served(test_support::read_all(Content() / "Android/patchlist/patchlist.jqx"));
  PatchList rewritten(ReadLocalPatchFile(kLocalPatchListFile).value_or(""));
  ASSERT_TRUE(rewritten.datas().has_value());
  ASSERT_TRUE(served.datas().has_value());
  EXPECT_EQ(rewritten.datas()->size(), served.datas()->size());
  EXPECT_TRUE(logged(eng::LogLevel::info, "the local patch list was rewritten"));
  // The next start reads it: the error stays the first start's only one.
  const size_t errors = static_cast<size_t>(std::count_if(log_lines().begin(), log_lines().end(), [](const auto& l) {
    return l.level == eng::LogLevel::error;
  }));
  ASSERT_TRUE(start());
  const size_t after = static_cast<size_t>(std::count_if(log_lines().begin(), log_lines().end(), [](const auto& l) {
    return l.level == eng::LogLevel::error;
  }));
  EXPECT_EQ(after, errors);
}

TEST_F(PatchFlow, CorruptBundleIsRejectedOneErrorIsReportedAndTheRetryFetchesWhatIsMissing) {
  AddBundle("texture/broken.assetbundle", "the good bytes of a bundle");
  WritePatchList();
  const fs::path served = Content() / "Android/resources/texture/broken.assetbundle";
  const std::string good = test_support::read_all(served);
  std::string bad = good;
  // XOR with a value other than zero is certain to change the byte, and the length stays as it
  // was, so a comparison of sizes alone would not notice the damage.
  bad[bad.size() / 2] ^= 0x5a;  // same size, other digest
  // The damage comes after WritePatchList, so the served list still carries the hash of the good
  // bytes. In the other order the list would match the bad file and nothing would be rejected.
  test_support::write_all(served, bad);

  StartTitle();
  EnterServer();
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup"; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "MessagePopup"; }));
  // The lookup uses the digest of the bad bytes themselves, which shows that they were not stored
  // under their own hash either.
  EXPECT_FALSE(m_cache->is_cached("texture/broken.assetbundle", eng::services::digest_of(bad)));
  // Let the stopped routines settle; nothing else is reported.
  ASSERT_TRUE(WaitFor([&] { return m_http->in_flight() == 0; }));
  // A second report could come from routines that finish after the last request, so some frames
  // pass before the reports are counted.
  step(10);
  EXPECT_EQ(CountContaining(Reports(), "DownLoadPatchError"), 1u);
  EXPECT_FALSE(InGameStage());

  // The server is mended; the popup's button is the way on, after a short wait.
  test_support::write_all(served, good);
  // Cleared before the click, so the fetches examined from here on belong to the retry alone.
  m_server->clear_requests();
  ASSERT_TRUE(ClickPatcherPopup("Back (1)"));
  step(3);
  EXPECT_TRUE(ContentFetches().empty()) << "the retry waits first";
  // The retry runs the whole check again and stops at the size prompt, so a second Yes is needed
  // before any bundle is fetched.
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup"; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return InGameStage(); }));
  EXPECT_TRUE(AllCached(Content() / "Android/patchlist/patchlist.jqx"));
  // A first installation has no local list yet, so the retry goes through the whole list
  // again, each bundle once.
  const auto fetches = ContentFetches();
  EXPECT_TRUE(AnyContains(fetches, "resources/texture/broken.assetbundle"));
  PatchList list(test_support::read_all(Content() / "Android/patchlist/patchlist.jqx"));
  ASSERT_TRUE(list.datas());
  for (const auto& entry : *list.datas()) {
    EXPECT_LE(CountContaining(fetches, "resources/" + entry->name()), 1u) << entry->name();
  }
}

// The stand-alone error popups open on the title's UI root now.
std::vector<eng::Object*> ErrorPopups() {
  std::vector<eng::Object*> out;
  eng::Object* base = eng::world().try_find_path("UI Root/base");
  // Looks at direct children of the base only. When the base does not exist the loop does not run
  // and the result is empty.
  for (size_t i = 0; base != nullptr && i < base->child_count(); ++i) {
    if (base->child(i)->name() == "MessagePopup") out.push_back(base->child(i));
  }
  return out;
}

TEST_F(PatchFlow, FailedRealTimeCheckLeavesTheSizePromptAndItsRetryCloses) {
  AddBundle("texture/extra.assetbundle", "a new picture");
  WritePatchList();
  const fs::path realTimeList = Content() / "Android/realtime/patchlist.jqx";
  const std::string served = test_support::read_all(realTimeList);
  // Only the real-time list goes missing. The main list stays readable, so one flow reaches its
  // size prompt while the other fails. The text was saved first so that the file can be put back
  // for the retry.
  fs::remove(realTimeList);

  StartTitle();
  EnterServer();
  // Both flows' popups stay: the size prompt and the real-time check's error.
  ASSERT_TRUE(WaitFor([&] {
    return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup" && ErrorPopups().size() == 1;
  }));

  test_support::write_all(realTimeList, served);
  // A handle and not a raw pointer, because the click leads to the popup's destruction. The handle
  // then tests false, which is what the check after the wait relies on.
  eng::Handle<eng::Object> error = ErrorPopups()[0];
  ASSERT_TRUE(error.get()->find<eng::ui::Button>("Back (1)")->click());
  ASSERT_TRUE(WaitFor([&] { return ReadLocalPatchFile(kLocalPatchRealTimeFile).has_value(); }));
  EXPECT_FALSE(error) << "the retry closes the popup that asked for it";
  EXPECT_TRUE(ErrorPopups().empty());

  // The size prompt must have outlived the other flow's error and retry, and its Yes must still
  // lead to the game.
  ASSERT_NE(PatcherPopup(), nullptr);
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  ASSERT_TRUE(WaitFor([&] { return InGameStage(); }));
  EXPECT_TRUE(AllCached(realTimeList));
}

TEST_F(PatchFlow, UnreadablePatchListIsAFetchErrorNotNothingToDownload) {
  // The file itself is served normally, so the transfer succeeds and the failure only appears when
  // the body is parsed.
  WriteServerFile("patchlist/patchlist.jqx", "<html>502</html>");
  expect_error_log("malformed JSON");
  StartTitle();
  EnterServer();
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr; }));
  EXPECT_EQ(PatcherPopup()->name(), "MessagePopup");
  // The popup alone does not prove that the flow stopped. These frames give a wrong change to the
  // game stage time to happen.
  step(30);
  EXPECT_FALSE(InGameStage());
  // With no version file written, the next start still counts as a first installation.
  EXPECT_FALSE(ReadLocalPatchFile(kLocalPatchVersionFile).has_value());
}

TEST_F(PatchFlow, DeleteListClearsTheNamedBundlesAndRefusesNamesOutsideTheCache) {
  InstallAll();
  const fs::path sentinel = m_dir.path() / "keep.assetbundle";
  test_support::write_all(sentinel, "outside the cache");
  PatchList before(test_support::read_all(Content() / "Android/patchlist/patchlist.jqx"));
  const auto popup = before.FindDataWithAssetFileName("prefabs/popup.assetbundle");
  ASSERT_NE(popup, nullptr);
  // Shows that the bundle is in the cache beforehand, so its absence at the end can only come from
  // the update.
  ASSERT_TRUE(m_cache->is_cached(popup->name(), popup->hash()));

  // The new bundle gives the update something to download, which is what brings up the size
  // prompt.
  AddBundle("texture/new.assetbundle", "a new picture");
  WritePatchList();
  WriteServerFile("patchlist/resourceversion.jqx", "2,0");
  // The first name has no folder although the bundle was looked up under "prefabs/", so the
  // deletion has to find it by its file name. The second climbs out with "../" and must be refused
  // without stopping the update.
  WriteServerFile("patchlist/dellist.jqx", "popup.assetbundle,../keep.assetbundle");
  expect_error_log("\"../keep.assetbundle\" refused");
  const int loads = m_gameStageLoads;
  StartTitle();
  EnterServer();
  ASSERT_TRUE(WaitFor([&] { return PatcherPopup() != nullptr && PatcherPopup()->name() == "YesOrNoPopup"; }));
  ASSERT_TRUE(ClickPatcherPopup("Yes"));
  EXPECT_EQ(m_settings.get_text("download_first"), "1");  // an update: the small window
  EXPECT_TRUE(TitleManager::Instance()->PatchWindow.get()->active_self());
  EXPECT_FALSE(TitleManager::Instance()->FullPatchWindow.get()->active_self());
  ASSERT_TRUE(WaitFor([&] { return m_gameStageLoads > loads; }));

  EXPECT_FALSE(m_cache->is_cached(popup->name(), popup->hash()));
  EXPECT_TRUE(fs::exists(sentinel));
  EXPECT_EQ(ReadLocalPatchFile(kLocalPatchVersionFile).value_or(""), "2,0");
}

TEST_F(PatchFlow, InGameCheckAsksForTheUpdateOnlyForACompulsoryNewVersion) {
  InstallAll();
  eng::Object& uiRoot = world().create("UI Root");
  uiRoot.add<UIManager>();
  uiRoot.create_child("base");
  ProcessButton& ui = test_support::AddIdleController(world());
  // The installed version is "1,0". "1,1" has the second number set but is not newer, "2,0" is
  // newer without it, and "2" has no second number, so none of them asks. Only "2,1" is both newer
  // and compulsory.
  struct Row {
    const char* served;
    bool asks;
  } rows[] = {{"1,1", false}, {"2,0", false}, {"2", false}, {"2,1", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.served);
    WriteServerFile("patchlist/resourceversion.jqx", row.served);
    m_server->clear_requests();
    PatchManager::instance().CheckPatchVersion(true);
    // Both halves are needed: before the check sends its first request nothing is in flight
    // either, so that condition alone could hold at once.
    ASSERT_TRUE(WaitFor([&] { return !ContentFetches().empty() && m_http->in_flight() == 0; }));
    step(2);
    // The update notice: a message box whose button leaves for the title.
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.get();
    EXPECT_EQ(box != nullptr, row.asks);
    if (box != nullptr) {
      const auto* button = box->find<eng::ui::Button>("Back (1)");
      ASSERT_NE(button, nullptr);
      // The button's target is checked by its method name and not clicked, since leaving for the
      // title would end the stage the loop is working in.
      ASSERT_EQ(button->on_click().entries().size(), 1u);
      EXPECT_EQ(button->on_click().entries()[0].method, "SetupLogout");
      // Removes the notice so that a row placed after this one would not find the old box and take
      // it for its own.
      box->destroy();
    }
    EXPECT_EQ(ReadLocalPatchFile(kLocalPatchVersionFile).value_or(""), "1,0");  // never written in the game
  }
}

}  // namespace
