// Evolution, awakening and upgrade of owned girls, and the result screen they share.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/girls/girl_screen_kit.h"
#include "game/girls/girls_state.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_upgrade_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using girl_screens::ClearGrid;
using girl_screens::Reposition;

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Sys = GDM::systemdataid;
using Col = GDM::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;
using combat_text::IntOr;
using owned_girls::Girl;
using owned_girls::Text;

// Evolution requires exactly this level, and upgrade choices stop once the base level plus the
// number of chosen girls reaches it. A base at level 3 therefore accepts two materials.
constexpr int32_t kTopLevel = 5;
// The result screen's effects the first tap stops.
constexpr const char* kResultEffects[] = {
    "Particle System", "Particle System (1)", "Particle System (2)", "Particle System (3)", "Light_01", "Light_03",
    "Light_04", "Light_05", "Lay_01", "Lay_03", "Glow_02", "flare_01", "rainbow_01", "rainbow_02", "Gather_light",
    "Glow"};

// Inventory fields are text. One that does not parse as a number reads as 0, so callers cannot
// tell a missing value from a real zero.
int32_t Field(const playerinfo::MemoryRecord& girl, F field) { return IntOr(girl[field], 0); }

int64_t SystemInt(Sys row, Col column) { return IntOr(GDM::systemdataTemplate(row, column), 0); }

// The cost per material girl of an upgrade, by the base girl's grade.
int64_t UpgradePrice(std::string_view grade) {
  // The grade is compared as text, and a grade outside 4 to 7 costs 0. The result only feeds the
  // price label: the upgrade request carries the base, the count and the materials, but no price.
  if (grade == "4") return SystemInt(Sys::girlupgradeprice, Col::value1);
  if (grade == "5") return SystemInt(Sys::girlupgradeprice, Col::value2);
  if (grade == "6") return SystemInt(Sys::girlupgradeprice, Col::value3);
  if (grade == "7") return SystemInt(Sys::girlupgradeprice, Col::value4);
  return 0;
}

// Builds the resource name from the id and the picture, so id 12 with picture "full" gives
// "Girl_12/full". An empty picture, or one whose asset or texture does not load, clears the
// texture name, so a reused item does not keep showing the previous girl.
void SetCharacter(eng::Object* root, std::string_view path, int32_t id, std::string_view picture) {
  auto* texture = root != nullptr ? root->find<eng::ui::Texture>(path) : nullptr;
  if (texture == nullptr) return;
  const std::string name = "Girl_" + std::to_string(id) + "/" + std::string(picture);
  const AssetRef asset = picture.empty() ? nullptr : ResourceLoader::Load_Character(name);
  texture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? name : std::string());
}



// Takes text keys, not finished text. It returns void so that a handler can refuse and leave in
// one statement with "return Box(...)".
void Box(ProcessButton& ui, const char* title, const char* text) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", title, text, "main");
}

// Accepts a null item and a row without an "Upgrade" button, because the row may be gone by the
// time a reply arrives.
void EnableUpgrade(eng::Object* item, bool enabled) {
  if (auto* button = item != nullptr ? item->try_find<eng::ui::Button>("Upgrade") : nullptr) button->set_enabled(enabled);
}

// The property window's "Close" takes the back key again.
void BackToProperty(ProcessButton& ui) {
  // If the property window or its "Close" child is absent, the back key keeps whatever action it
  // had.
  eng::Object* property = PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  if (eng::Object* close = property != nullptr ? property->try_find("Close") : nullptr) BackKeyManager::SetBackKeyAction(close);
}

// Both windows close through "GirlObjClose", the back key included.
void BindWindowClose(ProcessButton& ui, eng::Object* window) {
  // The window must not be null. Both callers return first when their prefab could not be created.
  eng::Object* close = window->find("Close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "GirlObjClose", eng::ui::ObjectRef(close));
  BackKeyManager::SetBackKeyAction(close);
}

}  // namespace

// Decides whether a girl may be used up as material: she must be owned, unlocked, not equipped and
// not in the study room. A missing player or record counts as not free, so callers need no check
// of their own. Both the awakening list and the upgrade list depend on this rule.
bool ProcessButtonGirlEvolutionPart::FreeGirl(int32_t girlIndex) {
  const playerinfo* player = Player();
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  if (player == nullptr || girl == nullptr) return false;
  return (*girl)[F::Lock] != "1" && !player->IsGirlEquip(girlIndex) && !player->IsStudyGirlInStudyRoom(girlIndex);
}

// Starts an evolution from a girl's row. The checks run in order and the first failure shows its
// message and ends the call. A grade 6 girl then gets a window for picking a second girl, while
// other grades go straight to a yes/no question that carries the girl's index as text.
void ProcessButtonGirlEvolutionPart::GirlEvolutionAskPopup(eng::ui::ObjectRef item, int32_t girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  const playerinfo* player = Player();
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  if (player == nullptr || girl == nullptr) {
    eng::log_warning("girl evolution: no owned girl {}", girlIndex);
    return;
  }
  const std::string_view grade = GDM::somegirlTemplate(Field(*girl, F::id), G::grade);
  constexpr const char* kTitle = "PB_TEXT_EVOLUTIONGIRL_TITLE";
  // Any level other than 5 is refused here, before equipment and study are looked at. Grade only
  // selects the wording of this refusal.
  if (Field(*girl, F::level) != kTopLevel) {
    return Box(ui, kTitle, grade == "7" ? "PB_TEXT_EVOLUTIONGIRL_7GIRLNOEVOLUTION" : "PB_TEXT_EVOLUTIONGIRL_NOLEVEL");
  }
  if (player->IsGirlEquip(girlIndex)) return Box(ui, kTitle, "SVR_TEXT_0215");
  if (player->IsStudyGirlInStudyRoom(girlIndex)) return Box(ui, kTitle, "PB_TEXT_SHEISSTUDYING");
  // Awakening consumes a second girl, so a plain question is not enough. The base index is stored
  // first because RefreshAwakening and CheckGirlEvolution read it from the part instead of taking
  // it as an argument.
  if (grade == "6") {
    girlevolutionOrgIndex = girlIndex;
    auto& core = PartOf<ProcessButtonCorePart>(ui);
    // The old window has to go before the handle is overwritten. Afterwards nothing here would
    // refer to it, and it would stay on screen.
    if (eng::Object* old = girlevolutionobj.get()) old->destroy();
    girlevolutionobj = core.GetPrefabs("mainUI/GirlUpgrade");
    eng::Object* window = girlevolutionobj.get();
    if (window == nullptr) return;
    auto& click = PartOf<ProcessButtonClickPart>(ui);
    BindWindowClose(ui, window);
    FillGirlItem(window->find("Back (1)/ObjGirl"), girlIndex, Field(*girl, F::level));
    SetCharacter(window, "Back (1)/ObjGirl/Texture", Field(*girl, F::id), GDM::somegirlTemplate(Field(*girl, F::id), G::full_src));
    // The candidates are collected once, when the window opens, and include every free girl, even
    // the base herself. RefreshAwakening does the narrowing on each redraw. The upgrade window
    // refills this same list with its own candidates, so its content belongs to whichever window
    // was opened last.
    auto& list = GirlsStateOf(ui).girlevolutionlistindex;
    list.clear();
    for (const auto& [index, record] : player->inventory_memory) {
      if (FreeGirl(index)) list.push_back(index);
    }
    click.AddOnClickEvent(window->find("UpgradeItem"), "CheckGirlEvolution");
    RefreshAwakening();
    return;
  }
  // The row's button is disabled to stop a second request while the question is open. The row is
  // remembered as a handle because the reply comes later: ApplyEvolutionHeader uses it to enable
  // the button again after a refusal.
  evolutionItem = item.get() != nullptr ? item.get()->handle() : eng::Handle<eng::Object>{};
  EnableUpgrade(item.get(), false);
  PartOf<ProcessButtonConfirmPart>(ui).askpopup(item, Ask::evolutiongirl, std::to_string(girlIndex), true, 0.2f);
}

// Fills one girl entry for either window. The level is passed in instead of read from the record,
// so that the upgrade window can preview a level the girl does not have yet. A null item or an
// unknown girl is skipped, which lets callers pass a freshly created prefab unchecked.
void ProcessButtonGirlEvolutionPart::FillGirlItem(eng::Object* item, int32_t girlIndex, int32_t shownLevel) {
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  if (item == nullptr || girl == nullptr) return;
  const int32_t id = Field(*girl, F::id);
  // Two layouts share this method. List entries have a "Portrait" child holding picture and star.
  // The large panel keeps its star directly below itself, and its full picture is set by the
  // window code, not here.
  const bool portrait = eng::probe(*item, "Portrait") != nullptr;
  if (portrait) {
    SetCharacter(item, "Portrait/Texture", id, GDM::somegirlTemplate(id, G::profile_src));
    ui::SetSpriteAt(item, "Portrait/Star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
  } else {
    ui::SetSpriteAt(item, "Star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
  }
  ui::SetLabelAt(item, "Name", Text(GDM::somegirlTemplate(id, G::name_key)));
  ui::SetLabelAt(item, "Name/Class", "+" + std::to_string(shownLevel));
}

// Redraws both grids of the awakening window from the stored candidate list and the base and
// material indices. It keeps no state of its own, so any change to those indices must be followed
// by a call to it.
void ProcessButtonGirlEvolutionPart::RefreshAwakening() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = girlevolutionobj.get();
  const playerinfo::MemoryRecord* base = Girl(girlevolutionOrgIndex);
  if (window == nullptr || base == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const std::string_view grade = GDM::somegirlTemplate(Field(*base, F::id), G::grade);
  eng::Object* grid = window->find("Scroll/Grid");
  ClearGrid(grid);
  for (const int32_t index : GirlsStateOf(ui).girlevolutionlistindex) {
    const playerinfo::MemoryRecord* girl = Girl(index);
    // Records are looked up again because a listed girl may no longer be owned. A material must
    // match the base in level and grade but may be a different girl, whereas an upgrade material
    // must have the same id.
    if (girl == nullptr || index == girlevolutionOrgIndex || Field(*girl, F::level) != Field(*base, F::level) ||
        GDM::somegirlTemplate(Field(*girl, F::id), G::grade) != grade) {
      continue;
    }
    eng::Object* item = core.GetPrefabsBase("Upgrade/UpgradeGirl_item", grid, false);
    if (item == nullptr) continue;
    FillGirlItem(item, index, Field(*girl, F::level));
    ui::ShowAt(item, "Portrait/Cover", index == girlevolutionMaterialIndex);
    click.AddOnClickEvent(item, "girlevolutionchoice", index);
  }
  Reposition(grid);
  eng::Object* chosen = window->find("choiceScroll/Grid");
  ClearGrid(chosen);
  const playerinfo::MemoryRecord* material = Girl(girlevolutionMaterialIndex);
  if (material != nullptr) {
    // The chosen girl is drawn a second time in the lower grid, while her entry in the upper one
    // stays and only gains a cover. Tapping that entry again takes the choice back.
    FillGirlItem(core.GetPrefabsBase("Upgrade/UpgradeGirl_item", chosen, false), girlevolutionMaterialIndex,
                 Field(*material, F::level));
  }
  Reposition(chosen);
  // The price is a fixed table value that does not depend on the girl. It reads "0" until a
  // material is chosen.
  ui::SetLabelAt(window, "UpgradeItem/Value/Value",
                 material != nullptr ? std::string(GDM::systemdataTemplate(Sys::evolutiongirl, Col::value3)) : "0");
}

// Keeps at most one material, with index 0 meaning none. If 17 is chosen, tapping 17 again clears
// the choice, and tapping 23 replaces it with 23.
void ProcessButtonGirlEvolutionPart::girlevolutionchoice(int32_t girlIndex) {
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  girlevolutionMaterialIndex = girlevolutionMaterialIndex == girlIndex ? 0 : girlIndex;
  RefreshAwakening();
}

void ProcessButtonGirlEvolutionPart::CheckGirlEvolution() {
  ProcessButton& ui = ControllerOf(*this);
  if (girlevolutionMaterialIndex == 0) return Box(ui, "PB_TEXT_FAILED", "PB_TEXT_SELECTGIRLAWAKEN");
  // The base comes first and the material second, so base 41 and material 17 are sent as "41,17".
  // The window stays open until the result arrives, when ShowGirlEvolveResult closes it.
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_evolution, "3",
                                        std::to_string(girlevolutionOrgIndex) + "," + std::to_string(girlevolutionMaterialIndex));
}

void ProcessButtonGirlEvolutionPart::GirlObjClose(eng::ui::ObjectRef /*close*/) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // The reset comes before the back key is handed over, because the key was bound to the "Close"
  // button of the window being destroyed.
  initgirlevolution();
  BackToProperty(ControllerOf(*this));
}

// Ends either window and resets the state they share. A leftover girlUpgradeList would count
// toward the level and price of the next base girl, and a leftover material index would appear as
// already chosen. It does not touch the back key, which is left to the caller.
void ProcessButtonGirlEvolutionPart::initgirlevolution() {
  GirlsState& girls = GirlsStateOf(ControllerOf(*this));
  girlevolutionOrgIndex = girlevolutionMaterialIndex = girlLastChoiceIndex = 0;
  isGirlLastChoice = false;
  girls.girlevolutionlistindex.clear();
  girls.girlUpgradeList.clear();
  if (eng::Object* window = girlevolutionobj.get()) window->destroy();
}

// The index must be stored before OpenGirlUpgrade runs, since that method takes no argument and
// reads the base from the part.
void ProcessButtonGirlEvolutionPart::GirlUpgradePopup(eng::ui::ObjectRef /*obj*/, int32_t girlIndex) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  girlevolutionOrgIndex = girlIndex;
  OpenGirlUpgrade();
}

void ProcessButtonGirlEvolutionPart::OpenGirlUpgrade() {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* player = Player();
  const playerinfo::MemoryRecord* base = Girl(girlevolutionOrgIndex);
  if (player == nullptr || base == nullptr) {
    eng::log_warning("girl upgrade: no owned girl {}", girlevolutionOrgIndex);
    return;
  }
  // A window that is already open is filled again instead of being created twice.
  if (girlevolutionobj.get() == nullptr) girlevolutionobj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("mainUI/NormalGirlUpgrade");
  eng::Object* window = girlevolutionobj.get();
  if (window == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  BindWindowClose(ui, window);
  const int32_t id = Field(*base, F::id);
  FillGirlItem(window->find("Back (1)/ObjGirl"), girlevolutionOrgIndex, Field(*base, F::level));
  // A costume index of 1 or more replaces the girl's standard full picture with the costume's.
  // Lower values mean that no costume is worn.
  const int32_t costume = player->GetEquipCostume(girlevolutionOrgIndex);
  SetCharacter(window, "Back (1)/ObjGirl/Texture", id,
               costume >= 1 ? GDM::GirlCostume(costume, GDM::GirlCostume_::full_src) : GDM::somegirlTemplate(id, G::full_src));
  eng::Object* go = window->find("UpgradeItem");
  // Only the base index travels with the question. The chosen materials remain in girlUpgradeList
  // until SendPacketUpgradeGirl reads them, so nothing may clear that list while the question is
  // open.
  click.AddOnClickEvent(go, "askpopupcheck", eng::ui::ObjectRef(go), Ask::upgradegirl, std::to_string(girlevolutionOrgIndex));
  PartOf<ProcessButtonGirlUpgradePart>(ui).UpdateGirlUpgrade(false);
}

// Redraws the candidates, the preview and the price of the upgrade window. Pass true only after a
// server reply, because then a base that has reached the top level closes the window. A redraw
// caused by a tap never closes it.
void ProcessButtonGirlUpgradePart::UpdateGirlUpgrade(bool fromServer) {
  GirlsState& state = GirlsStateOf(ControllerOf(*this));
  ProcessButton& ui = ControllerOf(*this);
  auto& evo = PartOf<ProcessButtonGirlEvolutionPart>(ui);
  eng::Object* window = evo.girlevolutionobj.get();
  const playerinfo* player = Player();
  const playerinfo::MemoryRecord* base = Girl(evo.girlevolutionOrgIndex);
  if (window == nullptr || player == nullptr || base == nullptr) return;
  const int32_t level = Field(*base, F::level);
  if (fromServer && level == kTopLevel) return evo.initgirlevolution();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* grid = window->find("Scroll/Grid");
  ClearGrid(grid);
  // Unlike the awakening list, this one is rebuilt from the inventory on every redraw, so girls
  // consumed by an upgrade disappear from it.
  state.girlevolutionlistindex.clear();
  for (const auto& [index, record] : player->inventory_memory) state.girlevolutionlistindex.push_back(index);
  for (const int32_t index : state.girlevolutionlistindex) {
    const playerinfo::MemoryRecord* girl = Girl(index);
    // Materials must be copies of the same girl at level 1, with no inventory slot above 0, and
    // free in the sense of FreeGirl. The base is left out, since she would otherwise match her own
    // id.
    if (girl == nullptr || index == evo.girlevolutionOrgIndex || (*girl)[F::id] != (*base)[F::id] ||
        Field(*girl, F::level) != 1 || Field(*girl, F::invenslot) > 0 || !ProcessButtonGirlEvolutionPart::FreeGirl(index)) {
      continue;
    }
    eng::Object* item = core.GetPrefabsBase("Upgrade/UpgradeGirl_item", grid, false);
    if (item == nullptr) continue;
    evo.FillGirlItem(item, index, 1);
    const bool chosen = std::find(state.girlUpgradeList.begin(), state.girlUpgradeList.end(), index) != state.girlUpgradeList.end();
    ui::ShowAt(item, "Portrait/Cover", chosen);
    // The press effect belongs only to the girl just added. Entries are recreated on each redraw,
    // so the last choice has to be remembered in the part to find her new entry.
    if (evo.isGirlLastChoice && index == evo.girlLastChoiceIndex) {
      if (eng::Object* effect = item->find("PressEffect")) Util::PlayParticle(*effect);
    }
    click.AddOnClickEvent(item, "GirlUpgradeChoice", index);
  }
  Reposition(grid);
  eng::Object* chosenGrid = window->find("choiceScroll/Grid");
  ClearGrid(chosenGrid);
  const auto count = static_cast<int32_t>(state.girlUpgradeList.size());
  eng::Object* baseItem = core.GetPrefabsBase("Upgrade/UpgradeGirl_item", chosenGrid, false);
  // The preview adds one level per chosen girl: a base at level 2 with two materials shows "+4".
  evo.FillGirlItem(baseItem, evo.girlevolutionOrgIndex, level + count);
  Reposition(chosenGrid);
  // The table price applies to each material, so a price of 1000 with three chosen girls gives
  // 3000. An empty selection shows a plain "0".
  const int64_t price = UpgradePrice(GDM::somegirlTemplate(Field(*base, F::id), G::grade)) * count;
  ui::SetLabelAt(window, "UpgradeItem/Value/Value", count == 0 ? "0" : Util::FormatN0(static_cast<double>(price)));
  if (evo.isGirlLastChoice) {
    if (eng::Object* effect = baseItem != nullptr ? baseItem->find("NextNumber") : nullptr) Util::PlayParticle(*effect);
    // The flag is consumed here, after both effects have used it. If it stayed set, the next
    // redraw would play them again although nothing was added.
    evo.isGirlLastChoice = false;
    evo.girlLastChoiceIndex = 0;
  }
}

// Adds or removes one material. Removal is always possible, while adding is bounded by the top
// level. Only an addition sets the last-choice fields, so taking a girl out plays no effect.
void ProcessButtonGirlEvolutionPart::GirlUpgradeChoice(int32_t girlIndex) {
  GirlsState& girls = GirlsStateOf(ControllerOf(*this));
  SoundManager::Instance().Play(SoundType::SE_SelectEnchantItem);
  auto& list = girls.girlUpgradeList;
  const auto found = std::find(list.begin(), list.end(), girlIndex);
  if (found != list.end()) {
    list.erase(found);
  } else {
    const playerinfo::MemoryRecord* base = Girl(girlevolutionOrgIndex);
    // Without a base record the level counts as the top one, which makes the check below reject
    // every addition. For a base at level 3, the third material is refused because 3 + 2 already
    // reaches 5.
    const int32_t level = base != nullptr ? Field(*base, F::level) : kTopLevel;
    // A choice past the top level is ignored without a word.
    if (level + static_cast<int32_t>(list.size()) >= kTopLevel) return;
    list.push_back(girlIndex);
    girlLastChoiceIndex = girlIndex;
    isGirlLastChoice = true;
  }
  PartOf<ProcessButtonGirlUpgradePart>(*this).UpdateGirlUpgrade(false);
}

void ProcessButtonGirlUpgradePart::SendPacketUpgradeGirl() {
  GirlsState& state = GirlsStateOf(ControllerOf(*this));
  const int32_t base = PartOf<ProcessButtonGirlEvolutionPart>(*this).girlevolutionOrgIndex;
  std::string materials;
  // Each index is followed by "#", the last one included, so girls 12 and 15 become "12#15#".
  for (const int32_t index : state.girlUpgradeList) materials += std::to_string(index) + "#";
  // The count must be taken before the list is cleared, or it would be sent as 0. Clearing before
  // the send makes the redraw after the reply start with nothing selected.
  const std::string count = std::to_string(state.girlUpgradeList.size());
  state.girlUpgradeList.clear();
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::upgradegirl, std::to_string(base), count,
                                                          materials, false);
}

// Sends the prepared text from GirlsState as it stands. This method neither builds that list nor
// clears it.
void ProcessButtonGirlEvolutionPart::OnClickEvolutionGirlAll() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(Totalpacket_type::evolutionGirlAll,
                                                         GirlsStateOf(ControllerOf(*this)).evolutionAllGirlList, "", false);
}

// Shows the evolved girl on a full result screen. It reads the girl's current record, so the
// inventory must already hold the evolved data when this is called.
void ProcessButtonGirlEvolutionPart::ShowGirlEvolveResult(int32_t girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>();
  const playerinfo::MemoryRecord* girl = Girl(girlIndex);
  if (game == nullptr || girl == nullptr) {
    eng::log_warning("girl evolution result: no owned girl {}", girlIndex);
    return;
  }
  // The back key stays off while the result is shown, so the screen can only be left by tapping.
  // The closing tap in CloseGirlEvolveResult turns it on again.
  game->EnableBackKey = false;
  // Awakening still has its window open at this point. An evolution started from the yes/no
  // question may have none, hence the test.
  if (girlevolutionobj.alive()) initgirlevolution();
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* old = screens.SearchChoice_Girldetail.get()) old->destroy();
  screens.SearchChoice_Girldetail = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("UpGrade/Girl_Evolve");
  eng::Object* result = screens.SearchChoice_Girldetail.get();
  if (result == nullptr) return;
  const int32_t id = Field(*girl, F::id);
  SetCharacter(result, "Girl", id, GDM::somegirlTemplate(id, G::full_src));
  if (auto* picture = result->find<eng::ui::Texture>("Girl")) {
    eng::ui::Color tint = Util::SetupSilhouette(Player(ControllerOf(*game)), false);
    // The picture starts fully transparent. Its TweenAlpha, the one the first tap shortens in
    // CloseGirlEvolveResult, governs how it fades in.
    tint.a = 0;
    picture->set_color(tint);
  }
  ui::SetLabelAt(result, "GirlName", Text(GDM::somegirlTemplate(id, G::name_key)));
  ui::SetSpriteAt(result, "GirlName/Star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(result->find("Tolobby"), "CloseGirlEvolveResult");
  SoundManager::Instance().Play(SoundType::SE_Evolution);
}

// Handles two different taps on the same button. While skip is true, the tap cuts the animation
// short and keeps the screen. The next tap finds skip false and closes it. The flag lives in the
// core part and must be true when a result screen appears.
void ProcessButtonGirlEvolutionPart::CloseGirlEvolveResult() {
  ProcessButton& ui = ControllerOf(*this);
  bool& skip = PartOf<ProcessButtonCorePart>(ui).skip;
  eng::Object* result = PartOf<ProcessButtonScreensPart>(ui).SearchChoice_Girldetail.get();
  if (skip) {
    SoundManager::Instance().StopSE(SoundType::SE_Evolution);
    if (result != nullptr) {
      for (const char* effect : kResultEffects) ui::TryShowAt(result, effect, false);
      // The engine's animations have no speed: the spin is stopped where it would race to its end.
      if (auto* spin = result->try_find<eng::ui::AnimationPlayer>("SM_cylinderPannel_01 (1)")) spin->stop();
      // Each tween is restarted without delay and with a duration of 0.1, so that it still runs to
      // its end state. Merely stopping it could leave the picture transparent or the name out of
      // place.
      for (eng::ui::Tween* tween : {static_cast<eng::ui::Tween*>(result->try_find<eng::ui::TweenAlpha>("Girl")),
                                    static_cast<eng::ui::Tween*>(result->try_find<eng::ui::TweenPosition>("GirlName"))}) {
        if (tween == nullptr) continue;
        tween->set_delay(0);
        tween->set_duration(0.1f);
        tween->reset_to_beginning();
        tween->play_forward();
      }
    }
    skip = false;
    return;
  }
  // Sets the flag back so that the first tap on the next result screen skips its animation again.
  skip = true;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (result != nullptr) result->destroy();
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
  BackToProperty(ui);
}

void ProcessButtonGirlEvolutionPart::afterevolution(int32_t /*itemIndex*/) {
  // The evolved item's new row arrives with the reply's records; the window that asked for
  // the evolution is done.
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui).itemupgradeobj.get()) open->destroy();
  PartOf<ProcessButtonFramePart>(ui).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::none);
}

// Acts on the server's answer to an evolution. Field 3 tells the kind of result, field 2 holds the
// index and field 4 the reward text. Every path drops the remembered row, but only a refusal
// enables its button again first.
void ProcessButtonGirlEvolutionPart::ApplyEvolutionHeader(const ReplyHeader& header) {
  ProcessButton& ui = ControllerOf(*this);
  if (!header.success) {
    // The question disabled the row's button; a refusal gives it back.
    EnableUpgrade(evolutionItem.get(), true);
    evolutionItem = {};
    return;
  }
  evolutionItem = {};
  // The index stays optional because the kinds differ: 1 falls back to 0, 2 and 3 cannot go on
  // without it, and 4 does not use it.
  const std::optional<int32_t> index = combat_text::ParseInt(header.field(2));
  // A kind that is missing or not a number becomes 0 and ends in the default branch, where it is
  // logged.
  switch (IntOr(header.field(3), 0)) {
    case 1: return afterevolution(index.value_or(0));
    case 2:
    case 3:
      if (!index) {
        eng::log_warning("girl evolution: the girl index is not a number: {}", header.Describe());
        return;
      }
      return ShowGirlEvolveResult(*index);
    case 4:
      PartOf<ProcessButtonPopupPart>(ui).OpenPopupRewardAll(header.field(4), Text("PB_TEXT_SEVEN_EVOLUTIONGIRLALL_TITLE"));
      SoundManager::Instance().Play(SoundType::SE_RewardPopup);
      return;
    default:
      eng::log_warning("girl evolution: unknown result kind: {}", header.Describe());
  }
}

// The reply can arrive when the interface part no longer exists. It is then dropped.
void GameManagerGirlsHeaderPart::Header_PT_evolution(const ReplyHeader& header) {
  if (auto* part = LivePart<ProcessButtonGirlEvolutionPart>()) part->ApplyEvolutionHeader(header);
}
