// The chaos cube's material fixes: a copy that could serve after one step is raised a level,
// taken out of its equipment slot, or its accessory raised an enchant level, on Yes.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/item_screen_kit.h"
#include "game/items/process_button_chaos_cube_fixes_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using Slot = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;
// Goods ids. MaterialOf hands out the first two as upgrade costs; the third pays for the accessory
// fix.
constexpr int32_t kExArousalPiece = 197, kAwakenStone = 36, kEnchantStone = 323;

// What one upgrade step of an item takes, in the order the rules are tried.
struct Material {
  int32_t goods = 0;  // 0: copies of the item itself, or none when `cap` is 0
  // For goods, the player's balance; for copies, the number of records that may be used up.
  int64_t owned = 0;
  // The level the remaining steps are counted to: 20 for goods, 5 for copies. Zero marks an item
  // with no upgrade rule at all.
  int32_t cap = 0;
};
// Picks the material by grade and bigtype, and the first rule that fits wins. Grade 7 with bigtype
// 5 takes the arousal piece, grade 7 with bigtype 3 the awaken stone, and bigtype 4 or 16 copies
// of the item at any grade. Grade 5 with bigtype 2 fits nothing and gives the empty Material, as
// does an unknown key.
Material MaterialOf(const playerinfo& player, int32_t unique) {
  const auto item = player.inventory_item.find(unique);
  if (item == player.inventory_item.end()) return {};
  const int32_t id = item->second[Rec::id];
  const std::string grade(GDM::itemTemplate(id, Item::grade)), bigtype(GDM::itemTemplate(id, Item::bigtype));
  const int32_t big = net::Int32Or(bigtype, 0);
  if (grade == "7" && big >= 5 && bigtype != "16") return {kExArousalPiece, player.Data_int[Slot::exArousalPiece], 20};
  // Bigtypes from 5 up, other than 16, were taken by the rule before, so this one is left with the
  // lower ones except 4. Swapping the two would give those higher types the awaken stone.
  if (grade == "7" && bigtype != "4" && bigtype != "16") return {kAwakenStone, player.Data_int[Slot::AwakenStone], 20};
  if (bigtype != "4" && bigtype != "16") return {};
  int64_t copies = 0;
  for (const auto& [key, other] : player.inventory_item) {
    const int32_t otherId = other[Rec::id];
    // A copy counts only if it is another record of the same id, unlocked, at level 1 or below and
    // not placed in a slot. Equipped or already raised copies are thus not counted as material.
    if (key == unique || otherId != id || other[Rec::Lock] == 1 || other[Rec::level] > 1 || other[Rec::invenslot] > 0)
      continue;
    if (GDM::itemTemplate(otherId, Item::grade) == grade && GDM::itemTemplate(otherId, Item::bigtype) == bigtype)
      ++copies;
  }
  // Goods 0 with cap 5 tells callers that copies are the material, even when none were found. That
  // is how they tell it from the empty answer.
  return {0, copies, 5};
}

// Both buttons lead to the same handler and differ only in the yes flag. The kind tells it which
// fix was asked about, and param is the record key the popup was opened with. A button missing
// from the prefab is passed over.
void BindAnswers(ProcessButton& ui, eng::Object& popup, Ask kind, const std::string& param) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (const bool yes : {true, false}) {
    eng::Object* button = ui::FindAt(&popup, yes ? "BtnYES" : "BtnNo");
    if (button != nullptr)
      click.AddOnClickEvent(button, "searchaskYesNo", eng::ui::ObjectRef(button), yes, kind, param, true);
  }
}

// The three fix popups share the holder of the ordinary question popup.
eng::Object* OpenFix(ProcessButton& ui, const char* path) {
  return item_screens::OpenInto(ui, PartOf<ProcessButtonScreensPart>(ui).askpopupobj, path);
}

// The goods a step costs, on "ItemAfter": its icon, name and the amount left to the cap.
void DrawGoodsAfter(ProcessButton& ui, eng::Object& popup, int32_t goods, int64_t count) {
  ui::SetSpriteAt(popup, "ItemAfter", std::string(GDM::goodstype(goods, GDM::goodstype_::icon)));
  ui::SetLabelAt(popup, "ItemAfter/ItemName", GDM::GetGoodsTypeTextData(goods, 6));
  ui::SetLabelAt(popup, "ItemAfter/ItemCount", std::to_string(count));
  // Makes the material itself tappable for its preview.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(ui::FindAt(&popup, "ItemAfter"), "OnClickChaosCubePreview",
                                                     std::string("3"), std::to_string(goods));
}

// A reward slot of the popup: icon, name and its detail click.
void Reward(GameManager& game, eng::Object& popup, const char* kind, const std::string& id, const std::string& icon,
            const std::string& name, const std::string& button) {
  // Callers pass "21" together with item ids and "322" with accessory ids, so kind and id must be
  // changed together.
  PartOf<GameManagerRewardPart>(game).GetTypeReward(
      kind, id, ui::FindAt(&popup, icon), ui::FindAt(&popup, name), ui::FindAt(&popup, button), nullptr,
      ProcessButtonCorePart::UI_STATE::ChaosCube, "", nullptr, false, false);
}

// The record a fix is about, among the live player's items or accessories (`records` picks
// them); none, with a warning, without a game or a record of that key.
template <class Records>
const typename Records::mapped_type* FixRecord(GameManager*& game, Records playerinfo::*records,
                                               const std::string& param) {
  // Also handed back through the reference, so a caller that got a record may use the game without
  // checking it again.
  game = LiveGameManager();
  if (game == nullptr) return nullptr;
  const Records& all = Player(*game).*records;
  const auto found = all.find(net::Int32Or(param, 0));
  // Points into the live player's own inventory rather than at a copy, so it must not be kept
  // beyond the call that asked for it.
  if (found != all.end()) return &found->second;
  eng::log_warning("chaos cube: no record \"{}\" to fix", param);
  return nullptr;
}

}  // namespace

// Asks whether to raise an item one level, showing the item and what the step uses up. If the
// material is lacking, a message takes the place of the popup and nothing is bound.
void ProcessButtonChaosCubeFixesPart::OpenChaosCubeItemUpgradePopup(std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = nullptr;
  const auto* record = FixRecord(game, &playerinfo::inventory_item, param);
  if (record == nullptr) return;
  const auto& item = *record;
  const std::string id = std::to_string(item[Rec::id]);
  const int32_t level = item[Rec::level];
  const Material m = MaterialOf(Player(*game), net::Int32Or(param, 0));
  if (m.owned < 1) {
    // Three cases: missing goods show the goods icon, missing copies show the item itself by its
    // id, and an item without a rule shows no icon. The last argument of the message follows the
    // same split, "item" for copies and "main" otherwise.
    const std::string icon = m.goods != 0 ? Util::GetGoodsIcon(m.goods) : m.cap != 0 ? id : "";
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, icon, "PB_TEXT_UPGRADEITEM",
                                                                   "SVR_TEXT_CHAOSCUBENONMATERIAL",
                                                                   m.goods == 0 && m.cap != 0 ? "item" : "main");
  }
  eng::Object* popup = OpenFix(ui, "Return/ItemReinforcePopup");
  if (popup == nullptr) return;
  // The accessory fix opens the same prefab and does not touch this warning, so it is switched off
  // here for items only.
  ui::ShowAt(popup, "WarningAccessory/WarningText3", false);
  Reward(*game, *popup, "21", id, "ItemBefore", "ItemBefore/ItemName", "ItemBefore");
  ui::SetLabelAt(popup, "ItemBefore/Frame/Label", "+" + std::to_string(level));
  // Goods 0 can only mean copies at this point, since the empty Material owns nothing and has
  // already left above. The material is then the same item, drawn a second time without a count.
  if (m.goods == 0) {
    Reward(*game, *popup, "21", id, "ItemAfter", "ItemAfter/ItemName", "ItemAfter");
    ui::ShowAt(popup, "ItemAfter/ItemCount", false);
  } else {
    // Shows the steps left, not the balance: an item at level 17 with cap 20 shows 3.
    DrawGoodsAfter(ui, *popup, m.goods, m.cap - level);
  }
  BindAnswers(ui, *popup, Ask::chaosCubeItemUpgrade, param);
}

// Asks whether to take the item out of its equipment slot. No material is involved, so once the
// record is found the popup can open straight away.
void ProcessButtonChaosCubeFixesPart::OpenChaosCubeItemUnregisterPopup(std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = nullptr;
  const auto* record = FixRecord(game, &playerinfo::inventory_item, param);
  if (record == nullptr) return;
  const auto& item = *record;
  eng::Object* popup = OpenFix(ui, "Return/ItemEquipPopup");
  if (popup == nullptr) return;
  const std::string root = "ItemSolo/ItemEquip_Item";
  Reward(*game, *popup, "21", std::to_string(item[Rec::id]), root + "/ItemIcon", root + "/ItemName", root);
  // Level 1 is the starting state and gets no label; from level 2 on it reads "+2" and so forth.
  ui::ShowAt(popup, root + "/ItemLevel", item[Rec::level] > 1);
  ui::SetLabelAt(popup, root + "/ItemLevel", "+" + std::to_string(item[Rec::level]));
  BindAnswers(ui, *popup, Ask::chaosCubeItemUnregister, param);
}

// Asks whether to raise an accessory one enchant level. It differs from the item upgrade in that
// the cost is always the enchant stone, at a price read from the accessory's own table row.
void ProcessButtonChaosCubeFixesPart::OpenChaosCubeAccessoryUpgradePopup(std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = nullptr;
  const auto* record = FixRecord(game, &playerinfo::inventory_Accessory, param);
  if (record == nullptr) return;
  const auto& acc = *record;
  const std::string id(acc[playerinfo::ST_Inventory_Accessory::id]);
  const int32_t enchant = net::Int32Or(acc[playerinfo::ST_Inventory_Accessory::enchant], 0);
  const int64_t price =
      net::Int64Or(GDM::AccessoryTemplate(net::Int32Or(id, 0), GDM::AccessoryTemplate_::enchantval), 0);
  // Owning exactly the price is enough. A row without a readable price counts as 0, which does not
  // stop a player with no stones.
  if (Player(*game).Data_int[Slot::AccessoryEnchantStone] < price) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, Util::GetGoodsIcon(kEnchantStone),
                                                                   "PB_TEXT_ACCESSORY_ENCHANT_TITLE",
                                                                   "PB_TEXT_UPGRADEACCESSORYNONMATERIAL", "main");
  }
  eng::Object* popup = OpenFix(ui, "Return/ItemReinforcePopup");
  if (popup == nullptr) return;
  Reward(*game, *popup, "322", id, "ItemBefore", "ItemBefore/ItemName", "ItemBefore");
  ui::SetLabelAt(popup, "ItemBefore/Frame/Label", "+" + std::to_string(enchant));
  // Counts the steps left to enchant 5, so an accessory at +2 shows 3. The price checked above is
  // not what this number shows.
  DrawGoodsAfter(ui, *popup, kEnchantStone, 5 - enchant);
  BindAnswers(ui, *popup, Ask::chaosCubeAccessoryUpgrade, param);
}
