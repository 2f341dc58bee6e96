// The exclusive-item popup: a group's girls, the shown girl's six slots and their total, the
// group's items the player holds, the set effects, and the equip request with its rules.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_private_item_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Row = GDM::GirlPrivateItem_;
using Set = GDM::GirlPrivateItemSetInfo_;
using Rec = playerinfo::ST_Inventory_girlPrivateItem;
using Mem = playerinfo::ST_Inventory_memory;

// The slots by grade 1 to 6.
constexpr const char* kSlots[] = {"ItemSlot/ItemBraket", "ItemSlot/ItemBelt",     "ItemSlot/ItemShoes",
                                  "ItemSlot/ItemCap",    "ItemSlot/ItemNecklace", "ItemSlot/ItemArmor"};

// Runs the exclusive-item popup from opening it to the reply of an equip request. A chosen girl
// leads ShowGroup to her group's list, then SetGirlPrivateItemInven draws her slots and goes on to
// the item list and the set effects. Two fields carry the state between clicks: the shown card's
// index, 0 when the girl is not owned, and the selected list position, -1 when there is none.
// Equipping only sends a request; the reply plays the slot's effect, and
// UpdateGirlPrivateItemInven redraws the popup from the player's data.
std::string Cell(int32_t row, Row c) { return std::string(GDM::GirlPrivateItem(row, c)); }

// Rows of the exclusive item table, row 1 to the end.
template <class Fn>
void ForEachRow(Fn&& fn) {
  // A return inside fn ends just that row, so the early returns in the callers' lambdas work like
  // continue.
  for (int32_t row = 1; row < GDM::GirlPrivateItem.Rows(); ++row) fn(row);
}

std::string GroupOf(int32_t girlID) {
  return std::string(GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::group));
}

std::string MappedGirl(int32_t girlID) { return CommonFunction::GetSameTextureGirlID(girlID); }

using item_screens::ClearClicks;
using item_screens::ClearGrid;
using item_screens::Reposition;

// Entry g (from 1) of a card's slots: the unique index worn there, 0 for an empty slot.
int32_t Worn(const playerinfo& player, int32_t girlIndex, int32_t grade) {
  const auto card = player.inventory_memory.find(girlIndex);
  if (card == player.inventory_memory.end() || grade < 1) return 0;
  // The field holds unique indices joined with *, in grade order. With 501*0*733, grade 1 gives
  // 501, grade 2 gives 0 for an empty slot and grade 3 gives 733. The check for grade < 1 above
  // keeps the subtraction from wrapping to a huge position.
  return net::Int32Or(net::FieldAt(card->second[Mem::privateItem], static_cast<size_t>(grade - 1), '*'), 0);
}

void Refuse(ProcessButton& ui, const char* textKey) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "GM_FAIL", textKey, "main");
}

}  // namespace

// The girl decides which group is shown first; ShowGroup deals with an id that belongs to no
// listed group.
void ProcessButtonPrivateItemPart::ShowGirlPrivateItemInven(int32_t girlID) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = item_screens::OpenInto(ui, PartOf<ProcessButtonPrivateItemPart>(ui).girlPrivateItemInven,
                                              "SpecialGirlItem/LegendGirlItemSlot");
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(popup, "Close");
  click.AddOnClickEvent(close, "CloseGirlPrivateItemInven");
  // The back key acts through the Close button, so both ways out reset the selection in
  // CloseGirlPrivateItemInven.
  BackKeyManager::SetBackKeyAction(close);
  // The tabs do not follow the group numbers: Tab1 opens group 2, Tab2 group 3 and Tab3 group 1.
  // Each click carries the group's grade 1 girl, from whom ShowGroup works out the group again.
  const int32_t groups[] = {2, 3, 1};
  for (int32_t t = 0; t < 3; ++t) {
    click.AddOnClickEvent(ui::FindAt(popup, "TabMenu/Tab" + std::to_string(t + 1)), "SetPrivateItemInvenGroup",
                          GDM::GetGirlPrivateItemGrade1GirlID_Group(groups[t]));
  }
  SetPrivateItemInvenGroup(girlID);
}

// Clicks and the first opening come in here with the fallback allowed; ShowGroup switches it off
// for its own second try.
void ProcessButtonPrivateItemPart::SetPrivateItemInvenGroup(int32_t girlID) { ShowGroup(girlID, true); }

// Lists the girls of girlID's group in table order and then shows one of them. The list must be
// cleared first, because each entry's position is later compared with its place among the grid's
// children.
void ProcessButtonPrivateItemPart::ShowGroup(int32_t girlID, bool fallBack) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonPrivateItemPart>(ui).girlPrivateItemInven.get();
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "LegendGirlListScrollView/Grid");
  ClearGrid(grid);
  const std::string group = GroupOf(girlID);
  int32_t position = 0, marked = 0, gradeOne = 0;
  ForEachRow([&](int32_t row) {
    // An empty group is turned away first, or it would match rows whose group cell is blank.
    if (group.empty() || Cell(row, Row::group) != group) return;
    const int32_t girl = net::Int32Or(Cell(row, Row::girlid), 0);
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("SpecialGirlItem/LegendGirlList_Item", grid, false);
    // An entry that could not be made takes no position, so the count stays in step with the grid.
    if (entry == nullptr) return;
    if (auto* sprite = entry->get<eng::ui::Sprite>()) sprite->set_sprite_name("Girl" + MappedGirl(girl));
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "SetGirlPrivateItemInven", girl, position, false);
    if (Cell(row, Row::grade) == "1") gradeOne = girl;
    if (girl == girlID) marked = position;
    ++position;
  });
  Reposition(grid);
  if (position == 0) {
    // Once to the table's first group; a first row without girls leaves the list empty.
    if (fallBack) ShowGroup(net::Int32Or(Cell(1, Row::girlid), 0), false);
    return;
  }
  // A real girl is shown with her own entry marked. For an id below 1 the group's grade 1 girl is
  // shown and the first entry is marked.
  if (girlID >= 1) return SetGirlPrivateItemInven(girlID, marked, false);
  SetGirlPrivateItemInven(gradeOne, 0, false);
}

// The index is a position in the girl list and is read only when bUpdata is false. With true the
// marks in that list stay as they are, and just the girl's own parts are redrawn.
void ProcessButtonPrivateItemPart::SetGirlPrivateItemInven(int32_t girlID, int32_t index, bool bUpdata) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonPrivateItemPart>(ui);
  // The item list is rebuilt further down, so an old position would point at a different item.
  // After the reset, the first press on an item selects it and does not equip it.
  items.selectGirlPrivateItemInvenSlotIndex = -1;
  // Stays 0 unless the loop below meets a row of the group while the girl is owned. With 0, an
  // equip attempt is refused.
  selectGirlPrivateItemInvenGirlIndex = 0;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = items.girlPrivateItemInven.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  if (!bUpdata) {
    eng::Object* list = ui::FindAt(popup, "LegendGirlListScrollView/Grid");
    for (size_t i = 0; list != nullptr && i < list->child_count(); ++i) {
      ui::ShowAt(list->child(i), "SetEffect", static_cast<int32_t>(i) == index);
    }
  }
  const std::string group = GroupOf(girlID);
  const std::string name = Util::GetGirlName(std::to_string(girlID));
  const int32_t girlIndex = player->GetmemoryGirlIndex(girlID);
  eng::Object* character = ui::FindAt(popup, "Character");
  auto* picture = character != nullptr ? character->get<SetGirlTexture>() : nullptr;
  int32_t filled = 0;
  ForEachRow([&](int32_t row) {
    if (group.empty() || Cell(row, Row::group) != group) return;
    const int32_t grade = net::Int32Or(Cell(row, Row::grade), 0);
    // Keeps the index into kSlots in range: grade 1 is ItemSlot/ItemBraket and grade 6 is
    // ItemSlot/ItemArmor.
    if (grade < 1 || grade > 6) return;
    const std::string slot = kSlots[grade - 1];
    const int32_t link = net::Int32Or(Cell(row, Row::linkitemid), 0);
    ui::SetLabelAt(popup, slot + "/ItemName", GDM::GetItemTemplateTextData(link, Idx(GDM::itemTemplate_::name)));
    eng::Object* icon = ui::FindAt(popup, slot + "/Item");
    // Hidden and emptied before looking at what is worn, so nothing of the girl shown before stays
    // in a slot. The item name above is written for empty slots too.
    ui::SetActive(icon, false);
    ClearClicks(icon);
    ui::SetLabelAt(popup, "Character/Sprite/Label", name);
    // For a girl who is not owned the picture is set with costume 0 and the slots keep their names
    // but no icons.
    if (girlIndex == 0) {
      if (picture != nullptr) picture->SetTexture(girlID, 0, true);
      return;
    }
    selectGirlPrivateItemInvenGirlIndex = girlIndex;
    if (picture != nullptr) picture->SetTexture(girlID, player->GetEquipCostume(girlIndex), true);
    const int32_t worn = Worn(*player, girlIndex, grade);
    if (worn <= 0) return;
    ui::SetActive(icon, true);
    if (auto* sprite = icon != nullptr ? icon->get<eng::ui::Sprite>() : nullptr) {
      sprite->set_sprite_name(std::string(GDM::itemTemplate(link, GDM::itemTemplate_::profile_src)));
    }
    // The click carries the worn item's unique index, so pressing a filled slot goes through the
    // same checks and request as an item from the list.
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(icon, "EquipGirlPrivateItemInvenSlot", worn);
    ++filled;
  });
  // The effect is divided by 100 and then rounded: 1250 becomes 12.5 and is shown as 13, since
  // lround takes halves away from zero. With nothing worn the total is 0 without a lookup.
  const float total =
      filled == 0 ? 0.f : static_cast<float>(GDM::GetGirlPrivateItemEquipItemTotalEffect(group, filled)) / 100.f;
  ui::SetLabelAt(popup, "Ability/AbilityText", "+ " + Util::ToPrice(static_cast<int64_t>(std::lround(total))) + "%");
  // Has to follow the loop, because the item list reads the card index that the loop sets.
  SetGirlPrivateItemInvenSlot(girlID);
  SetGirlPrivateItemInvenSetInfo(girlID);
}

// Lists the held items of the girl's group. A girlID of 0 just empties the list.
void ProcessButtonPrivateItemPart::SetGirlPrivateItemInvenSlot(int32_t girlID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonPrivateItemPart>(ui).girlPrivateItemInven.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "ItemInventoryScrollView/Grid");
  ClearGrid(grid);
  if (girlID == 0) return;
  // Falls back to -1 and not to 0, so a girl without a numeric group does not match items whose
  // group is 0.
  const int32_t group = net::Int32Or(GroupOf(girlID), -1);
  const int32_t card = selectGirlPrivateItemInvenGirlIndex;
  // The shown card's own items first, then the unworn ones; others' items are not listed.
  std::vector<const playerinfo::PrivateItemRecord*> listed;
  for (const bool own : {true, false}) {
    // Without an owned card the index is 0, the same value unworn items carry. The first pass
    // would then list those items, and the second would list them again.
    if (own && card <= 0) continue;
    for (const auto& [unique, item] : player->inventory_girlPrivateItem) {
      if (GDM::GetGirlPrivateItemGroup(item[Rec::id]) != group) continue;
      // For card 57 the first pass takes items marked 57 and the second those marked 0; an item
      // marked 80 is taken by neither.
      if (item[Rec::equipGirlIndex] == (own ? card : 0)) listed.push_back(&item);
    }
  }
  for (size_t p = 0; p < listed.size(); ++p) {
    const auto& item = *listed[p];
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("SpecialGirlItem/LegendGirl_Item", grid, false);
    if (entry == nullptr) continue;
    const int32_t link = net::Int32Or(GDM::GirlPrivateItem(item[Rec::id], Row::linkitemid), 0);
    if (auto* sprite = entry->get<eng::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(GDM::itemTemplate(link, GDM::itemTemplate_::profile_src)));
    }
    // The test for card > 0 matters when the girl is not owned: both numbers are then 0, and every
    // unworn item would show as equipped.
    ui::ShowAt(entry, "Equip", card > 0 && item[Rec::equipGirlIndex] == card);
    ui::ShowAt(entry, "Select", false);
    // The position is for the selection mark, the unique index for the equip request.
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "SelectGirlPrivateItemInvenSlot", static_cast<int32_t>(p),
                                                       item[Rec::UniqueIndex]);
  }
  Reposition(grid);
}

// Shows each set effect of the girl's group, green when the player's count reaches the number it
// needs and gray otherwise.
void ProcessButtonPrivateItemPart::SetGirlPrivateItemInvenSetInfo(int32_t girlID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonPrivateItemPart>(ui).girlPrivateItemInven.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  const std::string group = GroupOf(girlID);
  int32_t count = 0;
  for (std::string_view entry :
       net::SplitView(player->Data_string[playerinfo::ST_characterdata_string::GirlPrivateItemInfo], '*')) {
    // Entries are parted by * and their fields by _, with the group first and the count third. In
    // 1_0_4*2_0_6, group 2 has a count of 6. If a group came twice the later entry would win, and
    // one that is missing leaves the count at 0.
    if (!entry.empty() && net::FieldAt(entry, 0, '_') == group) count = net::Int32Or(net::FieldAt(entry, 2, '_'), 0);
  }
  eng::Object* grid = ui::FindAt(popup, "SetEffect/SetEffectScrollView/Grid");
  ClearGrid(grid);
  // A skill below 1 leaves the description blank, but the entry with its title is still added.
  const auto add = [&](const std::string& title, int32_t skill, bool on) {
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("SpecialGirlItem/LegendGirlItemSlotSET_Item", grid, false);
    if (entry == nullptr) return;
    ui::SetLabelAt(entry, "SET", title);
    ui::SetLabelAt(entry, "SETEffect", skill >= 1 ? GameManagerLobbyPart::GetSkillDesc(skill, 1) : "");
    if (auto* label = entry->find<eng::ui::Label>("SETEffect"))
      label->set_color(on ? Util::Getgreen() : Util::Getgray());
  };
  for (int32_t row = 1; row < GDM::GirlPrivateItemSetInfo.Rows(); ++row) {
    const std::string_view rowGroup = GDM::GirlPrivateItemSetInfo(row, Set::group);
    // A blank group ends the whole scan, so rows after a gap in the table are not read. A row of
    // another group is merely passed over.
    if (rowGroup.empty()) break;
    if (rowGroup != group) continue;
    const std::string setcount(GDM::GirlPrivateItemSetInfo(row, Set::setcount));
    // With a count of 4, rows needing 2 or 4 are on and a row needing 6 is off.
    const bool on = count >= net::Int32Or(setcount, 0);
    add(TextManager::Instance().GetString("UI_LegendGirlItemSlot_SetEffect_" + setcount),
        net::Int32Or(GDM::GirlPrivateItemSetInfo(row, Set::seteffectskill), 0), on);
    const int32_t second = net::Int32Or(GDM::GirlPrivateItemSetInfo(row, Set::seteffectskill2), 0);
    // A second effect gets an entry of its own, titled by group, and goes on and off with the
    // first.
    if (second >= 1) add(TextManager::Instance().GetString("PB_TEXT_ADDSKILL" + group), second, on);
  }
  Reposition(grid);
}

// The first press on an item marks it and remembers its position; a second press on the same
// position equips it. Pressing another item only moves the mark.
void ProcessButtonPrivateItemPart::SelectGirlPrivateItemInvenSlot(int32_t slotIndex, int32_t itemUniqueIndex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonPrivateItemPart>(ui);
  eng::Object* popup = items.girlPrivateItemInven.get();
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "ItemInventoryScrollView/Grid");
  for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
    ui::ShowAt(grid->child(i), "Select", static_cast<int32_t>(i) == slotIndex);
  }
  if (slotIndex == items.selectGirlPrivateItemInvenSlotIndex) return EquipGirlPrivateItemInvenSlot(itemUniqueIndex);
  items.selectGirlPrivateItemInvenSlotIndex = slotIndex;
}

// Takes an item's unique index, from a worn slot or from the list. It checks the card, the item
// and the order of grades, then sends the request; the player's data is not changed here.
void ProcessButtonPrivateItemPart::EquipGirlPrivateItemInvenSlot(int32_t itemIndex) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  // The card index is 0 when the shown girl is not owned, and then there is nobody to wear the
  // item.
  if (selectGirlPrivateItemInvenGirlIndex == 0) return Refuse(ui, "PB_TEXT_EQUIP_NOT_NEED_GIRL");
  const auto item = player->inventory_girlPrivateItem.find(itemIndex);
  if (item == player->inventory_girlPrivateItem.end()) {
    return eng::log_warning("exclusive item {}: not in the inventory; nothing sent", itemIndex);
  }
  const int32_t grade = GDM::GetGirlPrivateItemGrade(item->second[Rec::id]);
  const int32_t card = selectGirlPrivateItemInvenGirlIndex;
  // Slots are filled from grade 1 upwards. A grade 3 item is refused only if slots 3 and 2 are
  // both empty: a filled slot 3 can be exchanged whatever slot 2 holds, and grade 1 has no
  // condition.
  if (grade >= 2 && Worn(*player, card, grade) <= 0 && Worn(*player, card, grade - 1) <= 0) {
    return Refuse(ui, "PB_TEXT_FAILEDEQUIP");
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::EquipGirlPrivateItem,
                                                        std::to_string(itemIndex), std::to_string(card), "", false);
}

// Redraws an open popup from the player's present data, getting the girl's id back from the shown
// card's index. Both fields are read as arguments before SetGirlPrivateItemInven resets them.
void ProcessButtonPrivateItemPart::UpdateGirlPrivateItemInven() {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  if (!girlPrivateItemInven.alive() || player == nullptr) return;
  auto& popup = PartOf<ProcessButtonPrivateItemPart>(ui);
  popup.SetGirlPrivateItemInven(player->GetmemoryGirlID(popup.selectGirlPrivateItemInvenGirlIndex),
                                selectGirlPrivateItemInvenSlotIndex, true);
}

// The selection is reset even if the popup is already gone, so the next opening does not start
// with an old card or position.
void ProcessButtonPrivateItemPart::CloseGirlPrivateItemInven() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& items = PartOf<ProcessButtonPrivateItemPart>(ui);
  items.selectGirlPrivateItemInvenSlotIndex = -1;
  selectGirlPrivateItemInvenGirlIndex = 0;
  if (eng::Object* popup = items.girlPrivateItemInven.get()) popup->destroy();
}

// Opens the guide that lists the group's items in table order. An empty group leaves the list
// empty.
void ProcessButtonPrivateItemPart::OnClickGirlPrivateItemInfo(std::string group) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* guide = item_screens::OpenInto(ui, girlPrivateItemGuideObj, "SpecialGirlItem/LegendGirlOrderPopUp");
  if (guide == nullptr) return;
  eng::Object* grid = ui::FindAt(guide, "OrderScrollView/Grid");
  ClearGrid(grid);
  int32_t number = 0;
  ForEachRow([&](int32_t row) {
    if (group.empty() || Cell(row, Row::group) != group) return;
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("SpecialGirlItem/LegendGirlOrder_Item", grid, false);
    if (entry == nullptr) return;
    const std::string link = Cell(row, Row::linkitemid);
    const int32_t id = net::Int32Or(link, 0);
    // The number goes up just for entries that were really made, so a missing one leaves no gap in
    // 1, 2, 3.
    ui::SetLabelAt(entry, "NumbBg/Numb", std::to_string(++number));
    ui::SetLabelAt(entry, "ItemName", GDM::GetItemTemplateTextData(id, Idx(GDM::itemTemplate_::name)));
    if (auto* sprite = entry->get<eng::ui::Sprite>()) {
      sprite->set_sprite_name(std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
    }
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "OnClickChaosCubePreview", std::string("1"), link);
  });
  Reposition(grid);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(guide, "BtnOkay"), "OnClickPrivateItemGuideBtnOkay");
}

void ProcessButtonPrivateItemPart::OnClickPrivateItemGuideBtnOkay() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* guide = girlPrivateItemGuideObj.get()) guide->destroy();
  eng::Object* event = PartOf<ProcessButtonScreensPart>(ui).SpecialGirlEventObj.get();
  eng::Object* close = event != nullptr ? event->try_find("Container/Close") : nullptr;
  // Without the event screen there is no button to give the back key to, so closing the guide is
  // all that happens.
  if (close == nullptr) return;
  // Emptied first, so that one press does not run CloseEventGirl several times after the guide has
  // been opened more than once.
  ClearClicks(close);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "CloseEventGirl");
  BackKeyManager::SetBackKeyAction(close);
}

// The equip reply: the slot of the grade in field 3 plays its effect.
void GameManagerItemsHeaderPart::Header_EquipGirlPrivateItem(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* popup = ui != nullptr ? PartOf<ProcessButtonPrivateItemPart>(*ui).girlPrivateItemInven.get() : nullptr;
  // The popup may have been closed while the request was out; the reply then has no slot to play
  // an effect on.
  if (!header.success || popup == nullptr) return;
  const std::optional<int32_t> grade = net::ReadInt32(header.field(3));
  // The field comes from the reply, so text that is no number and grades outside 1 to 6 are both
  // stopped before they index kSlots. Grade 2 would play the effect under ItemSlot/ItemBelt.
  if (!grade || *grade < 1 || *grade > 6) {
    eng::log_warning("exclusive item equip: grade '{}' is not one of 1 to 6; no slot plays its effect", header.field(3));
    return;
  }
  if (eng::Object* effect = ui::FindAt(popup, std::string(kSlots[*grade - 1]) + "/OnEffect")) {
    effect->set_active(true);
    Util::PlayParticle(*effect);
  }
}
