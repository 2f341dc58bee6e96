#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The store's rules that read only tables and player texts, apart from the screens.
namespace shop {

inline constexpr int32_t kVipGrades = 13;
inline constexpr int32_t kCrystalPacks = 6;
// The store's package window page of the packages tab.
inline constexpr int32_t kSpecialPackPage = 5;

// The event tab's mark from the player text `dayreward3and7` ("n#..#c0c1"): shown when
// (n <= 4 and c0 is '0') or (n < 1 and c1 is '0'). A text without the fields shows none.
bool EventTabMarked(std::string_view dayreward3and7);

// The grade the VIP tab opens on: the grade reached plus one, 1 to 13.
int32_t VipTabGrade(int64_t lastGrade);

// A crystal-priced product of the normal store: its price button and store item id.
struct CrystalProduct {
  const char* path;
  int32_t storeId;
};
std::span<const CrystalProduct> CrystalProducts();

// What a crystal-priced product shows: nine tenths as base and one tenth as bonus of the
// amount `value4` (truncated), the amount, and the crystal price text `value2`, from
// `systemdataTemplate` row 47 + id. Ids outside 4 to 12 give none.
struct CrystalAmounts {
  int64_t base = 0;
  int64_t bonus = 0;
  int64_t total = 0;
  std::string price;
};
std::optional<CrystalAmounts> AmountsOf(int32_t storeId);

// A gauge's fill: `value` / `need`, 0 at or below 0 and 1 at or above `need`; 0 for no need.
float GaugeFill(double value, int64_t need);

// The special gift of a VIP grade (5 to 13): goods kind and text key; none below 5.
struct VipGift {
  int32_t goodsKind;
  const char* key;
};
std::optional<VipGift> VipGiftOf(int32_t grade);

// What a point-store buy button does for a balance and a product (type "0" coins, else
// mileage): a shortfall message, the quantity popup with its maximum, or the confirmation.
struct PointStoreChoice {
  enum class Kind { Short, Quantity, Confirm } kind = Kind::Confirm;
  std::string messageKey;  // Short: the text key
  int64_t maxCount = 0;    // Quantity: the most the balance buys
};
PointStoreChoice ChoosePointStoreBuy(int64_t balance, int64_t price, std::string_view type);

// Where the day tab's list moves: p, the highest position from 1 up of a '1' in the
// daily package flags (position 0 is not looked at; 0 for none), and the target m = p + 1
// (0 for none).
struct DailyPackageMove {
  int32_t p = 0;
  int32_t m = 0;
  friend bool operator==(const DailyPackageMove&, const DailyPackageMove&) = default;
};
DailyPackageMove DailyPackageMoveOf(std::string_view flags);

// The time left until today's sale end, `endHour` hours after the start of the day of
// `now`, as "hh:mm:ss" with the whole days counted into the hours; "00:00:00" at the end
// and after it.
std::string SaleEndCountDown(int64_t now, int64_t endHour);

// The VIP grade whose bonus the lobby's marker shows: the next grade, at least 5; none
// past the top grade.
std::optional<int32_t> VipBonusGrade(int64_t lastGrade);

// A bonus reward's name: the goods kind's name, and " +" and the amount above 1.
std::string BonusRewardName(std::string_view type, std::string_view value);

// The special pack's contents line: the entries joined, each but the last followed by " + ".
std::string JoinContents(const std::vector<std::string>& entries);

}  // namespace shop
