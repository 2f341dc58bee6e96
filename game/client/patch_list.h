#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/digest.h"
#include "engine/services/json.h"
#include "game/client/json/json_jorvu.h"

namespace eng::services {
class BundleCache;
struct Services;
}

// Where the patch files and bundles of this run live: the device's bundle cache and the
// temporary cache folder of the local patch files. Set by the application at start; a
// test sets its own. With no cache every bundle counts as missing.
struct PatchEnvironment {
  static inline eng::services::BundleCache* bundleCache = nullptr;
  static inline std::filesystem::path temporaryCachePath;

  // The run's bundle cache and its cache folder.
  static void Use(eng::services::Services& services);
  // Whether the cache holds the entry's bundle with this hash.
  static bool IsCached(std::string_view name, const eng::services::Digest& hash);
  static void Reset() {
    bundleCache = nullptr;
    temporaryCachePath.clear();
  }
};

// Local file names in the temporary cache folder.
inline constexpr std::string_view kLocalPatchVersionFile = "patchversion.jqx";
inline constexpr std::string_view kLocalPatchListFile = "PatchList.jqx";
inline constexpr std::string_view kLocalPatchRealTimeFile = "PatchRealTime.jqx";

// One bundle of a patch list. The name is the bundle file's path below the list's base
// address ("fx.assetbundle", "texture/classicon.assetbundle") and the bundle's name in the
// cache; the address is set after reading and never written.
class PatchData {
 public:
  PatchData(std::string assetBundleName, eng::services::Digest hash, int64_t fileSize);
  // From an entry object; null logs an error and gives an empty entry. A "Size" that is not
  // a 64-bit integer reads as 0; a "Hash" that is not 32 hex digits as all zeros.
  explicit PatchData(const JSonJorvuObject* obj);

  const std::string& name() const { return m_Name; }
  const std::string& url() const { return m_URL; }
  void set_url(std::string url) { m_URL = std::move(url); }
  int64_t size() const { return m_FileSize; }
  const eng::services::Digest& hash() const { return m_Hash; }
  void set_hash(const eng::services::Digest& hash) { m_Hash = hash; }
  void set_size(int64_t size) { m_FileSize = size; }

  // {"Name", "Hash", "Size"} in this order; no writer logs an error.
  void WriteData(eng::services::JsonWriter* writer) const;

 private:
  std::string m_Name;
  std::string m_URL;
  int64_t m_FileSize = 0;
  eng::services::Digest m_Hash;
};

// Entries by name, enumerated in insertion order.
class PatchDataMap {
 public:
  using Entry = std::shared_ptr<PatchData>;

  // False (nothing added) for null or a name already present.
  bool Add(Entry entry);
  Entry Find(std::string_view name) const;
  std::size_t size() const { return m_order.size(); }
  bool empty() const { return m_order.empty(); }
  std::vector<Entry>::const_iterator begin() const { return m_order.begin(); }
  std::vector<Entry>::const_iterator end() const { return m_order.end(); }

 private:
  std::vector<Entry> m_order;
  std::unordered_map<std::string, std::size_t> m_index;
};

// A patch list: {"Datas": [{"Name", "Hash", "Size"}, ...]}. A list whose entries cannot be
// trusted (an element that is not an object, a missing or repeated "Name", a name that would
// leave the cache folder, a "Hash" that is not 32 hex digits) is rejected whole.
class PatchList {
 public:
  PatchList() : m_Datas(PatchDataMap()) {}
  // An empty, unreadable or rejected text leaves the list without a map.
  explicit PatchList(std::string_view jsonData);

  const std::optional<PatchDataMap>& datas() const { return m_Datas; }
  void set_datas(std::optional<PatchDataMap> datas) { m_Datas = std::move(datas); }

  // The entries of the document's "Datas" array; none without one or for a rejected list.
  static std::optional<PatchDataMap> GetPatchDatas(const JSonJorvu& json);

  // The entries of a fresh server list that must be downloaded, their addresses set below
  // the base address; none for an empty, unreadable or rejected text. The entries the cache
  // holds become this list's map (see GetCompareDatas), with or without a local list file.
  std::optional<PatchDataMap> GetUpdateList(std::string_view patchUrl, std::string_view jsonData);
  std::optional<PatchDataMap> GetUpdateRealTimeList(std::string_view patchRealTimeUrl,
                                                    std::string_view jsonData);
  // Splits fresh entries: those the cache holds with their hash become this list's map, the
  // others are returned. The cache decides, so an unreadable local text (logged as an error
  // naming `fileName`, the local file it came from) splits them the same way.
  PatchDataMap GetCompareDatas(PatchDataMap newDatas, std::string_view text, std::string_view fileName = {});
  // The last comparison met a local text it could not read; the list should be written
  // again, or the next start meets it too.
  bool LocalTextUnreadable() const { return m_localUnreadable; }
  // Records a downloaded entry: a known name takes the new hash and size (the cache opens a
  // bundle by both), keeping its address; a new one is appended.
  void UpdateData(const std::shared_ptr<PatchData>& data);

  // Write the list to its local file; false (and an error log) when that fails.
  bool WriteLocalPatchList() const;
  bool WriteLocalPatchRealTimeList() const;

  std::shared_ptr<PatchData> FindDataWithAssetFileName(std::string_view sAssetFileName) const;
  void AddData(const std::shared_ptr<PatchData>& data);
  // Ascending size; equal sizes keep their order.
  void SortByFileSize();

  // Pretty-printed with an indent of 2.
  std::string GetJsonString() const;
  void WriteJsonData(eng::services::JsonWriter* writer) const;

 private:
  std::optional<PatchDataMap> UpdateListFrom(std::string_view baseUrl, std::string_view jsonData,
                                             std::string_view localFile);
  bool WriteLocal(std::string_view fileName) const;
  PatchDataMap SplitByCache(PatchDataMap newDatas);

  std::optional<PatchDataMap> m_Datas;
  bool m_localUnreadable = false;
};

// A bundle path with its checksum text; {"Path", "CRC"}.
class BundleInfo {
 public:
  // An empty path logs an error and leaves both fields empty.
  BundleInfo(std::string path, std::string crc);
  explicit BundleInfo(const JSonJorvuObject* obj);

  const std::string& path() const { return m_Path; }
  void set_path(std::string path) { m_Path = std::move(path); }
  const std::string& crc() const { return m_CRC; }
  void set_crc(std::string crc) { m_CRC = std::move(crc); }

  void WriteData(eng::services::JsonWriter* writer) const;

 private:
  std::string m_Path;
  std::string m_CRC;
};

// The version file: "version,flag"; flag "1" means a client on another version must update.
struct PatchVersion {
  std::string version;
  bool compulsion = false;

  static PatchVersion Parse(std::string_view text);
};

// The delete list: bundle cache names separated by ',', not trimmed. Names that the cache
// would refuse (they could leave the cache folder) are dropped and logged; empty text gives
// nothing.
std::vector<std::string> ParseDeleteList(std::string_view text);

// Local patch files in the temporary cache folder. Reading gives none for a missing file or
// an unset folder; writing replaces the file whole and logs failures.
std::optional<std::string> ReadLocalPatchFile(std::string_view fileName);
bool WriteLocalPatchFile(std::string_view fileName, std::string_view text);
