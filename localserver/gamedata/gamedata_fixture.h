#pragma once

#include <filesystem>
#include <string>

namespace localserver {

// The reply text to a game-data request, built from the readable fixture tables
// under `fixtures_dir`.
std::string BuildGameDataReply(const std::filesystem::path& fixtures_dir);

}  // namespace localserver
