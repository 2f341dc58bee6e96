#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the dimension crack's lobby that follow the calendar. Times are device clock
// seconds (local civil time counted like Unix time).
namespace cracklobby {

// Since this moment the Monday, Wednesday and Friday cracks run for two days.
int64_t TwoDayRotationStart();

// The term label: which of the labels "1" (the dates) and "2" (the old fixed text) shows,
// and its text.
struct Term {
  bool datesLabel = true;
  std::string text;
};
Term TermAt(int64_t now);

// The text key and the seconds left to the end of the term at `now`.
struct CountDown {
  const char* key = "";
  int64_t left = 0;
};
CountDown CountDownAt(int64_t now);
// "time": the key's text with {0} = the time left as "hh:mm:ss".
std::string CountDownText(int64_t now);

// A reward band's rank: "4" FROM "10" RANK, or "1" RANK for a single rank.
std::string BandRankText(std::string_view startRank, std::string_view endRank);

}  // namespace cracklobby
