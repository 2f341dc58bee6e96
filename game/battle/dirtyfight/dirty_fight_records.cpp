/*
 * Stores the server's duel texts in a league's records and later turns them into checked values.
 * Arriving records go through ApplyDuelEntry or ApplyMainScreenRecord, which keep the girl and
 * enemy texts as they came. The two Read functions parse those texts when a fighter or tile is
 * needed, and refuse with a reason instead of returning a half-filled struct. TileOf builds on
 * ReadEnemyGirlEntry to decide what one enemy tile shows.
 */
#include "game/battle/dirtyfight/dirty_fight_records.h"

#include <limits>

#include "game/data/text_fields.h"

namespace dirtyfight {

namespace {

// Reads field `i` as a number into `out`; false (with the reason) when it is missing or
// not a number.
template <typename T>
bool Field(const std::vector<std::string_view>& f, size_t i, T& out, std::string_view what, std::string& error) {
  // The index is tested before f[i] is touched, so callers may ask for a field past the end of a
  // short record.
  if (i >= f.size()) {
    error = std::string(what) + ": field " + std::to_string(i) + " is missing";
    return false;
  }
  const std::optional<int64_t> v = net::ReadInt64(f[i]);
  // The range check comes before the cast: 3000000000 read into an int32_t field is refused with
  // the same "not a number" message instead of wrapping to a negative value.
  if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) {
    error = std::string(what) + ": field " + std::to_string(i) + " is not a number: \"" + std::string(f[i]) + "\"";
    return false;
  }
  out = static_cast<T>(*v);
  return true;
}

}  // namespace

std::vector<std::string> EnemyListOf(std::string_view data) {
  std::vector<std::string> parts = net::SplitCopy(data, '&');
  // The final piece goes whatever it holds, so "a&b&c" gives a and b. The empty check is needed
  // because pop_back on an empty vector is undefined.
  if (!parts.empty()) parts.pop_back();
  return parts;
}

EntryFollowUp ApplyDuelEntry(LeagueRecords& r, std::string_view subKind, std::string_view data) {
  if (subKind == "1") {
    r.myGirlInfo = std::string(data);
    // Enemies belong to the previous entry, so the list stays empty until a "3" record fills it.
    r.enemyList.clear();
    return EntryFollowUp::openDuelScreen;
  }
  if (subKind == "2") {
    r.enemyInfo = std::string(data);
    return EntryFollowUp::showEnemy;
  }
  if (subKind == "3") {
    r.enemyList = EnemyListOf(data);
    return EntryFollowUp::none;
  }
  if (subKind == "4") {
    const std::vector<std::string> parts = net::SplitCopy(data, '&');
    // A short record yields empty strings for its absent parts, which also overwrite what an
    // earlier record stored there.
    auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    r.myItemInfo = part(0);
    r.enemyItemInfo = part(1);
    r.mySetItemInfo = part(2);
    r.enemySetItemInfo = part(3);
    return EntryFollowUp::showItems;
  }
  // Data other than "1" leaves the flag as it is; the reset comes from main screen record "1".
  if (subKind == "5" && data == "1") r.bDoubleScoreState = true;
  if (subKind == "6" && data == "1") r.bSscorePenalty = true;  // nothing clears it again
  return EntryFollowUp::none;
}

void ApplyMainScreenRecord(LeagueRecords& r, std::string_view subKind, std::string_view data) {
  if (subKind == "1") {
    r.bDoubleScoreState = false;
    r.initFirstEnter = true;
  } else if (subKind == "4") {
    r.challenges = ClassifyChallenges(data);
  }
}

std::optional<MyGirlInfo> ReadMyGirlInfo(std::string_view text, const std::function<bool(int64_t)>& ownsGirl,
                                         std::string& error) {
  const std::vector<std::string_view> f = net::SplitView(text, '#');
  constexpr std::string_view kWhat = "my girl info";
  MyGirlInfo g;
  // The && chain stops at the first bad field, so `error` names that one. Field 3 is skipped and
  // may hold anything.
  const bool ok = Field(f, 0, g.girlIndex, kWhat, error) && Field(f, 1, g.girlId, kWhat, error) &&
                  Field(f, 2, g.startHp, kWhat, error) && Field(f, 4, g.currentHp, kWhat, error) &&
                  Field(f, 5, g.power, kWhat, error) && Field(f, 6, g.baseHp, kWhat, error) &&
                  Field(f, 7, g.winCount, kWhat, error) && Field(f, 8, g.hpBonusBefore, kWhat, error) &&
                  Field(f, 9, g.hpBonus, kWhat, error) && Field(f, 10, g.powerBonusBefore, kWhat, error) &&
                  Field(f, 11, g.powerBonus, kWhat, error);
  if (!ok) return std::nullopt;
  // Ownership is asked last because it needs a girlIndex that was read successfully.
  if (!ownsGirl(g.girlIndex)) {
    error = std::string(kWhat) + ": no owned girl " + std::to_string(g.girlIndex);
    return std::nullopt;
  }
  return g;
}

std::optional<EnemyGirlEntry> ReadEnemyGirlEntry(std::string_view text, std::string& error) {
  const std::vector<std::string_view> f = net::SplitView(text, '#');
  constexpr std::string_view kWhat = "enemy girl entry";
  EnemyGirlEntry e;
  // Reading field 20 proves there are at least 21 fields, which is what lets the lines below index
  // 7 to 14 unchecked. Field 21 is optional: a 21-field entry keeps costumeId 0, but a costume
  // that is present and malformed refuses the entry.
  const bool ok = Field(f, 1, e.girlId, kWhat, error) && Field(f, 2, e.uniqueIndex, kWhat, error) &&
                  Field(f, 3, e.level, kWhat, error) && Field(f, 5, e.friendship, kWhat, error) &&
                  Field(f, 20, e.hp, kWhat, error) && (f.size() <= 21 || Field(f, 21, e.costumeId, kWhat, error));
  if (!ok) return std::nullopt;
  e.skilldatas = std::string(f[7]);
  e.fooddatas = std::string(f[8]);
  e.addStatUp = std::string(f[10]);
  e.multiTotalStatUp = std::string(f[11]);
  e.mythStatup = std::string(f[14]);
  if (f.size() > 22) e.privateItemInfo = std::string(f[22]);
  return e;
}

}  // namespace dirtyfight

namespace dirtyfight {

TileView TileOf(size_t n, const std::vector<std::string>& enemyList,
                const std::function<std::string(int32_t, int32_t)>& pictureSource,
                const std::function<int32_t(int32_t)>& girlType) {
  TileView v;
  // Tiles count from 1, so n = 0 has to be turned away before n - 1 wraps around to a huge index.
  if (n < 1 || n > enemyList.size()) return v;
  std::string error;
  const std::optional<EnemyGirlEntry> e = ReadEnemyGirlEntry(enemyList[n - 1], error);
  // The reason in `error` is dropped here; the caller only sees a hidden tile.
  if (!e) return v;
  v.shown = true;
  v.touchArgs[0] = std::to_string(n);
  v.touchArgs[1] = std::to_string(e->uniqueIndex);
  v.picture = "Girl_" + std::to_string(e->girlId) + "/P" + pictureSource(e->girlId, e->costumeId);
  v.grade = FriendshipGrade(e->friendship);
  v.iconType = std::string(TypeIcon(girlType(e->girlId)));
  return v;
}

}  // namespace dirtyfight
