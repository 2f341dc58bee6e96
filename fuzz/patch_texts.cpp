// The patch flow's plain texts from the content server: the delete list (every name kept
// passes the bundle cache's name check) and the version file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/services/bundle_cache.h"
#include "game/client/patch_list.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : ParseDeleteList(text)) {
    check(eng::services::BundleCache::check_name(name).ok());
    check(text.find(name) != std::string_view::npos);
  }
  const PatchVersion version = PatchVersion::Parse(text);
  check(version.version.find(',') == std::string::npos);
  return 0;
}
