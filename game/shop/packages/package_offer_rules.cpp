/*
 * Turns the server's packed offer texts and a few counters into answers a screen can use. The
 * texts are nested lists cut by separator characters, and a field that does not read is kept apart
 * from a condition that is simply not met, so that only the former is logged. Apart from the price
 * text, which reads a table row, results depend only on the arguments, and the caller passes in
 * the clock and the server number. No state is kept between calls.
 */
#include "game/shop/packages/package_offer_rules.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/ui/ui_text.h"

namespace packageoffers {

namespace {

constexpr int64_t kDay = 86'400;

// The window field "start_end": open at any time with an empty start, else from the start up
// to one day after the end. None when the field cannot be read.
std::optional<bool> WindowHolds(std::string_view window, int64_t now) {
  // The first '_' splits the field, so the start cannot contain one.
  const size_t bar = window.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::string_view start = window.substr(0, bar);
  // Returns before the end is read: with an empty start, whatever follows the '_' has no effect.
  if (start.empty()) return true;
  const std::optional<int64_t> from = devicetime::Parse(start);
  const std::optional<int64_t> to = devicetime::Parse(window.substr(bar + 1));
  if (!from || !to) return std::nullopt;
  // The upper bound is exclusive: with an end at second 1,000,000 the window still holds at
  // 1,086,399 and is closed at 1,086,400.
  return *from <= now && now < *to + kDay;
}

// Both ends count as inside: "3_7" admits 3 and 7 but not 8. An unknown server number gives false
// rather than none, so the entry is dropped without a warning.
std::optional<bool> RangeHolds(std::string_view range, std::optional<int64_t> server) {
  if (range.empty()) return true;
  const size_t bar = range.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::optional<int64_t> from = net::ReadInt64(range.substr(0, bar));
  const std::optional<int64_t> to = net::ReadInt64(range.substr(bar + 1));
  if (!from || !to) return std::nullopt;
  return server && *from <= *server && *server <= *to;
}

}  // namespace

std::string PriceText(int32_t billingRow) {
  using Bill = GameDataManager::billingTemplate_;
  return Util::FormatText(ui::Text("PB_TEXT_PRICEWITHCOMMA"),
                          std::vector{Util::ToPrice(net::Int64Or(GameDataManager::billingTemplate(billingRow, Bill::price)))});
}

std::map<int64_t, int32_t> SpecialEntries(std::string_view setting, std::string_view group, int64_t now,
                                          std::optional<int64_t> serverNumber) {
  std::map<int64_t, int32_t> kept;
  if (setting.empty()) return kept;
  for (std::string_view entry : net::SplitView(setting, '*')) {
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    if (f.size() < 5) {
      eng::log_warning("special package entry '{}': fewer than five fields", entry);
      continue;
    }
    // Tested before the other fields are read, so a page does not warn about another page's
    // unreadable dates or numbers.
    if (f[4] != group) continue;
    const std::optional<int64_t> id = net::ReadInt64(f[0]);
    const std::optional<int32_t> row = net::ReadInt32(f[1]);
    const std::optional<bool> open = WindowHolds(f[2], now);
    const std::optional<bool> admitted = RangeHolds(f[3], serverNumber);
    // These test whether each value could be read, not whether it is true; a closed window passes
    // here and is dropped silently below.
    if (!id || !row || !open || !admitted) {
      eng::log_warning("special package entry '{}' does not read", entry);
      continue;
    }
    // Only entries that pass can overwrite: "7#100#_#1_9#A*7#200#_#1_9#A" on server 5 gives row
    // 200 for id 7, but a later entry that is closed leaves the earlier row in place.
    if (*open && *admitted) kept[*id] = *row;
  }
  return kept;
}

int32_t RemainingRewardDays(std::string_view remainSlot, int32_t firstRow) {
  int32_t remaining = -1;
  const std::string first = std::to_string(firstRow);
  for (std::string_view entry : net::SplitView(remainSlot, '#')) {
    // Compared as text, so "07" does not match row 7. There is no break, which is what lets the
    // last match win; an unreadable day count becomes 0, distinct from the -1 for no match.
    if (net::FieldAt(entry, 0, '*') == first) remaining = net::Int32Or(net::FieldAt(entry, 2, '*'), 0);
  }
  return remaining;
}

int32_t StampedDays(int32_t weeks, int32_t remaining, int32_t week) {
  // Days used up so far, less those of the earlier weeks. With 4 weeks and 20 days left, 8 are
  // used: week 1 gives 8, cut to 7, week 2 gives 1, week 3 gives -6, cut to 0. The 64-bit products
  // keep large week counts from overflowing before the clamp.
  const int64_t days = 7LL * weeks - remaining - 7LL * (week - 1);
  return static_cast<int32_t>(std::clamp<int64_t>(days, 0, 7));
}

bool CouponOfferOpen(int64_t stamps, int64_t nextSpecial) { return stamps > 6 && stamps == nextSpecial; }

// Not the exact opposite of CouponOfferOpen: at 6 stamps with the next special at 6 and nothing
// taken, the cover is off while the offer is still shut.
bool CouponCovered(int64_t stamps, int64_t taken, int64_t nextSpecial) { return taken != 0 || stamps != nextSpecial; }

std::optional<PeriodEventEntry> FindPeriodEvent(std::string_view slot, std::string_view event) {
  for (std::string_view entry : net::SplitView(slot, '&')) {
    if (net::FieldAt(entry, 0, '#') != event) continue;
    // The first matching entry wins. The states are views into `slot`, so its text must outlive
    // the returned entry.
    return PeriodEventEntry{net::SplitView(net::FieldAt(entry, 1, '#'), '*'), net::Int64Or(net::FieldAt(entry, 2, '#'))};
  }
  return std::nullopt;
}

}  // namespace packageoffers
