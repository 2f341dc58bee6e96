#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/net/request_kinds.h"

// The dirty-fight league's rules outside the duel: what a girl of the select popup offers,
// which request a challenge kind sends, whose id is the player's own, the points a stabbing
// ticket previews, the score a history or news row shows, the count-down text, the entry
// window's dates and the entry screen's member order. Plain functions of their inputs.
namespace dirtyfight_league {

// The user part of a cross-server id ("server_user", the user id may hold one '_'): pieces
// 1 and 2 joined by '_' with three or more pieces, piece 1 with two; none without a '_'.
std::optional<std::string> TotalUserPart(std::string_view enemyId);
// Whether `enemyId` names the player `ownId`: equality in the server league, the user part
// in the cross-server league (an id without '_' is not the player's own).
bool IsOwnId(std::string_view enemyId, std::string_view ownId, bool total);
// The player's key in the cross-server ranking: the digits of the server label, '_', the id.
std::string TotalRankingKey(std::string_view serverLabel, std::string_view ownId);

// What one of the player's girls offers in the girl-select popup.
struct Offer {
  enum class Look { finished, red, gold };
  Look look = Look::gold;
  std::string labelKey;  // empty for a finished girl
  std::string kind;      // the challenge kind it sends
  bool doubleScoreMark = false;
};
struct GirlLists {
  const std::vector<std::string>* used = nullptr;
  const std::vector<std::string>* complete = nullptr;
  const std::vector<std::string>* usedDoubleScore = nullptr;
};
Offer OfferFor(std::string_view girlKey, const GirlLists& lists, int64_t entryTickets, int64_t infiniteTickets,
               std::string_view screenType);

// The girl pieces of a ticket-recovery record ('*'-joined): a key alone is used; key#n#k
// (k is 1 when left out) goes with an odd n to the used list (k below 1) or the complete
// list, with any other n of 1 or more to the double-score list. None, with `error` naming
// the piece, when n or k is no number.
std::optional<dirtyfight::ChallengeLists> RecoveryGirls(std::string_view data, std::string& error);

// The request of challenge kind `kind`; none for a kind outside the table.
std::optional<Totalpacket_type> ChallengeRequest(std::string_view kind, bool total);

// The stabbing-ticket preview of ticket 1 to 3: figure {1} and points {3}. None outside 1-3.
struct TicketPreview {
  int32_t figure = 0;
  int32_t points = 0;
};
std::optional<TicketPreview> PreviewOf(int32_t ticket, bool doubleScoreAvailable, bool tripleFlagOn, bool penalty);
// The challenge kind a chosen ticket turns into ("3", "5", "7"); empty for none chosen.
std::string_view TicketKind(int32_t ticket);

// The text key of an attack kind.
std::string_view AttackNameKey(std::string_view stabbingState);

// The score of a history or news row. First layout: the state's multiplier of the win
// count; second layout: with the triple factor and the penalty cut. Products are 32-bit and
// wrap as the server's client arithmetic does.
struct ScoreInputs {
  bool secondLayout = false;
  std::string_view stabbingState;
  int32_t winCount = 0;
  bool tripled = false;  // the double flag is on and the entry's double score is "1"
  int32_t attackCount = 0;
  int32_t threshold = 0;
  int32_t hyperValue2 = 0;
};
int32_t EntryScore(const ScoreInputs& in);
// Whether a state multiplies the win count in the first layout ("3", "5", "7").
bool MultipliesFirstLayout(std::string_view stabbingState);
// Whether a state has a formula in the second layout ("1", "2", "3", "5", "7").
bool MultipliesSecondLayout(std::string_view stabbingState);

// The count-down of a main screen: minutes and seconds below one hour, whole hours in front
// from one hour up, and zero once the end has passed.
std::string CountdownText(int64_t remainingSeconds);

// The first and last date ("yyyy-MM-dd") of the cross-server entry window for the entry
// days `enterDays` (one day number 1-7, or '#'-joined of which the first and last count),
// seen at `now` (device clock seconds); both empty when the days are no day numbers.
std::pair<std::string, std::string> TotalEntryDates(std::string_view enterDays, int64_t now);

// The entry screen's member order by defence count, highest first; of equal counts the
// later member first.
std::vector<size_t> MemberOrder(const std::vector<int64_t>& defenceCounts);

}  // namespace dirtyfight_league
