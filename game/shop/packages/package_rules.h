#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The package pages' rules that read only texts, tables and numbers, apart from the screens.
namespace packages {

// The premium store's tabs, pages 1 to 16 in order: pages 1-3, 15 and 16 always; 4-8 while
// the server start plus e0 days lies after `now`; 9-14 once the start plus their day count
// (e1, e2, e3, e4, e5, e7) lies before `now`, unless that count is negative or the lobby
// shows the page's own icon. `premiumShopInfo` holds e0..e7 separated by '#' (empty or
// unreadable values keep their defaults 15, 8, 15, 15, 20, 20, 20, 25). Without a
// readable start only the tabs that are always there are given.
std::vector<int32_t> PremiumTabPages(std::string_view premiumShopInfo, std::optional<int64_t> serverStart,
                                     int64_t now, const std::vector<std::string>& lobbyIcons);

// The bonus rows of a panti popup: D purchases so far, G the purchase limit, F the unlock
// count of each table row in order (the list ends where the table's index cells end).
// Rows run until D < G and F > G, or D >= G and F - 1 > D with F - 1 a multiple of 5.
struct PantiRows {
  int32_t shown = 0;  // rows 1 .. shown are drawn
  int64_t last = 0;   // F of the last drawn row (0 for none)
};
PantiRows PantiRowsShown(int64_t bought, int64_t limit, const std::vector<int64_t>& unlockCounts);

// The power month tier the player may buy next (0 to 2), or -1: thresholds t0..t2 (all
// taken as 0 with `noPower`), bought flags, and the player's highest power.
int32_t PowerMonthIndex(const int64_t (&thresholds)[3], const bool (&bought)[3], int64_t power, bool noPower);
// A tier an arrow may lead to: not bought, and its threshold strictly below the power.
bool PowerMonthTierOpen(int64_t threshold, bool bought, int64_t power);
// The arrows of tier i's page: the tier each leads to, or -1 for a hidden arrow.
struct PowerMonthArrows {
  int32_t left = -1, right = -1;
};
PowerMonthArrows PowerMonthArrowsOf(int32_t i, const bool (&open)[3]);

// One offer of the package store board as the table gives it.
struct BoardOffer {
  int32_t row = 0;
  int32_t type = 0;            // `PackageStoreType`
  int32_t product = 0;         // LimitOncePackage: the billing row
  int64_t minPower = 0;        // LimitOncePackage: the power needed
  std::string start, end;      // date-time texts; an empty start means always on sale
  std::string server;          // "from_to", or empty for every server
  int64_t sort = 0;
};
// The board's tabs in order: each offer on sale at `serverNow` (start not later, and
// before the end's day is over; each bound read on its own, so an offer with an end but
// no start still ends), on this server, and for LimitOncePackage with the power reached
// and the product never bought (`boughtOf` gives a billing row's count). Ordered by Sort,
// the higher row first on a tie. A date or range that does not read keeps the offer off.
std::vector<int32_t> BoardTabs(const std::vector<BoardOffer>& offers, int64_t serverNow, int64_t serverNumber,
                               int64_t power, int64_t (*boughtOf)(int32_t billingRow));

// A growth power step's button state.
enum class GrowthStep { Off, On, Ready, Finish };
GrowthStep GrowthStepState(bool bought, int64_t power, int64_t need, std::string_view flag);

// The growth page's neighbour types of `tabType`: `rows` are the table's (type, power)
// pairs in order; `claimed` the player's "type#f*f&type#f..." text.
struct GrowthNeighbours {
  int32_t previous = 0, next = 0;
};
GrowthNeighbours GrowthNeighboursOf(int32_t tabType, const std::vector<std::pair<int32_t, int64_t>>& rows,
                                    const std::string& claimed, int64_t power);
// The claim flags of `tabType` in the player's text: its entry's flags, or the whole text
// as one flag when no entry names the type (fewer than two flags: not bought).
std::vector<std::string> GrowthFlags(const std::string& claimed, int32_t tabType);

// The zero package's return texts: hours above 23 as whole days (`dayKey`), else hours.
struct KeyAndValue {
  std::string key;
  std::vector<std::string> args;
};
KeyAndValue ZeroReturnText(int64_t returnHours, std::string_view dayKey, std::string_view hourKey);

}  // namespace packages
