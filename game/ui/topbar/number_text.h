#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace topbar {

// Number texts in the fixed formats of the game, never in the machine's locale: "N<d>"
// is ',' between groups of three and d decimals ('.'), rounded half away from zero; the
// empty format is plain digits (doubles in the shortest round-trip form). Any other format
// is treated as empty.
std::string FormatNumber(int64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

}  // namespace topbar
