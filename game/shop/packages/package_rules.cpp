/*
 * Decides which tabs, rows, tiers and steps the package pages show, from numbers and packed texts
 * the caller has already fetched. Nothing is stored, and the one call back out is the purchase
 * count that the board asks for through a function pointer. The growth functions share one parser
 * for the claimed text, whose results are views into that text. Times are in seconds, and day
 * counts are multiplied out before they are compared.
 */
#include "game/shop/packages/package_rules.h"

#include <algorithm>
#include <array>

#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"

namespace packages {

namespace {

constexpr int64_t kDay = 86400;

std::vector<std::string_view> Split(std::string_view text, char sep) { return net::SplitView(text, sep); }

}  // namespace

std::vector<int32_t> PremiumTabPages(std::string_view premiumShopInfo, std::optional<int64_t> serverStart,
                                     int64_t now, const std::vector<std::string>& lobbyIcons) {
  std::array<int64_t, 8> e{15, 8, 15, 15, 20, 20, 20, 25};
  const std::vector<std::string_view> values = Split(premiumShopInfo, '#');
  for (size_t n = 0; n < values.size() && n < e.size(); ++n) {
    // Each position is replaced on its own: "10##20" changes the first and third values, leaves an
    // unreadable second at 8, and values past the eighth are ignored.
    if (const std::optional<int64_t> v = net::ReadInt64(values[n])) e[n] = *v;
  }
  struct Later {
    int32_t page;
    size_t value;
    const char* icon;
  };
  // Looked up by page number minus 9, so the rows must stay in page order. The middle number is an
  // index into `e`; index 6 is used by no tab.
  static constexpr Later kLater[] = {{9, 1, "EventPackage"},       {10, 2, "DiamondPackage"},
                                     {11, 3, "FriendshipPackage"}, {12, 4, "DarkPackage"},
                                     {13, 5, "LegendPackage"},     {14, 7, "RiddlePackage"}};
  std::vector<int32_t> pages;
  for (int32_t p = 1; p <= 16; ++p) {
    if (p <= 3 || p >= 15) {
      pages.push_back(p);
    } else if (p <= 8) {
      // With a start of 0 and 15 days the tab is there until second 1,295,999 and gone at
      // 1,296,000.
      if (serverStart && *serverStart + e[0] * kDay > now) pages.push_back(p);
    } else {
      const Later& later = kLater[p - 9];
      const int64_t days = e[later.value];
      const bool shownInLobby = std::find(lobbyIcons.begin(), lobbyIcons.end(), later.icon) != lobbyIcons.end();
      // Also strict: at the exact second the day count is reached, the tab is not yet listed.
      if (serverStart && days >= 0 && *serverStart + days * kDay < now && !shownInLobby) pages.push_back(p);
    }
  }
  return pages;
}

PantiRows PantiRowsShown(int64_t bought, int64_t limit, const std::vector<int64_t>& unlockCounts) {
  PantiRows rows;
  for (const int64_t f : unlockCounts) {
    // With limit 5 and unlock counts 1, 3, 5, 6, 11: 2 purchases stop at 6, giving 3 rows and last
    // 5. With 5 purchases, 6 is drawn because 6 - 1 is not above 5, and 11 stops the list, giving
    // 4 rows and last 6.
    if (bought < limit && f > limit) break;
    if (bought >= limit && f - 1 > bought && (f - 1) % 5 == 0) break;
    rows.last = f;
    ++rows.shown;
  }
  return rows;
}

// Tiers are tried in order, and the first one not reached ends the search. With thresholds 100,
// 200, 300 and power 250, owning tier 0 gives 1; owning tiers 0 and 1 gives -1, since 250 is below
// 300.
int32_t PowerMonthIndex(const int64_t (&thresholds)[3], const bool (&bought)[3], int64_t power, bool noPower) {
  const int64_t t0 = noPower ? 0 : thresholds[0];
  const int64_t t1 = noPower ? 0 : thresholds[1];
  const int64_t t2 = noPower ? 0 : thresholds[2];
  if (bought[0] && bought[1] && bought[2]) return -1;
  if (power < t0) return -1;
  if (!bought[0]) return noPower && bought[1] ? 2 : 0;
  if (power < t1) return -1;
  if (!bought[1]) return 1;
  return power >= t2 && !bought[2] ? 2 : -1;
}

// Strict where PowerMonthIndex accepts equality: at power 200 a threshold of 200 can be the
// current tier but not an arrow's target.
bool PowerMonthTierOpen(int64_t threshold, bool bought, int64_t power) { return !bought && threshold < power; }

// The nearest open tier wins and a closed one is jumped over: from tier 2 with only tier 0 open,
// left leads to 0. The tests on `i` keep the indexes inside `open`; any other `i` hides both
// arrows.
PowerMonthArrows PowerMonthArrowsOf(int32_t i, const bool (&open)[3]) {
  PowerMonthArrows arrows;
  if (i == 1 || i == 2) {
    if (open[i - 1]) {
      arrows.left = i - 1;
    } else if (i == 2 && open[0]) {
      arrows.left = 0;
    }
  }
  if (i == 0 || i == 1) {
    if (open[i + 1]) {
      arrows.right = i + 1;
    } else if (i == 0 && open[2]) {
      arrows.right = 2;
    }
  }
  return arrows;
}

std::vector<int32_t> BoardTabs(const std::vector<BoardOffer>& offers, int64_t serverNow, int64_t serverNumber,
                               int64_t power, int64_t (*boughtOf)(int32_t billingRow)) {
  // Pointers into `offers`, valid because that list is not changed during the call.
  std::vector<const BoardOffer*> chosen;
  for (const BoardOffer& offer : offers) {
    // The power test comes first, so the purchase count is asked for only when the offer is of
    // type 6 and the power suffices.
    if (offer.type == 6 && (power < offer.minPower || boughtOf(offer.product) >= 1)) continue;
    if (!offer.start.empty()) {
      const std::optional<int64_t> start = devicetime::Parse(offer.start);
      if (!start || *start > serverNow) continue;
    }
    if (!offer.end.empty()) {
      const std::optional<int64_t> end = devicetime::Parse(offer.end);
      if (!end || serverNow >= *end + kDay) continue;
    }
    if (!offer.server.empty()) {
      const std::vector<std::string_view> range = Split(offer.server, '_');
      const std::optional<int64_t> from = range.size() == 2 ? net::ReadInt64(range[0]) : std::nullopt;
      const std::optional<int64_t> to = range.size() == 2 ? net::ReadInt64(range[1]) : std::nullopt;
      if (!from || !to || serverNumber < *from || serverNumber > *to) continue;
    }
    chosen.push_back(&offer);
  }
  // Rows 3 and 8 with sort 1 and row 5 with sort 0 come out as 5, 8, 3.
  std::stable_sort(chosen.begin(), chosen.end(), [](const BoardOffer* a, const BoardOffer* b) {
    return a->sort != b->sort ? a->sort < b->sort : a->row > b->row;
  });
  std::vector<int32_t> rows;
  for (const BoardOffer* offer : chosen) rows.push_back(offer->row);
  return rows;
}

GrowthStep GrowthStepState(bool bought, int64_t power, int64_t need, std::string_view flag) {
  if (!bought) return GrowthStep::Off;
  if (power < need) return GrowthStep::On;
  // The flag is compared as text and matters only once the step is bought and its power reached.
  return flag == "-1" ? GrowthStep::Finish : GrowthStep::Ready;
}

namespace {

// The entries of the claimed text by type: type, then its flags.
struct GrowthEntry {
  // Views into the claimed text, which must stay alive and unchanged while the entries are used.
  std::string_view type;
  std::vector<std::string_view> flags;
};

std::vector<GrowthEntry> GrowthEntries(const std::string& claimed) {
  std::vector<GrowthEntry> entries;
  for (const std::string_view entry : Split(claimed, '&')) {
    const size_t sharp = entry.find('#');
    if (sharp == std::string_view::npos) {
      // An entry without '#' has a type and no flags: "3#0*-1&4" gives type 3 with "0" and "-1",
      // and type 4 with none.
      entries.push_back({entry, {}});
    } else {
      entries.push_back({entry.substr(0, sharp), Split(entry.substr(sharp + 1), '*')});
    }
  }
  return entries;
}

}  // namespace

GrowthNeighbours GrowthNeighboursOf(int32_t tabType, const std::vector<std::pair<int32_t, int64_t>>& rows,
                                    const std::string& claimed, int64_t power) {
  const std::vector<GrowthEntry> entries = GrowthEntries(claimed);
  GrowthNeighbours out;
  int32_t previous = 0;
  for (const auto& [type, stepPower] : rows) {
    // `previous` holds the last type handled, so a run of rows of one type counts once, with its
    // first row's power. This relies on rows of a type standing together.
    if (type == tabType || type == previous) continue;
    bool done = false;
    // With fewer than two entries no type counts as done.
    if (entries.size() >= 2) {
      for (const GrowthEntry& entry : entries) {
        if (net::ReadInt32(entry.type) != type) continue;
        // Done means no flag is "0"; an entry without flags therefore counts as done.
        done = std::none_of(entry.flags.begin(), entry.flags.end(), [](std::string_view f) { return f == "0"; });
        break;
      }
    }
    if (!done) {
      // The last smaller type overwrites earlier ones, while the first larger one is kept. For
      // rows (1,10), (2,20), (3,30), (4,40), claimed "1#0&2#-1", tab 3 and power 50: 1 is open, 2
      // is done, 4 has no entry, so the result is 1 and 4.
      if (type < tabType) out.previous = type;
      if (type > tabType && out.next == 0 && stepPower < power) out.next = type;
    }
    previous = type;
  }
  return out;
}

std::vector<std::string> GrowthFlags(const std::string& claimed, int32_t tabType) {
  if (claimed.size() > 1) {
    for (const GrowthEntry& entry : GrowthEntries(claimed)) {
      if (net::ReadInt32(entry.type) != tabType || entry.flags.empty()) continue;
      // Copied into strings, so the result does not depend on `claimed` living on. From "3#0*-1",
      // type 3 gives "0" and "-1", while type 5 falls through to the whole text as one flag.
      return {entry.flags.begin(), entry.flags.end()};
    }
  }
  return {claimed};
}

KeyAndValue ZeroReturnText(int64_t returnHours, std::string_view dayKey, std::string_view hourKey) {
  // 23 hours stays in hours, 24 becomes 1 day, and 47 is still 1 because the division drops the
  // rest.
  if (returnHours > 23) return {std::string(dayKey), {std::to_string(returnHours / 24)}};
  return {std::string(hourKey), {std::to_string(returnHours)}};
}

}  // namespace packages
