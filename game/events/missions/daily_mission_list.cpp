// The daily-mission window's rows, added pass by pass (claimable, in progress, done), and
// the free boxes redrawn after a taken reward.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_windows.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Col = GameDataManager::dailymissionTemplate_;

// Types 1 to 18 are the ordinary missions, 19 to 21 the special-price ones. This bound decides the
// counter offset, where the title comes from, the tutorial highlight and the point at which the
// server range is checked, so moving it shifts all four.
constexpr int32_t kLastNormalType = 18;
constexpr int32_t kLastType = 21;

// The count slot of a mission type; types 14 to 18 and 19 to 21 skip slots 14 and 15.
Int CountSlot(int32_t type) {
  // Three offsets map the types onto three separate runs of slots: type 13 gives 122 but type 14
  // gives 537, and type 18 gives 541 but type 19 gives 608. The type is not checked here; the loop
  // in dailymissionitemadd keeps it within 1 to 21.
  if (type <= 13) return static_cast<Int>(type + 109);
  if (type <= kLastNormalType) return static_cast<Int>(type + 523);
  return static_cast<Int>(type + 589);
}

// Today's mission id of a type (weekday 1 Sunday .. 7 Saturday), or "0".
std::string GetDailymissionindex(int32_t type) {
  const auto& table = GameDataManager::dailymissionTemplate;
  const std::string day = std::to_string(ProcessButtonContentPart::GetCurrentDay());
  const std::string wanted = std::to_string(type);
  for (int32_t row = 1; row < table.Rows(); ++row) {
    // The first row with an empty id ends the search, so a row placed after a gap in the table is
    // never found.
    if (table(row, Col::id).empty()) break;
    // Day and type are compared as text, so a cell must hold the plain number: "07" would not
    // match "7". If two rows fit, the earlier one wins.
    if (table(row, Col::daytype) == day && table(row, Col::typevalue) == wanted) return std::string(table(row, Col::id));
  }
  return "0";
}

// The special-price missions show on the servers of field 8 ("first,last"); a range with a
// bound missing or not above 0 lets every server see them.
bool SpecialPriceServer(std::string_view setting) {
  const std::string_view range = net::FieldAt(setting, 8, '#');
  const std::optional<int64_t> first = net::ReadInt64(net::FieldAt(range, 0, ','));
  const std::optional<int64_t> last = net::ReadInt64(net::FieldAt(range, 1, ','));
  if (!first || !last || *first <= 0 || *last <= 0) return true;
  // An unknown server number becomes 0. Both bounds are above 0 by now, so such a player falls
  // outside the range. With "5,10", server 10 sees the missions and server 11 does not.
  const int64_t server = ProcessButtonContentPart::ServerNumber().value_or(0);
  return *first <= server && server <= *last;
}

// Whether a mission of `count` against `need` belongs to the pass. A count above the need
// is claimable too, so it lands in the first pass rather than in none.
bool InPass(int32_t pass, int64_t count, int64_t need) {
  // A count of -1 marks a mission whose reward is already taken. With a need of 5, a count of 3
  // belongs to pass 2, counts of 5 and 7 to pass 1, and -1 to pass 3. Another pass number accepts
  // every mission, whatever its state.
  switch (pass) {
    case 1: return count >= need && count != -1;
    case 2: return count >= 0 && count < need;
    case 3: return count == -1;
    default: return true;
  }
}

}  // namespace

// Appends the rows of one pass to the grid. Nothing is cleared here, so running the same pass
// twice on one grid lists its missions twice, and the order of the calls decides the order of the
// groups on screen.
void ProcessButtonDailyMissionPart::dailymissionitemadd(int32_t group) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* list = Menu_DailyMissionList.get();
  eng::Object* grid = list != nullptr ? list->find("Scroll/Grid") : nullptr;
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  const int64_t guide = content.userintdata(Int::guidemission_curid);
  const bool tutorialAchieveOpen = content.userintdata(Int::achieve39count) <= 0;
  bool specialOpen = false;
  for (int32_t type = 1; type <= kLastType; ++type) {
    // The server range is worked out once, on reaching type 19, and the result holds for types 20
    // and 21. Without the settings part an empty string is passed instead.
    if (type == kLastNormalType + 1) {
      const auto* settings = LivePart<GameManagerSpecialOffersPart>();
      specialOpen = SpecialPriceServer(settings != nullptr ? settings->admin_specialPricePackageData : std::string());
    }
    // This ends the loop rather than skipping one type, which works because the special-price
    // types are the last ones.
    if (type > kLastNormalType && !specialOpen) break;
    const std::string idText = GetDailymissionindex(type);
    // No mission of this type today: nothing to list.
    const std::optional<int32_t> id = net::ReadInt32(idText);
    if (!id || *id <= 0) continue;
    const auto cell = [&](Col c) { return GameDataManager::dailymissionTemplate(*id, c); };
    // The slot value is cut to 32 bits before it is widened again, so the tests against -1 here
    // and in InPass see a signed 32-bit number.
    const int64_t count = static_cast<int32_t>(content.userintdata(CountSlot(type)));
    const int64_t need = net::Int64Or(cell(Col::needvalue));
    if (!InPass(group, count, need)) continue;
    eng::Object* row = core.GetPrefabsBase("LobbyMenu/dailyMission_item", grid, false);
    // A row that cannot be created ends the whole pass; rows added before it stay in the grid.
    if (row == nullptr) return;
    // Ordinary missions take their title from the text lookup, special-price missions straight
    // from the template cell.
    const std::string title = type <= kLastNormalType
                                  ? GameDataManager::GetDailyMissionTemplateTextData(*id, static_cast<int32_t>(Col::title))
                                  : std::string(cell(Col::title));
    ui::SetLabelAt(row, "MissionName", title);
    ui::SetLabelAt(row, "Reward", ui::Text("PB_TEXT_REWARDGOODJOB") + std::string(cell(Col::rewardpoint)) + ", " +
                                      content.rewardtypegoods(cell(Col::rewardtype)) + " +" +
                                      std::string(cell(Col::rewardvalue)));
    eng::Object* button = ui::FindAt(row, "Button");
    auto* sprite = button != nullptr ? button->get<eng::ui::Widget>() : nullptr;
    // This test must come before the comparison with the need: -1 is also below a positive need
    // and would otherwise be labelled as still in progress.
    if (count == -1) {
      ui::SetLabelAt(row, "Button/Label", ui::Text("PB_TEXT_FINISHED1"));
      if (sprite != nullptr) sprite->set_color(Util::GetDailymissionsuccess());
    } else if (count < need) {
      ui::SetLabelAt(row, "Button/Label", ui::Text("PB_TEXT_MOVE"));
      if (sprite != nullptr) sprite->set_color(Util::GetDailymissionmove());
      ui::ShowAt(row, "OnEffect", false);
    } else {
      ui::SetLabelAt(row, "Button/Label", ui::Text("PB_TEXT_REWARD"));
      if (sprite != nullptr) sprite->set_color(Util::GetDailymissionGetreward());
      ui::ShowAt(row, "OnEffect", true);
      // The highlight appears on claimable rows while guide mission 20 is current. For ordinary
      // types the achieve39count slot must also still be 0 or less; special-price types ignore
      // that slot.
      const bool effect = guide == 20 && (type > kLastNormalType || tutorialAchieveOpen);
      ui::ShowAt(row, "tutorialeffect", effect);
    }
    // A taken mission shows its need on both sides, "5/5" instead of "-1/5". A count above the
    // need is shown as it is, for example "7/5".
    const std::string shown = count == -1 ? std::string(cell(Col::needvalue)) : std::to_string(count);
    ui::SetLabelAt(row, "Condition", ui::Text("PB_TEXT_GOAL") + shown + "/" + std::string(cell(Col::needvalue)));
    // The click carries the type and the id but not the state the row was drawn in.
    click.AddOnClickEvent(button, "ClickMission_daily", type, *id);
  }
}

// Works on the existing list and leaves the mission rows alone. It does nothing while the window's
// icon is missing or inactive in the hierarchy, or while the list is missing.
void ProcessButtonDailyMissionPart::updatedailymission_noSetScroll() {
  const eng::Object* icon = Menu_DailyMission.get();
  eng::Object* list = Menu_DailyMissionList.get();
  if (icon == nullptr || !icon->active_in_hierarchy() || list == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  for (int32_t box = 1; box <= 5; ++box) {
    const std::string name = "Box" + std::to_string(box);
    PartOf<ProcessButtonDailyMissionBoxesPart>(*this).dailymissionboxOnOff(box, name);
    eng::Object* button = list->find("boxGrid/" + name);
    // The box's earlier binding is replaced, not kept.
    if (auto* b = button != nullptr ? button->get<eng::ui::Button>() : nullptr) b->on_click().clear();
    // The free boxes send their number as text counted from 1, "1" to "5", while the paid boxes in
    // SendDailyMissionPackage count from 0.
    click.AddOnClickEvent(button, "sendtotalpacket", Totalpacket_type::dailymissionbox, std::to_string(box),
                          std::string(), false);
  }
}
