/*
 * Keeps secrets in a map, either in memory alone or mirrored to a JSON object in a file.
 * FileSecureStore::open() checks the file and loads it whole, so get() never touches the disk.
 * Each change is written from a changed copy of the map, which replaces m_values only after the
 * write succeeds.
 */
#include "engine/services/secure_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "engine/services/files.h"

namespace eng::services {

namespace {

Status check_key(std::string_view key) {
  if (key.empty()) return make_error(ErrorKind::InvalidArgument, "empty secret key");
  return {};
}

}  // namespace

std::optional<std::string> MemorySecureStore::get(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

Status MemorySecureStore::set(std::string_view key, std::string_view value) {
  if (Status st = check_key(key); !st) return st;
  m_values.insert_or_assign(std::string(key), std::string(value));
  return {};
}

Status MemorySecureStore::remove(std::string_view key) {
  if (auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
  return {};
}

Result<std::unique_ptr<FileSecureStore>> FileSecureStore::open(std::filesystem::path file) {
  std::unique_ptr<FileSecureStore> store(new FileSecureStore(std::move(file)));
  const std::string where = store->m_file.string();
  // A write killed before its rename left its temporary copy, secrets and all.
  remove_stale_temporaries(store->m_file);
  // O_NOFOLLOW: a link planted in place of the file must not redirect reads or writes.
  const int fd = ::open(where.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is a valid empty store; the file is first created by a successful set().
    if (errno == ENOENT) return store;
    return make_error(ErrorKind::Io, "secure store " + where + " cannot be opened");
  }
  struct stat st {};
  // The open descriptor is checked rather than the path, so the file examined is the very one read
  // below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return make_error(ErrorKind::Io, "secure store " + where + " is not a file of this user");
  }
  // 077 covers the group and other bits: 0644 & 077 is 044, so the mode is narrowed, while 0600
  // gives 0 and is left alone.
  if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0) {
    ::close(fd);
    return make_error(ErrorKind::Io, "secure store " + where + " cannot be made owner-only");
  }
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  if (n < 0) return make_error(ErrorKind::Io, "secure store " + where + " cannot be read");

  // The last argument turns off exceptions, so bad JSON gives a discarded value. An empty file is
  // bad JSON too and counts as damaged.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    return make_error(ErrorKind::Corrupt, "secure store " + where + " is damaged");
  }
  for (const auto& [key, value] : doc.items()) {
    // One value that is not a string refuses the whole store; the entries loaded so far are
    // dropped with it.
    if (!value.is_string()) {
      return make_error(ErrorKind::Corrupt, "secure store " + where + " is damaged");
    }
    store->m_values.emplace(key, value.get<std::string>());
  }
  return store;
}

std::optional<std::string> FileSecureStore::get(std::string_view key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

Status FileSecureStore::write(const std::map<std::string, std::string, std::less<>>& values) const {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values) doc[k] = v;
  std::string text;
  try {
    // dump() throws on text that is not valid UTF-8; this happens before the file is touched, so
    // the stored secrets survive.
    text = doc.dump();
  } catch (const nlohmann::json::exception&) {
    return make_error(ErrorKind::InvalidArgument, "a secret or its key is not UTF-8 text");
  }
  return write_file_atomic(m_file, text, 0600);
}

Status FileSecureStore::set(std::string_view key, std::string_view value) {
  if (Status st = check_key(key); !st) return st;
  auto next = m_values;
  next.insert_or_assign(std::string(key), std::string(value));
  if (Status st = write(next); !st) return st;
  m_values = std::move(next);
  return {};
}

Status FileSecureStore::remove(std::string_view key) {
  auto it = m_values.find(key);
  // Removing an absent key succeeds without rewriting the file.
  if (it == m_values.end()) return {};
  auto next = m_values;
  next.erase(std::string(key));
  if (Status st = write(next); !st) return st;
  m_values = std::move(next);
  return {};
}

}  // namespace eng::services
