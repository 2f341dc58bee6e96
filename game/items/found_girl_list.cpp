// The relation screen's list of found girls: counters, the grade filter, the rows with their
// relation gauge and buttons.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/memory_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using R = playerinfo::ST_Inventory_girl;
using Int = playerinfo::ST_characterdata_int;
using Sys = GDM::systemdataTemplate_;
using memory_kit::Cleared;
using memory_kit::ClearPressTint;
using memory_kit::Num;
using ui::FindAt;
using ui::ShowAt;

// Gives null when the relation screen's slot holds no object; both callers return early on that.
eng::Object* RelationRoot(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui)
      .MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)]
      .get();
}

// A name that fails the key check, or a path without a texture, leaves the widget as it was. The
// name is taken by value so that it can be moved into the texture.
void SetTexture(eng::Object* root, std::string_view path, std::string name) {
  // Names made of table cells only reach the content when they are well-formed keys.
  if (!ui::IsContentKey(name, "found girl picture")) return;
  if (auto* texture = root != nullptr ? root->try_find<eng::ui::Texture>(path) : nullptr)
    texture->set_texture_name(std::move(name));
}

}  // namespace

// Collects the inventory keys that pass the grade filter into InventoryGirlList, then has the
// scroll wrapper draw them through OnRefreshInvenGirl. The rows look up that list by position, so
// it must be complete before the wrapper spawns, resizes or refreshes.
void GameManagerFoundGirlListPart::UpdateInvenGirl(int32_t index) {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  GameManagerGirlFilterPart& girlList = PartOf<GameManagerGirlFilterPart>(*this);
  ProcessButton* ui = LiveProcessButton();
  eng::Object* root = ui != nullptr ? RelationRoot(*ui) : nullptr;
  // Returning here, before any state is changed, keeps the previous list and the seen index while
  // the screen is absent.
  if (root == nullptr) return;
  ShowAt(*root, "NoItemMessage", false);
  girlList.filterTypegirlcount = 0;
  // Own slots plus the VIP extra: 30 slots, 5 extra and 12 girls show as 12/35.
  const int64_t capacity = playerinfo.Data_int[Int::invengirlslot] +
                           playerinfo.GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenGirl);
  ui::SetLabelAt(root, "Backobj/CurrentSlot/Label", fmt::format("{}/{}", playerinfo.inventory_girl.size(), capacity));
  InventoryGirlList.clear();
  // Filter values 0 and 1 both mean no filtering, so a grade of 1 can't be picked out alone.
  const bool all = girlList.filterType == 0 || girlList.filterType == 1;
  // The message with the search button needs filter 1. An empty inventory under filter 0 takes the
  // other branch and ends as an empty list without a message.
  if (playerinfo.inventory_girl.empty() && girlList.filterType == 1) {
    ui::SetLabelAt(root, "NoItemMessage", ui::Text("PB_TEXT_NOSOMEGIRL"));
    ShowAt(*root, "NoItemMessage", true);
    ShowAt(*root, "NoItemMessage/Search", true);
  } else {
    for (const auto& [girl, record] : playerinfo.inventory_girl) {
      // The grade is compared as text, so the table cell must be written exactly as to_string
      // writes the number.
      if (all || GDM::somegirlTemplate(Num(record[R::id]), G::grade) == std::to_string(girlList.filterType)) {
        InventoryGirlList.push_back(girl);
      }
    }
    if (!all) {
      // This count stays 0 when no grade filter is on. With one, the label set earlier is
      // overwritten by the number of matches: 3 matches among 12 girls turn 12/35 into 3/35.
      girlList.filterTypegirlcount = static_cast<int32_t>(InventoryGirlList.size());
      if (InventoryGirlList.empty()) CheckFilterRelation();
      ui::SetLabelAt(root, "Backobj/CurrentSlot/Label", fmt::format("{}/{}", InventoryGirlList.size(), capacity));
    }
  }
  // The "New" marks of this build compare with the last index seen before it, so a row's
  // mark does not depend on the order the rows happen to be drawn in.
  foundGirlSeenIndex = updateinvengirllastindex;
  // Raises the index for the next build while the rows of this one compare with the saved value.
  // With 40 seen and keys 38, 41 and 43 listed, 41 and 43 are marked new now, and the next build
  // starts from 43.
  for (const int32_t girl : InventoryGirlList)
    updateinvengirllastindex = std::max(updateinvengirllastindex, girl);
  eng::Object* view = FindAt(root, "scrollview");
  eng::Object* list = FindAt(root, "scrollview/MyRealation");
  auto* wrapper = list != nullptr ? list->get<ScrollWrapper>() : nullptr;
  if (wrapper != nullptr) {
    if (view != nullptr) wrapper->ScrollView(view->get<eng::ui::ScrollView>());
    const auto count = static_cast<int32_t>(InventoryGirlList.size());
    // An item size of 0 is taken as a list not spawned yet: callback and prefab are set up once,
    // and later builds only resize and redraw.
    if (wrapper->ItemSize() == 0) {
      // The callback outlives this call, so it captures a handle instead of this and looks the
      // part up, with a null check, each time a row is drawn.
      const eng::Handle<GameManager> owner = HandleOf(ControllerOf(*this));
      wrapper->SetRefreshCallback([owner](eng::Object& row, int32_t at) {
        if (auto* inventory = PartOf<GameManagerFoundGirlListPart>(owner)) inventory->OnRefreshInvenGirl(row, at);
      });
      wrapper->SpawnNewList(PartOf<ProcessButtonHelpersPart>(*ui).GetPrefab("Date/relation_items"), count, 0);
    } else {
      wrapper->Resize(count);
      wrapper->RefreshAllItems();
    }
    if (index != 0) wrapper->SetProgress(0, false);
  }
  PartOf<ProcessButtonGirlDatePart>(*ui).updateautodate();
  ShowAt(*root, "GetAll/Cover", false);
  // This method runs on every rebuild; the flag keeps the GetAll handler from being added again
  // each time.
  if (!foundGirlButtonsBound) {
    foundGirlButtonsBound = true;
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(FindAt(root, "GetAll"), "OnClickGetAllInventoryGirl");
  }
}

// Shows the message for a grade without girls. Grade 7 has a text of its own, other grades are
// formatted into a shared one. Search is hidden here, unlike in the message for an empty
// inventory.
void GameManagerFoundGirlListPart::CheckFilterRelation() {
  const int32_t filterType = PartOf<GameManagerGirlFilterPart>(*this).filterType;
  ProcessButton* ui = LiveProcessButton();
  eng::Object* root = ui != nullptr ? RelationRoot(*ui) : nullptr;
  if (root == nullptr) return;
  const std::vector<std::string> args = {std::to_string(filterType)};
  ui::SetLabelAt(root, "NoItemMessage",
                 filterType == 7 ? ui::Text("GM_TEXT_NO7GRADEGIRLFRIEND")
                                 : Util::FormatText(ui::Text("GM_TEXT_NOGRADEGIRLFRIEND"), args));
  ShowAt(*root, "NoItemMessage", true);
  ShowAt(*root, "NoItemMessage/Search", false);
}

// Fills one row from the girl at position `at`. A row can be drawn again for another girl, so
// paired states such as Goodbye and tomemory are both set on each pass.
void GameManagerFoundGirlListPart::OnRefreshInvenGirl(eng::Object& row, int32_t at) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr || at < 0 || static_cast<size_t>(at) >= InventoryGirlList.size()) return;
  // From here on index is the girl's inventory key, not the row position, while id is her row in
  // the girl table.
  const int32_t index = InventoryGirlList[static_cast<size_t>(at)];
  const auto found = Player(ControllerOf(*this)).inventory_girl.find(index);
  // The list is a snapshot of keys; a girl who has left the inventory since the build is skipped.
  if (found == Player(ControllerOf(*this)).inventory_girl.end()) return;
  const playerinfo::GirlRecord& girl = found->second;
  const int32_t id = Num(girl[R::id]);
  if (id < 1) return;
  // On the first build the saved index is still 0, and the first condition then keeps every row
  // from being marked new.
  ShowAt(row, "Girl/New", foundGirlSeenIndex >= 1 && index > foundGirlSeenIndex);
  const std::string idText = std::to_string(id);
  SetTexture(&row, "Girl", fmt::format("Girl_{}/{}", id, GDM::somegirlTemplate(id, G::profile_src)));
  if (auto* picture = row.try_find<eng::ui::Texture>("Girl"))
    picture->set_color(Util::SetupSilhouette(Player(ControllerOf(*this)), false));
  ui::SetLabelAt(&row, "name", Util::GetGirlName(idText));
  ui::SetSpriteAt(&row, "name/star", "Star" + std::string(GDM::somegirlTemplate(id, G::grade)));
  ui::SetLabelAt(&row, "Back/Sprite/Label", ui::Text(GDM::somegirlTemplate(id, G::datement)));
  SetTexture(&row, "Back",
             "Image/RealationPortraitBack (" + std::string(GDM::somegirlTemplate(id, G::spawnarea)) + ")");
  SetTexture(&row, "Girl/Change", "Image/ToLobby");
  ui::SetSpriteAt(&row, "Relation/Lv/Goodbye/Cash/Icon", "Currency");
  const int64_t cur = net::Int64Or(girl[R::somepointcur]);
  const int64_t max = net::Int64Or(girl[R::somepointmax]);
  auto* bar = row.try_find<eng::ui::Sprite>("Relation/Lv/SpoonGageBar");
  auto* gage = row.try_find<eng::ui::Sprite>("Relation/Lv/SpoonGageBar/Gage");
  if (bar != nullptr && gage != nullptr) {
    // Multiplying in 64 bits before dividing keeps the fraction: width 200 with 30 of 120 points
    // gives 50, whereas 30 / 120 first would give 0. A maximum of 0 gives an empty gauge instead
    // of a division by zero.
    gage->set_width(max == 0 ? 0.f : static_cast<float>(static_cast<int64_t>(bar->width()) * cur / max));
  }
  const int32_t level = Num(girl[R::somegrade]);
  static constexpr Sys kLevelKeys[] = {Sys::value1, Sys::value2, Sys::value3, Sys::value4};
  // Levels 1 to 4 map to array positions 0 to 3, so level 3 reads value3. The range check guards
  // the array access, and other levels get the fallback text.
  ui::SetLabelAt(&row, "Relation/Lv/State",
                 ui::Text(level >= 1 && level <= 4
                              ? GDM::systemdataTemplate(GDM::systemdataid::somegirlgrade, kLevelKeys[level - 1])
                              : std::string_view("GM_MASTER_LEVER")));
  ui::SetLabelAt(
      &row, "Relation/Lv/Date",
      ui::Text(GDM::systemdataTemplate(GDM::systemdataid::datebuttondesc, level == 1 ? Sys::value2 : Sys::value1)));
  ShowAt(row, "Relation/Lv/Date/tutorialeffect", false);
  ShowAt(row, "Girl/tutorialeffect", false);
  // Level 4 swaps the Goodbye button for tomemory, so just one of them is visible.
  ShowAt(row, "Relation/Lv/Goodbye", level != 4);
  ShowAt(row, "Relation/Lv/tomemory", level == 4);
  const int64_t free = Player(ControllerOf(*this)).Data_int[Int::dailyfreemakegirlcount];
  const std::vector<std::string> args = {std::to_string(free)};
  // With 2 free uses left the label is GM_GIRL_FREE with 2 filled in; at 0 it is GM_GIRL_GET.
  ui::SetLabelAt(&row, "Relation/Lv/Goodbye/Label",
                 free < 1 ? ui::Text("GM_GIRL_GET") : Util::FormatText(ui::Text("GM_GIRL_FREE"), args));
  ClearPressTint(FindAt(&row, "Girl"));
  auto& click = PartOf<ProcessButtonClickPart>(*ui);
  eng::Object* change = Cleared(FindAt(&row, "Girl/Change"));
  click.AddOnClickEvent(change, "click_relation_choiemaingirl", eng::ui::Arg(change), index, int32_t{1});
  // The detail view receives the table id, whereas the lobby, date and goodbye events receive the
  // inventory key. The two are not interchangeable.
  click.AddOnClickEvent(Cleared(FindAt(&row, "Girl")), "ClickGirlDetail", id, int32_t{0},
                        ProcessButtonCorePart::UI_STATE::relation, std::string(), std::string());
  eng::Object* date = Cleared(FindAt(&row, "Relation/Lv/Date"));
  click.AddOnClickEvent(date, "click_relation_date", eng::ui::Arg(date), index);
  eng::Object* goodbye = Cleared(FindAt(&row, "Relation/Lv/Goodbye"));
  click.AddOnClickEvent(goodbye, "OnClickFireGirl", eng::ui::Arg(goodbye), ProcessButtonConfirmPart::eAskType::firegirl,
                        std::to_string(index));
}
