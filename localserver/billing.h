#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/gamedata/gamedata_fixture.h"
#include "localserver/protocol.h"
#include "localserver/recorder.h"

namespace localserver {

inline constexpr int kBillingCheckInit = 41;  // PT_billing_checkinit
inline constexpr int kBillingCheckBill = 42;  // PT_billing_checkbill

// The purchase checks a game server makes, for the local store's receipts:
// - 41 (data: a `billingTemplate` row): "41,True,{row}" for a row of the fixture table that
//   has a store product id, else "41,False,{row}".
// - 42 (data: "GooglePlay*{product id}*{receipt}"): the receipt must carry the local store's
//   signature (checked with its public key), name the same product, which some row sells,
//   and an order id not granted before; then the goods of that row come as records (the
//   crystal and VIP total slots, the top bar, the store's redraw) under "42,True". Any
//   other receipt gets "42,False,{reason}" (nokey, form, signature, product, busy, owner,
//   replay). "replay" answers only the user the order was granted to: its goods arrived
//   with the first grant, so that client confirms the purchase and applies nothing.
// Granted orders are kept in the data folder when one is set, so a restart grants none twice.
// A receipt or purchase token never goes into a log line; the order id and product do.
// Not thread-safe: the game server calls it under its own lock.
class Billing {
 public:
  explicit Billing(Recorder& recorder) : m_recorder(recorder) {}

  // The rows of the fixture tables that sell a store product and the fixture player's start
  // balances.
  void load(GameDataFixture& tables, const std::string& userdata_reply);
  // The local store's public key (base64); without one every receipt is refused.
  void set_store_key(std::string public_key) { m_storeKey = std::move(public_key); }

  // Keeps the granted orders in `dir` (made when missing) and reads those granted before;
  // false with an error when the folder or its file cannot be used.
  bool keep_granted_in(const std::filesystem::path& dir, std::vector<std::string>& errors);

  // The balances `user` starts from: those of the user data it was sent first.
  void StartFrom(const std::string& user, std::string_view userdata_reply);

  Reply CheckInit(const std::string& user, std::string_view data);
  Reply CheckBill(const std::string& user, std::string_view data);

 private:
  struct Product {
    int row = 0;
    long long crystals = 0;
  };
  struct Balance {
    long long crystal = 0;
    long long vipTotal = 0;
  };
  Balance& BalanceOf(const std::string& user);
  static Balance BalanceIn(std::string_view userdata_reply);
  // Writes the granted orders whole: a temporary file, synced, renamed over the old one.
  bool SaveGranted(std::string& why) const;

  Recorder& m_recorder;
  std::string m_storeKey;
  std::map<int, std::string> m_codes;  // row -> product id
  std::map<std::string, Product, std::less<>> m_products;
  Balance m_start;
  std::map<std::string, Balance> m_balances;
  std::map<std::string, std::string, std::less<>> m_granted;  // order id -> user
  std::filesystem::path m_grantedFile;                        // empty: kept in memory only
};

}  // namespace localserver
