#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One reply header split at ',' into its positional fields, with the request kind and the
// success flag already read. A position past the end reads as the empty text.
struct ReplyHeader {
  std::string text;                 // the whole header as received
  std::vector<std::string> fields;  // at least ten, padded with empty texts
  int32_t kind = 0;                 // field 0
  bool success = false;             // field 1

  const std::string& field(std::size_t position) const;
  // "True|f2|f3|..." without the empty trailing fields, for seam lines and test output.
  std::string Describe() const;
};

namespace net::header {

// "True" or "False" in any case; anything else gives none.
std::optional<bool> ParseTruth(std::string_view text);

// Field `position` of `header` as a 32-bit number (the wire form). None, after a warning
// naming the case, the field and `skipped` (what does not happen), when it is no number.
std::optional<int32_t> NumberField(const ReplyHeader& header, std::size_t position, std::string_view case_name,
                                   std::string_view skipped);

}  // namespace net::header
