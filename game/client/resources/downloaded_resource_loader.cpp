/*
 * Turns each asset request into a bundle name and an asset name, opens that bundle through the
 * shared bundle cache if the patch list names it, and reads the asset. Some kinds live in one
 * whole bundle held in a slot; the others live in a bundle per folder or name, held in
 * dic_SubDirBundles. Both ways of opening go through OpenListed, and both remember just the
 * bundles that opened. OpenBundle pointers given out here are valid until that bundle is closed,
 * while an AssetRef stays usable after that.
 */
#include "game/client/resources/downloaded_resource_loader.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/services/bundle_cache.h"
#include "game/client/patch_list.h"

namespace {

// Both views point into the caller's path and must not outlive it.
struct PathPieces {
  std::string_view folder;
  std::string_view asset;
};

// "Folder/Asset": pieces after the second are ignored; no '/' gives none.
std::optional<PathPieces> SplitPath(std::string_view path) {
  // "Girl_12/Face/Big" gives the folder "Girl_12" and the asset "Face". "Girl_12/" gives an empty
  // asset, which OpenBundle::Load answers with null.
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view asset = path.substr(slash + 1);
  asset = asset.substr(0, asset.find('/'));
  return PathPieces{path.substr(0, slash), asset};
}

// Folds ASCII letters and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The bundle path of a path-form request: prefix plus the folder piece in lower case.
std::optional<std::string> FolderBundle(std::string_view prefix, std::string_view path,
                                        std::string_view suffix = {}) {
  const auto pieces = SplitPath(path);
  if (!pieces) return std::nullopt;
  // The suffix is added as given, after the folder is lowered: "prefabs/", "Shop/Main" and "_kor"
  // make "prefabs/shop_kor".
  return std::string(prefix) + Lower(pieces->folder) + std::string(suffix);
}

std::string_view AssetPiece(std::string_view path) {
  const auto pieces = SplitPath(path);
  return pieces ? pieces->asset : std::string_view();
}

AssetRef LoadResource(DownloadedResourceLoader::OpenBundle* bundle, std::string_view assetName) {
  return bundle == nullptr ? nullptr : bundle->Load(assetName);
}

}  // namespace

AssetRef DownloadedResourceLoader::OpenBundle::Load(std::string_view assetName) {
  if (assetName.empty() || bundle == nullptr) return nullptr;
  // The key is lowered so that "Icon" and "icon" share one asset object once it is loaded. The
  // bundle is still asked with the caller's spelling, and the asset keeps the name of the request
  // that first loaded it.
  const std::string key = Lower(assetName);
  if (auto it = assets.find(key); it != assets.end()) return it->second;
  auto bytes = bundle->read(assetName);
  if (!bytes.ok()) {
    // A missing asset is an ordinary answer and stays quiet; other read errors are logged. Neither
    // is remembered, so the next request reads again.
    if (bytes.error().kind != eng::services::ErrorKind::NotFound) {
      eng::log_warning("{}", bytes.error().message);
    }
    return nullptr;
  }
  AssetRef asset = std::make_shared<const ResourceAsset>(std::string(assetName), std::move(bytes).value());
  assets.emplace(key, asset);
  return asset;
}

bool DownloadedResourceLoader::OpenBundle::Has(std::string_view assetName) const {
  return !assetName.empty() && bundle != nullptr && bundle->has(assetName);
}

DownloadedResourceLoader::~DownloadedResourceLoader() = default;

std::optional<DownloadedResourceLoader::OpenBundle> DownloadedResourceLoader::OpenListed(
    const PatchList* list, std::string_view fileName) {
  if (list == nullptr) return std::nullopt;
  const std::shared_ptr<PatchData> entry = list->FindDataWithAssetFileName(fileName);
  // The cache is asked by the entry's own name and hash, not by fileName, so a bundle cached under
  // another hash counts as absent.
  if (entry == nullptr || !PatchEnvironment::IsCached(entry->name(), entry->hash())) return std::nullopt;
  // Counted before the open, so an open that fails counts too, while a bundle that is unlisted or
  // not cached does not.
  ++cacheOpens;
  auto opened = PatchEnvironment::bundleCache->open(entry->name(), entry->hash(), entry->size());
  if (!opened.ok()) {
    eng::log_warning("{}", opened.error().message);
    return std::nullopt;
  }
  return OpenBundle{entry->name(), std::move(opened).value(), {}};
}

DownloadedResourceLoader::OpenBundle* DownloadedResourceLoader::Whole(Slot& slot, std::string_view fileName) {
  // A failed open leaves the slot empty, so the next call tries again and finds a bundle that has
  // reached the cache since. A filled slot is not compared with the list again; it has to be
  // closed before a newer version is picked up.
  if (!slot) {
    const auto& source = ResourceLoader::Content().patchList;
    slot = OpenListed(source ? source() : nullptr, fileName);
  }
  return slot ? &*slot : nullptr;
}

DownloadedResourceLoader::OpenBundle* DownloadedResourceLoader::RealTime() {
  if (!bundle_RealTime) {
    const auto& source = ResourceLoader::Content().patchRealTimeList;
    bundle_RealTime = OpenListed(source ? source() : nullptr, "realtime.assetbundle");
  }
  return bundle_RealTime ? &*bundle_RealTime : nullptr;
}

DownloadedResourceLoader::OpenBundle* DownloadedResourceLoader::OpenSubDir(std::string_view bundle) {
  // A pure lookup, which IsExistAsset relies on so that a question never opens a bundle.
  if (!dic_SubDirBundles) return nullptr;
  auto it = dic_SubDirBundles->find(bundle);
  return it == dic_SubDirBundles->end() ? nullptr : &it->second;
}

DownloadedResourceLoader::OpenBundle* DownloadedResourceLoader::Load_SubDirBundles_AssetBundle(
    std::string_view bundle) {
  if (bundle.empty()) return nullptr;
  if (!dic_SubDirBundles) dic_SubDirBundles.emplace();
  if (OpenBundle* open = OpenSubDir(bundle)) return open;
  const auto& source = ResourceLoader::Content().patchList;
  // The map key leaves out the extension: "texture/classicon" is the key and
  // "texture/classicon.assetbundle" the name looked up in the patch list.
  std::optional<OpenBundle> opened =
      OpenListed(source ? source() : nullptr, std::string(bundle) + ".assetbundle");
  if (!opened) return nullptr;
  // Map nodes do not move, so this pointer survives later insertions and ends when
  // CloseSubDirBundles clears the map.
  return &dic_SubDirBundles->emplace(std::string(bundle), std::move(*opened)).first->second;
}

AssetRef DownloadedResourceLoader::Load_SubDirBundles(std::string_view bundle, std::string_view assetName) {
  return LoadResource(Load_SubDirBundles_AssetBundle(bundle), assetName);
}

AssetRef DownloadedResourceLoader::Load_Atlas(std::string_view assetName) {
  if (assetName.empty()) return nullptr;
  // The name serves twice: "main" opens the bundle "atlas/main" and reads "main.prefab" from it.
  // It is not lowered, unlike the folder of a path-form request.
  return LoadResource(Load_SubDirBundles_AssetBundle("atlas/" + std::string(assetName)),
                      std::string(assetName) + ".prefab");
}

AssetRef DownloadedResourceLoader::Load_Character(std::string_view assetName) {
  const auto bundle = FolderBundle("character/", assetName);
  // "Girl_12/Face" reads "Face" from the bundle "character/girl_12". A name without a slash names
  // no bundle and gives null.
  return bundle ? Load_SubDirBundles(*bundle, AssetPiece(assetName)) : nullptr;
}

AssetRef DownloadedResourceLoader::Load_Character(int32_t _girlID, std::string_view _profileDesc) {
  return Load_Character("Girl_" + std::to_string(_girlID) + "/" + std::string(_profileDesc));
}

AssetRef DownloadedResourceLoader::Load_FX(std::string_view assetName) { return LoadResource(FX(), assetName); }

AssetRef DownloadedResourceLoader::Load_GachaBanner(std::string_view assetName) {
  return LoadResource(GachaBaaner(), assetName);
}

AssetRef DownloadedResourceLoader::Load_Monster(std::string_view assetName) {
  return LoadResource(Monster(), assetName);
}

AssetRef DownloadedResourceLoader::Load_MysteryMonster(std::string_view assetName) {
  if (assetName.empty()) return nullptr;
  return Load_SubDirBundles("mysterymonster/" + std::string(assetName), assetName);
}

AssetRef DownloadedResourceLoader::Load_NPC(std::string_view assetName) { return LoadResource(NPC(), assetName); }

AssetRef DownloadedResourceLoader::Load_Prefabs(std::string_view assetName) {
  const auto bundle = FolderBundle("prefabs/", assetName);
  return bundle ? Load_SubDirBundles(*bundle, AssetPiece(assetName)) : nullptr;
}

AssetRef DownloadedResourceLoader::Load_PrefabsByLanguage(std::string_view assetName,
                                                          std::string_view addLanguageType) {
  const auto bundle = FolderBundle("prefabs/", assetName, addLanguageType);
  return bundle ? Load_SubDirBundles(*bundle, AssetPiece(assetName)) : nullptr;
}

AssetRef DownloadedResourceLoader::Load_Sound(std::string_view assetName) {
  const auto bundle = FolderBundle("sound/", assetName);
  return bundle ? Load_SubDirBundles(*bundle, AssetPiece(assetName)) : nullptr;
}

AssetRef DownloadedResourceLoader::Load_Text(std::string_view assetName) { return LoadResource(Text(), assetName); }

AssetRef DownloadedResourceLoader::Load_Texture(std::string_view assetName) {
  const auto bundle = FolderBundle("texture/", assetName);
  return bundle ? Load_SubDirBundles(*bundle, AssetPiece(assetName)) : nullptr;
}

AssetRef DownloadedResourceLoader::Load_RealTime(std::string_view assetName) {
  return LoadResource(RealTime(), assetName);
}

bool DownloadedResourceLoader::IsExistAsset(int32_t type, std::string_view assectName) {
  // Reads the slots directly, because FX(), Text() and the like would open a bundle that is still
  // closed.
  auto has = [](const Slot& slot, std::string_view name) { return slot && slot->Has(name); };
  auto inFolder = [&](std::string_view prefix) {
    const auto bundle = FolderBundle(prefix, assectName);
    // For type 8 and "ClassIcon/Sword" this looks for an open "texture/classicon" and then asks it
    // for "Sword". If that bundle is closed the answer is false, even when it is in the cache.
    const OpenBundle* open = bundle ? OpenSubDir(*bundle) : nullptr;
    return open != nullptr && open->Has(AssetPiece(assectName));
  };
  auto named = [&](std::string_view prefix) {
    const OpenBundle* open = OpenSubDir(std::string(prefix) + std::string(assectName));
    return open != nullptr && open->Has(assectName);
  };
  switch (type) {
    case 0: return named("atlas/");
    case 1: return has(bundle_FX, assectName);
    case 2: return has(bundle_GachaBanner, assectName);
    case 3: return has(bundle_Monster, assectName);
    case 4: return has(bundle_NPC, assectName);
    case 5: return has(bundle_Text, assectName);
    case 6: return inFolder("character/");
    case 7: return inFolder("sound/");
    case 8: return inFolder("texture/");
    case 9: return inFolder("prefabs/");
    case 10: return named("mysterymonster/");
    default: return false;
  }
}

void DownloadedResourceLoader::PreLoad() {
  if (!atlasLoad) {
    // The returned assets are dropped; the loop is there to leave the atlas bundles open in
    // dic_SubDirBundles.
    for (std::string_view name : atlasList) Load_SubDirBundles("atlas/" + std::string(name), name);
    // Set even if some atlases did not open. Load_Atlas tries those again when they are asked for.
    atlasLoad = true;
  }
  FX();
  GachaBaaner();
  Monster();
  NPC();
  Text();
  RealTime();
}

void DownloadedResourceLoader::Close(Slot& slot) {
  if (!slot) return;
  // The cache is told first, since the name it needs is lost once the slot is reset. Assets that
  // callers still hold live on, as each owns its bytes.
  if (PatchEnvironment::bundleCache != nullptr) PatchEnvironment::bundleCache->unload(slot->cacheName);
  slot.reset();
}

void DownloadedResourceLoader::CloseSubDirBundles() {
  if (!dic_SubDirBundles) return;
  for (auto& [path, open] : *dic_SubDirBundles) {
    if (PatchEnvironment::bundleCache != nullptr) PatchEnvironment::bundleCache->unload(open.cacheName);
  }
  dic_SubDirBundles->clear();
  // The atlas bundles share this map and have just been closed, so the next PreLoad must open them
  // again.
  atlasLoad = false;
}

// Everything closed here is reopened through the patch list as it stands now, which is how newly
// patched bundles replace the ones in use.
void DownloadedResourceLoader::Reload() {
  for (Slot* slot : {&bundle_FX, &bundle_GachaBanner, &bundle_Monster, &bundle_NPC, &bundle_Text, &bundle_RealTime}) {
    Close(*slot);
  }
  CloseSubDirBundles();
  PreLoad();
}

void DownloadedResourceLoader::ReloadRealTime() {
  Close(bundle_RealTime);
  RealTime();
}

void DownloadedResourceLoader::UnloadUnusedAssets(bool isForceUnload) {
  if (isForceUnload) {
    // The real-time bundle stays open.
    for (Slot* slot : {&bundle_FX, &bundle_GachaBanner, &bundle_Monster, &bundle_NPC, &bundle_Text}) Close(*slot);
    CloseSubDirBundles();
  }
  // A forced call counts as well. The counter lets 100 calls pass and the 101st closes the folder
  // bundles. ResourceLoader::UnloadResources itself forwards one call in 101, so through it an
  // unforced closing comes once in 101 * 101 = 10201 calls.
  if (countUnload != 100) {
    ++countUnload;
    return;
  }
  countUnload = 0;
  // Assets go with the last reference to them, so closing the folder bundles is the freeing.
  CloseSubDirBundles();
}
