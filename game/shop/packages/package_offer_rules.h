#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of the package offers that hold no screen: which server entries a special page
// lists, how many days of a weekly package are stamped, the growth steps' button states and the
// coupon card's special-reward gate.
namespace packageoffers {

// "PB_TEXT_PRICEWITHCOMMA" with the billing row's price.
std::string PriceText(int32_t billingRow);

// The entries of the special-package setting ('*' entries of five '#' fields: id, billing
// row, "start_end", "from_to", group) that page `group` lists at server time `now` on server
// `serverNumber`, by id in ascending order, each with its billing row. An empty start opens
// the window at any time; otherwise it runs from the start up to one day after the end. An
// empty range admits every server; a set range needs the server's number. Entries with
// fewer fields, without their '_' or with dates or numbers that do not read are left out
// with a warning; a repeated id keeps the later entry.
std::map<int64_t, int32_t> SpecialEntries(std::string_view setting, std::string_view group, int64_t now,
                                          std::optional<int64_t> serverNumber);

// The reward days left of the weekly package whose first row is `firstRow`: field 2 of the
// last '#' entry ('*' fields) whose field 0 names it; -1 when none does.
int32_t RemainingRewardDays(std::string_view remainSlot, int32_t firstRow);

// The stamped days of week `week` of a package of `weeks` weeks with `remaining` days left,
// 0 to 7.
int32_t StampedDays(int32_t weeks, int32_t remaining, int32_t week);

// The coupon card: a special offer may be taken only at an open special stamp past the
// sixth (`stamps` > 6 and equal to the next special stamp).
bool CouponOfferOpen(int64_t stamps, int64_t nextSpecial);
// The cover over the offers: the current stamp's special reward is taken, or the next
// special stamp is not the current one.
bool CouponCovered(int64_t stamps, int64_t taken, int64_t nextSpecial);

// The mission states of a period event: '&' entries "event#state*state*...#progress".
struct PeriodEventEntry {
  std::vector<std::string_view> states;
  int64_t progress = 0;
};
std::optional<PeriodEventEntry> FindPeriodEvent(std::string_view slot, std::string_view event);

}  // namespace packageoffers
