#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/bundle.h"
#include "game/client/resources/resource_loader.h"

// Loads assets from the content bundles the patcher placed in the bundle cache. Each request
// maps to one bundle file of the current patch list; a bundle opens once (only when the cache
// holds it with the listed hash; nothing is downloaded) and stays open until Reload,
// ReloadRealTime or UnloadUnusedAssets closes it, releasing its assets.
class DownloadedResourceLoader final : public IResoucesLoader {
 public:
  // An open bundle and the assets handed out from it.
  struct OpenBundle {
    std::string cacheName;
    std::shared_ptr<eng::services::Bundle> bundle;
    std::map<std::string, AssetRef, std::less<>> assets;

    // Null for an empty name or an asset the bundle lacks.
    AssetRef Load(std::string_view assetName);
    bool Has(std::string_view assetName) const;
  };

  static constexpr std::array<std::string_view, 27> atlasList = {
      "main",        "item",          "girlatlas",     "uiglobal",        "uititleemblem",
      "uiskill",     "portrait",      "uilobbymenu",   "uiaccessory",     "uifullimage",
      "uicostume",   "uieventitem",   "uispecialicon", "uimysterymonster", "uiguildemblem",
      "uishop",      "uiunique",      "uigrade",       "uiiconillust",    "lobbyiconeffect1",
      "uibackground", "uidate",       "uiimagetext",   "uibtneffect1",    "uibtneffectmainevent",
      "uipointstoreeffect", "uitipicon"};

  ~DownloadedResourceLoader() override;

  AssetRef Load_Atlas(std::string_view assetName) override;
  AssetRef Load_Character(std::string_view assetName) override;
  AssetRef Load_Character(int32_t _girlID, std::string_view _profileDesc) override;
  AssetRef Load_FX(std::string_view assetName) override;
  AssetRef Load_GachaBanner(std::string_view assetName) override;
  AssetRef Load_Monster(std::string_view assetName) override;
  AssetRef Load_MysteryMonster(std::string_view assetName) override;
  AssetRef Load_NPC(std::string_view assetName) override;
  AssetRef Load_Prefabs(std::string_view assetName) override;
  AssetRef Load_PrefabsByLanguage(std::string_view assetName, std::string_view addLanguageType) override;
  AssetRef Load_Sound(std::string_view assetName) override;
  AssetRef Load_Text(std::string_view assetName) override;
  AssetRef Load_Texture(std::string_view assetName) override;
  AssetRef Load_RealTime(std::string_view assetName) override;
  bool IsExistAsset(int32_t type, std::string_view assectName) override;
  void PreLoad() override;
  void Reload() override;
  void ReloadRealTime() override;
  void UnloadUnusedAssets(bool isForceUnload) override;

  // Opens (or finds open) the folder bundle of a bundle path such as "texture/classicon" and
  // loads the asset from it.
  AssetRef Load_SubDirBundles(std::string_view bundle, std::string_view assetName);
  OpenBundle* Load_SubDirBundles_AssetBundle(std::string_view bundle);

  // The whole bundles, opened on first use; null when the list or the cache lacks them.
  OpenBundle* FX() { return Whole(bundle_FX, "fx.assetbundle"); }
  OpenBundle* GachaBaaner() { return Whole(bundle_GachaBanner, "gachabanner.assetbundle"); }
  OpenBundle* Monster() { return Whole(bundle_Monster, "monster.assetbundle"); }
  OpenBundle* NPC() { return Whole(bundle_NPC, "npc.assetbundle"); }
  OpenBundle* Prefabs() { return Whole(bundle_Prefabs, "prefabs.assetbundle"); }
  OpenBundle* Text() { return Whole(bundle_Text, "text.assetbundle"); }
  OpenBundle* RealTime();

  int32_t countUnload = 0;
  bool atlasLoad = false;
  // How many bundle opens reached the cache; lets tests see that an open bundle is reused.
  int32_t cacheOpens = 0;

 private:
  using Slot = std::optional<OpenBundle>;

  OpenBundle* Whole(Slot& slot, std::string_view fileName);
  std::optional<OpenBundle> OpenListed(const PatchList* list, std::string_view fileName);
  // The open folder bundle of a path-form request, without opening one.
  OpenBundle* OpenSubDir(std::string_view bundle);
  void Close(Slot& slot);
  void CloseSubDirBundles();

  std::optional<std::map<std::string, OpenBundle, std::less<>>> dic_SubDirBundles;
  Slot bundle_FX, bundle_GachaBanner, bundle_Monster, bundle_NPC, bundle_Prefabs, bundle_Text;
  Slot bundle_RealTime;
};
