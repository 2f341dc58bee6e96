#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace localserver {

// Maps a requested content path ("Android/resources/text.assetbundle") to a regular file
// under `root`. Refuses empty, "." and ".." segments, backslashes, NUL bytes, absolute
// paths, and anything that resolves (through links too) outside `root`.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view relative);

}  // namespace localserver
