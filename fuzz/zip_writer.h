#pragma once
// Zip archives written by libzip in memory, for the bundle seeds and the bundle target.

#include <zip.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fuzzzip {

struct Entry {
  std::string name;   // a name ending in '/' is a folder
  std::string bytes;
  bool store = false;  // uncompressed
};

// The archive, or nullopt when libzip refuses an entry (a repeated or empty name).
inline std::optional<std::string> write_zip(const std::vector<Entry>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_error_fini(&err);
  if (!src) return std::nullopt;
  zip_source_keep(src);  // the archive bytes stay readable after zip_close
  zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, nullptr);
  if (!za) {
    zip_source_free(src);  // the reference of the create and that of the keep
    zip_source_free(src);
    return std::nullopt;
  }
  bool ok = true;
  for (const Entry& e : entries) {
    zip_int64_t index = -1;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* data = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
      index = data ? zip_file_add(za, e.name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
      if (index < 0) zip_source_free(data);
      if (index >= 0 && e.store)
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (index < 0) {
      ok = false;
      break;
    }
    // A fixed time, so that the same entries give the same bytes.
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), 1577836800, 0);
  }
  if (!ok || zip_close(za) != 0) {
    zip_discard(za);  // a failed close leaves the archive open
    zip_source_free(src);
    return std::nullopt;
  }
  std::optional<std::string> out;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_source_stat(src, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(src) == 0) {
    std::string bytes(static_cast<size_t>(st.size), '\0');
    if (zip_source_read(src, bytes.data(), st.size) == static_cast<zip_int64_t>(st.size))
      out = std::move(bytes);
    zip_source_close(src);
  }
  zip_source_free(src);
  return out;
}

}  // namespace fuzzzip
