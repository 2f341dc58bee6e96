#include "game/net/seams/standalone_seams.h"

#include "engine/core/log.h"

eng::Handle<eng::Object> CommonFunction::ShowMessagePopup(std::string_view Title, std::string_view Desc,
                                                          std::function<void()> /*ButtonAction*/) {
  eng::log_debug("seam CommonFunction::ShowMessagePopup({}, {})", Title, Desc);
  return {};
}

eng::Handle<eng::Object> CommonFunction::ShowMessagePopup_TextKey(std::string_view titleKey,
                                                                  std::string_view descKey,
                                                                  std::function<void()> /*ButtonAction*/) {
  eng::log_debug("seam CommonFunction::ShowMessagePopup_TextKey({}, {})", titleKey, descKey);
  return {};
}

void TitleManager::SetIndicator(bool flag) { eng::log_debug("seam TitleManager::SetIndicator({})", flag); }

void TitleManager::ReceiveSereverData(std::string_view GetData) {
  eng::log_debug("seam TitleManager::ReceiveSereverData({} bytes)", GetData.size());
}

void TitleManager::ShowLogo() { eng::log_debug("seam TitleManager::ShowLogo()"); }

void PatchManager::CheckPatchVersion(bool inGame) {
  eng::log_debug("seam PatchManager::CheckPatchVersion({})", inGame);
}

void InAppManager::Init() { eng::log_debug("seam InAppManager::Init()"); }
