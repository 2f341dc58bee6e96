// The daily schedule reward reaction: the row received, its rewards flown in.
#include "game/worldmap/worldmap_kinds.h"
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
#include "game/net/game_manager_access.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_daily_schedule_part.h"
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

// The part is looked up after the wait, not before it, because the world map may be gone by then;
// in that case the redraw is dropped.
eng::Routine RedrawScheduleLater(float seconds) {
  co_await eng::seconds(seconds);
  if (auto* worldmap = LivePart<ProcessButtonDailySchedulePart>()) worldmap->UpdateDailySchedule();
}

}  // namespace

// Value 37: a schedule row received (field 0 its key): its button off and green, its rewards flown in, and
// for a state of 2 the schedule redrawn once the last fly-in has shown.
RecordResult ReactDailySchedule(const DataRecord& record, RewardFields& fields) {
  // Field 2 decides what field 1 means. With a real amount, field 1 is the goods of a single
  // reward; with an amount of -1 it is the row's state, and the rewards come as a list in field 3.
  // The one failed() check covers these three reads, and the dereferences further down rely on it.
  const std::optional<int32_t> row = fields.Int(0);
  const std::optional<int32_t> goodsOrState = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  struct Entry {
    int32_t goods;
    int64_t amount;
  };
  std::vector<Entry> entries;
  // The list is parsed to its end before the screen is touched, so a malformed entry fails the
  // record while the button is still as it was. For example "5_100&7_20" gives goods 5 with amount
  // 100, then goods 7 with amount 20.
  if (*amount == -1) {
    const std::optional<std::string_view> list = fields.Text(3);
    if (!list) return fields.Failure();
    for (std::string_view entry : net::SplitView(*list, '&')) {
      const std::size_t bar = entry.find('_');
      if (bar == std::string_view::npos) return RecordResult::Fail("a reward list entry has no '_'");
      const std::optional<int32_t> goods = net::ReadInt32(entry.substr(0, bar));
      const std::optional<int64_t> value = net::ReadInt64(entry.substr(bar + 1));
      if (!goods || !value) return NotANumber("a reward list entry", entry);
      entries.push_back({*goods, *value});
    }
  }
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj, "the daily schedule");
  if (screen == nullptr) return RecordResult::EndedEarly();
  RewardTarget rowTarget(record, screen);
  // Field 0 is the row's key that its request carried, not its place in the list.
  rowTarget.Path("DailyScheduleScrollView/Grid").Path(std::to_string(*row));
  if (rowTarget.at() == nullptr) return rowTarget.Result();
  eng::Object& scheduleRow = *rowTarget.at();
  RewardTarget button(record, &scheduleRow);
  button.Path("BtnReward");
  if (button.at() == nullptr) return button.Result();
  eng::Object* reward = button.at();
  if (auto* widget = reward->get<eng::ui::Button>()) widget->set_enabled(false);
  SetLabel(scheduleRow, "BtnStat", Text("SVR_TEXT_0178"));
  SetSpriteColor(*reward, eng::ui::Color{0.0f, 1.0f, 0.0f, 1.0f});
  // A single reward flies in at once and ends the reaction here, so the redraw below is reached
  // only with a list.
  if (*amount != -1) {
    PartOf<ProcessButtonDetailPart>(*ui).reactionreward(reward, *goodsOrState, *amount, false);
    return {};
  }
  for (std::size_t j = 0; j < entries.size(); ++j) {
    DelayedFlyIn(*ui, kScheduleStep * static_cast<float>(j), reward, entries[j].goods, entries[j].amount);
  }
  // With two entries the fly-ins are set for 0 and one kScheduleStep, and the redraw for two
  // kScheduleStep plus kRewardStep. The routine runs on the game manager, so without a live one
  // there is no redraw.
  if (*goodsOrState == 2) {
    if (GameManager* game = LiveGameManager()) {
      AsBehaviour(*game).start_routine(RedrawScheduleLater(kScheduleStep * static_cast<float>(entries.size()) + kRewardStep));
    }
  }
  return {};
}

}  // namespace replies
