// The accessory evolution popup: the accessory view (kinds at the maximum level turned into
// their next kind) and the element-material view (one grade's material into the next's).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/items/accessory_common.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_accessory_enhance_part.h"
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
using Sys = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;

// A text key, not display text. It goes to MessageBox_TextKey as the title, and askpopup gets it
// joined to a message key by a comma, so a key must not contain a comma itself.
constexpr const char* kTitle = "PB_TEXT_ACCESSORY_EVOLUTION_TITLE";
constexpr const char* kElementTitle = "PB_TEXT_ACCESSORY_ELEMENT_TITLE";

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// The needs below are read from the system table on each call and not kept, so the list, the
// selected entry and the check on click all work from the same cells.
int64_t SystemInt(Sys row, SysCol column) { return net::Int64Or(GDM::systemdataTemplate(row, column)); }
// Accessories one evolution takes, and the material it takes.
int32_t NeededCount() { return static_cast<int32_t>(SystemInt(Sys::EquipAccessoryCount, SysCol::value3)); }
int64_t MaterialNeed() { return SystemInt(Sys::AccessoryEvolution, SysCol::value1); }
// Material one element exchange takes.
int64_t ElementNeed() { return SystemInt(Sys::EquipAccessoryCount, SysCol::value4); }

// Goes from the last child to the first, so the indexes still to be visited stay valid even if
// destroy() takes a child out of the list at once. A null grid is ignored.
void EmptyGrid(eng::Object* grid) {
  if (grid == nullptr) return;
  for (size_t i = grid->child_count(); i-- > 0;) grid->child(i)->destroy();
}
// Call after the entries are added. A null object, or one without a Grid component, is left alone.
void Reposition(eng::Object* grid) {
  if (auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) cells->reposition();
}
// Used before a button is bound again for a new selection, so that the handlers of the earlier
// selection, with their old arguments, do not run as well.
void ClearClicks(eng::Object* o) {
  if (auto* button = o != nullptr ? o->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}
// Shows "Select" on the entry at the position only.
void MarkSelected(eng::Object* grid, int32_t position) {
  if (grid == nullptr) return;
  for (size_t i = 0; i < grid->child_count(); ++i)
    ShowAt(grid->child(i), "Select", static_cast<int32_t>(i) == position);
}
// Red("5") gives "[FF0000]5[-]". The closing mark ends the colour, so text added after it, such as
// "/10", keeps the label's own colour.
std::string Red(const std::string& text) { return "[FF0000]" + text + "[-]"; }

// Draws a goods number with the fixed second argument "1". Accessories do not go through here:
// their entries pass AccessoryGoods() and the accessory id to the same reward call.
void DrawGoods(int32_t goods, eng::Object* icon, eng::Object* name) {
  LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(std::to_string(goods), "1", icon, name, nullptr,
                                                                       true, ProcessButtonCorePart::UI_STATE::none);
}

// A kind qualifies when the template names a next accessory and its isnotaction value is below 1.
// Both must hold, since the After side is drawn from the next id.
bool Evolvable(int32_t id) {
  return !GDM::AccessoryTemplate(id, Tmpl::nextaccessoryid).empty() &&
         net::Int32Or(GDM::AccessoryTemplate(id, Tmpl::isnotaction)) < 1;
}

}  // namespace

// Builds a fresh popup and then fills it through ChangeEvolutionAccessory. The popup must be
// stored in AccessoryEnchantObj before that call, because the view methods find it there and
// return at once when it is null.
void ProcessButtonAccessoryPart::OpenEvolutionAccessoryAll() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.AccessoryEnchantObj.get()) old->destroy();
  PartOf<ProcessButtonAccessoryEnhancePart>(*this).listAccessoryEnchant.clear();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryEvolution");
  screens.AccessoryEnchantObj = popup;
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  // The two tab buttons are bound here, once for each popup, and not in ChangeEvolutionAccessory,
  // which runs again on the same popup after every successful evolution.
  click.AddOnClickEvent(FindAt(popup, "BtnAccessory"), "ChangeEvolutionAccessory");
  click.AddOnClickEvent(FindAt(popup, "BtnEvolutionMaterial"), "ChangeEvolutionElement");
  ChangeEvolutionAccessory();
}

// Rebuilds the accessory view from nothing: it groups the sorted inventory by id into
// evolutionCount, evolutionLevel and evolutionIndexes, draws one entry for each kind, and selects
// the first. The three maps stay filled afterwards, as SelectEvolutionAccessory and
// OnClickAccessoryEvolution read them, so they must be cleared here or the counts would add up
// over rebuilds.
void ProcessButtonAccessoryPart::ChangeEvolutionAccessory() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  const int32_t girl = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  click.AddOnClickEvent(FindAt(popup, "Close"), "DestroydisassembleAccessory");
  BackKeyManager::SetBackKeyAction(FindAt(popup, "Close"));
  evolutionCount.clear();
  evolutionLevel.clear();
  evolutionIndexes.clear();
  ShowAt(popup, "AccessoryEvolution", true);
  eng::Object* grid = FindAt(popup, "InventoryScrollView/Grid");
  EmptyGrid(grid);
  Click();

  const int32_t max = AccessoryMaxLevel();
  std::vector<int32_t> metOrder;  // ids in the order first met
  for (const AccessorySortEntry& e : GetAccessorySortList("0", 0)) {
    const int32_t id = FieldInt(e.record, Acc::id);
    // Locked accessories are passed over before any counting, so they neither add to a kind's
    // count nor get the kind listed.
    if (FieldInt(e.record, Acc::Lock) == 1 || !Evolvable(id)) continue;
    const int32_t level = FieldInt(e.record, Acc::enchant);
    // Must be worked out before the increment below, which creates the key. With a maximum of 10,
    // levels met as 10, 10, 7 give a count of 2 and level 10; a lone 7 gives a count of 1 and
    // level 7.
    const bool first = !evolutionCount.contains(id);
    // The first one met always counts, so a kind below the maximum is still listed.
    if (!first && level < max) continue;
    if (first) metOrder.push_back(id);
    ++evolutionCount[id];
    // Holds the level of the last one counted, which is what the entry's label and the Before side
    // show.
    evolutionLevel[id] = level;
    evolutionIndexes[id].push_back(FieldInt(e.record, Acc::index));
  }
  // Kinds with the most copies come first, and the stable sort keeps ties in the order first met:
  // counts A 1, B 3, C 3 give B, C, A.
  std::stable_sort(metOrder.begin(), metOrder.end(),
                   [this](int32_t a, int32_t b) { return evolutionCount[a] > evolutionCount[b]; });

  const int32_t need = NeededCount();
  int32_t position = 0;
  for (const int32_t id : metOrder) {
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessoryMaterial_Item", grid, false);
    if (entry == nullptr) break;
    LivePart<GameManagerRewardPart>()->SetSpriteAndNameForReactionReward(
        AccessoryGoods(), std::to_string(id), FindAt(entry, "ItemIcon"), FindAt(entry, "ItemName"), nullptr, false,
        ProcessButtonCorePart::UI_STATE::none);
    // With a maximum of 10, a kind counted at level 7 shows a red "+7", and one at level 10 a
    // plain "+10".
    const std::string level = "+" + std::to_string(evolutionLevel[id]);
    SetLabelAt(entry, "ItemLevel", evolutionLevel[id] < max ? Red(level) : level);
    ShowAt(entry, "ItemCount", true);
    SetLabelAt(entry, "ItemCount", std::to_string(evolutionCount[id]) + "/" + std::to_string(need));
    const auto& indexes = evolutionIndexes[id];
    // The mark appears when at least one counted copy is worn by the selected girl; copies worn by
    // other girls do not set it. An index whose record is no longer found counts as not worn.
    ShowAt(entry, "Equip", std::any_of(indexes.begin(), indexes.end(), [girl](int32_t index) {
             const playerinfo::AccessoryRecord* a = FindAccessory(index);
             return a != nullptr && FieldInt(*a, Acc::girlindex) == girl;
           }));
    // The position handed to the click is the entry's index in the grid, which MarkSelected
    // compares with. It therefore has to rise by one for each entry created, without gaps.
    click.AddOnClickEvent(entry, "SelectEvolutionAccessory", id, position);
    ++position;
  }
  Reposition(grid);
  // After the sort the front is the kind with the most copies. Id 0 stands for "nothing to
  // evolve".
  const int32_t selected = metOrder.empty() ? 0 : metOrder.front();
  if (selected != 0) {
    DrawGoods(net::Int32Or(GDM::AccessoryTemplate(selected, Tmpl::evolutiongoodsid)),
              FindAt(popup, "AccessoryEvolution/IconMaterial"),
              FindAt(popup, "AccessoryEvolution/IconMaterial/IconNumb"));
  }
  // Also called with id 0 when the list is empty, so that the evolve button is still bound and its
  // click can explain that there is nothing to evolve.
  SelectEvolutionAccessory(selected, 0);
}

// Shows the Before and After sides and the material for one kind, then binds the evolve button to
// it. It relies on the maps filled by ChangeEvolutionAccessory. With id 0 the drawing is skipped
// and just the selection mark and the button are updated.
void ProcessButtonAccessoryPart::SelectEvolutionAccessory(int32_t iAccessoryID, int32_t iSelectCount) {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryEnchantObj.get();
  if (popup == nullptr) return;
  MarkSelected(FindAt(popup, "InventoryScrollView/Grid"), iSelectCount);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  if (iAccessoryID != 0) {
    const int32_t need = NeededCount();
    // Tested with contains() first, because operator[] would add an entry for an id that was not
    // collected.
    const int32_t count = evolutionCount.contains(iAccessoryID) ? evolutionCount[iAccessoryID] : 0;
    SetAccessoryEnchantInfo(FindAt(popup, "AccessoryEvolution/ItemBefore"), iAccessoryID, evolutionLevel[iAccessoryID],
                            false, true);
    const std::string needText = std::to_string(need);
    // The left number is capped at the need: with a need of 3, two copies show a red "2 / 3" and
    // five copies show "3 / 3".
    SetLabelAt(popup, "AccessoryEvolution/ItemBefore/ItemCount",
               count < need ? Red(std::to_string(count) + " / " + needText) : needText + " / " + needText);
    // The result is shown as the next kind at level 1, whatever level the copies used have
    // reached.
    SetAccessoryEnchantInfo(FindAt(popup, "AccessoryEvolution/ItemAfter"),
                            net::Int32Or(GDM::AccessoryTemplate(iAccessoryID, Tmpl::nextaccessoryid)), 1, false, true);
    SetLabelAt(popup, "AccessoryEvolution/ItemAfter/ItemCount", "");

    const int32_t goods = net::Int32Or(GDM::AccessoryTemplate(iAccessoryID, Tmpl::evolutiongoodsid));
    const int64_t have = PartOf<ProcessButtonContentPart>(*this).getintdatacountbygoodstype(std::to_string(goods));
    const int64_t materialNeed = MaterialNeed();
    const bool short_ = have < materialNeed;
    // Only the owned amount turns red: 40 owned of 100 gives "[FF0000]40[-]/100".
    SetLabelAt(popup, "MaterialCount",
               (short_ ? "[FF0000]" + std::to_string(have) + "[-]/" : std::to_string(have) + "/") +
                   std::to_string(materialNeed));
    ShowAt(popup, "AccessoryEvolution/IconMaterial/Cover", short_);
    eng::Object* noCover = FindAt(popup, "AccessoryEvolution/ItemBefore/NoCover");
    ClearClicks(noCover);
    // NoCover is shown when either copies or material are short. Its clicks were cleared just
    // above, so choosing another kind neither stacks up message handlers nor leaves one behind
    // once both needs are met.
    ShowAt(popup, "AccessoryEvolution/ItemBefore/NoCover", count < need || short_);
    if (auto* button = (count < need || short_) && noCover != nullptr ? noCover->get<eng::ui::Button>() : nullptr) {
      button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ControllerOf(*this)), [this] {
        PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", kTitle,
                                                                   "PB_TEXT_ACCESSORY_EVOLUTION_CAUSE", "main");
      }));
    }
    eng::Object* material = FindAt(popup, "AccessoryEvolution/IconMaterial");
    DrawGoods(goods, material, FindAt(popup, "AccessoryEvolution/IconMaterial/IconNumb"));
    ClearClicks(material);
    click.AddOnClickEvent(material, "opengoodsdetailpopup", std::to_string(goods));
  }
  // Outside the id test on purpose of flow: the button is bound for id 0 too, and always carries
  // the arguments of the latest selection.
  eng::Object* evolve = FindAt(popup, "BtnEvolutionAccessory");
  ClearClicks(evolve);
  click.AddOnClickEvent(evolve, "OnClickAccessoryEvolution", iAccessoryID, iSelectCount);
}

// Checks in order that a kind is selected, that there are enough copies, and that there is enough
// material; the first check to fail decides the answer. Once all pass, the player is asked to
// confirm, and the popup receives "id,position", for example "1203,0". Nothing is used up in this
// method.
void ProcessButtonAccessoryPart::OnClickAccessoryEvolution(int32_t iAccessoryID, int32_t iSelectCount) {
  auto& confirm = PartOf<ProcessButtonConfirmPart>(*this);
  const std::string param = std::to_string(iAccessoryID) + "," + std::to_string(iSelectCount);
  if (iAccessoryID == 0) {
    return confirm.askpopup(nullptr, Ask::goToGachaStore,
                            std::string(kTitle) + ",PB_TEXT_ACCESSORY_EVOLUTION_NOT_EXIST", true, 0.2f);
  }
  const int32_t count = evolutionCount.contains(iAccessoryID) ? evolutionCount[iAccessoryID] : 0;
  if (count < NeededCount()) {
    return PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", kTitle,
                                                                      "SVR_TEXT_ACCESSORY_EVOLUTION_NOT", "main");
  }
  const std::string goods = std::string(GDM::AccessoryTemplate(iAccessoryID, Tmpl::evolutiongoodsid));
  // The amount is read again at the click and not taken from the label, which shows the state at
  // the time of selection.
  if (PartOf<ProcessButtonContentPart>(*this).getintdatacountbygoodstype(goods) < MaterialNeed()) {
    return confirm.askpopup(nullptr, Ask::goToGachaStore,
                            std::string(kTitle) + ",SVR_TEXT_ACCESSORY_EVOLUTION_NOT_ELEMENT", true, 0.2f);
  }
  const int32_t girl = item_choices::g_iSelectGirlIndex(ControllerOf(*this));
  const auto& indexes = evolutionIndexes[iAccessoryID];
  // Looks at all counted copies of the kind, so one worn by the selected girl is enough to choose
  // the AccessoryEquipEvolution question, even when there are more copies than needed.
  const bool worn = std::any_of(indexes.begin(), indexes.end(), [girl](int32_t index) {
    const playerinfo::AccessoryRecord* a = FindAccessory(index);
    return a != nullptr && FieldInt(*a, Acc::girlindex) == girl;
  });
  confirm.askpopup(nullptr, worn ? Ask::AccessoryEquipEvolution : Ask::AccessoryEvolution, param, true, 0.2f);
}

// Picks the view that has something to do: the accessory view if some kind has enough copies, else
// the element view if an exchange is affordable, else it closes and shows a message. The accessory
// view draws into AccessoryEnchantObj, so that popup has to be open already.
void ProcessButtonAccessoryPart::CheckOpenEvolutionAccessory() {
  const int32_t max = AccessoryMaxLevel();
  std::map<int32_t, int32_t> ready;
  for (const auto& [index, record] : Player()->inventory_Accessory) {
    const int32_t id = FieldInt(record, Acc::id);
    // Counts only copies at the maximum level that no girl wears. This is stricter than the list
    // in ChangeEvolutionAccessory, which includes worn copies and the first one met of each kind.
    if (FieldInt(record, Acc::girlindex) > 0 || FieldInt(record, Acc::enchant) < max) continue;
    if (GDM::AccessoryTemplate(id, Tmpl::nextaccessoryid).empty()) continue;
    ++ready[id];
  }
  const int32_t need = NeededCount();
  if (std::any_of(ready.begin(), ready.end(), [need](const auto& e) { return e.second >= need; })) {
    return ChangeEvolutionAccessory();
  }
  // Only the element view is left: some grade's material (not the last grade's) must reach
  // one exchange's worth.
  std::vector<std::pair<int32_t, int32_t>> goods;
  for (int32_t row = 1; row < GDM::AccessoryTemplate.Rows(); ++row) {
    const std::string_view next = GDM::AccessoryTemplate(row, Tmpl::nextaccessoryid);
    const std::string_view material = GDM::AccessoryTemplate(row, Tmpl::evolutiongoodsid);
    const int32_t grade = net::Int32Or(GDM::AccessoryTemplate(row, Tmpl::grade));
    if (next.empty() || material.empty()) continue;
    // Keeps the first material met for each grade: rows of grade 1, 1 and 2 give two pairs.
    if (std::none_of(goods.begin(), goods.end(), [grade](const auto& e) { return e.first == grade; })) {
      goods.emplace_back(grade, net::Int32Or(material));
    }
  }
  auto& content = PartOf<ProcessButtonContentPart>(*this);
  // A single grade is not enough, since an exchange needs another grade's material to turn into.
  const bool possible = goods.size() > 1 && std::any_of(goods.begin(), goods.end(), [&](const auto& e) {
                          return content.getintdatacountbygoodstype(std::to_string(e.second)) >= ElementNeed();
                        });
  if (!possible) {
    DestroydisassembleAccessory();
    return PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", kTitle,
                                                                      "PB_TEXT_ACCESSORY_EVOLUTION_NOT", "main");
  }
  ChangeEvolutionElement();
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  eng::Object* close = FindAt(screens.AccessoryElementObj.get(), "Close");
  if (auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr) {
    // ChangeEvolutionElement has just bound Close to go back to the accessory view. Here that view
    // has nothing to offer, so the handler is replaced, not appended, and closes both popups. The
    // objects are looked up at the click, so one that is already gone is skipped.
    button->on_click().replace(eng::ui::callback_entry(&AsBehaviour(ControllerOf(*this)), [this] {
      auto& s = PartOf<ProcessButtonScreensPart>(*this);
      if (eng::Object* o = s.AccessoryElementObj.get()) o->destroy();
      if (eng::Object* o = s.AccessoryEnchantObj.get()) o->destroy();
    }));
  }
  BackKeyManager::SetBackKeyAction(close);
}

// Finds the material that follows in elementGoods, or 0 for an unknown one or the last. With pairs
// (1,501), (2,502), (3,503), 501 gives 502 and 503 gives 0. The pairs keep the order of the table
// rows, so "next" means the next grade only while the table lists grades in rising order.
int32_t ProcessButtonAccessoryPart::ElementSuccessor(int32_t iGoodsID) const {
  const auto it = std::find_if(elementGoods.begin(), elementGoods.end(),
                               [iGoodsID](const auto& e) { return e.second == iGoodsID; });
  if (it == elementGoods.end() || it + 1 == elementGoods.end()) return 0;
  return (it + 1)->second;
}

// Opens the element view as a popup of its own and leaves the accessory popup in place for Close
// to return to. It refills elementGoods, which ElementSuccessor depends on, before any entry is
// selected.
void ProcessButtonAccessoryPart::ChangeEvolutionElement() {
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  if (eng::Object* old = screens.AccessoryElementObj.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Accessory/AccessoryEvolutionPopUp");
  screens.AccessoryElementObj = popup;
  if (popup == nullptr) return;
  eng::Object* close = FindAt(popup, "Close");
  if (auto* button = close != nullptr ? close->get<eng::ui::Button>() : nullptr) {
    button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ControllerOf(*this)), [this] {
      ChangeEvolutionAccessory();
      if (eng::Object* o = PartOf<ProcessButtonScreensPart>(*this).AccessoryElementObj.get()) o->destroy();
    }));
  }
  BackKeyManager::SetBackKeyAction(close);
  elementGoods.clear();
  eng::Object* grid = FindAt(popup, "InventoryScrollView/Grid");
  EmptyGrid(grid);
  Click();
  int32_t highest = 0;
  for (int32_t row = 1; row < GDM::AccessoryTemplate.Rows(); ++row) {
    // The first row without an id ends the table; rows after it are not read.
    if (GDM::AccessoryTemplate(row, Tmpl::id).empty()) break;
    const std::string_view material = GDM::AccessoryTemplate(row, Tmpl::evolutiongoodsid);
    if (material.empty()) continue;
    const int32_t grade = net::Int32Or(GDM::AccessoryTemplate(row, Tmpl::grade));
    if (std::any_of(elementGoods.begin(), elementGoods.end(), [grade](const auto& e) { return e.first == grade; })) {
      continue;
    }
    elementGoods.emplace_back(grade, net::Int32Or(material));
    // The highest grade stays in elementGoods so that the grade below it finds its successor, but
    // it gets no entry of its own. With grades 1, 2 and 3, entries appear for 1 and 2.
    highest = std::max(highest, grade);
  }
  auto& content = PartOf<ProcessButtonContentPart>(*this);
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  int32_t position = 0, first = 0;
  for (const auto& [grade, goods] : elementGoods) {
    if (grade == highest) continue;
    eng::Object* entry =
        PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("Accessory/AccessoryMaterial_Item", grid, false);
    if (entry == nullptr) break;
    DrawGoods(goods, FindAt(entry, "ItemIcon"), FindAt(entry, "ItemName"));
    SetLabelAt(entry, "ItemLevel", "");
    ShowAt(entry, "ItemCount", true);
    SetLabelAt(entry, "ItemCount", std::to_string(content.getintdatacountbygoodstype(std::to_string(goods))));
    click.AddOnClickEvent(entry, "SelectEvolutionElement", goods, position);
    if (position == 0) first = goods;
    ++position;
  }
  Reposition(grid);
  // With a single grade no entry is drawn and nothing is selected.
  if (position > 0) SelectEvolutionElement(first, 0);
}

// Shows the owned amount against the need and, if there is a successor, both icons and the
// exchange button's click. With 3 owned of 10 the label reads "[FF0000]3[-]/10".
void ProcessButtonAccessoryPart::SelectEvolutionElement(int32_t iGoodsID, int32_t iSelectCount) {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryElementObj.get();
  if (popup == nullptr) return;
  MarkSelected(FindAt(popup, "InventoryScrollView/Grid"), iSelectCount);
  const int32_t next = ElementSuccessor(iGoodsID);
  const int64_t have = PartOf<ProcessButtonContentPart>(*this).getintdatacountbygoodstype(std::to_string(iGoodsID));
  const int64_t need = ElementNeed();
  SetLabelAt(popup, "MaterialEvolution/IconBefore/MaterialCount",
             (have < need ? Red(std::to_string(have)) : std::to_string(have)) + "/" + std::to_string(need));
  eng::Object* enhance = FindAt(popup, "BtnEnhance");
  ClearClicks(enhance);
  // The button's clicks are already cleared at this point, so a material without a usable
  // successor leaves it doing nothing. AccessoryEvolutionStone1 as successor is treated like
  // having none.
  if (next == 0 || next == static_cast<int32_t>(playerinfo::goodsType::AccessoryEvolutionStone1)) return;
  DrawGoods(iGoodsID, FindAt(popup, "MaterialEvolution/IconBefore"),
            FindAt(popup, "MaterialEvolution/IconBefore/IconNumb"));
  DrawGoods(next, FindAt(popup, "MaterialEvolution/IconAfter"), FindAt(popup, "MaterialEvolution/IconAfter/IconNumb"));
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(enhance, "OnClickEvolutionElement", iGoodsID, iSelectCount);
}

// Hides the icons, names and count of the exchange area; the grid and the buttons are not touched.
void ProcessButtonAccessoryPart::DefaultEvolutionElement() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).AccessoryElementObj.get();
  for (const char* path :
       {"MaterialEvolution/IconBefore", "MaterialEvolution/IconAfter", "MaterialEvolution/IconBefore/IconNumb",
        "MaterialEvolution/IconAfter/IconNumb", "MaterialEvolution/IconBefore/MaterialCount"}) {
    ShowAt(popup, path, false);
  }
}

// Checks the amount again at the click. Too little leads to the store question; otherwise the
// confirm popup gets "goods,position", from which the exchange can be identified.
void ProcessButtonAccessoryPart::OnClickEvolutionElement(int32_t iGoodsID, int32_t iSelectCount) {
  auto& confirm = PartOf<ProcessButtonConfirmPart>(*this);
  if (PartOf<ProcessButtonContentPart>(*this).getintdatacountbygoodstype(std::to_string(iGoodsID)) < ElementNeed()) {
    return confirm.askpopup(nullptr, Ask::goToGachaStore,
                            std::string(kElementTitle) + ",SVR_TEXT_ACCESSORY_EVOLUTION_NOT_ELEMENT", true, 0.2f);
  }
  confirm.askpopup(nullptr, Ask::AccessoryEvolutionElement,
                   std::to_string(iGoodsID) + "," + std::to_string(iSelectCount), true, 0.2f);
}
