#include "game/net/request_kinds.h"

#include <algorithm>

namespace {

template <size_t N>
std::string_view FindName(const std::array<RequestKindName, N>& names, int32_t value) {
  // The lists are in ascending wire order, so a binary search finds a value.
  auto it = std::lower_bound(names.begin(), names.end(), value,
                             [](const RequestKindName& e, int32_t v) { return e.value < v; });
  return it != names.end() && it->value == value ? it->name : std::string_view{};
}

}  // namespace

std::string_view PacketTypeName(PACKETTYPE type) {
  return FindName(kPacketTypeNames, static_cast<int32_t>(type));
}

std::string_view TotalpacketTypeName(Totalpacket_type type) {
  return FindName(kTotalpacketTypeNames, static_cast<int32_t>(type));
}
