/*
 * Works out what the store shows and allows from player values and the game's tables. Nothing is
 * kept between calls, so the functions can run in any order and the screens simply draw what comes
 * back. Constant lists tie products and gifts to their ids, and an id or grade is range-checked
 * before it serves as a table row or an index. Input outside those ranges gives an empty optional.
 */
#include "game/shop/store_rules.h"

#include <algorithm>

#include "game/data/game_data_manager.h"
#include "game/client/util.h"
#include "game/data/text_fields.h"
#include "game/ui/time_text.h"

namespace shop {

namespace {

using Sys = GameDataManager::systemdataTemplate_;

// With the offset below, AmountsOf reads rows 51 to 59. The range has to cover the ids listed in
// kProducts.
constexpr int32_t kFirstStoreId = 4, kLastStoreId = 12;
// Store item id N is the product of system row 47 + N.
constexpr int32_t kStoreIdRowOffset = 47;

constexpr CrystalProduct kProducts[] = {
    {"NormalStore/StoreScrollview/Currency/Gird/Product (1)/Back/Price", 4},
    {"NormalStore/StoreScrollview/Currency/Gird/Product (2)/Back/Price", 5},
    {"NormalStore/StoreScrollview/Currency/Gird/Product (3)/Back/Price", 6},
    {"NormalStore/StoreScrollview/Check/Gird/Product (1)/Back/Price", 7},
    {"NormalStore/StoreScrollview/Check/Gird/Product (2)/Back/Price", 8},
    {"NormalStore/StoreScrollview/Check/Gird/Product (3)/Back/Price", 9},
    {"NormalStore/StoreScrollview/Pack/Gird/Product (1)/Back/Price", 10},
    {"NormalStore/StoreScrollview/Pack/Gird/Product (2)/Back/Price", 11},
    {"NormalStore/StoreScrollview/Pack/Gird/Product (3)/Back/Price", 12},
};

// Indexed by grade - 5: the first entry is grade 5, the ninth grade 13. Raising kVipGrades without
// adding an entry would make VipGiftOf read past the end.
constexpr VipGift kGifts[] = {
    {263, "PB_TEXT_FRISTTAVIRELSELECT"},  {264, "PB_TEXT_SECRETARYTAVIRELSELECT"},
    {265, "PB_TEXT_LUXURYTAVIRELSELECT"}, {194, "PB_TEXT_BLACKTAVIRELSELECT"},
    {195, "PB_TEXT_HOODIETAVIRELSELECT"}, {196, "PB_TEXT_POPSTARTAVIRELSELECT"},
    {225, "PB_TEXT_SAINTTAVIRELSELECT"},  {289, "PB_TEXT_CHAOSQUARVELSELECT"},
    {396, "PB_TEXT_DAYSELECT"},
};

}  // namespace

bool EventTabMarked(std::string_view dayreward3and7) {
  const std::vector<std::string_view> fields = net::SplitView(dayreward3and7, '#');
  if (fields.size() < 3) return false;
  const std::optional<int32_t> n = net::ReadInt32(fields[0]);
  if (!n) return false;
  const std::string_view flags = fields[2];
  const bool first = !flags.empty() && flags[0] == '0';
  const bool second = flags.size() > 1 && flags[1] == '0';
  return (*n <= 4 && first) || (*n < 1 && second);
}

int32_t VipTabGrade(int64_t lastGrade) {
  return static_cast<int32_t>(std::clamp<int64_t>(lastGrade + 1, 1, kVipGrades));
}

std::span<const CrystalProduct> CrystalProducts() { return kProducts; }

std::optional<CrystalAmounts> AmountsOf(int32_t storeId) {
  if (storeId < kFirstStoreId || storeId > kLastStoreId) return std::nullopt;
  const int32_t row = kStoreIdRowOffset + storeId;
  const auto& table = GameDataManager::systemdataTemplate;
  CrystalAmounts out;
  out.total = net::Int64Or(table(row, Sys::value4), 0);
  // Truncated toward zero, as the amounts are shown.
  out.base = static_cast<int64_t>(static_cast<double>(out.total) * 0.9);
  // Each part is truncated separately, so the two need not add up to the total: 25 gives 22 and 2.
  out.bonus = static_cast<int64_t>(static_cast<double>(out.total) * 0.1);
  out.price = std::string(table(row, Sys::value2));
  return out;
}

float GaugeFill(double value, int64_t need) {
  if (need <= 0 || value <= 0) return 0.0f;
  if (value >= static_cast<double>(need)) return 1.0f;
  return static_cast<float>(value / static_cast<double>(need));
}

std::optional<VipGift> VipGiftOf(int32_t grade) {
  if (grade < 5 || grade > kVipGrades) return std::nullopt;
  return kGifts[grade - 5];
}

PointStoreChoice ChoosePointStoreBuy(int64_t balance, int64_t price, std::string_view type) {
  PointStoreChoice out;
  if (balance < price) {
    out.kind = PointStoreChoice::Kind::Short;
    out.messageKey = type == "0" ? "PB_TEXT_NOTENOUGHCOIN" : "PB_TEXT_NOTENOUGHTLOYALTY";
    return out;
  }
  // A price of zero or less skips the division and leaves the default Confirm. A balance of 250 at
  // price 100 gives 2, so type "0" gets the quantity popup; 150 gives 1 and goes to the
  // confirmation.
  const int64_t most = price > 0 ? balance / price : 0;
  if (type == "0" && most > 1) {
    out.kind = PointStoreChoice::Kind::Quantity;
    out.maxCount = most;
  }
  return out;
}

DailyPackageMove DailyPackageMoveOf(std::string_view flags) {
  // Scans from the end, so the first '1' met is the highest. The test precedes the decrement,
  // which stops the scan at index 1 and skips the body for texts of length 0 or 1. "0110" gives
  // {2, 3}.
  for (size_t at = flags.size(); at-- > 1;) {
    if (flags[at] == '1') return {static_cast<int32_t>(at), static_cast<int32_t>(at) + 1};
  }
  return {};
}

std::string SaleEndCountDown(int64_t now, int64_t endHour) {
  const int64_t end = timetext::StartOfDay(now) + endHour * 3600;
  return timetext::Format(end - now, timetext::Form::padded);
}

std::optional<int32_t> VipBonusGrade(int64_t lastGrade) {
  if (lastGrade >= kVipGrades) return std::nullopt;
  // The floor of 5 matches the lowest grade in kGifts: grades 0 to 4 all give 5, and 12 gives 13.
  return static_cast<int32_t>(std::max<int64_t>(lastGrade + 1, 5));
}

std::string BonusRewardName(std::string_view type, std::string_view value) {
  std::string name = Util::GetGoodsName(type);
  const int64_t amount = net::Int64Or(value);
  if (amount > 1) name += " +" + std::to_string(amount);
  return name;
}

std::string JoinContents(const std::vector<std::string>& entries) {
  std::string out;
  for (size_t i = 0; i < entries.size(); ++i) out += (i == 0 ? "" : " + ") + entries[i];
  return out;
}

}  // namespace shop
