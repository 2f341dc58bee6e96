#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/client/resources/resource_asset.h"

class PatchList;

// A source of content assets by kind and name. Every load gives the asset or null and never
// throws.
class IResoucesLoader {
 public:
  virtual ~IResoucesLoader() = default;

  virtual AssetRef Load_Atlas(std::string_view assetName) = 0;
  // Path form "Girl_{id}/{asset}".
  virtual AssetRef Load_Character(std::string_view assetName) = 0;
  virtual AssetRef Load_Character(int32_t _girlID, std::string_view _profileDesc) = 0;
  virtual AssetRef Load_FX(std::string_view assetName) = 0;
  virtual AssetRef Load_GachaBanner(std::string_view assetName) = 0;
  virtual AssetRef Load_Monster(std::string_view assetName) = 0;
  virtual AssetRef Load_MysteryMonster(std::string_view assetName) = 0;
  virtual AssetRef Load_NPC(std::string_view assetName) = 0;
  // Path form "Folder/Asset".
  virtual AssetRef Load_Prefabs(std::string_view assetName) = 0;
  virtual AssetRef Load_PrefabsByLanguage(std::string_view assetName, std::string_view addLanguageType) = 0;
  virtual AssetRef Load_Sound(std::string_view assetName) = 0;
  virtual AssetRef Load_Text(std::string_view assetName) = 0;
  virtual AssetRef Load_Texture(std::string_view assetName) = 0;
  virtual AssetRef Load_RealTime(std::string_view assetName) = 0;
  // Asks only bundles already open; never opens one.
  virtual bool IsExistAsset(int32_t type, std::string_view assectName) = 0;
  virtual void PreLoad() = 0;
  virtual void Reload() = 0;
  virtual void ReloadRealTime() = 0;
  virtual void UnloadUnusedAssets(bool isForceUnload) = 0;
};

// The static facade through which screens load content. The title stage sets the load type
// to DownloadedResource and calls Create before the patcher starts; a load made earlier
// creates the LocalResource loader, which then stays and gives nothing.
class ResourceLoader {
 public:
  enum class LoadType : int32_t { LocalResource = 0, DownloadedResource = 1 };

  static inline LoadType loadType = LoadType::LocalResource;
  static inline int32_t ClearCount = 0;

  // What the loader reads of the patcher (PatchManager::PatchList and
  // PatchManager::PatchRealTimeList) and of the girl table
  // (CommonFunction::GetSameTextureGirlID), installed by their owners at set-up. Unset, they
  // answer no list and "0".
  struct Sources {
    std::function<const PatchList*()> patchList;
    std::function<const PatchList*()> patchRealTimeList;
    std::function<std::string(std::string_view girlID)> getSameTextureGirlID;
  };
  static Sources& Content();

  static IResoucesLoader& Loader();
  // Also makes the loader the game tables' source of text assets.
  static void Initialize();
  static void Create();

  static AssetRef Load_Atlas(std::string_view assetName) { return Loader().Load_Atlas(assetName); }
  // Remaps the girl to the one whose pictures she uses, then forwards.
  static AssetRef Load_Character(std::string_view assetName);
  // The path Load_Character reads for "Girl_{id}/{asset}": the folder of the girl whose
  // pictures she shares, else the path as given.
  static std::string CharacterPath(std::string_view assetName);
  static AssetRef Load_Character(int32_t _girlID, std::string_view _profileDesc) {
    return Loader().Load_Character(_girlID, _profileDesc);
  }
  static AssetRef Load_FX(std::string_view assetName) { return Loader().Load_FX(assetName); }
  static AssetRef Load_GachaBanner(std::string_view assetName) { return Loader().Load_GachaBanner(assetName); }
  static AssetRef Load_Monster(std::string_view assetName) { return Loader().Load_Monster(assetName); }
  static AssetRef Load_MysteryMonster(std::string_view assetName) {
    return Loader().Load_MysteryMonster(assetName);
  }
  static AssetRef Load_NPC(std::string_view assetName) { return Loader().Load_NPC(assetName); }
  // language below 1 loads the plain template, else its language variant.
  static AssetRef Load_Prefabs(std::string_view assetName, int32_t language);
  // The downloaded UI template built under `parent` (position 0, scale 1); null, with a
  // debug line, when the content lacks it or it does not parse.
  static eng::Object* InstantiatePrefab(std::string_view assetName, eng::Object& parent);
  static AssetRef Load_PrefabsByLanguage(std::string_view assetName, int32_t language);
  static AssetRef Load_Sound(std::string_view assetName) { return Loader().Load_Sound(assetName); }
  static AssetRef Load_Text(std::string_view assetName) { return Loader().Load_Text(assetName); }
  static AssetRef Load_Texture(std::string_view assetName) { return Loader().Load_Texture(assetName); }
  static AssetRef Load_RealTime(std::string_view assetName) { return Loader().Load_RealTime(assetName); }
  static bool IsExistAsset(int32_t type, std::string_view assetName) {
    return Loader().IsExistAsset(type, assetName);
  }
  static void PreLoad() { Loader().PreLoad(); }
  static void Reload() { Loader().Reload(); }
  static void ReloadRealTime() { Loader().ReloadRealTime(); }

  // 0 "_kor", 1 "_eng", 2 "_jpn", 3 "_chn"; anything else the empty text.
  static std::string GetLanguageAddText(int32_t _language);
  // Forwards one call in 101 to the loader's UnloadUnusedAssets.
  static void UnloadResources(bool isForceUnload);

  // No loader, LocalResource, counter 0 and the seams back; for tests and ResetGameStatics.
  static void ResetForTesting();
  static bool HasLoader();
};

// The loader of LocalResource: gives nothing.
class EditorResouceLoader final : public IResoucesLoader {
 public:
  AssetRef Load_Atlas(std::string_view) override { return nullptr; }
  AssetRef Load_Character(std::string_view) override { return nullptr; }
  AssetRef Load_Character(int32_t, std::string_view) override { return nullptr; }
  AssetRef Load_FX(std::string_view) override { return nullptr; }
  AssetRef Load_GachaBanner(std::string_view) override { return nullptr; }
  AssetRef Load_Monster(std::string_view) override { return nullptr; }
  AssetRef Load_MysteryMonster(std::string_view) override { return nullptr; }
  AssetRef Load_NPC(std::string_view) override { return nullptr; }
  AssetRef Load_Prefabs(std::string_view) override { return nullptr; }
  AssetRef Load_PrefabsByLanguage(std::string_view, std::string_view) override { return nullptr; }
  AssetRef Load_Sound(std::string_view) override { return nullptr; }
  AssetRef Load_Text(std::string_view) override { return nullptr; }
  AssetRef Load_Texture(std::string_view) override { return nullptr; }
  AssetRef Load_RealTime(std::string_view) override { return nullptr; }
  bool IsExistAsset(int32_t, std::string_view) override { return false; }
  void PreLoad() override {}
  void Reload() override {}
  void ReloadRealTime() override {}
  // Assets are freed when nothing holds them; there is nothing to collect.
  void UnloadUnusedAssets(bool) override {}
};
