// A girl's accessory slot screen: her slots, stats and passives, the two lower lists and the
// shared accessory order.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_owned_girls_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_store_back_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"

namespace {

using namespace accessory;
using Sys = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;

// The friendship each slot asks for, slots 1 to 6.
constexpr std::array<int32_t, 6> kSlotThresholds = {0, 50, 180, 250, 350, 600};
// Slots above this one can never be bought.
constexpr int32_t kLastBuyableSlot = 3;

// Each slot tap and each switch of the lower list goes through here for its sound.
// UpdateAccessoryInventory calls it too, so opening the slot screen also plays the click.
void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

int64_t SystemInt(Sys row, SysCol column) { return net::Int64Or(GDM::systemdataTemplate(row, column)); }

void RepositionGrid(eng::Object* root, std::string_view path) {
  if (auto* grid = root != nullptr ? root->find<eng::ui::Grid>(path) : nullptr) grid->reposition();
}

// Walks from the last child to the first, so the indexes still to be visited stay valid even if a
// destroyed row leaves its parent at once. A null grid is accepted, which lets callers pass a
// failed FindAt straight in.
void DestroyRows(eng::Object* grid) {
  if (grid == nullptr) return;
  for (size_t i = grid->child_count(); i-- > 0;) {
    if (eng::Object* row = grid->child(i)) row->destroy();
  }
}

}  // namespace

// Builds the key that GetAccessorySortList sorts by, larger keys first. The enchant level goes
// into one of two fields depending on PriorityType, and the other keeps its default, so keys built
// with different types must not be mixed in one sort.
AccessorySortKey ProcessButtonAccessoryPart::AccessorySortKeyOf(const playerinfo::AccessoryRecord& record,
                                                                int32_t PriorityType) const {
  // The selected girl is shared screen state, not an argument. OpenGirlAccessoryInven has to store
  // her before anything asks for a sorted list.
  const int32_t selected = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  const int32_t id = FieldInt(record, Acc::id);
  const int32_t enchant = FieldInt(record, Acc::enchant);
  AccessorySortKey key;
  key.grade = net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::grade));
  key.subgrade = net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::subgrade));
  key.id = net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::id));
  key.index = FieldInt(record, Acc::index);
  if (PriorityType == 1) {
    key.priorityEnchant = enchant;
    // Only an accessory worn by the selected girl gets the bonus; with PriorityType 0 nobody does.
    key.wornBonus = FieldInt(record, Acc::girlindex) == selected ? 1 : 0;
  } else {
    key.plainEnchant = enchant;
  }
  return key;
}

// Filters the inventory down to what the selected girl could use, then sorts it with
// AccessorySortKeyOf. The grade is compared as text, and "0" stands for every grade.
std::vector<AccessorySortEntry> ProcessButtonAccessoryPart::GetAccessorySortList(std::string grade,
                                                                                 int32_t PriorityType) const {
  const int32_t selected = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  std::vector<AccessorySortEntry> out;
  for (const auto& [index, record] : Player()->inventory_Accessory) {
    const int32_t girl = FieldInt(record, Acc::girlindex);
    // A girlindex below 1 means nobody wears the accessory. With girl 7 selected, records with
    // girlindex 0 and 7 pass and one with 9 is skipped, so an accessory on another girl is never
    // offered.
    if (girl >= 1 && girl != selected) continue;
    if (grade != "0" && GDM::AccessoryTemplate(FieldInt(record, Acc::id), Tmpl::grade) != grade) continue;
    out.push_back({AccessorySortKeyOf(record, PriorityType), record});
  }
  // Stable: of two equal keys the one met first in the inventory stays first.
  std::stable_sort(out.begin(), out.end(),
                   [](const AccessorySortEntry& a, const AccessorySortEntry& b) { return a.key > b.key; });
  return out;
}

// Returns the girl's slots in order, entry i being slot i + 1. An entry is the inventory key of
// the worn accessory, or "0" for an open but empty slot, and the length is the number of open
// slots. "12*0" means slot 1 wears record 12, slot 2 is empty and slot 3 onward is locked. An
// unknown girl gives an empty list, so all her slots count as locked.
std::vector<std::string> ProcessButtonAccessoryPart::GirlAccessoryList(int32_t girlIndex) const {
  const auto& memory = Player()->inventory_memory;
  const auto it = memory.find(girlIndex);
  if (it == memory.end()) return {};
  return net::SplitCopy(it->second[Mem::Accessory], '*');
}

// Shared by the worn slots and the inventory rows, so both prefabs need children named ItemLevel,
// ItemIcon and ItemName. The level label stays blank below enchant 2: enchant 1 shows nothing,
// enchant 2 shows "+2".
void ProcessButtonAccessoryPart::DrawAccessoryEntry(eng::Object* entry, const playerinfo::AccessoryRecord& record) {
  if (entry == nullptr) return;
  const int32_t enchant = FieldInt(record, Acc::enchant);
  SetLabelAt(entry, "ItemLevel", enchant < 2 ? "" : "+" + std::to_string(enchant));
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(
      AccessoryGoods(), std::string(record[Acc::id]), FindAt(entry, "ItemIcon"),
      FindAt(entry, "ItemName"), nullptr, false, ProcessButtonCorePart::UI_STATE::none);
}

// Rebuilds the whole screen for one girl; the left and right arrows come through here as well. The
// shared girl and slot selection must be written before the drawing calls further down, because
// the slot marks and the sorted list read them back.
void ProcessButtonAccessoryPart::OpenGirlAccessoryInven(int32_t girlIndex, bool /*bUpdate*/) {
  auto& looks = PartOf<ProcessButtonInventoryLooksPart>(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.girlAccessoryMainObj.get()) old->destroy();
  iSelectAccessory = 0;
  item_choices::g_iSelectGirlIndex(ControllerOf(*this)) = girlIndex;

  // Preselects the first empty slot, counted from 1. For "12*0*0" the first "0" is at position 1,
  // so slot 2 is chosen. With no empty slot the value is 0, which matches no slot, so none is
  // marked.
  const std::vector<std::string> list = GirlAccessoryList(girlIndex);
  const auto empty = std::find(list.begin(), list.end(), "0");
  item_choices::iSelectSlotAccessory(ControllerOf(*this)) =
      empty == list.end() ? 0 : static_cast<int32_t>(empty - list.begin()) + 1;

  eng::Object* screen = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessorySlot");
  // Stored before the null check: if the prefab fails to load, the handle no longer refers to the
  // old screen, and the update methods return early on it.
  screens.girlAccessoryMainObj = screen;
  if (screen == nullptr) return;
  // The flag is used up by one opening. The slide plays if someone set it beforehand, and stepping
  // to the next girl then redraws the screen without sliding again.
  if (auto* tween = screen->get<eng::ui::TweenPosition>()) tween->set_enabled(looks.accessoryTween);
  looks.accessoryTween = false;

  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(screen, "Close"), "CloseAccessorySlot");
  click.AddOnClickEvent(FindAt(screen, "BtnCompose"), "OpenAccessoryCompose", false);
  click.AddOnClickEvent(FindAt(screen, "BtnEnhance"), "OpenEnchantAccessory", girlIndex, 0, 0, false);
  click.AddOnClickEvent(FindAt(screen, "BtnEvolution"), "OpenEvolutionAccessoryAll");
  click.AddOnClickEvent(FindAt(screen, "BtnDisassemble"), "disassembleAccessory", std::string("0"), false);
  click.AddOnClickEvent(FindAt(screen, "BtnAccessory"), "UpdateAccessoryInventory", girlIndex);
  click.AddOnClickEvent(FindAt(screen, "BtnMaterial"), "UpdateElementInventory");
  click.AddOnClickEvent(FindAt(screen, "BtnGotoShop"), "gotoVipStore_Accessory");
  click.AddOnClickEvent(FindAt(screen, "BtnRule"), "UpdateElementInventory");
  click.AddOnClickEvent(FindAt(screen, "BtnRule"), "OpenAccessoryRule");

  // Both halves are filled separately: this call draws the slots and stats, the next one the lower
  // list. The lower list starts on accessories, not materials.
  UpdateGirlStatusAccessory(girlIndex);
  UpdateAccessoryInventory(girlIndex);
  PartOf<ProcessButtonGirlStatePart>(*this).opengirlstate(girlIndex, false);
  // After the girl state screen's redraw, which registers its own close: the slots lie on top.
  BackKeyManager::SetBackKeyAction(FindAt(screen, "Close"));
}

// The rules popup lives in the shared temporary popup holder, so whatever was open there is
// destroyed first. While it is up, the back key presses its Back button.
void ProcessButtonAccessoryPart::OpenAccessoryRule() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.TempPopupObj.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryRule");
  screens.TempPopupObj = popup;
  if (popup == nullptr) return;
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(FindAt(popup, "Back"), "CloseAccessoryRule");
  BackKeyManager::SetBackKeyAction(FindAt(popup, "Back"));
}

void ProcessButtonAccessoryPart::CloseAccessoryRule() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* popup = screens.TempPopupObj.get()) popup->destroy();
  // Hands the back key to the slot screen again. Without this the key would still point at the
  // button of the destroyed popup. If the slot screen is gone too, the back key action is left
  // alone.
  if (eng::Object* screen = screens.girlAccessoryMainObj.get()) BackKeyManager::SetBackKeyAction(FindAt(screen, "Close"));
}

// Redraws the upper half: portrait, slots, passives, stat bonuses, defence and the arrows. The
// slot loop does double duty, drawing each slot while collecting the worn accessories' skills into
// one string, and the percentages and defence after it are computed from that string. They must
// therefore stay below the loop. Nothing is drawn without an open screen or when the girl is not
// in the inventory.
void ProcessButtonAccessoryPart::UpdateGirlStatusAccessory(int32_t girlIndex) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  if (screen == nullptr) return;
  playerinfo& player = (*Player());
  const auto girlIt = player.inventory_memory.find(girlIndex);
  if (girlIt == player.inventory_memory.end()) return;
  const playerinfo::MemoryRecord& girl = girlIt->second;

  const std::string girlID(girl[Mem::id]);
  // Some girls share another girl's picture; "0" or an empty answer means she uses her own id. The
  // result is used beyond the portrait: the grade for the base defence and the illustration bonus
  // are looked up with it too.
  std::string picture = CommonFunction::GetSameTextureGirlID(girlID);
  if (picture == "0" || picture.empty()) picture = girlID;
  SetLabelAt(screen, "CharacterName/CharacterName", Util::GetGirlName(girlID));
  if (eng::Object* portrait = FindAt(screen, "Character")) {
    if (auto* texture = portrait->get<SetGirlTexture>()) {
      texture->SetTexture(net::Int32Or(picture), player.GetEquipCostume(girlIndex), true);
    }
  }
  const int32_t friendship = net::Int32Or(girl[Mem::skillfriendship]);
  SetLabelAt(screen, "Character/FriendlyScore", std::to_string(friendship));

  std::string sexy, rich, manner;
  // The three results come back as text in the order sexy, rich, manner. GetSkillStatUpRate
  // further down fills rich, manner, sexy instead, so the arguments of the two calls cannot be
  // copied from one to the other.
  player.GetStatusInfo(girlIndex, false, sexy, rich, manner);
  // Drops the fraction instead of rounding: "1234.9" becomes "+1234". Text that is not a number
  // shows as "+0".
  const auto whole = [](const std::string& v) {
    return "+" + std::to_string(static_cast<int64_t>(std::trunc(net::ReadDouble(v).value_or(0.0))));
  };
  SetLabelAt(screen, "Status/Wealth/WealthScore", whole(rich));
  SetLabelAt(screen, "Status/Sense/SenseScore", whole(manner));
  SetLabelAt(screen, "Status/Ganzi/GanziScore", whole(sexy));

  const std::vector<std::string> list = GirlAccessoryList(girlIndex);
  // How many slots are drawn comes from the system table, while how many are open comes from the
  // length of the girl's list.
  const int32_t slots = static_cast<int32_t>(SystemInt(Sys::EquipAccessoryCount, SysCol::value1));
  eng::Object* passiveGrid = FindAt(screen, "Passive/PassiveScrollView/Grid");
  // This method can run again on a screen that is already filled, so old passive rows go first;
  // otherwise each refresh would append a second set.
  DestroyRows(passiveGrid);
  // Collects the worn skills as "skill_level*" pieces. An accessory at enchant 3 with status skill
  // 410 and effect skill 520 adds "410_3*520_1*".
  std::string skills;
  // Passive rows by description, in the order they were first met, with the first skill's
  // add type.
  std::vector<std::pair<std::string, std::pair<double, int32_t>>> passives;
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  for (int32_t k = 1; k <= slots; ++k) {
    eng::Object* slot = FindAt(screen, "ItemSlot/Item" + std::to_string(k));
    if (slot == nullptr) continue;
    click.AddOnClickEvent(FindAt(slot, "ItemIcon"), "OnClickOpenAccessorySlot", girlIndex, k);
    // With two entries in the list and six slots drawn, slots 1 and 2 are inside and 3 to 6 are
    // locked. The check also guards list[k - 1] below against reading past the end.
    const bool inside = k <= static_cast<int32_t>(list.size());
    // Ends up as end() for three cases: a locked slot, an empty one, and an entry whose record is
    // not in the inventory. All three draw the empty frame, and only the locked one gets the cover
    // on top.
    const auto worn = inside && list[k - 1] != "0"
                          ? player.inventory_Accessory.find(net::Int32Or(list[k - 1]))
                          : player.inventory_Accessory.end();
    ShowAt(slot, "Cover", false);
    if (worn != player.inventory_Accessory.end()) {
      const playerinfo::AccessoryRecord& a = worn->second;
      ShowAt(slot, "ItemIcon", true);
      ShowAt(slot, "ItemName", true);
      ShowAt(slot, "ItemLevel", true);
      DrawAccessoryEntry(slot, a);
      const int32_t id = FieldInt(a, Acc::id);
      // Status skills grow with the accessory, so the enchant value is written as their level.
      // Columns holding 0 or nothing usable add no piece.
      for (Tmpl col : kStatusSkills) {
        const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(id, col));
        if (skill > 0) skills += std::to_string(skill) + "_" + std::string(a[Acc::enchant]) + "*";
      }
      // Effect skills always count at level 1, whatever the enchant, both for the value shown in
      // the passive list and for the piece added to the skill string.
      for (const auto& [col, descCol] : kEffectSkills) {
        const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(id, col));
        if (skill <= 0) continue;
        const std::string desc = GDM::GetAccessoryTemplateTextData(id, static_cast<int32_t>(descCol));
        const int32_t addtype = net::Int32Or(GDM::girlskilltemplate(skill, GDM::girlskilltemplate_::addtype));
        int32_t value = playerinfo::GetSkillValue(skill, 1);
        // Hundredths of a percent come in whole percents, cut toward zero.
        if (addtype == 1) value /= 100;
        // Passives are merged by their description text, so two accessories with the same wording
        // share one row and their values add up. A linear search keeps the first-met order that a
        // sorted map would lose.
        const auto found = std::find_if(passives.begin(), passives.end(), [&](const auto& p) { return p.first == desc; });
        if (found != passives.end()) {
          found->second.first += value;
        } else {
          passives.push_back({desc, {static_cast<double>(value), addtype}});
        }
        skills += std::to_string(skill) + "_1*";
      }
    } else {
      ShowAt(slot, "ItemIcon", true);
      // Puts the plain slot picture back, so a slot just emptied does not keep the icon of the
      // accessory that was in it.
      SetSpriteAt(slot, "ItemIcon", "slot");
      ShowAt(slot, "ItemName", false);
      ShowAt(slot, "ItemLevel", false);
      if (!inside) {
        ShowAt(slot, "Cover", true);
        // Slots past the sixth ask for the last threshold of the list.
        const int32_t threshold = kSlotThresholds[static_cast<size_t>(std::min<int32_t>(k, 6) - 1)];
        SetLabelAt(slot, "Cover/LockText", Text("GM_INTIMACY") + "\n" + std::to_string(threshold) + Text("PB_TEXT_ABOVE"));
      }
    }
    // Set for every slot, open or locked, so a locked slot can carry the mark as well.
    // OnClickOpenAccessorySlot relies on that for its second tap.
    ShowAt(slot, "Select", k == item_choices::iSelectSlotAccessory(ControllerOf(*this)));
  }

  auto& core = PartOf<ProcessButtonCorePart>(*this);
  for (const auto& [desc, entry] : passives) {
    eng::Object* row = core.GetPrefabsBase("Accessory/AccessoryPassive_Item", passiveGrid, false);
    if (row == nullptr) continue;
    SetLabelAt(row, "PassiveName", desc);
    // Add type 2 is shown with the round text as its unit, and every other type as a percentage.
    SetLabelAt(row, "PassiveScore", Util::FormatN0(entry.first) + (entry.second == 2 ? Text("PB_TEXT_ROUND") : "%"));
  }
  RepositionGrid(screen, "Passive/PassiveScrollView/Grid");

  double richRate = 0, mannerRate = 0, sexyRate = 0;
  playerinfo::GetSkillStatUpRate(skills, richRate, mannerRate, sexyRate);
  SetLabelAt(screen, "Status/Wealth/WealthPercent", "+" + Util::FormatN0(richRate) + "%");
  SetLabelAt(screen, "Status/Sense/SensePercent", "+" + Util::FormatN0(mannerRate) + "%");
  SetLabelAt(screen, "Status/Ganzi/GanziPercent", "+" + Util::FormatN0(sexyRate) + "%");

  // The base defence depends on the friendship score and the grade of the girl whose picture is
  // used.
  const int64_t base =
      playerinfo::getGirlDefense(friendship, GDM::somegirlTemplate(net::Int32Or(picture), GDM::somegirlTemplate_::grade));
  // The total takes the girl's own skills and the accessory skills joined into one string. No
  // separator is added between them here, so the order and the "*" endings of the pieces matter.
  const int64_t defence = player.getDefence(base, std::string(girl[Mem::skilldatas]) + skills, player.GetEquipItemPassive(),
                                            player.Getillustration(net::Int32Or(picture), ""), true);
  SetLabelAt(screen, "Status/Defense/DefenseScore", std::to_string(defence));
  double defenceRate = 0;
  // Unlike the total above, this percentage is computed from the accessory skills alone, so it
  // shows what the worn pieces contribute.
  playerinfo::GetSkillConditionTypeRate(skills, defenceRate, combat::SkillKind::girloriginDefence);
  SetLabelAt(screen, "Status/Defense/DefensePercent",
             "+" + GameManagerRewardPart::ChangeNumUIVIew(Util::FormatN0(defenceRate), 1) + "%");

  // Previous and next girl of the owned-girl list; a girl missing from it goes back to
  // the last one and has no next.
  const auto& order = LivePart<GameManagerOwnedGirlsPart>()->MemoryData;
  // The owned-girl list holds indexes as text, so the comparison is made on text too.
  const std::string me = std::to_string(girlIndex);
  const auto at = std::find_if(order.begin(), order.end(), [&](const auto& e) { return e.second == me; });
  // A prev equal to the girl herself means there is no previous one. For the order 3, 7, 9: girl 7
  // gets 3 and 9, girl 3 has no left arrow, girl 9 has no right arrow, and a girl not in the list
  // gets 9 on the left and nothing on the right.
  int32_t prev = girlIndex, next = 0;
  bool hasNext = false;
  if (at == order.end()) {
    if (!order.empty()) prev = net::Int32Or(order.back().second);
  } else {
    if (at != order.begin()) prev = net::Int32Or(std::prev(at)->second);
    if (std::next(at) != order.end()) {
      next = net::Int32Or(std::next(at)->second);
      hasNext = true;
    }
  }
  for (auto [path, show, target] : {std::tuple{"BtnLeft", prev != girlIndex, prev}, std::tuple{"BtnRight", hasNext, next}}) {
    eng::Object* btn = FindAt(screen, path);
    SetActive(btn, show);
    if (!show || btn == nullptr) continue;
    // The button outlives a refresh of this method, so the handler from the last run has to be
    // removed; otherwise one press would open a girl once per refresh.
    if (auto* button = btn->get<eng::ui::Button>()) button->on_click().clear();
    click.AddOnClickEvent(btn, "OpenGirlAccessoryInven", target, false);
  }
}

// Works in two taps. The first tap on a slot only selects it; a tap on the slot already selected
// acts on it: buying it, refusing, or opening the equip popup.
void ProcessButtonAccessoryPart::OnClickOpenAccessorySlot(int32_t girlIndex, int32_t iSlot) {
  Click();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  if (iSlot != item_choices::iSelectSlotAccessory(ControllerOf(*this))) {
    item_choices::iSelectSlotAccessory(ControllerOf(*this)) = iSlot;
    const int32_t slots = static_cast<int32_t>(SystemInt(Sys::EquipAccessoryCount, SysCol::value1));
    // Moves the mark in place rather than redrawing the screen, which would rebuild the passives
    // and stats for nothing.
    for (int32_t k = 1; k <= slots && screen != nullptr; ++k) {
      ShowAt(screen, "ItemSlot/Item" + std::to_string(k) + "/Select", k == iSlot);
    }
    return;
  }
  const std::vector<std::string> list = GirlAccessoryList(girlIndex);
  const auto open = static_cast<int32_t>(list.size());
  // With two slots open, slot 3 leads to the purchase question and slot 4 only to the message
  // below. The question carries the girl and the slot as "7,3," for girl 7.
  if (iSlot > open && iSlot <= kLastBuyableSlot) {
    PartOf<ProcessButtonConfirmPart>(*this).askpopupcheck(
        nullptr, Ask::OpenAccessorySlot, std::to_string(girlIndex) + "," + std::to_string(iSlot) + ",");
  } else if (iSlot > open) {
    PartOf<ProcessButtonMessagePart>(*this).MessageBox(false, "", Text("PB_TEXT_ACCESSORY_SLOT_OPEN_TITLE"),
                                                       Text("PB_TEXT_ACCESSORY_NOT_DIAOPEN"), "");
  } else if (iSlot >= 1) {
    // The entry is handed on as it stands, so an empty slot passes "0". The lower bound on the
    // slot keeps the index from going below zero.
    OpenAccessoryEquipPopup(list[static_cast<size_t>(iSlot - 1)], false, girlIndex);
  }
}

// Fills the lower list with the accessories nobody wears and makes that tab the current one.
// UpdateElementInventory fills the same grid with materials, so each of the two clears the other's
// rows first.
void ProcessButtonAccessoryPart::UpdateAccessoryInventory(int32_t girlIndex) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  if (screen == nullptr) return;
  SetLabelAt(screen, "InventoryNumber/InventoryNumb",
             std::to_string(PartOf<ProcessButtonContentPart>(*this).userintdata(playerinfo::ST_characterdata_int::AccessorySlotView)) + "/" +
                 std::to_string(SystemInt(Sys::AccessorySlotMax, SysCol::value1)));
  // The girl and the row indexes are kept in the part, describing the rows now in the grid. They
  // are reset together with the rows so that they do not describe an older list.
  accessoryGirlIndex = girlIndex;
  accessoryRowIndexes.clear();
  eng::Object* grid = FindAt(screen, "InventoryScrollView/Grid");
  DestroyRows(grid);
  ShowAt(screen, "BtnAccessory/BtnAccessoryOff", true);
  ShowAt(screen, "BtnMaterial/BtnMaterialOff", false);
  Click();
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  int32_t position = 0;
  for (const AccessorySortEntry& entry : GetAccessorySortList("0", 0)) {
    // The sorted list still holds what the selected girl wears, because the filter there lets her
    // own pieces through. Those are already visible in the slots above and are dropped here.
    if (FieldInt(entry.record, Acc::girlindex) > 0) continue;
    eng::Object* row = core.GetPrefabsBase("Accessory/AccessorySlot_Item", grid, false);
    if (row == nullptr) break;
    DrawAccessoryEntry(row, entry.record);
    ShowAt(row, "Lock", FieldInt(entry.record, Acc::Lock) == 1);
    // Each row's click carries the position it has in accessoryRowIndexes. The position advances
    // only for rows really made, so skipped records leave no gaps: the third visible row has
    // position 2.
    click.AddOnClickEvent(row, "OnClickOpenAccessoryEquip", girlIndex, FieldInt(entry.record, Acc::index), position);
    accessoryRowIndexes.push_back(FieldInt(entry.record, Acc::index));
    ++position;
  }
  RepositionGrid(screen, "InventoryScrollView/Grid");
}

// Lists one evolution material per grade with the amount owned, and leaves the grade-to-goods map
// behind in mapEvolutionGoodsID. The map and the row indexes are cleared before the screen check,
// so without a screen both end up empty.
void ProcessButtonAccessoryPart::UpdateElementInventory() {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*this).girlAccessoryMainObj.get();
  auto& goodsByGrade = mapEvolutionGoodsID;
  goodsByGrade.clear();
  accessoryRowIndexes.clear();
  if (screen == nullptr) return;
  eng::Object* grid = FindAt(screen, "InventoryScrollView/Grid");
  DestroyRows(grid);
  ShowAt(screen, "BtnAccessory/BtnAccessoryOff", false);
  ShowAt(screen, "BtnMaterial/BtnMaterialOff", true);
  Click();
  // Grades in the order they are first met; grade 1 always uses the enchant stone.
  std::vector<std::pair<int32_t, int32_t>> order = {{1, static_cast<int32_t>(playerinfo::goodsType::AccessoryEnchantStone)}};
  for (int32_t row = 1; row < GDM::AccessoryTemplate.Rows(); ++row) {
    const std::string_view goods = GDM::AccessoryTemplate(row, Tmpl::evolutiongoodsid);
    if (goods.empty()) continue;
    const int32_t grade = net::Int32Or(GDM::AccessoryTemplate(row, Tmpl::grade));
    // Only the first row with a material decides for its grade; later rows of that grade are
    // ignored. Because grade 1 is in the list from the start, the table cannot change its
    // material.
    if (std::none_of(order.begin(), order.end(), [&](const auto& e) { return e.first == grade; })) {
      order.emplace_back(grade, net::Int32Or(goods));
    }
  }
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  auto& content = PartOf<ProcessButtonContentPart>(*this);
  for (const auto& [grade, goods] : order) {
    goodsByGrade[grade] = goods;
    // Goes from goods id to table row to the linked number, which is the index of the player
    // counter holding the amount owned.
    const int32_t slot = net::Int32Or(GDM::goodstype(GDM::getgoodstypeindex(std::to_string(goods)), GDM::goodstype_::linkintdata));
    eng::Object* row = core.GetPrefabsBase("Accessory/AccessoryMaterial_Item", grid, false);
    if (row == nullptr) break;
    LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(
        std::to_string(goods), "1", FindAt(row, "ItemIcon"), FindAt(row, "ItemName"), nullptr, true,
        ProcessButtonCorePart::UI_STATE::none);
    // Written after the reward call, which was given an amount of "1"; the count label is then set
    // to the real balance.
    SetLabelAt(row, "ItemLevel", "");
    ShowAt(row, "ItemCount", true);
    SetLabelAt(row, "ItemCount", std::to_string(content.userintdata(static_cast<playerinfo::ST_characterdata_int>(slot))));
  }
  RepositionGrid(screen, "InventoryScrollView/Grid");
}

// Entry from elsewhere in the game: switches to the girls' screen, picks a girl and opens her
// state with the slots on top.
void ProcessButtonAccessoryPart::GoToAccessory() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::ResetGachaSale, "", "", "", false);
  PartOf<ProcessButtonSwitchPart>(*this).ChangeUI(ProcessButtonCorePart::UI_STATE::memorypieces, "");
  int32_t girl = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  // The girl selected last is reused only if the store-back flag asks for it. With girl 7
  // selected, the flag off and girl 3 first in the owned list, girl 3 is opened.
  if (girl == 0 || !PartOf<ProcessButtonStoreBackPart>(*this).gotoLast_Accessory) {
    // With no owned girl there is nobody to show.
    const auto& order = LivePart<GameManagerOwnedGirlsPart>()->MemoryData;
    girl = order.empty() ? 0 : net::Int32Or(order.front().second);
  }
  // Cleared before the early return, so the request to go back to the last girl serves once even
  // when no girl can be shown.
  PartOf<ProcessButtonStoreBackPart>(*this).gotoLast_Accessory = false;
  if (girl == 0) return;
  PartOf<ProcessButtonGirlStatePart>(*this).opengirlstate(girl, false);
  OpenGirlAccessoryInven(girl, false);
}

// Lets code that holds only the controller start this without knowing the accessory part.
void item_choices::GoToAccessory(ProcessButton& ui) { PartOf<ProcessButtonAccessoryPart>(ui).GoToAccessory(); }
