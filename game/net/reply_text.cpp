/*
 * Cuts reply texts into parts by separator and fills message patterns. A raw body is cut at its
 * carriage return first, then split or searched for a ban record. CutAtCarriageReturn and
 * SplitReply return views, so the reply text must outlive them; BanRecord and FormatTolerant hold
 * copies.
 */
#include "game/net/reply_text.h"

#include "game/data/util_codec.h"

namespace net {

std::string_view CutAtCarriageReturn(std::string_view body) {
  const size_t at = body.find('\r');
  return at == std::string_view::npos ? body : body.substr(0, at);
}

ReplyParts SplitReply(std::string_view reply) {
  const size_t bar = reply.find('|');
  if (bar == std::string_view::npos) return {reply, {}};
  // A third part is dropped: "40,0,296|a|b" gives the body "a".
  return {reply.substr(0, bar), FieldAt(reply.substr(bar + 1), 0, '|')};
}

std::optional<int> ReplyKind(std::string_view reply) { return ReadInt32(FieldAt(FieldAt(reply, 0, '|'), 0, ',')); }

std::optional<BanRecord> ReadBanRecord(std::string_view reply) {
  // A header without a number gives an empty optional, which also differs from 49, so it is turned
  // away here.
  if (reply.empty() || ReplyKind(reply) != 49) return std::nullopt;
  // Separators nest from the outside in: '|' parts, '$' records, ',' fields, '#' list entries, '*'
  // arguments. Only the first record is read.
  const std::string_view record = FieldAt(FieldAt(reply, 1, '|'), 0, '$');
  BanRecord ban;
  ban.code = FieldAt(record, 0, ',');
  ban.title = FieldAt(record, 1, ',');
  const std::string_view list = FieldAt(record, 2, ',');
  ban.message = FieldAt(list, 3, '#');
  const std::string_view args = FieldAt(list, 4, '#');
  if (!args.empty()) {
    for (std::string_view arg : SplitView(args, '*')) ban.args.emplace_back(arg);
  }
  return ban;
}

std::string FormatTolerant(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and not as an
    // argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const size_t close = pattern.find('}', i + 1);
      int32_t index = -1;
      // Only digits may stand between the braces, so "{-1}" or "{name}" falls through and is
      // copied one character at a time.
      if (close != std::string_view::npos &&
          pattern.substr(i + 1, close - i - 1).find_first_not_of("0123456789") == std::string_view::npos &&
          codec::ParseInt32(pattern.substr(i + 1, close - i - 1), index) && index >= 0 &&
          static_cast<size_t>(index) < args.size()) {
        // The argument goes straight to the output and is not scanned again, so braces inside it
        // stay as they are.
        out += args[static_cast<size_t>(index)];
        i = close + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

bool IsDnsLabel(std::string_view text) {
  if (text.empty() || text.size() > 63 || text.front() == '-' || text.back() == '-') return false;
  for (char c : text) {
    // A dot fails the test, so text that passes cannot spread over two labels of an address.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace net
