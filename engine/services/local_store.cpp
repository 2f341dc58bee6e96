/*
 * Plays an app store in process: initialize() sets the catalogue and listener, buy() creates a
 * signed purchase on the pending list, and confirm() moves it to the confirmed list. The pending
 * list, order counter and signing key are kept in the secure store, so the constructor can reload
 * what an earlier run left unconfirmed. Listener calls go through deliver(), which runs them at
 * once, on a thread of their own or at release(). They are handed over after m_mutex is dropped,
 * because the listener may call back into methods that lock it.
 */
#include "engine/services/local_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/services/receipt.h"

namespace eng::services {

namespace {

constexpr std::string_view kKeyName = "store.signing_key";
constexpr std::string_view kPendingName = "store.pending";
constexpr std::string_view kCounterName = "store.next_order";

}  // namespace

// With no default case, a compiler can warn when a new enumerator lacks a name; the return after
// the switch covers a value outside the enum.
std::string_view failure_name(PurchaseFailure reason) {
  switch (reason) {
    case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailure::UserCancelled: return "UserCancelled";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailure::Unknown: return "Unknown";
  }
  return "Unknown";
}

std::string_view failure_name(InitializationFailure reason) {
  switch (reason) {
    case InitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailure::AppNotKnown: return "AppNotKnown";
  }
  return "AppNotKnown";
}

// `secrets` must not be null, since it is dereferenced here. m_owned is declared before m_secrets,
// so the reference binds to an object already held.
LocalStore::LocalStore(std::unique_ptr<SecureStore> secrets) : m_owned(std::move(secrets)), m_secrets(*m_owned) {
  load_pending();
}

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first. Held calls not yet released are dropped unrun.
LocalStore::~LocalStore() { join_workers(); }

// Reads the key, or makes and stores one on first use; empty when no pair can be made. Callers
// hold m_mutex, so two threads cannot each make a key.
std::string LocalStore::signing_key() const {
  if (std::optional<std::string> key = m_secrets.get(kKeyName)) return *key;
  std::optional<receipt::KeyPair> pair = receipt::NewKeyPair();
  if (!pair) return {};
  if (!m_secrets.set(kKeyName, pair->privateKey).ok()) log_warning("LocalStore: the signing key could not be stored");
  return pair->privateKey;
}

std::string LocalStore::public_key() const {
  std::lock_guard lock(m_mutex);
  return receipt::PublicKeyOf(signing_key()).value_or(std::string());
}

void LocalStore::load_pending() {
  const std::optional<std::string> text = m_secrets.get(kPendingName);
  if (!text) return;
  // With exceptions turned off, malformed text yields a discarded value, which is not an array and
  // so takes the warning path.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) {
    log_warning("LocalStore: the pending purchases are unreadable and were dropped");
    return;
  }
  for (const auto& entry : json) {
    if (!entry.is_object() || !entry.contains("orderId") || !entry.contains("productId") || !entry.contains("receipt"))
      continue;
    m_pending.push_back({entry["productId"].get<std::string>(), entry["orderId"].get<std::string>(),
                         entry["receipt"].get<std::string>()});
  }
}

// Rewrites the whole list under the property names load_pending() looks for; the caller holds
// m_mutex.
void LocalStore::save_pending() {
  nlohmann::json json = nlohmann::json::array();
  for (const Purchase& p : m_pending) json.push_back({{"orderId", p.orderId}, {"productId", p.productId}, {"receipt", p.receipt}});
  if (!m_secrets.set(kPendingName, json.dump()).ok()) log_warning("LocalStore: the pending purchases could not be stored");
}

// The caller holds m_mutex, so two purchases cannot read the same counter. With "7" stored, the
// order id is "LOCAL.7-" plus eight hex digits, and "8" is stored for the next one.
Purchase LocalStore::make_purchase(const std::string& productId) {
  const std::string counter = m_secrets.get(kCounterName).value_or("1");
  int64_t next = 1;
  // from_chars leaves `next` at 1 when the text does not start with a number.
  std::from_chars(counter.data(), counter.data() + counter.size(), next);
  (void)m_secrets.set(kCounterName, std::to_string(next + 1));
  receipt::Payload payload;
  payload.orderId = "LOCAL." + std::to_string(next) + "-" + receipt::RandomHex(4);
  payload.productId = productId;
  payload.purchaseToken = receipt::RandomHex(16);
  payload.purchaseTime =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return {productId, payload.orderId, receipt::Sign(signing_key(), payload)};
}

// Must be called without m_mutex held, as it takes the lock itself.
void LocalStore::deliver(std::function<void()> call) {
  std::unique_lock lock(m_mutex);
  switch (m_delivery) {
    case Delivery::Sync:
      // Unlocked before the call, so a listener that calls confirm() from on_purchase does not
      // deadlock.
      lock.unlock();
      call();
      break;
    case Delivery::Worker:
      m_workers.emplace_back(std::move(call));
      break;
    case Delivery::Held:
      m_held.push_back({std::move(call)});
      break;
  }
}

void LocalStore::initialize(std::vector<ProductDefinition> products, std::shared_ptr<PurchaseListener> listener) {
  std::vector<Purchase> again;
  std::optional<InitializationFailure> failed;
  {
    std::lock_guard lock(m_mutex);
    m_calls.push_back("initialize " + std::to_string(products.size()));
    m_listener = std::move(listener);
    m_products.clear();
    // The key is copied before `p` is moved into the value; of two definitions with the same id,
    // the first stays.
    for (ProductDefinition& p : products) m_products.emplace(p.id, std::move(p));
    // A forced failure is used up here, so it does not affect the initialize() after this one.
    failed = std::exchange(m_failInit, std::nullopt);
    m_initialized = !failed;
    // A snapshot, so a purchase made from inside on_initialized is not delivered a second time by
    // the loop below.
    if (m_initialized) again = m_pending;
  }
  std::shared_ptr<PurchaseListener> to = m_listener;
  if (!to) return;
  if (failed) {
    deliver([to, reason = *failed] { to->on_initialize_failed(reason); });
    return;
  }
  // Handed over before the pending purchases, so with Sync or Held delivery the listener hears of
  // the setup first; worker threads give no such order.
  deliver([this, to] { to->on_initialized(*this, *this); });
  // A store delivers what was never confirmed again once it is set up.
  for (Purchase& p : again) deliver([to, p = std::move(p)] { to->on_purchase(p); });
}

std::optional<StoreProduct> LocalStore::product(std::string_view id) const {
  std::lock_guard lock(m_mutex);
  if (!m_initialized || m_products.find(id) == m_products.end()) return std::nullopt;
  return StoreProduct{std::string(id), m_unavailable.find(id) == m_unavailable.end()};
}

void LocalStore::buy(std::string_view productId) {
  std::shared_ptr<PurchaseListener> to;
  Purchase purchase;
  std::optional<PurchaseFailure> failed;
  {
    std::lock_guard lock(m_mutex);
    m_calls.push_back("buy " + std::string(productId));
    to = m_listener;
    failed = std::exchange(m_failNext, std::nullopt);
    if (!failed && (!m_initialized || m_products.find(productId) == m_products.end() ||
                    m_unavailable.count(productId) != 0)) {
      failed = PurchaseFailure::ProductUnavailable;
    }
    if (failed == PurchaseFailure::DuplicateTransaction) {
      // The store already holds a purchase of this product: that one is named again.
      const auto held = std::find_if(m_pending.begin(), m_pending.end(),
                                     [&](const Purchase& p) { return p.productId == productId; });
      if (held != m_pending.end()) purchase = *held;
    }
    // Each failure names the product; the order id is filled only if a held purchase was found
    // above.
    if (purchase.productId.empty()) purchase.productId = std::string(productId);
    if (!failed) {
      // Paid: written down before anyone hears of it, so a kill now loses nothing.
      purchase = make_purchase(std::string(productId));
      m_pending.push_back(purchase);
      save_pending();
    }
  }
  // Without a listener, a paid purchase stays pending for a later initialize() to deliver.
  if (!to) return;
  if (failed) {
    deliver([to, purchase, reason = *failed] { to->on_purchase_failed(purchase, reason); });
  } else {
    deliver([to, purchase] { to->on_purchase(purchase); });
  }
}

void LocalStore::confirm(std::string_view orderId) {
  std::lock_guard lock(m_mutex);
  m_calls.push_back("confirm " + std::string(orderId));
  const auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Purchase& p) { return p.orderId == orderId; });
  // An unknown id or a second confirmation changes no list, though the call is still recorded.
  if (it == m_pending.end()) return;
  m_confirmed.push_back(*it);
  m_pending.erase(it);
  save_pending();
}

void LocalStore::set_delivery(Delivery delivery) {
  std::lock_guard lock(m_mutex);
  m_delivery = delivery;
}

void LocalStore::release() {
  std::deque<Held> held;
  {
    std::lock_guard lock(m_mutex);
    // Swapped out so that the calls run unlocked; one queued meanwhile waits for the next
    // release().
    held.swap(m_held);
  }
  for (Held& h : held) h.call();
}

void LocalStore::join_workers() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(m_mutex);
    workers.swap(m_workers);
  }
  // Joined without the lock, because a worker may be waiting for it inside confirm() or buy().
  for (std::thread& t : workers) t.join();
}

void LocalStore::fail_initialize(InitializationFailure reason) {
  std::lock_guard lock(m_mutex);
  m_failInit = reason;
}

void LocalStore::fail_next_purchase(PurchaseFailure reason) {
  std::lock_guard lock(m_mutex);
  m_failNext = reason;
}

void LocalStore::set_unavailable(std::string_view productId) {
  std::lock_guard lock(m_mutex);
  m_unavailable.emplace(productId);
}

bool LocalStore::deliver_again(std::string_view orderId) {
  std::shared_ptr<PurchaseListener> to;
  Purchase purchase;
  {
    std::lock_guard lock(m_mutex);
    const auto it =
        std::find_if(m_confirmed.begin(), m_confirmed.end(), [&](const Purchase& p) { return p.orderId == orderId; });
    // Also false when no listener is set. The purchase is not put back on the pending list, so
    // confirming it again moves nothing.
    if (it == m_confirmed.end() || !m_listener) return false;
    purchase = *it;
    to = m_listener;
  }
  deliver([to, purchase] { to->on_purchase(purchase); });
  return true;
}

std::vector<std::string> LocalStore::pending_orders() const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> out;
  for (const Purchase& p : m_pending) out.push_back(p.orderId);
  return out;
}

std::vector<std::string> LocalStore::confirmed_orders() const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> out;
  for (const Purchase& p : m_confirmed) out.push_back(p.orderId);
  return out;
}

std::vector<std::string> LocalStore::calls() const {
  std::lock_guard lock(m_mutex);
  return m_calls;
}

}  // namespace eng::services
