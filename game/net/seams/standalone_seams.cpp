#include "game/net/seams/standalone_seams.h"

#include "engine/core/log.h"

void TitleManager::SetIndicator(bool flag) { eng::log_debug("seam TitleManager::SetIndicator({})", flag); }

void TitleManager::ReceiveSereverData(std::string_view GetData) {
  eng::log_debug("seam TitleManager::ReceiveSereverData({} bytes)", GetData.size());
}

void TitleManager::ShowLogo() { eng::log_debug("seam TitleManager::ShowLogo()"); }

void PatchManager::CheckPatchVersion(bool inGame) {
  eng::log_debug("seam PatchManager::CheckPatchVersion({})", inGame);
}

void InAppManager::Init() { eng::log_debug("seam InAppManager::Init()"); }
