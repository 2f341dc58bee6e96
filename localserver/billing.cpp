#include "localserver/billing.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/services/receipt.h"
#include "localserver/gamedata/gamedata_fixture.h"

namespace localserver {

namespace {

// Columns of the product table and slots of the player that the grant reads and writes.
constexpr size_t kItemCodeColumn = 7;
constexpr size_t kCrystalsColumn = 15;
constexpr int kCrystalSlot = 2;
constexpr int kVipTotalSlot = 36;
constexpr int kLastRow = 499;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  size_t begin = 0;
  while (true) {
    const size_t end = text.find(separator, begin);
    out.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return out;
    begin = end + 1;
  }
}

template <class T>
bool ReadNumber(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool Billing::load(const std::filesystem::path& fixtures_dir, const std::string& userdata_reply,
                   std::vector<std::string>& errors) {
  const auto path = fixtures_dir / "gamedata" / "tables.txt";
  std::ifstream file(path, std::ios::binary);
  if (!file) return true;  // the game-data reply reports a missing table file itself
  std::ostringstream text;
  text << file.rdbuf();
  GameDataFixture fixture;
  std::string why;
  if (!ParseGameDataFixture(text.str(), fixture, why)) {
    errors.push_back(fmt::format("{}: {}", path.string(), why));
    return false;
  }
  for (const auto& [row, cells] : fixture.Table("billingTemplate")) {
    const std::vector<std::string_view> parts = Split(cells, ',');
    if (parts.size() <= kCrystalsColumn || parts[kItemCodeColumn].empty()) continue;
    Product product{row, 0};
    ReadNumber(parts[kCrystalsColumn], product.crystals);
    m_codes[row] = std::string(parts[kItemCodeColumn]);
    m_products.emplace(std::string(parts[kItemCodeColumn]), product);
  }
  m_start = BalanceIn(userdata_reply);
  return true;
}

Billing::Balance Billing::BalanceIn(std::string_view userdata_reply) {
  Balance out;
  // Section 0 of the user data holds the numeric slots; element 0 of the reply is its head.
  const std::vector<std::string_view> sections = Split(userdata_reply, '|');
  if (sections.size() > 1) {
    const std::vector<std::string_view> slots = Split(sections[1], ',');
    if (slots.size() > kCrystalSlot) ReadNumber(slots[kCrystalSlot], out.crystal);
    if (slots.size() > kVipTotalSlot) ReadNumber(slots[kVipTotalSlot], out.vipTotal);
  }
  return out;
}

void Billing::StartFrom(const std::string& user, std::string_view userdata_reply) {
  m_balances.try_emplace(user, BalanceIn(userdata_reply));
}

Billing::Balance& Billing::BalanceOf(const std::string& user) {
  return m_balances.try_emplace(user, m_start).first->second;
}

Reply Billing::CheckInit(const std::string& user, std::string_view data) {
  int row = 0;
  const bool known = ReadNumber(data, row) && row >= 1 && row <= kLastRow && m_codes.count(row) != 0;
  m_recorder.log(fmt::format("game: billing start of user '{}' for row '{}': {}", user, data, known ? "allowed" : "refused"));
  return {200, fmt::format("{},{},{}", kBillingCheckInit, known ? "True" : "False", data)};
}

Reply Billing::CheckBill(const std::string& user, std::string_view data) {
  const auto refuse = [&](std::string_view reason, std::string_view product, std::string_view order) {
    m_recorder.log(fmt::format("game: receipt check of user '{}' for '{}' order '{}' refused: {}", user, product, order,
                               reason));
    return Reply{200, fmt::format("{},False,{}", kBillingCheckBill, reason)};
  };
  // "store*product*receipt": the receipt is the rest, whatever it holds.
  const size_t first = data.find('*');
  const size_t second = first == std::string_view::npos ? first : data.find('*', first + 1);
  if (second == std::string_view::npos) return refuse("form", "", "");
  const std::string_view store = data.substr(0, first);
  const std::string_view product = data.substr(first + 1, second - first - 1);
  const std::string_view receipt = data.substr(second + 1);
  if (store != "GooglePlay") return refuse("form", product, "");
  if (m_storeKey.empty()) return refuse("nokey", product, "");
  const std::optional<eng::services::receipt::Payload> payload = eng::services::receipt::Verify(m_storeKey, receipt);
  if (!payload) return refuse("signature", product, "");
  if (payload->productId != product) return refuse("product", product, payload->orderId);
  const auto sold = m_products.find(product);
  if (sold == m_products.end()) return refuse("product", product, payload->orderId);
  if (!m_granted.insert(payload->orderId).second) return refuse("replay", product, payload->orderId);

  Balance& balance = BalanceOf(user);
  balance.crystal += sold->second.crystals;
  balance.vipTotal += sold->second.crystals;
  m_recorder.log(fmt::format("game: receipt check of user '{}' for '{}' order '{}' granted {} crystals", user, product,
                             payload->orderId, sold->second.crystals));
  // The goods, the top bar, the VIP gauges and the store's redraw, then the notice of them.
  return {200, fmt::format("{},True|0,{},{}$0,{},{}$10,,$23,,$46,0,$201,PB_TEXT_BILLING_TITLE,True#main##PB_TEXT_BILLING_DONE#{}",
                           kBillingCheckBill, kCrystalSlot, balance.crystal, kVipTotalSlot, balance.vipTotal,
                           sold->second.crystals)};
}

}  // namespace localserver
