#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/assets.h"
#include "engine/services/result.h"

struct zip;

namespace eng::services {

// An open content bundle: a zip archive held in memory.
//
// Asset names: an entry's asset name is its file name (the part after the last '/')
// without its last extension, compared case-insensitively (ASCII). "Texture/Icon01.png"
// answers to "icon01" and "ICON01". A look-up first tries the name as given, then
// without its extension, so "main.prefab" finds "main.json". Folders inside the
// archive do not matter; two entries with one asset name make the bundle invalid.
class Bundle {
 public:
  // Opens an archive; a corrupt archive or clashing asset names give Corrupt.
  [[nodiscard]] static Result<std::shared_ptr<Bundle>> from_bytes(std::string name,
                                                                  std::string bytes);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& name() const { return m_name; }
  // Asset names (lower case) in archive order.
  std::vector<std::string> asset_names() const;
  bool has(std::string_view asset) const;

  // The asset's bytes; NotFound when the bundle lacks it, Corrupt when the entry does
  // not read back intact.
  Result<std::string> read(std::string_view asset);
  Result<Texture> texture(std::string_view asset);
  Result<AudioClip> audio_clip(std::string_view asset);
  Result<TextAsset> text(std::string_view asset);
  Result<UiTemplate> ui_template(std::string_view asset);
  Result<Atlas> atlas(std::string_view asset);

  // The asset name of an archive entry path ("a/B.png" -> "b").
  static std::string asset_key(std::string_view entry_path);

 private:
  Bundle(std::string name, std::string bytes);
  const std::uint64_t* find(std::string_view asset) const;
  template <class Asset, class Decode>
  Result<Asset> load(std::string_view asset, Decode decode);

  std::string m_name;
  std::string m_bytes;  // the archive; libzip reads from it in place
  zip* m_zip = nullptr;
  std::map<std::string, std::uint64_t, std::less<>> m_index;  // asset name -> entry
  std::vector<std::string> m_order;
};

}  // namespace eng::services
