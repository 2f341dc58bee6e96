/*
 * Loads assets from a folder on disk by relative path and keeps each loaded one for later
 * requests. Load looks in the map of loaded assets first, then checks the path, searches the
 * folder for a match, reads the bytes and stores the new asset. The folder and the map sit in one
 * function-local static that all callers share. Nothing here locks, so calls must not overlap
 * across threads.
 */
#include "game/client/resources/builtin_resources.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace fs = std::filesystem;

namespace {

struct State {
  std::optional<fs::path> folder;
  std::map<std::string, AssetRef, std::less<>> loaded;
};

State& state() {
  static State s;
  return s;
}

fs::path DefaultFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // An executable at /app/bin/client gives /app/content/out/builtin. When the link can't be read,
  // the path is relative to the working directory instead.
  if (ec) return fs::path("content") / "out" / "builtin";
  return exe.parent_path().parent_path() / "content" / "out" / "builtin";
}

bool SegmentOk(std::string_view seg) {
  if (seg.empty() || seg == "." || seg == "..") return false;
  for (char c : seg) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

// A relative path of plain segments; anything else could leave the folder.
bool PathOk(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    // A leading, trailing or doubled slash leaves an empty segment, which SegmentOk refuses: for
    // "Text/" the second pass starts at the end and checks "".
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (!SegmentOk(path.substr(start, end - start))) return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

// The file P, or else the single file P.<ext>.
std::optional<fs::path> FindFile(const fs::path& folder, std::string_view path) {
  const fs::path exact = folder / std::string(path);
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  // For "Text/a", the file a.txt has the stem "a" and matches, while a.b.txt has the stem "a.b"
  // and does not.
  const std::string stem = exact.filename().string();
  std::optional<fs::path> found;
  for (auto it = fs::directory_iterator(exact.parent_path(), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (!it->is_regular_file() || p.stem().string() != stem || p.extension().empty()) continue;
    if (found) {
      eng::log_warning("built-in asset \"{}\" is ambiguous: {} and {}", path, found->filename().string(),
                       p.filename().string());
      return std::nullopt;
    }
    found = p;
  }
  return found;
}

}  // namespace

void BuiltinResources::SetFolder(fs::path folder) {
  state().folder = std::move(folder);
  // The map is keyed by path alone, so assets read from the former folder have to go.
  state().loaded.clear();
}

const fs::path& BuiltinResources::Folder() {
  if (!state().folder) state().folder = DefaultFolder();
  return *state().folder;
}

AssetRef BuiltinResources::Load(std::string_view path) {
  if (auto it = state().loaded.find(path); it != state().loaded.end()) return it->second;
  if (!PathOk(path)) {
    eng::log_warning("built-in asset path \"{}\" refused", path);
    return nullptr;
  }
  const std::optional<fs::path> file = FindFile(Folder(), path);
  if (!file) {
    eng::log_warning("built-in asset \"{}\" not found under {}", path, Folder().string());
    return nullptr;
  }
  auto bytes = eng::services::read_file(*file);
  if (!bytes.ok()) {
    eng::log_warning("built-in asset \"{}\": {}", path, bytes.error().message);
    return nullptr;
  }
  // The asset's name is its last piece, as a clip loaded from a bundle is named.
  const std::size_t slash = path.rfind('/');
  const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  AssetRef asset = std::make_shared<const ResourceAsset>(name, std::move(bytes).value());
  // Failures return before this point, so a path that failed is searched for again on its next
  // request.
  state().loaded.emplace(std::string(path), asset);
  return asset;
}

void BuiltinResources::Reset() {
  state().folder.reset();
  state().loaded.clear();
}
