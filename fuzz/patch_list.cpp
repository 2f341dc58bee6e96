// Patch lists from the content server: the document reader, then the list, which is
// written back and read again to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/client/json/json_jorvu.h"
#include "game/client/patch_list.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz_support::quiet_log(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz_support::text_of(data, size);
  JSonJorvu doc{std::string(text)};
  doc.Parse();
  (void)doc.GetValueWithKey("Datas");
  (void)doc.GetObjectWithKey("Datas");
  (void)doc.GetArrayWithKey("Datas");

  PatchList list(text);
  if (!list.datas()) return 0;
  const std::string written = list.GetJsonString();
  PatchList again(written);
  check(again.datas().has_value() && again.datas()->size() == list.datas()->size());
  for (const auto& entry : *list.datas()) {
    const auto other = again.datas()->Find(entry->name());
    check(other && other->hash() == entry->hash() && other->size() == entry->size());
  }
  list.SortByFileSize();
  return 0;
}
