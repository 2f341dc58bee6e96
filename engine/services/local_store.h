#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/purchase_service.h"
#include "engine/services/secure_store.h"

namespace eng::services {

// A purchase service of our own that plays the app store on this machine: it lists the
// products it was set up with, "pays" at once, and signs each receipt with an Ed25519 key
// of its own, so a server that holds its public key can tell a genuine receipt from a
// forged or altered one.
//
// Receipt text: base64(payload) "." base64(signature over the payload bytes), where the
// payload is the JSON object {"orderId", "productId", "purchaseToken", "purchaseTime"}.
//
// The signing key and the pending purchases live in the secure store under "store.*", so a
// purchase paid before the application was killed is delivered again at the next start.
// Nothing here logs a receipt, a token or the key.
class LocalStore final : public PurchaseService, public StoreExtensions {
 public:
  // How the listener's calls are delivered: inside the call that causes them, on a worker
  // thread of their own (as a phone store may), or held until release().
  enum class Delivery { Sync, Worker, Held };

  explicit LocalStore(std::unique_ptr<SecureStore> secrets);
  ~LocalStore() override;  // joins the workers

  // The public half of the signing key, 32 raw bytes as base64; made on first use.
  std::string public_key() const;

  void initialize(std::vector<ProductDefinition> products, std::shared_ptr<PurchaseListener> listener) override;
  std::optional<StoreProduct> product(std::string_view id) const override;
  void buy(std::string_view productId) override;
  void confirm(std::string_view orderId) override;
  std::string_view store_name() const override { return "LocalStore"; }

  // Test and driver controls.
  void set_delivery(Delivery delivery);
  // Held deliveries go out, in order.
  void release();
  // Waits until every worker started so far has delivered.
  void join_workers();
  // The next initialize() fails with this reason.
  void fail_initialize(InitializationFailure reason);
  // The next buy() fails with this reason (a duplicate transaction holds the order it names).
  void fail_next_purchase(PurchaseFailure reason);
  // A listed product that cannot be bought.
  void set_unavailable(std::string_view productId);
  // Delivers a purchase already confirmed once more, as a store that lost its confirmation
  // would; false when no confirmed order has that id.
  bool deliver_again(std::string_view orderId);
  // Order ids still pending, oldest first.
  std::vector<std::string> pending_orders() const;
  // Order ids confirmed in this run, in order.
  std::vector<std::string> confirmed_orders() const;
  // Every call received, without receipts ("buy gc.dia.1", "confirm GPA.0001").
  std::vector<std::string> calls() const;

 private:
  struct Held {
    std::function<void()> call;
  };
  void deliver(std::function<void()> call);
  Purchase make_purchase(const std::string& productId);
  void save_pending();
  void load_pending();
  std::string signing_key() const;

  std::unique_ptr<SecureStore> m_owned;
  SecureStore& m_secrets;
  mutable std::mutex m_mutex;
  std::shared_ptr<PurchaseListener> m_listener;
  std::map<std::string, ProductDefinition, std::less<>> m_products;
  std::set<std::string, std::less<>> m_unavailable;
  std::vector<Purchase> m_pending;
  std::vector<Purchase> m_confirmed;
  std::vector<std::string> m_calls;
  std::optional<InitializationFailure> m_failInit;
  std::optional<PurchaseFailure> m_failNext;
  Delivery m_delivery = Delivery::Sync;
  std::deque<Held> m_held;
  std::vector<std::thread> m_workers;
  bool m_initialized = false;
};

}  // namespace eng::services
