#include "game/shop/in_app_manager.h"

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"

namespace {

namespace svc = eng::services;
using Col = GameDataManager::billingTemplate_;

constexpr std::string_view kStoreWord = "GooglePlay";

std::shared_ptr<svc::PurchaseService>& Service() {
  static std::shared_ptr<svc::PurchaseService> service;
  return service;
}

// The service's listener. Its calls may come on any thread; they wait here until the
// adapter's frame takes them on the main thread, as the sign-in results do.
class Inbox final : public svc::PurchaseListener {
 public:
  using Event = std::function<void(Purchaser&)>;

  void on_initialized(svc::PurchaseService& controller, svc::StoreExtensions& extensions) override {
    Put([&controller, &extensions](Purchaser& p) { p.OnInitialized(controller, extensions); });
  }
  void on_initialize_failed(svc::InitializationFailure reason) override {
    Put([reason](Purchaser& p) { p.OnInitializeFailed(reason); });
  }
  void on_purchase(const svc::Purchase& purchase) override {
    Put([purchase](Purchaser& p) { p.ProcessPurchase(purchase); });
  }
  void on_purchase_failed(const svc::Purchase& purchase, svc::PurchaseFailure reason) override {
    Put([purchase, reason](Purchaser& p) { p.OnPurchaseFailed(purchase, reason); });
  }

  std::vector<Event> Take() {
    std::lock_guard lock(m_mutex);
    std::vector<Event> out;
    out.swap(m_events);
    return out;
  }

 private:
  void Put(Event event) {
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
  }
  std::mutex m_mutex;
  std::vector<Event> m_events;
};

std::shared_ptr<Inbox>& TheInbox() {
  static std::shared_ptr<Inbox> inbox;
  return inbox;
}

// Whether the set-up was asked for in this run (it is asked once, whatever its answer).
bool& SetUpAsked() {
  static bool asked = false;
  return asked;
}

// The game server's log gets the step in its own words; ours says it in English.
void SendPurchaseLog(const purchase::StepLog& step) {
  eng::log_info("purchase: {}", step.local);
  NetworkManager::instance().SendServerlog(step.server);
}

void ShowFailure(std::string_view key) {
  if (ProcessButton* ui = LiveProcessButton()) {
    PartOf<ProcessButtonMessagePart>(*ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", std::string(key), "main");
  }
}

}  // namespace

namespace purchase {

StepLog LogLine(int32_t step, std::string_view productId) {
  return {fmt::format("결제 단계:[{}] ID:{} 스토어:{} 아이템 코드:{}", step, FileManager::id, kStoreWord, productId),
          fmt::format("step {} of user {} at {}: product {}", step, FileManager::id, kStoreWord, productId)};
}

StepLog ReceiptLogLine(int32_t step, std::string_view productId, std::string_view orderId) {
  return {fmt::format("결제 단계:[{}] ID:{} 스토어:{} 아이템 코드:{} 주문 번호:{}", step, FileManager::id, kStoreWord,
                      productId, orderId),
          fmt::format("step {} of user {} at {}: product {}, order {}", step, FileManager::id, kStoreWord, productId,
                      orderId)};
}

StepLog FailureLogLine(int32_t step, std::string_view reason, std::string_view productId) {
  return {fmt::format("결제 단계:[{}] ID:{} 스토어:{} 실패한 이유:{} 아이템 코드:{}", step, FileManager::id, kStoreWord,
                      reason, productId),
          fmt::format("step {} of user {} at {}: failed ({}), product {}", step, FileManager::id, kStoreWord, reason,
                      productId)};
}

int32_t RowOfProduct(std::string_view productId) {
  const auto& table = GameDataManager::billingTemplate;
  if (productId.empty()) return 0;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, Col::itemcode) == productId) return row;
  }
  return 0;
}

}  // namespace purchase

void InAppManager::SetPurchaseService(std::shared_ptr<svc::PurchaseService> service) { Service() = std::move(service); }

std::shared_ptr<svc::PurchaseService> InAppManager::PurchaseService() { return Service(); }

void InAppManager::on_start() {
  storeType = StoreType::GooglePlay;
  if (Instance.get() != nullptr) return;
  switch (storeType) {
    case StoreType::None:
      Instance = &object().add<InAppManager>();
      break;
    case StoreType::GooglePlay:
      Instance = &object().add<Purchaser>();
      break;
    case StoreType::OneStore:
      Instance = &object().add<OneStoreInApp>();
      break;
    case StoreType::AppStore:
      break;
  }
}

void InAppManager::on_destroy() {
  const eng::Handle<eng::Component> me = handle();
  if (Instance.slot() == me.slot() && Instance.generation() == me.generation()) Instance.reset();
}

eng::RoutineRef InAppManager::SendBilling(std::string storeWord, std::string productId, std::string receipt) {
  // The receipt rides only in the form's data field, which the transport form-encodes.
  NetworkManager& link = NetworkManager::instance();
  return link.start_routine(
      link.SendServer(PACKETTYPE::PT_billing_checkbill, storeWord + "*" + productId + "*" + receipt));
}

std::deque<svc::Purchase>& Purchaser::AwaitingCheck() {
  static std::deque<svc::Purchase> waiting;
  return waiting;
}

void Purchaser::ResetForTesting() {
  m_StoreController.reset();
  m_StoreExtensionProvider = nullptr;
  TheInbox().reset();
  SetUpAsked() = false;
  AwaitingCheck().clear();
  Service().reset();
  Instance.reset();
}

void Purchaser::Init() {
  if (m_StoreController != nullptr) return;
  InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized() || SetUpAsked()) return;
  const std::shared_ptr<svc::PurchaseService> service = Service();
  if (!service) {
    eng::log_warning("Purchaser: no purchase service is wired; purchases stay unavailable");
    return;
  }
  SetUpAsked() = true;
  std::vector<svc::ProductDefinition> products;
  const auto& table = GameDataManager::billingTemplate;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    const std::string_view code = table(row, Col::itemcode);
    if (code.empty()) continue;
    products.push_back({std::string(code), svc::ProductKind::Consumable, std::string(code)});
  }
  TheInbox() = std::make_shared<Inbox>();
  service->initialize(std::move(products), TheInbox());
}

void Purchaser::on_update() {
  if (TheInbox()) {
    for (Inbox::Event& event : TheInbox()->Take()) event(*this);
  }
  // The header handler runs inside the request's routine, so a check still current once its
  // request is over was never answered.
  if (currentProduct && !currentCheck.running()) CheckFailed("got no answer");
  // An adapter made after a stage load takes up the checks its predecessor left waiting.
  SendNextCheck();
}

void Purchaser::OnInitialized(svc::PurchaseService& /*controller*/, svc::StoreExtensions& extensions) {
  // The controller is the service that was set up; its shared owner keeps it alive.
  m_StoreController = Service();
  m_StoreExtensionProvider = &extensions;
  eng::log_info("Purchaser: the purchase service is ready");
}

void Purchaser::OnInitializeFailed(svc::InitializationFailure reason) {
  eng::log_warning("Purchaser: the purchase service did not start: {}", svc::failure_name(reason));
}

void Purchaser::BuyProduct(std::string index) {
  // The row comes from the server's text: it is checked before it names a product.
  const std::optional<int32_t> row = net::ReadInt32(index);
  const int32_t last = GameDataManager::billingTemplate.Rows() - 1;
  if (!row || *row < 1 || *row > last) {
    eng::log_warning("Purchaser: the billing start named no product row 1..{}: '{}'", last, index);
    ShowFailure("PB_TEXT_BILLING_NOPRODUCT");
    return;
  }
  const std::string productId(GameDataManager::billingTemplate(*row, Col::itemcode));
  SendPurchaseLog(purchase::LogLine(2, productId));
  BuyProductID(productId);
}

void Purchaser::BuyProductID(std::string productId) {
  if (!IsInitialized()) {
    eng::log_warning("Purchaser: no purchase: the purchase service is not set up");
    ShowFailure("PB_TEXT_BILLING_NOTREADY");
    return;
  }
  const std::optional<svc::StoreProduct> product = m_StoreController->product(productId);
  if (productId.empty() || !product || !product->availableToPurchase) {
    eng::log_warning("Purchaser: no purchase: the store sells no product '{}'", productId);
    ShowFailure("PB_TEXT_BILLING_NOPRODUCT");
    return;
  }
  SendPurchaseLog(purchase::LogLine(3, product->id));
  m_StoreController->buy(product->id);
}

void Purchaser::ProcessPurchase(const svc::Purchase& purchase) {
  if (purchase::RowOfProduct(purchase.productId) == 0) {
    // Left pending with the store: a later table may know the product.
    eng::log_warning("Purchaser: nothing granted: no product row sells '{}' (order {}); it stays pending",
                     purchase.productId, purchase.orderId);
    return;
  }
  SendPurchaseLog(purchase::ReceiptLogLine(4, purchase.productId, purchase.orderId));
  AwaitingCheck().push_back(purchase);
  SendNextCheck();
}

void Purchaser::SendNextCheck() {
  // One check at a time: the reply of 42 names no purchase, so each success confirms the
  // one purchase whose receipt it answered.
  if (currentProduct || AwaitingCheck().empty()) return;
  currentProduct = AwaitingCheck().front();
  AwaitingCheck().pop_front();
  currentCheck = SendBilling(std::string(kStoreWord), currentProduct->productId, currentProduct->receipt);
}

void Purchaser::CheckFailed(std::string_view how) {
  // Not confirmed: the store delivers it again at the next start and it is checked again.
  eng::log_warning("Purchaser: the receipt check of {} (order {}) {}; it stays pending", currentProduct->productId,
                   currentProduct->orderId, how);
  currentProduct.reset();
  currentCheck = {};
  ShowFailure("PB_TEXT_BILLING_FAILED");
  SendNextCheck();
}

void Purchaser::PurchaseEnd() {
  if (!currentProduct) return;
  SendPurchaseLog(purchase::ReceiptLogLine(5, currentProduct->productId, currentProduct->orderId));
  if (m_StoreController) m_StoreController->confirm(currentProduct->orderId);
  currentProduct.reset();
  currentCheck = {};
  SendNextCheck();
}

void Purchaser::PurchaseRefused() {
  if (currentProduct) CheckFailed("was refused");
}

void Purchaser::PurchaseReplayed() {
  if (!currentProduct) return;
  // The grant's own reply was lost (a kill, an HTTP error, an empty reply): its goods are in the
  // server's player state, which the user data brings; confirming applies nothing again.
  eng::log_info("Purchaser: order {} of {} was granted before; it is confirmed to the store",
                currentProduct->orderId, currentProduct->productId);
  PurchaseEnd();
}

void Purchaser::OnPurchaseFailed(const svc::Purchase& product, svc::PurchaseFailure reason) {
  if (reason == svc::PurchaseFailure::DuplicateTransaction && !product.receipt.empty()) {
    SendPurchaseLog(purchase::ReceiptLogLine(7, product.productId, product.orderId));
    AwaitingCheck().push_back(product);
    SendNextCheck();
    return;
  }
  SendPurchaseLog(purchase::FailureLogLine(6, svc::failure_name(reason), product.productId));
  // The player's own cancel needs no message; every other failure says that it failed.
  if (reason != svc::PurchaseFailure::UserCancelled) ShowFailure("PB_TEXT_BILLING_FAILED");
}
