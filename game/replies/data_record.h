#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/net/reply_text.h"
#include "game/data/text_fields.h"

// One record of a reply body: the kind (field 0), ST (1), Data (2) and the action value (3,
// the empty text in a record of three fields). The views point into the reply text and
// live as long as the body being applied.
struct DataRecord {
  int32_t kind = 0;
  std::string_view ST;
  std::string_view Data;
  std::string_view action;
  // Whether the record had a fourth field (an empty one counts).
  bool hasAction = false;
  // The record's place in its body (0 upwards), for log lines.
  int32_t index = 0;
  // The serial number of the body the loop is applying (1 upwards; 0 for a record made
  // outside the loop): with `index` it tells that a record follows the one before it.
  uint64_t body = 0;
};

// What one record did: applied; ended its own work early (a screen it needs is missing: the
// records after it still apply, as do the header and the hook); or failed (the rest of the
// reply is dropped; `why` says which field, never the value of a secret).
class RecordResult {
 public:
  enum class Step { next, endedEarly, fail };

  RecordResult() = default;
  static RecordResult Next() { return {}; }
  static RecordResult EndedEarly() { return RecordResult(Step::endedEarly, {}); }
  static RecordResult Fail(std::string why) { return RecordResult(Step::fail, std::move(why)); }

  Step step() const { return m_step; }
  bool failed() const { return m_step == Step::fail; }
  const std::string& why() const { return m_why; }

 private:
  RecordResult(Step step, std::string why) : m_step(step), m_why(std::move(why)) {}

  Step m_step = Step::next;
  std::string m_why;
};

namespace replies {

// Whole numbers in records are read with net::ReadInt32 / net::ReadInt64 (the wire form).
// A decimal number of seconds ("0.5", "2"); none for anything else, and for a value that
// is not finite.
std::optional<double> ToSeconds(std::string_view text);
// "True" or "False" in any letter case, blanks around allowed.
std::optional<bool> ToTruth(std::string_view text);

// The failure of a field that must hold a number, naming the field and quoting its text
// (no kind that carries a secret reads a number).
RecordResult NotANumber(std::string_view field, std::string_view text);
// "kind|ST|Data|action", for the debug lines of seams (never used for kinds that carry a
// secret: those are built here and log no field).
std::string Describe(const DataRecord& record);

// The failure of a '#'-list with fewer parts than the kind reads.
RecordResult TooFewParts(std::string_view field, std::size_t have, std::size_t need);

}  // namespace replies
