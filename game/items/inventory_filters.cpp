// The filter lists of the items and memory tabs: open or close a list, store a choice and
// rebuild the tab with it.
#include <array>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_filter_lists_part.h"
#include "game/items/process_button_item_filters_part.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace {

using Choice = std::pair<const char*, int32_t>;
// Each pair is the name of a button inside the list and the value its press passes on. The values
// have to stay within the 0 to 5 that SwitchMemoryFilter accepts; a new entry needs that limit
// raised too.
constexpr std::array<Choice, 6> kMemoryChoices = {
    {{"all", 0}, {"sexy", 1}, {"rich", 2}, {"manner", 3}, {"lvup", 4}, {"Latest", 5}}};
// The same pairing for the items tab, bound to the 0 to 7 that SwitchItemFilter accepts.
constexpr std::array<Choice, 8> kItemChoices = {
    {{"all", 0}, {"sexy", 1}, {"rich", 2}, {"manner", 3}, {"7star", 4}, {"6star", 5}, {"5star", 6}, {"4star", 7}}};

// Flips the caller's open flag, shows or hides the list to match, and wires its buttons. The flag
// changes even when the list object isn't found.
template <size_t N>
void ToggleList(ProcessButton& ui, bool& open, const char* path, const std::array<Choice, N>& choices,
                const char* handler) {
  SoundManager::Instance().Play(SoundType::Button12);
  open = !open;
  eng::Object* root =
      PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  eng::Object* list = ui::FindAt(root, path);
  ui::SetActive(list, open);
  if (list == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (const auto& [name, value] : choices) {
    eng::Object* button = ui::FindAt(list, name);
    // This runs on every toggle, closing included. Without the clearing, handlers would pile up
    // and one press would switch the filter several times.
    if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
    click.AddOnClickEvent(button, handler, value);
  }
}

// The state picks the tab to rebuild: the item filter passes 1 and the memory filter 2. Without a
// live inventory part nothing happens.
void Rebuild(int32_t state) {
  if (GameManagerInventoryPart* game = LivePart<GameManagerInventoryPart>()) game->UpdateInvenitem(state, 0);
}

}  // namespace

void ProcessButtonFilterListsPart::ShowInvenItemFilter() {
  ToggleList(ControllerOf(*this), isInvenItemFilter, "ItemList/ItemWindow/ListPanel/Filter/List", kItemChoices,
             "SwitchItemFilter");
}

void ProcessButtonFilterListsPart::ShowInvenMemoryFilter() {
  ToggleList(ControllerOf(*this), isInvenMemoryFilter,
             "memory/MemoryWindow/Select/StateFromMemory/ListPanel/Filter/List", kMemoryChoices, "SwitchMemoryFilter");
}

// A value out of range leaves the stored filter alone, but the tab is rebuilt either way.
void ProcessButtonFilterListsPart::SwitchItemFilter(int32_t filterType) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (filterType >= 0 && filterType <= 7)
    PartOf<ProcessButtonItemFiltersPart>(ControllerOf(*this)).invenItemFilterType = filterType;
  Rebuild(1);
}

// Follows SwitchItemFilter with its own field and the shorter range of the memory choices.
void ProcessButtonFilterListsPart::SwitchMemoryFilter(int32_t filterType) {
  SoundManager::Instance().Play(SoundType::Button12);
  if (filterType >= 0 && filterType <= 5)
    PartOf<ProcessButtonItemFiltersPart>(ControllerOf(*this)).invenMemoryFilterType = filterType;
  Rebuild(2);
}

void ProcessButtonItemScreensPart::ShowInvenGirlFilter() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  // The found-girl list's filter opens on every press; a choice closes it.
  eng::Object* root =
      PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  eng::Object* list = ui::FindAt(root, "ListPanel/Filter/List");
  ui::SetActive(list, true);
  if (list == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // The values differ from those of the item list: here "7star" passes 7, there it passes 4. "All"
  // is 1, not 0, so the two sets can't be exchanged.
  for (const auto& [name, value] :
       std::array<Choice, 5>{{{"7star", 7}, {"6star", 6}, {"5star", 5}, {"4star", 4}, {"All", 1}}}) {
    eng::Object* button = ui::FindAt(list, name);
    if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
    click.AddOnClickEvent(button, "SwitchInvenGirlFilter", value);
  }
}

// Tells whether all owned girls have the given grade, stopping at the first that differs. An empty
// inventory and missing player data both answer true, so true doesn't prove that there is a girl
// of that grade.
bool ProcessButtonFilterListsPart::IsInventoryGirlSameGrade(int32_t checkGrade) const {
  const playerinfo* game = Player();
  if (game == nullptr) return true;
  // The grade is turned into text once because the template cell is text; the comparison is by
  // characters, not by number.
  const std::string grade = std::to_string(checkGrade);
  using G = GameDataManager::somegirlTemplate_;
  for (const auto& [index, record] : game->inventory_girl) {
    // An id that doesn't parse becomes 0 and is looked up like the others, so that record still
    // takes part in the answer.
    const int32_t id = net::Int32Or(record[playerinfo::ST_Inventory_girl::id], 0);
    if (GameDataManager::somegirlTemplate(id, G::grade) != grade) return false;
  }
  return true;
}
