#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/http.h"
#include "game/client/patch_list.h"
#include "game/client/singleton.h"

// The content patcher: keeps the bundle cache in step with the content server before the
// game stage starts (version file, patch list, size prompt, four parallel downloads, delete
// list) and checks the version once a minute in the game. The main content and the
// real-time content are patched by two flows whose claims, completions and completion flags
// are kept apart, so one flow can neither stall nor finish the other.
class PatchManager : public Singleton<PatchManager> {
 public:
  static constexpr int32_t kThreadCount = 4;
  // A failed flow waits this long before it tries again: 1 s, doubled per failure in a row.
  static constexpr float kFirstRetryDelay = 1.0f;
  static constexpr float kMaxRetryDelay = 30.0f;
  // The real-time flow retries by itself at most this often in a row.
  static constexpr int32_t kMaxRealTimeRetries = 5;
  // Error reports sent to the login server per run, at most.
  static constexpr int32_t kMaxErrorReports = 5;

  // What the patcher is wired to; the platform layer sets it before `Init`. `http` is polled
  // by its owner once a frame; the two mirrors are secure root addresses without a trailing
  // '/', holding the same files under the build target's folder.
  struct Link {
    std::shared_ptr<eng::services::HttpClient> http;
    std::array<std::string, 2> contentMirrors;
  };
  static void SetLink(Link link);
  static Link& GetLink();

  // One flow's download state.
  struct Flow {
    std::optional<PatchDataMap> UpdateList;
    std::vector<std::string> PatchDownloadingList;
    std::vector<std::string> DownCompleteList;
    std::array<bool, kThreadCount> ThreadIsCompleteDownloads{};
    // Bumped to stop the flow's routines: a routine of an older generation ends at its next
    // wait without touching the flow.
    uint32_t generation = 0;
    // Failed attempts in a row; reset by a completed download.
    int32_t failures = 0;
  };

  static inline std::string patchURL;
  static inline std::string patchVersionURL;
  static inline std::string patchListURL;
  static inline std::string delListURL;
  static inline std::string patchRealTimeURL;
  static inline std::string patchVersionData;

  static PatchManager& instance() { return Instance(); }

  // The main flow's popup (error popup or size prompt; also the in-game version check's).
  eng::Handle<eng::Object> MessagePopup;
  // The real-time flow's error popup, apart from the main flow's: neither flow closes the
  // other's, so a failed real-time check cannot take the size prompt away.
  eng::Handle<eng::Object> RealTimePopup;
  // The lists the resource loader reads; null until the checks set them.
  ::PatchList* PatchList = nullptr;
  ::PatchList* PatchRealTimeList = nullptr;
  ::PatchList LocalPatchList;
  ::PatchList LocalPatchRealTimeList;
  Flow Main;
  Flow RealTime;
  // Download steps already reported in this run.
  std::map<int32_t, int32_t> complateDownloadFile;
  int32_t ThreadCount = kThreadCount;
  int32_t errorReports = 0;

  void Init();
  void CheckPatchVersion(bool isIngame);
  void CheckPatch();
  void CheckPatchRealTime();
  // The size prompt's Yes and No.
  void DownloadPatch();
  void GameQuit();
  // Closes the main flow's popup.
  void ClosePopup();
  void DeleteAsset();
  void DownLoadPatch(int32_t ThreadIndex);
  void DownLoadPatchRealTime();
  void DownLoadPatchRealTime(int32_t ThreadIndex);

  // Field 0 and 1 of the local version file; the empty text when it does not exist.
  static std::string GetCurrentPatchVersion();
  static std::string GetCurrentPatchCompulsion();
  static void WritePatchVersion();

  // "{0} {1:f2} MB" of the size prompt, {0} the prompt text and {1} the total in MB.
  static std::string SizePromptText(std::string_view desc, int64_t totalBytes);
  // The wait before the next attempt after `failures` failed ones in a row.
  static float RetryDelay(int32_t failures);

 protected:
  void on_destroy() override;

 private:
  eng::Routine VersionCheck(bool isIngame);
  eng::Routine PatchListCheck(float delay);
  eng::Routine RealTimeCheck(float delay);
  eng::Routine MainDownload(int32_t index, uint32_t generation);
  eng::Routine RealTimeDownload(int32_t index, uint32_t generation);
  eng::Routine DeleteRoutine();
  // One download routine of either flow; the main flow also drives the progress and reports.
  eng::Routine Download(Flow& flow, bool isMain, int32_t index, uint32_t generation);

  // Replaces the popup in `slot` with an error popup whose button calls `retry`.
  void ShowError(eng::Handle<eng::Object>& slot, std::string_view titleKey, std::string_view descKey,
                 std::function<void()> retry);
  static void Close(eng::Handle<eng::Object>& slot);
  void OnMainDownloadFailed(const std::string& error);
  void OnRealTimeDownloadFailed(const std::string& error);
  void MainCompleted();
  void RealTimeCompleted();
  void SetProgress(float value);
  void SendReport(std::string_view logType, const std::string& text);

  float m_pendingRetryDelay = 0;
  eng::RoutineRef m_realTimeRetry;
};
