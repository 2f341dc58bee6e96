/*
 * Brings the downloaded game content up to date with a content mirror, in a main flow for the
 * title and a real-time flow that runs apart from it. The main flow goes from version file to
 * patch list, size prompt, side-by-side downloads, delete list and level load; the real-time flow
 * goes from list to downloads to reload. Both share Download and keep their claims, finished files
 * and generation in a Flow. Raising a flow's generation makes its older download routines leave at
 * their next check. Init has to run first, since it sets the URLs the checks fetch.
 */
#include "game/client/patch/patch_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/bundle_cache.h"
#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/text_manager.h"
#include "game/client/title/funnel_report.h"
#include "game/client/title/title_manager.h"
#include "game/client/ui_links.h"
#include "game/client/util_helpers.h"
#include "game/data/random_source.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"

using eng::services::HttpResponse;
using eng::services::Result;
using eng::services::Status;

namespace {

// GCC 12 destroys the temporaries of a co_await operand twice (a captured shared_ptr loses a
// count), so every condition wait is built as a named local first.
struct PendingText {
  std::optional<Result<HttpResponse>> result;
};

// Starts a GET of a small text file; the routine awaits `pending->result`.
std::shared_ptr<PendingText> FetchText(const std::string& url) {
  auto pending = std::make_shared<PendingText>();
  auto& http = PatchManager::GetLink().http;
  // Without a client the result is filled with an error at once, so the waiting routine takes its
  // usual failure path instead of waiting for ever.
  if (!http) {
    pending->result.emplace(eng::services::make_error(eng::services::ErrorKind::Io, "no HTTP client"));
    return pending;
  }
  // The callback holds its own reference, so a reply that comes after the routine was stopped
  // still has a valid place to go.
  http->get_text(url, [pending](Result<HttpResponse> r) { pending->result.emplace(std::move(r)); });
  return pending;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<std::string>& list, const std::string& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Empty fields are kept and nothing is trimmed: "7,1" gives "7" and "1", "7,,1" gives three
// fields, and empty text gives one empty field. Check the count before using a field beyond the
// first.
std::vector<std::string> SplitComma(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return parts;
}

// The file is read afresh on each call. A missing file and a missing field both give empty text,
// so callers cannot tell the two apart.
std::string VersionField(size_t index) {
  const std::optional<std::string> text = ReadLocalPatchFile(kLocalPatchVersionFile);
  if (!text) return {};
  const std::vector<std::string> fields = SplitComma(*text);
  return index < fields.size() ? fields[index] : std::string();
}

TitleManager* Title() { return TitleManager::instance.get(); }

std::string UserReport(const std::string& body) { return "UserID:" + FileManager::id + body; }

}  // namespace

void PatchManager::SetLink(Link link) { GetLink() = std::move(link); }

PatchManager::Link& PatchManager::GetLink() {
  static Link link;
  return link;
}

void PatchManager::on_destroy() {
  ResourceLoader::Content().patchList = nullptr;
  ResourceLoader::Content().patchRealTimeList = nullptr;
}

void PatchManager::Init() {
  const Link& link = GetLink();
  // The draw counts mirrors from 1, so 2 selects contentMirrors[1]. The URLs below all use that
  // mirror until the next Init.
  const int32_t mirror = GameRandom().Range(1, 3);
  const std::string base = link.contentMirrors[static_cast<size_t>(mirror - 1)] + "/" +
                           UtilHelpers::GetBuildTarget() + "/";
  patchURL = base + "resources";
  patchVersionURL = base + "patchlist/resourceversion.jqx";
  patchListURL = base + "patchlist/patchlist.jqx";
  delListURL = base + "patchlist/dellist.jqx";
  patchRealTimeURL = base + "realtime";

  // A new run of the title starts both flows afresh; routines of the last one end.
  stop_all_routines();
  LocalPatchList = ::PatchList();
  LocalPatchRealTimeList = ::PatchList();
  PatchList = nullptr;
  PatchRealTimeList = nullptr;
  // The counters are saved before Flow() resets them and go up by one, from 4 to 5 for example, so
  // a number used by earlier download routines does not come back.
  const uint32_t mainGeneration = Main.generation + 1;
  const uint32_t realTimeGeneration = RealTime.generation + 1;
  Main = Flow();
  RealTime = Flow();
  Main.generation = mainGeneration;
  RealTime.generation = realTimeGeneration;
  m_pendingRetryDelay = 0;

  ResourceLoader::Content().patchList = [] {
    return PatchManager::instance().PatchList;
  };
  ResourceLoader::Content().patchRealTimeList = [] {
    return PatchManager::instance().PatchRealTimeList;
  };

  funnel::Report("PatchManagerInit", "PatchManager Init");
}

void PatchManager::Close(eng::Handle<eng::Object>& slot) {
  if (eng::Object* popup = slot.get()) eng::world().destroy(*popup);
  slot.reset();
}

void PatchManager::ClosePopup() { Close(MessagePopup); }

// The old popup in the slot is closed first, so a slot holds at most one. The main flow uses
// MessagePopup and the real-time flow RealTimePopup, so an error in one leaves the other's popup
// open.
void PatchManager::ShowError(eng::Handle<eng::Object>& slot, std::string_view titleKey, std::string_view descKey,
                             std::function<void()> retry) {
  Close(slot);
  slot = CommonFunction::ShowMessagePopup_TextKey(titleKey, descKey, std::move(retry));
}

void PatchManager::SendReport(std::string_view logType, const std::string& text) {
  NetworkManager::instance().SendServerlog(logType, text);
}

// The wait doubles with each failure in a row: kFirstRetryDelay after the first, twice that after
// the second, four times after the third, up to kMaxRetryDelay. The exponent stops at 16, so a
// long run of failures cannot overflow the float.
float PatchManager::RetryDelay(int32_t failures) {
  if (failures <= 0) return 0;
  const float delay = kFirstRetryDelay * std::pow(2.0f, static_cast<float>(std::min(failures - 1, 16)));
  return std::min(delay, kMaxRetryDelay);
}

// The two factors are 1/1024 each, so 5242880 bytes reads as "5.00 MB" after the description.
std::string PatchManager::SizePromptText(std::string_view desc, int64_t totalBytes) {
  const float mb = static_cast<float>(totalBytes) * 0.0009765625f * 0.0009765625f;
  return fmt::format("{} {:.2f} MB", desc, mb);
}

// --- version check ---------------------------------------------------------------------

void PatchManager::CheckPatchVersion(bool isIngame) {
  eng::log_debug("PatchManager::CheckPatchVersion({})", isIngame);
  ClosePopup();
  start_routine(VersionCheck(isIngame));
}

// On the title the patch list is checked next, whatever the version says. In game a message box is
// asked for only when the server's version differs from the local one and its second field is "1":
// with "7" stored locally, "8,1" shows it and "8,0" does not.
eng::Routine PatchManager::VersionCheck(bool isIngame) {
  auto pending = FetchText(patchVersionURL);
  eng::WaitUntil wait = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(wait);
  if (!pending->result->ok()) {
    eng::log_warning("PatchManager: version file: {}", pending->result->error().message);
    if (isIngame) {
      ShowError(MessagePopup, "NM_TEXT_SERVER_ERROR", "NM_TEXT_PATCH_ERRORMESSAGE",
                [this] { CheckPatchVersion(true); });
    } else {
      ShowError(MessagePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC",
                [this] { CheckPatchVersion(false); });
    }
    co_return;
  }
  // Kept in memory only. WritePatchVersion stores it once patching is through, so a download that
  // breaks off leaves the old version on disk.
  patchVersionData = pending->result->value().body;
  const std::vector<std::string> fields = SplitComma(patchVersionData);
  if (!isIngame) {
    CheckPatch();
    co_return;
  }
  if (fields.size() >= 2 && GetCurrentPatchVersion() != fields[0] && fields[1] == "1") {
    if (const auto& show = UiLinks().ShowPatchMessageBox) show();
  }
}

std::string PatchManager::GetCurrentPatchVersion() { return VersionField(0); }
std::string PatchManager::GetCurrentPatchCompulsion() { return VersionField(1); }

void PatchManager::WritePatchVersion() { WriteLocalPatchFile(kLocalPatchVersionFile, patchVersionData); }

// --- patch list ------------------------------------------------------------------------

void PatchManager::CheckPatch() {
  ClosePopup();
  // A check after failed downloads waits first, longer after each failure in a row.
  const float delay = m_pendingRetryDelay;
  m_pendingRetryDelay = 0;
  start_routine(PatchListCheck(delay));
}

eng::Routine PatchManager::PatchListCheck(float delay) {
  if (delay > 0) co_await eng::real_seconds(delay);
  auto pending = FetchText(patchListURL);
  eng::WaitUntil wait = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(wait);
  if (!pending->result->ok()) {
    eng::log_warning("PatchManager: patch list: {}", pending->result->error().message);
    ShowError(MessagePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC2", [this] { CheckPatch(); });
    co_return;
  }
  PatchList = &LocalPatchList;
  Main.UpdateList = LocalPatchList.GetUpdateList(patchURL, pending->result->value().body);
  if (!Main.UpdateList) {
    // A list that cannot be read says nothing about what is current: it is a fetch error.
    eng::log_warning("PatchManager: the patch list from {} cannot be read", patchListURL);
    ShowError(MessagePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC2", [this] { CheckPatch(); });
    co_return;
  }
  if (!Main.UpdateList->empty()) {
    int64_t total = 0;
    for (const auto& entry : *Main.UpdateList) total += entry->size();
    const TextManager& texts = TextManager::Instance();
    ClosePopup();
    MessagePopup = CommonFunction::ShowYesOrNoPopup(
        texts.GetString("TITLE_NOTICE_TITLE"), SizePromptText(texts.GetString("TITLE_PATCH_PROGRESS_DESC"), total),
        [this] { DownloadPatch(); }, [this] { GameQuit(); });
    co_return;
  }
  if (LocalPatchList.LocalTextUnreadable() && LocalPatchList.WriteLocalPatchList()) {
    // Nothing was downloaded, so nothing else would write it: the next start reads it again.
    eng::log_info("PatchManager: the local patch list was rewritten from the server's list");
  }
  // With nothing to download, the delete list is skipped and the level loads straight away. The
  // version is still written, as it can change without any file changing.
  WritePatchVersion();
  ResourceLoader::PreLoad();
  if (TitleManager* title = Title()) title->LoadLevel();
}

void PatchManager::GameQuit() {
  ClosePopup();
  if (eng::services::Device* device = NetworkManager::GetLink().device) device->quit();
}

// --- main downloads --------------------------------------------------------------------

void PatchManager::DownloadPatch() {
  ClosePopup();
  TitleManager* title = Title();
  if (title != nullptr) title->ShowPatchWindow(true);
  // Claims and flags have to be cleared before the first routine starts. An old claim would make
  // every routine skip that file, and old true flags could let the first routine to finish take
  // the whole set as complete.
  Main.PatchDownloadingList.clear();
  Main.DownCompleteList.clear();
  Main.ThreadIsCompleteDownloads.fill(false);
  ++Main.generation;
  const bool updating = ReadLocalPatchFile(kLocalPatchVersionFile).has_value();
  if (GamePlatform::settings != nullptr) {
    if (auto stored = GamePlatform::settings->set_text("download_first", updating ? "1" : "0"); !stored.ok()) {
      eng::log_warning("PatchManager: download_first not stored: {}", stored.error().message);
    }
  }
  if (title != nullptr) {
    if (!updating) title->StartMiniGame(1, true);
    title->ShowPatchWindow(true);
  }
  for (int32_t i = 0; i < ThreadCount; ++i) DownLoadPatch(i);
}

void PatchManager::DownLoadPatch(int32_t ThreadIndex) {
  start_routine(MainDownload(ThreadIndex, Main.generation));
}

void PatchManager::SetProgress(float value) {
  if (TitleManager* title = Title()) title->SetPatchProgress(value);
}

eng::Routine PatchManager::MainDownload(int32_t index, uint32_t generation) {
  return Download(Main, true, index, generation);
}

namespace {

// The state of one download step, shared with the fetch callback.
struct DownloadStep {
  std::string name;
  std::string url;
  std::optional<Status> done;
};

}  // namespace

// ThreadCount of these run side by side over the same list, and each takes the next file that
// nobody has claimed. With files A, B and C and two routines, the first claims A, the second B,
// and whichever is done first takes C. The flow reference stays valid across the waits because it
// names a member of the manager.
eng::Routine PatchManager::Download(Flow& flow, bool isMain, int32_t index, uint32_t generation) {
  const size_t slot = static_cast<size_t>(index);
  flow.ThreadIsCompleteDownloads[slot] = false;
  if (isMain) SetProgress(0);
  int32_t k = 0;
  // The routine holds its own references to the entries, since a new check may replace
  // flow.UpdateList while it waits.
  std::vector<std::shared_ptr<PatchData>> entries;
  if (flow.UpdateList) entries.assign(flow.UpdateList->begin(), flow.UpdateList->end());
  const float total = static_cast<float>(entries.size());
  auto step = std::make_shared<DownloadStep>();
  eng::services::BundleCache* cache = PatchEnvironment::bundleCache;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (flow.generation != generation) co_return;
    PatchData& entry = *entries[i];
    if (Contains(flow.PatchDownloadingList, entry.url())) continue;
    // The claim is made before the first wait, so the other routines find the file taken.
    flow.PatchDownloadingList.push_back(entry.url());
    step->name = entry.name();
    step->url = entry.url();
    step->done.reset();
    // A fetch of the same name still running from a stopped attempt must end first.
    eng::WaitUntil idle = eng::until([cache, step] { return cache == nullptr || !cache->is_fetching(step->name); });
    co_await std::move(idle);
    if (flow.generation != generation) co_return;

    // The cached version stays until the new one has passed its checks.
    if (cache == nullptr) {
      step->done.emplace(eng::services::make_error(eng::services::ErrorKind::Io, "no bundle cache"));
    } else {
      Status started = cache->fetch({step->url, step->name, entry.hash(), entry.size()},
                                    [step](Status s) { step->done.emplace(std::move(s)); });
      // A fetch refused at the start gets its result here; otherwise the wait below would have
      // nothing to end it.
      if (!started.ok()) step->done.emplace(std::move(started));
    }
    eng::WaitUntil fetched = eng::until([step] { return step->done.has_value(); });
    co_await std::move(fetched);
    // This check comes before the result is read. When two fetches fail, the first failure moves
    // the generation from 7 to 8, and the second routine leaves here without counting another
    // failure or opening another popup.
    if (flow.generation != generation) co_return;

    if (!step->done->ok()) {
      Remove(flow.PatchDownloadingList, step->url);
      if (isMain) {
        OnMainDownloadFailed(step->done->error().message);
      } else {
        OnRealTimeDownloadFailed(step->done->error().message);
      }
      co_return;
    }
    flow.DownCompleteList.push_back(step->url);
    if (isMain) {
      LocalPatchList.UpdateData(entries[i]);
      const float p = UtilHelpers::GetUniformVelocityFloat(0, 1, static_cast<float>(flow.DownCompleteList.size()), total);
      SetProgress(p);
      if (!complateDownloadFile.contains(k) && p * 10 > static_cast<float>(k + 1)) {
        complateDownloadFile[k] = 1;
        SendReport("1", fmt::format("UserID:{}  ThreadIndex:{}  CDN Download Step:{}", FileManager::id, index,
                                    static_cast<int32_t>(p * 10)));
        ++k;
      }
    } else {
      LocalPatchRealTimeList.UpdateData(entries[i]);
    }
  }
  // A routine also gets here when the remaining files are all claimed by others, so its own flag
  // says nothing about the whole set. The last routine to finish finds every flag true and runs
  // the completion step, which therefore runs once.
  flow.ThreadIsCompleteDownloads[slot] = true;
  for (bool complete : flow.ThreadIsCompleteDownloads) {
    if (!complete) co_return;
  }
  if (isMain) {
    MainCompleted();
  } else {
    RealTimeCompleted();
  }
}

void PatchManager::OnMainDownloadFailed(const std::string& error) {
  // The other routines stop at their next wait; the popup is the one way to try again.
  ++Main.generation;
  ++Main.failures;
  // Stored for CheckPatch, which the popup's button calls: the wait comes after the press, not
  // before the popup.
  m_pendingRetryDelay = RetryDelay(Main.failures);
  eng::log_warning("PatchManager: download failed ({} in a row): {}", Main.failures, error);
  ShowError(MessagePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC2", [this] { CheckPatch(); });
  if (errorReports < kMaxErrorReports) {
    ++errorReports;
    SendReport("1", UserReport("  DownLoadPatchError:" + error));
  }
}

// The version and the list go to disk only now that every file is in. DeleteAsset then carries the
// flow on to the level load.
void PatchManager::MainCompleted() {
  Main.failures = 0;
  SendReport("1", UserReport("   CDN Complate"));
  SetProgress(1);
  WritePatchVersion();
  LocalPatchList.WriteLocalPatchList();
  DeleteAsset();
}

// --- delete list -----------------------------------------------------------------------

void PatchManager::DeleteAsset() { start_routine(DeleteRoutine()); }

eng::Routine PatchManager::DeleteRoutine() {
  auto pending = FetchText(delListURL);
  eng::WaitUntil wait = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(wait);
  if (!pending->result->ok()) {
    eng::log_warning("PatchManager: delete list: {}", pending->result->error().message);
    ClosePopup();
    if (TitleManager* title = Title()) title->ShowPatchWindow(false);
    ShowError(MessagePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC2", [this] { CheckPatch(); });
    co_return;
  }
  // This refers into pending, which the routine holds until it ends, so the text survives the
  // waits in the loop.
  const std::string& text = pending->result->value().body;
  if (!text.empty()) {
    // Names that could leave the cache folder are dropped (and logged) by the parser.
    for (const std::string& name : ParseDeleteList(text)) {
      // One name a frame spreads the removals out. A failed removal is logged and the rest go on.
      co_await eng::next_frame();
      if (eng::services::BundleCache* cache = PatchEnvironment::bundleCache) {
        if (Status removed = cache->remove_by_file_name(name); !removed.ok()) {
          eng::log_warning("PatchManager: delete {}: {}", name, removed.error().message);
        }
      }
    }
    co_await eng::seconds(0.5f);
  }
  ResourceLoader::Reload();
  if (TitleManager* title = Title()) {
    title->ShowPatchWindow(false);
    title->LoadLevel();
  }
}

// --- real-time flow --------------------------------------------------------------------

void PatchManager::CheckPatchRealTime() {
  // The real-time error popup's button comes here: a new check closes it.
  Close(RealTimePopup);
  // A retry that is still waiting would otherwise start a second check beside this one. Raising
  // the generation then makes running downloads of this flow leave, and the failure count starts
  // over because this is not an automatic retry.
  stop_routine(m_realTimeRetry);
  ++RealTime.generation;
  RealTime.failures = 0;
  start_routine(RealTimeCheck(0));
}

eng::Routine PatchManager::RealTimeCheck(float delay) {
  if (delay > 0) co_await eng::real_seconds(delay);
  auto pending = FetchText(patchRealTimeURL + "/patchlist.jqx");
  eng::WaitUntil wait = eng::until([pending] { return pending->result.has_value(); });
  co_await std::move(wait);
  // Stays without a value both when the fetch fails and when the text cannot be read, so the two
  // share one error path. An empty map is a different case: nothing has to be downloaded and the
  // reload follows at once.
  std::optional<PatchDataMap> updates;
  if (pending->result->ok()) {
    PatchRealTimeList = &LocalPatchRealTimeList;
    updates = LocalPatchRealTimeList.GetUpdateRealTimeList(patchRealTimeURL, pending->result->value().body);
  }
  if (!updates) {
    const std::string why = pending->result->ok() ? std::string("unreadable list") : pending->result->error().message;
    eng::log_warning("PatchManager: real-time list: {}", why);
    ShowError(RealTimePopup, "TITLE_VERSION_ERROR_TITLE", "TITLE_SERVER_ERROR_DESC2",
              [this] { CheckPatchRealTime(); });
    co_return;
  }
  RealTime.UpdateList = std::move(updates);
  if (!RealTime.UpdateList->empty()) {
    DownLoadPatchRealTime();
  } else {
    ResourceLoader::ReloadRealTime();
  }
}

void PatchManager::DownLoadPatchRealTime() {
  // Only this flow's claims are reset; the main flow and its popup are left alone.
  RealTime.PatchDownloadingList.clear();
  RealTime.DownCompleteList.clear();
  RealTime.ThreadIsCompleteDownloads.fill(false);
  ++RealTime.generation;
  for (int32_t i = 0; i < ThreadCount; ++i) DownLoadPatchRealTime(i);
}

void PatchManager::DownLoadPatchRealTime(int32_t ThreadIndex) {
  start_routine(RealTimeDownload(ThreadIndex, RealTime.generation));
}

eng::Routine PatchManager::RealTimeDownload(int32_t index, uint32_t generation) {
  return Download(RealTime, false, index, generation);
}

// Download failures in this flow open no popup. The first kMaxRealTimeRetries failures in a row
// each start another check after a growing wait; the next one gives up until CheckPatchRealTime is
// called again.
void PatchManager::OnRealTimeDownloadFailed(const std::string& error) {
  ++RealTime.generation;
  ++RealTime.failures;
  if (RealTime.failures > kMaxRealTimeRetries) {
    eng::log_warning("PatchManager: real-time download failed {} times in a row, giving up: {}",
                     RealTime.failures, error);
    return;
  }
  const float delay = RetryDelay(RealTime.failures);
  eng::log_warning("PatchManager: real-time download failed, again in {} s: {}", delay, error);
  // RealTimeCheck is started directly because CheckPatchRealTime would set the failure count back
  // to zero, and the retries would never reach their limit. The handle is kept so that a new check
  // can stop this one.
  m_realTimeRetry = start_routine(RealTimeCheck(delay));
}

void PatchManager::RealTimeCompleted() {
  RealTime.failures = 0;
  LocalPatchRealTimeList.WriteLocalPatchRealTimeList();
  ResourceLoader::ReloadRealTime();
}
