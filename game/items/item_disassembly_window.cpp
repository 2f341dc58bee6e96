// The bulk disassembly window: its three tabs, the listed and chosen items with their cost,
// the confirmation, the request and the result.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "fmt/format.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;

constexpr const char* kRow = "Upgrade/UpgradeItem_item";

// The click sound shared by the window's opening, its rule panel, select-all and the disassemble
// buttons; picking a single item plays another sound.
void Play12() { SoundManager::Instance().Play(SoundType::Button12); }

// Price of one disassembly step, which DisassemblyCost multiplies by the levels charged. A table
// value that does not read as a number counts as 0.
int64_t StepPrice() {
  return net::Int64Or(GDM::systemdataTemplate(GDM::systemdataid::AwakenItemDissolve, GDM::systemdataTemplate_::value2), 0);
}

std::string Text(std::string_view key) { return TextManager::Instance().GetString(key); }

// Puts a '#' after every id, the last one included: {12, 7} becomes "12#7#", and an empty list
// gives an empty string.
std::string HashList(const std::vector<int32_t>& list) {
  std::string out;
  for (const int32_t unique : list) out += std::to_string(unique) + "#";
  return out;
}

// Sets a text key rather than finished text. A null root or a missing label is passed over.
void SetKeyAt(eng::Object* root, const char* path, const char* key) {
  if (auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr) label->set_key(key);
}

// A list row for the item: its sprite, name, level, grade border and break star.
void DrawItemRow(eng::Object& row, const playerinfo& player, int32_t unique) {
  // An item that is no longer held leaves the row as it is, with nothing drawn or hidden.
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) return;
  const int32_t id = found->second[Rec::id];
  const int32_t level = found->second[Rec::level];
  ui::ShowAt(row, "Item", true);
  ui::ShowAt(row, "Goods", false);
  ui::SetSpriteAt(&row, "Item", std::string(GDM::itemTemplate(id, Item::profile_src)));
  ui::SetLabelAt(&row, "name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
  ui::ShowAt(row, "tutorialeffect", false);
  ui::ShowAt(row, "level", level > 1);
  ui::SetLabelAt(&row, "level", level > 1 ? "+" + std::to_string(level) : "");
  if (auto* border = row.find<eng::ui::Sprite>("Border")) {
    border->set_color(Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade), 0)));
  }
  // Only bigtypes 8 to 16 have a star sprite, numbered from zero: 8 gives "11star1_Star0" and 16
  // gives "11star1_Star8".
  const int32_t big = net::Int32Or(GDM::itemTemplate(id, Item::bigtype), 0);
  ui::ShowAt(row, "BreakStar", big >= 8 && big <= 16);
  if (big >= 8 && big <= 16) ui::SetSpriteAt(&row, "BreakStar", fmt::format("11star1_Star{}", big - 8));
}

// Keeps exactly `count` rows of the entry template under `grid`.
void SizeRows(ProcessButton& ui, eng::Object& grid, size_t count) {
  while (grid.child_count() > count) grid.child(grid.child_count() - 1)->destroy();
  while (grid.child_count() < count) {
    // Without this break a prefab that cannot be made would keep the loop running forever, as the
    // child count would never grow. The grid may then hold fewer rows than asked for.
    if (PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(kRow, &grid, false) == nullptr) break;
  }
  if (auto* layout = grid.get<eng::ui::Grid>()) layout->reposition();
}

}  // namespace

// Opens the window without the forced destroy that follows a finished disassembly. True starts
// afresh on tab 1; false keeps the current tab and any window still alive.
void ProcessButtonItemDisassemblyPart::ShowDisassembleAll(bool fromInventory) {
  PartOf<ProcessButtonItemDisassemblyPart>(ControllerOf(*this)).BuildDisassembly(fromInventory, false);
}

// Rebuilds everything from the inventory in a fixed order: count the items of each tab, settle the
// tab, fill the list for it, make or reuse the window, bind the buttons, then draw. bFirstUi
// resets the tab, while destroy only forces a new window. Without a player it returns before any
// state changes.
void ProcessButtonItemDisassemblyPart::BuildDisassembly(bool bFirstUi, bool destroy) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ui);
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).itemdisassembleobj;
  const playerinfo* player = Player();
  if (player == nullptr) return;
  Play12();
  // The choices are cleared further down, so their running total has to go back to zero with them.
  Totalprice = 0;
  if (destroy) {
    if (eng::Object* open = slot.get()) open->destroy();
  }
  // swapCount lives on between builds and is reset only here, so the automatic moves off empty
  // tabs start over only with a fresh opening.
  if (bFirstUi) {
    items.iDissassembleType = 1;
    swapCount = 0;
  }
  int32_t counts[3] = {0, 0, 0};
  bool anyAbove2 = false;
  for (const auto& [unique, item] : player->inventory_item) {
    if (!item_growth::Disassemblable(*player, unique)) continue;
    // An item may count on two tabs. A bigtype 1 item is on tab 1 and on tab 3, while a bigtype 3
    // item at level 1 is on tab 2 alone, so the three counts do not add up to the number of items.
    for (int32_t tab = 1; tab <= 3; ++tab) counts[tab - 1] += item_growth::OnDisassemblyTab(*player, unique, tab) ? 1 : 0;
    anyAbove2 = anyAbove2 || net::Int32Or(GDM::itemTemplate(item[Rec::id], Item::bigtype), 0) > 2;
  }
  // Needs the finished counts, and must come before the list is filled, since it may move to
  // another tab than the one asked for and can raise swapCount.
  items.iDissassembleType = item_growth::DisassemblyTab(counts, items.iDissassembleType, swapCount);
  items.ItemDissassembleList.clear();
  items.ItemDissassembleChoiceList.clear();
  for (const auto& [unique, item] : player->inventory_item) {
    // OnDisassemblyTab checks Disassemblable itself, so locked and worn items stay out here too.
    if (item_growth::OnDisassemblyTab(*player, unique, items.iDissassembleType)) items.ItemDissassembleList.push_back(unique);
  }

  // A plain tab change reuses the living window. A first opening, a finished disassembly or a dead
  // handle gets a new one.
  if (bFirstUi || destroy || !slot.alive()) {
    if (eng::Object* open = slot.get()) open->destroy();
    slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("UpGrade/ItemDisassemble");
  }
  eng::Object* window = slot.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (int32_t tab = 1; tab <= 3; ++tab) {
    const std::string path = "Price/BtnDisassemble" + std::to_string(tab);
    eng::Object* button = window->find(path);
    if (button == nullptr) continue;
    if (auto* b = button->get<eng::ui::Button>()) {
      // The colors are copied and only the normal one is changed, so the button's other states
      // keep theirs.
      eng::ui::ButtonColors colors = b->colors();
      colors.normal = tab == items.iDissassembleType ? utilcolor::Rgb(73, 255, 192) : utilcolor::Rgb(130, 120, 175);
      b->set_colors(colors);
    }
    // Three items show as "( 3 )" with the dot lit; none shows as a bare "0" without it. The dot
    // is decided by comparing this text, so the two forms must stay distinct.
    const std::string count = counts[tab - 1] > 0 ? fmt::format("( {} )", counts[tab - 1]) : "0";
    ui::SetLabelAt(button, "ItemNumb", count);
    ui::ShowAt(*button, "Dot", count != "0");
    click.AddOnClickEvent(button, "OnclickItemDisassembleChangeType", tab);
  }
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(window));
  // Makes the back key act through the close button.
  BackKeyManager::SetBackKeyAction(close);
  // The last argument travels through every later step as the choice: "0" means the whole tab and
  // "1" means only the chosen items.
  click.AddOnClickEvent(window->find("BtnDisassembleAll"), "OnclickBtnDisassembleAll", anyAbove2, std::string("0"));
  click.AddOnClickEvent(window->find("BtnDisassemble"), "OnclickBtnDisassembleAll", anyAbove2, std::string("1"));
  click.AddOnClickEvent(window->find("BtnSelectAll"), "OnclickBtnDisassembleSelectAll");
  click.AddOnClickEvent(window->find("Rule"), "OnclickItemDisassembleRule", true);
  click.AddOnClickEvent(window->find("ItemdisassembleRule/Back"), "OnclickItemDisassembleRule", false);
  // A reused window may still have its rule panel open, so it is hidden on each build.
  ui::ShowAt(window, "ItemdisassembleRule", false);
  // Comes last because it reads the lists, the total and the window set up above.
  RedrawDisassembly();
}

// Draws both grids, the price and the select-all label from the current state and changes neither
// the lists nor Totalprice. Callers must bring those up to date first. The tab counts are not
// redrawn here; they belong to BuildDisassembly.
void ProcessButtonItemDisassemblyPart::RedrawDisassembly() {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ui);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).itemdisassembleobj.get();
  const playerinfo* player = Player();
  if (window == nullptr || player == nullptr) return;
  const auto chosen = [&](int32_t unique) {
    return std::find(items.ItemDissassembleChoiceList.begin(), items.ItemDissassembleChoiceList.end(), unique) !=
           items.ItemDissassembleChoiceList.end();
  };
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  if (eng::Object* grid = window->find("Scroll/Grid")) {
    SizeRows(ui, *grid, items.ItemDissassembleList.size());
    // Runs over the rows really present and not over the list, because SizeRows can stop short
    // when a row cannot be made.
    for (size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      const int32_t unique = items.ItemDissassembleList[i];
      row->set_name("disassemble" + std::to_string(unique));
      DrawItemRow(*row, *player, unique);
      ui::ShowAt(*row, "Cover", chosen(unique));
      // Rows are reused between redraws, so the handler of the last redraw, bound to an older
      // index, is cleared before the new one is added.
      if (auto* b = row->get<eng::ui::Button>()) b->on_click().clear();
      // The index is a position in ItemDissassembleList, so it holds only until that list is
      // rebuilt; BuildDisassembly ends in a redraw that binds the rows anew.
      click.AddOnClickEvent(row, "OnClickDisassembleItem", eng::ui::ObjectRef(row), static_cast<int32_t>(i));
    }
  }
  if (eng::Object* grid = window->find("choiceScroll/Grid")) {
    SizeRows(ui, *grid, items.ItemDissassembleChoiceList.size());
    // These rows follow the order of choosing and get no click handler here; an item is unchosen
    // through its row in the main list.
    for (size_t i = 0; i < grid->child_count(); ++i) DrawItemRow(*grid->child(i), *player, items.ItemDissassembleChoiceList[i]);
  }
  const bool none = items.ItemDissassembleChoiceList.empty();
  ui::SetLabelAt(window, "Price/Price", Text(none ? "PB_TEXT_DISASSEMBLECOSTEACH" : "PB_TEXT_DISASSEMBLECOSTTOTAL"));
  // With nothing chosen this shows the price of a single step, otherwise the running total, in
  // line with the label set just above.
  ui::SetLabelAt(window, "Price/PriceValue", Util::ToPrice(none ? StepPrice() : Totalprice));
  // Comparing sizes is enough, because choices come only from the list and never repeat: a click
  // adds an item only if it is absent, and select-all copies the list. The empty test keeps an
  // empty tab from reading as fully selected.
  const bool all = !items.ItemDissassembleList.empty() &&
                   items.ItemDissassembleChoiceList.size() == items.ItemDissassembleList.size();
  SetKeyAt(window, "BtnSelectAll/Label", all ? "PB_TEXT_UNSELECT" : "PB_TEXT_SELECTALL");
}

// Ignores tabs outside 1 to 3, then rebuilds in the same window, which drops all choices. The
// requested tab is not final: with swapCount at 1, asking for an empty tab 3 leads on to tab 2 if
// that one has items.
void ProcessButtonItemDisassemblyPart::OnclickItemDisassembleChangeType(int32_t iType) {
  if (iType < 1 || iType > 3) return;
  PartOf<ProcessButtonItemDisassemblyPart>(ControllerOf(*this)).iDissassembleType = iType;
  BuildDisassembly(false, false);
}

// Serves both the Rule button, which passes true, and the panel's own Back button, which passes
// false.
void ProcessButtonItemDisassemblyPart::OnclickItemDisassembleRule(bool visible) {
  Play12();
  ui::ShowAt(PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).itemdisassembleobj.get(), "ItemdisassembleRule",
             visible);
}

// Toggles one item. The index is checked against the list as it stands at the click, and the row
// reference serves only to drop clicks from a row that is gone.
void ProcessButtonItemDisassemblyPart::OnClickDisassembleItem(eng::ui::ObjectRef obj, int32_t Index) {
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ControllerOf(*this));
  const playerinfo* player = Player();
  if (!obj.alive() || player == nullptr || Index < 0 || static_cast<size_t>(Index) >= items.ItemDissassembleList.size()) {
    return;
  }
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  const int32_t unique = items.ItemDissassembleList[static_cast<size_t>(Index)];
  auto& chosen = items.ItemDissassembleChoiceList;
  // Worked out the same way for adding and for removing, so unchoosing takes off what choosing put
  // on while the item's level is unchanged. The tab cannot differ between the two clicks, since
  // changing it clears the choices.
  const int64_t cost = item_growth::DisassemblyCost(*player, unique, items.iDissassembleType, StepPrice());
  if (const auto at = std::find(chosen.begin(), chosen.end(), unique); at != chosen.end()) {
    chosen.erase(at);
    Totalprice -= cost;
  } else {
    chosen.push_back(unique);
    Totalprice += cost;
  }
  RedrawDisassembly();
}

// Clears when everything is already chosen and otherwise chooses the whole tab, so a partial
// choice is completed first and emptied by the next press.
void ProcessButtonItemDisassemblyPart::OnclickBtnDisassembleSelectAll() {
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ControllerOf(*this));
  const playerinfo* player = Player();
  if (player == nullptr) return;
  Play12();
  if (items.ItemDissassembleChoiceList.size() == items.ItemDissassembleList.size()) {
    items.ItemDissassembleChoiceList.clear();
  } else {
    items.ItemDissassembleChoiceList = items.ItemDissassembleList;
  }
  // Summed from zero instead of adjusted, as any number of items may have entered or left at once.
  Totalprice = 0;
  for (const int32_t unique : items.ItemDissassembleChoiceList) {
    Totalprice += item_growth::DisassemblyCost(*player, unique, items.iDissassembleType, StepPrice());
  }
  RedrawDisassembly();
}

// Checks that there is something to disassemble, then picks the way on. Nothing is sent here; the
// request leaves from SendDisassembly.
void ProcessButtonItemDisassemblyPart::OnclickBtnDisassembleAll(bool /*isContainUniqueitem*/, std::string choice) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ui);
  Play12();
  // "All" of an empty tab would send an empty request.
  const auto& list = choice == "0" ? items.ItemDissassembleList : items.ItemDissassembleChoiceList;
  if (list.empty()) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                                   "PB_TEXT_SELECTITEMDISASSEMBLE", "main");
  }
  // Tab 3 puts an extra question first and hands the choice to it. Tabs 1 and 2 go straight to the
  // popup that lists the items.
  if (items.iDissassembleType == 3) {
    return PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, ProcessButtonConfirmPart::eAskType::BtnDisassembleAll,
                                                         choice, true, 0.f);
  }
  itemDisassembleYesOrNo(choice);
}

// Shows the affected items with the stones they yield, and sends only when YES is pressed. If the
// reward part is not live it returns before closing any popup already open.
void ProcessButtonItemDisassemblyPart::itemDisassembleYesOrNo(std::string choice) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ui);
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).TempPopupObj;
  GameManagerRewardPart* game = LivePart<GameManagerRewardPart>();
  if (game == nullptr) return;
  // TempPopupObj holds one popup at a time, so the one in the slot is destroyed before its handle
  // is replaced.
  if (eng::Object* open = slot.get()) open->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  slot = core.GetPrefabs("Return/ItemDisassembleWarning");
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  eng::Object* grid = popup->find("ItemScroll/Grid");
  int64_t stones = 0;
  for (const int32_t unique : choice == "0" ? items.ItemDissassembleList : items.ItemDissassembleChoiceList) {
    const auto found = Player(ControllerOf(*game)).inventory_item.find(unique);
    // An item that has left the inventory since the list was built gets no entry and adds no
    // stones.
    if (found == Player(ControllerOf(*game)).inventory_item.end()) continue;
    // Added before the entry is made, so the sum is complete even if the grid or an entry is
    // missing.
    stones += item_growth::DisassemblyStones(Player(ControllerOf(*game)), unique);
    eng::Object* entry = grid != nullptr ? core.GetPrefabsBase("UpGrade/UpgradeItem_item", grid, false) : nullptr;
    if (entry == nullptr) continue;
    game->SetSpriteAndNameForReactionReward("21", std::to_string(found->second[Rec::id]), entry->find("Item"),
                                            entry->find("name"), nullptr, false, ProcessButtonCorePart::UI_STATE::none);
    const int32_t level = found->second[Rec::level];
    ui::SetLabelAt(entry, "level", level > 1 ? "+" + std::to_string(level) : "");
  }
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
  ui::SetLabelAt(popup, "ItemReward/Count", std::to_string(stones));
  // Only tab 1 sets the reward's icon and name; on the other tabs the prefab's own stay.
  if (items.iDissassembleType == 1) {
    ui::SetSpriteAt(popup, "ItemReward", Util::GetGoodsIcon(static_cast<int32_t>(playerinfo::goodsType::AwakenStone)));
    ui::SetLabelAt(popup, "ItemReward/ItemName", Util::GetGoodsName(static_cast<int32_t>(playerinfo::goodsType::AwakenStone)));
  }
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* no = popup->find("BtnDisassembleNo");
  click.AddOnClickEvent(no, "deletepopupobj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(no);
  // YES carries just the choice, not the ids. SendDisassembly reads the matching list again when
  // it is pressed.
  click.AddOnClickEvent(popup->find("BtnDisassembleYES"), "SendDisassembly", choice);
}

// Sends the ids in HashList's form together with the tab number as text. An empty list sends
// nothing, but the popup closes either way and does not wait for the reply. The lists are left
// alone until a successful reply rebuilds them.
void ProcessButtonItemDisassemblyPart::SendDisassembly(std::string choice) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemDisassemblyPart>(ui);
  const auto& list = choice == "0" ? items.ItemDissassembleList : items.ItemDissassembleChoiceList;
  if (!list.empty()) {
    PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(Totalpacket_type::itemDisassembleAll, HashList(list),
                                                        std::to_string(items.iDissassembleType), true);
  }
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).TempPopupObj.get()) popup->destroy();
}

void ProcessButtonItemDisassemblyPart::itemDisassembleAllResult(std::string /*itemCount*/, std::string exAwakenCount,
                                                                std::string AwakenCount, std::string exAwaken2Count) {
  // Every non-zero count gets its line, so no goods gained goes unmentioned.
  const std::pair<std::string, const char*> gained[] = {
      {AwakenCount, "AwakenStone"}, {exAwakenCount, "exAwakenPiece"}, {exAwaken2Count, "exAwakenPiece2"}};
  std::string text, icon;
  for (const auto& [count, sprite] : gained) {
    // A count that does not read as a number is treated as zero and gets no line.
    if (net::Int64Or(count, 0) == 0) continue;
    // The icon is that of the first gain in the order above. With counts 0, 3 and 2 the message
    // shows exAwakenPiece and has two lines.
    if (icon.empty()) icon = sprite;
    text += (text.empty() ? "" : "\n") + count + Text("PB_TEXT_GOTNPIECES");
  }
  if (!text.empty()) {
    PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
        .MessageBox(true, icon, Text("PB_TEXT_DISASSEMBLESUCCESS"), text, "main");
  }
  // Runs even when no gain is reported, since the disassembled items must leave the list. The tab
  // and swapCount carry over, the window is made anew, and a tab that has just been emptied may
  // give way to another.
  BuildDisassembly(false, true);
}

// A failed reply changes nothing, so the window keeps its choices. Fields 3 to 6 must stay in the
// parameter order of itemDisassembleAllResult, where the exAwaken count comes before the Awaken
// count.
void GameManagerItemsHeaderPart::Header_itemDisassembleAll(const ReplyHeader& header) {
  if (!header.success) return;
  if (auto* growth = LivePart<ProcessButtonItemDisassemblyPart>()) {
    growth->itemDisassembleAllResult(header.field(3), header.field(4), header.field(5), header.field(6));
  }
}
