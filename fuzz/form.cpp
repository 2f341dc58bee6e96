// Request bodies as the local server decodes them; what decodes is encoded and decoded
// again to the same fields.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "localserver/form.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto fields = localserver::ParseUrlEncodedForm(text)) {
    auto again = localserver::ParseUrlEncodedForm(localserver::EncodeUrlEncodedForm(*fields));
    check(again.has_value() && *again == *fields);
  }
  if (auto n = localserver::ParseWholeNumber(text)) {
    check(localserver::ParseWholeNumber(std::to_string(*n)) == n);
  }
  return 0;
}
