/*
 * Turns request numbers into names for log lines: a binary search over the constant tables does
 * the lookup, RequestName joins kind and sub-kind, and RequestNameOfHeader feeds it the numbers
 * from a reply header.
 */
#include "game/net/request_kinds.h"

#include <algorithm>

#include "game/data/text_fields.h"

namespace {

template <size_t N>
std::string_view FindName(const std::array<RequestKindName, N>& names, int32_t value) {
  // The lists are in ascending wire order, so a binary search finds a value.
  auto it = std::lower_bound(names.begin(), names.end(), value,
                             [](const RequestKindName& e, int32_t v) { return e.value < v; });
  // The search stops at the first entry not below the value, so a number in a gap lands on a
  // neighbour: 104 stops at 105, and the equality test turns that into the empty name.
  return it != names.end() && it->value == value ? it->name : std::string_view{};
}

}  // namespace

std::string_view PacketTypeName(PACKETTYPE type) {
  return FindName(kPacketTypeNames, static_cast<int32_t>(type));
}

std::string_view TotalpacketTypeName(Totalpacket_type type) {
  return FindName(kTotalpacketTypeNames, static_cast<int32_t>(type));
}

std::string RequestName(PACKETTYPE kind, std::optional<int32_t> sub) {
  std::string name(PacketTypeName(kind));
  if (name.empty()) name = "request kind " + std::to_string(static_cast<int32_t>(kind));
  if (kind != PACKETTYPE::PT_Totalpacket || !sub) return name;
  const std::string_view subName = TotalpacketTypeName(static_cast<Totalpacket_type>(*sub));
  return name + '/' + (subName.empty() ? std::to_string(*sub) : std::string(subName));
}

std::string RequestNameOfHeader(std::string_view header) {
  const std::optional<int32_t> kind = net::ReadBareInt32(net::FieldAt(header, 0, ','));
  if (!kind) return "a reply of no request kind";
  // Field 2 is read for every kind; RequestName ignores it unless the kind is PT_Totalpacket.
  return RequestName(static_cast<PACKETTYPE>(*kind), net::ReadBareInt32(net::FieldAt(header, 2, ',')));
}
