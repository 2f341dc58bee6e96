// The girl's dress room and the costume shop: the owned and on-sale lists, the preview, and
// the equip, unequip and buy requests. The server decides every change of wearer.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using C = GDM::GirlCostume_;
using State = ProcessButtonCorePart::UI_STATE;

// A costume id is used directly as its row number in GirlCostume, here and in the methods below.
std::string Cell(int32_t costume, C c) { return std::string(GDM::GirlCostume(costume, c)); }

// One entry of `CostumeData`: the costume and the card wearing it ("0" nobody).
struct Owned {
  // Both are kept as text, the form in which the requests send them. CostumeData below does not
  // leave wearer empty, so comparing it with "0" is enough to tell whether the costume is worn.
  std::string costume, wearer;
};
// The entries at their positions, empty ones included (they keep their place).
std::vector<Owned> CostumeData(const playerinfo& player) {
  std::vector<Owned> out;
  // "12*3#15" gives costume 12 worn by card 3, and costume 15 with wearer "0" because its second
  // field is missing. The fields are copied into strings, so the list does not depend on the
  // player's text staying unchanged.
  for (std::string_view entry :
       net::SplitView(player.Data_string[playerinfo::ST_characterdata_string::CostumeData], '#')) {
    std::string wearer(net::FieldAt(entry, 1, '*'));
    out.push_back({std::string(net::FieldAt(entry, 0, '*')), wearer.empty() ? "0" : wearer});
  }
  return out;
}
// The result points into data, so the caller must keep that vector alive and unchanged while using
// it. Null means the costume is not owned.
const Owned* FindOwned(const std::vector<Owned>& data, int32_t costume) {
  const std::string id = std::to_string(costume);
  for (const Owned& o : data) {
    if (!o.costume.empty() && o.costume == id) return &o;
  }
  return nullptr;
}

using item_screens::ClearGrid;
using item_screens::Reposition;

// The select button stays while the player looks through costumes. Clearing it first means a press
// acts on the latest choice alone and not on the earlier ones as well.
void Rebind(ProcessButton& ui, eng::Object* btn, const char* name, int32_t value) {
  if (btn == nullptr) return;
  item_screens::ClearClicks(btn);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(btn, name, value);
}

// The preview of a look (0 the base look) of a girl, its button cleared for the caller.
void Preview(eng::Object& popup, int32_t girlID, int32_t costume) {
  // Costume 0 has no row of its own: its title and picture come from the girl, and it carries no
  // skill.
  const bool base = costume == 0;
  const std::string title =
      base ? Util::GetGirlName(std::to_string(girlID)) : GDM::GetGirlCostumeTextData(costume, Idx(C::name));
  const std::string picture =
      base ? std::string(GDM::somegirlTemplate(girlID, GDM::somegirlTemplate_::full_src)) : Cell(costume, C::full_src);
  // An empty or unreadable skill cell becomes 0, which hides the buff panel and blanks its text.
  // The text is set in both cases, so the last costume's effect does not linger.
  const int32_t skill = base ? 0 : net::Int32Or(Cell(costume, C::effectSkillID), 0);
  ui::ShowAt(popup, "ObjCostume/BgBuffStat", skill >= 1);
  ui::SetLabelAt(popup, "ObjCostume/BgBuffStat/BuffEffectText",
                 skill >= 1 ? GameManagerLobbyPart::GetSkillDesc(skill, 1) : "");
  ui::SetLabelAt(popup, "ObjCostumeTitle/CostumeName", ui::EscapeMarkup(title));
  if (auto* texture = popup.find<eng::ui::Texture>("ObjCostume/CostumeTexture")) {
    // The picture is looked up in the girl's own folder: girl 7 with picture "a" gives "Girl_7/a".
    texture->set_texture_name(ResourceLoader::CharacterPath("Girl_" + std::to_string(girlID) + "/" + picture));
  }
}

// The dress room's list: the base look, then the costumes of the girl that are owned.
void DressRoomList(ProcessButton& ui, eng::Object& popup, int32_t girlIndex) {
  // Fills the list for one card. girlIndex names the card in the player's inventory, while girl
  // below is the girl's id; the clicks carry the card index.
  const playerinfo* player = Player();
  if (player == nullptr) return;
  // The card's id is mapped before use, and the mapped id then selects the base sprite, the name
  // and the owned costumes. EquipCostumeAtDressRoomStore maps ids the same way, so the two must
  // stay in step.
  const int32_t girl = net::Int32Or(CommonFunction::GetSameTextureGirlID(player->GetmemoryGirlID(girlIndex)), 0);
  const int32_t worn = player->GetEquipCostume(girlIndex);
  eng::Object* grid = ui::FindAt(&popup, "CostumeListScrollView/Grid");
  ClearGrid(grid);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // Adds one row and binds it to preview its costume. Grid, card index and click part are the same
  // for the base look and the costumes, so both kinds of row are made here.
  const auto add = [&](int32_t costume, std::string sprite, std::string name, bool equipped) {
    eng::Object* entry = core.GetPrefabsBase("DressRoom/CostumeList_Item", grid, false);
    if (entry == nullptr) return;
    if (auto* s = entry->get<eng::ui::Sprite>()) s->set_sprite_name(std::move(sprite));
    ui::SetLabelAt(entry, "costumeListName", ui::EscapeMarkup(name));
    ui::ShowAt(entry, "Equip", equipped);
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "SetDressRoomGirlData", girlIndex, costume);
  };
  // The base look comes first and counts as equipped when no costume is worn. Its click passes
  // costume 0, which EquipCostume later takes as a wish to remove the worn one.
  add(0, "Girl" + std::to_string(girl), Util::GetGirlName(std::to_string(girl)), worn == 0);
  for (const std::string& id : player->GetPossessCostumeList(girl)) {
    const int32_t c = net::Int32Or(id, 0);
    add(c, Cell(c, C::icon), GDM::GetGirlCostumeTextData(c, Idx(C::name)), player->IsEquipCostume(girlIndex, c));
  }
  Reposition(grid);
}

// The dress room, the shop and the reward popup share the field dressRoomPopup. Methods that fill
// one particular list therefore look for its grid first to learn which popup is open.
eng::Object* Open(ProcessButton& ui, const char* path) {
  return item_screens::OpenInto(ui, PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup, path);
}

}  // namespace

// Opens the dress room for one card. The list is filled first, then the worn costume is previewed,
// which also binds the select button; a card wearing nothing starts on the base look.
void ProcessButtonDressRoomPart::OpenDressRoomPopup(int32_t girlindex) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  eng::Object* popup = Open(ui, "DressRoom/DressRoomPopUp");
  if (popup == nullptr || player == nullptr) return;
  dressRoomGirlIndex = girlindex;
  eng::Object* close = ui::FindAt(popup, "close");
  // Closing destroys the popup and leaves the UI state alone, unlike the shop, whose close button
  // changes to the world map.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  BackKeyManager::SetBackKeyAction(close);
  DressRoomList(ui, *popup, girlindex);
  SetDressRoomGirlData(girlindex, player->GetEquipCostume(girlindex));
}

// Refreshes only the list and its equipped marks. The preview and the select button keep the
// costume chosen last.
void ProcessButtonDressRoomPart::UpdateDressRoomPopup(int32_t girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  // Only the girl's dress room has this list; the shop redraws through its own record.
  if (popup != nullptr && popup->try_find("CostumeListScrollView/Grid") != nullptr)
    DressRoomList(ui, *popup, girlIndex);
}

// Shows a costume on the card's girl and points the select button at it. Nothing is requested
// until that button is pressed.
void ProcessButtonDressRoomPart::SetDressRoomGirlData(int32_t girlIndex, int32_t girlCostumeID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  Preview(*popup, player->GetmemoryGirlID(girlIndex), girlCostumeID);
  eng::Object* select = ui::FindAt(popup, "BtnSelect");
  if (select == nullptr) return;
  // Preview leaves the button as it was, so the click of the costume shown before has to be
  // removed here.
  item_screens::ClearClicks(select);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(select, "EquipCostume", girlIndex, girlCostumeID);
}

// Decides between equipping and unequipping from the current CostumeData at the moment of the
// press, not from what the list showed when it was drawn.
void ProcessButtonDressRoomPart::EquipCostume(int32_t girlIndex, int32_t costumeID) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  auto& request = PartOf<ProcessButtonRequestPart>(ui);
  // Choosing the base look means taking off whatever the card wears, so 0 is replaced by the worn
  // costume. If nothing is worn the value stays 0 and the next line returns.
  const int32_t costume = costumeID == 0 ? player->GetEquipCostume(girlIndex) : costumeID;
  if (costume < 1) return;
  // Kept in a local, because owned below points into it.
  const std::vector<Owned> data = CostumeData(*player);
  const Owned* owned = FindOwned(data, costume);
  if (owned == nullptr) return;
  // A worn costume comes off the card that wears it, which CostumeData names.
  if (owned->wearer != "0") {
    return request.sendtotalpacket3(Totalpacket_type::UnEquipCostume, owned->costume, owned->wearer, "", false);
  }
  // The base look was chosen but the data names no wearer, so there is nothing to take off.
  // Without this line the costume meant to be removed would be equipped.
  if (costumeID == 0) return;
  request.sendtotalpacket3(Totalpacket_type::EquipCostume, owned->costume, std::to_string(girlIndex), "", false);
}

// Opens the shop with both lists: owned costumes and costumes for sale. No card is chosen here,
// hence the index 0.
void ProcessButtonDressRoomPart::OpenDressRoomShopPopup() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = Open(ui, "DressRoom/DressRoomShop");
  if (popup == nullptr) return;
  dressRoomGirlIndex = 0;
  eng::Object* close = ui::FindAt(popup, "close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "delayChangeUI", eng::ui::ObjectRef(close), State::WorldMap,
                                                     std::string());
  BackKeyManager::SetBackKeyAction(close);
  auto& items = PartOf<ProcessButtonDressRoomPart>(ui);
  // The order matters: this call fills myGirlCostumeList, and the sale list leaves out what it
  // finds there. The other way round, costumes already owned could appear for sale.
  items.SetDressRoomGirlUserInfo(0);
  items.SetDressRoomShopSaleInfo();
}

// Shows the costume of a shop offer by itself, without lists. Title and girl come from the caller;
// only the picture is read from the table.
void ProcessButtonDressRoomPart::OpenDressRoomPopupForShopInfo(std::string girlIndex, std::string name,
                                                               std::string /*icon*/, std::string girlID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = Open(ui, "DressRoom/DressRoomRewardPopUp");
  if (popup == nullptr) return;
  dressRoomGirlIndex = 0;
  eng::Object* close = ui::FindAt(popup, "close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "delayChangeUI", eng::ui::ObjectRef(close), State::WorldMap,
                                                     std::string());
  BackKeyManager::SetBackKeyAction(close);
  ui::SetLabelAt(popup, "ObjCostumeTitle/CostumeName", ui::EscapeMarkup(name));
  ui::ShowAt(popup, "ObjCostume/BgBuffStat", false);
  // Despite its name, girlIndex carries the costume's row number here. Unreadable text becomes 0,
  // which the check below keeps away from the table.
  const int32_t costume = net::Int32Or(girlIndex, 0);
  const std::string picture = costume >= 1 ? Cell(costume, C::full_src) : std::string();
  // An offer naming no costume row still opens, with its title and without a picture.
  if (picture.empty()) {
    return eng::log_warning("dress room: the shop offer names costume \"{}\", which has no picture", girlIndex);
  }
  if (auto* texture = popup->find<eng::ui::Texture>("ObjCostume/CostumeTexture")) {
    texture->set_texture_name(ResourceLoader::CharacterPath("Girl_" + girlID + "/" + picture));
  }
}

// Redraws the shop's owned list and previews one entry: the costume asked for, or the first entry
// when selectCostumeID is 0.
void ProcessButtonDressRoomPart::SetDressRoomGirlUserInfo(int32_t selectCostumeID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  const playerinfo* player = Player();
  // The dress room and its shop share the field; only the shop lists owned costumes.
  if (popup == nullptr || player == nullptr || eng::probe(*popup, "CostumeMyListScrollView/Grid") == nullptr) return;
  eng::Object* grid = popup->find("CostumeMyListScrollView/Grid");
  ClearGrid(grid);
  // Rebuilt together with the rows. SetDressRoomShopSaleInfo and BuyCoustom rely on it to tell
  // what is already owned.
  myGirlCostumeList.clear();
  const std::vector<Owned> data = CostumeData(*player);
  const Owned* shown = nullptr;
  for (size_t i = 0; i < data.size(); ++i) {
    const Owned& o = data[i];
    // Tested before empty entries are skipped, so with 0 the first position is taken even if it is
    // empty. In "#12*0" that entry reads as costume 0, and the check at the end then leaves the
    // preview untouched.
    if (selectCostumeID == 0 ? i == 0 : o.costume == std::to_string(selectCostumeID)) shown = &o;
    if (o.costume.empty()) continue;
    // Recorded before the row is created, so a costume whose row cannot be built still counts as
    // owned and stays out of the sale list.
    myGirlCostumeList.push_back(o.costume);
    const int32_t c = net::Int32Or(o.costume, 0);
    eng::Object* entry = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("DressRoom/CostumeList_Item", grid, false);
    if (entry == nullptr) continue;
    if (auto* s = entry->get<eng::ui::Sprite>()) s->set_sprite_name(Cell(c, C::icon));
    ui::SetLabelAt(entry, "costumeListName", ui::EscapeMarkup(GDM::GetGirlCostumeTextData(c, Idx(C::name))));
    ui::ShowAt(entry, "Equip", o.wearer != "0");
    // The girl comes from the costume's own row, since the shop has no card to ask. The final true
    // marks a real click, which plays the button sound.
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "SetDressRoomShopGirlData",
                                                       net::Int32Or(Cell(c, C::girlID), 0), c, o.wearer != "0", true);
  }
  Reposition(grid);
  if (shown == nullptr) return;
  const int32_t c = net::Int32Or(shown->costume, 0), girl = net::Int32Or(Cell(c, C::girlID), 0);
  // Both ids must be at least 1, since 0 would preview a base look instead of a costume. The final
  // false keeps this automatic selection silent.
  if (c >= 1 && girl >= 1)
    PartOf<ProcessButtonDressRoomPart>(ui).SetDressRoomShopGirlData(girl, c, shown->wearer != "0", false);
}

// Lists the costumes that are open and not yet owned, ordered by their sort value. Ownership is
// read from myGirlCostumeList, which must be up to date.
void ProcessButtonDressRoomPart::SetDressRoomShopSaleInfo() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  if (popup == nullptr || popup->try_find("CostumeSellListScrollView/Grid") == nullptr) return;
  eng::Object* grid = popup->find("CostumeSellListScrollView/Grid");
  ClearGrid(grid);
  std::vector<std::pair<int32_t, int32_t>> sale;  // sort, costume
  // Reading ends at the first row without an index, so rows beyond a gap are not offered.
  for (int32_t row = 1; row < GDM::GirlCostume.Rows() && !Cell(row, C::index).empty(); ++row) {
    const std::string id = Cell(row, C::index);
    if (Cell(row, C::isopen) != "1" ||
        std::find(myGirlCostumeList.begin(), myGirlCostumeList.end(), id) != myGirlCostumeList.end()) {
      continue;
    }
    // The sort value goes first in the pair for the ordering below; an empty or unreadable one
    // counts as 0.
    sale.emplace_back(net::Int32Or(Cell(row, C::sort), 0), row);
  }
  // Stable, so costumes with equal sort values keep their table order: rows 4, 5 and 6 with values
  // 2, 1 and 2 come out as 5, 4, 6.
  std::stable_sort(sale.begin(), sale.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [sort, c] : sale) {
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("DressRoom/CostumeSellList_Item", grid, false);
    if (entry == nullptr) continue;
    if (auto* s = entry->get<eng::ui::Sprite>()) s->set_sprite_name(Cell(c, C::icon));
    ui::SetLabelAt(entry, "costumeListName", ui::EscapeMarkup(GDM::GetGirlCostumeTextData(c, Idx(C::name))));
    ui::ShowAt(entry, "Equip", false);
    ui::SetSpriteAt(entry, "IconDia", PartOf<ProcessButtonContentPart>(ui).rewardtypename(Cell(c, C::rewardtype)));
    ui::SetLabelAt(entry, "CostumePrice", Cell(c, C::rewardvalue));
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(entry, "SetDressRoomShopGirlData_sale",
                                                       net::Int32Or(Cell(c, C::girlID), 0), c);
  }
  Reposition(grid);
  // Follows the sale list, not the rows created, so the notice stays hidden when a row's prefab is
  // missing.
  ui::ShowAt(popup, "NoItem", sale.empty());
}

// Previews an owned costume and readies the select button. isEquip sets only the label; the bound
// click is the same either way, and EquipCostumeAtDressRoomStore looks up the wearer again when
// pressed.
void ProcessButtonDressRoomPart::SetDressRoomShopGirlData(int32_t girlID, int32_t girlCostumeID, bool isEquip,
                                                          bool onButtonClick) {
  ProcessButton& ui = ControllerOf(*this);
  if (onButtonClick) SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  if (popup == nullptr) return;
  Preview(*popup, girlID, girlCostumeID);
  ui::SetLabelAt(popup, "BtnSelect/TextSelect", TextManager::Instance().GetString(isEquip ? "GM_UNEQUIP" : "GM_EQUIP"));
  Rebind(ui, ui::FindAt(popup, "BtnSelect"), "EquipCostumeAtDressRoomStore", girlCostumeID);
}

// The counterpart for a costume on sale: the same preview, but the select button leads to
// BuyCoustom. Rebinding the shared button keeps an earlier equip click from firing along with it.
void ProcessButtonDressRoomPart::SetDressRoomShopGirlData_sale(int32_t girlID, int32_t girlCostumeID) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui).dressRoomPopup.get();
  if (popup == nullptr) return;
  Preview(*popup, girlID, girlCostumeID);
  ui::SetLabelAt(popup, "BtnSelect/TextSelect", TextManager::Instance().GetString("GM_SHOP_COSTUME_BUY"));
  Rebind(ui, ui::FindAt(popup, "BtnSelect"), "BuyCoustom", girlCostumeID);
}

// Equips or unequips from the shop, where no card is selected. A worn costume is taken off the
// card named in CostumeData; for an unworn one a fitting card is searched in the inventory.
void ProcessButtonDressRoomPart::EquipCostumeAtDressRoomStore(int32_t costumeID) {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  if (costumeID == 0 || player == nullptr) return;
  const std::vector<Owned> data = CostumeData(*player);
  const Owned* owned = FindOwned(data, costumeID);
  if (owned == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  // Set ahead of the branches, so it holds the pressed costume for either request, and also when
  // no fitting card is found.
  PartOf<ProcessButtonDressRoomPart>(ui).sendCostumeID = costumeID;
  auto& request = PartOf<ProcessButtonRequestPart>(ui);
  if (owned->wearer != "0") {
    return request.sendtotalpacket3(Totalpacket_type::UnEquipCostumeAtStore, owned->costume, owned->wearer, "", false);
  }
  const std::string girl = Cell(costumeID, C::girlID);
  for (const auto& [index, card] : player->inventory_memory) {
    // The card's id is mapped before comparing it with the costume's girl. The first match in the
    // container's order gets the costume, even if the player holds several cards of that girl.
    if (CommonFunction::GetSameTextureGirlID(card[playerinfo::ST_Inventory_memory::id]) != girl) continue;
    return request.sendtotalpacket3(Totalpacket_type::EquipCostumeAtStore, owned->costume, std::to_string(index), "",
                                    false);
  }
  // Reached only when no card in the inventory fits the costume, so the player is told why nothing
  // was equipped.
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_NOGIRLCOSTUMEEQUIP",
                                                          "PB_TEXT_NOGIRLCOSTUMEEQUIPDESC", "main");
}

// Sends no purchase itself: an owned costume gets a message, any other opens the buyCoustom
// question with its id. Ownership is judged by myGirlCostumeList as the shop last filled it, so
// that list has to be refreshed after a purchase.
void ProcessButtonDressRoomPart::BuyCoustom(int32_t girlCostumeID) {
  ProcessButton& ui = ControllerOf(*this);
  const auto& owned = PartOf<ProcessButtonDressRoomPart>(ui).myGirlCostumeList;
  if (std::find(owned.begin(), owned.end(), std::to_string(girlCostumeID)) != owned.end()) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "GM_SHOP_COSTUME_BUY", "SVR_TEXT_0022",
                                                                   "main");
  }
  PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, ProcessButtonConfirmPart::eAskType::buyCoustom,
                                                std::to_string(girlCostumeID), true, 0.2f);
}
