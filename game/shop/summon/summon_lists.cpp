// What a summon can give and at what chance: the girl list and rate table come from the
// server on request, the accessory ones from the accessory summon setting.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/number_text.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;
// Reward kinds as they stand in the first field of an entry. They decide which table names the
// reward and how its picture is found.
constexpr int32_t kGirl = 23, kItem = 21, kAccessory = 322;
constexpr std::string_view kListGrid = "GirlListGridScrollView/GirlListGrid";

// Text that is no number gives the fallback. Both rate lists pass 0, so an unreadable weight or
// total counts as nothing.
double Number(std::string_view text, double fallback) { return net::ReadDouble(text).value_or(fallback); }

// Some girls are drawn with another girl's picture. The lookup answers "0" when there is no such
// girl, and then the id itself is used: if "57" is answered with "12" the result is "12", if it is
// answered with "0" the result is "57".
std::string SharedPicture(std::string_view id) {
  std::string shown = CommonFunction::GetSameTextureGirlID(id);
  return shown == "0" ? std::string(id) : shown;
}

// Leaves the drawing of a reward to the game manager. A missing manager or target is skipped here,
// so callers may pass the result of a find without checking it.
void DrawReward(int32_t kind, std::string_view value, eng::Object* target) {
  GameManager* game = LiveGameManager();
  if (game == nullptr || target == nullptr) return;
  PartOf<GameManagerRewardPart>(*game).SetSpriteAndNameForReactionReward(std::to_string(kind), std::string(value),
                                                                         target, nullptr, nullptr, false, UI::none);
}

}  // namespace

namespace summon {

// The total must not be zero, since it is the divisor; both callers check for a positive sum
// first. A weight of 5 in a total of 200 gives 5 / 200 * 100 = 2.5, shown as "2.500%".
std::string RateText(double weight, double total) {
  return topbar::FormatNumber(weight / total * 100.0, "N3") + "%";
}

// Any other text, an empty cell included, gets the general icon, so a row with a type always has a
// sprite name.
std::string_view TypeIcon(std::string_view type) {
  if (type == "1") return "IconGanzi";
  if (type == "2") return "IconWealthy";
  if (type == "3") return "IconSense";
  return "IconAll";
}

}  // namespace summon

// Notes that the plain list was asked for before sending. The rate request goes out under the same
// packet type, so GachaListAsked has to be set first to tell the two apart.
void ProcessButtonSummonPart::GetGachGirlLIst() {
  GachaListAsked = GachaListRequest::list;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::GetGachGirlLIst, "", "", false);
}

// Same packet type as the list request, with "0" as its first argument and the rate marker in
// GachaListAsked. A later request of either sort overwrites the marker.
void ProcessButtonSummonPart::GetGachaGirlRate() {
  GachaListAsked = GachaListRequest::rate;
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(Totalpacket_type::GetGachGirlLIst, "0", "", false);
}

// Empties and hides a list panel, then gives the back key to the parent's close button. A panel
// that is gone or already hidden is left alone, and without a parent the back key action stays as
// it was.
void ProcessButtonSummonPart::CloseGachGirlLIst(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject) {
  if (eng::Object* panel = obj.get(); panel != nullptr && panel->active_self()) {
    if (eng::Object* grid = panel->find(kListGrid)) {
      for (size_t i = 0; i < grid->child_count(); ++i) grid->child(i)->destroy();
    }
    panel->set_active(false);
  }
  if (eng::Object* parent = parantObject.get()) BackKeyManager::SetBackKeyAction(parent);
}

// The popup is destroyed, not hidden, because OpenRatePopup builds a new one each time. The back
// key goes to the parent only when one was given.
void ProcessButtonSummonPart::CloseGachaRate(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject) {
  if (eng::Object* popup = obj.get()) popup->destroy();
  if (eng::Object* parent = parantObject.get()) BackKeyManager::SetBackKeyAction(parent);
}

// Shared opening of the girl and accessory lists: finds the panel under the given window, shows
// it, binds its closing and returns an emptied grid. The result is null when the store, the panel
// or the grid is not there, and callers must stop then.
eng::Object* ProcessButtonSummonPart::OpenListPanel(std::string_view window, eng::Object* parentClose) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  eng::Object* panel = store != nullptr ? store->try_find(std::string(window) + "/Product1/GachGirlLIst/Info") : nullptr;
  if (panel == nullptr) return nullptr;
  // Resets a panel that is still open from an earlier request. The empty parent keeps this call
  // from moving the back key, which is set a few lines below.
  CloseGachGirlLIst(eng::ui::ObjectRef(panel), {});
  panel->set_active(true);
  eng::Object* back = ui::FindAt(panel, "TouchBack");
  // The touch area and the back key share one close action, so both ways out clear the list and
  // restore the parent's back key.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "CloseGachGirlLIst", eng::ui::ObjectRef(panel),
                                                       eng::ui::ObjectRef(parentClose));
  BackKeyManager::SetBackKeyAction(back);
  eng::Object* grid = panel->find(kListGrid);
  // The close call above does nothing for a hidden panel, so the grid is cleared here in either
  // case. ClearGrid accepts a null grid.
  summon::ClearGrid(grid);
  return grid;
}

// Fills the list from entries split by '#', with fields split by '*'. In "23*57#175*3" the first
// entry becomes girl 57 with her picture and name, the second the icon and name of goods kind 175;
// its value 3 is not shown.
void ProcessButtonSummonPart::OpenGachGirlLIst(std::string girlList) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* grid = OpenListPanel("GachaWindow2", nullptr);
  if (grid == nullptr) return;
  for (const std::string_view entry : net::SplitView(girlList, '#')) {
    const std::vector<std::string_view> parts = net::SplitView(entry, '*');
    // Drops an empty entry, such as the one after a trailing '#', as well as one without a value,
    // so parts[1] can be read below.
    if (parts.size() < 2) continue;
    const int32_t kind = net::Int32Or(parts[0], -1);
    // Three goods kinds are listed beside the girls. Any other kind in the reply, and one that is
    // no number, is passed over without a row.
    const bool ticket = kind == 175 || kind == 178 || kind == 179;
    if (kind != kGirl && !ticket) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaGirlList_Item", grid, true);
    // Without an item for this entry the loop ends, and the rows already made are still laid out
    // below.
    if (item == nullptr) break;
    std::string name;
    if (auto* sprite = item->get<eng::ui::Sprite>()) {
      if (kind == kGirl) {
        sprite->set_sprite_name("Girl" + SharedPicture(parts[1]));
      } else {
        // Goods icons are taken from the "main" atlas, so it is set before the sprite name. A
        // girl's picture keeps the atlas of the prefab.
        sprite->set_atlas("main");
        sprite->set_sprite_name(std::string(GDM::goodstype(kind, GDM::goodstype_::icon)));
      }
    }
    // The name uses the entry's own id, not the shared picture's, so two girls drawn alike still
    // carry their own names.
    name = kind == kGirl ? Util::GetGirlName(parts[1]) : GDM::GetGoodsTypeTextData(kind, Idx(GDM::goodstype_::name));
    ui::SetLabelAt(item, "GachaGirlList_Item", name);
  }
  summon::Reposition(grid);
}

// The accessory counterpart of the girl list. It needs no request: the contents come from the
// accessory setting held by the game manager, and the same item prefab is used for the rows.
void ProcessButtonSummonPart::GetAccessoryLIst() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  // The window's close button is passed as the parent, so closing the list gives the back key back
  // to the accessory window.
  eng::Object* grid = OpenListPanel("AccessoryWindow", ui::FindAt(store, "AccessoryWindow/Product1/Close"));
  if (grid == nullptr) return;
  const std::string contents = getAccessoryGachaData(kAccessoryItems);
  for (const std::string_view entry : net::SplitView(contents, '#')) {
    if (entry.empty()) continue;
    // Fields are split by ',' here because '*' already separates the sections of the accessory
    // setting.
    const std::vector<std::string_view> parts = net::SplitView(entry, ',');
    // Only accessories are listed: "322,14" makes a row for accessory 14, while an entry of
    // another kind is skipped. OpenAccessoryRate does show the other kinds.
    if (parts.size() < 2 || net::Int32Or(parts[0], -1) != kAccessory) continue;
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaGirlList_Item", grid, true);
    if (item == nullptr) break;
    DrawReward(kAccessory, parts[1], item);
    ui::SetLabelAt(item, "GachaGirlList_Item",
                   GDM::GetAccessoryTemplateTextData(net::Int32Or(parts[1], 0), Idx(GDM::AccessoryTemplate_::name)));
  }
  summon::Reposition(grid);
}

// Makes the popup that both rate lists fill, and ties its close button and the back key to
// CloseGachaRate. Returns null when the prefab cannot be made.
eng::Object* ProcessButtonSummonPart::OpenRatePopup(eng::Object* parentClose) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  // The old popup goes before the reference is overwritten. Otherwise it would stay on screen with
  // nothing here pointing to it.
  if (eng::Object* old = screens.GachaRateObj.get()) old->destroy();
  screens.GachaRateObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUp/GachaChancePopup");
  eng::Object* popup = screens.GachaRateObj.get();
  if (popup == nullptr) return nullptr;
  eng::Object* close = ui::FindAt(popup, "BackClose");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseGachaRate", eng::ui::ObjectRef(popup),
                                                       eng::ui::ObjectRef(parentClose));
  BackKeyManager::SetBackKeyAction(close);
  return popup;
}

// Fills the popup from entries of the form kind*value*weight. The total weight comes with the call
// and is not added up from the entries, unlike in OpenAccessoryRate.
void ProcessButtonSummonPart::OpenGachaGirlRate(std::string girlList, std::string total) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = OpenRatePopup(nullptr);
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "GachaChanceScrollView/Grid");
  if (grid == nullptr) return;
  // A total that cannot be read becomes 0 and takes the same path as a missing one, which also
  // keeps RateText from dividing by zero.
  const double sum = Number(total, 0);
  // Without a total the chances cannot be told: the rows show without them.
  if (sum <= 0) eng::log_warning("summon rates: total weight '{}'", total);
  const std::vector<std::string_view> entries = net::SplitView(girlList, '#');
  // Rows are made from the last entry to the first, so the end of the received list stands at the
  // top of the grid.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->empty()) continue;
    const std::vector<std::string_view> parts = net::SplitView(*it, '*');
    // The weight is the third field, so a shorter entry has no chance to show and gets no row.
    if (parts.size() < 3) continue;
    const int32_t kind = net::Int32Or(parts[0], -1);
    // The number serves the table lookups; the picture and name of a girl are found with the text
    // of the same field.
    const int32_t value = net::Int32Or(parts[1], 0);
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaChanceGirl_Item", grid, true);
    if (row == nullptr) break;
    std::string_view type;
    bool typed = true;
    // Girls and items have a type cell that chooses the type icon. Other goods have none, so typed
    // turns false and the icon is hidden.
    if (kind == kGirl) {
      ui::SetSpriteAt(row, "GirlIcon", "Girl" + SharedPicture(parts[1]));
      ui::SetLabelAt(row, "CharacterName", Util::GetGirlName(parts[1]));
      type = GDM::somegirlTemplate(value, GDM::somegirlTemplate_::type);
    } else if (kind == kItem) {
      DrawReward(kind, parts[1], row->find("GirlIcon"));
      ui::SetLabelAt(row, "CharacterName", GDM::GetItemTemplateTextData(value, Idx(GDM::itemTemplate_::name)));
      type = GDM::itemTemplate(value, GDM::itemTemplate_::type);
    } else {
      DrawReward(kind, parts[1], row->find("GirlIcon"));
      ui::SetLabelAt(row, "CharacterName", GDM::GetGoodsTypeTextData(kind, Idx(GDM::goodstype_::name)));
      typed = false;
    }
    ui::ShowAt(row, "TypeIcon", typed);
    if (typed) ui::SetSpriteAt(row, "TypeIcon", std::string(summon::TypeIcon(type)));
    ui::ShowAt(row, "Percentage", sum > 0);
    // An entry weight of 10 in a total of 400 shows as "2.500%". A weight that is no number shows
    // as a zero chance.
    if (sum > 0) ui::SetLabelAt(row, "Percentage", summon::RateText(Number(parts[2], 0), sum));
  }
  summon::Reposition(grid);
}

// Shows the chances of the accessory summon. The setting carries no total that is read here, so
// the entries are walked twice: once to add up the weights, once to build the rows.
void ProcessButtonSummonPart::OpenAccessoryRate() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  eng::Object* popup = OpenRatePopup(ui::FindAt(store, "AccessoryWindow/Product1/Close"));
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "GachaChanceScrollView/Grid");
  if (grid == nullptr) return;
  const std::string contents = getAccessoryGachaData(kAccessoryItems);
  const std::vector<std::string_view> entries = net::SplitView(contents, '#');
  // The full sum must be known before the first row is written, since each chance is a share of
  // it. Weights 1, 1 and 2 give 25, 25 and 50 percent.
  double sum = 0;
  for (const std::string_view entry : entries) {
    const std::vector<std::string_view> parts = net::SplitView(entry, ',');
    if (!entry.empty() && parts.size() >= 4) sum += Number(parts[3], 0);
  }
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const std::vector<std::string_view> parts = net::SplitView(*it, ',');
    // The same test as in the summing pass. The two must stay alike, or a weight would count in
    // the total without having a row, or the other way round.
    if (it->empty() || parts.size() < 4) continue;
    const int32_t kind = net::Int32Or(parts[0], -1);
    eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaChanceAccessory_Item", grid, true);
    if (row == nullptr) break;
    DrawReward(kind, parts[1], row->find("GirlIcon"));
    // An accessory is named by its own template row, found by the value; other goods are named by
    // their kind alone.
    ui::SetLabelAt(row, "CharacterName",
                   kind == kAccessory
                       ? GDM::GetAccessoryTemplateTextData(net::Int32Or(parts[1], 0), Idx(GDM::AccessoryTemplate_::name))
                       : GDM::GetGoodsTypeTextData(kind, Idx(GDM::goodstype_::name)));
    ui::ShowAt(row, "Percentage", sum > 0);
    if (sum > 0) ui::SetLabelAt(row, "Percentage", summon::RateText(Number(parts[3], 0), sum));
    // The row prefab has a type icon, but no type is looked up for these entries, so it is hidden
    // in each row.
    ui::ShowAt(row, "TypeIcon", false);
  }
  summon::Reposition(grid);
}
