/*
 * Gives the local server tests their fixtures folder, throwaway folders and form posts. GameForm
 * and LoginForm build the fields of a request from a kind and its data, and PostForm encodes them
 * and sends them through the caller's client.
 */
#pragma once

#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "localserver/form.h"
#include "localserver/local_server.h"

namespace lstest {

inline const std::filesystem::path kFixtures = std::filesystem::path(GC_SOURCE_DIR) / "content/fixtures";

// A fresh folder under the system temp folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one process.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("localserver_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run may bear this name.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TempDir() {
    // The overload with an error code does not throw when removal fails, which matters in a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  const std::filesystem::path& path() const { return m_path; }
  void write(const std::string& relative, const std::string& text) const {
    const auto file = m_path / relative;
    // An ofstream creates no folders, so they must exist before it opens.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path m_path;
};

inline localserver::FormFields GameForm(int kind, const std::string& data, const std::string& authkey = "") {
  return {{"data", data},       {"type", std::to_string(kind)}, {"User", "user-1"}, {"version", "1118"},
          {"clientVersion", "1.0.46"}, {"authkey", authkey},   {"sequence", "0"}};
}

inline localserver::FormFields LoginForm(int kind, const std::string& data) {
  return {{"data", data}, {"type", std::to_string(kind)}, {"User", "user-1"}, {"version", "1118"},
          {"clinetVersion", "1.0.46"}};
}

inline httplib::Result PostForm(httplib::Client& client, const std::string& path,
                                const localserver::FormFields& fields) {
  return client.Post(path.c_str(), localserver::EncodeUrlEncodedForm(fields),
                     "application/x-www-form-urlencoded");
}

}  // namespace lstest
