/*
 * Pins down the league's rules as plain functions, without a stage or a screen: what a girl
 * offers, which request a challenge kind sends, whose id counts as the player's own, and how
 * scores, countdowns, entry days and member order come out. Most tests walk a table of cases and
 * trace each by name. The screen tests build on the same results, so a changed number here also
 * changes labels and bindings there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_rules.h"
#include "game/data/player/device_time.h"
#include "game/pvp/dirty_fight_league_rules.h"

namespace {

namespace rules = dirtyfight_league;
using Look = rules::Offer::Look;
using T = Totalpacket_type;
using Keys = std::vector<std::string>;

// The complete list is asked before the used one: key 4 stands in both and is finished even with
// five entry tickets. Only an infinite ticket reopens a complete girl, as kind 6. For a used girl
// the entry ticket comes first, so with one of each the kind is 4.
TEST(DirtyFightLeagueRules, EachGirlOffersWhatHerListsAndTheTicketsAllow) {
  const Keys used{"2", "4"}, complete{"3", "4"}, spent{"5"};
  // The lists are handed over by address, so the three vectors have to outlive the OfferFor calls
  // below.
  const rules::GirlLists lists{&used, &complete, &spent};
  struct Case {
    const char* name;
    const char* key;
    int64_t entry, infinite;
    Look look;
    const char* label;
    const char* kind;
    bool doubleMark;
  } cases[] = {
      {"complete without infinite tickets", "3", 5, 0, Look::finished, "", "", false},
      {"complete with an infinite ticket", "3", 0, 1, Look::red, "PB_TEXT_INFINITERECOVER", "6", false},
      {"in both lists counts as complete", "4", 5, 0, Look::finished, "", "", false},
      {"used with an entry ticket", "2", 1, 1, Look::red, "PB_TEXT_RECOVER", "4", false},
      {"used with an infinite ticket only", "2", 0, 1, Look::red, "PB_TEXT_INFINITERECOVER", "6", false},
      {"used without any ticket still offers the recovery", "2", 0, 0, Look::red, "PB_TEXT_RECOVER", "4", false},
      {"fresh with her double score", "1", 0, 0, Look::gold, "PB_TEXT_SELECT", "2", true},
      {"fresh with her double score spent", "5", 0, 0, Look::gold, "PB_TEXT_SELECT", "2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last argument is the kind the player asked for. A fresh girl gives it back unchanged,
    // while a used or complete one replaces it or leaves it empty.
    const rules::Offer offer = rules::OfferFor(c.key, lists, c.entry, c.infinite, "2");
    EXPECT_EQ(offer.look, c.look);
    EXPECT_EQ(offer.labelKey, c.label);
    EXPECT_EQ(offer.kind, c.kind);
    EXPECT_EQ(offer.doubleScoreMark, c.doubleMark);
  }
}

// The odd kinds 1, 3, 5 and 7 and kind 2 share one request, since the kind itself travels in the
// request's data. Kinds 4 and 6 spend a ticket and have requests of their own. A kind outside
// these gives nullopt, which lets the caller send nothing.
TEST(DirtyFightLeagueRules, TheChallengeKindPicksTheRequestOfItsLeague) {
  struct Case {
    const char* kind;
    std::optional<T> server, total;
  } cases[] = {
      {"1", T::startDirtyChallengePvP, T::startDirtyChallengePvPTotal},
      {"2", T::startDirtyChallengePvP, T::startDirtyChallengePvPTotal},
      {"3", T::startDirtyChallengePvP, T::startDirtyChallengePvPTotal},
      {"5", T::startDirtyChallengePvP, T::startDirtyChallengePvPTotal},
      {"7", T::startDirtyChallengePvP, T::startDirtyChallengePvPTotal},
      {"4", T::useRecoveryTicket, T::useRecoveryTicketTotal},
      {"6", T::useInfiniteTicket, T::useInfiniteTicketTotal},
      {"8", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(rules::ChallengeRequest(c.kind, false), c.server);
    EXPECT_EQ(rules::ChallengeRequest(c.kind, true), c.total);
  }
}

// In the cross-server league the text up to the first '_' is a server label and the rest must
// equal the own id whole: "3_ab" is "ab", but "3_ab_cd" is "ab_cd" and so another user. In the
// server's own league the id is compared as it stands, label and all.
TEST(DirtyFightLeagueRules, TheOwnIdIsReadAfterTheServerLabelInTheCrossServerLeague) {
  struct Case {
    const char* id;
    bool total;
    bool own;
  } cases[] = {
      {"ab", false, true},        {"3_ab", false, false},    {"3_ab", true, true},
      {"3_ab_cd", true, false},   {"ab", true, false},
      {"3_cd", true, false},      {"7_ab_x", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.total ? " total" : " server"));
    EXPECT_EQ(rules::IsOwnId(c.id, "ab", c.total), c.own);
  }
  // An id of three pieces compares its second and third joined by '_'.
  EXPECT_TRUE(rules::IsOwnId("3_ab_cd", "ab_cd", true));
  EXPECT_EQ(rules::TotalUserPart("3_ab_cd"), "ab_cd");
  EXPECT_EQ(rules::TotalUserPart("3_ab"), "ab");
  // Without a '_' there is no user part, and so no own id (the server sends none such).
  EXPECT_EQ(rules::TotalUserPart("ab"), std::nullopt);
  // The server id loses its leading letter here, so "S12" and "u7" make "12_u7", the same form as
  // the keys in the ranking lines.
  EXPECT_EQ(rules::TotalRankingKey("S12", "u7"), "12_u7");
}

// An available double score triples the figure by itself, but the points only together with the
// triple flag. The penalty then halves the points in whole numbers and leaves the figure alone:
// ticket 2 gives 5 x 3 = 15, halved to 7, beside a figure of 2 x 3 = 6.
TEST(DirtyFightLeagueRules, TheTicketPreviewFollowsTheDoubleScoreTheTripleFlagAndThePenalty) {
  struct Case {
    int32_t ticket;
    bool doubleAvailable, triple, penalty;
    int32_t figure, points;
  } cases[] = {
      {1, false, false, false, 2, 2},   {1, true, false, false, 6, 2},    {1, true, true, false, 6, 6},
      {1, false, true, false, 2, 2},    {1, true, true, true, 6, 3},      {1, false, false, true, 2, 1},
      {2, false, false, false, 2, 5},   {2, true, true, false, 6, 15},    {2, true, true, true, 6, 7},
      {2, false, false, true, 2, 2},    {3, false, false, false, 20, 50}, {3, true, true, false, 60, 150},
      {3, true, true, true, 60, 75},    {3, true, false, true, 60, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ticket << " double " << c.doubleAvailable << " triple " << c.triple
                                    << " penalty " << c.penalty);
    const auto preview = rules::PreviewOf(c.ticket, c.doubleAvailable, c.triple, c.penalty);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->figure, c.figure);
    EXPECT_EQ(preview->points, c.points);
  }
  // Tickets run from 1 to 3, and a number on either side gives no preview rather than a zero one.
  EXPECT_FALSE(rules::PreviewOf(0, true, true, true).has_value());
  EXPECT_FALSE(rules::PreviewOf(4, true, true, true).has_value());
  EXPECT_EQ(rules::TicketKind(1), "3");
  EXPECT_EQ(rules::TicketKind(2), "5");
  EXPECT_EQ(rules::TicketKind(3), "7");
  EXPECT_EQ(rules::TicketKind(0), "");
}

// The score is the win count times 2, 5 or the hyper value for states 3, 5 and 7. The second
// layout can triple it, and at the threshold it halves the multiplier before the product: a big
// stab of 10 gives 10 x 3 x (5 / 2 = 2) = 60, not 75. A free fight has no multiplier to halve, so
// its count is cut instead, 7 to 3.
TEST(DirtyFightLeagueRules, OneScoreTableServesTheHistoryAndTheNews) {
  struct Case {
    const char* name;
    bool second;
    const char* state;
    int32_t w;
    bool tripled;
    int32_t attacks, threshold;
    int32_t score;
  } cases[] = {
      {"first layout stab", false, "3", 4, false, 0, 0, 8},
      {"first layout big stab", false, "5", 4, false, 0, 0, 20},
      {"first layout hyper stab", false, "7", 4, false, 0, 0, 40},
      {"first layout free fight", false, "9", 4, false, 0, 0, 4},
      {"first layout is never cut", false, "3", 4, false, 99, 5, 8},
      {"second layout tripled stab", true, "3", 4, true, 0, 5, 24},
      {"second layout tripled stab at the threshold", true, "3", 4, true, 5, 5, 12},
      {"second layout big stab at the threshold", true, "5", 4, true, 5, 5, 24},
      {"second layout challenge is never cut", true, "1", 4, true, 5, 5, 12},
      {"second layout revenge", true, "2", 4, false, 9, 5, 4},
      {"second layout big stab below the threshold", true, "5", 10, true, 4, 5, 150},
      {"second layout big stab at the threshold, tripled", true, "5", 10, true, 5, 5, 60},
      {"second layout plain stab at the threshold", true, "3", 7, false, 5, 5, 7},
      {"second layout free fight halved", true, "9", 7, false, 5, 5, 3},
      {"second layout hyper stab tripled", true, "7", 2, true, 0, 5, 60},
      {"second layout state 0 is never cut", true, "0", 7, false, 9, 5, 7},
      {"a product past 32 bits wraps", true, "1", 1'000'000'000, true, 0, 5, -1'294'967'296},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules::ScoreInputs in;
    in.secondLayout = c.second;
    in.stabbingState = c.state;
    in.winCount = c.w;
    in.tripled = c.tripled;
    in.attackCount = c.attacks;
    in.threshold = c.threshold;
    // The multiplier of state 7, so the first layout's hyper stab of 4 scores 4 x 10 = 40.
    in.hyperValue2 = 10;
    EXPECT_EQ(rules::EntryScore(in), c.score);
  }
  EXPECT_EQ(rules::AttackNameKey("1"), "GM_CHALLENGE");
  EXPECT_EQ(rules::AttackNameKey("2"), "GM_CHALLENGE");
  EXPECT_EQ(rules::AttackNameKey("3"), "GM_ATTACK");
  EXPECT_EQ(rules::AttackNameKey("5"), "GM_BIGATTACK");
  EXPECT_EQ(rules::AttackNameKey("7"), "GM_BIGHUGEATTACK");
  EXPECT_EQ(rules::AttackNameKey("9"), "GM_FREEFIGHT");
}

// Below one hour the text has two parts, from 3600 seconds on three: 3599 gives "59:59" and 3900
// gives "01:05:00". A time already past reads as zero, so a late tick shows no minus sign.
TEST(DirtyFightLeagueRules, TheCountDownShowsHoursFromOneHourAndStopsAtZero) {
  EXPECT_EQ(rules::CountdownText(90), "01:30");
  EXPECT_EQ(rules::CountdownText(59 * 60 + 59), "59:59");
  EXPECT_EQ(rules::CountdownText(65 * 60), "01:05:00");
  EXPECT_EQ(rules::CountdownText(3600 + 5 * 60 + 9), "01:05:09");
  EXPECT_EQ(rules::CountdownText(0), "00:00");
  EXPECT_EQ(rules::CountdownText(-5), "00:00");
}

// Days count from 1 for Sunday to 7 for Saturday, and only the first and last of the list matter.
// A window that is running keeps its past first day, so "7#1" on Sunday the 27th starts on the
// 26th. Otherwise the next one is taken: on Tuesday the 29th it starts on January 2. A day outside
// 1 to 7, or no number, gives two empty texts.
TEST(DirtyFightLeagueRules, TheEntryWindowRunsFromItsFirstToItsLastDay) {
  // 2026-12-26 is a Saturday.
  const auto at = [](unsigned day) { return devicetime::FromCivil(2026, 12, day, 15, 30); };
  struct Case {
    const char* days;
    unsigned today;
    const char* first;
    const char* last;
  } cases[] = {
      {"7#1", 26, "2026-12-26", "2026-12-27"},  // Saturday: today and tomorrow
      {"7#1", 27, "2026-12-26", "2026-12-27"},  // Sunday: yesterday and today
      {"7#1", 29, "2027-01-02", "2027-01-03"},  // Tuesday: the coming weekend
      {"2#4", 30, "2026-12-28", "2026-12-30"},  // Wednesday: this Monday and today
      {"2#4", 25, "2026-12-28", "2026-12-30"},  // Friday: the next Monday to Wednesday
      {"2#3#4", 25, "2026-12-28", "2026-12-30"},  // the middle day does not count
      {"6#2", 27, "2026-12-25", "2026-12-28"},  // Sunday: the past Friday to the coming Monday
      {"6#2", 30, "2027-01-01", "2027-01-04"},  // Wednesday: the coming Friday to Monday
      {"5", 31, "2026-12-31", "2026-12-31"},    // a single day that is today (Thursday)
      {"3", 25, "2026-12-29", "2026-12-29"},    // Tuesday seen on a Friday
      {"x", 25, "", ""},
      {"8#1", 25, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.days) + " on the " + std::to_string(c.today));
    const auto [first, last] = rules::TotalEntryDates(c.days, at(c.today));
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

// The result holds positions in the input, highest count first. For 5, 7, 5 the 7 at position 1
// leads, and of the equal fives position 2 comes before position 0.
TEST(DirtyFightLeagueRules, MembersGoByDefenceCountTheLaterFirstOnTies) {
  EXPECT_EQ(rules::MemberOrder({5, 7, 5}), (std::vector<size_t>{1, 2, 0}));
  // Far more than a hundred equal counts keep their reversed order (a key of count x 100
  // raised per collision would run into the next count).
  std::vector<int64_t> counts(150, 1);
  // The single count of 2 sits at position 150 and has to lead. The 150 ones follow from position
  // 149 down to 0.
  counts.push_back(2);
  const std::vector<size_t> order = rules::MemberOrder(counts);
  EXPECT_EQ(order.front(), 150u);
  EXPECT_EQ(order[1], 149u);
  EXPECT_EQ(order.back(), 0u);
  EXPECT_TRUE(rules::MemberOrder({}).empty());
}

// Both texts part girls with '*' and fields with '#', yet a piece left short is read differently
// by each, so the two readers cannot stand in for one another: "16#1" is used in the first and
// "34#1" is complete in the second. A 0 after the key puts the girl in no list.
TEST(DirtyFightLeagueRules, TheTwoGirlPieceReadingsKeepTheirDefaults) {
  // The main screen's list: b defaults to 0, so "key#1" is used.
  const dirtyfight::ChallengeLists main = dirtyfight::ClassifyChallenges("11#1#0*12#1#1*13#2*14#0*15*16#1");
  EXPECT_EQ(main.used, (Keys{"11", "15", "16"}));
  EXPECT_EQ(main.complete, (Keys{"12"}));
  EXPECT_EQ(main.usedDoubleScore, (Keys{"13"}));
  // The recovery record's: k defaults to 1, so "key#1" is complete.
  std::string error;
  const auto recovery = rules::RecoveryGirls("12*34#1*56#3#0*78#2*90#0*", error);
  ASSERT_TRUE(recovery.has_value()) << error;
  EXPECT_EQ(recovery->used, (Keys{"12", "56"}));
  EXPECT_EQ(recovery->complete, (Keys{"34"}));
  EXPECT_EQ(recovery->usedDoubleScore, (Keys{"78"}));
  // A state that is no number refuses the whole record, and the error quotes the piece so that it
  // can be found in a long reply.
  EXPECT_FALSE(rules::RecoveryGirls("12#x", error).has_value());
  EXPECT_NE(error.find("12#x"), std::string::npos);
}

}  // namespace
