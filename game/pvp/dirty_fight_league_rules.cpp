/*
 * Turns the league's text fields, counts and clock values into what screens show and which
 * requests are sent, and keeps no state between calls. Record text is split and read through the
 * net helpers, and input that does not fit comes back as an empty result, so callers can test for
 * it before they touch a screen. Score products pass through Wrap and day differences through
 * Mod7, which fix the results for large and negative values. A girl's offer yields a challenge
 * kind, a chosen stabbing ticket yields one through TicketKind, and ChallengeRequest maps such
 * kinds to a request for either league.
 */
#include "game/pvp/dirty_fight_league_rules.h"

#include <algorithm>
#include <numeric>

#include "game/net/reply_text.h"
#include "game/ui/time_text.h"
#include "game/data/player/device_time.h"

namespace dirtyfight_league {

namespace {

// A null list holds nothing, so GirlLists may leave any of its pointers unset.
bool Holds(const std::vector<std::string>* list, std::string_view key) {
  return list != nullptr && std::find(list->begin(), list->end(), key) != list->end();
}

// 32-bit products as the client's integers give them: wrapped, never undefined.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// The second step is needed because % keeps the sign of the left side: -3 % 7 is -3, plus 7 is 4.
// For 3 the sum 10 comes back to 3.
int32_t Mod7(int32_t v) { return ((v % 7) + 7) % 7; }

constexpr int64_t kDay = 24 * 60 * 60;

}  // namespace

// "3_ab_12" gives "ab_12" and "3_ab" gives "ab"; any piece after the third is dropped.
std::optional<std::string> TotalUserPart(std::string_view enemyId) {
  const std::vector<std::string_view> parts = net::SplitView(enemyId, '_');
  if (parts.size() < 2) return std::nullopt;
  if (parts.size() >= 3) return std::string(parts[1]) + "_" + std::string(parts[2]);
  return std::string(parts[1]);
}

bool IsOwnId(std::string_view enemyId, std::string_view ownId, bool total) {
  if (!total) return enemyId == ownId;
  const std::optional<std::string> user = TotalUserPart(enemyId);
  return user && *user == ownId;
}

// A label "S12" with id "ab" gives "12_ab"; a label without digits gives "_ab".
std::string TotalRankingKey(std::string_view serverLabel, std::string_view ownId) {
  std::string key;
  for (char c : serverLabel) {
    if (c >= '0' && c <= '9') key += c;
  }
  return key + "_" + std::string(ownId);
}

Offer OfferFor(std::string_view girlKey, const GirlLists& lists, int64_t entryTickets, int64_t infiniteTickets,
               std::string_view screenType) {
  using L = Offer::Look;
  // The complete list is tested before the used list, so a girl in both can be recovered only with
  // an infinite ticket.
  if (Holds(lists.complete, girlKey)) {
    if (infiniteTickets < 1) return {L::finished, "", "", false};
    return {L::red, "PB_TEXT_INFINITERECOVER", "6", false};
  }
  if (Holds(lists.used, girlKey)) {
    if (entryTickets >= 1) return {L::red, "PB_TEXT_RECOVER", "4", false};
    if (infiniteTickets >= 1) return {L::red, "PB_TEXT_INFINITERECOVER", "6", false};
    // Without any ticket the recovery is still offered; the server refuses it.
    return {L::red, "PB_TEXT_RECOVER", "4", false};
  }
  // Only a girl in neither list sends the popup's own screen type as her kind, and only she can
  // carry the double-score mark.
  return {L::gold, "PB_TEXT_SELECT", std::string(screenType), !Holds(lists.usedDoubleScore, girlKey)};
}

std::optional<dirtyfight::ChallengeLists> RecoveryGirls(std::string_view data, std::string& error) {
  dirtyfight::ChallengeLists out;
  for (std::string_view piece : net::SplitView(data, '*')) {
    if (piece.empty()) continue;
    if (piece.find('#') == std::string_view::npos) {
      out.used.emplace_back(piece);
      continue;
    }
    const std::vector<std::string_view> f = net::SplitView(piece, '#');
    const std::optional<int32_t> n = net::ReadInt32(f[1]);
    const std::optional<int32_t> k = f.size() >= 3 ? net::ReadInt32(f[2]) : std::optional<int32_t>(1);
    if (!n || !k) {
      error = "the girl piece \"" + std::string(piece) + "\" holds no number";
      return std::nullopt;
    }
    // "12#3#0" goes to used, "12#3" to complete as k falls back to 1, and "12#2" to double-score.
    // An n of zero or below passes neither test and its piece is dropped: -3 % 2 is -1, not 1.
    if (*n % 2 == 1) {
      (*k < 1 ? out.used : out.complete).emplace_back(f[0]);
    } else if (*n >= 1) {
      out.usedDoubleScore.emplace_back(f[0]);
    }
  }
  return out;
}

std::optional<Totalpacket_type> ChallengeRequest(std::string_view kind, bool total) {
  using T = Totalpacket_type;
  // The three ticket kinds from TicketKind share the start request with the plain kinds; only the
  // recovery kinds "4" and "6" have requests of their own.
  if (kind == "1" || kind == "2" || kind == "3" || kind == "5" || kind == "7") {
    return total ? T::startDirtyChallengePvPTotal : T::startDirtyChallengePvP;
  }
  if (kind == "4") return total ? T::useRecoveryTicketTotal : T::useRecoveryTicket;
  if (kind == "6") return total ? T::useInfiniteTicketTotal : T::useInfiniteTicket;
  return std::nullopt;
}

std::optional<TicketPreview> PreviewOf(int32_t ticket, bool doubleScoreAvailable, bool tripleFlagOn, bool penalty) {
  struct Row {
    int32_t figure, points, penaltyPoints, penaltyTripled;
  };
  // The penalty columns are the full points halved and rounded down after any tripling: ticket 2
  // gives 5 / 2 = 2 and 15 / 2 = 7. Tripling the already halved 2 would give 6, hence the separate
  // column.
  static constexpr Row kRows[] = {{2, 2, 1, 3}, {2, 5, 2, 7}, {20, 50, 25, 75}};
  if (ticket < 1 || ticket > 3) return std::nullopt;
  const Row& r = kRows[ticket - 1];
  const bool tripled = doubleScoreAvailable && tripleFlagOn;
  TicketPreview out;
  // The figure triples on the available double score alone, while the points also need the triple
  // flag. Ticket 3 without that flag shows figure 60 and points 50.
  out.figure = doubleScoreAvailable ? r.figure * 3 : r.figure;
  if (penalty) {
    out.points = tripled ? r.penaltyTripled : r.penaltyPoints;
  } else {
    out.points = tripled ? r.points * 3 : r.points;
  }
  return out;
}

std::string_view TicketKind(int32_t ticket) {
  switch (ticket) {
    case 1:
      return "3";
    case 2:
      return "5";
    case 3:
      return "7";
    default:
      return "";
  }
}

// States not listed, "0" and the empty text among them, fall to the free-fight key.
std::string_view AttackNameKey(std::string_view s) {
  if (s == "1" || s == "2") return "GM_CHALLENGE";
  if (s == "3") return "GM_ATTACK";
  if (s == "5") return "GM_BIGATTACK";
  if (s == "7") return "GM_BIGHUGEATTACK";
  return "GM_FREEFIGHT";
}

bool MultipliesFirstLayout(std::string_view s) { return s == "3" || s == "5" || s == "7"; }

bool MultipliesSecondLayout(std::string_view s) { return s == "1" || s == "2" || MultipliesFirstLayout(s); }

int32_t EntryScore(const ScoreInputs& in) {
  const std::string_view s = in.stabbingState;
  const int64_t w = in.winCount;
  // The first layout ignores the triple factor and the penalty; a state without a multiplier shows
  // the win count itself.
  if (!in.secondLayout) {
    if (s == "3") return Wrap(w * 2);
    if (s == "5") return Wrap(w * 5);
    if (s == "7") return Wrap(w * in.hyperValue2);
    return in.winCount;
  }
  const int64_t m = in.tripled ? 3 : 1;
  int32_t score = in.winCount;
  if (s == "1" || s == "2") {
    score = Wrap(m * w);
  } else if (s == "3") {
    score = Wrap(Wrap(m * w) * int64_t{2});
  } else if (s == "5") {
    score = Wrap(Wrap(m * w) * int64_t{5});
  } else if (s == "7") {
    // Wrapping between the two steps keeps the next product one of two 32-bit values, which fits
    // 64 bits; w * 3 * hyperValue2 in one go could overflow them.
    score = Wrap(Wrap(w * m) * int64_t{in.hyperValue2});
  }
  // The cut halves the score, but state "5" swaps its factor 5 for 2. With 4 wins tripled, state
  // "5" drops from 60 to 12 * 2 = 24, and state "3" from 24 to 12.
  if (in.attackCount >= in.threshold && s != "0" && s != "1" && s != "2") {
    score = s == "5" ? Wrap(Wrap(m * w) * int64_t{2}) : score / 2;
  }
  return score;
}

std::string CountdownText(int64_t remainingSeconds) {
  if (remainingSeconds < 60 * 60) return timetext::Format(remainingSeconds, timetext::Form::shortForm);
  return timetext::Format(remainingSeconds, timetext::Form::padded);
}

std::pair<std::string, std::string> TotalEntryDates(std::string_view enterDays, int64_t now) {
  // The added 1 puts today on the same 1-7 scale as the entry days.
  const int32_t t = timetext::Weekday(now) + 1;
  const int64_t today = timetext::StartOfDay(now);
  const auto date = [today](int32_t days) { return devicetime::DateText(today + days * kDay); };
  const auto day = [](std::string_view text) -> std::optional<int32_t> {
    const std::optional<int32_t> d = net::ReadInt32(text);
    if (!d || *d < 1 || *d > 7) return std::nullopt;
    return d;
  };
  if (enterDays.find('#') == std::string_view::npos) {
    const std::optional<int32_t> d = day(enterDays);
    if (!d) return {};
    // A day already past this week means next week's: entry day 2 seen on day 5 is Mod7(-3) = 4
    // days ahead.
    const int32_t ahead = *d == t ? 0 : Mod7(*d - t);
    return {date(ahead), date(ahead)};
  }
  const std::vector<std::string_view> pieces = net::SplitView(enterDays, '#');
  const std::optional<int32_t> s = day(pieces.front()), e = day(pieces.back());
  if (!s || !e) return {};
  // Both differences are taken modulo 7 so that a window may cross the week's end. "6#1" has
  // length 2. On day 7 it is 1 day in, so the dates run from yesterday to tomorrow; on day 3, into
  // is 4 and beyond the length, so the next window starts in 3 days.
  const int32_t length = Mod7(*e - *s);
  const int32_t into = Mod7(t - *s);
  const int32_t first = into <= length ? -into : Mod7(*s - t);
  return {date(first), date(first + length)};
}

// The result holds indexes into `counts`, not counts: {3, 5, 3} gives {1, 2, 0}. Comparing the
// indexes on a tie leaves no two members equal, so the order is fixed although std::sort is not
// stable.
std::vector<size_t> MemberOrder(const std::vector<int64_t>& counts) {
  std::vector<size_t> order(counts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&counts](size_t a, size_t b) {
    if (counts[a] != counts[b]) return counts[a] > counts[b];
    return a > b;
  });
  return order;
}

}  // namespace dirtyfight_league
