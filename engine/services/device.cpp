/*
 * Keeps one id per installation in a file. Leftovers of killed writes are cleared first, then the
 * file is read; only when it gives no well-formed id are 16 random bytes drawn and stored as 32
 * hex digits and a newline.
 */
#include "engine/services/device.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include "engine/services/digest.h"
#include "engine/services/files.h"

namespace eng::services {

namespace {

bool well_formed(std::string_view id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

Result<std::string> load_or_create_device_id(const std::filesystem::path& data_dir) {
  const auto file = data_dir / "device_id";
  remove_stale_temporaries(file);
  auto stored = read_file(file);
  if (stored) {
    std::string id = stored.value();
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    if (well_formed(id)) return id;
  } else if (stored.error().kind != ErrorKind::NotFound) {
    // A file that exists but cannot be read is an error, not a reason for a new id, because the
    // write below would replace it.
    return stored.error();
  }
  // A missing or damaged id gets a fresh one; the id identifies the installation only.
  Digest raw;
  if (RAND_bytes(raw.bytes.data(), static_cast<int>(raw.bytes.size())) != 1) {
    return make_error(ErrorKind::Internal, "no random source for the device id");
  }
  std::string id = raw.hex();
  if (Status st = write_file_atomic(file, id + "\n"); !st) return st.error();
  return id;
}

}  // namespace eng::services
