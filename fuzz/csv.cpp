// The built-in text tables: CSV records with quoted fields.
#include <cstdint>
#include <string_view>

#include "game/client/text_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)TextManager::ReadCsv(text);
  return 0;
}
