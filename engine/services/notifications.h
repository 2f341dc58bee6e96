#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::services {

// One device notification, every field a device's notification service takes.
struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::int64_t fire_unix_us = 0;  // microseconds since 1970, on the engine's wall clock
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string ticker;                                   // the status-bar text
  int small_icon = 0;                                   // the device's icon number
  std::array<float, 3> small_icon_color{1, 1, 1};       // red, green, blue, each 0..1
  std::string large_icon;                               // an icon name; empty: none
};

// Notifications scheduled on the device.
class Notifications {
 public:
  virtual ~Notifications() = default;
  // A notification with the id of a scheduled one replaces it.
  virtual void schedule(LocalNotification n) = 0;
  virtual void cancel(int id) = 0;
  virtual void cancel_all() = 0;
  // In the order scheduled.
  virtual std::vector<LocalNotification> scheduled() const = 0;
};

// This machine has no notification service: the schedule is recorded, for the driver
// and the tests to read.
class RecordedNotifications final : public Notifications {
 public:
  void schedule(LocalNotification n) override;
  void cancel(int id) override;
  void cancel_all() override;
  std::vector<LocalNotification> scheduled() const override { return m_scheduled; }

 private:
  std::vector<LocalNotification> m_scheduled;
};

}  // namespace eng::services
