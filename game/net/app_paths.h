#pragma once

#include <string>

// Folders of the platform that the game code writes to. The platform layer sets them at
// start-up; paths are joined as texts ("{persistentDataPath}/Log/log.txt").
struct AppPaths {
  // The application's persistent data folder.
  static inline std::string persistentDataPath;
};
