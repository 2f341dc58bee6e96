#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/data/text_fields.h"
#include "game/data/util_codec.h"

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

// The first `sep` of `text` at or after `from`, or npos. Fields are a few bytes long, which a
// plain loop reads faster than a library call for each.
inline std::size_t FindInField(std::string_view text, char sep, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == sep) return i;
  }
  return std::string_view::npos;
}

template <class Record>
struct KeyedRecord {
  int32_t key = 0;
  Record record{};
};

// Cuts the record held in `text` into its first `Width` '#'-parts (parts beyond are
// ignored, an empty part is an empty view) and parses the key from part `keyField`. False,
// with the fault in `why` (never a field's value), for fewer parts than the width or a key
// that is not a number. Nothing is allocated but the message.
template <std::size_t Width>
bool CutKeyedParts(std::string_view text, std::size_t keyField, std::array<std::string_view, Width>& parts,
                   int32_t& key, std::string& why) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < Width; ++i) {
    if (start > text.size()) {
      why = "the record has " + std::to_string(i) + " fields of " + std::to_string(Width);
      return false;
    }
    std::size_t end = FindInField(text, '#', start);
    if (end == std::string_view::npos) end = text.size();
    parts[i] = text.substr(start, end - start);
    start = end + 1;
  }
  if (!codec::ParseInt32(parts[keyField], key)) {
    why = "the record key (field " + std::to_string(keyField) + ") is not a number";
    return false;
  }
  return true;
}

// Writes the parts into a text record, only those that differ, so that an update that
// changes little writes little. Cannot fail.
template <class Record, std::size_t Width>
void FillTextRecord(const std::array<std::string_view, Width>& parts, Record& record) {
  for (std::size_t i = 0; i < Width; ++i) {
    if (!net::SameText(record[i], parts[i])) record[i].assign(parts[i]);
  }
}

// Reads the record held in `text`: cut as CutKeyedParts does, text fields copied as they
// are, integer fields parsed as 32-bit numbers. None, with the fault in `why`, for what
// CutKeyedParts refuses and for an integer field that is not a number.
template <class Record>
std::optional<KeyedRecord<Record>> ReadKeyedRecord(std::string_view text, std::size_t keyField, std::string& why) {
  using Field = typename Record::value_type;
  constexpr std::size_t kWidth = RecordWidth(static_cast<const Record*>(nullptr));
  static_assert(std::is_same_v<Field, std::string> || std::is_same_v<Field, int32_t>,
                "records hold texts or 32-bit integers");
  KeyedRecord<Record> out;
  std::array<std::string_view, kWidth> parts;
  if (!CutKeyedParts(text, keyField, parts, out.key, why)) return std::nullopt;
  if constexpr (std::is_same_v<Field, std::string>) {
    FillTextRecord(parts, out.record);
  } else {
    for (std::size_t i = 0; i < kWidth; ++i) {
      if (!codec::ParseInt32(parts[i], out.record[i])) {
        why = "field " + std::to_string(i) + " of the record is not a number";
        return std::nullopt;
      }
    }
  }
  return out;
}

}  // namespace replies
