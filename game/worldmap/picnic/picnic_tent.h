#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The reading of a tent's records and the numbers its screen shows.
namespace picnic {

// A tent's Data: the tent number, '.', then the master's and the seats' records, each
// followed by '*'. Only the first '.' cuts, so a '.' inside a record stays in it. `records`
// holds the master and then the seats; the part after the last '*' is not kept.
struct TentData {
  std::string_view tent;
  bool hasDot = false;
  std::vector<std::string_view> records;
};
TentData SplitTentData(std::string_view data);

// A seat record of fewer than two fields or with an empty name is a free seat.
bool SeatTaken(const std::vector<std::string_view>& fields);

// The experience rate in percent: the base (10 for the master, 0 for a seat), the emblem's
// picnic bonus (an emblem "" or "0" is none; an unknown one adds nothing) and the power
// tent's bonus when `tentType` is 1 or more.
int32_t ExpRate(int32_t base, std::string_view emblem, int32_t tentType);

// The power in units of 10,000 that "ExpInfo" shows, at least 1.
int64_t PowerUnits(int64_t power);

// The wait or guard time left: minutes and seconds ("mm:ss"), from one hour up with the
// hours in front ("hh:mm:ss"); zero once the end has passed.
std::string ShortTimeLeft(int64_t endTime, int64_t now);

}  // namespace picnic
