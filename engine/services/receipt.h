#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::services::receipt {

// The signed receipts of the local store (local_store.h), made here and checked by the
// local game server: base64(payload) "." base64(Ed25519 signature over the payload
// bytes); the payload is a JSON object with "orderId", "productId", "purchaseToken" and
// "purchaseTime". Keys are 32 raw bytes written as base64. Nothing here logs.

struct Payload {
  std::string orderId;
  std::string productId;
  std::string purchaseToken;
  long long purchaseTime = 0;
};

struct KeyPair {
  std::string privateKey;  // base64, a secret
  std::string publicKey;   // base64
};

// A fresh key pair; none when the crypto library fails.
std::optional<KeyPair> NewKeyPair();
// The public half of a private key; none for a malformed key.
std::optional<std::string> PublicKeyOf(std::string_view privateKey);
// A receipt of `payload` signed with `privateKey`; empty when the key is malformed.
std::string Sign(std::string_view privateKey, const Payload& payload);
// The payload of a receipt whose signature `publicKey` accepts; none for a malformed,
// altered or foreign receipt, or a malformed key.
std::optional<Payload> Verify(std::string_view publicKey, std::string_view receipt);

// Standard base64 with padding; Decode refuses anything else.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);
// `count` random bytes as lower-case hex; empty when the random source fails.
std::string RandomHex(int count);

}  // namespace eng::services::receipt
