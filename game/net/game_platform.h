#pragma once

#include "engine/services/device.h"
#include "engine/services/notifications.h"
#include "engine/services/settings_store.h"

// Where the game stage reads the device's settings store and notification service; the
// platform layer sets them. Unset services make the notices and notifications do nothing.
struct GamePlatform {
  static inline eng::services::SettingsStore* settings = nullptr;
  static inline eng::services::Notifications* notifications = nullptr;
  static inline eng::services::Device* device = nullptr;
};
