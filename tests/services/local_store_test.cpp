/*
 * Exercises the local purchase store together with the signed receipts it issues. Buying reports
 * to a listener, and a paid order stays in the secure store until it is confirmed, so a later
 * store over the same file delivers it again. The tests record the listener's calls as text and
 * compare the whole sequence, which checks order and absence as well as content. Receipts are also
 * verified on their own, against altered payloads, foreign keys and loose base64.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/local_store.h"
#include "engine/services/receipt.h"
#include "engine/services/secure_store.h"
#include "support/harness/services_fixtures.h"

namespace es = eng::services;
namespace rc = eng::services::receipt;
using test_support::TempDir;

namespace {

// Records what the store tells its listener, as short texts.
class Recorder final : public es::PurchaseListener {
 public:
  std::vector<std::string> events;
  // Kept beside the texts because tests need the order id and receipt of a paid purchase.
  std::vector<es::Purchase> purchases;
  void on_initialized(es::PurchaseService&, es::StoreExtensions&) override { events.push_back("ready"); }
  void on_initialize_failed(es::InitializationFailure r) override {
    events.push_back("failed " + std::string(es::failure_name(r)));
  }
  void on_purchase(const es::Purchase& p) override {
    events.push_back("paid " + p.productId);
    purchases.push_back(p);
  }
  void on_purchase_failed(const es::Purchase& p, es::PurchaseFailure r) override {
    events.push_back("failed " + p.productId + " " + std::string(es::failure_name(r)));
  }
};

// Lists just two products, so any other id counts as unknown to the store.
std::vector<es::ProductDefinition> Products() {
  return {{"gc.dia.1", es::ProductKind::Consumable, "gc.dia.1"}, {"gc.dia.2", es::ProductKind::Consumable, "gc.dia.2"}};
}

// The path is the same on each call for one folder, so a LocalStore built on a second call finds
// what an earlier one saved. That is how a restart is played here.
std::unique_ptr<es::SecureStore> FileStore(const TempDir& dir) {
  auto opened = es::FileSecureStore::open(dir.path() / "store");
  EXPECT_TRUE(opened.ok());
  return std::move(opened).value();
}

TEST(Receipts, OnlyTheStoresOwnUnalteredReceiptsPass) {
  const std::optional<rc::KeyPair> keys = rc::NewKeyPair();
  // A second, unrelated pair: its public key is well formed but must not accept receipts signed by
  // the first.
  const std::optional<rc::KeyPair> other = rc::NewKeyPair();
  ASSERT_TRUE(keys && other);
  const std::string receipt = rc::Sign(keys->privateKey, {"LOCAL.1-ab", "gc.dia.1", "token", 1700000000});
  // A receipt is the payload, a dot and the signature. Splitting at the first dot lets the cases
  // below recombine the parts.
  const std::string body = receipt.substr(0, receipt.find('.'));
  const std::string signature = receipt.substr(receipt.find('.') + 1);
  // The same signature over another product's payload.
  const std::string swapped = rc::Sign(keys->privateKey, {"LOCAL.1-ab", "gc.dia.6", "token", 1700000000});
  struct Case {
    const char* name;
    std::string key, receipt;
    bool ok;
  } cases[] = {
      {"genuine", keys->publicKey, receipt, true},
      {"another store's key", other->publicKey, receipt, false},
      {"payload swapped under the signature", keys->publicKey, swapped.substr(0, swapped.find('.')) + "." + signature, false},
      {"no signature", keys->publicKey, body, false},
      {"not base64", keys->publicKey, "%%%." + signature, false},
      {"empty", keys->publicKey, "", false},
      {"a malformed key", "abc", receipt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Verify answers with an empty optional for any refusal, so a caller cannot read a payload
    // that did not pass.
    const std::optional<rc::Payload> payload = rc::Verify(c.key, c.receipt);
    EXPECT_EQ(payload.has_value(), c.ok);
    if (payload) {
      EXPECT_EQ(payload->orderId, "LOCAL.1-ab");
      EXPECT_EQ(payload->productId, "gc.dia.1");
    }
  }
}

TEST(Receipts, Base64HasOneSpellingOnly) {
  // The three non-empty texts stand for one, two and three bytes: A, AB and ABC. That covers two
  // padding signs, one and none.
  for (const char* text : {"", "QQ==", "QUI=", "QUJD"}) {
    const std::optional<std::string> bytes = rc::Base64Decode(text);
    ASSERT_TRUE(bytes) << text;
    EXPECT_EQ(rc::Base64Encode(*bytes), text);
  }
  // Stray bits, padding inside or too much of it, a length not of fours, other characters.
  for (const char* text : {"QR==", "QQ==QQ==", "Q===", "====", "QQ=A", "QUJ", "QU-D"}) {
    EXPECT_FALSE(rc::Base64Decode(text)) << text;
  }
}

TEST(LocalStore, APaidPurchaseStaysPendingAcrossARestartUntilConfirmed) {
  TempDir dir;
  std::string order, publicKey;
  {
    es::LocalStore store(FileStore(dir));
    auto listener = std::make_shared<Recorder>();
    store.initialize(Products(), listener);
    store.buy("gc.dia.2");
    // Checked right after the calls with nothing pumped, so the listener must be told before
    // initialize and buy return.
    ASSERT_EQ(listener->events, (std::vector<std::string>{"ready", "paid gc.dia.2"}));
    order = listener->purchases[0].orderId;
    publicKey = store.public_key();
    // The public key alone must be enough to check the receipt and find the order in it.
    const std::optional<rc::Payload> payload = rc::Verify(publicKey, listener->purchases[0].receipt);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->orderId, order);
    // Killed here: never confirmed.
  }
  es::LocalStore again(FileStore(dir));
  EXPECT_EQ(again.public_key(), publicKey);  // the same store key after a restart
  EXPECT_EQ(again.pending_orders(), std::vector<std::string>{order});
  auto listener = std::make_shared<Recorder>();
  // The new listener gets the unconfirmed purchase again, after ready, without any call to buy.
  again.initialize(Products(), listener);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"ready", "paid gc.dia.2"}));
  again.confirm(order);
  EXPECT_TRUE(again.pending_orders().empty());
  // The store that confirmed is still alive here, so the confirmation must be in the file already
  // and not wait for its destructor.
  es::LocalStore third(FileStore(dir));
  auto quiet = std::make_shared<Recorder>();
  third.initialize(Products(), quiet);
  EXPECT_EQ(quiet->events, std::vector<std::string>{"ready"});
}

TEST(LocalStore, FailuresAreAnsweredAsTheStoreWould) {
  es::LocalStore store(std::make_unique<es::MemorySecureStore>());
  auto listener = std::make_shared<Recorder>();
  store.buy("gc.dia.1");  // before any set-up: no listener, nothing happens
  store.initialize(Products(), listener);
  // Not in the product list, yet the listener is told ProductUnavailable, the same answer as for a
  // listed product that was made unavailable.
  store.buy("gc.dia.9");
  store.set_unavailable("gc.dia.2");
  store.buy("gc.dia.2");
  // Applies to one purchase: the next buy is cancelled and the one after it is paid.
  store.fail_next_purchase(es::PurchaseFailure::UserCancelled);
  store.buy("gc.dia.1");
  store.buy("gc.dia.1");
  store.fail_next_purchase(es::PurchaseFailure::DuplicateTransaction);
  store.buy("gc.dia.1");
  EXPECT_EQ(listener->events, (std::vector<std::string>{"ready", "failed gc.dia.9 ProductUnavailable",
                                                        "failed gc.dia.2 ProductUnavailable",
                                                        "failed gc.dia.1 UserCancelled", "paid gc.dia.1",
                                                        "failed gc.dia.1 DuplicateTransaction"}));
  // Just the paid purchase is pending; the four failed ones left no order behind.
  EXPECT_EQ(store.pending_orders().size(), 1u);
  // An unavailable product can still be looked up and carries a flag, while an unknown id gives an
  // empty optional.
  EXPECT_FALSE(store.product("gc.dia.2")->availableToPurchase);
  EXPECT_FALSE(store.product("gc.dia.9").has_value());

  es::LocalStore broken(std::make_unique<es::MemorySecureStore>());
  auto told = std::make_shared<Recorder>();
  // Has to be set before initialize, which then reports the failure in place of ready.
  broken.fail_initialize(es::InitializationFailure::PurchasingUnavailable);
  broken.initialize(Products(), told);
  EXPECT_EQ(told->events, std::vector<std::string>{"failed PurchasingUnavailable"});
  // After a failed set-up even a listed product cannot be looked up.
  EXPECT_FALSE(broken.product("gc.dia.1").has_value());
}

}  // namespace
