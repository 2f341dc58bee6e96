#pragma once

#include <cstdint>

namespace pvpseries {

// What a series of `fights` (5 or 10) costs in the pay goods beyond the free fights; a
// ten-fight series at a multiple of 2 or more is that many tens of fights.
int64_t SeriesCost(int32_t fights, int32_t multiple, int64_t price, int64_t free);

}  // namespace pvpseries
