// The reply body loop: the body is cut at '$' into records and each record at ',' into its
// fields; every record runs to its end, in body order, before the next one starts.
#include <cstddef>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/separator_scan.h"
#include "game/net/game_manager.h"
#include "game/replies/record_cases.h"
#include "game/replies/record_reader.h"

namespace {

// Where the commas of one record stand (offsets into the body), up to the fourth: the fields
// after the fourth are never looked at.
struct RecordCommas {
  std::size_t at[4];
  std::size_t count = 0;
};

// Cuts the record body[start, end) into its first four fields without copying. False for a
// record of fewer than three fields (skipped by the loop).
bool CutRecord(std::string_view body, std::size_t start, std::size_t end, const RecordCommas& commas,
               std::string_view& kind, DataRecord& record) {
  std::string_view* const out[] = {&kind, &record.ST, &record.Data, &record.action};
  const std::size_t fields = commas.count < 3 ? commas.count + 1 : 4;
  if (fields < 3) return false;
  std::size_t from = start;
  for (std::size_t i = 0; i < fields; ++i) {
    const std::size_t to = i < commas.count ? commas.at[i] : end;
    *out[i] = body.substr(from, to - from);
    from = to + 1;
  }
  // A record of exactly three fields has the empty action value.
  record.hasAction = fields == 4;
  if (!record.hasAction) record.action = {};
  return true;
}

}  // namespace

ReplyBodyResult GameManagerCorePart::ReceiveDataST(std::string_view body) {
  if (body.empty()) return ReplyBodyResult::completed;
  const auto& cases = replies::RecordCases();
  GameManager& game = ControllerOf(*this);
  static uint64_t bodies = 0;
  const uint64_t serial = ++bodies;
  bool endedEarly = false;
  int32_t index = 0;
  std::size_t start = 0;
  RecordCommas commas;
  // Runs the record body[start, end), then readies the next; false when the reply is dropped.
  const auto runRecord = [&](std::size_t end) {
    const std::string_view text = body.substr(start, end - start);
    DataRecord record;
    record.index = index;
    record.body = serial;
    std::string_view kindText;
    const bool cut = CutRecord(body, start, end, commas, kindText, record);
    start = end + 1;
    commas.count = 0;
    const int32_t at = index++;
    if (!cut) {
      // The empty text after a closing '$' is no record.
      if (!text.empty()) {
        eng::log_warning("GameManager::ReceiveDataST: record {} has fewer than three fields: \"{}\"; skipped", at,
                         text.substr(0, 80));
      }
      return true;
    }
    // The out-parameter reader: a returned optional costs a stall here, once per record.
    int32_t kind = 0;
    if (!codec::ParseInt32(kindText, kind)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} kind is not a number: \"{}\"; the reply is dropped",
                       at, kindText);
      return false;
    }
    // Kinds outside the table (negative ones too, read as unsigned) are skipped.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(replies::kRecordKinds)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} has the unknown kind {}; skipped", at, kind);
      return true;
    }
    record.kind = kind;

    const RecordResult result = cases[static_cast<std::size_t>(kind)].apply(game, record);
    switch (result.step()) {
      case RecordResult::Step::next:
        break;
      case RecordResult::Step::endedEarly:
        endedEarly = true;
        break;
      case RecordResult::Step::fail:
        eng::log_warning("GameManager::ReceiveDataST: record {} ({}) cannot be applied: {}; the reply is dropped",
                         at, replies::NameOfKind(kind), result.why());
        return false;
    }
    return true;
  };
  // One pass over the body finds the '$' between records and the ',' within them; each
  // record runs to its end, in body order, before the pass goes on to the next.
  const bool whole = sepscan::ForEach<'$', ','>(body.data(), body.size(),
                                                [&](std::size_t at, bool comma) {
                                                  if (!comma) return runRecord(at);
                                                  if (commas.count < 4) commas.at[commas.count++] = at;
                                                  return true;
                                                }) &&
                     runRecord(body.size());
  if (!whole) return ReplyBodyResult::failed;
  return endedEarly ? ReplyBodyResult::endedEarly : ReplyBodyResult::completed;
}
