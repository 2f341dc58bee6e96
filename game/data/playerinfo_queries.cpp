/*
 * Reads the packed lists in the player's text slots, where '#' parts the entries and '*' the
 * fields of an entry. The study room list is parsed once into `Data_studyRoom`, and the chair
 * queries see only that map, so SetStudyRoomData has to run before them. Costume and emblem
 * queries walk their text afresh on each call and so follow every change of it. The event setters
 * copy the pieces of a reply into fixed records.
 */
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/player/device_time.h"
#include "game/data/player/field_lists.h"
#include "game/data/playerinfo.h"

using combat_text::ParseLong;
using combat_text::Split;

namespace {

using Chair = std::vector<std::string>;

// The size test comes first because a chair may hold its number alone.
bool Occupied(const Chair& chair) { return chair.size() > 1 && !chair[1].empty(); }

int32_t Int32Or0(std::string_view text) {
  return static_cast<int32_t>(ParseLong(text).value_or(0));
}

// Calls fn(fields) for every non-empty '#' entry of a list, split at '*'.
template <class Fn>
void ForEachEntry(std::string_view list, Fn&& fn) {
  for (auto entry : Split(list, '#')) {
    if (entry.empty()) continue;
    // A true result ends the walk, so the first matching entry decides. `fn` may read field 0
    // unchecked, since the entry is not empty.
    if (fn(Split(entry, '*'))) return;
  }
}

// Copies '#' pieces into a fixed record from position 0.
template <class Record>
void CopyPieces(Record& record, std::string_view data, bool dropLast, bool stopAtEmpty) {
  auto pieces = Split(data, '#');
  // For texts that end in '#': "a#b#" splits into a, b and an empty piece, which would otherwise
  // overwrite position 2.
  if (dropLast) pieces.pop_back();
  for (size_t i = 0; i < pieces.size() && i < record.size(); ++i) {
    // With `stopAtEmpty`, "a##c" writes position 0 alone; without it the empty piece clears
    // position 1 and c lands in position 2.
    if (stopAtEmpty && pieces[i].empty()) return;
    record[i] = pieces[i];
  }
}

}  // namespace

void playerinfo::SetStudyRoomData() {
  // A filled map is kept as it is, so a new text is taken in only after the map has been emptied.
  if (!Data_studyRoom.empty()) return;
  for (auto piece : Split(Data_string[ST_characterdata_string::StudyRoomData], '#')) {
    if (piece.empty()) continue;
    auto fields = Split(piece, '*');
    // A chair number that is not a number cannot be addressed; it is left out.
    auto chair = ParseLong(fields[0]);
    if (!chair) continue;
    // The first entry for a chair number wins. The fields are copied into strings of their own, so
    // the chairs do not depend on the slot's text afterwards.
    Data_studyRoom.try_emplace(static_cast<int32_t>(*chair), fields.begin(), fields.end());
  }
}

bool playerinfo::IsStudyGirlInStudyRoom(int32_t girlIndex) const {
  for (const auto& [number, chair] : Data_studyRoom) {
    if (Occupied(chair) && ParseLong(chair[1]) == girlIndex) return true;
  }
  return false;
}

bool playerinfo::IsUseChairInStudyRoom(int32_t chairIndex) const {
  auto it = Data_studyRoom.find(chairIndex);
  return it != Data_studyRoom.end() && Occupied(it->second);
}

int32_t playerinfo::GetUnUseChairInStudyRoom(int32_t chairIndex) const {
  // Chairs come in ascending number, so one pass steps over a whole run: asked for 1 with 1 and 2
  // occupied, it moves to 2, then 3. The result may be a number that the map does not hold.
  for (const auto& [number, chair] : Data_studyRoom) {
    if (Occupied(chair) && number == chairIndex) ++chairIndex;
  }
  return chairIndex;
}

int32_t playerinfo::GetSitChairCount() const {
  int32_t count = 0;
  for (const auto& [number, chair] : Data_studyRoom) count += Occupied(chair) ? 1 : 0;
  return count;
}

bool playerinfo::IsOneStudyComplate() const {
  // The clock is read once, so all chairs are judged against the same moment.
  const int64_t now = devicetime::Now();
  for (const auto& [number, chair] : Data_studyRoom) {
    if (!Occupied(chair) || chair.size() < 3) continue;
    auto end = devicetime::Parse(chair[2]);
    if (end && *end <= now) return true;
  }
  return false;
}

// Only listed chairs count, so an empty map gives false.
bool playerinfo::IsStudyCharirEmpty() const {
  for (const auto& [number, chair] : Data_studyRoom) {
    if (!Occupied(chair)) return true;
  }
  return false;
}

int32_t playerinfo::GetEquipCostume(int32_t girlIndex) const {
  // A costume that nobody wears can carry "0" as its wearer, which index 0 would match.
  if (girlIndex == 0) return 0;
  const std::string wearer = std::to_string(girlIndex);
  int32_t costume = 0;
  ForEachEntry(Data_string[ST_characterdata_string::CostumeData], [&](const auto& f) {
    if (f.size() < 2 || f[1] != wearer) return false;
    costume = Int32Or0(f[0]);
    return true;
  });
  return costume;
}

bool playerinfo::IsEquipCostume(int32_t girlIndex, int32_t costumeID) const {
  if (girlIndex == 0) return false;
  const std::string id = std::to_string(costumeID);
  bool worn = false;
  ForEachEntry(Data_string[ST_characterdata_string::CostumeData], [&](const auto& f) {
    if (f[0] != id) return false;
    worn = f.size() > 1 && f[1] != "0";
    return true;
  });
  return worn;
}

int32_t playerinfo::GetEquipCostumeGirlIndex(int32_t costumeID) const {
  const std::string id = std::to_string(costumeID);
  int32_t wearer = 0;
  ForEachEntry(Data_string[ST_characterdata_string::CostumeData], [&](const auto& f) {
    if (f[0] != id) return false;
    // An entry with the costume id alone has no wearer and gives 0.
    wearer = f.size() > 1 ? Int32Or0(f[1]) : 0;
    return true;
  });
  return wearer;
}

bool playerinfo::IsExistEmblem(int32_t index) const {
  const std::string id = std::to_string(index);
  bool found = false;
  ForEachEntry(Data_string[ST_characterdata_string::EmblemInventory_StartDate],
               [&](const auto& f) { return found = (f[0] == id); });
  return found;
}

bool playerinfo::CurrentEquipEmblemStringCompare(std::string_view strSpriteName) const {
  // `sizeof` counts the closing null character, hence the minus 1: the prefix is 11 characters
  // long.
  constexpr size_t prefix = sizeof("EmblemGoods") - 1;
  if (strSpriteName.size() <= prefix) return false;
  auto n = ParseLong(strSpriteName.substr(prefix));
  if (!n) return false;
  const int64_t worn = Data_int[ST_characterdata_int::currentEmblem];
  // The expiring emblem counts only while `currentEmblem` is below 1. With 4 there and 9 as the
  // expiring one, "EmblemGoods4" matches and "EmblemGoods9" does not.
  if (worn >= 1) return *n == worn;
  const int64_t expiring = Data_int[ST_characterdata_int::currentExpireEmblem];
  return expiring > 0 && *n == expiring;
}

void playerinfo::setrankingeventdataa(std::string_view data) {
  CopyPieces(Data_rankingevent, data, true, false);
}

void playerinfo::SetDimentionCrackUserData(std::string_view Data) {
  CopyPieces(Data_DimentionCrackUser, Data, false, true);
}

void playerinfo::SetDimentionCrackUserTotalPowerUpData(std::string_view Data) {
  CopyPieces(Data_DimentionCrackUserTotalPowerUp, Data, false, true);
}
