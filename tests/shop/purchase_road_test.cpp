#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/local_store.h"
#include "engine/services/scripted_http.h"
#include "engine/ui/widgets.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/shop/in_app_manager.h"
#include "game/shop/process_button_billing_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "localserver/reply_script.h"
#include "support/game_stage_fixture.h"

namespace {

namespace svc = eng::services;
using Int = playerinfo::ST_characterdata_int;

constexpr int64_t kStartCrystals = 150;  // the fixture player's
constexpr int kCheckInit = 41, kCheckBill = 42, kServerLog = 35;

// The purchase road against the local store and the local game server's receipt checks,
// both in-process: the requests the client sends, what the store is told, the crystals
// that arrive, the messages and the log.
class PurchaseRoad : public GameStageFixture {
 public:
  void SetUp() override {
    m_startStage = false;
    GameStageFixture::SetUp();
  }
  void Start(const std::function<void(svc::LocalStore&)>& before = {}) {
    if (before) before(Store());
    StartStage();
    SettleRequests();
    // The set-up may answer on a worker thread.
    ASSERT_TRUE(run_until_for([] { return Purchaser::IsInitialized(); }, std::chrono::seconds(10)));
    m_from = RequestCount();
  }
  svc::LocalStore& Store() { return dynamic_cast<svc::LocalStore&>(*services().purchases); }
  void AddScript(localserver::ReplyScript script) { peer().add_game_script(std::move(script)); }
  void Buy(int32_t row) { PartOf<ProcessButtonBillingPart>(ui()).SendBillingCheckInit(row); }
  // Frames enough for every step of the road (each step waits for a reply or a frame).
  void Road() { step(40); }
  int64_t Crystals() { return Player(game()).Data_int[Int::crystal]; }
  // The data of the purchase requests (41 and 42) sent since the start, "41 3", "42 gc.dia.3".
  std::vector<std::string> Purchases() const {
    std::vector<std::string> out;
    for (const std::string& data : SentData(kCheckInit, m_from)) out.push_back("41 " + data);
    for (const std::string& data : SentData(kCheckBill, m_from)) {
      // Only the product: the receipt after it is checked on its own.
      const size_t first = data.find('*');
      const size_t second = data.find('*', first + 1);
      out.push_back("42 " + data.substr(first + 1, second - first - 1));
    }
    return out;
  }
  // The message box's texts, joined; empty while none is open.
  std::string Message() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    if (box == nullptr) return {};
    std::vector<eng::ui::Label*> labels;
    box->get_all_in_children(labels);
    std::string out;
    for (auto* l : labels) out += l->text() + "|";
    return out;
  }
  // No receipt, no token: neither a log line nor a purchase log request holds either.
  void ExpectNoSecretsShown() {
    std::vector<std::string> secrets;
    for (const std::string& data : SentData(kCheckBill, m_from)) {
      const size_t second = data.find('*', data.find('*') + 1);
      const std::string receipt = data.substr(second + 1);
      secrets.push_back(receipt);
      secrets.push_back(receipt.substr(0, receipt.find('.')));
    }
    for (const std::string& secret : secrets) {
      ASSERT_GT(secret.size(), 20u);
      for (const auto& line : log_lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
      for (const std::string& data : SentData(kServerLog, m_from)) EXPECT_EQ(data.find(secret), std::string::npos);
      for (const std::string& line : peer().log_lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
  // Two purchases paid and held by the store, to be delivered together by release().
  void BuyTwoHeld() {
    Store().set_delivery(svc::LocalStore::Delivery::Held);
    Buy(1);
    step(10);
    Buy(2);
    step(10);
  }
  bool Logged(const std::string& text) const { return logged(eng::LogLevel::info, text); }
  // Our log tells a purchase step in English, and no log line holds the server's own words.
  void ExpectStepLogged(const std::string& local) const {
    EXPECT_TRUE(Logged("purchase: " + local)) << local;
    for (const auto& line : log_lines()) EXPECT_EQ(line.text.find("결제"), std::string::npos) << line.text;
  }
  // A purchase log request that the game server got, in the words it reads.
  bool ServerLogged(const std::string& text) const {
    for (const std::string& data : SentData(kServerLog, m_from)) {
      if (data.find(text) != std::string::npos) return true;
    }
    return false;
  }

  size_t m_from = 0;
};

TEST_F(PurchaseRoad, APaidPurchaseIsCheckedGrantedAndThenConfirmed) {
  Start();
  Buy(1);
  Road();
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"41 1", "42 gc.dia.1"}));
  EXPECT_EQ(Crystals(), kStartCrystals + 100);
  EXPECT_EQ(Player(game()).Data_int[Int::vipTotalcrystal], 100);
  EXPECT_EQ(Store().pending_orders().size(), 0u);
  ASSERT_EQ(Store().confirmed_orders().size(), 1u);
  const std::string order = Store().confirmed_orders()[0];
  // The log names the product and the order at the receipt and at the confirmation.
  for (const char* step : {"4", "5"}) {
    ExpectStepLogged("step " + std::string(step) + " of user user-1 at GooglePlay: product gc.dia.1, order " + order);
  }
  EXPECT_TRUE(ServerLogged("결제 단계:[5] ID:user-1 스토어:GooglePlay 아이템 코드:gc.dia.1 주문 번호:" + order));
  // The server's notice of what arrived.
  EXPECT_NE(Message().find("クリスタル100個が届きました。"), std::string::npos) << Message();
  ExpectNoSecretsShown();
}

TEST_F(PurchaseRoad, TheStoreAnswersOnAWorkerThreadAndTheRoadGoesOnOnTheMainThread) {
  Start([](svc::LocalStore& s) { s.set_delivery(svc::LocalStore::Delivery::Worker); });
  Buy(2);
  ASSERT_TRUE(run_until_for([&] { return Store().confirmed_orders().size() == 1; }, std::chrono::seconds(10)));
  EXPECT_EQ(Crystals(), kStartCrystals + 550);
}

TEST_F(PurchaseRoad, ARefusedStartNeverReachesTheStore) {
  Start();
  Buy(7);  // a row that sells no store product
  Road();
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"41 7"}));
  for (const std::string& call : Store().calls()) EXPECT_NE(call.rfind("buy", 0), 0u) << call;
  EXPECT_EQ(Message(), "");
}

TEST_F(PurchaseRoad, ARefusedCheckStaysPendingAndIsCheckedAgainAtTheNextStart) {
  Start();
  localserver::ReplyScript refuse;
  refuse.kind = kCheckBill;
  refuse.header = "42,False,busy";
  refuse.times = 1;
  peer().add_game_script(refuse);
  Buy(3);
  Road();
  EXPECT_EQ(Crystals(), kStartCrystals);
  ASSERT_EQ(Store().pending_orders().size(), 1u);
  EXPECT_TRUE(Store().confirmed_orders().empty());
  const std::string order = Store().pending_orders()[0];
  // The player is told; the purchase is not lost.
  EXPECT_NE(Message().find("購入に失敗しました。"), std::string::npos) << Message();

  // The next start of the application: the service is set up again and delivers what it holds.
  InAppManager* adapter = InAppManager::Live();
  std::shared_ptr<svc::PurchaseService> service = InAppManager::PurchaseService();
  Purchaser::ResetForTesting();
  InAppManager::Instance = adapter;
  InAppManager::SetPurchaseService(service);
  adapter->Init();
  Road();
  EXPECT_EQ(Store().confirmed_orders(), std::vector<std::string>{order});
  EXPECT_EQ(Crystals(), kStartCrystals + 1150);
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"41 3", "42 gc.dia.3", "42 gc.dia.3"}));
}

TEST_F(PurchaseRoad, ADuplicateTransactionSendsTheHeldReceiptAgain) {
  Start();
  localserver::ReplyScript refuse;
  refuse.kind = kCheckBill;
  refuse.header = "42,False,busy";
  refuse.times = 1;
  AddScript(refuse);
  Buy(2);
  Road();
  ASSERT_EQ(Store().pending_orders().size(), 1u);
  const std::string order = Store().pending_orders()[0];
  // Bought again: the store says it holds that purchase already, and names it.
  Store().fail_next_purchase(svc::PurchaseFailure::DuplicateTransaction);
  Buy(2);
  Road();
  ExpectStepLogged("step 7 of user user-1 at GooglePlay: product gc.dia.2, order " + order);
  EXPECT_EQ(Store().confirmed_orders(), std::vector<std::string>{order});
  EXPECT_EQ(Crystals(), kStartCrystals + 550);
  ExpectNoSecretsShown();
}

// The server granted the order before (its first reply was lost to the client): the answer
// "replay" confirms the purchase to the store and applies nothing a second time.
TEST_F(PurchaseRoad, AReceiptSentAgainIsAnsweredAsGrantedAndOnlyConfirmed) {
  Start();
  Buy(1);
  Road();
  ASSERT_EQ(Store().confirmed_orders().size(), 1u);
  const std::string order = Store().confirmed_orders()[0];
  ASSERT_TRUE(Store().deliver_again(order));
  Road();
  EXPECT_EQ(Crystals(), kStartCrystals + 100);
  bool replayed = false;
  for (const std::string& line : peer().log_lines()) replayed = replayed || line.find("refused: replay") != std::string::npos;
  EXPECT_TRUE(replayed);
  int confirms = 0;
  for (const std::string& call : Store().calls()) confirms += call == "confirm " + order;
  EXPECT_EQ(confirms, 2);
  EXPECT_TRUE(logged(eng::LogLevel::info, "order " + order + " of gc.dia.1 was granted before"));
  EXPECT_FALSE(logged(eng::LogLevel::warning, "stays pending"));
  ExpectNoSecretsShown();
}

// Another player's order is not this player's to confirm: it stays pending and the player is told.
TEST_F(PurchaseRoad, AnOrderGrantedToAnotherUserStaysPending) {
  Start();
  localserver::ReplyScript owner;
  owner.kind = kCheckBill;
  owner.header = "42,False,owner";
  AddScript(owner);
  Buy(1);
  Road();
  EXPECT_EQ(Store().pending_orders().size(), 1u);
  EXPECT_TRUE(Store().confirmed_orders().empty());
  EXPECT_NE(Message().find("購入に失敗しました。"), std::string::npos) << Message();
}

struct LostCheck {
  const char* name;
  svc::ScriptedReply reply;  // what the first check's request gets
  friend void PrintTo(const LostCheck& c, std::ostream* os) { *os << c.name; }
};

const LostCheck kLostChecks[] = {
    {"EmptyReply", svc::ScriptedReply::text("")},
    {"ServerError", svc::ScriptedReply::text("", 500)},
    {"ConnectionClosed", svc::ScriptedReply::failure(svc::ErrorKind::Connect, "the connection closed")},
    {"TimedOut", svc::ScriptedReply::failure(svc::ErrorKind::Timeout, "no reply within 30 s")},
};

class LostChecks : public PurchaseRoad, public testing::WithParamInterface<LostCheck> {};

// A check whose request ends without its answer gives its turn back: the purchase behind it
// is checked in the same run, the lost one stays pending for the next start, and the
// player is told.
TEST_P(LostChecks, GiveTheirTurnBackAndTellThePlayer) {
  Start();
  BuyTwoHeld();
  const std::string url = http().requests().back().url;
  // The first paid purchase's log line, then its check.
  http().reply(url, svc::ScriptedReply::text("35,True"));
  http().reply(url, GetParam().reply);
  Store().release();
  Road();
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"41 1", "41 2", "42 gc.dia.1", "42 gc.dia.2"}));
  ASSERT_EQ(Store().pending_orders().size(), 1u);
  ASSERT_EQ(Store().confirmed_orders().size(), 1u);
  EXPECT_EQ(Crystals(), kStartCrystals + 550);
  EXPECT_TRUE(logged(eng::LogLevel::warning, "got no answer; it stays pending"));
  EXPECT_NE(Message().find("購入に失敗しました。"), std::string::npos) << Message();
}

INSTANTIATE_TEST_SUITE_P(Cases, LostChecks, testing::ValuesIn(kLostChecks),
                         [](const testing::TestParamInfo<LostCheck>& info) { return std::string(info.param.name); });

TEST_F(PurchaseRoad, TwoPurchasesInFlightAreEachConfirmedAfterTheirOwnCheck) {
  Start();
  BuyTwoHeld();
  Store().release();  // both paid purchases arrive together
  // The first check is in flight; the second waits for it.
  ASSERT_TRUE(run_until([&] { return SentData(kCheckBill, m_from).size() == 1; }, 5));
  EXPECT_TRUE(Store().confirmed_orders().empty());
  Road();
  const std::vector<std::string> pendingBefore = Store().pending_orders();
  EXPECT_TRUE(pendingBefore.empty());
  EXPECT_EQ(Purchases(), (std::vector<std::string>{"41 1", "41 2", "42 gc.dia.1", "42 gc.dia.2"}));
  ASSERT_EQ(Store().confirmed_orders().size(), 2u);
  // Confirmed in the order they were checked: each order after its own success.
  const std::vector<std::string> calls = Store().calls();
  std::vector<std::string> confirms;
  for (const std::string& c : calls) {
    if (c.rfind("confirm ", 0) == 0) confirms.push_back(c.substr(8));
  }
  EXPECT_EQ(confirms, Store().confirmed_orders());
  EXPECT_EQ(Crystals(), kStartCrystals + 100 + 550);
}

struct FailureCase {
  const char* name;
  std::function<void(svc::LocalStore&)> store;  // before the start
  std::function<void(PurchaseRoad&)> script;    // after the start
  int32_t row;
  const char* message;  // "" for none
};

localserver::ReplyScript StartReply(const char* header) {
  localserver::ReplyScript s;
  s.kind = kCheckInit;
  s.header = header;
  return s;
}

const FailureCase kFailures[] = {
    {"SetUpFailed", [](svc::LocalStore& s) { s.fail_initialize(svc::InitializationFailure::AppNotKnown); }, {}, 1,
     "ストアに接続できません。"},
    {"ProductNotSold", [](svc::LocalStore& s) { s.set_unavailable("gc.dia.3"); }, {}, 3, "購入できない商品です。"},
    {"PaymentDeclined", {}, [](PurchaseRoad& t) { t.Store().fail_next_purchase(svc::PurchaseFailure::PaymentDeclined); },
     1, "購入に失敗しました。"},
    {"PlayerCancelled", {}, [](PurchaseRoad& t) { t.Store().fail_next_purchase(svc::PurchaseFailure::UserCancelled); }, 1,
     ""},
    {"ReplyRowPastTheTable", {}, [](PurchaseRoad& t) { t.AddScript(StartReply("41,True,500")); }, 1,
     "購入できない商品です。"},
    {"ReplyRowZero", {}, [](PurchaseRoad& t) { t.AddScript(StartReply("41,True,0")); }, 1,
     "購入できない商品です。"},
    {"ReplyRowNoNumber", {}, [](PurchaseRoad& t) { t.AddScript(StartReply("41,True,x1")); }, 1,
     "購入できない商品です。"},
};

class PurchaseFailures : public PurchaseRoad, public testing::WithParamInterface<FailureCase> {};

// Failures say why in the message box; only the player's own cancel is silent. Nothing is
// granted and no receipt is sent.
TEST_P(PurchaseFailures, SayWhyAndGrantNothing) {
  const FailureCase& c = GetParam();
  if (c.store) {
    c.store(Store());
    StartStage();
    SettleRequests();
    m_from = RequestCount();
  } else {
    Start();
  }
  if (c.script) c.script(*this);
  Buy(c.row);
  Road();
  const std::string message = Message();
  if (*c.message == '\0') {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  EXPECT_EQ(Crystals(), kStartCrystals);
  EXPECT_TRUE(Store().confirmed_orders().empty());
  EXPECT_EQ(SentData(kCheckBill, m_from).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PurchaseFailures, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PurchaseRoad, TheServiceIsSetUpOncePerRun) {
  Start();
  InAppManager::Live()->Init();
  step(2);
  int setUps = 0;
  for (const std::string& call : Store().calls()) setUps += call.rfind("initialize", 0) == 0;
  EXPECT_EQ(setUps, 1);
}

}  // namespace
