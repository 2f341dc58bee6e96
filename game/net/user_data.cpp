#include <array>
#include <cstring>
#include <list>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/entry_spares.h"
#include "game/data/field_write.h"
#include "game/data/player/text_slots.h"
#include "game/data/separator_scan.h"
#include "game/data/short_number.h"
#include "game/net/controller_hooks.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/reply_text.h"
#include "game/net/user_data_sections.h"

namespace {

constexpr size_t kSectionCount = 40;

// Calls `on_piece` with each piece of `text` between `sep`s, empty ones included, as a split
// would give them, until it returns false.
template <class OnPiece>
void ForEachPiece(std::string_view text, char sep, OnPiece on_piece) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (true) {
    const void* hit = p == end ? nullptr : std::memchr(p, sep, static_cast<size_t>(end - p));
    const char* cut = hit != nullptr ? static_cast<const char*>(hit) : end;
    if (!on_piece(std::string_view(p, static_cast<size_t>(cut - p))) || cut == end) return;
    p = cut + 1;
  }
}

// A record list is '#'-records joined by ','. Calls `on_record(fields, count)` for every
// entry whose first field is not empty, with its first N fields as views and the number of
// fields it has, until it returns false; returns false when it did.
template <size_t N, class OnRecord>
bool ForEachRecord(std::string_view section, OnRecord on_record) {
  std::array<std::string_view, N> fields;
  const char* const base = section.data();
  size_t count = 0;
  size_t start = 0;
  auto close_field = [&](size_t at) {
    if (count < N) fields[count] = std::string_view(base + start, at - start);
    ++count;
    start = at + 1;
  };
  auto close_record = [&](size_t at) {
    close_field(at);
    const bool go_on = fields[0].empty() || on_record(fields, count);
    count = 0;
    return go_on;
  };
  return sepscan::ForEach<'#', ','>(base, section.size(),
                                    [&](size_t at, bool comma) {
                                      if (comma) return close_record(at);
                                      close_field(at);
                                      return true;
                                    }) &&
         close_record(section.size());
}

// Calls `on_record(count, key)` for every record of a '#'-record list joined by ',' whose
// first field is not empty, with its number of fields and the view of its field `KeyField`
// (empty when the record has fewer fields), until it returns false; returns false when it
// did. The list is scanned 64 bytes at a time and a record's separators are counted, not
// visited one by one: the check of a text list needs no more of its fields.
template <size_t KeyField, class OnRecord>
bool ForEachRecordHead(std::string_view section, OnRecord on_record) {
  const char* const base = section.data();
  const size_t n = section.size();
  size_t start = 0;     // where the record begins
  size_t hashes = 0;    // its '#'s so far
  size_t first_end = 0;  // where its first field ends, once a '#' ended it
  size_t key_from = 0, key_to = 0;
  const auto close_record = [&](size_t end) {
    const size_t first = hashes > 0 ? first_end : end;
    bool go_on = true;
    if (first != start) {
      const size_t from = KeyField == 0 ? start : key_from;
      const size_t to = hashes > KeyField ? key_to : end;
      go_on = on_record(hashes + 1, hashes >= KeyField ? std::string_view(base + from, to - from) : std::string_view());
    }
    start = end + 1;
    hashes = 0;
    return go_on;
  };
  // The separators of the 64 bytes at offset `block`: '#'s up to the record's key field are
  // placed, the rest counted; each ',' closes a record.
  const auto take = [&](uint64_t all, uint64_t commas, size_t block) {
    uint64_t marks = all & ~commas;
    while (true) {
      const int c = commas != 0 ? std::countr_zero(commas) : 64;
      const uint64_t below = c == 64 ? ~uint64_t{0} : (uint64_t{1} << c) - 1;
      uint64_t h = marks & below;
      while (h != 0 && hashes <= KeyField) {
        const size_t at = block + static_cast<size_t>(std::countr_zero(h));
        if (hashes == 0) first_end = at;
        if (hashes + 1 == KeyField) key_from = at + 1;
        if (hashes == KeyField) key_to = at;
        ++hashes;
        h &= h - 1;
      }
      hashes += static_cast<size_t>(std::popcount(h));
      if (c == 64) return true;
      marks &= ~below;
      commas &= commas - 1;
      if (!close_record(block + static_cast<size_t>(c))) return false;
    }
  };
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    uint64_t commas;
    const uint64_t all = sepscan::Block<'#', ','>(base + i, commas);
    if (!take(all, commas, i)) return false;
  }
  if (i < n) {
    char tail[64] = {};
    std::memcpy(tail, base + i, n - i);
    uint64_t commas;
    const uint64_t all = sepscan::Block<'#', ','>(tail, commas);
    if (!take(all, commas, i)) return false;
  }
  return close_record(n);
}

template <class Record>
using FieldOf = typename Record::value_type;
template <class Record>
constexpr size_t kFieldsOf = RecordWidth(static_cast<const Record*>(nullptr));

// Reads a record's fields; false, naming the fault in `why`, when a field of an integer
// layout is not a number.
template <class Record>
bool ReadFields(std::span<const std::string_view, kFieldsOf<Record>> fields, Record& record,
                std::string& why) {
  if constexpr (std::is_same_v<FieldOf<Record>, std::string>) {
    if constexpr (requires { record.assign(fields); }) {
      // A record of one text takes fields cut from one text in one copy.
      record.assign(fields);
    } else {
      // A re-read mostly brings the same texts; leaving those alone spares writing them back.
      for (size_t i = 0; i < fields.size(); ++i) {
        if (!net::SameField(record[i], fields[i])) net::WriteField(record[i], fields[i]);
      }
    }
  } else {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!codec::ParseInt32(fields[i], record[i])) {
        why = "field " + std::to_string(i) + " of a record is not a number";
        return false;
      }
    }
  }
  return true;
}

// What the check of one record list keeps for its rebuild: the keys in list order, and
// for an integer layout the records already parsed.
template <class Record>
struct CheckedList {
  static constexpr bool kParsed = !std::is_same_v<FieldOf<Record>, std::string>;
  std::vector<int32_t> keys;
  std::vector<Record> records;  // kParsed only
  bool ascending = true;
};

// Reads an integer record list in one pass, without a scan for its separators first, when
// every record has exactly the layout's fields and each is a short decimal (an optional '-'
// and 1 to 9 digits), as the server sends them: the values are those the general reader
// gives. False for anything else (an empty list or record, a longer record, another form of
// number), which the general reader then reads; `records` holds scratch until true.
template <class Record>
bool ReadShortNumberList(std::string_view section, std::vector<Record>& records) {
  constexpr size_t kFields = kFieldsOf<Record>;
  const char* p = section.data();
  const char* const end = p + section.size();
  while (true) {
    Record& record = records.emplace_back();
    for (size_t i = 0; i < kFields; ++i) {
      if (!net::ReadShortNumberAt(p, end, record[i])) return false;
      if (i + 1 < kFields) {
        if (p == end || *p != '#') return false;
        ++p;
      }
    }
    if (p == end) return true;
    if (*p != ',') return false;
    ++p;
  }
}

// Checks a record list without changing the player state: false, naming the fault in
// `why`, for a short record, a field of an integer layout that is not a number, a key that
// is not a number or a key seen twice.
template <class Record>
bool CheckRecordList(std::string_view section, size_t keyField, CheckedList<Record>& out,
                     std::string& why) {
  constexpr size_t kFields = kFieldsOf<Record>;
  // Keys come in ascending order from the server, so a set is built only once one does not.
  std::unordered_set<int32_t> seen;
  // Fields are mostly a byte or more, so a record takes two bytes a field: room for that many
  // records spares the regrowth.
  const size_t most = section.size() / (2 * kFields) + 1;
  out.keys.reserve(most);
  const auto take_key = [&](int32_t key) {
    if (out.ascending && !out.keys.empty() && key <= out.keys.back()) {
      out.ascending = false;
      seen.insert(out.keys.begin(), out.keys.end());
    }
    if (!out.ascending && !seen.insert(key).second) {
      why = "the record key " + std::to_string(key) + " occurs twice";
      return false;
    }
    out.keys.push_back(key);
    return true;
  };
  if constexpr (CheckedList<Record>::kParsed) {
    out.records.reserve(most);
    if (ReadShortNumberList(section, out.records)) {
      // Every field is a number, so the first fault the general reader would name is a key's.
      for (const Record& record : out.records) {
        if (!take_key(record[keyField])) return false;
      }
      return true;
    }
    out.records.clear();
  } else if (keyField <= 1) {
    // A text list is checked by its field counts and keys alone, so its separators are
    // counted rather than visited.
    const auto check = [&](size_t count, std::string_view keyText) {
      if (count < kFields) {
        why = "a record has " + std::to_string(count) + " fields of " + std::to_string(kFields);
        return false;
      }
      int32_t key = 0;
      if (!codec::ParseInt32(keyText, key)) {
        why = "a record key is not a number";
        return false;
      }
      return take_key(key);
    };
    return keyField == 0 ? ForEachRecordHead<0>(section, check) : ForEachRecordHead<1>(section, check);
  }
  return ForEachRecord<kFields>(section, [&](const auto& fields, size_t count) {
    if (count < kFields) {
      why = "a record has " + std::to_string(count) + " fields of " + std::to_string(kFields);
      return false;
    }
    if constexpr (CheckedList<Record>::kParsed) {
      Record& record = out.records.emplace_back();
      if (!ReadFields<Record>(fields, record, why)) return false;
    }
    int32_t key = 0;
    if (!codec::ParseInt32(fields[keyField], key)) {
      why = "a record key is not a number";
      return false;
    }
    return take_key(key);
  });
}

// Refills `live` from a record list that CheckRecordList passed. Lists in ascending key
// order, as the server sends them, are merged into the old records: a record whose key was
// there is updated in place, so a re-read of much the same inventory neither allocates nor
// rebalances. A list that keeps fewer than half of the old keys, and any list in another
// order, is read into an emptied map.
template <class Record, class Map>
void RebuildRecordList(std::string_view section, const CheckedList<Record>& checked, Map& live) {
  // Hands each record of the list, in order, to the one that `put(key)` gives: copied from
  // the check, or cut from the text again.
  size_t index = 0;
  auto each_record = [&](auto put) {
    if constexpr (CheckedList<Record>::kParsed) {
      for (const Record& record : checked.records) {
        Record& into = put(checked.keys[index++]);
        if (into != record) into = record;
      }
    } else {
      std::string unused;
      ForEachRecord<kFieldsOf<Record>>(section, [&](const auto& fields, size_t) {
        return ReadFields<Record>(fields, put(checked.keys[index++]), unused);
      });
    }
  };
  if (!checked.ascending) {
    live.clear();
    each_record([&](int32_t key) -> Record& { return live[key]; });
    return;
  }
  // An inventory that `inituserinfo` emptied gets its old entries back, to merge into.
  entryspares::TakeRetired(live);
  // Taking out the old records one by one and allocating the new ones costs the most when
  // most of them go (a list of new keys); then the list is appended in order to a new map.
  // Either way gives the same records, so the share of old keys that stay is told from a
  // sample of the list's keys, each looked up: a count that walks the old entries costs
  // about as much as the merge itself.
  constexpr size_t kSamples = 16;
  const std::vector<int32_t>& keys = checked.keys;
  size_t hits = 0;
  if (!live.empty() && !keys.empty()) {
    for (size_t i = 0; i < kSamples; ++i) hits += live.contains(keys[(keys.size() - 1) * i / (kSamples - 1)]);
  }
  if (2 * hits * keys.size() < kSamples * live.size()) {
    // The old entries are taken over under the new keys, so the list allocates nothing
    // until they run out; every field of a taken-over record is written.
    Map fresh;
    each_record([&](int32_t key) -> Record& {
      if (live.empty()) return entryspares::AddEntry(fresh, fresh.end(), key)->second;
      auto node = live.extract(live.begin());
      node.key() = key;
      return fresh.insert(fresh.end(), std::move(node))->second;
    });
    live.swap(fresh);
    entryspares::RetireAll(fresh);  // the old entries the list left over
    return;
  }
  // Entries of keys the list no longer holds become spares, and new keys take spares over
  // (an emptied inventory's entries, after `inituserinfo`), so a refill allocates little.
  auto at = live.begin();
  each_record([&](int32_t key) -> Record& {
    while (at != live.end() && at->first < key) at = entryspares::RetireEntry(live, at);
    if (at == live.end() || at->first != key) {
      // A new key goes just before `at`, which stays the place of the next one (no step from
      // the last entry to the end, which climbs the tree).
      return entryspares::AddEntry(live, at, key)->second;
    }
    return (at++)->second;
  });
  while (at != live.end()) at = entryspares::RetireEntry(live, at);
}

// The items' places follow the list's order, not their keys: the place of the i-th key is i.
// A list in key order, as the server sends it, leaves places that already stand so alone (a
// re-read allocates nothing) and otherwise appends its places in order to the emptied map.
// Small entries are freed and made again faster than they are taken out one by one, which
// rebalances the tree each time.
void PlaceItemArrivals(const CheckedList<::playerinfo::ItemRecord>& items, ::playerinfo& p) {
  std::map<int32_t, uint64_t>& places = p.inventory_item_arrival;
  const std::vector<int32_t>& keys = items.keys;
  if (!items.ascending) {
    places.clear();
    p.inventory_item_arrivals = 0;
    for (const int32_t key : keys) p.NoteItemArrival(key);
    return;
  }
  // After `inituserinfo` the old places come back, which mostly stand so already.
  entryspares::TakeRetired(places);
  p.inventory_item_arrivals = keys.size();
  if (places.size() == keys.size()) {
    size_t i = 0;
    for (auto at = places.begin(); at != places.end() && at->first == keys[i] && at->second == i; ++at) ++i;
    if (i == keys.size()) return;
  }
  places.clear();
  for (size_t i = 0; i < keys.size(); ++i) places.emplace_hint(places.end(), keys[i], i);
}

// The checks of the seven record lists of the reply.
struct CheckedLists {
  using P = ::playerinfo;
  CheckedList<P::GirlRecord> girl;
  CheckedList<P::ItemRecord> item, item2;
  CheckedList<P::MemoryRecord> memory;
  CheckedList<P::IllustrationRecord> illustration;
  CheckedList<P::PrivateItemRecord> privateItem;
  CheckedList<P::AccessoryRecord> accessory;
};

// The seven record lists, in reply order: `visit(section, key field, the inventory it
// fills, its check)` for each until one returns false.
template <class Visit>
bool ForEachRecordList(CheckedLists& lists, Visit&& visit) {
  using P = ::playerinfo;
  return visit(2, 1, &P::inventory_girl, lists.girl) &&
         visit(3, 1, &P::inventory_item, lists.item) &&
         visit(4, 1, &P::inventory_item2, lists.item2) &&
         visit(5, 1, &P::inventory_memory, lists.memory) &&
         visit(19, 1, &P::inventory_illustration, lists.illustration) &&
         visit(22, 1, &P::inventory_girlPrivateItem, lists.privateItem) &&
         visit(30, 0, &P::inventory_Accessory, lists.accessory);
}

// Names the first numeric slot of `slots` that is not a number: a stray byte in one slot
// (the guild index, say) keeps the whole old state, and the line says which slot it was.
std::string BadSlot(std::string_view slots, size_t count) {
  std::string why = "a numeric slot is not a number";
  size_t index = 0;
  ForEachPiece(slots, ',', [&](std::string_view field) {
    int64_t value = 0;
    if (!field.empty() && !codec::ParseInt64(field, value)) {
      why = "numeric slot " + std::to_string(index) + " is not a number: \"" + std::string(field.substr(0, 40)) + '"';
      return false;
    }
    return ++index < count;
  });
  return why;
}

// What a user-data reply must hold for the player state to be replaced: checked in full
// before any of the state changes, so a malformed reply leaves the old state whole.
struct UserDataCheck {
  ::playerinfo::DataIntSlots Data_int{};
  CheckedLists lists;
  std::string_view rankPoint;
  int64_t rank = 0;
  int64_t points = 0;

  // False, naming the fault in `why`, for a malformed section.
  bool Run(std::span<const std::string_view, kSectionCount> s, std::string& why) {
    if (!Util::SetDataInt(Data_int, s[0])) {
      why = BadSlot(s[0], Data_int.size());
      return false;
    }
    const bool lists_ok = ForEachRecordList(lists, [&](size_t section, size_t keyField, auto,
                                                       auto& checked) {
      return CheckRecordList(s[section], keyField, checked, why);
    });
    if (!lists_ok) return false;
    const std::string_view rankRecord = net::FieldAt(s[6], 0, '$');
    const std::string_view rankText = net::FieldAt(rankRecord, 1, ',');
    rankPoint = net::FieldAt(rankRecord, 2, ',');
    if ((!rankText.empty() && !codec::ParseInt64(rankText, rank)) ||
        (!rankPoint.empty() && !codec::ParseInt64(rankPoint, points))) {
      why = "the rank record is not a number";
      return false;
    }
    return true;
  }

  // Replaces the parts of `p` that the reply holds: the slots, the seven inventories, the
  // rank point and the legend-event data; the mailbox is emptied, as a user-data load
  // clears it, and the study room rebuilt. Cannot fail once Run passed.
  void Apply(std::span<const std::string_view, kSectionCount> s, ::playerinfo& p) {
    p.Data_int = Data_int;
    for (std::string& slot : p.Data_string) slot.clear();
    Util::SetDataString(p.Data_string, s[1]);
    ForEachRecordList(lists, [&](size_t section, size_t, auto member, const auto& checked) {
      RebuildRecordList(s[section], checked, p.*member);
      return true;
    });
    PlaceItemArrivals(lists.item, p);
    p.postbox.clear();
    p.userRankPoint.assign(rankPoint);
    p.LegendEventData.clear();
    ForEachPiece(s[17], '$', [&p](std::string_view part) {
      p.LegendEventData.emplace_back(part);
      return true;
    });
    p.Data_studyRoom.clear();
    p.SetStudyRoomData();
  }
};

}  // namespace

void GameManagerCorePart::inituserinfo() {
  playerinfo.ClearForUserData();
}

bool GameManagerCorePart::ReceiveUserData(std::string_view GetData) {
  std::array<std::string_view, kSectionCount + 1> parts;
  size_t count = 0;
  ForEachPiece(GetData, '|', [&](std::string_view part) {
    if (count < parts.size()) parts[count] = part;
    return ++count < parts.size();
  });
  if (count < parts.size()) {
    eng::log_warning("GameManager::ReceiveUserData: {} sections of {}; the player state is kept",
                     count - 1, kSectionCount);
    return false;
  }
  const std::span<const std::string_view, kSectionCount> s(parts.data() + 1, kSectionCount);

  UserDataCheck check;
  std::string why;
  if (!check.Run(s, why)) {
    eng::log_warning("GameManager::ReceiveUserData: {}; the player state is kept", why);
    return false;
  }
  check.Apply(s, playerinfo);
  const int64_t rank = check.rank;
  const int64_t points = check.points;
  const std::string_view pointText = check.rankPoint;

  hooks.ShowRankPoints(points, pointText, rank);

  // The fill never clears: a row the server stops sending keeps its cells until replaced.
  GameDataManager::ScheduleGrid* const grids[] = {
      &GameDataManager::rankingeventschedule, &GameDataManager::rankingeventschedule2,
      &GameDataManager::rankingeventschedule8, &GameDataManager::rankingeventschedule9,
      &GameDataManager::rankingeventschedule10};
  size_t filled = 0;
  ForEachPiece(s[7], '$', [&](std::string_view schedule) {
    SetRankingEventSchduleData(*grids[filled], schedule, ',');
    return ++filled < std::size(grids);
  });

  hooks.SetLastEventReward(s[8]);
  serverauthkey.assign(s[9]);
  GameManagerSettingsPart& settings = PartOf<GameManagerSettingsPart>(*this);
  GameManagerContentSettingsPart& content = PartOf<GameManagerContentSettingsPart>(*this);
  GameManagerContentsOnOffPart& onOff = PartOf<GameManagerContentsOnOffPart>(*this);
  GameManagerServerStartPart& serverStart = PartOf<GameManagerServerStartPart>(*this);
  GameManagerPremiumPackagesPart& packages = PartOf<GameManagerPremiumPackagesPart>(*this);
  // The settings the machinery reads; those only features read are their sections below.
  content.admin_lobbymenu.assign(s[10]);
  content.admin_eventcontent.assign(s[11]);
  packages.admin_realpantipackage.assign(s[13]);
  onOff.admin_contentsOnOff.assign(s[14]);
  serverStart.admin_serverStartDate.assign(s[15]);
  settings.periodevent_info.assign(s[18]);
  settings.admin_noticemessage.assign(s[20]);
  settings.admin_realTimeCDNVersion.assign(s[23]);
  settings.admin_cafeLinkNum.assign(s[27]);
  packages.admin_premiumShopInfo.assign(s[28]);
  packages.admin_PremiumShopRedDotReset.assign(s[29]);
  content.admin_AccessoryGacha.assign(s[31]);
  settings.newTutorial.assign(s[35]);
  for (const UserDataSectionReader& reader : UserDataSectionReaders()) {
    if (reader.section < kSectionCount) {
      reader.read(ControllerOf(*this), s[reader.section]);
    } else {
      eng::log_error("GameManager::ReceiveUserData: the {} reader asks for section {} of {}", reader.name,
                     reader.section, kSectionCount);
    }
  }
  hooks.UpdateNoticeMessageSee();
  return true;
}

void GameManagerCorePart::SetRankingEventSchduleData(GameDataManager::ScheduleGrid& grid, std::string_view text,
                                                     char separator) {
  // Only a piece closed by '#' is a record and only a piece closed by the separator is a
  // field: a cut-off text stores nothing of its unfinished tail. The closed records are read
  // in one pass over their bytes; a record's first field is its row id (column 0).
  const size_t closed = text.rfind('#');
  if (closed == std::string_view::npos) return;
  const char* const p = text.data();
  size_t record = 0;  // where the record begins
  size_t from = 0;    // where its next field begins
  int32_t col = 0;
  int32_t id = 0;
  bool skipped = false;  // an empty or bad id: the rest of the record is passed over
  for (size_t at = 0; at < closed; ++at) {
    if (p[at] == '#') {
      record = from = at + 1;
      col = 0;
      skipped = false;
      continue;
    }
    if (p[at] != separator || skipped) continue;
    if (col == 0) {
      const std::string_view idText(p + record, at - record);
      skipped = idText.empty();
      if (!skipped && (!codec::ParseInt32(idText, id) || id < 0 || id >= grid.Rows())) {
        eng::log_warning("GameManager::SetRankingEventSchduleData: row id \"{}\" is not a row of {}", idText,
                         grid.Name());
        skipped = true;
      }
      if (skipped) continue;
    }
    if (col < grid.Cols()) grid.Set(id, col, std::string_view(p + from, at - from));
    ++col;
    from = at + 1;
  }
}
