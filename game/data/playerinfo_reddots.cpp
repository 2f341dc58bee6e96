/*
 * Works out what the player could upgrade, evolve or collect now, by testing the player's records
 * and slots against prices and conditions in the game tables. The skill test walks a girl's skill
 * list and asks GetSkillMaxCnt for each skill's ceiling; the item and girl tests scan a whole
 * inventory and stop as soon as the answer is settled. The costume methods join the costume table
 * with the player's own list, and the package methods search the reward table around the bought
 * count. Everything is only read, so the answers hold for the moment of the call.
 */
#include <cmath>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/field_lists.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using Skill = GDM::girlskilltemplate_;
using Sys = GDM::systemdataid;
using combat_text::ParseInt;
using combat_text::Split;

namespace {

int32_t Int32Or0(std::string_view text) { return ParseInt(text).value_or(0); }

double DoubleOr0(std::string_view text) { return combat_text::ParseDouble(text).value_or(0); }

// A value that does not parse reads as 0.
int64_t SystemValue(Sys row, GDM::systemdataTemplate_ column) {
  return Int32Or0(GDM::systemdataTemplate(row, column));
}

// Costume ids of a girl, from the costume table's rows up to the first empty one.
std::vector<std::string_view> CostumesOfGirl(int32_t girlID) {
  using C = GDM::GirlCostume_;
  std::vector<std::string_view> ids;
  const std::string girl = std::to_string(girlID);
  // Row 0 is passed over, and the first row without an index ends the table, so rows behind such a
  // gap are not seen.
  for (int32_t row = 1; row < GDM::GirlCostume.Rows(); ++row) {
    std::string_view index = GDM::GirlCostume(row, C::index);
    if (index.empty()) break;
    if (GDM::GirlCostume(row, C::girlID) == girl) ids.push_back(index);
  }
  return ids;
}

// Field 0 of every non-empty entry of the costume list.
std::vector<std::string_view> OwnedCostumes(std::string_view costumeData) {
  std::vector<std::string_view> owned;
  for (auto entry : Split(costumeData, '#')) {
    if (!entry.empty()) owned.push_back(Split(entry, '*')[0]);
  }
  return owned;
}

}  // namespace

bool playerinfo::IsPossessCostume(int32_t girlIndex) const {
  // The argument is an index into the owned girls, while the costume table goes by girl id, so it
  // is converted first.
  return !GetPossessCostumeList(GetmemoryGirlID(girlIndex)).empty();
}

std::vector<std::string> playerinfo::GetPossessCostumeList(int32_t girlID) const {
  const auto owned = OwnedCostumes(Data_string[ST_characterdata_string::CostumeData]);
  std::vector<std::string> list;
  // The table's loop is the outer one, which gives the result its table order. An id that stands
  // twice in the player's list also comes out twice.
  for (std::string_view id : CostumesOfGirl(girlID)) {
    for (std::string_view have : owned) {
      if (have == id) list.emplace_back(id);
    }
  }
  return list;
}

int32_t playerinfo::GetAmericanoPKGNextSRewardCount() const {
  using A = GDM::AmericanoPackageAddReward_;
  int64_t row = Data_int[ST_characterdata_int::americanoPkgBuyCount];
  // The row at the bought count is still a candidate until its reward is marked as taken: with 5
  // bought the search starts at row 5, or at row 6 once the flag is 1.
  if (Data_int[ST_characterdata_int::americanoPkgGetSReward] == 1) ++row;
  // A negative count must not become a row number, so the search starts at 0 at the lowest.
  for (row = std::max<int64_t>(row, 0); row < GDM::americanoPackageAddReward.Rows(); ++row) {
    auto kind = ParseInt(GDM::americanoPackageAddReward(static_cast<int32_t>(row), A::srewardType));
    if (kind && *kind >= 1) return static_cast<int32_t>(row);
  }
  return 0;
}

int32_t playerinfo::GetAmericanoPKGBeforeSRewardCount() const {
  using A = GDM::AmericanoPackageAddReward_;
  const int64_t bought = Data_int[ST_characterdata_int::americanoPkgBuyCount];
  int32_t last = 0;
  // The row at the bought count itself is left out. With 5 bought, rows 1 to 4 are searched, and
  // if 2 and 4 have a special reward, the later one, 4, is the result.
  for (int32_t row = 1; row < bought && row < GDM::americanoPackageAddReward.Rows(); ++row) {
    std::string_view kind = GDM::americanoPackageAddReward(row, A::srewardType);
    if (kind.empty()) break;
    if (Int32Or0(kind) >= 1) last = row;
  }
  return last;
}

int64_t playerinfo::GetSkillMaxCnt(int32_t iGirlMemoryIndex, int32_t iSkillIndex) const {
  const auto& skills = GDM::girlskilltemplate;
  const int32_t upgrade = Int32Or0(skills(iSkillIndex, Skill::upgradetype));
  const int32_t kind = Int32Or0(skills(iSkillIndex, Skill::conditiontype));
  const int32_t kind2 = Int32Or0(skills(iSkillIndex, Skill::conditiontype2));
  // This kind of skill grows with the other owned girls of the same group. Copies count once and
  // the girl herself is taken off, so four distinct girls allow level 3.
  if (kind == Idx(skillconditiontype::totalstatup) && upgrade == 0 && kind2 == 0) {
    return getgirlcount_bygroup_unique(
               GetGirlinfo(iGirlMemoryIndex, GDM::somegirlTemplate_::group)) -
           1;
  }
  // Here the girl's own level is the ceiling. IsPossibleGirlSkillsLevelup passes over these skills
  // before it asks for a limit.
  if (upgrade == Idx(ST_characterdata_int::girlSkillLevelType)) {
    auto it = inventory_memory.find(iGirlMemoryIndex);
    return it == inventory_memory.end() ? 0 : Int32Or0(it->second[ST_Inventory_memory::level]);
  }
  return 120;
}

bool playerinfo::IsPossibleGirlSkillsLevelup(int32_t iGirlMemoryIndex, int32_t iSkillType) const {
  auto girl = inventory_memory.find(iGirlMemoryIndex);
  if (girl == inventory_memory.end()) return false;
  const auto& record = girl->second;
  const int64_t friendship = Int32Or0(record[ST_Inventory_memory::skillfriendship]);
  const int64_t skillexp = Data_int[ST_characterdata_int::skillexp];
  const int64_t cash = Data_int[ST_characterdata_int::cash];

  // The skill-book price by the girl's grade.
  using V = GDM::systemdataTemplate_;
  const std::string grade = GetGirlinfo(iGirlMemoryIndex, GDM::somegirlTemplate_::grade);
  // Grades are compared as text, and any grade but 5, 6 and 7, an empty one included, takes the
  // first price column.
  const V priceColumn = grade == "5"   ? V::value2
                        : grade == "6" ? V::value3
                        : grade == "7" ? V::value4
                                       : V::value1;
  const int64_t bookBase = SystemValue(Sys::skillbookprice, priceColumn);
  const int64_t bookStep = SystemValue(Sys::accskillbookprice, V::value1);

  const auto& skills = GDM::girlskilltemplate;
  auto entries = Split(record[ST_Inventory_memory::skilldatas], '*');
  // The server's list ends with '*': its last piece is never an entry.
  entries.pop_back();
  for (auto entry : entries) {
    // An entry is the skill id and its level: "12_3" is skill 12 at level 3, and "12" alone counts
    // as level 0.
    auto parts = Split(entry, '_');
    const auto k = ParseInt(parts[0]);
    if (!k || *k == 0) continue;
    const int64_t level = parts.size() > 1 ? Int32Or0(parts[1]) : 0;
    const int32_t upgrade = Int32Or0(skills(*k, Skill::upgradetype));
    // Skills tied to the girl's level or friendship, and passive ones, never raise the red dot.
    if (upgrade == Idx(ST_characterdata_int::girlSkillLevelType) ||
        upgrade == Idx(ST_characterdata_int::girlSkillFriendshipType) ||
        skills(*k, Skill::ispassive) == "1") {
      continue;
    }
    // The resource the upgrade uses is a player slot; a number outside them is no resource.
    if (!DataIntSlots::Has(upgrade)) continue;
    // The upgrade type doubles as the number of the player slot that pays for the skill, so the
    // slot check above must come before this read.
    if (Data_int[static_cast<size_t>(upgrade)] < Int32Or0(skills(*k, Skill::conditionvalue)))
      continue;
    if (friendship < Int32Or0(skills(*k, Skill::needfriendship))) continue;
    if (level >= GetSkillMaxCnt(iGirlMemoryIndex, *k)) continue;
    // The book price applies only to skills paid with `skillexp`. It rises by a fixed step per
    // level: base 100 and step 20 ask for 160 at level 3.
    if (upgrade == Idx(ST_characterdata_int::skillexp) && skillexp < bookBase + level * bookStep)
      continue;
    const double base = DoubleOr0(skills(*k, Skill::upgradeTicketBase));
    const double multiple = DoubleOr0(skills(*k, Skill::upgradeTicketMultiple));
    // The cash price grows with the level in parts of 10,000 and loses its fraction: base 1000,
    // multiple 500 and level 4 give 1000 + 200 = 1200. Having exactly that much is enough.
    if (static_cast<double>(cash) <
        std::trunc(base + base * static_cast<double>(level) * multiple / 10000)) {
      continue;
    }
    // Each test only moves on to the next skill, so their order does not affect the answer; one
    // skill that passes them all is enough.
    if (iSkillType != 0 && Int32Or0(skills(*k, Skill::skilltype)) != iSkillType) continue;
    return true;
  }
  return false;
}

bool playerinfo::IsPossibleItemUpgradeAll() const {
  int32_t count4 = 0, count5 = 0, count6 = 0;
  bool levelFiveSeen = false;
  for (const auto& [key, item] : inventory_item) {
    const int32_t level = item[ST_Inventory_items::level];
    if (level == 5) levelFiveSeen = true;
    if (level != 1) continue;
    std::string_view grade =
        GDM::itemTemplate(item[ST_Inventory_items::id], GDM::itemTemplate_::grade);
    int32_t* count = grade == "4"   ? &count4
                     : grade == "5" ? &count5
                     : grade == "6" ? &count6
                                    : nullptr;
    // The null test must come first, as other grades have no counter. The second level 1 item of
    // one grade makes a pair: grades 4, 5, 4 settle it at the third item.
    if (count == nullptr || ++*count < 2) continue;
    const Sys price = levelFiveSeen ? Sys::evolutionitem : Sys::upgradeitemprice;
    // Cash must exceed the price: at a price of 500, 500 is not enough and 501 is. The first pair
    // decides, whichever way this comes out.
    return Data_int[ST_characterdata_int::cash] >
           SystemValue(price, GDM::systemdataTemplate_::value1);
  }
  return false;
}

bool playerinfo::IsPossibleGirlAllRevolution(
    const std::vector<std::string>& contentJoinGirlList) const {
  const int64_t cash = Data_int[ST_characterdata_int::cash];
  const int64_t mainGirl = Data_int[ST_characterdata_int::maingirlindex];
  bool gradeFour = false;
  for (const auto& [index, girl] : inventory_memory) {
    // Only girls at level 5 with no `invenslot` above 0 can count.
    if (Int32Or0(girl[ST_Inventory_memory::invenslot]) > 0) continue;
    if (Int32Or0(girl[ST_Inventory_memory::level]) != 5) continue;
    const int32_t id = Int32Or0(girl[ST_Inventory_memory::id]);
    // The main girl's slot is matched against 100,000,000 plus the girl id, not against her index:
    // 100000037 leaves out the girl with id 37.
    if (mainGirl == 100'000'000LL + id) continue;
    const std::string_view idText = girl[ST_Inventory_memory::id];
    if (std::find(contentJoinGirlList.begin(), contentJoinGirlList.end(), idText) !=
        contentJoinGirlList.end()) {
      continue;
    }
    std::string_view grade = GDM::somegirlTemplate(id, GDM::somegirlTemplate_::grade);
    // The first grade 5 girl settles the answer at her own price, even when grade 4 girls were met
    // before her. Grade 4 is therefore only noted and priced after the loop.
    if (grade == "5")
      return cash >= SystemValue(Sys::evolutiongirl, GDM::systemdataTemplate_::value2);
    if (grade == "4") gradeFour = true;
  }
  return gradeFour && cash >= SystemValue(Sys::evolutiongirl, GDM::systemdataTemplate_::value1);
}
