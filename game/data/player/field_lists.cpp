#include "game/data/player/field_lists.h"

#include <charconv>

#include "game/data/player/slot_array.h"

namespace playerlists {

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::optional<int64_t> ParseNumber(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  auto v = ParseNumber(text);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*v);
}

void AppendSkill(std::string& list, int64_t skillId, int64_t level) {
  if (!list.empty() && list.back() != '*') list += '*';
  list += std::to_string(skillId);
  list += '_';
  list += std::to_string(level);
}

int32_t FoodBonus(std::string_view fooddatas, PlayerContentKinds::girlStatType stat) {
  auto parts = Split(fooddatas, '*');
  auto at = static_cast<size_t>(Idx(stat));
  if (at >= parts.size()) return 0;
  return static_cast<int32_t>(ParseNumber(parts[at]).value_or(0));
}

}  // namespace playerlists
