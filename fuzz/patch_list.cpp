// Patch lists from the content server: the document reader, then the list, which is
// written back and read again to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/client/json/json_jorvu.h"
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
