#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/net/util_codec.h"

// The reader of the player's keyed '#'-records (girls, items, owned girls, illustrations,
// exclusive items, accessories) in the reply records of the inventory kinds. The user data
// reads the same layouts with a reader of its own (game/net/user_data.cpp), which checks a
// whole list from views cut in one scan before it merges it into the held records; both
// refuse a short record and an integer field or key that is not a number.
namespace replies {

// A record read from its text, with the key taken from its key field.
// The width of a fixed record (a std::array or a type derived from one).
template <class T, std::size_t N>
constexpr std::size_t RecordWidth(const std::array<T, N>*) {
  return N;
}

template <class Record>
struct KeyedRecord {
  int32_t key = 0;
  Record record{};
};

// Reads the record held in `text`: its first `Record`'s-width '#'-parts in order (parts
// beyond the width are ignored; text fields are copied as they are, an empty part gives an
// empty text), integer fields parsed as 32-bit numbers, then the key parsed from the field
// `keyField`. None, with the fault in `why` (never a field's value), for fewer parts than
// the width, an integer field or key that is not a number. Nothing is allocated for the
// cutting; a text record allocates only its own texts.
template <class Record>
std::optional<KeyedRecord<Record>> ReadKeyedRecord(std::string_view text, std::size_t keyField, std::string& why) {
  using Field = typename Record::value_type;
  constexpr std::size_t kWidth = RecordWidth(static_cast<const Record*>(nullptr));
  static_assert(std::is_same_v<Field, std::string> || std::is_same_v<Field, int32_t>,
                "records hold texts or 32-bit integers");
  KeyedRecord<Record> out;
  std::string_view key;
  std::size_t start = 0;
  for (std::size_t i = 0; i < kWidth; ++i) {
    if (start > text.size()) {
      why = "the record has " + std::to_string(i) + " fields of " + std::to_string(kWidth);
      return std::nullopt;
    }
    std::size_t end = text.find('#', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    start = end + 1;
    if (i == keyField) key = part;
    if constexpr (std::is_same_v<Field, std::string>) {
      out.record[i].assign(part);
    } else if (!codec::ParseInt32(part, out.record[i])) {
      why = "field " + std::to_string(i) + " of the record is not a number";
      return std::nullopt;
    }
  }
  if (!codec::ParseInt32(key, out.key)) {
    why = "the record key (field " + std::to_string(keyField) + ") is not a number";
    return std::nullopt;
  }
  return out;
}

}  // namespace replies
