// The content of the confirmation kinds 78 to 154: the code of the kinds that compute
// something, in kind order, then the table with one row per kind.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_message_part.h"

namespace askcontent {

namespace {

using StageCol = GDM::MysteryDungeonStageTemplate_;
using AccessoryCol = GDM::AccessoryTemplate_;

// Piece `i` of a text split at `sep`; empty past the last.
std::string_view Piece(std::string_view text, char sep, size_t i) {
  // The pieces are views into `text`, not copies, so the returned piece outlives the local vector
  // but not the text it was cut from. "5#12#3" split at '#' gives "12" for `i` 1 and an empty view
  // for `i` 3, which `NumberOr0` and `IsEmptyOrZero` can take without a check by the caller.
  const std::vector<std::string_view> pieces = combat_text::Split(text, sep);
  return i < pieces.size() ? pieces[i] : std::string_view();
}

// The total of a column over the stage rows `first` to `last`, kept inside the table.
int64_t StageTotal(Ask& a, int64_t first, int64_t last, StageCol col) {
  // The last valid row. Rows are counted from 0, so a table of 40 rows ends at 39.
  const int64_t top = GDM::MysteryDungeonStageTemplate.Rows() - 1;
  int64_t total = 0;
  // Both ends are included. A range that is turned round or lies wholly outside the table runs no
  // pass and totals 0; `CoinsOfMove` leans on this when two stages are neighbours. With `top` 39,
  // a range of -2 to 1 adds rows 0 and 1, and one of 38 to 45 adds rows 38 and 39.
  for (int64_t row = std::max<int64_t>(first, 0); row <= std::min(last, top); ++row) {
    total += a.Number(GDM::MysteryDungeonStageTemplate, row, col);
  }
  return total;
}

// The cost price of an accessory record's row.
int64_t AccessoryPrice(Ask& a, const playerinfo::AccessoryRecord* record) {
  // A null record falls back to row 0, so callers can hand on the result of `NeedAccessory`
  // unchecked. The row comes from the record's id, not from the record's own index.
  const int64_t row = record != nullptr ? NumberOr0((*record)[AccessoryField::id]) : 0;
  return a.Number(GDM::AccessoryTemplate, row, AccessoryCol::decompositionprice);
}

// 79: the legend dungeon in the parameter.
void LegendDungeonLater(Ask& a) {
  // Indexed by the dungeon number itself, so entry 0 is a filler that keeps the numbers aligned. 5
  // and 6 have no text here, and 7 to 9 repeat the texts of 1 to 3. A new dungeon needs both an
  // entry here and a wider range check below.
  constexpr const char* kBodies[] = {nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON", "PB_TEXT_WILLYOUENTERGIRLCLASSEXDUNGEON",
                                     nullptr, nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON"};
  // A parameter that does not read as a number becomes 0, which the range check turns away like
  // any other unknown dungeon.
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  // The range is tested before the array is read. The one-argument `Body` takes finished text,
  // hence the `Text` call around the key; the form with a list of arguments takes the key itself.
  if (dungeon >= 1 && dungeon <= 9 && kBodies[dungeon] != nullptr) a.Body(a.Text(kBodies[dungeon]));
}

// 80: a server ticket is paid only when no free fight is left and a ticket is held.
void ServerPvpPrice(Ask& a) {
  // The early return leaves the dialog with the title and body of its row and no price. With 0
  // free fights and 3 tickets the price is shown as one ticket; with 2 free fights, or with no
  // ticket at all, it is not.
  if (a.Data(Slot::pvpTotalCount) > 0 || a.Data(Slot::PvpServerTicket) < 1) return;
  a.Show(Look::price);
  a.Pay(G::PvpServerTicket, 1);
}

// 89 and 90: the dungeon's gem stone (field 0) by the size of the offer (field 2).
void LegendGemPrice(Ask& a) {
  // Position is the dungeon number, 1 to 6; entry 0 is there for alignment and matches the
  // fallback used below.
  constexpr Goods kGems[] = {G::money, G::DimentionGemStone, G::DarkGemStone, G::CelestialGemStone,
                             G::GirlClassEXGemStone, G::BloodGemStone, G::SpecialGemStone};
  const int64_t dungeon = Exactly(a.Field(0)).value_or(0);
  const std::string& size = a.Field(2);
  // The size is compared as text, so "0", "1" and "2" match exactly and anything else, an empty
  // field included, costs 100. Field 0 "2" with field 2 "1" asks 10000 `DarkGemStone`.
  const int64_t amount = size == "2" ? 8000 : size == "1" ? 10000 : size == "0" ? 15500 : 100;
  // A dungeon outside 1 to 6 is charged in money, but the amount still follows the size.
  a.Pay(dungeon >= 1 && dungeon <= 6 ? kGems[dungeon] : G::money, amount);
}

// 93: how many items go ("0" the listed, "1" the chosen), on a line of their own.
void DisassembleAllCount(Ask& a) {
  const ProcessButton& ui = a.ui();
  // Points at the list in the items part instead of copying it. Any parameter other than "0" or
  // "1" gives null, and then no body is set. An empty list is not treated as a special case: it
  // shows a count of 0.
  const std::vector<int32_t>* items = a.Param() == "0"   ? &PartOf<ProcessButtonItemsPart>(ui).ItemDissassembleList
                                      : a.Param() == "1" ? &PartOf<ProcessButtonItemsPart>(ui).ItemDissassembleChoiceList
                                                         : nullptr;
  // The number is glued straight to the front of the caution text, so that text has to read on
  // from a number.
  if (items != nullptr) a.Body("\n" + std::to_string(items->size()) + a.Text("PB_TEXT_ALLDISASSEMBLECAUTION"));
}

// 95: the total dirty fight ("8", with its ticket) or one more entry, whose price and point
// loss the parameter's column of the two rows gives.
void DirtyFightEntry(Ask& a) {
  // Must be tested before the parameter is read as an entry: 8 lies outside the 0 to 4 accepted
  // below and would be reported as missing.
  if (a.Param() == "8") {
    a.Body(a.Text("PB_TEXT_DIRTYFIGHTTOTALENTERCHECK"));
    a.Show(Look::icon);
    return a.Icon("MortalFightTicket");
  }
  // No parameter means no body, and nothing is reported as missing.
  if (a.Param().empty()) return;
  // One more entry: column value1 + the parameter of the two rows.
  const std::optional<int64_t> entry = Exactly(a.Param());
  // Called once for the price row and once for the point row, so a bad entry is reported for both
  // rows and leaves two empty arguments in the text. The lambda captures by reference and is used
  // before the function returns.
  const auto cell = [&](SysId row) -> std::string {
    // The bounds keep the column within the five from `value1` on. Entry 0 reads `value1`, entry 2
    // reads two columns further. This needs the value columns to stay next to each other and in
    // order in `SysCol`.
    if (!entry || *entry < 0 || *entry > 4) {
      a.Missing("systemdataTemplate " + std::to_string(Idx(row)) + " entry \"" + a.Param() + "\"");
      return {};
    }
    return std::string(a.Cell(GDM::systemdataTemplate, Idx(row), static_cast<SysCol>(Idx(SysCol::value1) + *entry)));
  };
  a.Body("PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK",
         {cell(SysId::dirtyFightAddEnterDia), cell(SysId::dirtyFightAddEnterMinusPoint)});
}

// 99: the girl's own item (field 2) for goods field 0 x field 1; its slot opens its detail.
void PrivateItemPrice(Ask& a) {
  // Field 2 is used twice: as a number for the item shown here, and as text for the click event
  // below, so both refer to the same item.
  a.Item(static_cast<int32_t>(a.FieldNumber(2)));
  a.Pay(static_cast<int32_t>(a.FieldNumber(0)), a.FieldNumber(1));
  // The path names a node inside the dialog and the second argument names the handler by text, so
  // renaming either one elsewhere has to be repeated here.
  PartOf<ProcessButtonClickPart>(a.ui()).AddOnClickEvent(a.dialog().find("Type2/icon/Slot2"), "OpenItemDetailPopup", a.Field(2));
}

// 105 and 106: the boxes of goods row field 0 that can be opened at once: no more than the
// inventory has room for, and at most 50 items.
Args BoxesToOpen(Ask& a) {
  const playerinfo* player = a.Player();
  // Without a player there is nothing to count, so the text is filled with "0" and the inventories
  // are not touched.
  if (player == nullptr) return {"0"};
  // The goods row names the `Data_int` slot that holds the player's stock of that box, so a new
  // kind of box needs its `linkintdata` filled in, not a change here.
  const int64_t slot = a.Number(GDM::goodstype, a.FieldNumber(0), GDM::goodstype_::linkintdata);
  // The slot number comes from table data, so it is checked before it is used as an index; a box
  // with no valid slot counts as none owned.
  const int64_t owned = playerinfo::DataIntSlots::Has(slot) ? player->Data_int[static_cast<size_t>(slot)] : 0;
  using V = playerinfo::vipAddSlotType;
  if (a.kind() == Kind::useItemRandomBoxAll) {
    // Room is the base slots plus the VIP slots less what is held. The size is cast to signed so
    // that an overfull inventory gives a negative room instead of a huge unsigned one.
    const int64_t room = a.Data(Slot::invenitemslot) + player->GetUserVipAddSlot(V::AddSlotInvenItem) -
                         static_cast<int64_t>(player->inventory_item.size());
    // With 100 base slots, 20 VIP slots, 90 items held and 70 boxes owned, room is 30 and the
    // answer is 30. With 10 items held, room is 110, the 70 owned are the smaller number and the
    // cap brings them to 50. A negative room ends at 0.
    return {std::to_string(std::clamp<int64_t>(std::min(owned, room), 0, 50))};
  }
  // The same sum for girls, with the girl inventory and its own VIP slots.
  const int64_t room = a.Data(Slot::invengirlslot) + player->GetUserVipAddSlot(V::AddSlotInvenGirl) -
                       static_cast<int64_t>(player->inventory_girl.size());
  // The cap of 50 belongs to the item boxes; here 70 owned with room for 80 gives 70. The lower
  // limit of 0 still covers an overfull inventory.
  return {std::to_string(std::max<int64_t>(std::min(owned, room), 0))};
}

// 110: the first girl's name and how many more are in the study room ("name#name#...").
Args StudyGirlsLeft(Ask& a) {
  const std::vector<std::string_view> names = combat_text::Split(a.Field(0), '#');
  // The second argument is the number of pieces less 2, so four pieces give 2. The size is made
  // signed first, because one piece would otherwise wrap round to a huge number instead of giving
  // -1. `front` needs at least one piece.
  return {std::string(names.front()), std::to_string(static_cast<int64_t>(names.size()) - 2)};
}

// 112: the answer to a scout letter (field 1 "1" yes, "2" no).
void ScoutAnswer(Ask& a) {
  // The row of this kind carries no title or body, so another answer leaves both unset.
  if (a.Field(1) != "1" && a.Field(1) != "2") return;
  a.Title("PB_TEXT_SCOUT");
  a.Body(a.Text(a.Field(1) == "1" ? "PB_TEXT_SCOUTACKYES" : "PB_TEXT_SCOUTACKNO"));
}

// 113 and 114: only from VIP grade 5; below it the refusal shows instead.
void VipFiveOnly(Ask& a) {
  // Grade 5 and up leaves at once and the question from the table row stands as it is.
  if (a.Data(Slot::vipTotalcrystallastgrade) > 4) return;
  // The refusal is a message box of its own, so `Cancel` has to follow it; without that the
  // question would still be asked of a player who was just refused.
  PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL9", "main");
  a.Cancel();
}

// 120: the accessory of record field 1 on the girl of record field 0, in place of the one in
// the chosen slot when the slot holds one.
void EquipAccessory(Ask& a) {
  // Both lookups may give null. The names then stay empty and the text is still built, so one lost
  // record does not stop the dialog.
  const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(0));
  const std::string name = girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : "";
  const playerinfo::AccessoryRecord* chosen = a.NeedAccessory(a.Field(1));
  const std::string chosenName = chosen != nullptr ? a.AccessoryName(NumberOr0((*chosen)[AccessoryField::id])) : "";
  // A '*'-separated list of record indexes, one per slot. This and `worn` are views, so they hold
  // good only while the girl's record is left unchanged.
  const std::string_view wornList = girl != nullptr ? std::string_view((*girl)[MemoryField::Accessory]) : "";
  // The chosen slot counts from 1 and the pieces from 0. The `max` stops slot 0 from becoming -1
  // and then a huge index in the cast; the next test discards that case anyway. With "12*0*7",
  // slot 3 reads "7" and slot 2 reads "0".
  const std::string_view worn = Piece(wornList, '*', static_cast<size_t>(std::max(PartOf<ProcessButtonItemsPart>(a.ui()).iSelectSlotAccessory - 1, 0)));
  // An empty piece and "0" both mean a free slot, so slot 2 of "12*0*7" gets the plain equip text
  // and slot 3 the text about replacing.
  if (PartOf<ProcessButtonItemsPart>(a.ui()).iSelectSlotAccessory >= 1 && !combat_text::IsEmptyOrZero(worn)) {
    const playerinfo::AccessoryRecord* old = a.NeedAccessory(worn);
    const std::string oldName = old != nullptr ? a.AccessoryName(NumberOr0((*old)[AccessoryField::id])) : "";
    return a.Body("PB_TEXT_ACCESSORY_EQUIP_CHANGE", {name, oldName, chosenName});
  }
  a.Body("PB_TEXT_ACCESSORY_EQUIP_DESC", {name, chosenName});
}

// 121: the slot (field 1) and its price, the row's cell in column field 1 (2 is `value1`).
Args AccessorySlotPrice(Ask& a) {
  const int64_t column = a.FieldNumber(1);
  // The field picks a column directly, so it is checked against the value columns before the cast
  // to `SysCol`. A field outside them is reported and leaves the price blank, while the slot is
  // still shown as it was given.
  if (column < Idx(SysCol::value1) || column > Idx(SysCol::value5)) {
    a.Missing("systemdataTemplate " + std::to_string(Idx(SysId::AccessorySlotOpen)) + " column \"" + a.Field(1) + "\"");
    return {a.Field(1), ""};
  }
  const std::string_view price =
      a.Cell(GDM::systemdataTemplate, Idx(SysId::AccessorySlotOpen), static_cast<SysCol>(column));
  // One field serves as both the number shown and the column read: "3" shows 3 and takes its price
  // from the column after `value1`. The cell is a view, so it is copied for the argument list.
  return {a.Field(1), std::string(price)};
}

// 123: what the chosen accessories hold ("0" rare and enchanted, "1" rare, "2" enchanted).
void DisassembleWarning(Ask& a) {
  constexpr std::pair<std::string_view, const char*> kWarnings[] = {
      {"0", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RAREANDENCHANT"},
      {"1", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RARE"},
      {"2", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_ENCHANT"}};
  for (const auto& [param, key] : kWarnings) {
    // A parameter that matches no pair falls out of the loop and leaves the body unset.
    if (param == a.Param()) return a.Body(a.Text(key));
  }
}

// 124: one enchantment of the accessory of record field 1, or all that are left up to the
// most (field 2 "10000000").
void EnchantPrice(Ask& a) {
  const playerinfo::AccessoryRecord* accessory = a.NeedAccessory(a.Field(1));
  // "10000000" is compared as text and acts as a mark for "up to the most", not as a count. With a
  // most of 10 and an accessory at 7, `times` is 3 and the price three times the row's; at 10 it
  // is 0.
  const int64_t times =
      a.Field(2) == "10000000"
          ? a.Sys(SysId::EquipAccessoryCount, SysCol::value2) -
                (accessory != nullptr ? NumberOr0((*accessory)[AccessoryField::enchant]) : 0)
          : 1;
  // The unit price depends on the accessory's row alone, not on its present enchantment, so
  // several steps cost a plain multiple of one.
  a.Pay(G::cash, times * AccessoryPrice(a, accessory));
}

// 127: the accessory found for the evolution (key 1 of `mapFindEvolution`).
void ComposePrice(Ask& a) {
  const auto& found = PartOf<ProcessButtonItemsPart>(a.ui()).mapFindEvolution;
  // `find` is used because `operator[]` would add the key and so change the items part just by
  // asking.
  const auto first = found.find(1);
  if (first == found.end()) a.Missing("mapFindEvolution key 1");
  // An absent key is reported above, but the lookup still runs with an empty index. If that yields
  // no record, `AccessoryPrice` falls back to row 0.
  const std::string index = first != found.end() ? std::to_string(first->second) : "";
  a.Pay(G::cash, AccessoryPrice(a, a.NeedAccessory(index)));
}

// 128 and 129: the act and stage of the target (field 1); stage "0" reads as 1.
Args TargetStage(Ask& a) {
  const int64_t stage = a.FieldNumber(1);
  // Field 1 is the row in the stage table; the numbers shown to the player come from that row's
  // `Act` and `Stage` cells. The replacement of "0" is for display and does not alter the row used
  // for the rewards.
  std::string number(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Stage));
  return {std::string(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Act)), number == "0" ? "1" : number};
}

// 128 and 129: the move rewards of the stages passed between field 0 and field 1; none, or
// nothing to pay: the text alone.
void MoveStageReward(Ask& a) {
  const int64_t from = a.FieldNumber(0);
  const int64_t to = a.FieldNumber(1);
  if (from == to) return;
  // The stage being left is not counted and the target is, in both directions. From 5 to 8 the
  // range is 6 to 8; from 8 to 5 it is 5 to 7.
  const int64_t first = to < from ? to : from + 1;
  const int64_t last = to < from ? from - 1 : to;
  const int64_t total = StageTotal(a, first, last, StageCol::MoveRewardValue);
  // Returning before `Show` keeps the look given by the table row, so no empty price is displayed.
  if (total <= 0) return;
  a.Show(Look::price);
  // The sum is paid in one kind of goods, that of the highest stage in the range: row 8 when going
  // from 5 to 8, row 7 when going back from 8 to 5. This relies on the stages passed sharing one
  // reward type.
  a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, last, StageCol::MoveRewardType)), total);
}

// The stage coins of a move (131, 133): part 1 of field 0 the current stage, part 2 the
// coins held, field 1 the target.
struct CoinMove {
  int64_t kill;     // what the current stage asks
  int64_t held;     // the coins held
  int64_t between;  // what the stages between ask
};
// Shared by the question that explains the coins and the one that charges them, so both read the
// move in the same way. A part that is absent from field 0 reads as 0.
CoinMove CoinsOfMove(Ask& a) {
  const int64_t from = NumberOr0(Piece(a.Field(0), '#', 1));
  const int64_t held = NumberOr0(Piece(a.Field(0), '#', 2));
  const int64_t to = a.FieldNumber(1);
  const int64_t kill = a.Number(GDM::MysteryDungeonStageTemplate, from, StageCol::killCondition);
  // Neither end of the move is counted. From 5 to 8, or from 8 to 5, this adds rows 6 and 7; for
  // neighbouring stages, or a move to the same stage, the range is empty and the result 0. The
  // current stage's own demand is kept apart in `kill`.
  const int64_t between = to > from ? StageTotal(a, from + 1, to - 1, StageCol::killCondition)
                                    : StageTotal(a, to + 1, from - 1, StageCol::killCondition);
  return {kill, held, between};
}

// 131: the coins still missing here, and those of the stages between.
void MoveWithCoins(Ask& a) {
  const CoinMove move = CoinsOfMove(a);
  // Never below 0: coins held beyond what this stage asks count as nothing missing here and are
  // not set against the stages between.
  const int64_t missing = move.kill - std::min(move.kill, move.held);
  // With 10 asked and 4 held, 6 are missing. If the stages between ask nothing, the short text
  // shows 6; if they ask 20, the longer one shows 6, 20 and the sum 26.
  if (move.between < 1) return a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN", {std::to_string(missing)});
  a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2",
         {std::to_string(missing), std::to_string(move.between), std::to_string(move.between + missing)});
}

// 135: free while free unequips are left; else crystal, less by the row's rule ("1": each
// free one used takes `value4` off, "2": scaled by what is left of them).
void UnequipPrice(Ask& a) {
  // From the next line on, this count is 0 or negative, which decides how both rules below work
  // out.
  const int64_t free = a.Data(Slot::AccessoryFreeUnEquip);
  if (free > 0) return a.Body("PB_TEXT_ACCESSORY_FREE_UNEQUIP_DESC", {std::to_string(free)});
  a.Show(Look::price);
  int64_t amount = a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value2);
  // The rule is compared as text, and a value other than "1" or "2" leaves the base price from
  // `value2` as it is.
  const std::string_view rule = GDM::systemdataTemplate(SysId::AccessoryFreeUnEquip, SysCol::value3);
  // `free` is not positive here, so subtracting the product adds to the price: a base of 100, a
  // `value4` of 10 and a count of -2 give 120, and a count of 0 leaves 100.
  if (rule == "1") amount -= free * a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value4);
  // The factor is `value4` times one more than the number of steps below 0. With a base of 100 and
  // a `value4` of 2, a count of 0 gives 200 and a count of -2 gives 600.
  if (rule == "2") amount *= (1 - free) * a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value4);
  a.Pay(G::crystal, amount);
}

// 139: a title and body key (two fields), a body key (one), or no material.
void GachaStoreQuestion(Ask& a) {
  if (a.FieldCount() == 2) {
    // `Title` is handed the key itself, while the body key goes through `Text` first.
    a.Title(a.Field(0));
    return a.Body(a.Text(a.Field(1)));
  }
  a.Title("PB_TEXT_ACCESSORY_COMPOSE_TITLE");
  // A single field that is empty is treated like no field, so the text about lacking material is
  // shown instead of a blank body.
  const bool one = a.FieldCount() == 1 && !a.Field(0).empty();
  a.Body(a.Text(one ? a.Field(0) : "PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL"));
}

// A goods name by goods id.
std::string GoodsNameOfKind(Ask& a, Goods goods) {
  std::string name = Util::GetGoodsName(static_cast<int32_t>(goods));
  // An unknown goods id is reported but the empty name is still returned, so the question appears
  // with a gap in place of the material.
  if (name.empty()) a.Missing("goodstype goods " + std::to_string(Idx(goods)));
  return name;
}

// 144: the item's level and what upgrading it takes: the awakening pieces of grade-7
// weapons, the item itself for the kinds 4 and 16, else the pieces of grade 7.
Args ChaosCubeUpgrade(Ask& a) {
  const playerinfo::ItemRecord* item = a.NeedItem(a.Param());
  // Two empty arguments, to match the two that the text is given in the normal case.
  if (item == nullptr) return {"", ""};
  const int32_t row = (*item)[ItemField::id];
  const std::string_view grade = a.Cell(GDM::itemTemplate, row, ItemCol::grade);
  const std::string_view bigtype = a.Cell(GDM::itemTemplate, row, ItemCol::bigtype);
  std::string material;
  // The order of the tests matters. Grade 7 with `bigtype` 5 stops here; grade 7 with 16 is kept
  // out so that the next test can take it, and grade 7 with 4 is too low for this one and goes
  // there as well. Grade 7 with 1 to 3 reaches the last test. Any other item below grade 7 keeps
  // an empty material.
  if (grade == "7" && NumberOr0(bigtype) >= 5 && bigtype != "16") {
    material = GoodsNameOfKind(a, G::exArousalPiece);
  } else if (bigtype == "4" || bigtype == "16") {
    material = a.ItemName(row);
  } else if (grade == "7") {
    material = GoodsNameOfKind(a, G::exAwakenPiece2);
  }
  return {std::to_string((*item)[ItemField::level]), material};
}

// The rows of kinds 78 to 154; `Callofbeast` 119 has none: its warning is the plain dialog.
constexpr KindRule kKinds[] = {
    {.kind = Kind::guildemblem, .title = "PB_TEXT_MAKEGUILDMARK", .body = "PB_TEXT_MAKEGUILDMARKCHECK"},
    {.kind = Kind::LegendDungeonEnterLater, .title = "PB_TEXT_LEGENDDUNGEONENTER", .own = LegendDungeonLater},
    {.kind = Kind::gogopvpTotal, .title = "PB_TEXT_SERVERPVPFIELD", .body = "PB_TEXT_ENTERPVPTOTAL",
     .own = ServerPvpPrice},
    {.kind = Kind::goTodirtyFightTotalTicketStore, .title = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_TITLE",
     .body = "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_DESC"},
    {.kind = Kind::goToLegendDungeonTicketStore, .title = "SVR_TEXT_0194", .body = "SVR_TEXT_0198"},
    {.kind = Kind::girlStateItemFriendshipAll, .title = "PB_TEXT_FRIENDSHIPALL", .body = "PB_TEXT_FRIENDSHIPALLCHECK"},
    {.kind = Kind::changeguildname, .title = "PB_TEXT_CHANGEGUILDNAME", .body = "PB_TEXT_WOULDYOULIKETHIS",
     .own = TypedNameBeforeBody},
    {.kind = Kind::recovery_GuildDungeon_Girl, .title = "PB_TEXT_GUILDDUNGEON1",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon, .icon = "CommonEntryTicket"},
    {.kind = Kind::recovery_DimentionCrack_Girl, .title = "PB_TEXT_DIMENSIONCRACK",
     .body = "PB_TEXT_USERECOVERTICKETCHECK", .look = Look::icon, .icon = "DimensionEntryTicket"},
    {.kind = Kind::recovery_LegendDungeon_Girl, .title = "PB_TEXT_LEGENDDUNGEON",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon, .icon = "CommonEntryTicket"},
    {.kind = Kind::guildemblemBuy, .title = "PB_TEXT_BUYGUILDMARK", .look = Look::priceIcon, .priceSprite = true,
     .own = [](Ask& a) { a.Pay(static_cast<int32_t>(a.FieldNumber(1)), a.FieldNumber(2)); }},
    {.kind = Kind::LegendDungeonBuyItem, .title = "PB_TEXT_BUYIT", .look = Look::price, .own = LegendGemPrice},
    {.kind = Kind::LegendDungeonBuyItemExternalShop, .title = "PB_TEXT_BUYIT", .look = Look::price,
     .own = LegendGemPrice},
    {.kind = Kind::MysteryDungeonOpenTreasure},
    {.kind = Kind::ContinueMarketPlayTicket, .title = "PB_TEXT_BUYTICKET", .look = Look::priceIcon,
     .icon = "TicketforGame", .price = Pay(G::marketReplayTicket), .sound = true},
    {.kind = Kind::BtnDisassembleAll, .title = "PB_TEXT_ITEMDISASSEMBLE", .own = DisassembleAllCount},
    {.kind = Kind::PointStoreBuy, .title = "PB_TEXT_BUYITEM", .look = Look::price,
     .own = [](Ask& a) { a.Pay(a.Field(2) == "0" ? G::pointCoin : G::Coinmileage, a.FieldNumber(1)); }},
    {.kind = Kind::dirtyFightEnter, .title = "PB_TEXT_SERVERDIRTYFIGHT", .own = DirtyFightEntry},
    {.kind = Kind::dirtyFightTotalChallenge, .look = Look::price, .own = ChallengeTicket},
    {.kind = Kind::dirtyFightTotalReselect, .title = "PB_TEXT_DIRTYFIGHTTOTALGIRLRESELECT", .look = Look::priceIcon,
     .own = ReselectPrice},
    {.kind = Kind::evolutionGirlAll, .title = "PB_TEXT_EVOLUTIONGIRLALL_TITLE",
     .body = "PB_TEXT_EVOLUTIONGIRLALL_DESC"},
    {.kind = Kind::buyGirlPrivateItem, .title = "PB_TEXT_BUYGIRLPRIVATEITEM", .look = Look::priceItem,
     .own = PrivateItemPrice, .sound = true},
    {.kind = Kind::useBreakEgg, .title = "PB_TEXT_ASK_USE_BREAKEGGTOOL_TITLE", .look = Look::priceIcon,
     .icon = "breakTentEggTool", .price = Pay(G::breakTentEggTool)},
    {.kind = Kind::SevenevolutionGirlAll, .title = "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_TITLE",
     .body = "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_DESC"},
    {.kind = Kind::SevenItemEvolutionAll, .title = "PB_TEXT_SEVEN_ITEMEVOLVEALL",
     .body = "PB_TEXT_SEVEN_ITEMEVOLVEALLCHECK"},
    {.kind = Kind::CheckNoToAsk, .title = "PB_TEXT_NOASK_TITLE", .body = "PB_TEXT_NOASK_DESC", .sound = true},
    {.kind = Kind::LegendDungeonBuyAllitem, .title = "PB_TEXT_LEGENDDUNGEON", .body = "PB_TEXT_BUYALLCHECK"},
    {.kind = Kind::useItemRandomBoxAll, .title = "PB_TEXT_USEITEMRANDOMALL_TITLE",
     .body = "PB_TEXT_USEITEMRANDOMALL_DESC",
     .args = BoxesToOpen},
    {.kind = Kind::useGirlRandomBoxAll, .title = "PB_TEXT_USEITEMRANDOMALL_TITLE",
     .body = "PB_TEXT_USEGIRLRANDOMALL_DESC",
     .args = BoxesToOpen},
    {.kind = Kind::SummonMythGirl, .title = "PB_TEXT_SUMMONGIRL_TITLE", .body = "PB_TEXT_SUMMONGIRL_DESC"},
    {.kind = Kind::AutoDateAll, .title = "PB_AUTODATE_POPUP_TITLE",
     .own =
         [](Ask& a) {
           // Tab 1 asks about normal dates; any other tab number gets the special text.
           a.Body(a.Text(PartOf<ProcessButtonGirlsPart>(a.ui()).AutoDateSelectTab == 1 ? "PB_TEXT_ONDATENORMAL" : "PB_TEXT_ONDATESPECIAL"));
         },
     .sound = true},
    {.kind = Kind::sweepAdventure, .title = "PB_TEXT_SWEEPADVENTURE", .body = "PB_TEXT_SWEEPADVENTUREDESC"},
    {.kind = Kind::speedStudyRemainLowMinutes, .title = "PB_TEXT_SPEEDSTUDYIN5MINUTES_TITLE",
     .body = "PB_TEXT_SPEEDSTUDYIN5MINUTES_DESC", .args = StudyGirlsLeft},
    {.kind = Kind::RealCheckSummonMythGirl, .title = "PB_TEXT_SUMMONGIRL_REAL_TITLE",
     .body = "PB_TEXT_SUMMONGIRL_REAL_DESC"},
    {.kind = Kind::moveGuildbyScout, .own = ScoutAnswer},
    {.kind = Kind::sweepAdventureAll, .title = "PB_TEXT_SWEEPADVENTUREALL_TITLE",
     .body = "PB_TEXT_SWEEPADVENTUREALL_DESC",
     .own = VipFiveOnly},
    {.kind = Kind::GetPieceAllSelectAdventure, .title = "PB_TEXT_GETPIECEALLSELECTADVENTURE_TITLE",
     .body = "PB_TEXT_GETPIECEALLSELECTADVENTURE_DESC", .own = VipFiveOnly},
    {.kind = Kind::buyCoustom, .title = "GM_SHOP_COSTUME_BUY", .look = Look::priceIcon, .priceSprite = true,
     .own = [](Ask& a) {
       using Costume = GDM::GirlCostume_;
       // The parameter is the costume's row. Its reward columns serve as the price here: the type
       // gives the goods and the value the amount.
       a.Pay(static_cast<int32_t>(a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardtype)),
             a.Number(GDM::GirlCostume, a.ParamNumber(), Costume::rewardvalue));
     }},
    {.kind = Kind::startCoffeeHouse, .title = "SVR_TEXT_COFFEEHOUSE", .look = Look::priceIcon, .priceSprite = true,
     .price = Pay(G::CoffeeHouseTicket)},
    {.kind = Kind::itemTranscendence, .title = "PB_TEXT_TRANSCENDENCE", .body = "PB_TEXT_DESC_TRANSCENDENCE"},
    {.kind = Kind::mysteryDungeonOpenStage, .title = "PB_TEXT_MYSTERYDUNGEON_STAGE_OPEN_TITLE", .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) {
       // Field 0 is the stage to open, and its row supplies both the goods and the amount. These
       // are not the `MoveReward` columns that `MoveStageReward` reads.
       const int64_t stage = a.FieldNumber(0);
       a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardType)),
             a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardValue));
     }},
    {.kind = Kind::OpenAccessoryEquip, .title = "PB_TEXT_ACCESSORY_EQUIP_TITLE", .own = EquipAccessory},
    {.kind = Kind::OpenAccessorySlot, .title = "PB_TEXT_ACCESSORY_SLOT_OPEN_TITLE",
     .body = "PB_TEXT_ACCESSORY_SLOT_OPEN_DESC",
     .args = AccessorySlotPrice},
    {.kind = Kind::AccessoryDisassemble, .title = "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE", .look = Look::price,
     .own = [](Ask& a) { a.Pay(G::cash, PartOf<ProcessButtonItemsPart>(a.ui()).AccessoryDisassembleTotalPrice); }},
    {.kind = Kind::AccessoryDisassembleEnchant, .title = "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE",
     .own = DisassembleWarning},
    {.kind = Kind::AccessoryEnchant, .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE", .look = Look::price,
     .own = EnchantPrice},
    {.kind = Kind::AccessoryEvolution, .title = "PB_TEXT_ACCESSORY_EVOLUTION_TITLE", .look = Look::price,
     .own = [](Ask& a) {
       // Field 0 is already a row of `AccessoryTemplate`, so no record is looked up, unlike
       // `EnchantPrice` and `ComposePrice`, which start from a record index.
       a.Pay(G::cash, a.Number(GDM::AccessoryTemplate, a.FieldNumber(0), AccessoryCol::decompositionprice));
     }},
    {.kind = Kind::AccessoryEvolutionElement, .title = "PB_TEXT_ACCESSORY_ELEMENT_TITLE", .look = Look::price,
     .own = [](Ask& a) { a.Pay(G::cash, a.Number(GDM::goodstype, a.FieldNumber(0), GDM::goodstype_::value)); }},
    {.kind = Kind::AccessoryCompose, .title = "PB_TEXT_ACCESSORY_COMPOSE_TITLE", .look = Look::price,
     .own = ComposePrice},
    {.kind = Kind::mysteryDungeonMoveOtherActStage, .title = "PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE",
     .body = "PB_TEXT_MOVESTAGE_DESC", .look = Look::type3, .args = TargetStage, .own = MoveStageReward},
    {.kind = Kind::mysteryDungeonMoveStage, .title = "PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE",
     .body = "PB_TEXT_MOVESTAGE_DESC", .look = Look::type3, .args = TargetStage, .own = MoveStageReward},
    {.kind = Kind::chaosCheckGirl, .title = "PB_TEXT_CHAOSCUBEGIRLALERTTITLE", .body = "PB_TEXT_CHAOSCUBEGIRLALERT"},
    {.kind = Kind::mysteryDungeonMoveStageUseCoin, .title = "PB_TEXT_MOVESTAGE_TITLE", .look = Look::type3,
     .own = MoveWithCoins},
    {.kind = Kind::TentTrap, .title = "PB_TEXT_TRAPQUESTION", .body = "PB_TEXT_DIRTYFIGHT_REMAINITEM",
     .look = Look::icon, .args = [](Ask& a) -> Args { return {std::to_string(a.Data(Slot::trap)), ""}; },
     .own = [](Ask& a) { a.Icon(a.GoodsSprite(Idx(G::trap))); }},
    {.kind = Kind::mysteryDungeonUseStageCoin, .title = "PB_TEXT_MOVESTAGE_TITLE", .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) {
       // Coins held are set against the whole demand here, not just the current stage's. With 10
       // asked, 20 between and 4 held the price is 26, the sum `MoveWithCoins` shows. With 15 held
       // it is 15, whereas that text would show 0 missing and 20 in all.
       const CoinMove move = CoinsOfMove(a);
       a.Pay(G::MysteryDungeonStageCoin, move.kill + move.between - move.held);
     }},
    {.kind = Kind::useExpulsion, .title = "PB_TEXT_ASK_USE_EXPULSION_TITLE", .look = Look::priceIcon,
     .priceSprite = true, .price = Pay(G::Expulsion)},
    {.kind = Kind::AccessoryUnEquip, .title = "PB_TEXT_ACCESSORY_UNEQUIP_TITLE", .own = UnequipPrice},
    {.kind = Kind::mysteryDungeonAttackOtherStageCheck, .title = "PB_TEXT_ATTACK_OTHER_STAGE_TITLE",
     .body = "PB_TEXT_MYSTERY_ATTACK_OTHER_STAGE", .look = Look::type4,
     .own = [](Ask& a) {
       // Part 1 of field 0 is the monster's row; an absent part reads as row 0. The coins asked
       // depend on the monster, not on the stage.
       const int64_t monster = NumberOr0(Piece(a.Field(0), '#', 1));
       a.Pay(G::MysteryDungeonStageCoin, a.Number(GDM::MysteryDungeonMonsterTemplate, monster,
                                                  GDM::MysteryDungeonMonsterTemplate_::AttackOtherStageValue));
     }},
    {.kind = Kind::mysteryDungeonAttackOtherStage},
    {.kind = Kind::goToAccessoryDisassemble, .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
     .own = [](Ask& a) { a.Body(a.Text(a.Field(0))); }},
    {.kind = Kind::goToGachaStore, .own = GachaStoreQuestion},
    {.kind = Kind::goToAccessory, .title = "PB_TEXT_ACCESSORY_MOVE", .body = "PB_TEXT_GOTOACCESSORY", .sound = true},
    {.kind = Kind::AccessoryEquipEvolution, .title = "PB_TEXT_ACCESSORY_EVOLUTION_TITLE",
     .body = "PB_TEXT_ACCESSORY_EQUIP_EVOLUTION", .args = [](Ask&) -> Args { return {}; }},
    {.kind = Kind::FAQFinish, .title = "PB_TEXT_FAQ", .body = "PB_TEXT_FAQFINISH"},
    {.kind = Kind::GameCenterLink, .title = "PB_TEXT_GAMECENTER_TITLE", .body = "PB_TEXT_GAMECENTER_DESC"},
    {.kind = Kind::chaosCubeItemUpgrade, .title = "PB_TEXT_UPGRADEITEM", .body = "PB_TEXT_UPGRADEITEMCHAOSCUBE",
     .args = ChaosCubeUpgrade},
    {.kind = Kind::chaosCubeItemUnregister, .title = "PB_TEXT_UPGRADEITEM", .body = "PB_TEXT_UNREGISTERITEMCHAOSCUBE",
     .args = [](Ask& a) -> Args {
       // The parameter is an item record's index and the name comes from the template row in its
       // id. If the record is not found, the argument is an empty name.
       const playerinfo::ItemRecord* item = a.NeedItem(a.Param());
       return {item != nullptr ? a.ItemName((*item)[ItemField::id]) : ""};
     }},
    {.kind = Kind::chaosCubeAccessoryUpgrade, .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
     .body = "PB_TEXT_UPGRADEACCESSORYCHAOSCUBE",
     .args = [](Ask& a) -> Args {
       // The enchantment is passed on as the text stored in the record, without being read as a
       // number.
       const playerinfo::AccessoryRecord* accessory = a.NeedAccessory(a.Param());
       return {accessory != nullptr ? (*accessory)[AccessoryField::enchant] : ""};
     }},
    {.kind = Kind::MoveContestSelectGirlPowerUp, .title = "GM_TEXT_CONTESTSELECTGIRLPOWERUPTITLE",
     .body = "GM_TEXT_CONTESTSELECTGIRLPOWERUPDESC"},
    {.kind = Kind::gotoStoreForBuyUpgradeGoods, .title = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3TITLE",
     .body = "PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC",
     .args = [](Ask& a) -> Args { return {a.GoodsName(a.ParamNumber())}; }},
    {.kind = Kind::gachasale, .title = "PB_TEXT_GACHASALEENDTITLE", .body = "PB_TEXT_GACHASALEENDDESC"},
    {.kind = Kind::reviewEvent, .title = "PB_TEXT_REVIEWEVENT_TITLE", .body = "PB_TEXT_REVIEWEVENT_DESC",
     .args = [](Ask&) -> Args {
       // The manager may not exist yet or any more, so the pointer is tested and the reward left
       // blank without it.
       const GameManager* game = GameManager::instance.get();
       return {game != nullptr ? game->reviewEventRewardValue : ""};
     }},
    {.kind = Kind::gogopvpLobby, .own = PvpEntry},
    {.kind = Kind::LegendDungeonOnlyOneJoinCheck, .title = "PB_TEXT_LEGENDDUNGEONENTER",
     .body = "PB_TEXT_LEGENDDUNGEON_CHOOSEONE_CHECK"},
    {.kind = Kind::MysteryDungeonResetGirl, .title = "PB_TEXT_MYSTERYRESETGIRLTITLE",
     .body = "PB_TEXT_MYSTERYRESETGIRLDESC",
     .look = Look::type3,
     .args = [](Ask& a) -> Args {
       // The parameter finds the girl's record, and the id in that record finds her name, the same
       // two steps as in `EquipAccessory`.
       const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Param());
       return {girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : ""};
     }},
    {.kind = Kind::GoToMysteryDungeonShop, .title = "SVR_TEXT_MYSTERY_POPUP_TITLE",
     .body = "PB_TEXT_MYSTERYDUNGEONSTORE",
     .look = Look::type3},
};
// Checked when compiling, so a row put in the wrong place stops the build instead of going
// unnoticed. Insert a new kind at its position in the order, not at the end.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span points at the table itself, which lives as long as the program, so callers may keep it
// and need not copy the rows.
std::span<const KindRule> KindRules78To154() { return kKinds; }

}  // namespace askcontent
