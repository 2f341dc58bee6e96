// Receipts as the local server's receipt check reads them: no random text passes the store's
// key, a signed one does; base64 that decodes encodes back to itself.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/receipt.h"

namespace {

namespace rc = eng::services::receipt;

void check(bool ok) {
  if (!ok) std::abort();
}

const rc::KeyPair& Keys() {
  static const rc::KeyPair keys = *rc::NewKeyPair();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Random bytes never carry this key's signature.
  check(!rc::Verify(Keys().publicKey, text).has_value());
  if (const std::optional<std::string> bytes = rc::Base64Decode(text)) check(rc::Base64Encode(*bytes) == text);
  // The text as an order id (bytes that are no UTF-8 replaced): signed, it verifies.
  const std::string signed_receipt = rc::Sign(Keys().privateKey, {std::string(text), "gc.dia.1", "t", 1});
  check(rc::Verify(Keys().publicKey, signed_receipt).has_value());
  return 0;
}
