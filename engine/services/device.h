#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/result.h"

namespace eng::services {

// The device: a stable id per installation and the requests the game makes of the
// system. This machine has no browser or window to act on, so the requests are
// recorded for the driver and the tests to read.
class Device {
 public:
  explicit Device(std::string device_id) : m_id(std::move(device_id)) {}

  const std::string& device_id() const { return m_id; }

  void open_url(std::string url) { m_opened_urls.push_back(std::move(url)); }
  void quit() { m_quit_requested = true; }
  // true lets the screen dim and sleep as usual; false keeps it on.
  void set_screen_sleep(bool allowed) { m_screen_sleep = allowed; }

  const std::vector<std::string>& opened_urls() const { return m_opened_urls; }
  bool quit_requested() const { return m_quit_requested; }
  bool screen_sleep() const { return m_screen_sleep; }

 private:
  std::string m_id;
  std::vector<std::string> m_opened_urls;
  bool m_quit_requested = false;
  bool m_screen_sleep = true;
};

// The installation's id, kept in "<data>/device_id": read when present and well
// formed (32 lowercase hex digits), otherwise drawn from the system's random source
// and written once.
Result<std::string> load_or_create_device_id(const std::filesystem::path& data_dir);

}  // namespace eng::services
