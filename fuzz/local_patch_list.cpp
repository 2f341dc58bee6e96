// The local patch list ("PatchList.jqx", "PatchRealTime.jqx", read back from the cache
// folder where a crash or another program may have left anything): compared against a
// served list, it may only pick entries of that list, and every entry goes one way or the
// other.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/client/patch_list.h"

namespace {

using fuzz_support::check;

constexpr std::string_view kServed =
    R"({"Datas": [{"Name": "fx.assetbundle", "Hash": "0123456789abcdef0123456789abcdef", "Size": 10},)"
    R"( {"Name": "texture/icon.assetbundle", "Hash": "fedcba9876543210fedcba9876543210", "Size": 20},)"
    R"( {"Name": "text.assetbundle", "Hash": "00112233445566778899aabbccddeeff", "Size": 0}]})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz_support::quiet_log(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz_support::text_of(data, size);
  const PatchList served{std::string(kServed)};
  check(served.datas().has_value());
  PatchList local;
  const PatchDataMap updates = local.GetCompareDatas(*served.datas(), text);
  const size_t current = local.datas() ? local.datas()->size() : 0;
  check(updates.size() + current == served.datas()->size());
  for (const auto& entry : updates) check(served.datas()->Find(entry->name()) != nullptr);
  return 0;
}
