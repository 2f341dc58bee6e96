#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/separator_scan.h"
#include "game/data/text_fields.h"
#include "game/replies/data_record.h"

namespace eng {
class Object;
}

// The Data of a reward reaction record, cut at '#' into its parts [0] to [3], and the walk
// from a screen to the object a fly-in lands on. A part read as a number that is missing or
// not a number, and a child index outside its parent, fail the record; a screen path the
// template lacks or a list row not built ends the record's work early.
namespace replies {

class RewardFields {
 public:
  // Cuts the parts, 16 bytes at a time: a record's Data is a few short numbers.
  explicit RewardFields(std::string_view data) {
    const char* const p = data.data();
    std::size_t start = 0;
    m_count = sepscan::ForFirst<'#', kParts>(p, data.size(), [&](std::size_t k, std::size_t at) {
      m_parts[k] = std::string_view(p + start, at - start);
      start = at + 1;
    });
    // The part after the last '#' runs to the end of the Data.
    if (m_count < kParts) m_parts[m_count++] = std::string_view(p + start, data.size() - start);
  }

  // Part i as sent; none (and the record's failure set) when the Data has fewer parts.
  std::optional<std::string_view> Text(std::size_t i) {
    if (i < m_count) return m_parts[i];
    return Missing(i);
  }
  // The bare short numbers most parts are read here; anything else, and every fault, by the
  // full reader out of line.
  std::optional<int32_t> Int(std::size_t i) {
    int32_t value = 0;
    if (i < m_count && net::detail::ReadShortDigits(m_parts[i], value)) return value;
    return Number<int32_t>(i, &net::ReadInt32);
  }
  std::optional<int64_t> Int64(std::size_t i) {
    int32_t value = 0;
    if (i < m_count && net::detail::ReadShortDigits(m_parts[i], value)) return int64_t{value};
    return Number<int64_t>(i, &net::ReadInt64);
  }

  bool failed() const { return !m_why.empty(); }
  RecordResult Failure() const { return RecordResult::Fail(m_why); }

 private:
  static constexpr std::size_t kParts = 4;

  std::optional<std::string_view> Missing(std::size_t i);
  template <class T>
  std::optional<T> Number(std::size_t i, std::optional<T> (*read)(std::string_view));

  std::array<std::string_view, kParts> m_parts{};
  std::size_t m_count = 0;
  std::string m_why;
};

// Where a walk stands: on an object, stopped early (nothing to show), or failed.
class RewardTarget {
 public:
  RewardTarget(const DataRecord& record, eng::Object* from) : m_record(record), m_at(from) {}

  // Follows a '/' path with the silent look-up.
  RewardTarget& Path(std::string_view path);
  // The child `n` (from 0) of the object reached so far.
  RewardTarget& Child(int32_t n);
  // The row the recycling list on the object reached so far has built for data `item`.
  RewardTarget& Built(int32_t item);
  // Stops the walk early, with a log line naming `what`.
  RewardTarget& Skip(std::string_view what);

  // The object reached, or null when the walk stopped or failed.
  eng::Object* at() const { return m_stopped || !m_why.empty() ? nullptr : m_at; }
  // The record's result so far: next, ended early or failed.
  RecordResult Result() const;

 private:
  const DataRecord& m_record;
  eng::Object* m_at;
  bool m_stopped = false;
  std::string m_why;
};

}  // namespace replies
