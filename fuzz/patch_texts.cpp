// The patch flow's plain texts from the content server: the delete list (every name kept
// passes the bundle cache's name check) and the version file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/services/bundle_cache.h"
#include "fuzz/fuzz_support.h"
#include "game/client/patch_list.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz_support::quiet_log(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz_support::text_of(data, size);
  for (const std::string& name : ParseDeleteList(text)) {
    check(eng::services::BundleCache::check_name(name).ok());
    check(text.find(name) != std::string_view::npos);
  }
  const PatchVersion version = PatchVersion::Parse(text);
  check(version.version.find(',') == std::string::npos);
  return 0;
}
