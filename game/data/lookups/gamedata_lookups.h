#pragma once

// The shared look-ups over the static game tables. `GameDataManager` derives from
// it, so they read as `GameDataManager::...`.
class GameDataLookups {
 protected:
  GameDataLookups() = default;
};
