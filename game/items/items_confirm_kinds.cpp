// The confirmation kinds of the items and accessories (evolution, sale, placing, disassembly, chaos cube): the code of
// the kinds that compute something, their checks and answers, then their rows in kind order.
#include "game/items/items_kinds.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_item_evolution_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"

namespace askcontent {

namespace {

// An item's name, with "+ " and its level from level 2 on.
std::string ItemWithLevel(Ask& a, const playerinfo::ItemRecord& item) {
  // Levels 0 and 1 leave the bare name, so a level-3 item reads as its name followed by "+ 3".
  // PlaceItem and TakeItemOut put the result straight in front of their body text.
  std::string name = a.ItemName(item[ItemField::id]);
  const int32_t level = item[ItemField::level];
  return level >= 2 ? name + "+ " + std::to_string(level) : name;
}

// 8: the item of record field 0; cash for the cash items ("1"), dark stone for the others,
// by the item's grade.
void ItemEvolutionPrice(Ask& a) {
  // A record that is not found leaves the id at 0, and the steps below still run with it: the
  // icon, the grade and the price are then all looked up for item 0.
  const playerinfo::ItemRecord* record = a.FindItem(a.Field(0));
  const int32_t item = record != nullptr ? (*record)[ItemField::id] : 0;
  a.Item(item);
  // Template cells are text, so the comparison is with "1" and not with a number. The one flag
  // picks both the price row and the goods paid; they have to stay in step, or a price from one
  // row would be asked in the other currency.
  const bool cash = GDM::itemTemplate(item, ItemCol::bigtype) == "1";
  const int64_t grade = GradeOf(GDM::itemTemplate(item, ItemCol::grade));
  const SysId row = cash ? SysId::evolutionitem : SysId::darkitemevolution;
  a.Pay(cash ? G::cash : G::darkstone, PriceOfGrade(a, row, grade, 5));
}

// 11: what the item (record field 0 of either inventory) sells for; an item the player no
// longer has asks nothing.
void SellPrice(Ask& a) {
  // The lookup goes in two steps: the second inventory is searched only when FindItem gave nothing
  // and there is a player to search. Both end in the same kind of record pointer, so the rest does
  // not care which inventory held the item.
  const playerinfo::ItemRecord* record = a.FindItem(a.Field(0));
  if (const playerinfo* player = a.Player(); record == nullptr && player != nullptr) {
    const auto found = player->inventory_item2.find(static_cast<int32_t>(a.FieldNumber(0, -1)));
    if (found != player->inventory_item2.end()) record = &found->second;
  }
  // This has to come before the id is read, because the record is still null when neither
  // inventory has the item.
  if (record == nullptr) return a.Cancel();
  const int32_t item = (*record)[ItemField::id];
  a.Item(item);
  // Pairs the template's returntype text with the sentence to show; the returnvalue cell becomes
  // the sentence's argument. With returntype "2" the ticket sentence is filled with that amount. A
  // type that is not listed falls through the loop and leaves the body as it was.
  constexpr std::pair<std::string_view, const char*> kReturns[] = {
      {"3", "PB_TEXT_SELLATNDIA"}, {"2", "PB_TEXT_SELLATNTICKET"}, {"1", "PB_TEXT_SELLATNCASH"}};
  const std::string_view returntype = GDM::itemTemplate(item, ItemCol::returntype);
  for (const auto& [type, key] : kReturns) {
    if (type == returntype) return a.Body(key, {std::string(a.Cell(GDM::itemTemplate, item, ItemCol::returnvalue))});
  }
}

// 13: the item of record field 1 before the question.
void PlaceItem(Ask& a) {
  const playerinfo::ItemRecord* record = a.NeedItem(a.Field(1));
  a.Item(record != nullptr ? (*record)[ItemField::id] : 0);
  // The row's own body text is already in the content when this runs, so the name is put in front
  // of it and the whole is written back. Setting the body without reading it first would lose the
  // row's sentence.
  if (record != nullptr) a.Body(ItemWithLevel(a, *record) + a.content().body);
}

// 14: the item leaving its slot; without one the body is empty.
void TakeItemOut(Ask& a) {
  const std::optional<std::string> key = SlotRecordKey(a, Slot::itemslot_1, 6);
  // Two different misses are kept apart: no key for the slot cancels the question, while a key
  // whose record cannot be found still shows a dialog, as plain text with nothing in it.
  if (!key) return a.Cancel();
  const playerinfo::ItemRecord* record = a.FindItem(*key);
  if (record == nullptr) {
    a.Show(Look::text);
    return a.Body("");
  }
  // The record is known to exist from here on, so it can be dereferenced without another test.
  a.Item((*record)[ItemField::id]);
  a.Body(ItemWithLevel(a, *record) + a.content().body);
}

using AccessoryCol = GDM::AccessoryTemplate_;

// The cost price of an accessory record's row.
int64_t AccessoryPrice(Ask& a, const playerinfo::AccessoryRecord* record) {
  // The id cell is text and is turned into a number here; a null record gives row 0. Callers can
  // therefore pass the result of NeedAccessory on without testing it.
  const int64_t row = record != nullptr ? NumberOr0((*record)[AccessoryField::id]) : 0;
  return a.Number(GDM::AccessoryTemplate, row, AccessoryCol::decompositionprice);
}

// 93: how many items go ("0" the listed, "1" the chosen), on a line of their own.
void DisassembleAllCount(Ask& a) {
  const ProcessButton& ui = a.ui();
  // A pointer, so that the list is counted in place and a parameter other than "0" or "1" can be
  // told apart from an empty list: the null leaves the body alone, while an empty list shows 0.
  // DisassembleAllYes picks its list by the same two values, so the count shown and the list sent
  // must be changed together.
  const std::vector<int32_t>* items =
      a.Param() == "0"   ? &PartOf<ProcessButtonItemDisassemblyPart>(ui).ItemDissassembleList
      : a.Param() == "1" ? &PartOf<ProcessButtonItemDisassemblyPart>(ui).ItemDissassembleChoiceList
                         : nullptr;
  if (items != nullptr) a.Body("\n" + std::to_string(items->size()) + a.Text("PB_TEXT_ALLDISASSEMBLECAUTION"));
}

// 99: the girl's own item (field 2) for goods field 0 x field 1; its slot opens its detail.
void PrivateItemPrice(Ask& a) {
  // The parameter is shared with PrivateItemYes: fields 0 to 2 (goods, amount, item) are shown
  // here, field 0 and 1 are checked again on yes, and fields 3 to 5 are only passed on in the
  // request. Moving a field means changing both functions.
  a.Item(static_cast<int32_t>(a.FieldNumber(2)));
  a.Pay(static_cast<int32_t>(a.FieldNumber(0)), a.FieldNumber(1));
  PartOf<ProcessButtonClickPart>(a.ui()).AddOnClickEvent(a.dialog().find("Type2/icon/Slot2"), "OpenItemDetailPopup", a.Field(2));
}

// 120: the accessory of record field 1 on the girl of record field 0, in place of the one in
// the chosen slot when the slot holds one.
void EquipAccessory(Ask& a) {
  const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(0));
  const std::string name = girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : "";
  const playerinfo::AccessoryRecord* chosen = a.NeedAccessory(a.Field(1));
  const std::string chosenName = chosen != nullptr ? a.AccessoryName(NumberOr0((*chosen)[AccessoryField::id])) : "";
  // The girl's worn accessories are one text cell, split by '*', with one piece per slot. A null
  // girl gives an empty list, which then counts as an empty slot.
  const std::string_view wornList = girl != nullptr ? std::string_view((*girl)[MemoryField::Accessory]) : "";
  // Slots count from 1 and pieces from 0. For slot 2 of "11*0*42" this takes piece 1, the "0",
  // which means nothing is worn there. The clamp keeps slot 0 from becoming -1 and then a huge
  // size_t.
  const std::string_view worn =
      Piece(wornList, '*', static_cast<size_t>(std::max(item_choices::iSelectSlotAccessory(a.ui()) - 1, 0)));
  // The slot is tested again because the clamp above maps slot 0 to the first piece; without this
  // test a question asked with no slot chosen would name the accessory in slot 1 as the one
  // replaced.
  if (item_choices::iSelectSlotAccessory(a.ui()) >= 1 && !combat_text::IsEmptyOrZero(worn)) {
    const playerinfo::AccessoryRecord* old = a.NeedAccessory(worn);
    const std::string oldName = old != nullptr ? a.AccessoryName(NumberOr0((*old)[AccessoryField::id])) : "";
    // The order of the arguments is the order in which the sentence takes them: girl, old
    // accessory, new accessory.
    return a.Body("PB_TEXT_ACCESSORY_EQUIP_CHANGE", {name, oldName, chosenName});
  }
  a.Body("PB_TEXT_ACCESSORY_EQUIP_DESC", {name, chosenName});
}

// 121: the slot (field 1) and its price, the row's cell in column field 1 (2 is `value1`).
Args AccessorySlotPrice(Ask& a) {
  // Field 1 does double duty: it is shown as the slot and also used directly as the column number.
  // The range test must come before the cast to SysCol, so that a number outside value1 to value5
  // never reads some other column. With value1 at 2, a field 1 of "3" reads the column after it.
  const int64_t column = a.FieldNumber(1);
  if (column < Idx(SysCol::value1) || column > Idx(SysCol::value5)) {
    // Even then two arguments are returned, the slot and an empty price, so the sentence still
    // gets as many values as it does on the normal path.
    a.Missing("systemdataTemplate " + std::to_string(Idx(SysId::AccessorySlotOpen)) + " column \"" + a.Field(1) + "\"");
    return {a.Field(1), ""};
  }
  const std::string_view price =
      a.Cell(GDM::systemdataTemplate, Idx(SysId::AccessorySlotOpen), static_cast<SysCol>(column));
  return {a.Field(1), std::string(price)};
}

// 123: what the chosen accessories hold ("0" rare and enchanted, "1" rare, "2" enchanted).
void DisassembleWarning(Ask& a) {
  // The parameter is the code that AccessoryDisassembleYes chose when it opened this kind; the
  // three values must match the ones there. Any other value leaves the body unset.
  constexpr std::pair<std::string_view, const char*> kWarnings[] = {
      {"0", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RAREANDENCHANT"},
      {"1", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RARE"},
      {"2", "PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_ENCHANT"}};
  for (const auto& [param, key] : kWarnings) {
    if (param == a.Param()) return a.Body(a.Text(key));
  }
}

// 124: one enchantment of the accessory of record field 1, or all that are left up to the
// most (field 2 "10000000").
void EnchantPrice(Ask& a) {
  // One press pays once the accessory's price; the special field value pays for every step up to
  // the limit in value2. With a limit of 10 and an accessory at enchantment 4, that is 6 times the
  // price. A missing accessory counts as enchantment 0, with the price taken from row 0.
  const playerinfo::AccessoryRecord* accessory = a.NeedAccessory(a.Field(1));
  const int64_t times =
      a.Field(2) == "10000000"
          ? a.Sys(SysId::EquipAccessoryCount, SysCol::value2) -
                (accessory != nullptr ? NumberOr0((*accessory)[AccessoryField::enchant]) : 0)
          : 1;
  a.Pay(G::cash, times * AccessoryPrice(a, accessory));
}

// 127: the accessory found for the evolution (key 1 of `mapFindEvolution`).
void ComposePrice(Ask& a) {
  // The map is searched with find, since it is reached through a const reference and a missing key
  // has to be noticed, not inserted. When key 1 is missing that is reported, and an empty index
  // goes on to NeedAccessory.
  const auto& found = PartOf<ProcessButtonAccessoryComposePart>(a.ui()).mapFindEvolution;
  const auto first = found.find(1);
  if (first == found.end()) a.Missing("mapFindEvolution key 1");
  const std::string index = first != found.end() ? std::to_string(first->second) : "";
  a.Pay(G::cash, AccessoryPrice(a, a.NeedAccessory(index)));
}

// 135: free while free unequips are left; else crystal, less by the row's rule ("1": each
// free one used takes `value4` off, "2": scaled by what is left of them).
void UnequipPrice(Ask& a) {
  // A positive count ends the function at once with the free text and no price. Below that return
  // the count is therefore zero or negative, which decides how the two rules work.
  const int64_t free = a.Data(Slot::AccessoryFreeUnEquip);
  if (free > 0) return a.Body("PB_TEXT_ACCESSORY_FREE_UNEQUIP_DESC", {std::to_string(free)});
  // The row for this kind names no look, so the price look is switched on here, for the paid case
  // only.
  a.Show(Look::price);
  int64_t amount = a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value2);
  const std::string_view rule = GDM::systemdataTemplate(SysId::AccessoryFreeUnEquip, SysCol::value3);
  // With the count at 0 or below, this subtraction leaves the price as it is or raises it: a
  // value2 of 100, a value4 of 10 and a count of -2 give 100 + 20 = 120.
  if (rule == "1") amount -= free * a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value4);
  // Multiplies where the other rule adds: at count 0 the factor is value4 itself, and at -2 it is
  // three times value4. The two rules exclude each other, since both compare the same cell.
  if (rule == "2") amount *= (1 - free) * a.Sys(SysId::AccessoryFreeUnEquip, SysCol::value4);
  a.Pay(G::crystal, amount);
}

// A goods name by goods id.
std::string GoodsNameOfKind(Ask& a, Goods goods) {
  // An unknown goods id is reported but still returns the empty name, so the caller can go on
  // building its text.
  std::string name = Util::GetGoodsName(static_cast<int32_t>(goods));
  if (name.empty()) a.Missing("goodstype goods " + std::to_string(Idx(goods)));
  return name;
}

// 144: the item's level and what upgrading it takes: the awakening pieces of grade-7
// weapons, the item itself for the kinds 4 and 16, else the pieces of grade 7.
Args ChaosCubeUpgrade(Ask& a) {
  // Conditions here are the same as in ChaosMaterialOf, which counts the material before the
  // question opens. The two must change together, or the dialog would name something other than
  // what was checked.
  const playerinfo::ItemRecord* item = a.NeedItem(a.Param());
  if (item == nullptr) return {"", ""};
  const int32_t row = (*item)[ItemField::id];
  const std::string_view grade = a.Cell(GDM::itemTemplate, row, ItemCol::grade);
  const std::string_view bigtype = a.Cell(GDM::itemTemplate, row, ItemCol::bigtype);
  std::string material;
  // The order of the branches matters. Bigtype 16 also passes the test for 5 and above, so it is
  // excluded here to reach the next branch. At grade 7, bigtype "6" ends here, "4" in the second
  // branch and "3" in the third; below grade 7, "3" matches none and the material stays empty.
  if (grade == "7" && NumberOr0(bigtype) >= 5 && bigtype != "16") {
    material = GoodsNameOfKind(a, G::exArousalPiece);
  } else if (bigtype == "4" || bigtype == "16") {
    material = a.ItemName(row);
  } else if (grade == "7") {
    material = GoodsNameOfKind(a, G::exAwakenPiece2);
  }
  return {std::to_string((*item)[ItemField::level]), material};
}

ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
// Passes the question's whole parameter to the waiting popup instead of sending a request from
// here; the type tells the popup which action it is waiting on.
void Wait(const AskCall& a, ProcessButtonWaitingPart::eWaitingType type) {
  PartOf<ProcessButtonWaitingPart>(a.ui()).waitingpopup(type, a.Param());
}

// The indexes as the disassembly requests take them: each followed by '#'.
template <class List>
std::string HashList(const List& list) {
  // The indexes 4 and 9 become "4#9#", with the mark after the last one too; an empty list gives
  // an empty string.
  std::string out;
  for (const auto& index : list) out += std::to_string(index) + "#";
  return out;
}

// 59: the first chosen material above item 75 asks; none: the upgrade goes on at once.
void SpecialUpgradeCheck(AskCall& a) {
  if (PartOf<ProcessButtonItemUpgradeChoicePart>(a.ui()).ItemUpgradeVictimList.empty())
    return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_SELECTMATERIALITEM");
  for (int64_t unique : PartOf<ProcessButtonItemUpgradeChoicePart>(a.ui()).ItemUpgradeVictimList) {
    // Keys this large are skipped before the lookup, which also keeps the cast to the inventory's
    // 32-bit key from cutting the value.
    if (unique > 100000000) continue;
    const auto item = a.player().inventory_item.find(static_cast<int32_t>(unique));
    if (item == a.player().inventory_item.end()) continue;
    const int32_t id = item->second[ItemField::id];
    // The first match in list order wins and ends the check. The template id, not the inventory
    // key, becomes the parameter, and the item7Upgrade row reads it back as its single field to
    // show the item.
    if (id > 75) return a.Open(a.kind(), std::to_string(id));
  }
  // The same call as the row's yes, made directly when no chosen material needs a question.
  PartOf<ProcessButtonItemUpgradeChoicePart>(a.ui()).ItemUpgradeSelect();
}

// 76, 77 and 102: off while the question is pending, so a second press cannot ask twice.
void UpgradeAllCheck(AskCall& a) {
  // Both the window root and the button may be absent; the question is then opened without
  // switching anything off. The button is disabled before Opens, so it is already off when the
  // question appears.
  eng::Object* property = PropertyRoot(a.ui());
  auto* button =
      property != nullptr ? property->find<eng::ui::Button>("ItemList/ItemWindow/Select/UpgradeAll") : nullptr;
  if (button != nullptr) button->set_enabled(false);
  Opens(a);
}

// The counterpart of UpgradeAllCheck, set as release in the three rows that use that check. The
// path must be the same in both, or the button would stay off after the question.
void UpgradeAllRelease(ProcessButton& ui) { EnableButtonAt(PropertyRoot(ui), "ItemList/ItemWindow/Select/UpgradeAll"); }

// The material that the chaos cube's item upgrade takes for the item with that unique
// index, and how many of it the player has.
struct ChaosMaterial {
  // The defaults are also the answer for an unknown item or one that takes no material: none
  // available, with no name.
  int64_t count = 0;
  std::string name;
};
ChaosMaterial ChaosMaterialOf(const playerinfo& player, int32_t unique) {
  // Goods ids for the names only; the amounts come from the player's slots. Each return below
  // pairs one slot with one of these ids, and the two must mean the same goods.
  constexpr int32_t kExArousalPiece = 197, kAwakenStone = 36;
  const auto item = player.inventory_item.find(unique);
  if (item == player.inventory_item.end()) return {};
  const int32_t id = item->second[ItemField::id];
  const std::string_view grade = GDM::itemTemplate(id, ItemCol::grade);
  const std::string_view bigtypeText = GDM::itemTemplate(id, ItemCol::bigtype);
  // Kept both as text and as a number: the text for the exact kinds, the number for the "5 and
  // above" test, where an unreadable cell counts as 0.
  const int32_t bigtype = combat_text::IntOr(bigtypeText, 0);
  const bool copyItem = bigtypeText == "4" || bigtypeText == "16";
  if (grade == "7" && bigtype >= 5 && bigtypeText != "16") {
    return {player.Data_int[Slot::exArousalPiece], Util::GetGoodsName(kExArousalPiece)};
  }
  if (grade == "7" && !copyItem) return {player.Data_int[Slot::AwakenStone], Util::GetGoodsName(kAwakenStone)};
  if (!copyItem) return {};
  // Another copy of the same item that is neither locked nor worn.
  int64_t count = 0;
  // One spare copy is enough, so the search stops at the first and the count is never more than 1,
  // which is all that ChaosUpgradeCheck asks for. The item being upgraded is left out by its key,
  // as it would otherwise count as its own material. An invenslot above 0 means worn.
  for (const auto& [key, other] : player.inventory_item) {
    if (key != unique && other[ItemField::id] == id && other[ItemField::Lock] != 1 &&
        other[ItemField::invenslot] <= 0) {
      count = 1;
      break;
    }
  }
  return {count, GDM::GetItemTemplateTextData(id, Idx(ItemCol::name))};
}

void ChaosUpgradeCheck(AskCall& a) {
  // An unreadable parameter becomes -1; when no item has that key the result is the empty
  // material, which takes the refusal below just like a real shortage.
  const ChaosMaterial material = ChaosMaterialOf(a.player(), combat_text::IntOr(a.Param(), -1));
  if (material.count < 1) {
    // The message starts with the material's name, so the text is put together here and shown
    // through MessageBox, where the other checks hand plain text keys to Refuse.
    return PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox(
        false, "", TextManager::Instance().GetString("PB_TEXT_UPGRADEITEM"),
        material.name + TextManager::Instance().GetString("PB_TEXT_UPGRADEITEMNONMATERIAL"), "main");
  }
  OpensAtOnce(a);
}

void ChaosAccessoryUpgradeCheck(AskCall& a) {
  // A missing accessory is carried through as an empty id, which turns into template row -1. The
  // absence then shows up in one place, as a required amount that cannot be read.
  const auto accessory = a.player().inventory_Accessory.find(combat_text::IntOr(a.Param(), -1));
  const std::string_view id = accessory != a.player().inventory_Accessory.end()
                                  ? std::string_view(accessory->second[AccessoryField::id])
                                  : std::string_view();
  const std::optional<int64_t> needed =
      combat_text::ParseLong(GDM::AccessoryTemplate(combat_text::IntOr(id, -1), GDM::AccessoryTemplate_::enchantval));
  // The optional separates "amount unknown" from "too few stones". With 3 needed and 5 owned the
  // question opens; with 2 owned it is refused without a log line. An unknown amount is logged and
  // then gets the same refusal.
  if (needed && AskPlayerSlot(Slot::AccessoryEnchantStone) >= *needed) return OpensAtOnce(a);
  if (!needed) {
    eng::log_warning("askpopupcheck {}: no accessory \"{}\" to upgrade",
                     ProcessButtonConfirmPart::AskTypeNameOf(a.kind()), a.Param());
  }
  a.Refuse("PB_TEXT_ACCESSORY_ENCHANT_TITLE", "PB_TEXT_UPGRADEACCESSORYNONMATERIAL");
}

// 68, and 46 when it needs no second look: one dissolve on the way at a time; a second
// answer before the guard clears sends nothing.
void DissolveOnce(AskCall& a) {
  // The flag is raised right after the request goes out and is not lowered in this function; that
  // is left to the routine started last. Without that start, later answers would keep returning at
  // this line.
  if (PartOf<ProcessButtonItemDissolvePart>(a.ui()).sendingItemDissolve) return;
  Requests(a).sendtotalpacket(Totalpacket_type::DissolveAwakenItem, a.Param(), "", false);
  PartOf<ProcessButtonItemDissolvePart>(a.ui()).sendingItemDissolve = true;
  AsBehaviour(a.ui()).start_routine(PartOf<ProcessButtonItemDissolvePart>(a.ui()).delaySendingDissolveFlagChange());
}

// 46: a level-1 item above bigtype 2, or any of bigtype 4, asks once more first.
void DissolveYes(AskCall& a) {
  // The item is looked up again when the answer arrives, because it may have left the inventory
  // while the question was open; in that case nothing is sent.
  const auto item = a.player().inventory_item.find(combat_text::IntOr(a.Param(), -1));
  if (item == a.player().inventory_item.end()) return;
  const int32_t id = item->second[ItemField::id];
  const int32_t bigtype = combat_text::IntOr(GDM::itemTemplate(id, ItemCol::bigtype), 0);
  // At level 1, bigtype 3 asks again and bigtype 2 does not; at level 2, bigtype 3 goes straight
  // on, while bigtype 4 asks at any level. The parameter is handed on unchanged, since the second
  // question's yes is DissolveOnce, which sends it.
  if ((item->second[ItemField::level] == 1 && bigtype > 2) || bigtype == 4) {
    return a.OpenAtOnce(Kind::ItemDissolveOnemore, a.Param());
  }
  DissolveOnce(a);
}

// 93: the list the parameter names ("0" all, "1" the chosen ones).
void DisassembleAllYes(AskCall& a) {
  // A static empty list gives the reference below something lasting to bind to, so that no branch
  // of the choice copies a vector. A parameter that is neither "0" nor "1" ends up here and sends
  // an empty list.
  static const std::vector<int32_t> kNone;
  ProcessButtonItemDisassemblyPart& items = PartOf<ProcessButtonItemDisassemblyPart>(a.ui());
  const std::vector<int32_t>& list = a.Param() == "0"   ? items.ItemDissassembleList
                                     : a.Param() == "1" ? items.ItemDissassembleChoiceList
                                                        : kNone;
  // Set before the request, so the flag is already up for anything that reads it from the send
  // onwards.
  PartOf<ProcessButtonAccessoryDisassemblePart>(a.ui()).isDisassembleAllMake0item = true;
  Requests(a).sendtotalpacket(Totalpacket_type::itemDisassembleAll, HashList(list),
                              std::to_string(items.iDissassembleType), false);
}

void AccessoryDecompose(AskCall& a) {
  // Reached both straight from AccessoryDisassembleYes and as the yes of the warning that it
  // opens. The selection is read from the part and not from the parameter, because the warning's
  // parameter holds only its code "0" to "2".
  Requests(a).sendtotalpacket(
      Totalpacket_type::AccessoryDecomposition,
      HashList(PartOf<ProcessButtonAccessoryDisassemblePart>(a.ui()).SeletedDisassembleAccessory),
      std::to_string(item_choices::g_iSelectGirlIndex(a.ui())), false);
}

// 122: a high grade or an enchanted accessory among the chosen ones warns first.
void AccessoryDisassembleYes(AskCall& a) {
  bool highGrade = false, enchanted = false;
  const auto& chosen = PartOf<ProcessButtonAccessoryDisassemblePart>(a.ui()).SeletedDisassembleAccessory;
  // Walks the player's accessories and picks out the chosen ones by their index cell, so a chosen
  // index that the player no longer has cannot trigger a warning.
  for (const auto& [key, record] : a.player().inventory_Accessory) {
    const int32_t index = combat_text::IntOr(record[AccessoryField::index], -1);
    if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) continue;
    const int32_t id = combat_text::IntOr(record[AccessoryField::id], -1);
    // High means grade 6 and up, and enchanted means 2 and up; unreadable cells count as 0 and
    // trigger neither. Both flags only ever turn on, so one accessory may be rare and another
    // enchanted, and the combined warning is used.
    highGrade = highGrade || combat_text::IntOr(GDM::AccessoryTemplate(id, GDM::AccessoryTemplate_::grade), 0) > 5;
    enchanted = enchanted || combat_text::IntOr(record[AccessoryField::enchant], 0) > 1;
  }
  if (highGrade || enchanted) {
    // These codes are the keys of the table in DisassembleWarning.
    return a.Open(Kind::AccessoryDisassembleEnchant, highGrade && enchanted ? "0" : highGrade ? "1" : "2");
  }
  AccessoryDecompose(a);
}

// 71: a recipe of type "2" asks about the girls first.
void ChaosCheckYes(AskCall& a) {
  const int32_t recipe = combat_text::IntOr(a.Field(0), -1);
  // The whole parameter goes along, so that the girl question's yes hands the waiting popup the
  // same value as the direct path below.
  if (GDM::ChaosGroupTemplate.Cell(recipe, 1) == "2") return a.Open(Kind::chaosCheckGirl, a.Param());
  Wait(a, ProcessButtonWaitingPart::eWaitingType::chaoscubemake);
}

// 99: the price's goods (field 0) must cover field 1.
void PrivateItemYes(AskCall& a) {
  // Checked when the answer comes, against what the player holds at that moment. An amount that
  // cannot be read counts as 0.
  if (PartOf<ProcessButtonContentPart>(a.ui()).getintdatacountbygoodstype(a.Field(0)) <
      combat_text::ParseLong(a.Field(1)).value_or(0)) {
    return a.Refuse("GM_FAIL", "SVR_TEXT_0072");
  }
  // The fields go out as 4, 5, 3, not in their order within the parameter.
  Requests(a).sendtotalpacket3(Totalpacket_type::BuyGirlPrivateItem, a.Field(4), a.Field(5), a.Field(3), true);
}

// 100: the egg-breaking tool, goods 277.
void BreakEggYes(AskCall& a) {
  // One tool is enough. The id is text here, while the row names its price through
  // G::breakTentEggTool; both have to stand for the same goods.
  if (PartOf<ProcessButtonContentPart>(a.ui()).getintdatacountbygoodstype("277") > 0) {
    return PartOf<ProcessButtonTentActionsPart>(a.ui()).OnClickBreakEgg(Totalpacket_type::breakTentEgg, a.Field(0),
                                                                     a.Field(1));
  }
  a.Refuse("GM_FAIL", "SVR_TEXT_0072");
}

// Each row describes one question: check runs on the way to opening it, own fills in what the
// fixed title, body and price cannot, and the answer goes through either yes or send; no row sets
// both. Designated initializers must follow the member order of KindRule, and members left out
// keep their defaults. The table is constexpr, so the lambdas in it cannot capture and work only
// through the argument they are given.
constexpr KindRule kKinds[] = {
    {.kind = Kind::evolutionitem,
     .title = "PB_TEXT_WILLYOUSURELYEVOLVE",
     .look = Look::priceItem,
     .own = ItemEvolutionPrice,
     .tutorial = true,
     .check = Opens,
     .yes = [](AskCall& a) { NetworkManager::instance().SendPacket(PACKETTYPE::PT_evolution, "1", a.Param()); }},
    {.kind = Kind::sellitem,
     .title = "PB_TEXT_WILLYOUSURELYSELL",
     .look = Look::item,
     .own = SellPrice,
     .check = Opens,
     .send = ByPacket(PACKETTYPE::PT_sellitem, Values::fields01)},
    {.kind = Kind::registitem,
     .title = "PB_TEXT_WILLYOUPLACEINSLOT",
     .body = "PB_TEXT_PLACEINSLOT",
     .look = Look::item,
     .own = PlaceItem,
     .tutorial = true,
     .check = Opens,
     .send = ByPacket(PACKETTYPE::PT_registitemslot, Values::fields01)},
    {.kind = Kind::unregistitem,
     .title = "PB_TEXT_WILLYOUDISPLACEFROMSLOT",
     .body = "PB_TEXT_DISPLACEFROMSLOT",
     .look = Look::item,
     .own = TakeItemOut,
     .send = ByPacket(PACKETTYPE::PT_registitemslot, Values::fields01)},
    {.kind = Kind::ItemDissolve,
     .title = "PB_TEXT_ITEMDISASSEMBLE",
     .look = Look::priceItem,
     .price = PayRow(SysId::AwakenItemDissolve),
     .own =
         [](Ask& a) {
           // Here the whole parameter is the inventory key, not one of its fields. The price comes
           // from the row's price member, so only the item is set.
           const playerinfo::ItemRecord* record = a.NeedItem(a.Param());
           a.Item(record != nullptr ? (*record)[ItemField::id] : 0);
         },
     .yes = DissolveYes,
     .noAsk = 5},
    {.kind = Kind::invenItemSlotAdd,
     .title = "PB_TEXT_ADDITEMSLOT",
     .body = "PB_TEXT_EXPAND10SLOTWITHDIA",
     .args = [](Ask& a) -> Args { return {a.Param()}; },
     .check =
         [](AskCall& a) {
           // Works out which step of the price row the next purchase is, in tens above the first
           // 100 slots: 100 slots give step 1, and 130 give 4. The division drops remainders, so
           // 135 also gives 4.
           BuySlotsCheck(a, (AskPlayerSlot(Slot::invenitemslot) - 100) / 10 + 1, SysId::invenItemSlotAddPrice);
         },
     .send = ByTotal(Totalpacket_type::invenItemSlotAdd)},
    {.kind = Kind::item7Upgrade,
     .title = "PB_TEXT_UPGRADEITEM",
     .body = "PB_TEXT_SPECIALITEMUPGRADECAUTION",
     .own =
         [](Ask& a) {
           // Only a parameter with exactly one non-empty field, the template id from
           // SpecialUpgradeCheck, changes the look to show an item. Otherwise the caution text
           // stands alone.
           if (a.FieldCount() != 1 || a.Field(0).empty()) return;
           a.Show(Look::item);
           a.Item(static_cast<int32_t>(a.FieldNumber(0)));
         },
     .check = SpecialUpgradeCheck,
     .yes = [](AskCall& a) { PartOf<ProcessButtonItemUpgradeChoicePart>(a.ui()).ItemUpgradeSelect(); },
     .noAsk = 33},
    {.kind = Kind::ItemDissolveOnemore, .look = Look::disassembly, .yes = DissolveOnce},
    // Nothing to show or answer: the seal's next step is never open yet.
    {.kind = Kind::chaosSeal, .check = [](AskCall& a) { a.Refuse("PB_TEXT_CHAOSCUBE", "PB_TEXT_CANTOPENNEXTNOW"); }},
    {.kind = Kind::chaosCheck,
     .title = "PB_TEXT_CHAOSCUBE",
     .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) { a.Pay(static_cast<int32_t>(a.FieldNumber(4)), a.FieldNumber(3)); },
     .check =
         [](AskCall& a) {
           SoundManager::Instance().Play(SoundType::Button12);
           a.Refuse("PB_TEXT_CHAOSCUBE", "PB_TEXT_NOTENOUGHMATERIAL");
         },
     .yes = ChaosCheckYes},
    {.kind = Kind::ItemEvolutionAll,
     .title = "PB_TEXT_ITEMEVOLVEALL",
     .body = "PB_TEXT_ITEMEVOLVEALLCHECK",
     .check = UpgradeAllCheck,
     .yes = [](AskCall& a) { PartOf<ProcessButtonItemEvolutionPart>(a.ui()).SendItemEvolutionAll(); },
     .release = UpgradeAllRelease,
     .noAsk = 8},
    {.kind = Kind::ItemUpgradeAll,
     .title = "PB_TEXT_ITEMUPGRADEALL",
     .body = "PB_TEXT_ITEMUPGRADEALLCHECK",
     .check = UpgradeAllCheck,
     .yes = [](AskCall& a) { PartOf<ProcessButtonItemEvolutionPart>(a.ui()).SendItemUpgradeEvolutionAll(); },
     .release = UpgradeAllRelease,
     .noAsk = 7},
    {.kind = Kind::BtnDisassembleAll,
     .title = "PB_TEXT_ITEMDISASSEMBLE",
     .own = DisassembleAllCount,
     .yes = DisassembleAllYes,
     .noAsk = 6},
    {.kind = Kind::buyGirlPrivateItem,
     .title = "PB_TEXT_BUYGIRLPRIVATEITEM",
     .look = Look::priceItem,
     .own = PrivateItemPrice,
     .sound = true,
     .yes = PrivateItemYes},
    {.kind = Kind::useBreakEgg,
     .title = "PB_TEXT_ASK_USE_BREAKEGGTOOL_TITLE",
     .look = Look::priceIcon,
     .icon = "breakTentEggTool",
     .price = Pay(G::breakTentEggTool),
     .yes = BreakEggYes},
    {.kind = Kind::SevenItemEvolutionAll,
     .title = "PB_TEXT_SEVEN_ITEMEVOLVEALL",
     .body = "PB_TEXT_SEVEN_ITEMEVOLVEALLCHECK",
     .check = UpgradeAllCheck,
     .send = ByPacket(PACKETTYPE::PT_SevenEvolution),
     .release = UpgradeAllRelease},
    {.kind = Kind::useItemRandomBoxAll,
     .title = "PB_TEXT_USEITEMRANDOMALL_TITLE",
     .body = "PB_TEXT_USEITEMRANDOMALL_DESC",
     .args = BoxesToOpen,
     .send = ByTotal(Totalpacket_type::usegoods, Values::fields01),
     .noAsk = 21},
    {.kind = Kind::itemTranscendence,
     .title = "PB_TEXT_TRANSCENDENCE",
     .body = "PB_TEXT_DESC_TRANSCENDENCE",
     .send = ByTotal(Totalpacket_type::ItemTranscendence)},
    // The plain warning dialog of `askpopupnew` asks; its content is the builder's.
    {.kind = Kind::Callofbeast,
     .yes =
         [](AskCall& a) {
           // The goods come from the item last clicked in the inventory and not from the
           // question's parameter, so this depends on that selection still being the same when the
           // answer is given.
           Requests(a).sendtotalpacketString(Totalpacket_type::usegoods,
                                             std::to_string(item_choices::invengoodsclickgoodtype(a.ui())), "2", "");
         }},
    {.kind = Kind::OpenAccessoryEquip,
     .title = "PB_TEXT_ACCESSORY_EQUIP_TITLE",
     .own = EquipAccessory,
     .check = OpensAtOnce,
     .yes =
         [](AskCall& a) {
           // The request takes the slot counted from 0, so chosen slot 1 is sent as "0". The slot
           // is read at the time of the answer, as the dialog's text was when it opened; both rely
           // on the same shared selection.
           Requests(a).sendtotalpacketString(Totalpacket_type::AccessoryEquip, a.Field(0), a.Field(1),
                                             std::to_string(item_choices::iSelectSlotAccessory(a.ui()) - 1));
         }},
    {.kind = Kind::OpenAccessorySlot,
     .title = "PB_TEXT_ACCESSORY_SLOT_OPEN_TITLE",
     .body = "PB_TEXT_ACCESSORY_SLOT_OPEN_DESC",
     .args = AccessorySlotPrice,
     .check = OpensAtOnce,
     .send = ByString(Totalpacket_type::AccessorySlotOpen, Values::fields01)},
    {.kind = Kind::AccessoryDisassemble,
     .title = "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE",
     .look = Look::price,
     .own =
         [](Ask& a) {
           // Count and total both come from the disassembly part as they stand. The total is not
           // added up here, so code that changes the selection has to keep it up to date.
           const auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(a.ui());
           a.Body("PB_TEXT_ACCESSORY_DISASSEMBLE_ASK", {std::to_string(items.SeletedDisassembleAccessory.size())});
           a.Pay(G::cash, items.AccessoryDisassembleTotalPrice);
         },
     .yes = AccessoryDisassembleYes},
    {.kind = Kind::AccessoryDisassembleEnchant,
     .title = "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE",
     .own = DisassembleWarning,
     .yes = AccessoryDecompose},
    {.kind = Kind::AccessoryEnchant,
     .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
     .look = Look::price,
     .own = EnchantPrice,
     .send = ByTotal3(Totalpacket_type::AccessoryEnchant, true),
     .noAsk = 13},
    {.kind = Kind::AccessoryEvolution,
     .title = "PB_TEXT_ACCESSORY_EVOLUTION_TITLE",
     .look = Look::price,
     .own =
         [](Ask& a) {
           // Field 0 is a row of the accessory template, unlike in EnchantPrice, where the field
           // names one of the player's accessories and the row is read from its record.
           a.Pay(G::cash, a.Number(GDM::AccessoryTemplate, a.FieldNumber(0), AccessoryCol::decompositionprice));
         },
     .yes =
         [](AskCall& a) {
           Requests(a).sendtotalpacket3(Totalpacket_type::AccessoryEvolution, a.Field(0), a.Field(1),
                                        std::to_string(item_choices::g_iSelectGirlIndex(a.ui())), true);
         }},
    {.kind = Kind::AccessoryEvolutionElement,
     .title = "PB_TEXT_ACCESSORY_ELEMENT_TITLE",
     .look = Look::price,
     .own = [](Ask& a) { a.Pay(G::cash, a.Number(GDM::goodstype, a.FieldNumber(0), GDM::goodstype_::value)); },
     .yes =
         [](AskCall& a) {
           Requests(a).sendtotalpacket3(Totalpacket_type::AccessoryElementEvolution, a.Field(0), a.Field(1), "", true);
         }},
    {.kind = Kind::AccessoryCompose,
     .title = "PB_TEXT_ACCESSORY_COMPOSE_TITLE",
     .look = Look::price,
     .own = ComposePrice,
     .check = OpensAtOnce,
     .yes = [](AskCall& a) { Wait(a, ProcessButtonWaitingPart::eWaitingType::accessorycompose); }},
    {.kind = Kind::chaosCheckGirl,
     .title = "PB_TEXT_CHAOSCUBEGIRLALERTTITLE",
     .body = "PB_TEXT_CHAOSCUBEGIRLALERT",
     .yes = [](AskCall& a) { Wait(a, ProcessButtonWaitingPart::eWaitingType::chaoscubemake); }},
    {.kind = Kind::AccessoryUnEquip,
     .title = "PB_TEXT_ACCESSORY_UNEQUIP_TITLE",
     .own = UnequipPrice,
     .check = OpensAtOnce,
     .yes =
         [](AskCall& a) {
           // The slot, again counted from 0, is the second value here, whereas the equip request
           // takes it third.
           Requests(a).sendtotalpacketString(Totalpacket_type::AccessoryUnEquip, a.Field(0),
                                             std::to_string(item_choices::iSelectSlotAccessory(a.ui()) - 1), "");
         }},
    {.kind = Kind::goToAccessoryDisassemble,
     .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
     .own = [](Ask& a) { a.Body(a.Text(a.Field(0))); },
     .yes = [](AskCall& a) { PartOf<ProcessButtonAccessoryDisassemblePart>(a.ui()).GoToAccessoryDisassemble(); }},
    {.kind = Kind::goToAccessory,
     .title = "PB_TEXT_ACCESSORY_MOVE",
     .body = "PB_TEXT_GOTOACCESSORY",
     .sound = true,
     .yes = [](AskCall& a) { item_choices::GoToAccessory(a.ui()); },
     .noAsk = 28},
    {.kind = Kind::AccessoryEquipEvolution,
     .title = "PB_TEXT_ACCESSORY_EVOLUTION_TITLE",
     .body = "PB_TEXT_ACCESSORY_EQUIP_EVOLUTION",
     .args = [](Ask&) -> Args { return {}; },
     .yes = [](AskCall& a) { a.Open(Kind::AccessoryEvolution, a.Field(0) + "," + a.Field(1)); }},
    {.kind = Kind::chaosCubeItemUpgrade,
     .title = "PB_TEXT_UPGRADEITEM",
     .body = "PB_TEXT_UPGRADEITEMCHAOSCUBE",
     .args = ChaosCubeUpgrade,
     .check = ChaosUpgradeCheck,
     .send = ByTotal(Totalpacket_type::chaosCubeItemUpgrade)},
    {.kind = Kind::chaosCubeItemUnregister,
     .title = "PB_TEXT_UPGRADEITEM",
     .body = "PB_TEXT_UNREGISTERITEMCHAOSCUBE",
     .args = [](Ask& a) -> Args {
       // When the item is not found the name is empty, but one argument is still returned for the
       // sentence.
       const playerinfo::ItemRecord* item = a.NeedItem(a.Param());
       return {item != nullptr ? a.ItemName((*item)[ItemField::id]) : ""};
     },
     .send = ByTotal(Totalpacket_type::chaosCubeItemUnregister)},
    {.kind = Kind::chaosCubeAccessoryUpgrade,
     .title = "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
     .body = "PB_TEXT_UPGRADEACCESSORYCHAOSCUBE",
     .args = [](Ask& a) -> Args {
       // Both branches are made std::string so that they have one type and the argument owns its
       // text instead of pointing into the record.
       const playerinfo::AccessoryRecord* accessory = a.NeedAccessory(a.Param());
       return {accessory != nullptr ? std::string((*accessory)[AccessoryField::enchant]) : std::string()};
     },
     .check = ChaosAccessoryUpgradeCheck,
     .send = ByTotal(Totalpacket_type::chaosCubeAccessoryUpgrade)},
};
// Checked at compile time: a new row must be put at its kind's place in the order, or the build
// stops here.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span only points at the table and copies nothing; the table lives as long as the program, so
// callers may keep the span.
std::span<const KindRule> ItemsConfirmKinds() { return kKinds; }

}  // namespace askcontent
