#pragma once

#include "game/data/player/device_time.h"

// Holds the device clock at a moment for one test.
class FixedDeviceTime {
 public:
  explicit FixedDeviceTime(int64_t now) : now_(now) {
    devicetime::SetSource([this] { return now_; });
  }
  ~FixedDeviceTime() { devicetime::SetSource(nullptr); }
  void Set(int64_t now) { now_ = now; }

 private:
  int64_t now_;
};
