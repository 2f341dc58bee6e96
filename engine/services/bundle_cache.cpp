/*
 * Keeps bundles on disk under name and digest, downloads new versions and hands out opened ones.
 * fetch() has the HTTP client fill a temporary file; on_downloaded() then verifies it, renames it
 * into place and removes the name's other versions. open() verifies the stored file again and
 * keeps the bundle in m_open, so later calls with the same digest share one object. m_fetching and
 * m_open are keyed by bundle name, which allows one fetch and one open version per name. Neither
 * map is locked, so calls to the cache and the HTTP client's poll() belong on one thread.
 */
#include "engine/services/bundle_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/services/files.h"

namespace eng::services {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".bundle";
// Limits the whole relative name, slashes included; the last segment has a tighter limit of 255 -
// 40 = 215 bytes.
constexpr std::size_t kMaxNameBytes = 240;
// What a stored file name adds to the name's last segment: '.', 32 hex digits, ".bundle".
constexpr std::size_t kStoredTail = 1 + 32 + kSuffix.size();
// The longest file name the file systems here take (NAME_MAX of ext4, xfs, tmpfs, ...).
constexpr std::size_t kMaxFileNameBytes = 255;

bool name_char_ok(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '.' || c == '_' || c == '-';
}

// Upper-case digits do not match, so a file with such a digest part is not taken for a stored
// bundle.
bool is_hex32(std::string_view s) {
  return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// A stored file is "<file>.<32 hex>.bundle"; gives <file>, or nullopt for other files.
std::optional<std::string_view> stored_file_name(std::string_view stored) {
  const std::size_t tail = kStoredTail;
  if (stored.size() <= tail || !stored.ends_with(kSuffix)) return std::nullopt;
  const std::string_view hex = stored.substr(stored.size() - kSuffix.size() - 32, 32);
  if (stored[stored.size() - tail] != '.' || !is_hex32(hex)) return std::nullopt;
  return stored.substr(0, stored.size() - tail);
}

std::string_view last_segment(std::string_view name) {
  const auto slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

Error io_error(const std::string& what, const std::error_code& ec) {
  return make_error(ErrorKind::Io, what + ": " + ec.message());
}

}  // namespace

// Walks the name segment by segment. "texture/icon" gives "texture" (0 to 7), then "icon" (8 to
// 12), which counts as 4 + 40 bytes. The other methods build paths by plain concatenation, so this
// check is what keeps those paths inside the cache folder.
Status BundleCache::check_name(std::string_view name) {
  auto refuse = [&](const char* why) {
    return make_error(ErrorKind::InvalidArgument,
                      "bundle name \"" + std::string(name) + "\" refused: " + why);
  };
  if (name.empty()) return refuse("empty");
  if (name.size() > kMaxNameBytes) return refuse("too long");
  if (name.front() == '/') return refuse("absolute path");
  if (name.find('\\') != std::string_view::npos) return refuse("backslash");
  if (name.find(':') != std::string_view::npos) return refuse("scheme or drive");
  std::size_t start = 0;
  while (true) {
    // Without a further '/', find() gives npos, the largest value, and min() turns it into the end
    // of the name. For "a/" the second round starts at the end, so the trailing slash shows up as
    // an empty segment.
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view seg = name.substr(start, end - start);
    if (seg.empty()) return refuse("empty segment");
    if (seg == "." || seg == "..") return refuse("dot segment");
    if (!std::all_of(seg.begin(), seg.end(), name_char_ok)) return refuse("character not allowed");
    // The last segment becomes a file name with the version tail added.
    const std::size_t added = end == name.size() ? kStoredTail : 0;
    if (seg.size() + added > kMaxFileNameBytes) return refuse("segment too long for a file name");
    if (end == name.size()) break;
    start = end + 1;
  }
  return {};
}

// The temporary folder lies beside "bundles", not in it, so scans and clear() do not touch running
// downloads. It is emptied here without asking who uses it, so only one live cache may work on a
// cache_dir.
BundleCache::BundleCache(fs::path cache_dir, HttpClient& http)
    : m_dir(cache_dir / "bundles"), m_tmp_dir(cache_dir / "bundles.tmp"), m_http(http) {
  std::error_code ec;
  fs::remove_all(m_tmp_dir, ec);
}

BundleCache::~BundleCache() {
  for (auto& [name, f] : m_fetching) {
    // The download callback holds `this`, so the request has to be cancelled before the object
    // goes away. This also means the HTTP client must outlive the cache.
    m_http.cancel(f.id);
    std::error_code ec;
    // Cancelling need not delete the file: a request that failed before opening it still leaves
    // the empty one made by mkstemp().
    fs::remove(f.tmp, ec);
  }
}

// Slashes in the name become folders: "texture/icon" is stored as "texture/icon.<digest>.bundle"
// below m_dir. The name must have passed check_name().
fs::path BundleCache::version_path(std::string_view name, const Digest& digest) const {
  return m_dir / (std::string(name) + "." + digest.hex() + std::string(kSuffix));
}

// Looks only for the file, not at its content; a damaged file counts as cached until open() finds
// and deletes it. A refused name is simply not cached.
bool BundleCache::is_cached(std::string_view name, const Digest& digest) const {
  if (!check_name(name)) return false;
  std::error_code ec;
  return fs::is_regular_file(version_path(name, digest), ec);
}

bool BundleCache::is_fetching(std::string_view name) const { return m_fetching.contains(name); }

Status BundleCache::fetch(FetchRequest request, FetchCallback done, ProgressCallback progress) {
  if (Status st = check_name(request.name); !st) return st.error();
  if (m_fetching.contains(request.name)) {
    return make_error(ErrorKind::Busy, "bundle " + request.name + " is already being fetched");
  }
  // The constructor removes this folder, so it is made again when a fetch needs it.
  if (Status st = ensure_dir(m_tmp_dir); !st) return st.error();
  std::string tmp = (m_tmp_dir / "fetch-XXXXXX").string();
  // mkstemp() replaces the X's in `tmp` and creates the file, which reserves a unique path. The
  // descriptor is not needed, since the client opens the file by path.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    return io_error("cannot create a temporary file in " + m_tmp_dir.string(),
                    std::error_code(errno, std::generic_category()));
  }
  ::close(fd);

  const std::string name = request.name;
  const Digest digest = request.digest;
  const auto size = request.size;
  // A known size also serves as the download limit, so a longer reply is cut off while it arrives;
  // -1 means no limit. A shorter reply is caught in on_downloaded(). The callback owns copies of
  // name, digest and path because `request` ends with this call.
  const RequestId id = m_http.download(
      std::move(request.url), tmp, std::move(progress),
      [this, name, digest, size, tmp, done = std::move(done)](Result<DownloadResult> r) {
        on_downloaded(name, digest, size, tmp, std::move(r), done);
      },
      size.value_or(-1));
  // CurlHttpClient reports even a request that could not start from poll(), not from download(),
  // so this entry exists before on_downloaded() erases it.
  m_fetching.emplace(name, Fetching{id, tmp});
  return {};
}

void BundleCache::on_downloaded(const std::string& name, const Digest& digest,
                                std::optional<std::int64_t> size, const fs::path& tmp,
                                Result<DownloadResult> result, const FetchCallback& done) {
  // Erased before any callback runs, so `done` may at once fetch the same name again.
  m_fetching.erase(name);
  // Each failure path goes through here: the temporary file is deleted first, then `done` gets the
  // error.
  auto fail = [&](Error e) {
    std::error_code ec;
    fs::remove(tmp, ec);
    if (done) done(std::move(e));
  };
  if (!result) return fail(result.error());

  std::error_code ec;
  const auto actual_size = static_cast<std::int64_t>(fs::file_size(tmp, ec));
  if (ec) return fail(io_error("cannot read " + tmp.string(), ec));
  // The size check is cheap and comes before the digest, which has to read the whole file.
  if (size && actual_size != *size) {
    return fail(make_error(ErrorKind::Corrupt, "bundle " + name + ": expected " +
                                                   std::to_string(*size) + " bytes, got " +
                                                   std::to_string(actual_size)));
  }
  auto actual = digest_of_file(tmp);
  if (!actual) return fail(actual.error());
  if (!(actual.value() == digest)) {
    return fail(make_error(ErrorKind::Corrupt, "bundle " + name + ": digest " +
                                                   actual.value().hex() + ", expected " +
                                                   digest.hex()));
  }
  // No sync before the rename: a power cut may leave the renamed file short or empty, and
  // open() checks size and digest before use and deletes such a file, so it is fetched again.
  const fs::path final_path = version_path(name, digest);
  // A name such as "texture/icon" needs its "texture" folder before the rename.
  if (Status st = ensure_dir(final_path.parent_path()); !st) return fail(st.error());
  // The rename replaces an existing file of the same version in one step, so no half-written
  // bundle appears under the final name. Other versions are removed only after it has succeeded.
  fs::rename(tmp, final_path, ec);
  if (ec) return fail(io_error("cannot move bundle " + name + " into the cache", ec));
  (void)remove_versions(name, &digest);
  // An open bundle of another digest is now outdated and leaves the map; code that still holds its
  // shared_ptr can go on using it.
  if (auto it = m_open.find(name); it != m_open.end() && !(it->second.digest == digest)) {
    m_open.erase(it);
  }
  if (done) done({});
}

// Deletes the stored versions of one name, except `keep` when it is given. The file part must
// match exactly: for "icon", the file "icon.big.<hex>.bundle" is left alone because its name part
// is "icon.big".
Status BundleCache::remove_versions(std::string_view name, const Digest* keep) {
  const fs::path dir = (m_dir / std::string(name)).parent_path();
  const std::string_view file = last_segment(name);
  std::error_code ec;
  // Without the folder nothing is cached under this name, which counts as success.
  if (!fs::is_directory(dir, ec)) return {};
  Status status;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string stored = entry.path().filename().string();
    const auto base = stored_file_name(stored);
    if (!base || *base != file || !entry.is_regular_file(ec)) continue;
    if (keep && entry.path() == version_path(name, *keep)) continue;
    // A separate error code keeps a failed delete from looking like a failed listing. The loop
    // goes on to the other files, and the last delete error is returned.
    std::error_code rm;
    fs::remove(entry.path(), rm);
    if (rm) status = io_error("cannot delete " + entry.path().string(), rm);
  }
  if (ec) return io_error("cannot list " + dir.string(), ec);
  return status;
}

Result<std::shared_ptr<Bundle>> BundleCache::open(std::string_view name, const Digest& digest,
                                                  std::int64_t size) {
  if (Status st = check_name(name); !st) return st.error();
  // An open bundle is returned without touching the disk, and `size` is not looked at.
  if (auto it = m_open.find(name); it != m_open.end() && it->second.digest == digest) {
    return it->second.bundle;
  }
  if (size < 0) {
    return make_error(ErrorKind::InvalidArgument, "bundle " + std::string(name) + ": negative size");
  }
  const fs::path path = version_path(name, digest);
  const auto expected = static_cast<std::uint64_t>(size);
  auto bytes = read_file(path, expected);
  if (!bytes && bytes.error().kind == ErrorKind::NotFound) {
    return make_error(ErrorKind::NotFound, "bundle " + std::string(name) + " with digest " +
                                               digest.hex() + " is not cached");
  }
  // Other read errors say nothing about the content, so the file stays for a later try.
  if (!bytes && bytes.error().kind != ErrorKind::Corrupt) return bytes.error();
  // Too long, too short or another digest: the file is not the listed bundle.
  if (!bytes || bytes.value().size() != expected || !(digest_of(bytes.value()) == digest)) {
    std::error_code ec;
    fs::remove(path, ec);
    return make_error(ErrorKind::Corrupt,
                      "cached bundle " + std::string(name) + " was damaged and is deleted");
  }
  auto bundle = Bundle::from_bytes(std::string(name), std::move(bytes).value());
  // The digest matched, so the file is the listed bundle even if it does not open as an archive;
  // it is not deleted.
  if (!bundle) return bundle.error();
  // Replaces an open version with another digest; the old bundle closes once its last holder lets
  // go.
  m_open.insert_or_assign(std::string(name), Open{digest, bundle.value()});
  return bundle.value();
}

// Drops only the cache's own reference. The next open() reads and verifies the file again.
void BundleCache::unload(std::string_view name) {
  if (auto it = m_open.find(name); it != m_open.end()) m_open.erase(it);
}

void BundleCache::unload_all() { m_open.clear(); }

// Open bundles work from memory, so holders of the shared_ptr are not affected when the file goes.
Status BundleCache::remove(std::string_view name) {
  if (Status st = check_name(name); !st) return st;
  unload(name);
  return remove_versions(name, nullptr);
}

Status BundleCache::remove_by_file_name(std::string_view file_name) {
  if (Status st = check_name(file_name); !st) return st;
  // check_name() accepts slashes, but a name with one could never equal a last segment.
  if (file_name.find('/') != std::string_view::npos) {
    return make_error(ErrorKind::InvalidArgument,
                      "bundle file name \"" + std::string(file_name) + "\" holds a '/'");
  }
  std::erase_if(m_open, [&](const auto& kv) { return last_segment(kv.first) == file_name; });
  std::error_code ec;
  if (!fs::is_directory(m_dir, ec)) return {};
  Status status;
  // Paths are collected first and deleted after the walk, since deleting entries during a
  // directory walk leaves it unspecified what the iterator still reports.
  std::vector<fs::path> doomed;
  for (auto it = fs::recursive_directory_iterator(m_dir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string stored = it->path().filename().string();
    const auto base = stored_file_name(stored);
    if (base && *base == file_name && it->is_regular_file()) doomed.push_back(it->path());
  }
  if (ec) return io_error("cannot list " + m_dir.string(), ec);
  for (const auto& p : doomed) {
    std::error_code rm;
    fs::remove(p, rm);
    if (rm) status = io_error("cannot delete " + p.string(), rm);
  }
  return status;
}

// The bundle folder goes as well; the next finished fetch creates it again. Temporary files stay,
// so a running fetch can still complete.
Status BundleCache::clear() {
  m_open.clear();
  std::error_code ec;
  fs::remove_all(m_dir, ec);
  if (ec) return io_error("cannot clear " + m_dir.string(), ec);
  return {};
}

}  // namespace eng::services
