#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The legend dungeon schedule's windows and where a moment falls in them, shared by the
// menu's tiles, the tap on a tile and the red-dot pass. Times are device-clock seconds.
namespace legendmenu {

struct Windows {
  int64_t waitStart = 0, waitEnd = 0, enterStart = 0, enterEnd = 0;
};
// From a '*'-separated schedule entry (dates and "H:M" times); none when a date or a time
// does not read.
std::optional<Windows> WindowsOf(std::string_view entry);

// In the order the menu tests them: the registration window, before it, the entry window,
// before it, and closed.
enum class Phase { registration, beforeRegistration, entry, beforeEntry, closed };
Phase PhaseAt(const Windows& w, int64_t now);

// The training twin of a base kind and the other way round; 0 for kinds 4 to 6.
int32_t Twin(int32_t kind);

}  // namespace legendmenu
