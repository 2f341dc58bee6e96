#pragma once

#include <cstdint>
#include <string>

// The numbers the picnic's main page and its clocks share.
namespace picnic {

// "{server}_{user}_LastPincicPage", the page last chosen; the stored page, 1 when none is.
std::string PageKey();
int32_t StoredPage();
// The system row's tent count divided by 10, rounded down (0 when the row is unreadable).
int32_t PageCount();
// The card slot of a tent on its page: tent 1 -> 0 ... tent 10 -> 9, tent 11 -> 0.
int32_t CardSlot(int32_t tentIndex);
// The hours of the day, minutes and seconds left until `endTime`, two digits each; zero
// once the end has passed.
std::string TimeLeft(int64_t endTime, int64_t now);

}  // namespace picnic
