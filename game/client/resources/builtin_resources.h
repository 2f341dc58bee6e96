#pragma once

#include <filesystem>
#include <string_view>

#include "game/client/resources/resource_asset.h"

// The resources built into the application package ("Defalut/Sound/BGM_Title",
// "Text/os_stringtable_title"). On this machine the package is the content build's folder
// out/builtin/ (from content/builtin/): the asset at path P is the file P, or P with one
// extension added. The folder defaults to ../content/out/builtin beside the running
// executable's folder, which is where the build puts it for the client and the tests.
class BuiltinResources {
 public:
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();

  // Null (and a warning) for a missing asset, a path that would leave the folder, or two
  // files that both match. Repeated loads give the same asset object.
  static AssetRef Load(std::string_view path);

  // Back to the default folder, nothing loaded; for tests.
  static void Reset();
};
