#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/bundle.h"
#include "engine/services/digest.h"
#include "engine/services/http.h"
#include "engine/services/result.h"

namespace eng::services {

struct FetchRequest {
  std::string url;
  std::string name;                 // the bundle's name in the cache
  Digest digest;                    // MD5 of the whole file
  std::optional<std::int64_t> size; // checked when given
};

using FetchCallback = std::function<void(Status)>;

// The device's bundle cache, under "<cache>/bundles". A bundle is kept under its name
// and digest; a fetch replaces the bundle's other versions only once the new file has
// passed its size and digest checks, so a failed or corrupt download leaves what was
// cached before. Names are relative paths of segments made of letters, digits, '.',
// '_' and '-' joined by '/'; anything else is refused (see check_name).
class BundleCache {
 public:
  // Removes temporary files left by a process that died mid-download.
  BundleCache(std::filesystem::path cache_dir, HttpClient& http);
  ~BundleCache();  // cancels fetches in flight; their callbacks never run
  BundleCache(const BundleCache&) = delete;
  BundleCache& operator=(const BundleCache&) = delete;

  // InvalidArgument for an empty name, an absolute path, a backslash, a ':' (URL
  // schemes, drive letters), an empty, "." or ".." segment, any other character, more
  // than 240 bytes, or a segment whose file name (the last one with its version tail of
  // 40 bytes) would pass the file systems' 255 bytes.
  static Status check_name(std::string_view name);

  bool is_cached(std::string_view name, const Digest& digest) const;
  bool is_fetching(std::string_view name) const;

  // Downloads to a temporary file in the cache folder, checks size and digest, then
  // renames it into place. `done` runs from the HTTP service's poll(). Refused at once
  // (no callback) for a bad name or while the same name is being fetched.
  [[nodiscard]] Status fetch(FetchRequest request, FetchCallback done,
                             ProgressCallback progress = {});

  // Opens a cached bundle (kept open until unloaded). At most `size` bytes are read (the
  // size the patch list gives it); a file of another size or another digest is damaged: it
  // is deleted, so the next check reports it missing.
  Result<std::shared_ptr<Bundle>> open(std::string_view name, const Digest& digest, std::int64_t size);
  void unload(std::string_view name);
  void unload_all();

  // Delete every cached version of one name; by_file_name matches the last segment
  // of any cached name ("icon.assetbundle" deletes "texture/icon.assetbundle").
  Status remove(std::string_view name);
  Status remove_by_file_name(std::string_view file_name);
  Status clear();

  const std::filesystem::path& folder() const { return m_dir; }

 private:
  std::filesystem::path version_path(std::string_view name, const Digest& digest) const;
  void on_downloaded(const std::string& name, const Digest& digest,
                     std::optional<std::int64_t> size, const std::filesystem::path& tmp,
                     Result<DownloadResult> result, const FetchCallback& done);
  Status remove_versions(std::string_view name, const Digest* keep);

  std::filesystem::path m_dir;
  std::filesystem::path m_tmp_dir;
  HttpClient& m_http;
  struct Fetching {
    RequestId id;
    std::filesystem::path tmp;
  };
  std::map<std::string, Fetching, std::less<>> m_fetching;
  struct Open {
    Digest digest;
    std::shared_ptr<Bundle> bundle;
  };
  std::map<std::string, Open, std::less<>> m_open;
};

}  // namespace eng::services
