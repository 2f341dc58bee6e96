#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::services {

// The device's app-store purchase service, behind an interface of our own. The phone
// stores cannot be reached here; LocalStore (local_store.h) stands in for them.
//
// Contract, as a store gives it:
// - initialize() once; its answer comes later through the listener, once.
// - A paid purchase is delivered through on_purchase and stays pending with the store until
//   confirm() names its order id. Every purchase still pending is delivered again after the
//   next initialize() (the next start of the application).
// - Listener calls may arrive on any thread; the listener hands them on to its own thread.
//
// Receipts and purchase tokens are secrets: nothing here logs them, and callers must not.

enum class ProductKind { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductKind kind = ProductKind::Consumable;
  std::string storeId;  // the id the store itself lists the product under
};

struct StoreProduct {
  std::string id;
  bool availableToPurchase = false;
};

// One paid purchase. `receipt` is the store's signed receipt text (a secret).
struct Purchase {
  std::string productId;
  std::string orderId;
  std::string receipt;
};

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
std::string_view failure_name(PurchaseFailure reason);

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
std::string_view failure_name(InitializationFailure reason);

class PurchaseService;

// The store's extras beyond buying (nothing the game needs yet besides its name).
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  virtual std::string_view store_name() const = 0;
};

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void on_initialized(PurchaseService& controller, StoreExtensions& extensions) = 0;
  virtual void on_initialize_failed(InitializationFailure reason) = 0;
  // A paid purchase, new or delivered again; it stays pending until confirmed.
  virtual void on_purchase(const Purchase& purchase) = 0;
  // `purchase` carries the product id, and for a duplicate transaction the held purchase.
  virtual void on_purchase_failed(const Purchase& purchase, PurchaseFailure reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Registers the catalogue and the listener; the service keeps the listener alive.
  virtual void initialize(std::vector<ProductDefinition> products, std::shared_ptr<PurchaseListener> listener) = 0;
  // The product the store lists under `id`; none when it does not list it.
  virtual std::optional<StoreProduct> product(std::string_view id) const = 0;
  // Starts the store's own purchase dialog; the answer comes through the listener.
  virtual void buy(std::string_view productId) = 0;
  // Ends a pending purchase; an unknown order id is ignored.
  virtual void confirm(std::string_view orderId) = 0;
};

}  // namespace eng::services
