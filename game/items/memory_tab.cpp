// The memory tab of the inventory window: the owned-girl list, the team portraits with
// their friendship tiers, the stat totals and the two bulk evolutions.
#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_owned_girls_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/inventory_memory.h"
#include "game/items/memory_kit.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/items/process_button_memory_tab_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"

namespace {

using namespace memory_kit;
using ui::FindAt;
using ui::SetActive;
using ui::ShowAt;

// Builds the memory tab and answers its bulk evolution buttons. BuildMemoryTab gets rows and
// totals from BuildMemoryList, stores the rows in MemoryData, from which OnRefreshMemory draws
// each one, and then fills the portraits, totals and buttons. The candidates for a bulk evolution
// travel as girl indices joined with #, one list through the girls state and the other inside the
// click itself. DrawTeamPortraits and UpdateMySlotGirlInfo also write friendship tiers to the
// battle part, which does not need the window.
constexpr const char* kSelect = "memory/MemoryWindow/Select";

// Can be null, which BuildMemoryTab takes as having no window to draw.
eng::Object* PropertyRoot(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui)
      .MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)]
      .get();
}

// Skips null and objects without a Button, so a lookup result can be passed straight in.
void Enable(eng::Object* obj, bool on) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->set_enabled(on);
}

// Gives text such as "12 / 50". BuildMemoryTab passes the number of listed rows,
// AddMemoryGirlSlotCount the size of the whole inventory.
std::string SlotText(size_t listed, const playerinfo& player) {
  return fmt::format("{} / {}", listed, player.GetMaxGirlInvenSlot());
}

}  // namespace

// With changeUI the list also goes back to its start; otherwise its progress is not set here.
// Without a live ProcessButton or a property window the data part still runs, replacing MemoryData
// and the team tiers, and only the drawing is left out.
void GameManagerInventoryPart::BuildMemoryTab(bool changeUI) {
  GameManager& self = ControllerOf(*this);
  GameManagerItemsPart& lists = PartOf<GameManagerItemsPart>(self);
  playerinfo& player = Player(self);
  ProcessButton* ui = LiveProcessButton();
  ProcessButtonItemFiltersPart* items = ui != nullptr ? &PartOf<ProcessButtonItemFiltersPart>(*ui) : nullptr;
  const int32_t filter = items != nullptr ? items->invenMemoryFilterType : 0;
  inventory::MemoryList list =
      inventory::BuildMemoryList(player, filter, lists.CheckNewGirl, PartOf<GameManagerWorldmapPart>(self).ContentJoinGirlList);
  // Has to be stored before the list spawns or refreshes its rows, because the row callback reads
  // its girl from MemoryData by position.
  PartOf<GameManagerOwnedGirlsPart>(self).MemoryData = std::move(list.rows);
  inventory::MemoryTotals& totals = list.totals;
  if (items != nullptr) items->invenItemFilterType = 0;
  // Called before the null check and even with a null root, as it also keeps oldGirlSlot and the
  // battle part's tiers up to date.
  DrawTeamPortraits(ui != nullptr ? PropertyRoot(*ui) : nullptr);
  eng::Object* root = ui != nullptr ? PropertyRoot(*ui) : nullptr;
  if (ui == nullptr || root == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  auto& inventoryUi = PartOf<ProcessButtonMemoryTabPart>(*ui);
  auto& filters = PartOf<ProcessButtonFilterListsPart>(*ui);
  const std::string select = kSelect;

  eng::Object* listObj = FindAt(root, "memory/MemoryWindow/MemoryScrollview/MemoryList");
  eng::Object* view = FindAt(root, "memory/MemoryWindow/MemoryScrollview");
  auto* wrapper = listObj != nullptr ? listObj->get<ScrollWrapper>() : nullptr;
  const bool any = !PartOf<GameManagerOwnedGirlsPart>(self).MemoryData.empty();
  ShowAt(*root, select + "/NoItemMessage", !any);
  if (wrapper != nullptr && view != nullptr) {
    wrapper->ScrollView(view->get<eng::ui::ScrollView>());
    view->set_active(any);
    // An empty list only hides the scroll view; spawning, resizing and refreshing wait until there
    // are rows again.
    if (any) {
      // A button disabled while its request was out comes back with the rebuild.
      auto& goods = PartOf<ProcessButtonGirlRegistrationPart>(*ui);
      Enable(goods.clickedTransform.get(), true);
      // Forgotten once enabled, so the next rebuild does not enable the same object again.
      goods.clickedTransform = {};
      auto& evolution = PartOf<ProcessButtonGirlEvolutionPart>(*ui);
      // What is kept here is the whole row and not the button, so Upgrade is looked up below it.
      if (eng::Object* row = evolution.evolutionItem.get()) Enable(row->try_find("Upgrade"), true);
      evolution.evolutionItem = {};
      const auto count = static_cast<int32_t>(PartOf<GameManagerOwnedGirlsPart>(self).MemoryData.size());
      // A size of 0 is taken as a list that has not been spawned yet, so the callback and the
      // prefab are set up just then. Later builds resize it and refresh all items, which also
      // brings in new data when the count is unchanged.
      if (wrapper->ItemSize() == 0) {
        // The callback outlives this call, so it holds a handle instead of a reference to the
        // manager. When the part can no longer be reached, a refresh does nothing.
        const eng::Handle<GameManager> owner = HandleOf(self);
        wrapper->SetRefreshCallback([owner](eng::Object& row, int32_t at) {
          if (auto* inventory = PartOf<GameManagerInventoryPart>(owner)) inventory->OnRefreshMemory(row, at);
        });
        wrapper->SpawnNewList(PartOf<ProcessButtonHelpersPart>(*ui).GetPrefab("mainUI/property_Memory_items"), count,
                              0);
      } else {
        wrapper->Resize(count);
        wrapper->RefreshAllItems();
      }
      if (changeUI) wrapper->SetProgress(0, false);
    }
  }

  using Helpers = ProcessButtonHelpersPart;
  ui::SetLabelAt(root, select + "/StateFromMemory/List/Wealth/Point", Helpers::GetOverNumString(0, totals.rich, "N0"));
  ui::SetLabelAt(root, select + "/StateFromMemory/List/Manner/Point",
                 Helpers::GetOverNumString(0, totals.manner, "N0"));
  ui::SetLabelAt(root, select + "/StateFromMemory/List/Sexy/Point", Helpers::GetOverNumString(0, totals.sexy, "N0"));
  ui::SetLabelAt(root, select + "/Total/Point",
                 Helpers::GetOverNumString(0, totals.rich + totals.manner + totals.sexy, "N0"));
  ui::SetLabelAt(root, select + "/CurrentSlot/Label",
                 SlotText(PartOf<GameManagerOwnedGirlsPart>(self).MemoryData.size(), player));
  // The click never changes, so it is bound once and the flag remembers it. Binding at each
  // rebuild without clearing would stack up clicks, and one press would ask several times.
  if (!inventoryUi.memoryAddSlotBound) {
    inventoryUi.memoryAddSlotBound = true;
    click.AddOnClickEvent(FindAt(root, select + "/AddSlot"), "askpopupcheck", eng::ui::Arg{}, Ask::memoryGirlSlotAdd,
                          std::string());
  }
  std::string bulk;
  // Indices 4, 9 and 15 become 4#9#15. No candidates leave the text empty, which
  // MemoryEvolutionAll tests for.
  for (const std::string& index : totals.bulk) bulk += (bulk.empty() ? "" : "#") + index;
  GirlsStateOf(*ui).evolutionAllGirlList = bulk;
  eng::Object* upgradeAll = Cleared(FindAt(root, select + "/UpgradeAll"));
  // Undoes the disabling that MemoryEvolutionAll does before it asks for confirmation.
  Enable(upgradeAll, true);
  click.AddOnClickEvent(upgradeAll, "MemoryEvolutionAll");
  ShowAt(*root, select + "/UpgradeAll/Cover", false);
  ShowAt(*root, select + "/UpgradeAll/Dot",
         player.IsPossibleGirlAllRevolution(PartOf<GameManagerWorldmapPart>(self).ContentJoinGirlList));
  std::string grade6;
  for (const std::string& index : totals.grade6) grade6 += (grade6.empty() ? "" : "#") + index;
  eng::Object* evolutionAll = Cleared(FindAt(root, select + "/EvolutionAll"));
  // Needs two grade 6 entries: with one or none the button is hidden and its click gets an empty
  // text, which the handler refuses as well.
  SetActive(evolutionAll, totals.grade6.size() >= 2);
  click.AddOnClickEvent(evolutionAll, "MemorySevenEvolutionAll", totals.grade6.size() >= 2 ? grade6 : std::string());
  // A rebuild closes the filter list; the flag and the visible list have to change together.
  filters.isInvenMemoryFilter = false;
  ShowAt(*root, select + "/StateFromMemory/ListPanel/Filter/List", false);
  if (!inventoryUi.memoryFilterBound) {
    inventoryUi.memoryFilterBound = true;
    click.AddOnClickEvent(FindAt(root, select + "/StateFromMemory/ListPanel/Filter"), "ShowInvenMemoryFilter");
  }
}

// A null root is allowed: the slots are still compared and the tiers still stored, and just the
// widgets are skipped.
void GameManagerInventoryPart::DrawTeamPortraits(eng::Object* root) {
  GameManager& self = ControllerOf(*this);
  GameManagerItemsPart& lists = PartOf<GameManagerItemsPart>(self);
  const playerinfo& player = Player(self);
  // On the first draw there is nothing to compare with. The old keys start as three zeros and
  // changed stays false, so slots that were already filled do not play the effect.
  const bool first = lists.oldGirlSlot.empty();
  if (first) lists.oldGirlSlot.assign(3, 0);
  ProcessButton* ui = LiveProcessButton();
  for (int32_t n = 1; n <= 3; ++n) {
    // Counts on the three girl slots following one another in the enum: n = 2 reads the value
    // right after girlslot1.
    const auto key =
        static_cast<int32_t>(player.Data_int[static_cast<Int>(static_cast<int32_t>(Int::girlslot1) + n - 1)]);
    // Must be compared before the next line overwrites the old key. A slot going from 57 to 80
    // counts as changed; one emptied to 0 does too, but the branch for an empty slot plays no
    // effect.
    const bool changed = !first && key != lists.oldGirlSlot[static_cast<size_t>(n - 1)];
    lists.oldGirlSlot[static_cast<size_t>(n - 1)] = key;
    eng::Object* slot = FindAt(root, fmt::format("{}/Portrait{}", kSelect, n));
    if (slot != nullptr) {
      // Both frames go off first, since the branch for an empty slot does not touch them.
      ShowAt(*slot, "FriendlyBorder/Friendly4000", false);
      ShowAt(*slot, "FriendlyBorder/Friendly3000", false);
    }
    const auto found = key > 0 ? player.inventory_memory.find(key) : player.inventory_memory.end();
    if (key <= 0 || found == player.inventory_memory.end()) {
      // A slot naming a girl the inventory lacks shows as empty.
      if (slot != nullptr) {
        ShowAt(*slot, "level", false);
        ShowAt(*slot, "Girl/Sprite", true);
      }
    } else {
      const playerinfo::MemoryRecord& girl = found->second;
      const int32_t id = Num(girl[F::id]);
      const int32_t friendship = Num(girl[F::skillfriendship]);
      const std::string tier = inventory::FriendshipTier(friendship, girl[F::skilldatas]);
      // Stored under the girl's own invenslot and not under n, and even when the portrait widget
      // is missing.
      PartOf<GameManagerBattlePart>(self).MySlotGirlBorderInfo[Num(girl[F::invenslot])] = tier;
      if (slot != nullptr) {
        ui::SetSpriteAt(slot, "Girl", inventory::GirlCardSprite(player, id, key));
        if (auto* sprite = slot->find<eng::ui::Sprite>("Girl")) sprite->set_color(Util::SetupSilhouette(player, false));
        ui::SetSpriteAt(slot, "Girl/Star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
        ShowAt(*slot, "FriendlyBorder/Friendly4000", tier == "4000");
        // "3000&Skillmax" is a separate tier in the stored text but draws the same frame as
        // "3000".
        ShowAt(*slot, "FriendlyBorder/Friendly3000", tier == "3000" || tier == "3000&Skillmax");
        const int32_t level = Num(girl[F::level]);
        ShowAt(*slot, "level", level >= 2);
        if (level >= 2) ui::SetLabelAt(slot, "level", "+" + std::to_string(level));
        ShowAt(*slot, "Girl/Sprite", false);
        if (changed) {
          if (eng::Object* effect = FindAt(slot, "OnEffect")) Util::PlayParticle(*effect);
        }
      }
    }
    if (slot != nullptr && ui != nullptr) {
      eng::Object* button = Cleared(FindAt(slot, "UnRegistButton"));
      // Sends the slot number and not the girl, so the second portrait gives "3,2". It is bound
      // for an empty slot as well.
      PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(button, "RegistGirl", eng::ui::Arg(button),
                                                          Ask::unregistgirlslot, "3," + std::to_string(n));
    }
  }
}

// Stores the same tiers as DrawTeamPortraits without touching a widget. It leaves oldGirlSlot
// alone too, so the next draw can still notice a changed slot. Slots that are empty or name a girl
// the inventory lacks are skipped.
void GameManagerItemsPart::UpdateMySlotGirlInfo() {
  GameManagerBattlePart& self = PartOf<GameManagerBattlePart>(*this);
  for (int32_t n = 1; n <= 3; ++n) {
    const int64_t key =
        Player(ControllerOf(*this)).Data_int[static_cast<Int>(static_cast<int32_t>(Int::girlslot1) + n - 1)];
    if (key <= 0) continue;
    const auto found = Player(ControllerOf(*this)).inventory_memory.find(static_cast<int32_t>(key));
    if (found == Player(ControllerOf(*this)).inventory_memory.end()) continue;
    const playerinfo::MemoryRecord& girl = found->second;
    self.MySlotGirlBorderInfo[Num(girl[F::invenslot])] =
        inventory::FriendshipTier(Num(girl[F::skillfriendship]), girl[F::skilldatas]);
  }
}

// An iCheck of 0 hides the object, 2 flips its own active flag and any other value shows it.
void GameManagerItemsPart::VisibleOnOff(eng::Object* object, int32_t iCheck) {
  if (object == nullptr) return;
  object->set_active(iCheck == 2 ? !object->active_self() : iCheck != 0);
}

// Rewrites just the slot label, without rebuilding the list; the maximum is read again from the
// player.
void GameManagerItemsPart::AddMemoryGirlSlotCount() {
  playerinfo& self = Player(ControllerOf(*this));
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  ui::SetLabelAt(PropertyRoot(*ui), std::string(kSelect) + "/CurrentSlot/Label",
                 SlotText(self.inventory_memory.size(), self));
}

// Works on the list the last BuildMemoryTab left in the girls state, not on a fresh look at the
// inventory.
void ProcessButtonMemoryTabPart::MemoryEvolutionAll() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const std::string& list = GirlsStateOf(self).evolutionAllGirlList;
  if (list.empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0519", "SVR_TEXT_0519", "");
    return;
  }
  // Disabled before the popup asks, so a second press cannot ask again. The next BuildMemoryTab
  // enables it.
  Enable(FindAt(PropertyRoot(self), std::string(kSelect) + "/UpgradeAll"), false);
  PartOf<ProcessButtonConfirmPart>(self).askpopup(nullptr, Ask::evolutionGirlAll, list, true, 0.2f);
}

// A # appears only between two indices, so it stands for having at least two girls: "12" is
// refused and "12#15" goes on to the confirmation.
void ProcessButtonMemoryTabPart::MemorySevenEvolutionAll(std::string list) {
  ProcessButton& self = ControllerOf(*this);
  if (list.find('#') == std::string::npos) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0519", "GM_TEXT_EVOLUTIONGIRLNOT",
                                                              "");
    return;
  }
  PartOf<ProcessButtonConfirmPart>(self).askpopup(nullptr, Ask::SevenevolutionGirlAll, list, true, 0.2f);
}

// Bound by OnRefreshMemory to the Upgrade button of a locked girl; it shows a message and sends
// nothing.
void ProcessButtonMemoryTabPart::ShowLockedGirlReturn() {
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox(false, "", ui::Text("PB_TEXT_RETURNTOSTONE"), ui::Text("SVR_TEXT_ISLOCKGIRL"), "");
}
