// The choose-one boxes: three items, goods, girls or heroine variants, a row of the
// `SelectItem` table, or a goods list; one box at a time in `select_item_dark`.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_select_boxes_part.h"
#include "game/items/use_count.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using Sel = GDM::SelectItem_;
using Int = playerinfo::ST_characterdata_int;
using Mem = playerinfo::ST_Inventory_memory;
using TP = Totalpacket_type;

constexpr const char* kGrid = "Message/Scroll/grid";
// Compared with the type column of the SelectItem table. Rows of this type are girls, which brings
// in the refusal checks and the owned mark.
constexpr int32_t kGirlReward = 24;
constexpr int32_t kAccessoryReward = 322;

// The girl id of the lobby's main girl, 0 without one.
int32_t MainGirlId(const playerinfo& player) {
  // The stored value is the girl's card index plus 100000000, so 100000042 means card 42. A value
  // at or below the offset gives no main girl.
  const int64_t main = player.Data_int[Int::maingirlindex] - 100000000;
  if (main < 1) return 0;
  const auto found = player.inventory_memory.find(static_cast<int32_t>(main));
  // The card index is the key of the inventory; the girl id is a field of the card found there. A
  // card that is not in the inventory counts as no main girl.
  return found != player.inventory_memory.end() ? net::Int32Or(found->second[Mem::id], 0) : 0;
}

void SetCaption(eng::Object* entry, std::string text) { ui::SetLabelAt(entry, "Name", std::move(text)); }

}  // namespace

// Looks for a girl id, while the three slots hold card indexes, so each card is first looked up in
// the inventory. Empty slots (0) and cards not found there are passed over.
bool ProcessButtonSelectBoxesPart::checkgirlslot(int32_t girlId) const {
  const playerinfo* player = Player();
  if (player == nullptr) return false;
  for (const Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) {
    const int64_t card = player->Data_int[slot];
    if (card == 0) continue;
    const auto found = player->inventory_memory.find(static_cast<int32_t>(card));
    if (found != player->inventory_memory.end() && net::Int32Or(found->second[Mem::id], 0) == girlId) return true;
  }
  return false;
}

// The counterpart for a card index: it compares the slots directly and needs no inventory lookup.
bool ProcessButtonSelectBoxesPart::checkgirlslotByIndex(int32_t cardIndex) const {
  const playerinfo* player = Player();
  if (player == nullptr) return false;
  for (const Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) {
    if (player->Data_int[slot] == cardIndex) return true;
  }
  return false;
}

// Gives the text key of the first reason a girl may not be offered, or an empty text when there is
// none. The order is lobby girl, equipped, studying, so an equipped lobby girl is reported as the
// lobby girl. Without player data there is no refusal.
std::string ProcessButtonSelectBoxesPart::GirlRefusal(int32_t girlId) const {
  const playerinfo* player = Player();
  if (player == nullptr) return "";
  const int32_t main = MainGirlId(*player);
  if (main != 0 && girlId == main) return "PB_TEXT_SHEISLOBBYGIRL";
  if (checkgirlslot(girlId)) return "PB_TEXT_GIRLEQUIPPED";
  const int32_t card = player->GetmemoryGirlIndex(girlId);
  // A card index of 0 stands for no card, so the study room is not asked about it.
  if (card != 0 && player->IsStudyGirlInStudyRoom(card)) return "PB_TEXT_SHEISSTUDYING";
  return "";
}

// Builds every choose-one box: closes the old one, clears the choice, makes one row per entry and
// binds the row and close clicks. The confirm button is left to the caller, since its request
// differs by box. True means the box is in the slot, so callers may use it without another null
// check.
bool ProcessButtonSelectBoxesPart::OpenBox(const std::string& layout, const std::vector<BoxEntry>& entries) {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = item_choices::select_item_dark(ui);
  if (eng::Object* open = slot.get()) open->destroy();
  // Cleared before the rows are built, so a choice or owned girl from the previous box cannot be
  // sent with this one. A saved choice therefore has to be restored after this method returns.
  selectitem_selectindex = 0;
  selectitem_haveid = 0;
  boxNumbers.clear();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  slot = core.GetPrefabs(layout);
  eng::Object* box = slot.get();
  eng::Object* grid = box != nullptr ? box->find(kGrid) : nullptr;
  if (grid == nullptr) return false;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const playerinfo* player = Player();
  for (const BoxEntry& e : entries) {
    // An entry may bring its own number; otherwise it gets the previous number plus one, starting
    // at 1. Values 11, 0, 13 from a three-value box give numbers 1 and 3, while table rows count
    // 1, 2, 3.
    const int32_t n = e.number > 0 ? e.number : (boxNumbers.empty() ? 1 : boxNumbers.back() + 1);
    boxNumbers.push_back(n);
    const bool heroine = e.kind == EntryKind::heroine;
    eng::Object* entry =
        core.GetPrefabsBase(heroine ? "SelectPopUp/GirlabilitySelectItem_Item" : "SelectPopUp/SelectItem_item", grid, false);
    if (entry == nullptr) continue;
    // The number doubles as the object's name, which is how updateselectitemstate finds the chosen
    // row.
    entry->set_name(std::to_string(n));
    // The common row prefab carries three icon objects, of which one is shown; heroine rows come
    // from another prefab and use just Icon.
    if (!heroine) {
      ui::ShowAt(entry, "Icon", e.kind == EntryKind::item);
      ui::ShowAt(entry, "Icon2", e.kind == EntryKind::goods || e.kind == EntryKind::table);
      ui::ShowAt(entry, "Icon3", e.kind == EntryKind::girl);
    }
    bool owned = false;
    switch (e.kind) {
      case EntryKind::item:
        ui::SetSpriteAt(entry, "Icon", std::string(GDM::itemTemplate(e.value, GDM::itemTemplate_::profile_src)));
        SetCaption(entry, GDM::GetItemTemplateTextData(e.value, static_cast<int32_t>(GDM::itemTemplate_::name)));
        click.AddOnClickEvent(entry, "select_selectitem", n);
        break;
      case EntryKind::goods:
        ui::SetSpriteAt(entry, "Icon2", std::string(GDM::goodstype(e.value, Goods::icon)));
        SetCaption(entry, GDM::GetGoodsTypeTextData(e.value, static_cast<int32_t>(Goods::name)));
        click.AddOnClickEvent(entry, "select_selectitemGoodsSave", n);
        break;
      case EntryKind::girl:
        ui::SetSpriteAt(entry, "Icon3", "Girl" + std::to_string(e.value));
        SetCaption(entry, Util::GetGirlName(std::to_string(e.value)));
        click.AddOnClickEvent(entry, "select_selectitem", n);
        break;
      case EntryKind::heroine: {
        // The sprite may be borrowed from another girl with the same texture; "0" or an empty text
        // means she uses her own. The name and the click keep her real id.
        const std::string same = CommonFunction::GetSameTextureGirlID(e.value);
        ui::SetSpriteAt(entry, "Icon", "Girl" + (same == "0" || same.empty() ? std::to_string(e.value) : same));
        SetCaption(entry, Util::GetGirlName(std::to_string(e.value)));
        click.AddOnClickEvent(entry, "select_changetavirel", n, e.value);
        owned = player != nullptr && player->HaveGirl(e.value);
        break;
      }
      case EntryKind::table:
        // Without a live reward part the row keeps the prefab's picture and name, but it can still
        // be clicked.
        if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
          game->SetSpriteAndNameForReactionReward(std::to_string(e.type), std::to_string(e.value), entry->find("Icon2"),
                                                  entry->find("Name"), nullptr, false,
                                                  ProcessButtonCorePart::UI_STATE::none);
        }
        click.AddOnClickEvent(entry, "select_selectitemTotalSave", n, e.value);
        // The value is a girl id just for rows of the girl type; for other types it must not be
        // tested against the player's girls.
        owned = e.type == kGirlReward && player != nullptr && player->HaveGirl(e.value);
        break;
    }
    if (owned) {
      // An owned girl is the one the change gives back; she cannot be chosen.
      selectitem_haveid = e.value;
      // The row stays visible but takes no press. Should several entries be owned,
      // selectitem_haveid keeps the last one.
      if (auto* button = entry->get<eng::ui::Button>()) button->set_enabled(false);
    }
  }
  if (auto* layoutGrid = grid->get<eng::ui::Grid>()) layoutGrid->reposition();
  eng::Object* close = box->find("Close");
  click.AddOnClickEvent(close, "Closeselectitem");
  BackKeyManager::SetBackKeyAction(close);
  // The choice is 0 here and numbers start at 1, so this clears the highlight on every row.
  updateselectitemstate();
  return true;
}

// Selects the number saved from an earlier box, provided this box has it: a saved 5 is ignored in
// a box numbered 1 to 3. It must run after OpenBox, which fills boxNumbers and resets the choice.
void ProcessButtonSelectBoxesPart::RestoreSavedChoice() {
  const int32_t saved = PartOf<ProcessButtonStoredChoicesPart>(ControllerOf(*this)).saveIndex;
  if (std::find(boxNumbers.begin(), boxNumbers.end(), saved) == boxNumbers.end()) return;
  selectitem_selectindex = saved;
  updateselectitemstate();
}

// Common path of the three-value boxes: chooses the layout, opens the box, then binds the confirm
// button to one of three requests. Heroines go to the change request, items and goods with several
// boxes owned go to the count popup, and the rest are sent directly.
void ProcessButtonSelectBoxesPart::OpenThreeBox(EntryKind kind, int32_t value1, int32_t value2, int32_t value3,
                                                int32_t goodsID) {
  ProcessButton& ui = ControllerOf(*this);
  const std::string_view type = GDM::goodstype(goodsID, Goods::type);
  const bool people = kind == EntryKind::girl || kind == EntryKind::heroine;
  std::string layout = "SelectPopUp/SelectItem1";
  // Goods type "2" takes the girl layout whatever the entries are; girls and heroines take it too
  // unless the type is "4".
  if (type == "2" || (people && type != "4")) layout = "SelectPopUp/GirlabilitySelectItem";
  std::vector<BoxEntry> entries;
  // A value of 0 adds no entry; the others keep their position as their number, which is
  // what the count popup reads the chosen value by.
  const int32_t values[] = {value1, value2, value3};
  for (int32_t i = 0; i < 3; ++i) {
    if (values[i] > 0) entries.push_back({kind, values[i], 0, i + 1});
  }
  if (!OpenBox(layout, entries)) return;
  // Goods are the one three-value kind whose click saves its number, so they are the one kind
  // restored here.
  if (kind == EntryKind::goods) RestoreSavedChoice();
  eng::Object* button = item_choices::select_item_dark(ui).get()->find("Button");
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const std::string id = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  if (kind == EntryKind::heroine) return click.AddOnClickEvent(button, "sendselecttavirel", id);
  const bool counted = kind == EntryKind::item || kind == EntryKind::goods;
  // A count is worth asking for when the goods allow it (isuse "3") and more than one is owned.
  // All three values are passed along, zeros included, so the choice number still picks the right
  // one. Reward kind 21 marks the value as an item; 0 says it is a goods kind itself.
  if (counted && GDM::goodstype(goodsID, Goods::isuse) == "3" &&
      PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(id) > 1) {
    return click.AddOnClickEvent(button, "ClickUseGoodsSelectCountAll", value1, value2, value3,
                                 kind == EntryKind::item ? int32_t{21} : int32_t{0});
  }
  // Opened from the quantity popup's Use, the box carries the count chosen there.
  click.AddOnClickEvent(button, "sendselectitemusegoods", id, use_count::GetUseCountAll(ControllerOf(*this)));
}

void ProcessButtonSelectBoxesPart::selectItem_3select(int32_t value1, int32_t value2, int32_t value3, int32_t goodsID) {
  OpenThreeBox(EntryKind::item, value1, value2, value3, goodsID);
}
void ProcessButtonSelectBoxesPart::selectitem_3select_goods(int32_t value1, int32_t value2, int32_t value3,
                                                            int32_t goodsID) {
  OpenThreeBox(EntryKind::goods, value1, value2, value3, goodsID);
}
void ProcessButtonSelectBoxesPart::selectitem_3select_somegirl(int32_t value1, int32_t value2, int32_t value3,
                                                               int32_t goodsID) {
  OpenThreeBox(EntryKind::girl, value1, value2, value3, goodsID);
}
void ProcessButtonSelectBoxesPart::selectitem_3select_somegirl2(int32_t value1, int32_t value2, int32_t value3,
                                                                int32_t goodsID) {
  // Opens the same box as selectitem_3select_somegirl.
  OpenThreeBox(EntryKind::girl, value1, value2, value3, goodsID);
}

// Refuses the whole box if one of the girls is the lobby girl, equipped or studying. If the first
// girl is studying and the third is the lobby girl, the message is about the lobby girl. Without
// player data the checks are skipped.
void ProcessButtonSelectBoxesPart::selectitem_3select_tavirel(int32_t value1, int32_t value2, int32_t value3,
                                                              int32_t goodsID) {
  // Each check runs over all three girls before the next one, so the message names the
  // first rule broken.
  const int32_t values[] = {value1, value2, value3};
  const playerinfo* player = Player();
  if (player != nullptr) {
    const int32_t main = MainGirlId(*player);
    std::string refusal;
    for (const int32_t v : values) {
      if (main != 0 && v == main) refusal = "PB_TEXT_SHEISLOBBYGIRL";
    }
    for (const int32_t v : values) {
      if (refusal.empty() && checkgirlslot(v)) refusal = "PB_TEXT_GIRLEQUIPPED";
    }
    for (const int32_t v : values) {
      const int32_t card = player->GetmemoryGirlIndex(v);
      if (refusal.empty() && card != 0 && player->IsStudyGirlInStudyRoom(card)) refusal = "PB_TEXT_SHEISSTUDYING";
    }
    if (!refusal.empty()) {
      return PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
          .MessageBox_TextKey(false, "", "PB_TEXT_FAILED", refusal, "main");
    }
  }
  OpenThreeBox(EntryKind::heroine, value1, value2, value3, goodsID);
}

// Builds a box from the SelectItem rows whose selecttype equals Val. Any girl who may not be
// offered stops it with a message before OpenBox runs, so a box already open stays as it was.
void ProcessButtonSelectBoxesPart::OpenSelectBox(std::string GoodsID, std::string Val) {
  ProcessButton& ui = ControllerOf(*this);
  std::vector<BoxEntry> entries;
  bool lastIsGirl = false, anyAccessory = false;
  const int32_t rows = GDM::SelectItem.Rows();
  for (int32_t row = 1; row < rows; ++row) {
    if (GDM::SelectItem(row, Sel::selecttype) != Val) {
      // The rows of one group must stand together in the table: the first other row after a match
      // ends the scan, and a later row of the same group would be missed.
      if (!entries.empty()) break;
      continue;
    }
    const int32_t type = net::Int32Or(GDM::SelectItem(row, Sel::type), 0);
    const int32_t id = net::Int32Or(GDM::SelectItem(row, Sel::id), 0);
    lastIsGirl = type == kGirlReward;
    anyAccessory = anyAccessory || type == kAccessoryReward;
    if (type == kGirlReward) {
      const std::string refusal = GirlRefusal(id);
      if (!refusal.empty()) {
        return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", refusal, "main");
      }
    }
    entries.push_back({EntryKind::table, id, type});
  }
  std::string layout = "SelectPopUp/SelectItem";
  // Up to three entries use the small layouts, with a single accessory among them enough to choose
  // SelectItem1. Four or more use the larger SelectItem.
  if (entries.size() < 4) layout = anyAccessory ? "SelectPopUp/SelectItem1" : "SelectPopUp/GirlabilitySelectItem";
  if (!OpenBox(layout, entries)) return;
  eng::Object* button = item_choices::select_item_dark(ui).get()->find("Button");
  const std::string id = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // The type of the group's last row decides the request for the whole box.
  if (lastIsGirl) return click.AddOnClickEvent(button, "sendselecttavirel", id);
  click.AddOnClickEvent(button, "sendselectTotalgoods", id, Val);
  (void)GoodsID;
}

// Returns the type column of a group's rows in table order, using the same scan as OpenSelectBox,
// so the rows of a group must stand together here too. An unknown group gives an empty list.
std::vector<int32_t> ProcessButtonSelectBoxesPart::GetSelectItemGoods(std::string /*GoodsID*/, std::string Val) {
  std::vector<int32_t> kinds;
  const int32_t rows = GDM::SelectItem.Rows();
  for (int32_t row = 1; row < rows; ++row) {
    if (GDM::SelectItem(row, Sel::selecttype) != Val) {
      if (!kinds.empty()) break;
      continue;
    }
    kinds.push_back(net::Int32Or(GDM::SelectItem(row, Sel::type), 0));
  }
  return kinds;
}

// Opens a goods box for a list of any length and binds the same list, joined with '#', to the
// confirm button. Entries are numbered 1, 2, 3 in list order, so choice 2 of "101#205#307" is 205.
// Both must keep the same order and length, or the wrong goods would be counted.
void ProcessButtonSelectBoxesPart::selectitem_3select_goods_list(std::vector<int32_t> goodsList) {
  ProcessButton& ui = ControllerOf(*this);
  std::vector<BoxEntry> entries;
  std::string joined;
  for (const int32_t kind : goodsList) {
    entries.push_back({EntryKind::goods, kind, 0});
    joined += (joined.empty() ? "" : "#") + std::to_string(kind);
  }
  if (!OpenBox(goodsList.size() > 3 ? "SelectPopUp/SelectItem" : "SelectPopUp/SelectItem1", entries)) return;
  RestoreSavedChoice();
  eng::Object* button = item_choices::select_item_dark(ui).get()->find("Button");
  // The reward kind "0" tells the count popup that the chosen value is itself a goods kind.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(button, "ClickUseGoodsSelectCountAllList", joined,
                                                     std::string("0"));
}

void ProcessButtonSelectBoxesPart::select_selectitem(int32_t n) {
  selectitem_selectindex = n;
  updateselectitemstate();
}

// Also saves the number, which RestoreSavedChoice uses to select the same entry when a goods box
// is opened again.
void ProcessButtonSelectBoxesPart::select_selectitemGoodsSave(int32_t n) {
  selectitem_selectindex = n;
  PartOf<ProcessButtonStoredChoicesPart>(ControllerOf(*this)).saveIndex = n;
  updateselectitemstate();
}

// Keeps the row's id as well as its number, because sendselectTotalgoods sends the id while
// ChoiceInRange checks the number. Both must be set together.
void ProcessButtonSelectBoxesPart::select_selectitemTotalSave(int32_t n, int32_t iSelectID) {
  SoundManager::Instance().Play(SoundType::Button12);
  selectitem_selectindex = n;
  PartOf<ProcessButtonStoredChoicesPart>(ControllerOf(*this)).saveIndex = n;
  selectitem_selectid = iSelectID;
  updateselectitemstate();
}

// Keeps the girl's id for sendselecttavirel; unlike the goods and table clicks it saves nothing
// for the next box.
void ProcessButtonSelectBoxesPart::select_changetavirel(int32_t n, int32_t girlId) {
  selectitem_selectindex = n;
  selectitem_selectid = girlId;
  updateselectitemstate();
}

void ProcessButtonSelectBoxesPart::updateselectitemstate() {
  eng::Object* box = item_choices::select_item_dark(ControllerOf(*this)).get();
  eng::Object* grid = box != nullptr ? box->try_find(kGrid) : nullptr;
  if (grid == nullptr) return;
  const std::string chosen = std::to_string(selectitem_selectindex);
  for (std::size_t i = 0; i < grid->child_count(); ++i) {
    eng::Object* entry = grid->child(i);
    // Every row is set, not just the chosen one, so the previous highlight goes off in the same
    // pass. With choice 3 the row named "3" is lit and the others are not.
    ui::ShowAt(entry, "Select", entry->name() == chosen);
  }
}

// True when the choice is one of the numbers handed out and the box is still open. The second test
// is needed because boxNumbers and the choice outlive a closed box. A choice of 0 fails, as
// numbers start at 1.
bool ProcessButtonSelectBoxesPart::ChoiceInRange() const {
  return std::find(boxNumbers.begin(), boxNumbers.end(), selectitem_selectindex) != boxNumbers.end() &&
         item_choices::select_item_dark(ControllerOf(*this)).alive();
}

// Sends the entry's number, not its id, together with the count bound when the box was opened.
// Without a choice the press does nothing.
void ProcessButtonSelectBoxesPart::sendselectitemusegoods(std::string goodsId, std::string count) {
  if (!ChoiceInRange()) return;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(TP::usegoods, goodsId, std::to_string(selectitem_selectindex), count, false);
}

// Sends the chosen row's id, and the group in the place where sendselectitemusegoods sends the
// count.
void ProcessButtonSelectBoxesPart::sendselectTotalgoods(std::string goodsId, std::string selecttype) {
  if (!ChoiceInRange()) return;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket3(TP::usegoods, goodsId, std::to_string(selectitem_selectid), selecttype, false);
}

// Sends the chosen girl and the owned one she replaces, or 0 if none of the entries was owned. The
// box is closed here after the request, unlike in the two methods above.
void ProcessButtonSelectBoxesPart::sendselecttavirel(std::string goodsId) {
  if (!ChoiceInRange()) return;
  ProcessButton& ui = ControllerOf(*this);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::changeTavirel, goodsId, std::to_string(selectitem_selectid),
                                                       std::to_string(selectitem_haveid), false);
  if (eng::Object* box = item_choices::select_item_dark(ui).get()) box->destroy();
}

// With no box open it returns before the sound. The choice is left as it is, and ChoiceInRange
// rejects it once the box is gone.
void ProcessButtonSelectBoxesPart::Closeselectitem() {
  eng::Object* box = item_choices::select_item_dark(ControllerOf(*this)).get();
  if (box == nullptr) return;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  box->destroy();
}
