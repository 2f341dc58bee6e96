#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/result.h"

namespace eng::services {

// Environment variable that names the root folder when no command-line option does.
inline constexpr const char* kHomeEnvVar = "GAMECLIENT_HOME";

// Picks the root folder: the command-line option, else the environment value, else
// "$HOME/.gameclient", else "./gameclient-home". Empty texts count as absent. The
// caller passes the values (getenv results) so tests need not touch the environment.
std::filesystem::path choose_root(const std::optional<std::string>& option,
                                  const char* env_value, const char* home_value);

// The data folder (persistent: settings, device id, secrets, log) and the cache
// folder (may be wiped: bundles, patch lists) under one root. Folders are created on
// first use; a root that cannot be created is reported, not thrown.
class AppFolders {
 public:
  explicit AppFolders(std::filesystem::path root);

  const std::filesystem::path& root() const { return m_root; }
  Result<std::filesystem::path> data_dir() const;
  Result<std::filesystem::path> cache_dir() const;

 private:
  std::filesystem::path m_root;
};

// Creates `dir` and its parents if needed.
Status ensure_dir(const std::filesystem::path& dir);

// Whole file as bytes; NotFound when it does not exist.
Result<std::string> read_file(const std::filesystem::path& path);
// The same, reading at most `max_bytes`: a longer file is Corrupt, and nothing past the
// limit is read.
Result<std::string> read_file(const std::filesystem::path& path, std::uint64_t max_bytes);

// Whether an atomic write waits for its bytes to reach the disk before the rename.
// `none` keeps the write whole against a killed process (the rename is atomic either
// way) but not against a power cut, which may leave the file empty or old: only for
// files the program can make again from what it already holds or fetches.
enum class FileSync { disk, none };

// Writes to a temporary file beside `path`, flushes it to disk (unless `sync` says
// `none`) and renames it into place, so a reader sees the old or the new content, never
// a mix. `mode` is the permission of the new file (e.g. 0600 for secrets).
Status write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                         unsigned mode = 0644, FileSync sync = FileSync::disk);

// Removes the temporary files that writes of `path` left when their process was killed
// before the rename ("<name>.tmpXXXXXX" beside it). Only for a file no other process writes
// at the same time (a locked data folder's). Returns how many it removed; never throws.
int remove_stale_temporaries(const std::filesystem::path& path);

// Appends `line` and '\n' to `file`, creating it and its folder when missing. A file
// already longer than `reset_above` bytes is emptied first, so a log stays bounded.
Status append_line(const std::filesystem::path& file, std::string_view line,
                   std::uintmax_t reset_above);

}  // namespace eng::services
