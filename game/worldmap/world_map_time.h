#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The clock and the day names the world map's spots and count-downs share.
namespace worldmap {

// The server's clock in whole seconds: the device clock minus the controller's gap to the
// server (the gap is zero until the first time check).
int64_t ServerNow();

// The text of a day number, 1 Sunday to 7 Saturday; empty for any other number or text.
std::string DayName(int32_t day);
std::string DayName(const std::string& day);

}  // namespace worldmap
