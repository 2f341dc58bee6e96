#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

// Entries that left an inventory map, kept for the next entries of a map of the same type:
// an entry taken over costs no allocation of its node and its texts. The inventories are
// emptied and refilled with much the same records (a user-data load after `inituserinfo`,
// a reply that deletes and re-adds), so most new entries find one.
//
// A taken-over entry still holds its old value: whoever takes one writes every field of it.
// The spares of one map type stay at a bound of a few megabytes of entries (1,024 to 16,384),
// shared by every map of that type, for the life of the process.
namespace entryspares {

inline constexpr std::size_t kSpareBytes = std::size_t{4} << 20;

template <class Map>
inline constexpr std::size_t kSpareEntries = std::clamp<std::size_t>(
    kSpareBytes / (sizeof(typename Map::value_type) + 4 * sizeof(void*)), 1024, 16384);

template <class Map>
std::vector<typename Map::node_type>& SpareEntries() {
  static std::vector<typename Map::node_type> spares;
  return spares;
}

// Keeps the entry at `at` as a spare (or frees it once the spares are at their bound); the
// entry after it.
template <class Map>
typename Map::iterator RetireEntry(Map& map, typename Map::iterator at) {
  const auto next = std::next(at);
  auto node = map.extract(at);
  auto& spares = SpareEntries<Map>();
  if (spares.size() < kSpareEntries<Map>) spares.push_back(std::move(node));
  return next;
}

// Empties `map` into the spares. The last entry goes first, so the spares come back in the
// map's old key order: a refill of the same keys gets each key's own entry, whose fields
// mostly hold the texts it is about to be given.
template <class Map>
void RetireAll(Map& map) {
  auto& spares = SpareEntries<Map>();
  while (!map.empty() && spares.size() < kSpareEntries<Map>) spares.push_back(map.extract(std::prev(map.end())));
  map.clear();
}

// Inserts an entry of `key` (not in `map`) just before `hint`, which must be its place: a
// spare with its old value when there is one, else a value-initialised entry.
template <class Map>
typename Map::iterator AddEntry(Map& map, typename Map::const_iterator hint, const typename Map::key_type& key) {
  auto& spares = SpareEntries<Map>();
  if (spares.empty()) {
    return map.emplace_hint(hint, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
  }
  spares.back().key() = key;
  const auto made = map.insert(hint, std::move(spares.back()));
  spares.pop_back();
  return made;
}

// Whole maps that RetireMap emptied, each kept linked as it stood for the map it came from.
template <class Map>
struct KeptMap {
  const Map* owner = nullptr;
  Map entries;
};

// Two maps of one type keep theirs at a time (the two item lists share a type).
template <class Map>
std::array<KeptMap<Map>, 2>& KeptMaps() {
  static std::array<KeptMap<Map>, 2> kept;
  return kept;
}

// Empties `map` in a step, keeping its entries linked as they stood for TakeRetired(map): a
// refill with much the same keys then updates them in place, as a re-read does, making and
// rebalancing nothing. The entries `map` kept before are freed, and so is a map past the
// spares' bound, or a third map of the type (the first one's kept entries then go).
template <class Map>
void RetireMap(Map& map) {
  auto& kept = KeptMaps<Map>();
  KeptMap<Map>* slot = &kept[0];
  for (KeptMap<Map>& k : kept) {
    if (k.owner == &map) {
      slot = &k;
      break;
    }
    if (k.owner == nullptr) slot = &k;
  }
  slot->entries.clear();
  slot->owner = nullptr;
  if (map.size() > kSpareEntries<Map>) {
    map.clear();
    return;
  }
  slot->entries.swap(map);
  slot->owner = &map;
}

// Refills an empty `map` with the entries RetireMap kept for it, if any; they hold their
// old values, so the caller writes every field of those it keeps and drops the others.
template <class Map>
void TakeRetired(Map& map) {
  if (!map.empty()) return;
  for (KeptMap<Map>& k : KeptMaps<Map>()) {
    if (k.owner == &map) {
      map.swap(k.entries);
      k.owner = nullptr;
      return;
    }
  }
}

}  // namespace entryspares
