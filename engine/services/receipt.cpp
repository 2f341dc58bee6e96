/*
 * Makes and checks Ed25519-signed receipts on top of OpenSSL, with keys and receipt parts passed
 * around as base64 text. Sign() serialises the payload to JSON and signs those bytes; Verify()
 * checks the signature over the decoded bytes before parsing them, so it does not depend on key
 * order or spacing. Failures come back as an empty string or an empty optional, and the unique_ptr
 * aliases free the OpenSSL objects on early returns too.
 */
#include "engine/services/receipt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace eng::services::receipt {

namespace {

// Raw Ed25519 private and public keys are both this long, so one constant checks both.
constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Md = std::unique_ptr<EVP_MD_CTX, MdFree>;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

Key PrivateKey(std::string_view base64) {
  const std::optional<std::string> raw = Base64Decode(base64);
  if (!raw || raw->size() != kKeySize) return nullptr;
  return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(*raw), raw->size()));
}

Key PublicKey(std::string_view base64) {
  const std::optional<std::string> raw = Base64Decode(base64);
  if (!raw || raw->size() != kKeySize) return nullptr;
  return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(*raw), raw->size()));
}

std::optional<std::string> RawPublic(EVP_PKEY* key) {
  std::string raw(kKeySize, '\0');
  size_t size = raw.size();
  if (EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(raw.data()), &size) != 1) return std::nullopt;
  raw.resize(size);
  return Base64Encode(raw);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Four characters for each group of three bytes begun: 4 bytes give 4 * (6 / 3) = 8. The zero
  // that EVP_EncodeBlock adds after them lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // EVP_DecodeBlock tolerates white space at the ends, so the alphabet is checked first.
  for (const char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                    c == '/' || c == '=';
    if (!ok) return std::nullopt;
  }
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  out.resize(static_cast<size_t>(n));
  // The block decoder keeps the bytes the padding stands for; they go.
  size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  // "QQ==" decodes to three bytes and loses two here, leaving "A". "QR==" gives the same byte but
  // encodes back to "QQ==", so the comparison below refuses it.
  out.resize(out.size() - pad);
  // Only the one canonical spelling of the bytes passes (no padding inside, no stray bits).
  if (Base64Encode(out) != text) return std::nullopt;
  return out;
}

// Gives two digits per byte, so RandomHex(4) has eight; empty when the random source fails.
std::string RandomHex(int count) {
  std::vector<unsigned char> bytes(static_cast<size_t>(count));
  if (count <= 0 || RAND_bytes(bytes.data(), count) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// Any 32 random bytes serve as an Ed25519 private key, so only the public half has to be derived.
std::optional<KeyPair> NewKeyPair() {
  std::string raw(kKeySize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(raw.size())) != 1) return std::nullopt;
  KeyPair pair{Base64Encode(raw), {}};
  std::optional<std::string> pub = PublicKeyOf(pair.privateKey);
  if (!pub) return std::nullopt;
  pair.publicKey = std::move(*pub);
  return pair;
}

std::optional<std::string> PublicKeyOf(std::string_view privateKey) {
  Key key = PrivateKey(privateKey);
  if (!key) return std::nullopt;
  return RawPublic(key.get());
}

std::string Sign(std::string_view privateKey, const Payload& payload) {
  Key key = PrivateKey(privateKey);
  if (!key) return {};
  // The `replace` handler puts U+FFFD in place of invalid UTF-8, where the default one would
  // throw.
  const std::string body = nlohmann::json{{"orderId", payload.orderId},
                                          {"productId", payload.productId},
                                          {"purchaseToken", payload.purchaseToken},
                                          {"purchaseTime", payload.purchaseTime}}
                               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Md md(EVP_MD_CTX_new());
  std::string signature(kSignatureSize, '\0');
  size_t size = signature.size();
  // Ed25519 does its own hashing, so the digest argument must be null and the whole body is signed
  // in one call. `size` goes in as the room available and comes back as the length written.
  if (!md || EVP_DigestSignInit(md.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(md.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, Bytes(body), body.size()) != 1) {
    return {};
  }
  signature.resize(size);
  return Base64Encode(body) + "." + Base64Encode(signature);
}

std::optional<Payload> Verify(std::string_view publicKey, std::string_view receipt) {
  // The base64 alphabet has no dot, so the first one is the separator, and a second one makes the
  // signature part fail to decode.
  const size_t dot = receipt.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<std::string> body = Base64Decode(receipt.substr(0, dot));
  const std::optional<std::string> signature = Base64Decode(receipt.substr(dot + 1));
  Key key = PublicKey(publicKey);
  if (!body || !signature || signature->size() != kSignatureSize || !key) return std::nullopt;
  Md md(EVP_MD_CTX_new());
  if (!md || EVP_DigestVerifyInit(md.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestVerify(md.get(), Bytes(*signature), signature->size(), Bytes(*body), body->size()) != 1) {
    return std::nullopt;
  }
  // Parsed only once the signature holds, so a body that fails the check does not reach the JSON
  // parser.
  const nlohmann::json json = nlohmann::json::parse(*body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Payload out;
  // at() throws on a missing field and get() on a wrong type; both turn into an empty result.
  try {
    out.orderId = json.at("orderId").get<std::string>();
    out.productId = json.at("productId").get<std::string>();
    out.purchaseToken = json.at("purchaseToken").get<std::string>();
    out.purchaseTime = json.at("purchaseTime").get<long long>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return out;
}

}  // namespace eng::services::receipt
