// The item upgrade window: the base item, the offered materials, the chosen slots with
// their price, the request, and the result window's reveal, skip and close.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/inventory_items.h"
#include "game/items/item_growth_rules.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace inventory {
// Declared by hand, so it must keep the same signature as the definition; a mismatch would surface
// only when linking.
void DrawTierMarks(eng::Object& slot, std::string_view bigtype, const char* tierRoot);
}  // namespace inventory

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using State = ProcessButtonCorePart::UI_STATE;
using item_growth::Base;

// The chosen slots the window shows; choices past them count but are not drawn.
constexpr int32_t kChosenSlots = 19;
// The offered rows and the chosen slots use the same template, which lets DrawKey fill both.
constexpr const char* kEntry = "Upgrade/UpgradeItem_item";

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// Levels 0 and 1 give no text; level 2 gives "+2".
std::string LevelText(int32_t level) { return level > 1 ? "+" + std::to_string(level) : ""; }

// The current level reads "+ N", the level after the upgrade "+ N" with a blank before the plus.
std::string UpgradeText(int32_t level, std::string_view plus = "+ ") {
  return "[eb4345]" + std::string(plus) + std::to_string(level) + TextManager::Instance().GetString("PB_TEXT_UPGRADE");
}

void Tint(eng::Object* obj, eng::ui::Color color) {
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_color(color);
}

// Hides the label up to level 1 and shows it again above that, which matters because entries are
// reused for other items.
void ShowLevel(eng::Object* label, int32_t level) {
  ui::SetActive(label, level > 1);
  if (auto* text = label != nullptr ? label->get<eng::ui::Label>() : nullptr) text->set_text(LevelText(level));
}

bool Chosen(const std::vector<int64_t>& keys, int64_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The property root's close button takes the back key again.
void BackToProperty(ProcessButton& ui) {
  // While the upgrade window is open the back key is bound to that window's close button, so it
  // has to be handed back when the window goes.
  eng::Object* property =
      PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  if (eng::Object* close = property != nullptr ? property->try_find("Close") : nullptr) {
    BackKeyManager::SetBackKeyAction(close);
  }
}

// The window's base item; when the inventory lacks it the window closes and the base
// reads as not found.
Base LiveBase(ProcessButton& ui) {
  // Uses the stored unique index and reads the inventory afresh on each call, so level and grade
  // are current. A missing player is treated like a missing item.
  const playerinfo* player = Player();
  Base base = player != nullptr
                  ? item_growth::BaseOf(*player, PartOf<ProcessButtonItemUpgradeBasePart>(ui).itemupgradeOrgItemIndex)
                  : Base{};
  // The window may be gone after this call, so callers must return when `found` is false.
  if (!base.found) PartOf<ProcessButtonPopupPart>(ui).inititemupgrade();
  return base;
}

}  // namespace

void ProcessButtonItemUpgradeChoicePart::OpenItemUpgradeWindow(int32_t uniqueIndex) {
  ProcessButton& ui = ControllerOf(*this);
  Click();
  // Stored first, because delayitemupgrade finds its base through this index.
  PartOf<ProcessButtonItemUpgradeBasePart>(ui).itemupgradeOrgItemIndex = uniqueIndex;
  PartOf<ProcessButtonItemGrowthPart>(ui).delayitemupgrade();
}

// Builds the window anew for the stored base: the old window and the old choices go, the template
// is picked, the fixed parts are drawn and bound, and UpdateUpgradeItem fills in everything that
// depends on the choices.
void ProcessButtonItemGrowthPart::delayitemupgrade() {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemUpgradeChoicePart>(ui);
  const Base base = LiveBase(ui);
  if (!base.found) return;
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj;
  if (eng::Object* open = slot.get()) open->destroy();
  // Keys chosen for an earlier base must not carry over, since they would be counted, priced and
  // sent for this one.
  items.ItemUpgradeVictimList.clear();
  // A grade-6 item at level 5 takes a single twin and has its own template; the price label and
  // the "choose all" button are set up only for the normal one.
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(base.special() ? "UpGrade/SpecialItemUpgrade" : "UpGrade/ItemUpgrade");
  eng::Object* window = slot.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = window->find("Close");
  click.AddOnClickEvent(close, "itemupgradeclose");
  BackKeyManager::SetBackKeyAction(close);
  // At this point the special window's CurrentValue is left as the template has it; DrawBase
  // writes it there only after a reply.
  DrawBase(*window, false);
  if (auto* level = window->find<eng::ui::Label>("BaseItem/level")) {
    level->set_color(Util::GetitemLevelcolorbyBigtype(net::Int32Or(base.bigtype, 0)));
  }
  if (!base.special()) {
    // The price of a single material; a grade without a price shows a blank instead of 0.
    const int64_t price = item_growth::MaterialPrice(base);
    ui::SetLabelAt(window, "Price/PriceValue", price > 0 ? Util::ToPrice(price) : "");
  }
  // The question type is the same for every grade, and no item is passed along: the base and the
  // choices are read from the parts when the request is made.
  click.AddOnClickEvent(window->find("UpgradeItem"), "askpopupcheck", eng::ui::Arg{},
                        ProcessButtonConfirmPart::eAskType::item7Upgrade, std::string());
  if (!base.special()) {
    click.AddOnClickEvent(window->find("AllAdd"), "ItemUpgradeAuto");
    ui::ShowAt(window, "AllAdd/Sprite", false);
  }
  // Runs last because it needs the new window in the slot and the emptied choice list.
  UpdateUpgradeItem();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(State::none);
}

// Draws the base item's own picture, name, level and border, without the parts that follow the
// choices. It dereferences Player() unchecked, so callers must first make sure that a player and
// the base exist, as both callers here do.
void ProcessButtonItemGrowthPart::DrawBase(eng::Object& window, bool afterReply) {
  ProcessButton& ui = ControllerOf(*this);
  const Base base =
      item_growth::BaseOf(*Player(), PartOf<ProcessButtonItemUpgradeBasePart>(ui).itemupgradeOrgItemIndex);
  ui::SetSpriteAt(&window, "BaseItem/Item", std::string(GDM::itemTemplate(base.id, Item::profile_src)));
  ui::SetLabelAt(&window, "BaseItem/name", GDM::GetItemTemplateTextData(base.id, static_cast<int32_t>(Item::name)));
  if (eng::Object* baseItem = window.find("BaseItem")) inventory::DrawTierMarks(*baseItem, base.bigtype, "ItemBorder");
  ShowLevel(window.find("BaseItem/level"), base.level);
  Tint(window.find("BaseItem/Border"), Util::Getitemcolorbygrade(net::Int32Or(base.grade, 0)));
  if (afterReply || !base.special()) ui::SetLabelAt(&window, "BaseItem/CurrentValue", UpgradeText(base.level));
}

// Fills one entry from a material key, which stands either for an inventory item or for one unit
// of goods. Entries are reused, so the Item and Goods pictures are both switched each time.
void ProcessButtonItemGrowthPart::DrawKey(eng::Object& entry, int64_t key) {
  const int32_t goods = item_growth::GoodsOfKey(key);
  ui::ShowAt(entry, "Item", goods == 0);
  ui::ShowAt(entry, "Goods", goods != 0);
  if (goods != 0) {
    ui::SetSpriteAt(&entry, "Goods", Util::GetGoodsIcon(goods));
    ui::SetLabelAt(&entry, "name", Util::GetGoodsName(goods));
    // Goods have no level; ShowLevel decides again when the entry later shows an item.
    ui::ShowAt(entry, "level", false);
    ui::ShowAt(entry, "Dark", false);
    // Goods are offered to grade-7 bases only, hence the fixed grade-7 border.
    Tint(entry.find("Border"), Util::Getitemcolorbygrade(7));
    return;
  }
  // An item key is at most 100000000 and so fits the 32-bit index. A chosen key can outlive its
  // item, so a failed lookup returns without drawing.
  const playerinfo* player = Player();
  const auto found = player != nullptr ? player->inventory_item.find(static_cast<int32_t>(key)) : decltype(player->inventory_item.end()){};
  if (player == nullptr || found == player->inventory_item.end()) return;
  const int32_t id = found->second[Rec::id];
  ui::SetSpriteAt(&entry, "Item", std::string(GDM::itemTemplate(id, Item::profile_src)));
  ui::SetLabelAt(&entry, "name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
  ShowLevel(entry.find("level"), found->second[Rec::level]);
  Tint(entry.find("Border"), Util::Getitemcolorbygrade(net::Int32Or(GDM::itemTemplate(id, Item::grade), 0)));
}

// Redraws everything that depends on the inventory or the choices: offered rows, chosen slots,
// price and resulting level. It reads the choice list without changing it, so code that changes
// the list calls this afterwards.
void ProcessButtonItemGrowthPart::UpdateUpgradeItem() {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemUpgradeChoicePart>(ui);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj.get();
  if (window == nullptr) return;
  const playerinfo* player = Player();
  const Base base =
      player != nullptr
          ? item_growth::BaseOf(*player, PartOf<ProcessButtonItemUpgradeBasePart>(ui).itemupgradeOrgItemIndex)
          : Base{};
  // The base item went (spent elsewhere, or a reply removed it): the window has nothing left
  // to upgrade.
  if (!base.found) return PartOf<ProcessButtonPopupPart>(ui).inititemupgrade();

  // Rows pass their position in this list to the click handler, so replacing the list and
  // refreshing the rows belong together.
  items.upgradeItemGridList = item_growth::OfferedMaterials(*player, base);
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  // Surplus rows are removed from the end, so each remaining row's name still matches its
  // position: going from 12 offers to 9 drops rows 11, 10 and 9. The removal loop relies on
  // destroy() lowering the child count at once.
  if (eng::Object* grid = window->find("Scroll/Grid")) {
    // Rows are kept between redraws; only the count changes.
    const size_t count = items.upgradeItemGridList.size();
    while (grid->child_count() > count) grid->child(grid->child_count() - 1)->destroy();
    for (size_t i = grid->child_count(); i < count; ++i) {
      if (eng::Object* row = core.GetPrefabsBase(kEntry, grid, false)) row->set_name(std::to_string(i));
    }
    // Kept rows are refreshed too, since the same position may now stand for another key. The
    // bound is the real child count, as a row that could not be made is absent.
    for (size_t i = 0; i < grid->child_count(); ++i) OnRefreshUpgradeItem(eng::ui::ObjectRef(grid->child(i)), static_cast<int32_t>(i));
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  }

  const std::vector<int64_t>& chosen = items.ItemUpgradeVictimList;
  const bool any = !chosen.empty();
  // With no choice both marks are hidden in either window. Once a twin is chosen, the special
  // window's marks are left untouched instead of being switched on.
  if (!base.special() || !any) {
    ui::ShowAt(window, "BaseItem/UpgradeClass", any);
    ui::ShowAt(window, "BaseItem/UpgradeValue", any);
  }
  if (eng::Object* slots = window->find("choiceScroll/Grid")) {
    // The slots are made on the first redraw of a window and afterwards only shown, hidden and
    // refilled.
    if (slots->child_count() == 0) {
      for (int32_t i = 0; i < kChosenSlots; ++i) {
        if (eng::Object* entry = core.GetPrefabsBase(kEntry, slots, false)) entry->set_name(std::to_string(i));
      }
      if (auto* layout = slots->get<eng::ui::Grid>()) layout->reposition();
    }
    for (size_t i = 0; i < slots->child_count(); ++i) {
      eng::Object* entry = slots->child(i);
      ui::SetActive(entry, i < chosen.size());
      // Slot i shows choice i, so taking back a choice in the middle moves the later ones up by
      // one slot.
      if (i < chosen.size()) DrawKey(*entry, chosen[i]);
    }
  }
  // Each chosen material costs the same: three at 2000 make 6000, and no choice shows 0.
  const int64_t price = item_growth::MaterialPrice(base) * static_cast<int64_t>(chosen.size());
  ui::SetSpriteAt(window, "UpgradeItem/Value/Sprite", "Paper");
  ui::SetLabelAt(window, "UpgradeItem/Value/Value", std::to_string(price));
  if (auto* value = window->find<eng::ui::Label>("UpgradeItem/Value/Value")) {
    const int64_t cash = PartOf<ProcessButtonContentPart>(ui).userintdata(playerinfo::ST_characterdata_int::cash);
    // Cash equal to the price is enough and stays white; only a shortfall turns it red.
    value->set_color(cash < price ? Util::GetPriceRed() : Util::GetPricewhite());
  }
  // Each material adds one level, so a level-3 base with two choices reads " + 5".
  ui::SetLabelAt(window, "BaseItem/UpgradeValue", UpgradeText(base.level + static_cast<int32_t>(chosen.size()), " + "));
}

// Draws one offered row, covers it when its key is chosen, and binds its click to its position. A
// position outside the current list is ignored.
void ProcessButtonItemGrowthPart::OnRefreshUpgradeItem(eng::ui::ObjectRef obj, int32_t Index) {
  const auto& offered = PartOf<ProcessButtonItemUpgradeChoicePart>(ControllerOf(*this)).upgradeItemGridList;
  eng::Object* row = obj.get();
  if (row == nullptr || Index < 0 || static_cast<size_t>(Index) >= offered.size()) return;
  const int64_t key = offered[static_cast<size_t>(Index)];
  DrawKey(*row, key);
  ui::ShowAt(row, "tutorialeffect", false);
  ui::ShowAt(row, "Cover",
             Chosen(PartOf<ProcessButtonItemUpgradeChoicePart>(ControllerOf(*this)).ItemUpgradeVictimList, key));
  // Rows survive redraws, so the old handler has to go first. With two handlers a single click
  // would choose the material and at once take it back.
  if (auto* button = row->get<eng::ui::Button>()) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(ControllerOf(*this)).AddOnClickEvent(row, "OnClickUpgradeItem", eng::ui::ObjectRef(row), Index);
}

void ProcessButtonItemGrowthPart::OnClickUpgradeItem(eng::ui::ObjectRef obj, int32_t Index) {
  const auto& offered = PartOf<ProcessButtonItemUpgradeChoicePart>(ControllerOf(*this)).upgradeItemGridList;
  // Checked again at click time, because the list can have been replaced since the row was bound.
  if (!obj.alive() || Index < 0 || static_cast<size_t>(Index) >= offered.size()) return;
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  ItemUpgradeChoiceItem(offered[static_cast<size_t>(Index)]);
}

void ProcessButtonItemGrowthPart::SetAllAddCaption(const char* key) {
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).itemupgradeobj.get();
  // Looked up with try_find because the caption is also set when a special base's twin is taken
  // back, in a window where "choose all" is not set up.
  if (auto* label = window != nullptr ? window->try_find<eng::ui::Label>("AllAdd/Label") : nullptr) label->set_key(key);
}

// Toggles one material: a chosen key is taken out, a new one is added while there is room. Clicks
// past the limit change only the caption. The window is redrawn in each case.
void ProcessButtonItemGrowthPart::ItemUpgradeChoiceItem(int64_t choiceitemindex) {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemUpgradeChoicePart>(ui);
  const Base base = LiveBase(ui);
  if (!base.found) return;
  auto& chosen = items.ItemUpgradeVictimList;
  const auto at = std::find(chosen.begin(), chosen.end(), choiceitemindex);
  // The count before this click, which is why the caption test further down adds 1.
  const int32_t n = static_cast<int32_t>(chosen.size());
  const int32_t cap = inventory::ItemMaxLevel(base.grade, base.bigtype);
  if (at != chosen.end()) {
    // Taking one back frees a level, so "choose all" has something to add again.
    chosen.erase(at);
    SetAllAddCaption("PB_TEXT_SELECTALL");
  } else if (base.special()) {
    // One twin is the whole cost here. A second pick is ignored until the first is taken back.
    if (chosen.empty()) chosen.push_back(choiceitemindex);
  } else if (base.level + n < cap) {
    chosen.push_back(choiceitemindex);
    if (base.grade != "7") {
      eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj.get();
      ui::ShowAt(window, "UpgradeItem/tutorialeffect", false);
    }
    if (base.level + n + 1 >= cap) SetAllAddCaption("PB_TEXT_UNSELECT");
  } else {
    SetAllAddCaption("PB_TEXT_UNSELECT");
  }
  UpdateUpgradeItem();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(State::none);
}

// "Choose all" works as a toggle: it tops the present choice up to the level cap, and clears it
// when the cap is already met or nothing more can be added. Materials picked by hand are kept and
// come first in the request.
void ProcessButtonItemGrowthPart::ItemUpgradeAuto() {
  ProcessButton& ui = ControllerOf(*this);
  auto& items = PartOf<ProcessButtonItemUpgradeChoicePart>(ui);
  const playerinfo* player = Player();
  const Base base = LiveBase(ui);
  if (!base.found) return;
  auto& chosen = items.ItemUpgradeVictimList;
  const int32_t cap = inventory::ItemMaxLevel(base.grade, base.bigtype);
  const auto full = [&] { return base.level + static_cast<int32_t>(chosen.size()) >= cap; };
  // For a level-1 base with a cap of 5 this is four choices. A base already at its cap with
  // nothing chosen also lands here, as 0 equals 0.
  if (static_cast<int32_t>(chosen.size()) == cap - base.level) {
    chosen.clear();
    SetAllAddCaption("PB_TEXT_SELECTALL");
    return UpdateUpgradeItem();
  }
  SetAllAddCaption("PB_TEXT_UNSELECT");
  bool added = false;
  // `player` needs no check of its own: LiveBase finds a base only when there is a player.
  for (const auto& [unique, item] : player->inventory_item) {
    if (full()) break;
    // Uses the same rule as the offered list, so a key added here also has a row in the window.
    if (!item_growth::Offered(*player, base, unique) || Chosen(chosen, unique)) continue;
    chosen.push_back(unique);
    added = true;
  }
  const int32_t goods = item_growth::OfferedGoods(base);
  const int64_t owned = item_growth::OwnedGoods(*player, goods);
  // Items are used before goods. Each owned unit has its own key, the third being the key base
  // plus 2, and units already chosen are skipped. Kind 0 means that the base takes no goods.
  for (int64_t j = 0; goods != 0 && j < owned && !full(); ++j) {
    const int64_t key = item_growth::GoodsKeyBase(goods) + j;
    if (Chosen(chosen, key)) continue;
    chosen.push_back(key);
    added = true;
  }
  // The cap is not met but the materials have run out. With two materials for four free levels,
  // the first press chooses both and the second adds none, so it clears them; otherwise the button
  // could not undo such a choice.
  if (!added) {
    chosen.clear();
    SetAllAddCaption("PB_TEXT_SELECTALL");
  }
  UpdateUpgradeItem();
}

void ProcessButtonItemUpgradeChoicePart::ItemUpgradeSelect() {
  ProcessButton& ui = ControllerOf(*this);
  const Base base = LiveBase(ui);
  if (!base.found) return;
  // Only a grade-7 base at its cap is stopped with a message; other bases go on to the request.
  if (base.grade == "7" && base.level >= inventory::ItemMaxLevel(base.grade, base.bigtype)) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_UPGRADEITEM",
                                                                   "PB_TEXT_MAXUPGRADED", "main");
  }
  PartOf<ProcessButtonItemGrowthPart>(ui).sendpacketupgradeitem();
}

// Sends the base index and the chosen keys in choice order. The choices stay in the list while the
// reply is pending; afterupgradeitem clears them.
void ProcessButtonItemGrowthPart::sendpacketupgradeitem() {
  const auto& items = PartOf<ProcessButtonItemUpgradeChoicePart>(ControllerOf(*this));
  const auto& base = PartOf<ProcessButtonItemUpgradeBasePart>(ControllerOf(*this));
  NetworkManager::Instance().SendPacket(
      PACKETTYPE::PT_upgradeitem,
      item_growth::UpgradeRequest(base.itemupgradeOrgItemIndex, items.ItemUpgradeVictimList));
}

// Brings the open window up to date after an upgrade without rebuilding it: base first, then
// offers, price and resulting level.
void ProcessButtonItemUpgradeBasePart::afterupgradeitem() {
  ProcessButton& ui = ControllerOf(*this);
  // Done before the window is looked at, so the spent keys are dropped even when the window has
  // been closed meanwhile.
  PartOf<ProcessButtonItemUpgradeChoicePart>(ui).ItemUpgradeVictimList.clear();
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj.get();
  if (window == nullptr) return;
  const playerinfo* player = Player();
  // Checked here because DrawBase assumes that the player exists; a base no longer in the
  // inventory closes the window.
  if (player == nullptr || !item_growth::BaseOf(*player, itemupgradeOrgItemIndex).found) {
    return PartOf<ProcessButtonPopupPart>(ui).inititemupgrade();
  }
  auto& growth = PartOf<ProcessButtonItemGrowthPart>(ui);
  growth.DrawBase(*window, true);
  growth.UpdateUpgradeItem();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(State::none);
}

// Closes the window first and then hands the back key to the property root's close button.
void ProcessButtonItemGrowthPart::itemupgradeclose() {
  ProcessButton& ui = ControllerOf(*this);
  Click();
  PartOf<ProcessButtonPopupPart>(ui).inititemupgrade();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(State::item);
  BackToProperty(ui);
}

// The timed reveal of the result window: after four seconds the contents appear and the skip
// button goes.
eng::Routine ProcessButtonItemGrowthPart::RoutineUpgradeItem() {
  co_await eng::seconds(4.f);
  // Looked up after the wait, because the window can be closed while the routine sleeps.
  if (eng::Object* window = evolutionafterobj.get()) {
    ui::ShowAt(window, "Container", true);
    ui::ShowAt(window, "P_Evolve_01/SkipButton", false);
  }
  // Marks the reveal as over, so a later SkipItemUpgrade finds nothing running and returns.
  routineItemUpgrade = {};
}

// Ends the reveal early by doing at once what RoutineUpgradeItem would do after its wait, then
// moves the effects on. It acts only while that routine runs, so a second press has no effect.
void ProcessButtonItemGrowthPart::SkipItemUpgrade(bool isSpecial) {
  eng::Object* window = evolutionafterobj.get();
  if (window == nullptr || !routineItemUpgrade.running()) return;
  // The routine never reaches its own reset once stopped, so the handle is cleared here.
  AsBehaviour(ControllerOf(*this)).stop_routine(routineItemUpgrade);
  routineItemUpgrade = {};
  ui::ShowAt(window, "Container", true);
  ui::ShowAt(window, "P_Evolve_01/SkipButton", false);
  for (const char* path : {"P_Evolve_01/Gather_01", "P_Evolve_01/Gather_02"}) {
    auto* animation = window->try_find<eng::ui::AnimationPlayer>(path);
    if (animation == nullptr) continue;
    // The special result plays its gather animations as they are; the normal one is switched to
    // another clip.
    if (isSpecial) {
      animation->play();
    } else {
      animation->set_clip("Gather_Energy_02");
    }
  }
  if (auto* quad = window->try_find<eng::ui::AnimationPlayer>("P_Evolve_01/Quad")) quad->play();
  if (auto* square = window->try_find<eng::ui::ParticlePlayer>("P_Evolve_01/Square_03")) square->stop();
}

// Restores the back key and its target at once, while the window itself stays for a moment longer.
void ProcessButtonItemGrowthPart::closeitemupgradewindow(eng::ui::ObjectRef /*obj*/) {
  ProcessButton& ui = ControllerOf(*this);
  Click();
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
  BackToProperty(ui);
  AsBehaviour(ui).start_routine(delaycloseitemupgradewindow());
}

eng::Routine ProcessButtonItemGrowthPart::delaycloseitemupgradewindow() {
  co_await eng::seconds(0.2f);
  // Resolved after the delay, so a window destroyed in the meantime is skipped.
  if (eng::Object* window = evolutionafterobj.get()) window->destroy();
}
