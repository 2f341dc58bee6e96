// The accessory disassembly popup: four tabs of accessories, picking one by one or all, the
// picked list with its stone and price totals, and the request for all of them.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_enhance_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using namespace accessory;
using Ask = ProcessButtonConfirmPart::eAskType;

// Tab objects and their codes: grade 4, grade 5, every grade, the kinds marked not to act.
constexpr std::array<std::pair<const char*, const char*>, 4> kTabs = {{{"Price/BtnDisassemble1", "4"},
                                                                       {"Price/BtnDisassemble2", "5"},
                                                                       {"Price/BtnDisassemble3", "0"},
                                                                       {"Price/BtnDisassemble4", "3"}}};
// Kinds above this subgrade are never offered.
constexpr int32_t kMaxSubgrade = 6;

// The goods code of the enchant stone as text, used for both the name and the icon of the material
// shown.
std::string StoneGoods() { return std::to_string(static_cast<int32_t>(playerinfo::goodsType::AccessoryEnchantStone)); }

// Finds the tab object to tick for a code. A code without a tab ticks the every-grade tab, while
// the list still filters by the code itself: "6" ticks BtnDisassemble3 but lists grade 6.
const char* TabOf(const std::string& code) {
  for (const auto& [path, tab] : kTabs) {
    if (code == tab) return path;
  }
  return "Price/BtnDisassemble3";
}

// Whether the kind belongs on the tab.
bool OnTab(int32_t id, const std::string& code) {
  // "3" is not a grade here: it selects by the `isnotaction` mark, so a grade 5 kind with that
  // mark is on both tab "3" and tab "5".
  if (code == "3") return GDM::AccessoryTemplate(id, Tmpl::isnotaction) == "1";
  return code == "0" || GDM::AccessoryTemplate(id, Tmpl::grade) == code;
}

// Draws the level, icon and name shared by the offered list and the picked list.
void DrawEntry(eng::Object* entry, const playerinfo::AccessoryRecord& a) {
  SetLabelAt(entry, "ItemLevel", "+" + std::to_string(FieldInt(a, Acc::enchant)));
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(AccessoryGoods(), std::string(a[Acc::id]),
                                                                 FindAt(entry, "ItemIcon"), FindAt(entry, "ItemName"),
                                                                 nullptr, false, ProcessButtonCorePart::UI_STATE::none);
}

void Reposition(eng::Object* grid) {
  if (auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) cells->reposition();
}

std::string Grouped(int64_t value) { return Util::FormatN0(static_cast<double>(value)); }

}  // namespace

// Switches from the popup held in `AccessoryEnchantObj` to disassembly, dropping the materials
// chosen there, and opens on the every-grade tab.
void ProcessButtonAccessoryDisassemblePart::GoToAccessoryDisassemble() {
  if (eng::Object* o = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get()) {
    PartOf<ProcessButtonAccessoryEnhancePart>(*this).listAccessoryEnchant.clear();
    o->destroy();
  }
  PartOf<ProcessButtonAccessoryPart>(*this).disassembleAccessory("0", false);
}

// Opens a fresh popup with nothing picked. The handlers are bound once here; the list itself is
// filled by `UpdateDisassembleAccessory`, which also runs on each tab press.
void ProcessButtonAccessoryPart::disassembleAccessory(std::string gradeTab, bool clear) {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  if (eng::Object* old = screens.AccessoryDisassembleObj.get()) old->destroy();
  // With the accessory window open behind the popup, its inventory is redrawn as well.
  if (screens.girlAccessoryMainObj.get() != nullptr) UpdateAccessoryInventory(accessoryGirlIndex);
  items.SeletedDisassembleAccessory.clear();
  SelectAllFlag = false;
  items.AccessoryDisassembleTotalPrice = 0;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryDisassemble");
  screens.AccessoryDisassembleObj = popup;
  // The picks are already reset by now, so a failed load leaves no old selection behind.
  if (popup == nullptr) return;
  auto& content = PartOf<ProcessButtonContentPart>(*this);
  SetLabelAt(popup, "BtnSelectAll/Label", Text("PB_TEXT_SELECTALL"));
  SetLabelAt(popup, "IconMaterial/IconNumb", content.rewardtypegoods(StoneGoods()) + " +0");
  SetSpriteAt(popup, "IconMaterial", content.rewardtypename(StoneGoods()));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(popup, "Close"), "DestroydisassembleAccessory");
  BackKeyManager::SetBackKeyAction(FindAt(popup, "Close"));
  ShowAt(popup, "Rule", false);
  ShowAt(popup, "SelectScroll/NoItem", false);
  for (const auto& [path, code] : kTabs) {
    ShowAt(popup, std::string(path) + "/CheckOn", false);
    // Each tab passes its own object, to be ticked, and its code. `clear` is false, so pressing
    // the tab already shown keeps the picks.
    click.AddOnClickEvent(FindAt(popup, std::string(path) + "/CheckBG"), "UpdateDisassembleAccessory",
                          eng::ui::ObjectRef(FindAt(popup, path)), std::string(code), false);
  }
  click.AddOnClickEvent(FindAt(popup, "BtnSelectAll"), "SelectAllAccessory");
  click.AddOnClickEvent(FindAt(popup, "BtnDisassemble"), "SendSelectAccessoryDisassemble");
  // An empty tab code means every grade.
  if (gradeTab.empty()) gradeTab = "0";
  UpdateDisassembleAccessory(eng::ui::ObjectRef(FindAt(popup, TabOf(gradeTab))), gradeTab, clear);
}

// Returns sorted copies of the accessories that are unworn or worn by the shown girl. Locks and
// subgrade limits are not checked here; the caller filters those.
std::vector<playerinfo::AccessoryRecord> ProcessButtonAccessoryPart::GetAccessorySortDict(
    const std::string& grade) const {
  const int32_t girl = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  // The shown girl's first, then grade, level (from 2), subgrade and index, largest first;
  // a tuple, so no field spills into the next one's weight.
  using Key = std::tuple<bool, int32_t, int32_t, int32_t, int32_t>;
  std::vector<std::pair<Key, playerinfo::AccessoryRecord>> keyed;
  for (const auto& [index, record] : Player()->inventory_Accessory) {
    const int32_t wearer = FieldInt(record, Acc::girlindex);
    // A wearer of 0 or less means unworn; what another girl wears is left out.
    if (wearer > 0 && wearer != girl) continue;
    const int32_t id = FieldInt(record, Acc::id);
    if (grade != "0" && !OnTab(id, grade)) continue;
    const int32_t level = FieldInt(record, Acc::enchant);
    // Levels 0 and 1 both count as 0, so they tie and subgrade decides. Unworn, grade 5, level 1,
    // subgrade 3, index 40 gives {false, 5, 0, 3, 40}, which comes ahead of {false, 5, 0, 2, 90}.
    // A grade 4 accessory at level 12 still comes after both, since grade is compared before
    // level.
    keyed.push_back({{wearer > 0, net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::grade)), level >= 2 ? level : 0,
                      net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::subgrade)), FieldInt(record, Acc::index)},
                     record});
  }
  // Greater-than on the whole tuple puts `true` before `false`, so worn accessories lead.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<playerinfo::AccessoryRecord> out;
  out.reserve(keyed.size());
  for (auto& [key, record] : keyed) out.push_back(std::move(record));
  return out;
}

// Shows one tab: settles whether the picks survive, rebuilds the offered list, then has the picked
// list and totals rebuilt. `Obj` is the tab's object, which gets the tick.
void ProcessButtonAccessoryPart::UpdateDisassembleAccessory(eng::ui::ObjectRef Obj, std::string GradeType, bool clear) {
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryDisassembleObj.get();
  if (popup == nullptr) return;
  items.ShowingDisassembleAccessory.clear();
  // Picks belong to one tab: moving to another drops them, and `clear` forces that on the same
  // tab. Otherwise they are kept and marked again below.
  if (GradeType != PartOf<ProcessButtonAccessoryEnhancePart>(*this).LastGradeType || clear) {
    items.SeletedDisassembleAccessory.clear();
    SelectAllFlag = false;
    items.AccessoryDisassembleTotalPrice = 0;
  }
  // Stored only after the comparison above, which needs the previous tab.
  PartOf<ProcessButtonAccessoryEnhancePart>(*this).LastGradeType = GradeType;
  // Unticks every tab first, so that only the one in `Obj` ends up ticked.
  for (const auto& [path, code] : kTabs) ShowAt(popup, std::string(path) + "/CheckOn", false);
  ShowAt(popup, "SelectScroll/NoItem", false);
  SetLabelAt(popup, "BtnSelectAll/Label", Text("PB_TEXT_SELECTALL"));
  ShowAt(Obj.get(), "CheckOn", true);
  if (auto* scroll = popup->try_find<eng::ui::ScrollView>("SelectScroll")) scroll->set_drag_amount({0, 0});
  eng::Object* grid = FindAt(popup, "SelectScroll/Grid");
  if (grid != nullptr) {
    for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
  }
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  const auto& picked = items.SeletedDisassembleAccessory;
  int32_t position = 0;
  for (const playerinfo::AccessoryRecord& a : GetAccessorySortDict(GradeType)) {
    const int32_t id = FieldInt(a, Acc::id);
    // Locked accessories are never offered, so select-all cannot reach them either.
    if (FieldInt(a, Acc::Lock) == 1 || net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::subgrade)) > kMaxSubgrade ||
        !OnTab(id, GradeType)) {
      continue;
    }
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessorySlot_Item", grid, false);
    if (entry == nullptr) break;
    const int32_t index = FieldInt(a, Acc::index);
    DrawEntry(entry, a);
    ShowAt(entry, "Select", std::find(picked.begin(), picked.end(), index) != picked.end());
    // The test for a girl above 0 is needed because unworn accessories hold 0 too: with no girl
    // chosen, they would all match and be marked as equipped.
    if (FieldInt(a, Acc::girlindex) == item_choices::g_iSelectGirlIndex(ControllerOf(*this)) &&
        item_choices::g_iSelectGirlIndex(ControllerOf(*this)) > 0) {
      ShowAt(entry, "Equip", true);
    } else {
      // Only unequipped entries go into this list, which is what select-all works on. An equipped
      // one can still be picked by pressing it.
      items.ShowingDisassembleAccessory.push_back(index);
    }
    // `position` grows only when an entry is created, not for skipped accessories, because the
    // click handler uses it as the entry's child number in the grid.
    click.AddOnClickEvent(entry, "OnClickSelectAccessoryToDisassemble", index, position);
    ++position;
  }
  Reposition(grid);
  if (position == 0) {
    ShowAt(popup, "SelectScroll/NoItem", true);
    std::string kind;
    if (GradeType != "0") {
      auto* label = Obj.get() != nullptr ? Obj.get()->try_find<eng::ui::Label>("ItemKind") : nullptr;
      kind = label != nullptr ? label->text() : "";
      // Spaces inside the tab's label are removed and one is added at the end to part it from the
      // message: "A B" becomes "AB ". On the every-grade tab the inserted text stays empty.
      kind.erase(std::remove(kind.begin(), kind.end(), ' '), kind.end());
      kind += " ";
    }
    SetLabelAt(popup, "SelectScroll/NoItem", fmt::format(fmt::runtime(Text("PB_TEXT_NOACCESSORYDISASSEMBLE")), kind));
  }
  // The empty index asks for a full rebuild, so picks that were kept or dropped above show
  // correctly in the list and totals.
  UpdateDisassembleAccessorySelectList("", false);
}

// Toggles one accessory. `AccessoryIndex` identifies it in the inventory, while `iSelectIndex` is
// merely where its entry sits in the grid, used to switch the mark.
void ProcessButtonAccessoryPart::OnClickSelectAccessoryToDisassemble(int32_t AccessoryIndex, int32_t iSelectIndex) {
  auto& picked = PartOf<ProcessButtonAccessoryDisassemblePart>(*this).SeletedDisassembleAccessory;
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryDisassembleObj.get();
  eng::Object* grid = popup != nullptr ? popup->try_find("SelectScroll/Grid") : nullptr;
  // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
  if (grid == nullptr || iSelectIndex < 0 || static_cast<size_t>(iSelectIndex) >= grid->child_count()) return;
  eng::Object* entry = grid->child(static_cast<size_t>(iSelectIndex));
  const auto it = std::find(picked.begin(), picked.end(), AccessoryIndex);
  if (it != picked.end()) {
    picked.erase(it);
    ShowAt(entry, "Select", false);
    // Takes just this accessory off the picked list and subtracts its share of the totals, without
    // a full rebuild.
    UpdateDisassembleAccessorySelectList(std::to_string(AccessoryIndex), true);
    // With the flag down, the next press of select-all picks everything again instead of clearing
    // the picks.
    SelectAllFlag = false;
    return;
  }
  picked.push_back(AccessoryIndex);
  ShowAt(entry, "Select", true);
  UpdateDisassembleAccessorySelectList(std::to_string(AccessoryIndex), false);
}

// Flips between picking all offered accessories and dropping them. Marks in the grid and the
// stored picks are changed separately, and both passes leave equipped accessories alone, so one
// picked by hand stays picked.
void ProcessButtonAccessoryPart::SelectAllAccessory() {
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryDisassembleObj.get();
  if (popup == nullptr) return;
  SelectAllFlag = !SelectAllFlag;
  if (eng::Object* grid = FindAt(popup, "SelectScroll/Grid")) {
    for (size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object* equip = grid->child(i)->try_find("Equip");
      // An entry without an Equip child, or with it hidden, counts as unequipped.
      if (equip == nullptr || !equip->active_self()) ShowAt(grid->child(i), "Select", SelectAllFlag);
    }
  }
  SetLabelAt(popup, "BtnSelectAll/Label", Text(SelectAllFlag ? "PB_TEXT_UNSELECT" : "PB_TEXT_SELECTALL"));
  auto& picked = items.SeletedDisassembleAccessory;
  for (const int32_t index : items.ShowingDisassembleAccessory) {
    const auto it = std::find(picked.begin(), picked.end(), index);
    // Accessories already picked are skipped, as a second copy would be counted twice in the
    // totals.
    if (SelectAllFlag && it == picked.end()) picked.push_back(index);
    if (!SelectAllFlag && it != picked.end()) picked.erase(it);
  }
  UpdateDisassembleAccessorySelectList("", false);
}

// Keeps the picked list and both totals in step with the picks. An empty `JustOneIndex` rebuilds
// everything from `SeletedDisassembleAccessory`; an index adds that one accessory, or removes it
// when `removeflag` is set. Callers change the picks first, since this method only reads them.
void ProcessButtonAccessoryPart::UpdateDisassembleAccessorySelectList(std::string JustOneIndex, bool removeflag) {
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryDisassembleObj.get();
  if (popup == nullptr) return;
  const int32_t girl = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  // Only accessories that could be listed count: not worn, or worn by the shown girl.
  const auto find = [girl](const std::string& index) -> const playerinfo::AccessoryRecord* {
    // Text that is no number gives null, just like an accessory missing from the inventory, and
    // adds nothing to list or totals.
    const std::optional<int32_t> key = net::ReadInt32(index);
    const playerinfo::AccessoryRecord* a = key ? FindAccessory(*key) : nullptr;
    if (a == nullptr) return nullptr;
    const int32_t wearer = FieldInt(*a, Acc::girlindex);
    return wearer > 0 && wearer != girl ? nullptr : a;
  };
  const auto value = [](const playerinfo::AccessoryRecord& a, Tmpl col) {
    return net::Int64Or(GDM::AccessoryTemplate(FieldInt(a, Acc::id), col));
  };
  eng::Object* grid = FindAt(popup, "ItemScroll/Grid");
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  const auto add = [&](const std::string& index, const playerinfo::AccessoryRecord& a) {
    // The totals grow before the entry is made, so they include the accessory even if its entry
    // cannot be created.
    AccessoryDisassembleTotalValue += value(a, Tmpl::decompositionval);
    items.AccessoryDisassembleTotalPrice += value(a, Tmpl::decompositionprice);
    eng::Object* entry = core.GetPrefabsBase("Accessory/AccessorySlot_Item", grid, false);
    if (entry == nullptr) return;
    // The index serves as the entry's name, which is how the removal below finds it.
    entry->set_name(index);
    DrawEntry(entry, a);
    // Placed after joining the grid, because the position is worked out from a child count that
    // includes this entry.
    entry->set_position(getGridNextPosition(grid));
  };
  if (JustOneIndex.empty()) {
    // Both totals restart at 0, as `add` counts each pick again.
    AccessoryDisassembleTotalValue = 0;
    items.AccessoryDisassembleTotalPrice = 0;
    if (grid != nullptr) {
      for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
    }
    for (const int32_t index : items.SeletedDisassembleAccessory) {
      if (const playerinfo::AccessoryRecord* a = find(std::to_string(index))) {
        add(std::to_string(index), *a);
        Reposition(grid);
      }
    }
  } else if (const playerinfo::AccessoryRecord* a = find(JustOneIndex)) {
    // Removal subtracts the same two template columns that adding put in: with totals of 30 stones
    // and 900, taking out an accessory worth 10 and 300 leaves 20 and 600.
    if (removeflag) {
      for (size_t i = grid != nullptr ? grid->child_count() : 0; i-- > 0;) {
        if (grid->child(i)->name() == JustOneIndex) grid->child(i)->destroy();
      }
      AccessoryDisassembleTotalValue -= value(*a, Tmpl::decompositionval);
      items.AccessoryDisassembleTotalPrice -= value(*a, Tmpl::decompositionprice);
      // Closes the gap left by the removed entry.
      Reposition(grid);
    } else {
      add(JustOneIndex, *a);
    }
  }
  if (items.SeletedDisassembleAccessory.size() == items.ShowingDisassembleAccessory.size()) {
    SelectAllFlag = true;
    SetLabelAt(popup, "BtnSelectAll/Label", Text("PB_TEXT_UNSELECT"));
  }
  SetLabelAt(popup, "Price/PriceValue", Grouped(items.AccessoryDisassembleTotalPrice));
  SetLabelAt(popup, "IconMaterial/IconNumb",
             "[FFB700]" + PartOf<ProcessButtonContentPart>(*this).rewardtypegoods(StoneGoods()) + " +" +
                 Grouped(AccessoryDisassembleTotalValue));
}

// The place of the grid's last child, filling rows left to right and then downwards. A null grid,
// one without a Grid component or one without children gives the origin.
eng::Vec3 ProcessButtonAccessoryPart::getGridNextPosition(eng::Object* grid) {
  const auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr;
  if (cells == nullptr || grid->child_count() == 0) return {};
  // Zero-based number of the last child. With 8 children, 5 per line and cells of 100 by 90, n is
  // 7: column 7 % 5 = 2 and row 7 / 5 = 1, so the result is (200, -90, 0).
  const int64_t n = static_cast<int64_t>(grid->child_count()) - 1;
  const int64_t c = cells->max_per_line();
  const float w = cells->cell_width();
  const float h = cells->cell_height();
  // No limit per line means a single row, and returning here also avoids dividing by zero; 8
  // children of width 100 give (700, 0, 0).
  if (c == 0) return {static_cast<float>(n) * w, 0, 0};
  return {static_cast<float>(n % c) * w, -static_cast<float>(n / c) * h, 0};
}

// Checks the selection and the price, then opens the confirmation; nothing is sent from here.
void ProcessButtonAccessoryPart::SendSelectAccessoryDisassemble() {
  auto& items = PartOf<ProcessButtonAccessoryDisassemblePart>(*this);
  if (items.SeletedDisassembleAccessory.empty()) {
    return PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE",
                                                                      "PB_TEXT_ACCESSORY_DISASSEMBLE_NOSELETE", "main");
  }
  auto& confirm = PartOf<ProcessButtonConfirmPart>(*this);
  const int64_t cash = PartOf<ProcessButtonContentPart>(*this).userintdata(playerinfo::ST_characterdata_int::cash);
  // Cash equal to the price is enough. With 500 cash a price of 500 goes on to the confirmation,
  // while 501 leads to the charge question.
  if (cash < items.AccessoryDisassembleTotalPrice) {
    return confirm.askpopup(nullptr, Ask::gocharge, "2,PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE,SVR_TEXT_GOTOCASHCHARGE",
                            true, 0.2f);
  }
  confirm.askpopup(nullptr, Ask::AccessoryDisassemble, "", true, 0.2f);
}
