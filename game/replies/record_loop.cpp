// The reply body loop: the body is cut at '$' into records and each record at ',' into its
// fields; every record runs to its end, in body order, before the next one starts.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/player/slot_array.h"
#include "game/data/separator_scan.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/replies/record_cases.h"
#include "game/replies/record_reader.h"
#include "game/ui/screen_switch_hook.h"

namespace {

// Where the commas of one record stand (offsets into the body), up to the fourth: the fields
// after the fourth are never looked at.
struct RecordCommas {
  std::size_t at[4];
  std::size_t count = 0;
};

// Cuts the record body[start, end) into its first four fields without copying. False for a
// record of fewer than three fields (skipped by the loop). The commas lie within the record,
// so the views are cut from offsets without the bounds checks of substr.
bool CutRecord(const char* body, std::size_t start, std::size_t end, const RecordCommas& commas,
               std::string_view& kind, DataRecord& record) {
  if (commas.count < 2) return false;
  const std::size_t* const at = commas.at;
  const auto field = [body](std::size_t from, std::size_t to) { return std::string_view(body + from, to - from); };
  kind = field(start, at[0]);
  record.ST = field(at[0] + 1, at[1]);
  // A record of exactly three fields has the empty action value.
  record.hasAction = commas.count > 2;
  if (!record.hasAction) {
    record.Data = field(at[1] + 1, end);
    return true;
  }
  record.Data = field(at[1] + 1, at[2]);
  record.action = field(at[2] + 1, commas.count > 3 ? at[3] : end);
  return true;
}

// The record kind: one to three digits, as the server writes every kind, read at once (the
// first, middle and last digit); anything else as codec::ParseInt32 reads it.
[[gnu::always_inline]] inline bool ReadKind(std::string_view text, int32_t& kind) {
  const std::size_t n = text.size();
  if (n >= 1 && n <= 3) {
    const unsigned first = static_cast<unsigned char>(text[0]) - unsigned{'0'};
    const unsigned middle = static_cast<unsigned char>(text[n / 2]) - unsigned{'0'};
    const unsigned last = static_cast<unsigned char>(text[n - 1]) - unsigned{'0'};
    if (first <= 9 && middle <= 9 && last <= 9) {
      kind = static_cast<int32_t>(n == 1 ? first : n == 2 ? first * 10 + last : first * 100 + middle * 10 + last);
      return true;
    }
  }
  return codec::detail::ParseInt32Slow(text, kind);  // the full reader, out of line
}

// The kinds whose fields are secrets: a line names their field, never its text.
bool CarriesSecret(int32_t kind) {
  return kind == Idx(PlayerGoodsKinds::BT_::updateNewAuthKey) || kind == Idx(PlayerGoodsKinds::BT_::GameCenterLink);
}

// A record's kind and ST for a log line; only the kind for the kinds that carry a secret.
std::string RecordName(const DataRecord& record) {
  if (CarriesSecret(record.kind)) return replies::NameOfKind(record.kind);
  return fmt::format("{}, ST \"{}\"", replies::NameOfKind(record.kind), record.ST.substr(0, 40));
}

// Names the first record of the body that holds a control byte (its index, kind, ST and
// field) and how many records do. The records still apply as they stand; what a damaged
// field spoils is named by the record that reads it, where it can tell.
void NameControlBytes(std::string_view body) {
  int32_t index = 0;
  int32_t damaged = 0;
  std::string first;
  for (const std::string_view record : net::SplitView(body, '$')) {
    const int32_t at = index++;
    if (!net::HoldsControlByte(record)) continue;
    if (damaged++ > 0) continue;
    const std::vector<std::string_view> fields = net::SplitView(record, ',');
    std::size_t field = 0;
    while (field + 1 < fields.size() && !net::HoldsControlByte(fields[field])) ++field;
    int32_t kind = -1;
    const bool known = ReadKind(fields[0], kind);
    const std::string kindName = known ? replies::NameOfKind(kind) : "kind \"" + std::string(fields[0]) + '"';
    const std::string_view st = fields.size() > 1 ? fields[1] : std::string_view();
    if (known && CarriesSecret(kind)) {
      first = fmt::format("record {} ({}) holds a control byte in field {}", at, kindName, field);
    } else {
      first = fmt::format("record {} ({}, ST \"{}\") holds a control byte in field {}: \"{}\"", at, kindName,
                          st.substr(0, 40), field, fields[field].substr(0, 80));
    }
  }
  if (damaged == 0) return;
  eng::log_warning("GameManager::ReceiveDataST: the reply to {}: {}{}", NetworkManager::ApplyingRequestName(), first,
                   damaged > 1 ? fmt::format("; {} records hold control bytes", damaged) : std::string());
}

// The screen work one body may ask for. What a record tears down is freed only when the
// frame ends and a screen switch sends the screen's entry requests, so a body that switches
// or rebuilds thousands of times would hold all of it at once. What each record does is
// measured as it runs, whatever its kind; ordinary replies stay far below these bounds. Once
// one is passed, the later records of the kinds that did such work in this body are skipped
// and the other records still apply.
constexpr std::size_t kTornDownPerBody = 10'000;
constexpr uint64_t kScreenSwitchesPerBody = 16;
constexpr uint64_t kRequestsPerBody = 256;
// A screen switch record counts as one switch whether it switches at once or after its delay.
constexpr int32_t kChangeUIKind = 102;

// The screen work done while a body runs: objects torn down, screen switches, requests sent.
class BodyWork {
 public:
  BodyWork() : m_world(eng::World::current()) {
    if (m_world != nullptr) m_id = m_world->add_destroy_listener([this](eng::Object&) { ++m_tornDown; });
  }
  ~BodyWork() {
    if (m_world != nullptr) m_world->remove_destroy_listener(m_id);
  }
  BodyWork(const BodyWork&) = delete;
  BodyWork& operator=(const BodyWork&) = delete;

  std::size_t tornDown() const { return m_tornDown; }
  uint64_t switches() const { return m_switches + (ui::screenSwitchesStarted - m_switchesAtStart); }
  uint64_t requests() const { return NetworkManager::requestsStarted - m_requestsAtStart; }
  bool Spent() const {
    return tornDown() > kTornDownPerBody || switches() > kScreenSwitchesPerBody || requests() > kRequestsPerBody;
  }

  // What one record does, from before it runs to after.
  struct Mark {
    std::size_t tornDown;
    uint64_t switches;
    uint64_t requests;
  };
  Mark Now() const { return {m_tornDown, ui::screenSwitchesStarted, NetworkManager::requestsStarted}; }
  // Whether the record that ran since `before` did screen work; a switch record that has not
  // switched yet counts as the switch it asked for.
  bool DidWork(const Mark& before, int32_t kind) {
    const Mark after = Now();
    const bool switched = after.switches != before.switches;
    if (kind == kChangeUIKind && !switched) ++m_switches;
    return kind == kChangeUIKind || switched || after.tornDown != before.tornDown || after.requests != before.requests;
  }

 private:
  eng::World* m_world;
  eng::HookId m_id = 0;
  std::size_t m_tornDown = 0;
  uint64_t m_switches = 0;  // the switches asked for that wait for their delay
  const uint64_t m_switchesAtStart = ui::screenSwitchesStarted;
  const uint64_t m_requestsAtStart = NetworkManager::requestsStarted;
};

}  // namespace

ReplyBodyResult GameManagerCorePart::ReceiveDataST(std::string_view body) {
  if (body.empty()) return ReplyBodyResult::completed;
  if (net::HoldsControlByte(body)) NameControlBytes(body);
  const auto& cases = replies::RecordCases();
  GameManager& game = ControllerOf(*this);
  static uint64_t bodies = 0;
  const uint64_t serial = ++bodies;
  bool endedEarly = false;
  int32_t index = 0;
  std::size_t start = 0;
  RecordCommas commas;
  BodyWork work;
  std::bitset<replies::kRecordKinds> screenWork;
  int32_t skipped = 0;
  // Runs the record body[start, end), then readies the next; false when the reply is dropped.
  // Inlined into the pass, so the loop's state stays in registers rather than behind a closure.
  const auto runRecord = [&](std::size_t end) __attribute__((always_inline)) {
    DataRecord record;
    record.index = index;
    record.body = serial;
    std::string_view kindText;
    const bool cut = CutRecord(body.data(), start, end, commas, kindText, record);
    const std::string_view text(body.data() + start, end - start);
    start = end + 1;
    commas.count = 0;
    const int32_t at = index++;
    if (!cut) {
      // The empty text after a closing '$' is no record.
      if (!text.empty()) {
        eng::log_warning("GameManager::ReceiveDataST: record {} of the reply to {} has fewer than three fields: "
                         "\"{}\"; skipped",
                         at, NetworkManager::ApplyingRequestName(), text.substr(0, 80));
      }
      return true;
    }
    // The out-parameter reader: a returned optional costs a stall here, once per record.
    int32_t kind = 0;
    if (!ReadKind(kindText, kind)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} of the reply to {}: its kind is not a number: \"{}\"; "
                       "the reply is dropped",
                       at, NetworkManager::ApplyingRequestName(), kindText.substr(0, 40));
      return false;
    }
    // Kinds outside the table (negative ones too, read as unsigned) are skipped.
    if (static_cast<uint32_t>(kind) >= static_cast<uint32_t>(replies::kRecordKinds)) {
      eng::log_warning("GameManager::ReceiveDataST: record {} of the reply to {} has the unknown kind {}; skipped", at,
                       NetworkManager::ApplyingRequestName(), kind);
      return true;
    }
    record.kind = kind;

    if (screenWork[static_cast<std::size_t>(kind)] && work.Spent()) {
      if (skipped++ == 0) {
        eng::log_warning(
            "GameManager::ReceiveDataST: the reply to {} asks for too much screen work ({} screen switches, {} "
            "objects torn down, {} requests sent by record {}); its later records of the kinds that did screen "
            "work are skipped, from record {} ({})",
            PacketTypeName(NetworkManager::applyingReply), work.switches(), work.tornDown(), work.requests(), at - 1,
            at, replies::NameOfKind(kind));
      }
      return true;
    }
    const BodyWork::Mark before = work.Now();
    const RecordResult result = cases[static_cast<std::size_t>(kind)].apply(game, record);
    if (work.DidWork(before, kind)) screenWork.set(static_cast<std::size_t>(kind));
    switch (result.step()) {
      case RecordResult::Step::next:
        break;
      case RecordResult::Step::endedEarly:
        endedEarly = true;
        break;
      case RecordResult::Step::fail:
        eng::log_warning("GameManager::ReceiveDataST: record {} ({}) of the reply to {} cannot be applied: {}; the "
                         "reply is dropped",
                         at, RecordName(record), NetworkManager::ApplyingRequestName(), result.why());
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
  if (skipped > 0) {
    eng::log_warning("GameManager::ReceiveDataST: the reply to {}: {} records of screen work skipped",
                     PacketTypeName(NetworkManager::applyingReply), skipped);
  }
  if (!whole) return ReplyBodyResult::failed;
  return endedEarly ? ReplyBodyResult::endedEarly : ReplyBodyResult::completed;
}
