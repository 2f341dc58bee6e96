#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/receipt.h"
#include "localserver/billing.h"
#include "localserver/recorder.h"
#include "localserver/userdata_fixture.h"
#include "server_test_util.h"

namespace {

namespace rc = eng::services::receipt;

// The fixture tables, as the game server reads them.
localserver::GameDataFixture FixtureTables() {
  localserver::GameDataFixture tables;
  std::string why;
  EXPECT_TRUE(localserver::ReadGameDataFixture(lstest::kFixtures, tables, why)) << why;
  return tables;
}

// The game server's purchase checks on the fixture tables: row 1 sells "gc.dia.1" for 100
// crystals, row 7 sells nothing; the fixture player starts with 150 crystals.
class Billing : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    const auto userdata = localserver::LoadUserDataFixture(lstest::kFixtures / "userdata.txt", errors);
    localserver::GameDataFixture tables = FixtureTables();
    m_billing.load(tables, userdata.reply);
    ASSERT_TRUE(errors.empty());
    m_keys = *rc::NewKeyPair();
    m_billing.set_store_key(m_keys.publicKey);
  }
  std::string Receipt(const std::string& order, const std::string& product) {
    return rc::Sign(m_keys.privateKey, {order, product, "tok-" + order, 1700000000});
  }
  std::string Bill(const std::string& data) { return m_billing.CheckBill("u1", data).text; }

  localserver::Recorder m_recorder{false};
  localserver::Billing m_billing{m_recorder};
  rc::KeyPair m_keys;
};

TEST_F(Billing, TheStartAllowsOnlyRowsThatSellAStoreProduct) {
  const struct {
    const char* data;
    const char* reply;
  } cases[] = {{"1", "41,True,1"}, {"6", "41,True,6"}, {"7", "41,False,7"}, {"0", "41,False,0"},
               {"500", "41,False,500"}, {"x", "41,False,x"}, {"", "41,False,"}};
  for (const auto& c : cases) EXPECT_EQ(m_billing.CheckInit("u1", c.data).text, c.reply) << c.data;
}

TEST_F(Billing, AReceiptIsGrantedOnceAndOnlyWhenGenuineAndForItsProduct) {
  const std::string good = Receipt("LOCAL.1-aa", "gc.dia.1");
  const std::string foreign = rc::Sign(rc::NewKeyPair()->privateKey, {"LOCAL.2-bb", "gc.dia.1", "t", 1});
  const struct {
    const char* name;
    std::string data;
    std::string reply;
  } cases[] = {
      {"genuine", "GooglePlay*gc.dia.1*" + good, "42,True|0,2,250$0,36,100$10,,$23,,$46,0,$201,PB_TEXT_BILLING_TITLE,True#main##PB_TEXT_BILLING_DONE#100"},
      {"the same order again", "GooglePlay*gc.dia.1*" + good, "42,False,replay"},
      {"the same order from another user", "", "42,False,owner"},
      {"another store's key", "GooglePlay*gc.dia.1*" + foreign, "42,False,signature"},
      {"a receipt for another product", "GooglePlay*gc.dia.2*" + Receipt("LOCAL.3-cc", "gc.dia.1"), "42,False,product"},
      {"a product no row sells", "GooglePlay*gc.x*" + Receipt("LOCAL.4-dd", "gc.x"), "42,False,product"},
      {"another store word", "OneStore*gc.dia.1*" + Receipt("LOCAL.5-ee", "gc.dia.1"), "42,False,form"},
      {"no receipt part", "GooglePlay*gc.dia.1", "42,False,form"},
      {"a second genuine order adds up", "GooglePlay*gc.dia.2*" + Receipt("LOCAL.6-ff", "gc.dia.2"),
       "42,True|0,2,800$0,36,650$10,,$23,,$46,0,$201,PB_TEXT_BILLING_TITLE,True#main##PB_TEXT_BILLING_DONE#550"},
  };
  for (const auto& c : cases) {
    if (c.data.empty()) {
      EXPECT_EQ(m_billing.CheckBill("u2", "GooglePlay*gc.dia.1*" + good).text, c.reply) << c.name;
      continue;
    }
    EXPECT_EQ(Bill(c.data), c.reply) << c.name;
  }
  // The log names orders and products, never a receipt or a token.
  for (const std::string& line : m_recorder.log_lines()) {
    EXPECT_EQ(line.find(good.substr(0, 24)), std::string::npos) << line;
    EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
  }
}

TEST_F(Billing, WithoutTheStoresKeyEveryReceiptIsRefused) {
  localserver::Billing keyless{m_recorder};
  EXPECT_EQ(keyless.CheckBill("u1", "GooglePlay*gc.dia.1*" + Receipt("LOCAL.1-aa", "gc.dia.1")).text,
            "42,False,nokey");
}

// A server restarted on the same data folder knows every order granted before it stopped,
// whoever asks first after the restart.
TEST_F(Billing, GrantedOrdersOutliveARestartInTheDataFolder) {
  const lstest::TempDir data;
  const std::filesystem::path folder = data.path() / "server";
  std::vector<std::string> errors;
  ASSERT_TRUE(m_billing.keep_granted_in(folder, errors)) << errors.front();
  const std::string first = "GooglePlay*gc.dia.1*" + Receipt("LOCAL.1-aa", "gc.dia.1");
  ASSERT_EQ(Bill(first).substr(0, 7), "42,True");
  // Written whole: no temporary file stays behind.
  EXPECT_TRUE(std::filesystem::exists(folder / "granted-orders.json"));
  EXPECT_FALSE(std::filesystem::exists(folder / "granted-orders.json.tmp"));

  const std::string second = "GooglePlay*gc.dia.2*" + Receipt("LOCAL.2-bb", "gc.dia.2");
  const struct {
    const char* user;
    std::string data;
    const char* reply;
  } afterRestart[] = {
      {"u2", first, "42,False,owner"},
      {"u1", first, "42,False,replay"},
      {"u1", second, "42,True"},
      {"u1", second, "42,False,replay"},
  };
  localserver::Billing restarted{m_recorder};
  localserver::GameDataFixture tables = FixtureTables();
  restarted.load(tables, "");
  restarted.set_store_key(m_keys.publicKey);
  ASSERT_TRUE(restarted.keep_granted_in(folder, errors));
  for (const auto& c : afterRestart) {
    EXPECT_EQ(restarted.CheckBill(c.user, c.data).text.substr(0, std::string_view(c.reply).size()), c.reply)
        << c.user << " " << c.data.substr(0, 24);
  }
  // And once more: the second grant was kept too.
  localserver::Billing again{m_recorder};
  ASSERT_TRUE(again.keep_granted_in(folder, errors));
  again.set_store_key(m_keys.publicKey);
  again.load(tables, "");
  EXPECT_EQ(again.CheckBill("u1", second).text, "42,False,replay");
}

TEST_F(Billing, AGrantedOrdersFileItCannotReadStopsItRatherThanGrantAgain) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {{"not JSON", "{\"LOCAL.1"}, {"a list", "[\"LOCAL.1-aa\"]"}, {"a user that is no text", "{\"LOCAL.1\":3}"}};
  for (const auto& c : cases) {
    const lstest::TempDir data;
    data.write("granted-orders.json", c.text);
    localserver::Billing billing{m_recorder};
    std::vector<std::string> errors;
    EXPECT_FALSE(billing.keep_granted_in(data.path(), errors)) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find("granted-orders.json"), std::string::npos) << errors[0];
  }
}

TEST_F(Billing, AGrantThatCannotBeKeptIsRefusedAndGrantsNothing) {
  const lstest::TempDir data;
  std::vector<std::string> errors;
  ASSERT_TRUE(m_billing.keep_granted_in(data.path() / "server", errors));
  // A folder where the file should be: neither the write nor the rename can succeed.
  std::filesystem::create_directories(data.path() / "server" / "granted-orders.json.tmp");
  const std::string bill = "GooglePlay*gc.dia.1*" + Receipt("LOCAL.1-aa", "gc.dia.1");
  EXPECT_EQ(Bill(bill), "42,False,busy");
  std::filesystem::remove_all(data.path() / "server" / "granted-orders.json.tmp");
  // Not counted as granted: the next try grants it.
  EXPECT_EQ(Bill(bill).substr(0, 7), "42,True");
}

}  // namespace
