// The items tab's rows and the upgrade badge they show.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/inventory_items.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"

namespace inventory {
// These two are defined in inventory_window.cpp and declared here by hand. Change a parameter type
// in both places, or the program no longer links.
void DrawTierMarks(eng::Object& slot, std::string_view bigtype, const char* tierRoot);
void DrawLevel(eng::Object* label, int32_t level, std::string_view bigtype);
}  // namespace inventory

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using Ask = ProcessButtonConfirmPart::eAskType;
using ui::FindAt;
using ui::ShowAt;

// The button's caption as a text key, so a language change redraws it.
void SetCaptionKey(eng::Object* button, std::string key) {
  // A null button or one without a "Label" child is left alone, so callers can pass on a failed
  // lookup unchecked.
  if (auto* label = button != nullptr ? button->find<eng::ui::Label>("Label") : nullptr) label->set_key(std::move(key));
}

// The button at `path` with its click list emptied, ready for a new binding.
eng::Object* Cleared(eng::Object& row, std::string_view path) {
  // List rows are drawn again and again for different items. Without the clearing, a row would
  // keep the click handlers of the item it showed before. The result is null when the path doesn't
  // exist.
  eng::Object* obj = FindAt(&row, path);
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  return obj;
}

void SetTint(eng::Object* obj, eng::ui::Color color) {
  if (obj == nullptr) return;
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_color(color);
}

}  // namespace

// Answers for one item, using its unique id; the tab's own dot comes from AnyUpgradeNow in
// checkpropertydot.
bool GameManagerInventoryPart::checkenchanitemredpoint(int32_t uniqueIndex) {
  return inventory::CanUpgradeNow(Player(ControllerOf(*this)), uniqueIndex);
}

// Draws one row of the items list; the scroll wrapper calls it through the callback set in
// BuildItemsTab. The index points into ItemData, whose second member is the item's unique id as
// text. Since the row may have shown another item, optional parts have to be switched off as well
// as on.
void GameManagerInventoryPart::OnRefreshItem(eng::Object& row, int32_t index) {
  GameManagerItemsPart& self = PartOf<GameManagerItemsPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || index < 0 || static_cast<size_t>(index) >= self.ItemData.size()) return;
  const auto unique = net::ReadInt32(self.ItemData[static_cast<size_t>(index)].second);
  if (!unique) return;
  // ItemData is a snapshot, so the item is looked up again in the live inventory; one that has
  // gone, or whose template id is below 1, leaves the row untouched.
  const auto found = Player(ControllerOf(*this)).inventory_item.find(*unique);
  if (found == Player(ControllerOf(*this)).inventory_item.end() || found->second[Rec::id] < 1) return;
  const playerinfo::ItemRecord& item = found->second;
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  const int32_t id = item[Rec::id];
  const int32_t level = item[Rec::level];
  const std::string uniqueText = std::to_string(*unique);
  const std::string_view grade = GDM::itemTemplate(id, Item::grade);
  const std::string_view bigtype = GDM::itemTemplate(id, Item::bigtype);
  const int32_t big = net::Int32Or(bigtype, 0);

  // Lock marks only on grade 7 and up, where locking matters for the bulk actions.
  const bool lockable = net::Int32Or(grade, 0) >= 7;
  ShowAt(row, "Lock", lockable);
  if (lockable) {
    // Check mark, closed lock and open lock are all driven by this one flag, so exactly one of the
    // two lock pictures is on.
    const bool locked = item[Rec::Lock] >= 1;
    ShowAt(row, "Lock/BtnLock/Checkon", locked);
    ShowAt(row, "Lock/LockOn", locked);
    ShowAt(row, "Lock/LockOff", !locked);
    click.AddOnClickEvent(Cleared(row, "Lock/BtnLock"), "LockItem", *unique);
  }
  const auto isNew = self.CheckNewItem.find(uniqueText);
  // The mark is spent only where it was shown.
  const bool showNew = self.updateinvenitemlastindex >= 1 && isNew != self.CheckNewItem.end();
  ShowAt(row, "New", showNew);
  if (showNew) isNew->second = false;

  ui::SetSpriteAt(&row, "itemsprite", std::string(GDM::itemTemplate(id, Item::profile_src)));
  ui::SetLabelAt(&row, "Item_Name", GDM::GetItemTemplateTextData(id, static_cast<int32_t>(Item::name)));
  inventory::DrawTierMarks(row, bigtype, "ItemBorder");
  inventory::DrawLevel(FindAt(&row, "itemsprite/level"), level, bigtype);
  const eng::ui::Color gradeColor = Util::Getitemcolorbygrade(net::Int32Or(grade, 0));
  SetTint(FindAt(&row, "ClassBorder"), gradeColor);
  SetTint(FindAt(&row, "ClassBorder/ClassBorder"), gradeColor);

  // These marks start hidden; of the three, only the upgrade dot can be turned on again further
  // down.
  ShowAt(row, "Upgrade/Back/Dot", false);
  ShowAt(row, "Upgrade/tutorialeffect", false);
  ShowAt(row, "EquipState/tutorialeffect", false);

  eng::Object* equip = Cleared(row, "EquipState");
  eng::Object* unequip = Cleared(row, "UnEquipState");
  // An invenslot of 1 or more means the item is equipped. It picks which of the two buttons is
  // visible, and only that one gets a handler.
  const bool worn = item[Rec::invenslot] >= 1;
  ui::SetActive(equip, !worn);
  ui::SetActive(unequip, worn);
  if (worn) {
    SetCaptionKey(unequip, "GM_UNEQUIP");
    // The number before the comma tells the kinds of request apart: "1," equips by unique id, "2,"
    // takes off by unique id, and the equipment strip sends "3," with a slot number. Item 812 worn
    // here gives "2,812".
    click.AddOnClickEvent(unequip, "RegistItem", eng::ui::Arg{}, Ask::unregistitem, "2," + uniqueText);
  } else {
    SetCaptionKey(equip, "GM_EQUIP");
    click.AddOnClickEvent(equip, "RegistItem", eng::ui::Arg{}, Ask::registitem, "1," + uniqueText);
  }

  eng::Object* upgrade = Cleared(row, "Upgrade");
  eng::Object* breakButton = Cleared(row, "Break");
  // Hidden first because only the middle case below shows it, and the row may have shown it for an
  // earlier item.
  ui::SetActive(breakButton, false);
  // The cap depends on grade and bigtype. Below it the row offers the upgrade; at it, grade 7
  // items with bigtype 8 to 14 offer the break instead, and everything else reads MAX.
  const bool atCap = level >= inventory::ItemMaxLevel(grade, bigtype);
  if (!atCap) {
    SetCaptionKey(upgrade, "GM_ENCHANT1");
    ShowAt(row, "Upgrade/Back/Dot", checkenchanitemredpoint(*unique));
    click.AddOnClickEvent(upgrade, "OpenItemUpgradeWindow", *unique);
  } else if (grade == "7" && big >= 8 && big <= 14) {
    ui::SetActive(breakButton, true);
    click.AddOnClickEvent(breakButton, "OpenItemTranscendence", *unique);
  } else {
    ui::SetLabelAt(upgrade, "Label", "MAX");
  }

  // Restores the normal colour before the cases below, so the evolution tint can't linger from the
  // item drawn here before.
  SetTint(FindAt(&row, "Sale/Back"), Util::GetItemNormalStateColor());
  eng::Object* sale = Cleared(row, "Sale");
  // Grade 7 can only be taken apart. Lower grades show the evolution caption at any level, but the
  // button gets its tint and a handler only at level 5.
  if (grade == "7") {
    SetCaptionKey(sale, "GM_DECOMPOSITION");
    click.AddOnClickEvent(sale, "SendItemDissolve", uniqueText);
  } else {
    SetCaptionKey(sale, "GM_EVOLUTION1");
    if (level == 5) {
      SetTint(FindAt(&row, "Sale/Back"), Util::Getevolutionbutton());
      // Grade 6 goes through the upgrade window with the numeric id, while lower grades send the
      // evolution directly with the id as text.
      if (grade == "6") {
        click.AddOnClickEvent(sale, "OpenItemUpgradeWindow", *unique);
      } else {
        click.AddOnClickEvent(sale, "SendItemEvolution", uniqueText);
      }
    }
  }

  for (int32_t n = 1; n <= 5; ++n) ShowAt(row, "State" + std::to_string(n), false);
  const std::string_view type = GDM::itemTemplate(id, Item::type);
  if (type == "1") ui::SetSpriteAt(&row, "IconType", "IconGanzi");
  if (type == "2") ui::SetSpriteAt(&row, "IconType", "IconWealthy");
  if (type == "3") ui::SetSpriteAt(&row, "IconType", "IconSense");
  click.AddOnClickEvent(Cleared(row, "InFormation/BtnInfomation"), "OpenItemDetailPopup", std::to_string(id));
  // The picture passes the item's current level along with its template id; the information button
  // passes the template id only.
  click.AddOnClickEvent(Cleared(row, "itemsprite"), "OpenItemDetailPopup_Lv", std::to_string(id), level);
}
