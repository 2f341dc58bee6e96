#pragma once

#include <cstdint>
#include <string_view>

// The build's version constants, sent with every request.
class ClientVersion {
 public:
  enum class PatchMode : int32_t { Local = 0, DownLoad = 1 };

  // Content comes from the content server; enables the in-game patch check.
  static constexpr PatchMode PatchState = PatchMode::DownLoad;
  // Form field "clientVersion" (game server) and "clinetVersion" (login server).
  static constexpr std::string_view PackageVersion = "1.0.46";
  // Form field "version" on both servers.
  static constexpr int32_t ServerVersion = 1118;
};
