// The accessory enhancement popup: the list of accessories below the maximum level, the
// before and after cards, the stones and the rate, and its redraw in place after a reply.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/color.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using namespace accessory;
using Ask = ProcessButtonConfirmPart::eAskType;
using Sys = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;

// A list at or past this position starts scrolled, six entries a row.
constexpr int32_t kScrollFrom = 24;
// The scroll target is the row position / kPerRow - 3. Position 23 gives 3 - 3 = 0 and position 24
// gives 4 - 3 = 1, so kScrollFrom is the first position with a target past row 0; change the two
// constants together.
constexpr int32_t kPerRow = 6;

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// A null root or a missing grid is passed over quietly, so callers need no check of their own.
void Reposition(eng::Object* root, std::string_view path) {
  if (auto* grid = root != nullptr ? root->find<eng::ui::Grid>(path) : nullptr) grid->reposition();
}

// The name ties an entry to its position, counted from 0. A redraw finds entries by it and
// SelectEnchantAccessory marks the chosen one by it, so all three must build it here.
std::string EntryName(int32_t position) { return "AccessoryMaterial_Item" + std::to_string(position); }

}  // namespace

int32_t ProcessButtonAccessoryPart::AccessoryMaxLevel() {
  return net::Int32Or(GDM::systemdataTemplate(Sys::EquipAccessoryCount, SysCol::value2));
}

// With bUpdate false the popup is built from its prefab and the list chosen afresh; with true the
// live popup, its entries and the stored list are reused. iFirstIndex is an accessory index and
// iSelectItem a position in the list; 0 in either leaves the choice to this method.
void ProcessButtonAccessoryPart::OpenEnchantAccessory(int32_t iGirlID, int32_t iFirstIndex, int32_t iSelectItem,
                                                      bool bUpdate) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  auto& shown = PartOf<ProcessButtonAccessoryEnhancePart>(*this).listAccessoryEnchant;
  const int32_t max = AccessoryMaxLevel();
  if (!bUpdate) {
    if (eng::Object* old = screens.AccessoryEnchantObj.get()) old->destroy();
    screens.AccessoryEnchantObj = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryEnhance");
    // The stored list belongs to the previous popup; emptying it makes the filter below run again
    // for this girl.
    shown.clear();
    if (iFirstIndex == 0 && iSelectAccessory != 0) {
      const playerinfo::AccessoryRecord* selected = FindAccessory(iSelectAccessory);
      // The accessory selected on the inventory screen is taken over only below the maximum,
      // because one at the maximum gets no entry here and the cards would show something the list
      // lacks.
      if (selected != nullptr && FieldInt(*selected, Acc::enchant) < max) iFirstIndex = iSelectAccessory;
    }
  }
  eng::Object* popup = screens.AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  Click();
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(popup, "Close"), "DestroydisassembleAccessory");
  BackKeyManager::SetBackKeyAction(FindAt(popup, "Close"));
  eng::Object* grid = FindAt(popup, "InventoryScrollView/Grid");
  if (!bUpdate && grid != nullptr) {
    // Counting down keeps the indexes still to be visited valid if a destroyed child leaves the
    // grid at once.
    for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  }
  // A girlindex of 0 or less counts as not worn. With iGirlID 3, accessories with girlindex 0 or 3
  // pass and one with girlindex 5 is left out.
  const auto wornElsewhere = [iGirlID](const playerinfo::AccessoryRecord& a) {
    const int32_t girl = FieldInt(a, Acc::girlindex);
    return girl > 0 && girl != iGirlID;
  };
  // Accessory indexes are stored rather than records, so a redraw keeps the old order while the
  // loop below looks up the current record for each index.
  if (shown.empty()) {
    for (const AccessorySortEntry& e : GetAccessorySortList("0", 1)) {
      if (wornElsewhere(e.record) || (!bUpdate && FieldInt(e.record, Acc::enchant) >= max)) continue;
      shown.push_back(FieldInt(e.record, Acc::index));
    }
  }
  int32_t position = 0;
  for (const int32_t index : shown) {
    const playerinfo::AccessoryRecord* a = FindAccessory(index);
    // On a redraw an accessory that reached the maximum keeps its place.
    if (a == nullptr || wornElsewhere(*a) || (!bUpdate && FieldInt(*a, Acc::enchant) >= max)) continue;
    eng::Object* entry = nullptr;
    if (!bUpdate) {
      // A new entry gets its name from the position straight away; without it neither a later
      // redraw nor the selection mark could find it.
      entry = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessoryMaterial_Item", grid, false);
      if (entry != nullptr) entry->set_name(EntryName(position));
    } else if (grid != nullptr) {
      entry = grid->try_find(EntryName(position));
    }
    if (entry != nullptr) {
      ShowAt(entry, "Equip", FieldInt(*a, Acc::girlindex) == iGirlID);
      DrawAccessoryEntry(entry, *a);
      click.AddOnClickEvent(entry, "SelectEnchantAccessory", iGirlID, index, position);
    }
    // With no accessory asked for or taken over, the first one listed becomes the selection.
    if (iFirstIndex == 0 && position == 0) iFirstIndex = index;
    // Turns the chosen accessory into its position when the caller gave none: if iFirstIndex is 57
    // and 57 is the third entry, iSelectItem becomes 2. A position passed in by the caller is
    // kept.
    if (iFirstIndex != 0 && index == iFirstIndex && iSelectItem == 0) iSelectItem = position;
    // Counts just the accessories that passed the filter, so the entry names run on without gaps.
    ++position;
  }
  Reposition(popup, "InventoryScrollView/Grid");
  // Still 0 here means that no accessory was given and the list came out empty. The popup is
  // closed and the player is asked about going to the gacha store instead.
  if (iFirstIndex == 0) {
    popup->destroy();
    PartOf<ProcessButtonConfirmPart>(*this).askpopup(
        nullptr, Ask::goToGachaStore, "PB_TEXT_ACCESSORY_ENCHANT_TITLE,SVR_TEXT_ACCESSORY_ENCHANT_NOT", false, 0.0f);
    return;
  }
  // Has to follow the loop, since the selection mark is matched against the entry names set there.
  SelectEnchantAccessory(iGirlID, iFirstIndex, iSelectItem);
  // Position 30 is in row 5 and scrolls to row 2, which leaves rows above the selected one in
  // view. The cell height comes from the grid, or is 0 without one.
  if (iSelectItem >= kScrollFrom) {
    auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr;
    PartOf<ProcessButtonHelpersPart>(*this).MoveScroll(FindAt(popup, "InventoryScrollView"), true, 0,
                                                       iSelectItem / kPerRow - 3, 5.0f, true,
                                                       cells != nullptr ? cells->cell_height() : 0.0f, 0.0f);
  }
}

// iAccessoryIndex picks the record to show and iSelectCount the entry to mark; the two must
// describe the same accessory. If the popup or the accessory is gone, nothing is changed.
void ProcessButtonAccessoryPart::SelectEnchantAccessory(int32_t iGirlID, int32_t iAccessoryIndex, int32_t iSelectCount) {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  const playerinfo::AccessoryRecord* a = FindAccessory(iAccessoryIndex);
  if (popup == nullptr || a == nullptr) return;
  if (eng::Object* grid = FindAt(popup, "InventoryScrollView/Grid")) {
    for (size_t i = 0; i < grid->child_count(); ++i) {
      // Entries that do not match are switched off in the same pass, which removes the mark of the
      // previous selection.
      ShowAt(grid->child(i), "Select", grid->child(i)->name() == EntryName(iSelectCount));
    }
  }
  const int32_t id = FieldInt(*a, Acc::id);
  const int32_t enchant = FieldInt(*a, Acc::enchant);
  SetAccessoryEnchantInfo(FindAt(popup, "ItemBefore"), id, enchant, false, false);
  // At the maximum level enchant + 1 is one too high; SetAccessoryEnchantInfo caps it, so both
  // cards then show the same level and the second one stays uncoloured.
  SetAccessoryEnchantInfo(FindAt(popup, "ItemAfter"), id, enchant + 1, true, false);

  const std::string stone = std::to_string(static_cast<int32_t>(playerinfo::goodsType::AccessoryEnchantStone));
  const int64_t need = net::Int64Or(GDM::AccessoryTemplate(id, Tmpl::enchantval));
  // The goods type row of the stone names the slot of the player's integer data that holds the
  // stone count, so the count is found through the table and not through a fixed slot.
  const int32_t slot = net::Int32Or(GDM::goodstype(GDM::getgoodstypeindex(stone), GDM::goodstype_::linkintdata));
  const int64_t have =
      PartOf<ProcessButtonContentPart>(*this).userintdata(static_cast<playerinfo::ST_characterdata_int>(slot));
  // A short count is shown in red: with 3 stones held and 5 needed the label reads
  // "[FF0000]3[-]/5", with 8 held it reads "8/5".
  const std::string haveText = have < need ? "[FF0000]" + std::to_string(have) + "[-]" : std::to_string(have);
  SetLabelAt(popup, "MaterialCount", haveText + "/" + std::to_string(need));
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(stone, "1", FindAt(popup, "IconMaterial"),
                                                                 FindAt(popup, "IconMaterial/IconNumb"), nullptr,
                                                                 true, ProcessButtonCorePart::UI_STATE::none);
  // The table holds hundredths of a percent, so 1250 becomes 12.5 and is shown as "12.5%". An
  // unreadable value counts as 0.
  const double rate = net::ReadDouble(GDM::AccessoryTemplate(id, Tmpl::enchantrate)).value_or(0.0) / 100.0;
  SetLabelAt(popup, "EnhancePercent/EnhancePercentText", fmt::format("{}%", rate));
  eng::Object* enhance = FindAt(popup, "BtnEnhance");
  // The same button serves every selection. Clearing it first drops the handler bound to the
  // accessory selected before, so a press acts on the one now shown.
  if (auto* button = enhance != nullptr ? enhance->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(enhance, "OnClickAccessoryEnchant", iGirlID, iAccessoryIndex,
                                                        iSelectCount);
}

// Sends no request itself. The numbers travel through the confirm dialog as one string, such as
// "3,57,2" for girl 3, accessory 57 and position 2, so their order matters to whatever reads the
// answer.
void ProcessButtonAccessoryPart::OnClickAccessoryEnchant(int32_t iGirlID, int32_t iAccessoryIndex, int32_t iSelectCount) {
  PartOf<ProcessButtonConfirmPart>(*this).askpopup(
      nullptr, Ask::AccessoryEnchant,
      std::to_string(iGirlID) + "," + std::to_string(iAccessoryIndex) + "," + std::to_string(iSelectCount), true, 0.2f);
}

// Fills one card from a template id and a level, not from an owned record, which lets the after
// card show a level the accessory does not have yet.
void ProcessButtonAccessoryPart::SetAccessoryEnchantInfo(eng::Object* obj, int32_t iAccessoryID, int32_t iEnchantLevel,
                                                         bool bNext, bool bEvolution) {
  if (obj == nullptr) return;
  const int32_t max = AccessoryMaxLevel();
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(AccessoryGoods(), std::to_string(iAccessoryID),
                                                                 FindAt(obj, "itemsprite"), FindAt(obj, "ItemName"),
                                                                 nullptr, false, ProcessButtonCorePart::UI_STATE::none);
  const int32_t level = std::min(iEnchantLevel, max);
  eng::Object* grid = FindAt(obj, "SkillScrollView/Grid");
  if (grid != nullptr) {
    // The card is filled again on each selection, so the passive rows of the previous accessory
    // have to go first.
    for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  }
  std::string skills;
  for (Tmpl col : kStatusSkills) {
    const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(iAccessoryID, col));
    // Builds the list that GetSkillStatUpRate takes, one "skill_level*" per skill: skills 101 and
    // 102 at level 3 give "101_3*102_3*". Columns without a skill add nothing.
    if (skill > 0) skills += std::to_string(skill) + "_" + std::to_string(level) + "*";
  }
  for (const auto& [col, descCol] : kEffectSkills) {
    const int32_t skill = net::Int32Or(GDM::AccessoryTemplate(iAccessoryID, col));
    if (skill <= 0) continue;
    eng::Object* row = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessoryAddPassive_Item", grid, false);
    if (row == nullptr) break;
    SetLabelAt(row, "PassiveName", GDM::GetAccessoryTemplateTextData(iAccessoryID, static_cast<int32_t>(descCol)));
    const int32_t addtype = net::Int32Or(GDM::girlskilltemplate(skill, GDM::girlskilltemplate_::addtype));
    // The second argument is a fixed 1 and not the card's level, so the passive rows read the same
    // on both cards.
    int32_t value = playerinfo::GetSkillValue(skill, 1);
    std::string unit = "%";
    // Add type 1 is stored in hundredths of a percent, and the integer division drops the
    // fraction: 1250 gives 12.
    if (addtype == 1) value /= 100;
    if (addtype == 2) unit = Text("PB_TEXT_ROUND");
    SetLabelAt(row, "PassiveScore", "+" + Util::FormatN0(Util::GetItemStatRate(value, 1, 2000)) + unit);
  }
  Reposition(obj, "SkillScrollView/Grid");
  double rich = 0, manner = 0, sexy = 0;
  playerinfo::GetSkillStatUpRate(skills, rich, manner, sexy);
  // Green marks a level that can really be reached. The default colour is set explicitly in the
  // other case, because the label may still be green from an earlier selection.
  const eng::ui::Color colour = bNext && iEnchantLevel <= max ? *eng::ui::Color::from_hex("00ff00") : eng::ui::Color{};
  for (const auto& [path, value] : {std::pair{"Weathy/WeathyText", rich}, std::pair{"Sense/SenseText", manner},
                                    std::pair{"Ganzi/GanziText", sexy}}) {
    SetLabelAt(obj, path, "+ " + Util::FormatN0(value) + " %");
    if (auto* label = obj->try_find<eng::ui::Label>(path)) label->set_color(colour);
  }
  // Level 1 and below leave the label empty; level 3 shows "+3".
  const bool showLevel = bEvolution ? level > 1 : level >= 2;
  SetLabelAt(obj, "ItemLevel", showLevel ? "+" + std::to_string(level) : "");
}

// Closes both the disassemble and the enhancement popup, whichever is open, and resets the state
// they leave behind.
void ProcessButtonAccessoryPart::DestroydisassembleAccessory() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  auto& enhance = PartOf<ProcessButtonAccessoryEnhancePart>(*this);
  if (eng::Object* o = screens.AccessoryDisassembleObj.get()) o->destroy();
  if (eng::Object* o = screens.AccessoryEnchantObj.get()) {
    enhance.listAccessoryEnchant.clear();
    o->destroy();
  }
  // If the girl's accessory screen is still there, the back key returns to its Close button, which
  // the popup had replaced, and its inventory is reopened for the selected girl.
  if (eng::Object* slots = screens.girlAccessoryMainObj.get()) {
    BackKeyManager::SetBackKeyAction(FindAt(slots, "Close"));
    OpenGirlAccessoryInven(item_choices::g_iSelectGirlIndex(ControllerOf(*this)), false);
  }
  // The resets run even when no popup was open, so totals and picks do not carry over into the
  // next opening.
  enhance.LastGradeType = "0";
  items.AccessoryDisassembleTotalPrice = 0;
  AccessoryDisassembleTotalValue = 0;
  items.SeletedDisassembleAccessory.clear();
  items.ShowingDisassembleAccessory.clear();
}
