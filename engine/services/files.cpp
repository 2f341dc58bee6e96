/*
 * Chooses and creates the program's folders and reads and writes its files, returning failures as
 * Error values. write_file_atomic fills a temporary file and renames it over the target, and
 * remove_stale_temporaries recognises what a killed write left by that same name pattern, so the
 * two must change together. append_line writes in place instead.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace eng::services {

namespace fs = std::filesystem;

fs::path choose_root(const std::optional<std::string>& option, const char* env_value,
                     const char* home_value) {
  fs::path root;
  if (option && !option->empty()) {
    root = *option;
  } else if (env_value && *env_value) {
    root = env_value;
  } else if (home_value && *home_value) {
    root = fs::path(home_value) / ".gameclient";
  } else {
    root = "gameclient-home";
  }
  // If the absolute path cannot be worked out, the root is returned as given. Normalising works on
  // the text alone, so "/a/b/../c" becomes "/a/c" without looking at the disk.
  std::error_code ec;
  fs::path absolute = fs::absolute(root, ec);
  return ec ? root : absolute.lexically_normal();
}

AppFolders::AppFolders(fs::path root) : m_root(std::move(root)) {}

Status ensure_dir(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return {};
  fs::create_directories(dir, ec);
  // The second check catches a path that exists but is not a folder even if ec is clear, hence the
  // two messages.
  if (ec || !fs::is_directory(dir)) {
    return make_error(ErrorKind::Io, "cannot create folder " + dir.string() + ": " +
                                         (ec ? ec.message() : "not a folder"));
  }
  return {};
}

// Runs at each call, so a folder deleted while the program runs is made again at its next use.
static Result<fs::path> ensure_sub(const fs::path& root, const char* name) {
  fs::path dir = root / name;
  Status st = ensure_dir(dir);
  if (!st) return st.error();
  return dir;
}

Result<fs::path> AppFolders::data_dir() const { return ensure_sub(m_root, "data"); }
Result<fs::path> AppFolders::cache_dir() const { return ensure_sub(m_root, "cache"); }

Result<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // The stream does not say why it failed to open, so existence is asked separately. Callers
    // rely on the difference: load_or_create_device_id makes a new id on NotFound but gives up on
    // Io.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
      return make_error(ErrorKind::NotFound, "no file " + path.string());
    }
    return make_error(ErrorKind::Io, "cannot open " + path.string());
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return make_error(ErrorKind::Io, "cannot read " + path.string());
  return bytes;
}

Result<std::string> read_file(const fs::path& path, std::uint64_t max_bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return read_file(path);  // the same errors as the unbounded read
  std::string bytes;
  // One byte past the limit tells a longer file apart without reading the rest of it.
  const std::uint64_t want = max_bytes + 1;
  constexpr std::size_t kChunk = 1 << 16;
  // With max_bytes 100000, want is 100001, read in steps of 65536 and 34465. A file of exactly
  // 100000 bytes falls one byte short and passes; a longer one fills want and is refused below.
  while (bytes.size() < want && in) {
    const std::size_t at = bytes.size();
    const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, want - at));
    bytes.resize(at + step);
    in.read(bytes.data() + at, static_cast<std::streamsize>(step));
    // Cuts off the zero bytes that resize added beyond what was really read.
    bytes.resize(at + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return make_error(ErrorKind::Io, "cannot read " + path.string());
  if (bytes.size() > max_bytes) {
    return make_error(ErrorKind::Corrupt, path.string() + " holds more than " + std::to_string(max_bytes) + " bytes");
  }
  return bytes;
}

// Reads errno, so call it right after the failing call; the error paths below build the Error
// before close or unlink can change errno.
static Error errno_error(const std::string& what, const fs::path& path) {
  return make_error(ErrorKind::Io, what + " " + path.string() + ": " + std::strerror(errno));
}

// The temporary name write_file_atomic makes: the file's name, ".tmp" and mkstemp's six letters.
static bool is_temporary_of(const std::string& name, const std::string& file) {
  constexpr std::size_t kLetters = 6;
  // For "device_id", 9 characters long, a match has exactly 19, such as "device_id.tmpAb3xYz".
  if (name.size() != file.size() + 4 + kLetters || !name.starts_with(file) ||
      name.compare(file.size(), 4, ".tmp") != 0) {
    return false;
  }
  return std::all_of(name.end() - kLetters, name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

int remove_stale_temporaries(const fs::path& path) {
  const std::string file = path.filename().string();
  if (file.empty()) return 0;
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    if (!is_temporary_of(entry.path().filename().string(), file)) continue;
    std::error_code gone;
    // symlink_status does not follow links, so a link or folder with a matching name is left
    // alone.
    if (fs::symlink_status(entry.path(), gone).type() == fs::file_type::regular && fs::remove(entry.path(), gone)) {
      ++removed;
    }
  }
  return removed;
}

Status write_file_atomic(const fs::path& path, std::string_view bytes, unsigned mode, FileSync sync) {
  if (path.filename().empty()) {
    return make_error(ErrorKind::InvalidArgument, "no file name in " + path.string());
  }
  if (path.has_parent_path()) {
    Status st = ensure_dir(path.parent_path());
    if (!st) return st;
  }
  // Being beside the target keeps the rename within one folder, which lets it replace the file
  // atomically. mkstemp overwrites the X's in this string, so tmp then holds the real name for the
  // later calls.
  std::string tmp = path.string() + ".tmpXXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return errno_error("cannot create temporary file for", path);
  // mkstemp makes the file 0600; widen it only when asked, before any byte lands.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
    Error e = errno_error("cannot set mode of", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return e;
  }
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  // write may take fewer bytes than asked, so the rest is offered again, and an interrupted call
  // is retried. Empty content skips the loop and gives an empty file.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Error e = errno_error("cannot write", tmp);
      ::close(fd);
      ::unlink(tmp.c_str());
      return e;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  const bool synced = sync == FileSync::none || ::fsync(fd) == 0;
  // A statement of its own, so that the descriptor is closed even when fsync failed.
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    Error e = errno_error("cannot flush", tmp);
    ::unlink(tmp.c_str());
    return e;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    Error e = errno_error("cannot rename into", path);
    ::unlink(tmp.c_str());
    return e;
  }
  return {};
}

Status append_line(const fs::path& file, std::string_view line, std::uintmax_t reset_above) {
  if (file.has_parent_path()) {
    if (Status st = ensure_dir(file.parent_path()); !st) return st;
  }
  std::error_code ec;
  // A missing file sets ec, which leaves reset false, and append mode then creates it. The size is
  // taken before this line is added: with a limit of 1000, a file of 1000 bytes still grows, while
  // one of 1001 is emptied first.
  const std::uintmax_t size = fs::file_size(file, ec);
  const bool reset = !ec && size > reset_above;
  std::ofstream out(file, std::ios::binary | (reset ? std::ios::trunc : std::ios::app));
  if (!out) return make_error(ErrorKind::Io, "cannot open " + file.string());
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.put('\n');
  // Closing flushes the buffer, so a full disk shows in the test below instead of being lost in
  // the destructor.
  out.close();
  if (!out) return make_error(ErrorKind::Io, "cannot write " + file.string());
  return {};
}

}  // namespace eng::services
