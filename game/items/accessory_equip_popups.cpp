// The accessory list's selection and lock, the accessory info popup and the equip flow.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_locks_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using namespace accessory;
using TP = Totalpacket_type;
using Ask = ProcessButtonConfirmPart::eAskType;

// The passive line's value: hundredths of a percent with the single-precision 0.01 for add
// type 1, a plain number otherwise (a kind the layout does not name keeps the plain form).
std::string EffectValueText(int32_t value, int32_t addtype) {
  // The single-precision factor is slightly below 0.01, which decides the halves: 1250 gives
  // 12.4999997 and rounds to 12, where an exact 0.01 would give 12.5 and round to 13. Changing the
  // constant changes the text shown.
  if (addtype == 1) return "+" + Util::FormatN0(std::round(static_cast<double>(value) * static_cast<double>(0.01f))) + "%";
  return "+" + Util::FormatN0(value);
}

// A rate below 1 is written as a plain 0, so 0.6 shows "0%" and is not left to the formatter's
// rounding.
std::string RateText(double rate) { return (rate < 1 ? std::string("0") : Util::FormatN0(rate)) + "%"; }

// Fills the info popup for a template at a level; null when nothing opens.
eng::Object* BuildInfoPopup(ProcessButton& ui, int32_t id, int32_t level) {
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Accessory/AccessoryEquipPopup");
  // The popup is stored in a screen slot that the equip confirmation also uses, so
  // DestroyDetailPopup can close either one. Callers close the old popup first, because this
  // assignment replaces the reference to it.
  PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj = popup;
  if (popup == nullptr) return nullptr;
  SetLabelAt(popup, "Container/Label", Text("PB_TEXT_ACCESSORY_EQUIP_TITLE"));
  std::string skills, passive;
  for (Tmpl col : kStatusSkills) {
    const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(id, col));
    // Status skills enter the list with the accessory's level, so their share of the rates below
    // grows with enhancement.
    if (skill > 0) skills += std::to_string(skill) + "_" + std::to_string(level) + "*";
  }
  for (const auto& [col, descCol] : kEffectSkills) {
    const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(id, col));
    if (skill <= 0) continue;
    // Effect skills join the same list with level 0: skill 101 at level 3 followed by effect skill
    // 205 gives "101_3*205_0*".
    skills += std::to_string(skill) + "_0*";
    const int32_t addtype = net::Int32Or(GDM::girlskilltemplate(skill, GDM::girlskilltemplate_::addtype));
    // One coloured line for each effect skill. The value is read with a fixed 1, so it does not
    // follow the accessory's level.
    passive += "[BDFF84]" + GDM::GetAccessoryTemplateTextData(id, static_cast<int32_t>(descCol)) + "   " +
               EffectValueText(playerinfo::GetSkillValue(skill, 1), addtype) + "[-]\n";
  }
  double rich = 0, manner = 0, sexy = 0;
  // Needs the finished list, so both skill loops have to run before it.
  playerinfo::GetSkillStatUpRate(skills, rich, manner, sexy);
  const std::string stats = Text("PB_TEXT_RICH") + "    ( " + RateText(rich) + " )\n" + Text("PB_TEXT_MANNER") +
                            "    ( " + RateText(manner) + " )\n" + Text("PB_TEXT_SEXY") + "    ( " + RateText(sexy) +
                            " )\n";
  ShowAt(popup, "Container/itemslot", false);
  ShowAt(popup, "Container/itemslot_item", true);
  ShowAt(popup, "Container/Passive", true);
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(AccessoryGoods(), std::to_string(id),
                                                           FindAt(popup, "Container/itemslot_item"),
                                                           FindAt(popup, "Container/desc/Label"), nullptr, false,
                                                           ProcessButtonCorePart::UI_STATE::none);
  SetLabelAt(popup, "Container/desc1", stats);
  SetLabelAt(popup, "Container/Passive", passive);
  ShowAt(popup, "Container/itemslot_item/BreakStar", false);
  SetLabelAt(popup, "Container/accessorydesc", GDM::GetAccessoryTemplateTextData(id, static_cast<int32_t>(Tmpl::desc)));
  eng::Object* close = FindAt(popup, "Container/BackClose");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "deletepopupobj", eng::ui::ObjectRef(popup));
  // The back key now belongs to this popup and does the same as its close button.
  BackKeyManager::SetBackKeyAction(close);
  return popup;
}

// Callers run this before opening another popup or sending a request, so at most one popup stays
// in the shared slot. An empty slot is fine.
void DestroyDetailPopup(ProcessButton& ui) {
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(ui).dailypackageitempopupobj.get()) old->destroy();
}

}  // namespace

// The first press on a row selects it; a second press on the same row opens the equip popup and
// leaves the marks alone. iSelectIndex is the accessory's index, while iSelectChild is the row's
// place in the grid.
void ProcessButtonAccessoryPart::OnClickOpenAccessoryEquip(int32_t girlIndex, int32_t iSelectIndex, int32_t iSelectChild) {
  if (iSelectIndex == iSelectAccessory) {
    OpenAccessoryEquipPopup(std::to_string(iSelectIndex), true, girlIndex);
    return;
  }
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  eng::Object* grid = screen != nullptr ? FindAt(screen, "InventoryScrollView/Grid") : nullptr;
  for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
    eng::Object* row = grid->child(i);
    // Runs for each row before the early continue, so the mark of the previously selected row goes
    // off too.
    ShowAt(row, "Select", static_cast<int32_t>(i) == iSelectChild);
    if (static_cast<int32_t>(i) != iSelectChild) continue;
    // The screen has one lock button for all rows, so it is bound to the accessory just selected.
    // The handler uses just the middle argument, the accessory index.
    PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(FindAt(screen, "Lock/BtnLock"), "OnClickOpenAccessoryLock",
                                                          iSelectChild, iSelectIndex, iSelectChild);
    // The mark beside the button is copied from the row's own lock mark, which
    // RedrawAccessoryLocks sets from the record.
    ShowAt(screen, "Lock/BtnLock/Checkon", FindAt(row, "Lock")->active_self());
  }
  // Stored last, because the test at the top compares the press with the previous selection. The
  // equip request and the enhancement popup read it later.
  iSelectAccessory = iSelectIndex;
}

void ProcessButtonAccessoryPart::OnClickOpenAccessoryLock(int32_t /*accIndex*/, int32_t iSelectIndex,
                                                          int32_t /*iSelectChild*/) {
  // The request toggles on the server; the marks follow the record it sends back
  // (RedrawAccessoryLocks), so two quick presses never leave them out of step.
  LockAccessory(iSelectIndex);
}

void ProcessButtonAccessoryPart::LockAccessory(int32_t accindex) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(TP::LockAccessory, std::to_string(accindex), "", "", false);
}

// Returns false when the accessory screen or its grid is not there to redraw, and true otherwise,
// even if some rows were skipped.
bool ProcessButtonAccessoryLocksPart::RedrawAccessoryLocks() {
  const auto& accessories = PartOf<ProcessButtonAccessoryPart>(*this);
  const auto& accessoryRowIndexes = accessories.accessoryRowIndexes;
  const int32_t iSelectAccessory = accessories.iSelectAccessory;
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  eng::Object* grid = screen != nullptr ? screen->try_find("InventoryScrollView/Grid") : nullptr;
  if (grid == nullptr) return false;
  // Row i of the grid shows the accessory accessoryRowIndexes[i], so the two must keep the same
  // order. The loop stops at the shorter one, which covers a grid and a list of different lengths.
  for (size_t i = 0; i < accessoryRowIndexes.size() && i < grid->child_count(); ++i) {
    const playerinfo::AccessoryRecord* record = FindAccessory(accessoryRowIndexes[i]);
    // A row whose accessory is gone waits for the screen's rebuild.
    if (record == nullptr) continue;
    const bool locked = net::Int32Or((*record)[Acc::Lock]) == 1;
    ShowAt(grid->child(i), "Lock", locked);
    // The button's mark speaks for the selected accessory alone, so other rows leave it as it is.
    if (accessoryRowIndexes[i] == iSelectAccessory) ShowAt(screen, "Lock/BtnLock/Checkon", locked);
  }
  return true;
}

// Shows an accessory the player owns, found by its index, and picks the button's role: hidden when
// iGirlIndex is 0, equip when bEquip is set, unequip otherwise.
void ProcessButtonAccessoryPart::OpenAccessoryEquipPopup(std::string iSelectIndex, bool bEquip, int32_t iGirlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  // Comes before the checks, so an index that is empty, "0" or unknown still closes the popup that
  // was open.
  DestroyDetailPopup(ui);
  const playerinfo::AccessoryRecord* record = FindAccessory(net::Int32Or(iSelectIndex));
  if (iSelectIndex.empty() || iSelectIndex == "0" || record == nullptr) return;
  eng::Object* popup = BuildInfoPopup(ui, net::Int32Or((*record)[Acc::id]), net::Int32Or((*record)[Acc::enchant]));
  if (popup == nullptr) return;
  eng::Object* button = FindAt(popup, "Container/BtnEquip");
  SetLabelAt(popup, "Container/BtnEquip/EquipText", Text("GM_EQUIP"));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  if (iGirlIndex == 0) {
    SetActive(button, false);
  } else if (bEquip) {
    if (auto* b = button->get<eng::ui::Button>()) b->on_click().clear();
    // The trailing 0 is iUnEquip; it sends OnClickAccessoryEquip on to the change popup and not to
    // the unequip question.
    click.AddOnClickEvent(button, "OnClickAccessoryEquip", iGirlIndex, 0);
  } else {
    if (auto* b = button->get<eng::ui::Button>()) b->on_click().clear();
    SetLabelAt(popup, "Container/BtnEquip/EquipText", Text("PB_TEXT_ACCESSORY_UNEQUIP"));
    // Just the girl is passed, since OnClieckUnequip works out the accessory from the selected
    // slot.
    click.AddOnClickEvent(button, "OnClieckUnequip", iGirlIndex);
  }
}

// Unlike OpenAccessoryEquipPopup this takes a template id, so it can show an accessory the player
// does not own.
void ProcessButtonAccessoryPart::OpenAccessoryDetailPopup(std::string accessoryID, int32_t level) {
  ProcessButton& ui = ControllerOf(*this);
  DestroyDetailPopup(ui);
  if (accessoryID.empty() || accessoryID == "0") return;
  const std::optional<int32_t> id = net::ReadInt32(accessoryID);
  // Row 0 is refused along with ids past the end: with 50 rows, ids 1 to 49 are accepted. Text
  // that does not read as a number ends here as well.
  if (!id || *id < 1 || *id >= GDM::AccessoryTemplate.Rows()) {
    eng::log_error("accessory detail asked for the unknown template \"{}\"", accessoryID);
    return;
  }
  SoundManager::Instance().Play(SoundType::Button12);
  // A level of 0 or less is shown as level 1. The equip button is hidden because there is no owned
  // accessory behind the popup.
  if (eng::Object* popup = BuildInfoPopup(ui, *id, level < 1 ? 1 : level)) ShowAt(popup, "Container/BtnEquip", false);
}

// Needs a selected slot before anything else. With iUnEquip 1 it asks about taking the selected
// accessory off; otherwise it opens a popup comparing what the slot holds with the selection.
void ProcessButtonAccessoryPart::OnClickAccessoryEquip(int32_t girlIndex, int32_t iUnEquip) {
  ProcessButton& ui = ControllerOf(*this);
  DestroyDetailPopup(ui);
  const int32_t slot = item_choices::iSelectSlotAccessory(ControllerOf(*this));
  // Slots count from 1, which leaves 0 to mean that none is selected; the player is told to choose
  // one.
  if (slot == 0) {
    PartOf<ProcessButtonMessagePart>(*this).MessageBox(false, "", Text("PB_TEXT_ACCESSORY_EQUIP_NOT_SELETE_TITLE"),
                                                       Text("PB_TEXT_ACCESSORY_EQUIP_NOT_SELETE_SLOT"), "");
    return;
  }
  if (iUnEquip == 1) {
    PartOf<ProcessButtonConfirmPart>(*this).askpopupcheck(
        nullptr, Ask::AccessoryUnEquip,
        std::to_string(girlIndex) + "," + std::to_string(iSelectAccessory) + ",1");
    return;
  }
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/ChangeEquipPopup");
  // Kept in the same slot as the info popup, so DestroyDetailPopup closes this one when the
  // request is sent.
  PartOf<ProcessButtonScreensPart>(*this).dailypackageitempopupobj = popup;
  if (popup == nullptr) return;
  const std::vector<std::string> list = GirlAccessoryList(girlIndex);
  // Slot 1 is element 0 of the girl's list. With 2 elements, slot 3 lies past the end and counts
  // as empty, as does an element without a matching record.
  const playerinfo::AccessoryRecord* worn = slot <= static_cast<int32_t>(list.size())
                                                ? FindAccessory(net::Int32Or(list[static_cast<size_t>(slot - 1)]))
                                                : nullptr;
  const playerinfo::AccessoryRecord* chosen = FindAccessory(iSelectAccessory);
  // The two layouts exclude each other: before and after cards when something is worn in the slot,
  // a single card when it is empty.
  ShowAt(popup, "ItemChange", worn != nullptr);
  ShowAt(popup, "ItemSolo", worn == nullptr);
  if (worn != nullptr) {
    DrawAccessoryEntry(FindAt(popup, "ItemChange/ItemBefore/AccessorySlot_Item"), *worn);
    if (chosen != nullptr) DrawAccessoryEntry(FindAt(popup, "ItemChange/ItemAfter/AccessorySlot_Item"), *chosen);
  } else if (chosen != nullptr) {
    DrawAccessoryEntry(FindAt(popup, "ItemSolo/AccessorySlot_Item"), *chosen);
  }
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(popup, "BtnReturnNo"), "deletepopupobj", eng::ui::ObjectRef(popup));
  // Yes carries the girl alone; the accessory and the slot are read when it is pressed.
  click.AddOnClickEvent(FindAt(popup, "BtnReturnYES"), "SendAccessoryEquip", girlIndex);
  BackKeyManager::SetBackKeyAction(FindAt(popup, "BtnReturnNo"));
}

// The request counts slots from 0 while the selection counts from 1, so selected slot 2 goes out
// as "1".
void ProcessButtonAccessoryPart::SendAccessoryEquip(int32_t girlIndex) {
  DestroyDetailPopup(ControllerOf(*this));
  // Both selections are read now: the player may have moved them since the popup opened.
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(
      TP::AccessoryEquip, std::to_string(girlIndex), std::to_string(iSelectAccessory),
      std::to_string(item_choices::iSelectSlotAccessory(ControllerOf(*this)) - 1), false);
}

void ProcessButtonAccessoryPart::OnClieckUnequip(int32_t girlIndex) {
  DestroyDetailPopup(ControllerOf(*this));
  // Taking an accessory off may cost crystals, so it is always confirmed (dialog 135) and
  // 294 goes out only on Yes.
  const int32_t slot = item_choices::iSelectSlotAccessory(ControllerOf(*this));
  // The accessory to remove is the one worn in the selected slot, which need not be the one marked
  // in the inventory list.
  const std::vector<std::string> list = GirlAccessoryList(girlIndex);
  // The range check comes before the access: slot 0 or a slot past the list gives "0" and does not
  // read outside it.
  const std::string worn =
      slot >= 1 && slot <= static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(slot - 1)] : "0";
  // Uses the same layout as the unequip branch of OnClickAccessoryEquip, so one dialog type serves
  // both: girl 7 wearing accessory 57 gives "7,57,1".
  PartOf<ProcessButtonConfirmPart>(*this).askpopupcheck(nullptr, Ask::AccessoryUnEquip,
                                                        std::to_string(girlIndex) + "," + worn + ",1");
}

// Lets code that holds just the ProcessButton open the detail popup without knowing the accessory
// part.
void item_choices::OpenAccessoryDetailPopup(ProcessButton& ui, std::string accessoryID, int32_t level) {
  PartOf<ProcessButtonAccessoryPart>(ui).OpenAccessoryDetailPopup(std::move(accessoryID), level);
}
