/*
 * Cuts separated text into pieces and reads single pieces as numbers. The number readers trim
 * blanks and then demand that the conversion uses up the whole rest, so " 12 " gives 12 while
 * "12a" gives nothing.
 */
#include "game/data/combat/list_text.h"

#include <charconv>
#include <limits>

namespace combat_text {

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  ForEachPiece(text, sep, [&](std::string_view piece, int) { out.push_back(piece); });
  return out;
}

namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but rejects a leading plus, so "+5" would fail without this
  // step.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value outside T sets ec: "2147483648" gives nothing as int32_t but reads as int64_t.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // The default format also takes exponents, so "1e3" reads as 1000.
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace combat_text
