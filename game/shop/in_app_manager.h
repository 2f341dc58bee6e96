#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/services/purchase_service.h"

// The store side of the purchase road: the adapter base and the adapters of the stores.
// The road: `SendBillingCheckInit` asks the server (41); its success header calls
// `BuyProduct` with the row the server names; the store delivers the paid purchase, whose
// receipt goes to the server (42); the goods arrive as records of that reply, and its
// success header calls `PurchaseEnd`, which confirms the purchase to the store.
//
// Receipts are secrets: they go only into the data of 42, never into a log line or a
// purchase log request, which name the product and the order id instead.
class InAppManager : public eng::Behaviour {
 public:
  enum class StoreType : int32_t { None = 0, GooglePlay = 1, OneStore = 2, AppStore = 3 };

  StoreType storeType = StoreType::None;
  // The adapter in use; empty until the first adapter has started.
  static inline eng::Handle<InAppManager> Instance;
  static InAppManager* Live() { return Instance.get(); }

  virtual void Init() {}
  virtual void BuyProduct(std::string index) { (void)index; }
  virtual void PurchaseEnd() {}
  // The server refused the receipt check: the purchase stays pending with the store.
  virtual void PurchaseRefused() {}
  // The server granted this order before (its answer "replay"): the goods arrived then, so the
  // purchase is only confirmed to the store.
  virtual void PurchaseReplayed() {}

  // Sends the receipt check `PT_billing_checkbill` with "{store}*{product}*{receipt}"; the
  // request's routine is over once its reply was handled or the request failed.
  eng::RoutineRef SendBilling(std::string storeWord, std::string productId, std::string receipt);

  // The device's purchase service, wired at set-up before the game stage loads.
  static void SetPurchaseService(std::shared_ptr<eng::services::PurchaseService> service);
  static std::shared_ptr<eng::services::PurchaseService> PurchaseService();

 protected:
  void on_start() override;
  void on_destroy() override;
};

// The adapter of the phone store: one purchase service set-up per run (the handles are
// static), each delivered purchase checked by the server in its turn and confirmed only
// after its own check succeeded.
class Purchaser : public InAppManager {
 public:
  // Set together when the service reports that it is ready.
  static inline std::shared_ptr<eng::services::PurchaseService> m_StoreController;
  static inline eng::services::StoreExtensions* m_StoreExtensionProvider = nullptr;
  // The purchase whose receipt check is in flight; empty when none.
  std::optional<eng::services::Purchase> currentProduct;
  // The request of that check: over without a 42 header (a transport failure, an HTTP error,
  // a reply without a header, the request's time-out), the check has failed.
  eng::RoutineRef currentCheck;

  static bool IsInitialized() { return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr; }

  void Init() override;
  void BuyProduct(std::string index) override;
  void PurchaseEnd() override;
  void PurchaseRefused() override;
  void PurchaseReplayed() override;

  void InitializePurchasing();
  void BuyProductID(std::string productId);
  void BuyConsumable(std::string itemcode) { BuyProductID(std::move(itemcode)); }
  void RestorePurchases() {}

  // The service's answers, on the main thread (the inbox hands them over once a frame).
  void OnInitialized(eng::services::PurchaseService& controller, eng::services::StoreExtensions& extensions);
  void OnInitializeFailed(eng::services::InitializationFailure reason);
  void ProcessPurchase(const eng::services::Purchase& purchase);
  void OnPurchaseFailed(const eng::services::Purchase& product, eng::services::PurchaseFailure reason);

  // The purchases waiting for their receipt check, oldest first.
  static std::deque<eng::services::Purchase>& AwaitingCheck();
  // Forgets the run's purchase service state (handles, inbox, waiting purchases).
  static void ResetForTesting();

 protected:
  void on_update() override;

 private:
  void SendNextCheck();
  // A refused or unanswered check gives its turn back, telling the player; the purchase
  // stays pending with the store.
  void CheckFailed(std::string_view how);
};

// The ONE store adapter: idle; its key is build configuration.
class OneStoreInApp : public InAppManager {
 public:
  std::string base64Key;
};

namespace purchase {

// One step of the purchase log: the text the game server's log receives, in the words it
// reads, and our own log line, in English. Steps: 1 start, 2 row chosen, 3 store purchase
// started, 4 receipt received, 5 confirmed, 6 store failure, 7 duplicate sent again.
struct StepLog {
  std::string server;
  std::string local;
};
StepLog LogLine(int32_t step, std::string_view productId);
StepLog ReceiptLogLine(int32_t step, std::string_view productId, std::string_view orderId);
StepLog FailureLogLine(int32_t step, std::string_view reason, std::string_view productId);
// The `billingTemplate` row whose `itemcode` is `productId`; 0 for none.
int32_t RowOfProduct(std::string_view productId);

}  // namespace purchase
