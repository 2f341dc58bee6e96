/*
 * Turns record text into typed values and builds the failure results and the log text for records.
 * The value readers answer bad input with an empty optional and leave the failure to their caller,
 * which can pass the field's name and text to NotANumber.
 */
#include "game/replies/data_record.h"

#include <cmath>
#include <string>

#include "game/data/util_codec.h"

namespace replies {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " true " the first kept index is 1 and the last is 4, so 4 characters stay.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// `word` must already be lower case: only `text` is folded, and only for A to Z.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<double> ToSeconds(std::string_view text) {
  float value = 0;
  if (!codec::ParseFloat(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ToTruth(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

RecordResult NotANumber(std::string_view field, std::string_view text) {
  std::string why(field);
  why += " is not a number: \"";
  why += text;
  why += '"';
  return RecordResult::Fail(std::move(why));
}

RecordResult TooFewParts(std::string_view field, std::size_t have, std::size_t need) {
  return RecordResult::Fail(std::string(field) + " has " + std::to_string(have) + " parts of " +
                            std::to_string(need));
}

// An empty field still gets its bar: kind 5 with only an ST of "a" gives "5|a||".
std::string Describe(const DataRecord& record) {
  std::string out = std::to_string(record.kind);
  for (std::string_view field : {record.ST, record.Data, record.action}) {
    out += '|';
    out += field;
  }
  return out;
}

}  // namespace replies
