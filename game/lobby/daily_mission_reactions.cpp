// The daily mission reward reactions: a box, a day of the package and a mission received.
#include "game/lobby/lobby_kinds.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/ui/ui_text.h"
#include "game/data/game_data_manager.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"

namespace replies {
namespace {

using GDM = GameDataManager;
using ui::Text;
// The colour of a received daily mission.
constexpr eng::ui::Color kReceived{35.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f};

// Timed fly-ins of the filled reward pairs of a table row: pair k at k steps, a gap where
// a pair is empty.
template <class Grid, class Col>
void PairFlyIns(ProcessButton& ui, eng::Object* target, const Grid& table, int32_t row, Col firstType, int32_t pairs) {
  // The start times are set here in one pass and the method returns at once. Each pair has its own
  // delay counted from now, so no fly-in waits for another to finish. A pair's value lies in the
  // column right after its type.
  for (int32_t k = 0; k < pairs; ++k) {
    const int32_t typeColumn = static_cast<int32_t>(firstType) + 2 * k;
    const std::string_view type = table.Cell(row, typeColumn);
    const std::string_view value = table.Cell(row, typeColumn + 1);
    if (type.empty() || value.empty()) continue;
    DelayedFlyIn(ui, static_cast<float>(k) * kRewardStep, target, net::Int32Or(type), net::Int64Or(value));
  }
}

// Returns a copy of a label's text, or an empty string when the row has no such label. The caller
// can therefore compare without a null check, and a row without a name never matches a non-empty
// one.
std::string LabelText(eng::Object& row, std::string_view path) {
  const auto* label = row.find<eng::ui::Label>(path);
  return label != nullptr ? label->text() : std::string();
}

// The open daily mission list, or null after the log line.
eng::Object* MissionList(const DataRecord& record, ProcessButton& ui) {
  return OpenScreen(record, DailyMissionIconsOf(ui).Menu_DailyMissionList, "the daily missions");
}

}  // namespace

// Value 6: up to ten rewards of a daily mission box.
RecordResult ReactDailyMissionBox(const DataRecord& record, RewardFields& fields) {
  // The same field is read twice: as text for the object's path and as a number for the table row.
  // "3" leads to boxGrid/Box3 and row 3. Testing failed() once covers both reads, and neither may
  // be dereferenced before it.
  const std::optional<std::string_view> box = fields.Text(0);
  const std::optional<int32_t> row = fields.Int(0);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  // A missing controller or a closed list ends the reaction early and is reported apart from
  // malformed fields, which return Failure().
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* list = MissionList(record, *ui);
  if (list == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, list);
  target.Path("boxGrid/Box" + std::string(*box));
  // The target keeps the outcome of its lookup, so a box that is not found is reported through
  // Result().
  if (target.at() == nullptr) return target.Result();
  PairFlyIns(*ui, target.at(), GDM::dailymissionreward, *row, GDM::dailymissionreward_::rewardtype1, 10);
  return {};
}

// Value 50: up to five rewards of a day of the daily mission package.
RecordResult ReactDailyMissionPackage(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> day = fields.Int(0);
  if (!day) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* list = MissionList(record, *ui);
  if (list == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, list);
  // The day arrives counted from 0, while both the objects and the table rows start at 1: day 0
  // flies from PayReward1 with the rewards of row 1.
  target.Path("PayReward/PayReward" + std::to_string(int64_t{*day} + 1));
  if (target.at() == nullptr) return target.Result();
  PairFlyIns(*ui, target.at(), GDM::DailyMissionPackage, *day + 1, GDM::DailyMissionPackage_::rewardtype1, 5);
  return {};
}

// Value 44: the daily mission with that name and target count is marked received.
RecordResult ReactDailyMissionReceive(const DataRecord& record, RewardFields& fields) {
  // The three leading fields are read and checked together before anything on screen is touched.
  // The target count, field 3, is read further down, when there is a name and a grid to search.
  const std::optional<std::string_view> name = fields.Text(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* list = DailyMissionIconsOf(*ui).Menu_DailyMissionList.get();
  // The list must be visible, not merely alive: with a hidden parent the reaction ends here,
  // before any row is marked.
  if (!Require(record, list != nullptr && list->active_in_hierarchy(), "the daily missions")) {
    return RecordResult::EndedEarly();
  }
  eng::Object* grid = list->try_find("Scroll/Grid");
  // An empty name, or a list without its grid, skips the marking but still reaches the refresh at
  // the end.
  if (!name->empty() && grid != nullptr) {
    const std::optional<std::string_view> target = fields.Text(3);
    if (!target) return fields.Failure();
    for (std::size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object& row = *grid->child(i);
      // Rows are found by the text they display. The name alone is not enough, because missions
      // may share it and differ in their target, so the count is compared as well.
      if (LabelText(row, "MissionName") != *name) continue;
      // The text is kept in a local because the pieces split from it are views into it and would
      // dangle if it were a temporary.
      const std::string condition = LabelText(row, "Condition");
      const std::vector<std::string_view> counts = net::SplitView(condition, '/');
      if (counts.size() < 2) return RecordResult::Fail("a daily mission condition has no '/'");
      // The part after the slash is the target: "3/10" matches a target of "10" whatever the
      // progress. The comparison is by text, so both sides must be written alike. The loop goes on
      // after a match, so further rows with the same name and target are marked too.
      if (counts[1] != *target) continue;
      eng::Object* button = row.try_find("Button");
      PartOf<ProcessButtonDetailPart>(*ui).reactionreward(button, *goods, *amount, false);
      SetLabel(row, "Button/Label", Text("PB_TEXT_FINISHED1"));
      if (button != nullptr) {
        // The sprite is coloured for the present look, and the button's normal colour is changed
        // as well, so that returning to its normal state does not bring the old colour back.
        SetSpriteColor(*button, kReceived);
        if (auto* widget = button->get<eng::ui::Button>()) {
          eng::ui::ButtonColors colors = widget->colors();
          colors.normal = kReceived;
          widget->set_colors(colors);
        }
      }
      if (eng::Object* effect = row.try_find("OnEffect")) effect->set_active(false);
      if (eng::Object* effect = row.try_find("tutorialeffect"); effect != nullptr && effect->active_self()) {
        effect->set_active(false);
      }
    }
  }
  // The missions are refreshed even when no row matched, and after the marking, so that the
  // reaction has started from the row as it stood.
  PartOf<ProcessButtonDailyMissionPart>(*ui).updatedailymission_noSetScroll();
  return {};
}

}  // namespace replies
