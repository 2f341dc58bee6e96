// Content bundles from downloaded bytes: open, list, look up and read every asset through
// each decoder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/bundle.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto opened = eng::services::Bundle::from_bytes(
      "fuzz", std::string(reinterpret_cast<const char*>(data), size));
  if (!opened) {
    check(opened.error().kind == eng::services::ErrorKind::Corrupt);
    return 0;
  }
  eng::services::Bundle& bundle = *opened.value();
  for (const std::string& name : bundle.asset_names()) {
    check(bundle.has(name));
    auto bytes = bundle.read(name);
    if (!bytes) continue;
    (void)bundle.texture(name);
    (void)bundle.audio_clip(name);
    (void)bundle.text(name);
    (void)bundle.ui_template(name);
    (void)bundle.atlas(name);
  }
  check(!bundle.read("no such asset").ok());
  return 0;
}
