#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/text_fields.h"

// How a whole body went: every record applied; every record applied but one or more ended
// their own work early; or failed at a record (the records before it stay applied; neither
// the rest, nor the header, nor the one-shot hook of that reply are applied).
enum class ReplyBodyResult { completed, endedEarly, failed };

// Pure readers of the reply texts the transport and the game stage receive. They never
// throw and never read past the text; a missing part or field reads as empty.
namespace net {

// The reply text: the body up to its first carriage return.
std::string_view CutAtCarriageReturn(std::string_view body);

// The reply split: the header is the text before the first '|', the body the part after
// it up to the next '|' (empty when there is none).
struct ReplyParts {
  std::string_view header;
  std::string_view body;
};
ReplyParts SplitReply(std::string_view reply);

// The request kind of a reply (field 0 of its header), when it is a number.
std::optional<int> ReplyKind(std::string_view reply);

// The ban record of a reply whose header kind is 49; none for any other reply.
struct BanRecord {
  std::string code;
  std::string title;
  std::string message;
  std::vector<std::string> args;
};
std::optional<BanRecord> ReadBanRecord(std::string_view reply);

// Puts args[i] in place of "{i}". A placeholder without an argument, a stray brace or
// anything that is not a placeholder is shown as it stands; "{{" and "}}" are single
// braces. Never throws.
std::string FormatTolerant(std::string_view pattern, std::span<const std::string> args);

// Whether the text holds a control byte (below 0x20), which has no place in a reply: the
// server writes text, and a carriage return ends the reply before it is split. Tabs and
// newlines pass, as a player's text may hold them. The first pass only finds the lowest byte,
// which the compiler turns into one vector instruction for every 16 bytes, so a sound body
// costs a small part of its records' work; a text with a byte below 0x20 is read again.
inline bool HoldsControlByte(std::string_view text) {
  const auto* const p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  unsigned char lowest = 0xff;
  for (std::size_t i = 0; i < n; ++i) lowest = p[i] < lowest ? p[i] : lowest;
  if (lowest >= 0x20) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] < 0x20 && p[i] != '\t' && p[i] != '\n') return true;
  }
  return false;
}

// One DNS label: 1 to 63 letters, digits and '-', not starting or ending with '-'.
bool IsDnsLabel(std::string_view text);

}  // namespace net
