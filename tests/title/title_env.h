#pragma once

// The process-wide wiring of the title stage and the patcher, shared by the title unit tests
// and the loopback integration tests.
#include "engine/core/world.h"
#include "game/client/common_function.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/patch_list.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/signin/guest_credential.h"
#include "game/client/text_manager.h"
#include "game/client/title/title_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"

namespace title_env {

// The stages "Title" and "SampleScene"; the second counts its loads.
inline void AddStages(eng::World& world, int& gameStageLoads) {
  world.stages().add("Title", TitleManager::BuildStage);
  world.stages().add("SampleScene", [&gameStageLoads](eng::World& w) {
    w.create("GameStage");
    ++gameStageLoads;
  });
}

inline void ClearIdentity() {
  FileManager::id.clear();
  FileManager::ServerID.clear();
  GameDataManager::serverlist.clear();
  TitleManager::serverOrder.clear();
}

// Every static that the title, the patcher and their tests set, back to its default.
inline void Reset() {
  TitleSignIn::Reset();
  TitleManager::SetTemplateSource(nullptr);
  CommonFunction::SetBuiltInTemplateSource(nullptr);
  TextManager::SetBuiltInTextSource(nullptr);
  TextManager::SetSettingsStore(nullptr);
  ResourceLoader::ResetForTesting();
  PatchManager::SetLink({});
  NetworkManager::SetLink({});
  PatchEnvironment::Reset();
  GamePlatform::settings = nullptr;
  GuestCredential::SetStore(nullptr);
  GameDataManager::ResetForTesting();
  ClearIdentity();
}

}  // namespace title_env
