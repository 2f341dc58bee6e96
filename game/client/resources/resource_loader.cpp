/*
 * Forwards content requests to one process-wide loader, made on first use according to loadType.
 * On the way it adapts some requests: character paths are remapped to the girl whose pictures are
 * shared, and language numbers become bundle suffixes. The loader and the provider functions sit
 * in function-local statics, so they are ready whenever other start-up code first touches them.
 * loadType has to be set before the first load, because it is read when the loader is made.
 */
#include "game/client/resources/resource_loader.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/client/resources/downloaded_resource_loader.h"
#include "game/data/game_data_manager.h"

namespace {

ResourceLoader::Sources& SourcesSlot() {
  static ResourceLoader::Sources sources;
  return sources;
}

std::unique_ptr<IResoucesLoader>& LoaderSlot() {
  static std::unique_ptr<IResoucesLoader> loader;
  return loader;
}

}  // namespace

ResourceLoader::Sources& ResourceLoader::Content() { return SourcesSlot(); }

IResoucesLoader& ResourceLoader::Loader() {
  if (!LoaderSlot()) Initialize();
  if (!LoaderSlot()) LoaderSlot() = std::make_unique<EditorResouceLoader>();  // an unknown load type
  return *LoaderSlot();
}

void ResourceLoader::Initialize() {
  // The game tables read their text assets (the forbidden words) through the loader.
  GameDataManager::SetTextAssetSource([](std::string_view name) -> std::optional<std::string> {
    // Goes through the facade rather than a captured loader, so the source keeps working when the
    // loader is replaced.
    const AssetRef asset = Load_Text(name);
    const auto text = asset ? asset->text() : nullptr;
    if (text == nullptr) return std::nullopt;
    return text->text;
  });
  switch (loadType) {
    case LoadType::DownloadedResource:
      // A second Initialize destroys the former loader, so references from Loader() must not be
      // kept across it.
      LoaderSlot() = std::make_unique<DownloadedResourceLoader>();
      break;
    case LoadType::LocalResource:
      LoaderSlot() = std::make_unique<EditorResouceLoader>();
      break;
  }
}

void ResourceLoader::Create() {
  if (!LoaderSlot()) Initialize();
}

bool ResourceLoader::HasLoader() { return LoaderSlot() != nullptr; }

std::string ResourceLoader::CharacterPath(std::string_view assetName) {
  const std::size_t slash = assetName.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = assetName.substr(0, slash);
    std::string_view asset = assetName.substr(slash + 1);
    asset = asset.substr(0, asset.find('/'));
    const std::size_t underscore = first.find('_');
    if (underscore != std::string_view::npos) {
      std::string_view id = first.substr(underscore + 1);
      // "Girl_12/Face" and "Girl_12_b/Face" both give the id "12". If the provider answers "7",
      // the result is "Girl_7/Face"; "0" means she has her own pictures.
      id = id.substr(0, id.find('_'));
      const auto& remap = Content().getSameTextureGirlID;
      const std::string same = remap ? remap(id) : std::string("0");
      // An empty cell names no girl; keep her own pictures.
      if (same != "0" && !same.empty()) return "Girl_" + same + "/" + std::string(asset);
    }
  }
  return std::string(assetName);
}

AssetRef ResourceLoader::Load_Character(std::string_view assetName) {
  return Loader().Load_Character(CharacterPath(assetName));
}

AssetRef ResourceLoader::Load_Prefabs(std::string_view assetName, int32_t language) {
  // Language 0 takes the plain template here, so its "_kor" variant is reached through
  // Load_PrefabsByLanguage alone. Language 2 turns "Shop/Main" into a request with the suffix
  // "_jpn".
  if (language < 1) return Loader().Load_Prefabs(assetName);
  return Load_PrefabsByLanguage(assetName, language);
}

eng::Object* ResourceLoader::InstantiatePrefab(std::string_view assetName, eng::Object& parent) {
  const AssetRef asset = Load_Prefabs(assetName, -1);
  const auto made = asset != nullptr ? asset->parsedTemplate() : nullptr;
  if (made == nullptr) {
    eng::log_debug("ResourceLoader: no template {}", assetName);
    return nullptr;
  }
  return &made->instantiate(&parent);
}

AssetRef ResourceLoader::Load_PrefabsByLanguage(std::string_view assetName, int32_t language) {
  return Loader().Load_PrefabsByLanguage(assetName, GetLanguageAddText(language));
}

std::string ResourceLoader::GetLanguageAddText(int32_t _language) {
  switch (_language) {
    case 0: return "_kor";
    case 1: return "_eng";
    case 2: return "_jpn";
    case 3: return "_chn";
    default: return "";
  }
}

void ResourceLoader::UnloadResources(bool isForceUnload) {
  // The first 100 calls just count and ignore isForceUnload; the 101st passes its own flag on and
  // starts the count again.
  if (ClearCount == 100) {
    ClearCount = 0;
    Loader().UnloadUnusedAssets(isForceUnload);
    return;
  }
  ++ClearCount;
}

void ResourceLoader::ResetForTesting() {
  LoaderSlot().reset();
  loadType = LoadType::LocalResource;
  ClearCount = 0;
  SourcesSlot() = {};
  // The installed source would call Loader() and so make a new loader after the reset. The next
  // Initialize installs it again.
  GameDataManager::SetTextAssetSource({});
}
