/*
 * Serves HTTPS on the loopback address with a certificate made on the spot and checks that the
 * client verifies its peer. The same server is asked twice: with the default trust the request
 * must end in a Tls error, and with the certificate itself given as ca_file it must succeed. The
 * certificate and key pass from the generator to the server and the client as PEM files in a
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <optional>

#include "engine/services/curl_http.h"
#include "loopback_server.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool write_self_signed(const std::string& cert_file, const std::string& key_file) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    // X.509 counts versions from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until an hour ahead, so a start time equal to the current second
    // cannot make it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equal to subject, together with the signature by its own key below, makes the
    // certificate self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // The address in the URL is matched against the subject alternative name, and CA:TRUE lets the
    // certificate act as its own issuer when it is loaded as a trust anchor.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      // X509_add_ext stores a copy, so ext stays ours and is freed on success and failure alike.
      ok = ok && ext && X509_add_ext(cert, ext, -1) == 1;
      X509_EXTENSION_free(ext);
    }
    // Signed last, because the signature covers the fields and extensions set above.
    ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
  }
  if (ok) {
    std::FILE* c = std::fopen(cert_file.c_str(), "w");
    std::FILE* k = std::fopen(key_file.c_str(), "w");
    ok = c && k && PEM_write_X509(c, cert) == 1 &&
         PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (c) std::fclose(c);
    if (k) std::fclose(k);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

TEST(CurlHttpTls, PeerCertificateIsChecked) {
  test_support::TempDir dir;
  const std::string cert = (dir.path() / "cert.pem").string();
  const std::string key = (dir.path() / "key.pem").string();
  ASSERT_TRUE(write_self_signed(cert, key));
  LoopbackServer loopback(cert, key);
  loopback.server.Get("/patchlist.jqx", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("1,0", "text/plain");
  });
  loopback.start();
  // Shows that the server took the certificate and key; otherwise a failed start could pass for a
  // refused certificate.
  ASSERT_TRUE(loopback.server.is_running());

  struct Case {
    const char* what;
    std::string ca_file;
    bool trusted;
  } cases[] = {{"system trust store", "", false}, {"our certificate trusted", cert, true}};
  for (const auto& c : cases) {
    es::CurlHttpOptions options;
    options.ca_file = c.ca_file;
    // The trust setting is fixed at creation, so each case builds its own client.
    auto client = es::CurlHttpClient::create(options);
    ASSERT_TRUE(client);
    std::optional<es::Result<es::HttpResponse>> reply;
    client.value()->get_text(loopback.url("/patchlist.jqx"),
                             [&](es::Result<es::HttpResponse> r) { reply.emplace(std::move(r)); });
    ASSERT_TRUE(pump(*client.value(), [&] { return reply.has_value(); })) << c.what;
    if (c.trusted) {
      ASSERT_TRUE(reply->ok()) << c.what << ": " << reply->error().message;
      EXPECT_EQ(reply->value().body, "1,0");
    } else {
      ASSERT_FALSE(reply->ok()) << c.what;
      EXPECT_EQ(reply->error().kind, es::ErrorKind::Tls) << reply->error().message;
    }
  }
}

}  // namespace
