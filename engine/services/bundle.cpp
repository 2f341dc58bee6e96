/*
 * Opens a zip archive held in memory and hands out its entries by asset name, as raw bytes or
 * decoded assets. from_bytes() builds the name index once; nothing changes it afterwards. Look-ups
 * go through find(), which gives an entry number that read() uses to unpack and verify the entry.
 * The typed getters share load(), which runs read() and passes the bytes to a decoder, so a read
 * error reaches the caller unchanged.
 */
#include "engine/services/bundle.h"

#include <zip.h>

namespace eng::services {

namespace {

// An entry larger than this is refused before it is read, so a hostile archive
// cannot make the client allocate without bound.
constexpr zip_uint64_t kMaxEntryBytes = 256u << 20;

// Bytes outside 'A'..'Z' pass unchanged, so the result does not depend on the locale and UTF-8
// sequences stay intact.
std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Cuts at the last dot only: "icon.v2.png" gives "icon.v2". A leading dot does not count as the
// start of an extension, so ".png" stays whole.
std::string_view without_extension(std::string_view file) {
  const auto dot = file.rfind('.');
  return (dot == std::string_view::npos || dot == 0) ? file : file.substr(0, dot);
}

}  // namespace

std::string Bundle::asset_key(std::string_view entry_path) {
  const auto slash = entry_path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? entry_path : entry_path.substr(slash + 1);
  return ascii_lower(without_extension(file));
}

Bundle::Bundle(std::string name, std::string bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

// This body runs before the members are destroyed, so libzip lets go of m_bytes while the buffer
// still exists. m_zip is null when opening failed.
Bundle::~Bundle() {
  if (m_zip) zip_discard(m_zip);
}

Result<std::shared_ptr<Bundle>> Bundle::from_bytes(std::string name, std::string bytes) {
  std::shared_ptr<Bundle> b(new Bundle(std::move(name), std::move(bytes)));
  auto corrupt = [&](const std::string& why) {
    return make_error(ErrorKind::Corrupt, "bundle " + b->m_name + ": " + why);
  };
  // libzip reads zero bytes as an empty archive; no content build writes one.
  if (b->m_bytes.empty()) return corrupt("empty file");
  zip_error_t err;
  zip_error_init(&err);
  // The 0 leaves ownership of the buffer with m_bytes; libzip does not free it.
  zip_source_t* src = zip_source_buffer_create(b->m_bytes.data(), b->m_bytes.size(), 0, &err);
  if (!src) {
    std::string why = zip_error_strerror(&err);
    zip_error_fini(&err);
    return corrupt(why);
  }
  b->m_zip = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!b->m_zip) {
    std::string why = zip_error_strerror(&err);
    zip_error_fini(&err);
    // A failed open leaves the source with the caller. After a successful one the archive owns it,
    // and zip_discard() frees it.
    zip_source_free(src);
    return corrupt("not a valid zip archive (" + why + ")");
  }
  zip_error_fini(&err);

  const zip_int64_t count = zip_get_num_entries(b->m_zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* entry = zip_get_name(b->m_zip, static_cast<zip_uint64_t>(i), 0);
    if (!entry) return corrupt("unreadable entry name");
    std::string_view path(entry);
    if (path.empty() || path.back() == '/') continue;  // folders hold no asset
    std::string key = asset_key(path);
    if (key.empty()) continue;
    auto [it, added] = b->m_index.emplace(key, static_cast<zip_uint64_t>(i));
    // "a/Icon.png" and "b/icon.jpg" both give the key "icon". Keeping either one would make the
    // other unreachable, so the whole bundle is refused.
    if (!added) {
      return corrupt("entries " + std::string(zip_get_name(b->m_zip, it->second, 0)) + " and " +
                     std::string(path) + " have the same asset name " + key);
    }
    b->m_order.push_back(std::move(key));
  }
  return b;
}

std::vector<std::string> Bundle::asset_names() const { return m_order; }

// Trying the full name first matters for names with dots: "main.v2" finds "main.v2.json", whose
// key is "main.v2", before "main" is tried. Folders are not stripped, so "texture/icon01" does not
// find "icon01". The pointer refers into m_index and lives as long as the bundle.
const std::uint64_t* Bundle::find(std::string_view asset) const {
  if (asset.empty()) return nullptr;
  if (auto it = m_index.find(ascii_lower(asset)); it != m_index.end()) return &it->second;
  if (auto it = m_index.find(ascii_lower(without_extension(asset))); it != m_index.end()) {
    return &it->second;
  }
  return nullptr;
}

bool Bundle::has(std::string_view asset) const { return find(asset) != nullptr; }

Result<std::string> Bundle::read(std::string_view asset) {
  const std::uint64_t* index = find(asset);
  if (!index) {
    return make_error(ErrorKind::NotFound,
                      "bundle " + m_name + " has no asset " + std::string(asset));
  }
  auto corrupt = [&](const std::string& why) {
    return make_error(ErrorKind::Corrupt,
                      "bundle " + m_name + ", asset " + std::string(asset) + ": " + why);
  };
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(m_zip, *index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    return corrupt("no size");
  }
  if (st.size > kMaxEntryBytes) return corrupt("larger than 256 MiB");
  zip_file_t* f = zip_fopen_index(m_zip, *index, 0);
  if (!f) return corrupt(zip_strerror(m_zip));
  std::string out(static_cast<std::size_t>(st.size), '\0');
  zip_uint64_t got = 0;
  // zip_fread() may return fewer bytes than asked for, so the loop goes on until the declared size
  // is reached or a read gives nothing.
  while (got < st.size) {
    const zip_int64_t n = zip_fread(f, out.data() + got, st.size - got);
    if (n <= 0) break;
    got += static_cast<zip_uint64_t>(n);
  }
  // Reading one byte past the end makes libzip check the entry's CRC.
  char extra;
  const zip_int64_t tail = got == st.size ? zip_fread(f, &extra, 1) : -1;
  // The error text belongs to f and has to be copied before zip_fclose() frees it.
  std::string why = tail != 0 ? zip_file_strerror(f) : std::string();
  zip_fclose(f);
  if (got != st.size || tail != 0) return corrupt(why.empty() ? "truncated entry" : why);
  return out;
}

// The decoder gets the name as the caller wrote it, not the lower-case key, and takes over the
// bytes.
template <class Asset, class Decode>
Result<Asset> Bundle::load(std::string_view asset, Decode decode) {
  auto bytes = read(asset);
  if (!bytes) return bytes.error();
  return decode(std::string(asset), std::move(bytes).value());
}

Result<Texture> Bundle::texture(std::string_view asset) {
  return load<Texture>(asset, decode_texture);
}
Result<AudioClip> Bundle::audio_clip(std::string_view asset) {
  return load<AudioClip>(asset, decode_audio_clip);
}
Result<TextAsset> Bundle::text(std::string_view asset) {
  return load<TextAsset>(asset, decode_text);
}
Result<UiTemplate> Bundle::ui_template(std::string_view asset) {
  return load<UiTemplate>(asset, decode_ui_template);
}
Result<Atlas> Bundle::atlas(std::string_view asset) {
  return load<Atlas>(asset, [](std::string name, std::string bytes) {
    return decode_atlas(std::move(name), bytes);
  });
}

}  // namespace eng::services
