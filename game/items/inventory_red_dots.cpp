// The inventory's red dots: one per tab of the property screen and the lobby's two buttons
// that lead there.
#include "game/items/inventory_red_dots.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/inventory_items.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace inventory {

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;

// Ties a range of titles to the hall-of-fame record they compete for. TitleDots matches a title
// against first and last, then HolderDot looks up the record by kind and compares dates.
struct HolderTitle {
  int32_t first, last;  // title indices, inclusive
  int32_t kind;         // hall-of-fame kind
  // Zero-based position of the holder's date among the '#'-joined fields of the record. It must
  // stay above 4, because HolderDot's size check on it also covers its read of fields[4].
  size_t dateField;
};
// The ranges must not overlap each other or the titles in IsLegendTitle: TitleDots tests legends
// first and lets the last matching row decide. Two ranges may share a kind, as 77-81 and 98-102 do
// with 22.
constexpr HolderTitle kHolderTitles[] = {
    {24, 24, 7, 7},   {16, 16, 8, 7},   {14, 14, 9, 7},  {34, 34, 10, 7}, {26, 26, 11, 7}, {75, 75, 12, 7},
    {73, 73, 13, 7},  {11, 11, 14, 7},  {15, 15, 15, 7}, {20, 20, 16, 7}, {23, 23, 17, 7}, {30, 30, 6, 7},
    {87, 91, 21, 7},  {77, 81, 22, 7},  {98, 102, 22, 7}, {54, 54, 1, 8}, {55, 55, 2, 8},  {33, 33, 3, 8},
    {25, 25, 4, 8},   {32, 32, 5, 8},   {56, 56, 19, 8},
};

bool IsLegendTitle(int32_t title) {
  return title == 4 || (title >= 6 && title <= 10) || (title >= 50 && title <= 53) || (title >= 65 && title <= 72);
}

// Whether `later` is a later date than `earlier`; false when either is no date.
bool LaterDate(std::string_view later, std::string_view earlier) {
  const std::optional<int64_t> a = devicetime::Parse(later);
  const std::optional<int64_t> b = devicetime::Parse(earlier);
  return a && b && *a > *b;
}

// A kind with no entry gives no dot, while an entry with an empty record is a vacant place and
// gives one even if the player's title has no date.
bool HolderDot(const HallOfFame& fame, const HolderTitle& rule, std::string_view entryDate) {
  const auto found = fame.holders.find(std::to_string(rule.kind));
  if (found == fame.holders.end()) return false;
  if (found->second.empty()) return true;
  const std::vector<std::string_view> fields = net::SplitView(found->second, '#');
  // The size test has to come first, since it makes both field reads valid. A record already
  // carrying the player's own id in field 4 never raises a dot.
  if (fields.size() <= rule.dateField || fields[4] == fame.myUserId || entryDate.empty()) return false;
  return LaterDate(entryDate, fields[rule.dateField]);
}

// Compares the title's index with the legend titles held at ranks 1 to 4, where a higher index
// beats a lower one. With 10, 9, 8 and 7 held by others, title 6 gets no dot, while title 8 ties
// at rank 3 and beats rank 4.
bool LegendDot(const HallOfFame& fame, int32_t title) {
  if (fame.legends.empty()) return true;
  bool dot = false, tie = false;
  int32_t lastRank = 0;
  for (int32_t rank = 1; rank <= 4; ++rank) {
    const auto found = fame.legends.find(std::to_string(rank));
    if (found == fame.legends.end()) continue;
    // Set before the record is parsed, so a vacant or unreadable place still counts as present.
    // The final test for lastRank below 4 therefore means that rank 4 has no entry.
    lastRank = rank;
    if (found->second.empty()) {
      dot = true;
      continue;
    }
    const std::vector<std::string_view> fields = net::SplitView(found->second, '#');
    if (fields.size() < 6) continue;
    const std::optional<int32_t> held = net::ReadInt32(fields[5]);
    if (!held) continue;
    if (title > *held) dot = true;
    // Finding the player's own record here also overrides a dot raised by a better rank earlier in
    // the loop.
    if (title == *held) {
      // The player holds this very legend place: nothing to claim.
      if (fields[4] == fame.myUserId) return false;
      tie = true;
    }
  }
  return dot || lastRank < 4 || tie;
}

}  // namespace

std::vector<std::string> TitleDots(const playerinfo& player, const HallOfFame& fame) {
  std::vector<std::string> out;
  // Entries are separated by '#', and each is a title index optionally followed by '*' and the
  // date it was obtained. Entries without a readable index are skipped.
  for (std::string_view entry : net::SplitView(player.Data_string[Str::EmblemInventory_StartDate], '#')) {
    const std::vector<std::string_view> fields = net::SplitView(entry, '*');
    if (fields.empty() || fields[0].empty()) continue;
    const std::optional<int32_t> title = net::ReadInt32(fields[0]);
    if (!title) continue;
    // A missing date becomes an empty view, with which HolderDot can still report a vacant place
    // but never a newer date.
    const std::string_view date = fields.size() > 1 ? fields[1] : std::string_view();
    bool dot = false;
    if (IsLegendTitle(*title)) {
      dot = LegendDot(fame, *title);
    } else {
      for (const HolderTitle& rule : kHolderTitles) {
        if (*title >= rule.first && *title <= rule.last) dot = HolderDot(fame, rule, date);
      }
    }
    // Keeps the index as the text it was stored in, not a number printed again.
    if (dot) out.emplace_back(fields[0]);
  }
  return out;
}

bool TreasureDot(const playerinfo& player) {
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    const auto cell = [row](Goods column) { return GDM::goodstype(row, column); };
    // Every column read below must be filled; a blank cell or an ininven of "0" drops the row
    // before its amount is looked up.
    if (cell(Goods::goodsid).empty() || cell(Goods::ininven).empty() || cell(Goods::linkintdata).empty() ||
        cell(Goods::isuse).empty() || cell(Goods::ininven) == "0") {
      continue;
    }
    const std::optional<int32_t> slot = net::ReadInt32(cell(Goods::linkintdata));
    // linkintdata is an index into Data_int that comes from a table, so it is checked against the
    // array's size before use.
    if (!slot || *slot < 0 || *slot >= static_cast<int32_t>(player.Data_int.size())) continue;
    // Amounts stay 64-bit: treasure counts pass 2^31 on long-lived accounts.
    const int64_t held = player.Data_int[static_cast<size_t>(*slot)];
    if (held <= 0 || cell(Goods::isuse) == "0") continue;
    const std::string_view type = cell(Goods::type);
    // Types 8 and 7 need a minimum stack: 4 held of type 7 moves on to the next row, 5 raises the
    // dot. Any other type needs just one.
    if (type == "8") {
      if (held >= 10) return true;
    } else if (type == "7") {
      if (held >= 5) return true;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace inventory

void GameManagerInventoryDotsPart::checkpropertydot() {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  const bool itemDot = inventory::AnyUpgradeNow(playerinfo);
  bool memoryDot = false;
  // One hit is enough for the single memory dot, so the scan stops at the first girl with a
  // friendship memory or skill level to claim.
  for (const auto& [index, record] : playerinfo.inventory_memory) {
    const int32_t girl = net::Int32Or(record[playerinfo::ST_Inventory_memory::index], 0);
    if (PartOf<GameManagerInventoryPart>(*this).checkfriendshipmemoryredpoint(girl) || playerinfo.IsPossibleGirlSkillsLevelup(girl, 0)) {
      memoryDot = true;
      break;
    }
  }
  const bool treasureDot = inventory::TreasureDot(playerinfo);
  const bool illustrationDot = playerinfo.Data_int[playerinfo::ST_characterdata_int::illustrationpices] >= 10;
  ProcessButton* ui = LiveProcessButton();
  // Without a controller both maps stay empty: holder titles then get no dot and legend titles do.
  inventory::HallOfFame fame;
  fame.myUserId = FileManager::id;
  if (ui != nullptr) {
    fame.holders = PvpStateOf(*ui).hallofFameList;
    fame.legends = PvpStateOf(*ui).hallofFameLegendList;
  }
  // Stored before the null check below, so the list of marked titles is refreshed even when there
  // is no screen to draw on.
  redDotEmblem = inventory::TitleDots(playerinfo, fame);
  const bool titleDot = !redDotEmblem.empty();
  if (ui == nullptr) return;
  const auto& roots = PartOf<ProcessButtonCorePart>(*ui).MainUIObj;
  eng::Object* property = roots[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  eng::Object* lobby = roots[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  ui::TryShowAt(property, "ItemList/Dot", itemDot);
  ui::TryShowAt(property, "memory/Dot", memoryDot);
  ui::TryShowAt(property, "treasure/Dot", treasureDot);
  ui::TryShowAt(property, "illustration/Dot", illustrationDot);
  ui::TryShowAt(property, "illustration/illustrationWindow/illustrationScrollview/Dot", illustrationDot);
  ui::TryShowAt(property, "Title/Dot", titleDot);
  // The lobby's item button sums up several tabs, while the memory dot goes to the girlfriend
  // button alone.
  ui::TryShowAt(lobby, "LobbyBottom/BtnItem/On", itemDot || illustrationDot || titleDot);
  ui::TryShowAt(lobby, "LobbyBottom/BtnGirlFriend/On", memoryDot);
}
