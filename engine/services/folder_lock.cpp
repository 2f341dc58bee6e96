#include "engine/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/services/files.h"

namespace eng::services {

namespace {

// What the holder wrote into the lock file, on one line; empty when it wrote nothing readable.
std::string HolderIn(int fd) {
  char buffer[128] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(n));
  if (const std::size_t end = text.find('\n'); end != std::string::npos) text.resize(end);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return text;
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (m_fd >= 0) ::close(m_fd);
}

Result<FolderLock> FolderLock::take(const std::filesystem::path& dir, std::string_view holder) {
  if (Status st = ensure_dir(dir); !st) return st.error();
  const std::filesystem::path file = dir / "lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    return make_error(ErrorKind::Io, "cannot open the lock of " + dir.string() + ": " + std::strerror(errno));
  }
  // flock belongs to the open file, so a second lock in this process is refused as well.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string by = HolderIn(fd);
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return make_error(ErrorKind::Busy, "the data folder " + dir.string() + " is in use by " +
                                             (by.empty() ? std::string("another program") : by));
    }
    return make_error(ErrorKind::Io, "cannot lock " + dir.string() + ": " + std::strerror(error));
  }
  const std::string line = "pid " + std::to_string(::getpid()) + " " + std::string(holder) + "\n";
  // Who holds it is for the message of the next one only; a failed write keeps the lock.
  const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, line.data(), line.size(), 0) >= 0;
  static_cast<void>(noted);
  return FolderLock(fd);
}

}  // namespace eng::services
