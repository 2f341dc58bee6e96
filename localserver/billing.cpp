/*
 * Grants crystals for store receipts and keeps each user's balance. load fills the product tables
 * and the starting balance, and keep_granted_in reads the orders granted in earlier runs; both
 * belong before the first CheckBill. CheckInit only answers whether a table row can be bought.
 * CheckBill verifies the receipt, looks its order up in m_granted, saves the new grant through
 * SaveGranted and only then raises the balance. Balances live in memory, while granted orders also
 * go to a file once a folder has been given.
 */
#include "localserver/billing.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "engine/services/receipt.h"
#include "localserver/form.h"
#include "localserver/userdata_fixture.h"

namespace localserver {

namespace {

// Columns of the product table and slots of the player that the grant reads and writes.
constexpr size_t kItemCodeColumn = 7;
constexpr size_t kCrystalsColumn = 15;
constexpr int kCrystalSlot = 2;
constexpr int kVipTotalSlot = 36;
constexpr int kLastRow = 499;

constexpr const char* kGrantedFile = "granted-orders.json";

// write may take only part of the bytes, so the loop drops what was written and goes on: 10 bytes
// with 4 written leaves 6. An interrupted call is tried again.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool SyncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The whole text must be the number: 12 passes, while 12a, a leading space or an empty text fails.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

void Billing::load(GameDataFixture& tables, const std::string& userdata_reply) {
  for (const auto& [row, cells] : tables.Table("billingTemplate")) {
    const std::vector<std::string_view> parts = Split(cells, ',');
    // Rows too short for the crystals column or without an item code are skipped. The length is
    // tested first, which keeps the column indexes in range.
    if (parts.size() <= kCrystalsColumn || parts[kItemCodeColumn].empty()) continue;
    Product product{row, 0};
    ReadNumber(parts[kCrystalsColumn], product.crystals);
    m_codes[row] = std::string(parts[kItemCodeColumn]);
    // emplace keeps the first product when two rows share an item code, though both rows stay in
    // m_codes.
    m_products.emplace(std::string(parts[kItemCodeColumn]), product);
  }
  m_start = BalanceIn(userdata_reply);
}

// On false, errors says why. A file that cannot be opened counts as no grants and returns true.
bool Billing::keep_granted_in(const std::filesystem::path& dir, std::vector<std::string>& errors) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    errors.push_back(fmt::format("{}: {}", dir.string(), ec.message()));
    return false;
  }
  m_grantedFile = dir / kGrantedFile;
  std::ifstream file(m_grantedFile, std::ios::binary);
  if (!file) return true;  // nothing granted yet
  // With exceptions turned off, a broken or empty file gives a discarded value, which the
  // is_object test rejects.
  const nlohmann::json granted = nlohmann::json::parse(file, nullptr, false);
  if (!granted.is_object()) {
    // Granting again what this file may hold would pay an order twice: the server stops.
    errors.push_back(fmt::format("{}: not a JSON object of order ids and users", m_grantedFile.string()));
    return false;
  }
  for (const auto& [order, user] : granted.items()) {
    if (!user.is_string()) {
      errors.push_back(fmt::format("{}: the user of order '{}' is not a text", m_grantedFile.string(), order));
      return false;
    }
    m_granted[order] = user.get<std::string>();
  }
  return true;
}

// Writes the whole order list to a temporary file, syncs it and renames it over the old one, so a
// stop midway leaves the earlier list readable.
bool Billing::SaveGranted(std::string& why) const {
  if (m_grantedFile.empty()) return true;
  nlohmann::json granted = nlohmann::json::object();
  for (const auto& [order, user] : m_granted) granted[order] = user;
  // Invalid UTF-8 in a user name is replaced rather than thrown on.
  const std::string text = granted.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::filesystem::path temp = m_grantedFile;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = fmt::format("cannot write {}: {}", temp.string(), std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close, which may change errno. The later message uses it when the write failed,
  // and the rename's own errno otherwise.
  const int error = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), m_grantedFile.c_str()) != 0) {
    why = fmt::format("cannot write {}: {}", m_grantedFile.string(), std::strerror(written ? errno : error));
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is synced.
  if (!SyncPath(m_grantedFile.parent_path(), O_RDONLY | O_DIRECTORY)) {
    why = fmt::format("cannot sync {}: {}", m_grantedFile.parent_path().string(), std::strerror(errno));
    return false;
  }
  return true;
}

Billing::Balance Billing::BalanceIn(std::string_view userdata_reply) {
  Balance out;
  out.crystal = UserDataNumber(userdata_reply, kCrystalSlot).value_or(0);
  out.vipTotal = UserDataNumber(userdata_reply, kVipTotalSlot).value_or(0);
  return out;
}

// An existing balance is kept, so calling this again does not undo purchases. It has to come
// before the user's first grant, or BalanceOf will already have started them from m_start.
void Billing::StartFrom(const std::string& user, std::string_view userdata_reply) {
  m_balances.try_emplace(user, BalanceIn(userdata_reply));
}

Billing::Balance& Billing::BalanceOf(const std::string& user) {
  return m_balances.try_emplace(user, m_start).first->second;
}

Reply Billing::CheckInit(const std::string& user, std::string_view data) {
  int row = 0;
  // Allowed needs a whole number from 1 to 499 that load found an item code for. A refusal is
  // still sent with status 200.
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
  // GooglePlay*gems*a*b splits into the store GooglePlay, the product gems and the receipt a*b.
  const size_t second = first == std::string_view::npos ? first : data.find('*', first + 1);
  if (second == std::string_view::npos) return refuse("form", "", "");
  const std::string_view store = data.substr(0, first);
  const std::string_view product = data.substr(first + 1, second - first - 1);
  const std::string_view receipt = data.substr(second + 1);
  if (store != "GooglePlay") return refuse("form", product, "");
  if (m_storeKey.empty()) return refuse("nokey", product, "");
  const std::optional<eng::services::receipt::Payload> payload = eng::services::receipt::Verify(m_storeKey, receipt);
  if (!payload) return refuse("signature", product, "");
  // The verified payload says what was bought; without this test a receipt for one product would
  // grant whichever product the request names.
  if (payload->productId != product) return refuse("product", product, payload->orderId);
  const auto sold = m_products.find(product);
  if (sold == m_products.end()) return refuse("product", product, payload->orderId);
  if (const auto earlier = m_granted.find(payload->orderId); earlier != m_granted.end()) {
    // Another user holding this receipt never gets the owner's confirmation.
    return refuse(earlier->second == user ? "replay" : "owner", product, payload->orderId);
  }
  // Kept before the goods are given: a server killed after this answers "replay", never twice.
  m_granted.emplace(payload->orderId, user);
  if (std::string why; !SaveGranted(why)) {
    // Taken back out, so a later try with the same receipt is not refused as a replay.
    m_granted.erase(payload->orderId);
    m_recorder.log(fmt::format("game: the grant of order '{}' was not kept: {}", payload->orderId, why));
    return refuse("busy", product, payload->orderId);
  }

  Balance& balance = BalanceOf(user);
  // From 100 crystals and a VIP total of 10, a product of 50 leaves 150 and 60, which the reply
  // carries as 0,2,150 and 0,36,60.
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
