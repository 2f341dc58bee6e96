#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/data/field_write.h"
#include "game/data/player/text_slots.h"
#include "game/data/separator_scan.h"
#include "game/data/short_number.h"
#include "game/data/text_fields.h"
#include "game/data/util_codec.h"

// The reader of the player's keyed '#'-records (girls, items, owned girls, illustrations,
// exclusive items, accessories) in the reply records of the inventory kinds. The user data
// reads the same layouts with a reader of its own (game/net/user_data.cpp), which checks a
// whole list from views cut in one scan before it merges it into the held records; both
// refuse a short record and an integer field or key that is not a number.
namespace replies {

using ::RecordWidth;

// One '#'-part of a record, as a pointer and a length. Unlike a std::string_view it is
// trivially made, so an array of parts costs no zeroing on every record.
struct PartView {
  const char* data;
  std::size_t size;
  operator std::string_view() const { return {data, size}; }
};

template <class Record>
struct KeyedRecord {
  int32_t key = 0;
  Record record{};
};

// The fault of a record of `count` fields where `width` are needed.
inline std::string ShortRecord(std::size_t count, std::size_t width) {
  return "the record has " + std::to_string(count) + " fields of " + std::to_string(width);
}

// Reads a record's key from its key part, a view into the record's `text`. The key is mostly a
// short decimal, read a word at a time; anything else goes to the general reader, which
// decides it.
// The general reader of a key, out of line.
bool ReadLongRecordKey(std::string_view keyPart, std::size_t keyField, int32_t& key, std::string& why);

[[gnu::always_inline]] inline bool ReadRecordKey(std::string_view text, std::string_view keyPart, std::size_t keyField,
                                                 int32_t& key, std::string& why) {
  const char* q = keyPart.data();
  int32_t shortKey = 0;
  if (net::ReadShortNumberAt(q, text.data(), text.data() + text.size(), shortKey) &&
      q == keyPart.data() + keyPart.size()) {
    key = shortKey;
    return true;
  }
  return ReadLongRecordKey(keyPart, keyField, key, why);
}

// Cuts the record held in `text` into its first `Width` '#'-parts (parts beyond are
// ignored, an empty part is an empty view) and parses the key from part `keyField`. False,
// with the fault in `why` (never a field's value), for fewer parts than the width or a key
// that is not a number. Nothing is allocated but the message. The separators are found 16
// bytes at a time; no byte outside `text` is read.
template <std::size_t Width>
bool CutKeyedParts(std::string_view text, std::size_t keyField, std::array<PartView, Width>& parts, int32_t& key,
                   std::string& why) {
  const char* const p = text.data();
  const std::size_t n = text.size();
  std::size_t start = 0;
  std::size_t count = sepscan::ForFirst<'#', Width>(p, n, [&](std::size_t k, std::size_t at) {
    parts[k] = {p + start, at - start};
    start = at + 1;
  });
  // The part after the last separator runs to the end of the text.
  if (count < Width) parts[count++] = {p + start, n - start};
  if (count < Width) {
    why = ShortRecord(count, Width);
    return false;
  }
  return ReadRecordKey(text, parts[keyField], keyField, key, why);
}

// As CutKeyedParts, for a record that holds its fields in one text (a TextSlots): the fields
// are cut into `cut`, which the record then takes in one copy.
template <class Record>
bool CutKeyedText(std::string_view text, std::size_t keyField, typename Record::Cut& cut, int32_t& key,
                  std::string& why) {
  std::size_t count = 0;
  if (!Record::CutText(text, cut, count)) {
    why = ShortRecord(count, Record::size());
    return false;
  }
  return ReadRecordKey(text, cut.field(keyField), keyField, key, why);
}

// Writes the parts into a text record. A short part is written outright, which costs what
// comparing it would; a longer one only where it differs, so that an update that changes
// little writes little. Cannot fail.
template <class Record, std::size_t Width>
void FillTextRecord(const std::array<PartView, Width>& parts, Record& record) {
  for (std::size_t i = 0; i < Width; ++i) {
    if (parts[i].size <= 16 || !net::SameField(record[i], parts[i])) net::WriteField(record[i], parts[i]);
  }
}

// Reads the first `Width` '#'-parts of `text` as numbers in one pass, for the common record
// whose every one of them is a short decimal (an optional '-' and 1 to 9 digits). False for
// anything else (another form of number, a short record, a fault), which the general reader
// then reads; `values` is scratch until true.
template <std::size_t Width>
bool ReadShortNumbers(std::string_view text, int32_t (&values)[Width]) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (std::size_t i = 0; i < Width; ++i) {
    if (!net::ReadShortNumberAt(p, text.data(), end, values[i])) return false;
    // The part must end here: at its separator, or at the end of the text.
    if (p != end && *p != '#') return false;
    if (p == end && i + 1 < Width) return false;
    if (p != end) ++p;
  }
  return true;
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
  if constexpr (std::is_same_v<Field, int32_t>) {
    int32_t values[kWidth];
    if (ReadShortNumbers(text, values)) {
      for (std::size_t i = 0; i < kWidth; ++i) out.record[i] = values[i];
      out.key = values[keyField];
      return out;
    }
  }
  std::array<PartView, kWidth> parts;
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
