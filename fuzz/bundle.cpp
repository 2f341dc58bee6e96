// Content bundles from downloaded bytes: open, list, look up and read every asset through
// each decoder. An input that starts with "PK" is the archive itself; any other input
// describes entries that libzip packs, then bytes of the archive to overwrite, so that
// names, folders, clashes and damaged entries are reached behind libzip's own checks.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/bundle.h"
#include "fuzz/zip_writer.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void exercise(std::string bytes) {
  auto opened = eng::services::Bundle::from_bytes("fuzz", std::move(bytes));
  if (!opened) {
    check(opened.error().kind == eng::services::ErrorKind::Corrupt);
    return;
  }
  eng::services::Bundle& bundle = *opened.value();
  for (const std::string& name : bundle.asset_names()) {
    check(!name.empty() && bundle.has(name));
    auto read = bundle.read(name);
    if (!read) continue;
    (void)bundle.texture(name);
    (void)bundle.audio_clip(name);
    (void)bundle.text(name);
    (void)bundle.ui_template(name);
    (void)bundle.atlas(name);
  }
  check(!bundle.has("") && !bundle.read("").ok());  // no entry has an empty asset name
}

// Starts of asset bytes that get past each decoder's first check.
constexpr std::string_view kPrefixes[] = {
    "",
    std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16),
    std::string_view("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20),
    "{\"sprites\": [\"",
    "\xEF\xBB\xBF",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  if (raw.substr(0, 2) == "PK") {
    exercise(std::string(raw));
    return 0;
  }
  FuzzedDataProvider in(data, size);
  std::vector<fuzzzip::Entry> entries(in.ConsumeIntegralInRange<size_t>(0, 6));
  for (fuzzzip::Entry& e : entries) {
    e.name = in.ConsumeRandomLengthString(24);
    e.bytes = std::string(kPrefixes[in.ConsumeIntegralInRange<size_t>(0, std::size(kPrefixes) - 1)]);
    e.bytes += in.ConsumeRandomLengthString(256);
    e.store = in.ConsumeBool();
  }
  std::vector<std::pair<uint32_t, char>> patches(in.ConsumeIntegralInRange<size_t>(0, 3));
  for (auto& [at, byte] : patches) {
    at = in.ConsumeIntegral<uint32_t>();
    byte = in.ConsumeIntegral<char>();
  }
  auto archive = fuzzzip::write_zip(entries);
  if (!archive || archive->empty()) return 0;
  for (const auto& [at, byte] : patches) (*archive)[at % archive->size()] = byte;
  exercise(std::move(*archive));
  return 0;
}
