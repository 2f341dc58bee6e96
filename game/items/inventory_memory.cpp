// The memory tab's list, sums, friendship tiers and friendship badge.
#include "game/items/inventory_memory.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "game/data/combat/truncation.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace inventory {

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;

// Text that is no number reads as 0. BuildMemoryList relies on this: a girl whose id cannot be
// read gets id 0 and fails its id check.
int32_t Num(std::string_view text) { return net::Int32Or(text, 0); }

// The template's rich, manner and sexy of the girl with her myth bonus: type 1 raises sexy,
// 2 rich, 3 manner, any other all three.
std::array<int64_t, 3> BaseStats(const playerinfo::MemoryRecord& girl) {
  const int32_t id = Num(girl[F::id]);
  // The order rich, manner, sexy is fixed: the type branches below and the totals in
  // BuildMemoryList address these by position.
  std::array<int64_t, 3> base = {net::Int64Or(GDM::somegirlTemplate(id, G::rich)),
                                 net::Int64Or(GDM::somegirlTemplate(id, G::manner)),
                                 net::Int64Or(GDM::somegirlTemplate(id, G::sexy))};
  const int64_t myth = net::Int64Or(girl[F::mythStatup]);
  const std::string_view type = GDM::somegirlTemplate(id, G::type);
  // The server's myth stat-up may be anything: the sums saturate.
  const auto add = [myth](int64_t& b) { b = combat::SatAdd64(b, myth); };
  if (type == "1") {
    add(base[2]);
  } else if (type == "2") {
    add(base[0]);
  } else if (type == "3") {
    add(base[1]);
  } else {
    for (int64_t& b : base) add(b);
  }
  return base;
}

bool Keeps(int32_t filter, const playerinfo::MemoryRecord& girl) {
  const int32_t id = Num(girl[F::id]);
  const std::string_view type = GDM::somegirlTemplate(id, G::type);
  const std::string_view grade = GDM::somegirlTemplate(id, G::grade);
  switch (filter) {
    case 1:
    case 2:
    case 3:
      // The filter number is compared as text, so filter 2 keeps types "0" and "2". Filter 5 falls
      // to the default, as it changes the order of the list and not its content.
      return type == "0" || type == std::to_string(filter);
    case 4:
      return Num(girl[F::level]) == 5 && (grade == "4" || grade == "5" || grade == "6");
    default:
      return true;
  }
}

// Used for sorting alone. A group "5" girl of grade 9 ranks as 7 and so competes on power with the
// grade 7 girls; the bulk lists read the unchanged grade.
int32_t RankGrade(const playerinfo::MemoryRecord& girl) {
  const int32_t id = Num(girl[F::id]);
  const int32_t grade = Num(GDM::somegirlTemplate(id, G::grade));
  return GDM::somegirlTemplate(id, G::group) == "5" && grade >= 8 ? 7 : grade;
}

}  // namespace

MemoryList BuildMemoryList(playerinfo& player, int32_t filter, const std::map<std::string, bool>& newGirls,
                           const std::vector<std::string>& contentJoinGirlList) {
  // These three calls change the player's state and must stay ahead of GetOwnedGirlStats, so that
  // the stats are read after them.
  player.groupstatup.calculatedata(false);
  player.girlSkillEffectUp.calculatedata(false);
  player.initPicnicSkillEffect(true, 0);
  std::vector<int32_t> kept;
  std::vector<const playerinfo::MemoryRecord*> girls;
  // The map is walked by ascending index, so `kept` is ascending too. `kept`, `girls` and `stats`
  // are matched by position and must stay the same length and order.
  for (const auto& [index, girl] : player.inventory_memory) {
    if (Num(girl[F::id]) < 1 || !Keeps(filter, girl)) continue;
    kept.push_back(index);
    girls.push_back(&girl);
  }
  // Each girl's stats once: the list's power and the sums read the same numbers.
  const std::vector<PlayerinfoCombat::OwnedGirlStats> stats = player.GetOwnedGirlStats(kept);
  struct Entry {
    int32_t grade;
    int64_t power;
    size_t girl;  // into kept, girls and stats
  };
  std::vector<Entry> main, fresh;
  // A taken power points on to a higher candidate; following the chain (shortened as it is
  // walked) finds the first free power at or above, as stepping by 1 would, without walking
  // every copy of a common power again.
  std::unordered_map<int64_t, int64_t> next;
  next.reserve(kept.size());
  // Finds a free power but does not claim it; the caller must record the result in `next`. With
  // 500 and 501 taken (500 to 501, 501 to 502), asking for 500 returns 502.
  const auto firstFree = [&next](int64_t power) {
    int64_t free = power;
    for (auto it = next.find(free); it != next.end(); it = next.find(free)) free = it->second;
    // Second walk over the same chain: each link passed is pointed straight at the free value, and
    // `exchange` hands back the old link to step on. In the example 500 now leads directly to 502.
    for (auto it = next.find(power); it != next.end() && it->second != free; it = next.find(power)) {
      power = std::exchange(it->second, free);
    }
    return free;
  };
  for (size_t i = 0; i < kept.size(); ++i) {
    // Girls claim powers by ascending index. Of two with attack 500, the lower index keeps 500 and
    // the other is listed with 501.
    const int64_t power = firstFree(stats[i].attack);
    next[power] = power + 1;
    const Entry entry{RankGrade(*girls[i]), power, i};
    // Only the presence of the index in `newGirls` counts; the bool stored with it is not read.
    if (filter == 5 && newGirls.count(std::to_string(kept[i])) != 0) {
      fresh.push_back(entry);
    } else {
      main.push_back(entry);
    }
  }
  if (filter == 5) {
    std::sort(main.begin(), main.end(), [&kept](const Entry& a, const Entry& b) { return kept[a.girl] > kept[b.girl]; });
  } else {
    // Powers are unique by now, so girls of equal grade cannot tie and the order does not depend
    // on the sort being stable.
    std::sort(main.begin(), main.end(), [](const Entry& a, const Entry& b) {
      return a.grade != b.grade ? a.grade > b.grade : a.power > b.power;
    });
  }
  MemoryList out;
  out.rows.reserve(main.size() + fresh.size());
  // The lobby girl is stored as her index plus 100000000: index 42 matches 100000042. The check
  // below adds in 64 bits so a large index cannot overflow.
  const int64_t mainGirl = player.Data_int[Int::maingirlindex];
  // Runs once per listed girl, so the totals cover the filtered list and the bulk lists follow the
  // order shown.
  const auto add = [&](const Entry& e) {
    const int32_t index = kept[e.girl];
    const playerinfo::MemoryRecord& girl = *girls[e.girl];
    std::string indexText = std::to_string(index);
    // The index text is copied here because a bulk list may take it by move at the end.
    out.rows.emplace_back(std::to_string(e.power), indexText);
    const std::array<int64_t, 3> base = BaseStats(girl);
    const PlayerinfoCombat::OwnedGirlStats& s = stats[e.girl];
    MemoryTotals& t = out.totals;
    if (base[0] >= 1) t.rich += s.rich;
    if (base[1] >= 1) t.manner += s.manner;
    if (base[2] >= 1) t.sexy += s.sexy;
    const bool joined =
        std::find(contentJoinGirlList.begin(), contentJoinGirlList.end(), indexText) != contentJoinGirlList.end();
    // Locked girls stay out of the bulk lists as well: a bulk evolution would consume them.
    if (Num(girl[F::invenslot]) > 0 || Num(girl[F::level]) != 5 || int64_t{index} + 100000000 == mainGirl || joined ||
        girl[F::Lock] == "1") {
      return;
    }
    const int32_t grade = Num(GDM::somegirlTemplate(Num(girl[F::id]), G::grade));
    if (grade <= 5) t.bulk.push_back(std::move(indexText));
    else if (grade == 6) t.grade6.push_back(std::move(indexText));
  };
  // `fresh` was filled by ascending index, so walking it backwards puts the highest index on top.
  for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) add(*it);
  for (const Entry& e : main) add(e);
  return out;
}

std::string FriendshipTier(int32_t friendship, std::string_view skilldatas) {
  using S = GDM::girlskilltemplate_;
  // Starts true, so a girl with no counted skill is treated as having them all at the top.
  bool allTop = true;
  // Entries are "id_level" joined by '*', as in "12_120*15_0". An entry without '_' gets an empty
  // level, which can never be a top level.
  net::ForEachField(skilldatas, '*', [&](std::string_view entry) {
    if (entry.empty()) return;
    const size_t cut = entry.find('_');
    const std::string_view id = entry.substr(0, cut);
    const std::string_view level = cut == std::string_view::npos ? std::string_view{} : entry.substr(cut + 1);
    if (id == "0") return;
    const int32_t row = Num(id);
    if (GDM::girlskilltemplate(row, S::skilltype) != "3") return;
    if (GDM::girlskilltemplate(row, S::conditiontype) == "23" && GDM::girlskilltemplate(row, S::upgradetype) == "0")
      return;
    const std::string_view passive = GDM::girlskilltemplate(row, S::ispassive);
    // A passive skill is at its top at level "0", a non-passive one at "120". One counted skill
    // elsewhere turns "3000&Skillmax" into "3000".
    const bool top = (passive == "1" && level == "0") || (passive == "0" && level == "120");
    allTop = allTop && top;
  });
  if (friendship > 4000) return "4000";
  if (friendship > 3000) return allTop ? "3000&Skillmax" : "3000";
  if (friendship == 3000 || friendship < 1500) return "0";
  // The texts are tier names, not thresholds: a friendship of 2000 gives "1800", and exactly 4000
  // still belongs to the "3000" tiers.
  return "1800";
}

int32_t FriendshipTierRow(std::string_view grade, int64_t friendship) {
  using Band = GDM::GirlFriendshipTemplate_;
  const auto& table = GDM::GirlFriendshipTemplate;
  int32_t best = 0;
  int64_t bestValue = 0;
  // Starts at row 1 because 0 is the answer for no match.
  for (int32_t row = 1; row < table.Rows(); ++row) {
    const std::string_view start = table(row, Band::FriendshipValue);
    if (start.empty() || table(row, Band::girlGrade) != grade) continue;
    const std::optional<int64_t> value = net::ReadInt64(start);
    if (!value || *value > friendship) continue;
    // The strict comparison keeps the first of equal thresholds, and the test on `best` lets the
    // first match in whatever its value. With thresholds 0, 1500 and 3000, a friendship of 2000
    // picks the 1500 row.
    if (best == 0 || *value > bestValue) {
      best = row;
      bestValue = *value;
    }
  }
  return best;
}

bool CanRaiseFriendship(const playerinfo& player, int32_t girlIndex) {
  using Band = GDM::GirlFriendshipTemplate_;
  using Sys = GDM::systemdataTemplate_;
  using Goods = GDM::goodstype_;
  const auto it = player.inventory_memory.find(girlIndex);
  if (it == player.inventory_memory.end()) return false;
  const playerinfo::MemoryRecord& girl = it->second;
  const std::string_view grade = GDM::somegirlTemplate(Num(girl[F::id]), G::grade);
  const Sys capColumn = grade == "5"   ? Sys::value2
                        : grade == "6" ? Sys::value3
                        : grade == "7" ? Sys::value4
                                       : Sys::value1;
  const int64_t friendship = net::Int64Or(girl[F::skillfriendship]);
  // Transcendence is added to the grade's base cap, so it raises the limit point for point.
  // Reaching the cap exactly already counts as full.
  const int64_t cap = net::Int64Or(girl[F::transcendence]) +
                      net::Int64Or(GDM::systemdataTemplate(GDM::systemdataid::skillfriendshipmax, capColumn));
  if (friendship >= cap) return false;
  const int32_t row = FriendshipTierRow(grade, friendship);
  const auto& table = GDM::GirlFriendshipTemplate;
  for (int32_t goodsRow = 29; goodsRow <= 32; ++goodsRow) {
    const std::optional<int32_t> goods = net::ReadInt32(GDM::goodstype(goodsRow, Goods::goodsid));
    // The id is checked as well as the row, because it becomes the column offset and price factor
    // below; outside 29 to 32 it would select an unrelated column.
    if (!goods || *goods < 29 || *goods > 32) continue;
    const int32_t n = *goods - 29;
    double rate = 0;
    int64_t price = 0;
    // Without a tier row the rate stays 0, so the final test fails for every item.
    if (row != 0) {
      // Relies on the four rate columns standing next to each other in the enum, beginning with
      // rateFriendshipitem4.
      rate = net::ReadDouble(table(row, static_cast<Band>(static_cast<int32_t>(Band::rateFriendshipitem4) + n)))
                 .value_or(0);
      // The price grows with the item: for id 31, n is 2, and a moneyPrice of 100 becomes 300.
      price = net::Int64Or(table(row, Band::moneyPrice)) * (n + 1);
    }
    // The table names the Data_int slot holding the item's count, so the slot is range-checked
    // before it is used as an index.
    const std::optional<int32_t> slot = net::ReadInt32(GDM::goodstype(goodsRow, Goods::linkintdata));
    const bool held = slot && *slot >= 0 && *slot < static_cast<int32_t>(player.Data_int.size()) &&
                      player.Data_int[static_cast<size_t>(*slot)] >= 1;
    if (player.Data_int[Int::money] >= price && rate >= 1 && held) return true;
  }
  return false;
}

}  // namespace inventory
