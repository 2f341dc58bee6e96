// The reply body loop: the body is cut at '$' into records and each record at ',' into its
// fields; every record runs to its end, in body order, before the next one starts.
#include <string_view>

#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "game/replies/record_cases.h"
#include "game/replies/record_reader.h"

namespace {

// Cuts one record into its first four fields without copying. False for a record of fewer
// than three fields (skipped by the loop); fields after the fourth are never looked at.
bool CutRecord(std::string_view text, std::string_view& kind, DataRecord& record) {
  std::string_view* const out[] = {&kind, &record.ST, &record.Data, &record.action};
  std::size_t start = 0;
  std::size_t count = 0;
  while (count < 4) {
    // The kind and ST are a few bytes, which a plain loop reads fastest; Data is most of a
    // record, and often runs to its end.
    const std::size_t comma = count < 2 ? replies::FindInField(text, ',', start) : text.find(',', start);
    *out[count++] = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (count < 3) return false;
  // A record of exactly three fields has the empty action value.
  record.hasAction = count == 4;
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
  for (bool last = false; !last; ++index) {
    std::size_t dollar = body.find('$', start);
    last = dollar == std::string_view::npos;
    if (last) dollar = body.size();
    const std::string_view text = body.substr(start, dollar - start);
    start = dollar + 1;

    DataRecord record;
    record.index = index;
    record.body = serial;
    std::string_view kindText;
    if (!CutRecord(text, kindText, record)) {
      // The empty text after a closing '$' is no record.
      if (!text.empty()) {
        eng::log_warning("GameManager::ReceiveDataST: record {} has fewer than three fields: \"{}\"; skipped", index,
                         text.substr(0, 80));
      }
      continue;
    }
    // The out-parameter reader: a returned optional costs a stall here, once per record.
    int32_t kind = 0;
    if (!codec::ParseInt32(kindText, kind)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} kind is not a number: \"{}\"; the reply is dropped",
                       index, kindText);
      return ReplyBodyResult::failed;
    }
    // Kinds outside the table (negative ones too, read as unsigned) are skipped.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(replies::kRecordKinds)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} has the unknown kind {}; skipped", index, kind);
      continue;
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
                         index, replies::NameOfKind(kind), result.why());
        return ReplyBodyResult::failed;
    }
  }
  return endedEarly ? ReplyBodyResult::endedEarly : ReplyBodyResult::completed;
}
