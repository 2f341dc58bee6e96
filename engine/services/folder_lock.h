#pragma once
// An advisory lock on a folder for the life of a process: two programs that write one data
// folder (the settings store, the store's pending purchases, granted orders) would undo each
// other's writes, so the second one is refused at once instead.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/result.h"

namespace eng::services {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();  // releases the lock; the lock file stays

  // Takes the lock file "<dir>/lock" (made with the folder when missing) and writes the holder
  // into it ("pid N holder"). Busy when another process, or another lock of this process, holds
  // it: the error names the folder and the holder the file names. Never waits.
  [[nodiscard]] static Result<FolderLock> take(const std::filesystem::path& dir, std::string_view holder);

  bool held() const { return m_fd >= 0; }

 private:
  explicit FolderLock(int fd) : m_fd(fd) {}
  int m_fd = -1;
};

}  // namespace eng::services
