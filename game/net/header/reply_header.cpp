/*
 * Reads the positional fields of a split reply header as text, a number or a truth value, where a
 * missing or malformed field gives the empty text or none. `NumberField` fetches its text through
 * `field`, so a position past the end counts as no number, and its warning quotes the whole header
 * through `Describe`.
 */
#include "game/net/header/reply_header.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/data/text_fields.h"

const std::string& ReplyHeader::field(std::size_t position) const {
  static const std::string empty;
  return position < fields.size() ? fields[position] : empty;
}

// Fields "5,True,7,,3,," give "True|7||3": the trailing blanks go, while the blank in the middle
// stays so that positions can still be counted.
std::string ReplyHeader::Describe() const {
  std::size_t last = fields.size();
  while (last > 2 && fields[last - 1].empty()) --last;
  std::string out = success ? "True" : "False";
  for (std::size_t i = 2; i < last; ++i) {
    out += '|';
    out += fields[i];
  }
  return out;
}

namespace net::header {

std::optional<int32_t> NumberField(const ReplyHeader& header, std::size_t position, std::string_view case_name,
                                   std::string_view skipped) {
  const std::string& text = header.field(position);
  const std::optional<int32_t> number = ReadInt32(text);
  if (!number) {
    eng::log_warning("GameManager::{}: field {} \"{}\" is not a number; {}: {}", case_name, position,
                     text.substr(0, 40), skipped, header.Describe());
  }
  return number;
}

std::optional<bool> ParseTruth(std::string_view text) {
  auto equals = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // Folds only ASCII letters, so the result does not depend on the locale.
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  return std::nullopt;
}

}  // namespace net::header
