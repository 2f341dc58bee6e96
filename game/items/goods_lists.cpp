// The goods tabs' lists.
#include "game/items/goods_lists.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace inventory {

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;

// The player slot a goods row counts in, or nothing for a cell that names no slot.
std::optional<int64_t> Held(const playerinfo& player, std::string_view linkintdata) {
  // An empty optional and an amount of 0 mean different things: a cell with no readable slot, or
  // one outside `Data_int`, drops the treasure row altogether, while 0 can still be listed.
  const std::optional<int32_t> slot = net::ReadInt32(linkintdata);
  if (!slot || *slot < 0 || *slot >= static_cast<int32_t>(player.Data_int.size())) return std::nullopt;
  return player.Data_int[static_cast<size_t>(*slot)];
}

constexpr int32_t kEmblemPieceRow = 69;
constexpr int32_t kLoosePieces = 190;

}  // namespace

GoodsList BuildTreasureList(const playerinfo& player, std::vector<int32_t>& included) {
  struct Entry {
    int32_t sort;
    std::string kind, amount;
  };
  std::vector<Entry> entries;
  for (int32_t row = 1; row < GDM::goodstype.Rows(); ++row) {
    const std::string_view kind = GDM::goodstype(row, Goods::goodsid);
    // The first row without a goods id ends the table, so rows after a gap are not read; the title
    // table below skips such rows instead.
    if (kind.empty()) break;
    const std::string_view ininven = GDM::goodstype(row, Goods::ininven);
    if (ininven.empty() || ininven == "0") continue;
    const std::optional<int64_t> held = Held(player, GDM::goodstype(row, Goods::linkintdata));
    if (!held) continue;
    const bool seen = std::find(included.begin(), included.end(), row) != included.end();
    // `included` holds table rows, not goods ids. A row held at 3 is recorded here; when a later
    // build finds 0 it is still listed, with amount "0", while a row not seen before is skipped.
    if (*held != 0) {
      if (!seen) included.push_back(row);
    } else if (!seen) {
      continue;
    }
    if (GDM::goodstype(row, Goods::type) == "5") continue;
    entries.push_back(
        {net::Int32Or(GDM::goodstype(row, Goods::sortOrder), 0), std::string(kind), std::to_string(*held)});
  }
  // The stable sort keeps table order between rows of equal `sortOrder`; an unreadable order
  // counts as 0.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sort < b.sort; });
  GoodsList out;
  for (Entry& e : entries) out.emplace_back(std::move(e.kind), std::move(e.amount));
  return out;
}

GoodsList BuildIllustrationList(const playerinfo& player) {
  using I = playerinfo::ST_Inventory_illustration;
  GoodsList out;
  const int64_t pieces = player.Data_int[playerinfo::ST_characterdata_int::illustrationpices];
  if (pieces >= 1) out.emplace_back(std::to_string(kLoosePieces), std::to_string(pieces));
  for (const auto& [key, record] : player.inventory_illustration) {
    const int32_t id = net::Int32Or(record[I::id], 0);
    if (id < 1) continue;
    const std::string idText = std::to_string(id);
    const std::string count(record[I::count]);
    // An id that comes up twice keeps its first place in the list and takes the later count.
    const auto same = std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == idText; });
    if (same != out.end()) {
      same->second = count;
    } else {
      out.emplace_back(idText, count);
    }
  }
  return out;
}

GoodsList BuildTitleList(const playerinfo& player) {
  using E = GDM::ExpireEmblem_;
  GoodsList out;
  // The piece row goes in even at 0 pieces, so the list is not empty and position 0 is the piece
  // row, which the slots rely on.
  out.emplace_back("0", std::to_string(Held(player, GDM::goodstype(kEmblemPieceRow, Goods::linkintdata)).value_or(0)));
  struct Entry {
    int32_t sort;
    std::string index;
    bool owned;
  };
  std::vector<Entry> entries;
  for (int32_t row = 1; row < GDM::emblemexpire.Rows(); ++row) {
    const std::string_view index = GDM::emblemexpire(row, E::index);
    if (index.empty()) continue;
    const bool owned = player.IsExistEmblem(net::Int32Or(index, 0));
    // An owned title is listed whatever its `ininven` says; the cell hides only titles the player
    // lacks.
    if (GDM::emblemexpire(row, E::ininven) == "0" && !owned) continue;
    entries.push_back({net::Int32Or(GDM::emblemexpire(row, E::sort), 0), std::string(index), owned});
  }
  // Only the titles are sorted; the piece row is already in `out` and stays in front.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sort < b.sort; });
  for (const Entry& e : entries) out.emplace_back(e.index, e.owned ? "1" : "0");
  return out;
}

}  // namespace inventory
