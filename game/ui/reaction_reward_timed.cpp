// Reward reactions of missions, schedules and packages with several rewards: most show their
// fly-ins one after another at fixed steps, some mark the row received and redraw the list.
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
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_reward_reactions_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace replies {
namespace {

using GDM = GameDataManager;
using Tap = ProcessButtonCorePart::eMenuTap;
// The gap between the fly-ins of one box, package or guild mission.
constexpr float kRewardStep = 0.6f;
// The gap between the entries of a schedule reward list.
constexpr float kScheduleStep = 0.4f;
// The gap per place of a single delayed fly-in.
constexpr float kOrderStep = 0.3f;
// The colour of a received daily mission.
constexpr eng::ui::Color kReceived{35.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f};

eng::Object* Tab(ProcessButton& ui, Tap tab) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<std::size_t>(tab)].get();
}

ProcessButtonDetailPart& FlyIns(ProcessButton& ui) { return PartOf<ProcessButtonDetailPart>(ui); }

void DelayedFlyIn(ProcessButton& ui, float seconds, eng::Object* target, int32_t goods, int64_t amount) {
  FlyIns(ui).delayreactionreward(seconds, target, goods, amount);
}

// The open screen for a record, or null after the log line.
eng::Object* Open(const DataRecord& record, const eng::Handle<eng::Object>& screen, std::string_view what) {
  return OpenScreen(record, screen, what);
}

// Timed fly-ins of the filled reward pairs of a table row: pair k at k steps, a gap where
// a pair is empty.
template <class Grid, class Col>
void PairFlyIns(ProcessButton& ui, eng::Object* target, const Grid& table, int32_t row, Col firstType, int32_t pairs) {
  for (int32_t k = 0; k < pairs; ++k) {
    const int32_t typeColumn = static_cast<int32_t>(firstType) + 2 * k;
    const std::string_view type = table.Cell(row, typeColumn);
    const std::string_view value = table.Cell(row, typeColumn + 1);
    if (type.empty() || value.empty()) continue;
    DelayedFlyIn(ui, static_cast<float>(k) * kRewardStep, target, net::Int32Or(type), net::Int64Or(value));
  }
}

// One fly-in onto `path` under `base`, after its place in the order.
RecordResult FlyInAtPlace(const DataRecord& record, ProcessButton& ui, eng::Object* base, std::string_view path,
                          int32_t order, int32_t goods, int64_t amount) {
  RewardTarget target(record, base);
  target.Path(path);
  if (target.at() == nullptr) return target.Result();
  DelayedFlyIn(ui, kOrderStep * static_cast<float>(order), target.at(), goods, amount);
  return {};
}

using ui::Text;

std::string LabelText(eng::Object& row, std::string_view path) {
  const auto* label = row.find<eng::ui::Label>(path);
  return label != nullptr ? label->text() : std::string();
}

void SetLabel(eng::Object& row, std::string_view path, std::string text) {
  if (auto* label = row.find<eng::ui::Label>(path)) label->set_text(std::move(text));
}

void SetSpriteColor(eng::Object& obj, const eng::ui::Color& color) {
  if (auto* sprite = obj.get<eng::ui::Sprite>()) sprite->set_color(color);
}

eng::Routine RedrawScheduleLater(float seconds) {
  co_await eng::seconds(seconds);
  if (auto* worldmap = LivePart<ProcessButtonWorldmapPart>()) worldmap->UpdateDailySchedule();
}

}  // namespace

// Value 0: the achievement row's fly-in; the reward sound plays even without the row.
RecordResult ReactDailyMissionReward(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> row = fields.Int(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* tab = Tab(*ui, Tap::achieve);
  if (!Require(record, tab != nullptr, "the achievement tab")) return RecordResult::EndedEarly();
  eng::Object* list = tab->try_find("Scroll/Grid");
  if (list != nullptr && *row >= 1 && static_cast<std::size_t>(*row) <= list->child_count()) {
    FlyIns(*ui).reactionreward(list->child(static_cast<std::size_t>(*row - 1))->try_find("Border/MissionContent (1)/Slot"),
                               *goods, *amount, false);
  }
  SoundManager::Instance().Play(SoundType::SE_AchiveReward);
  return {};
}

// Value 5: the four reward texts of a guild mission, then the list rebuilt.
RecordResult ReactGuildMission(const DataRecord& record, RewardFields& fields) {
  const std::optional<std::string_view> sent = fields.Text(0);
  const std::optional<int32_t> mission = fields.Int(0);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).guildmissionobj, "the guild missions");
  if (screen == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, screen);
  target.Path("Scroll/Grid").Child(*mission - 1).Path("Back");
  if (target.at() == nullptr) return target.Result();
  using C = GDM::guildmission_;
  constexpr std::array kTexts{C::rewarddesc1, C::rewarddesc2, C::rewarddesc3, C::rewarddesc4};
  for (std::size_t k = 0; k < kTexts.size(); ++k) {
    FlyIns(*ui).delayreactionreward(static_cast<float>(k) * kRewardStep, target.at(),
                                    GDM::GetGuildMissionTextData(*mission, static_cast<int32_t>(kTexts[k])));
  }
  PartOf<ProcessButtonGuildPart>(*ui).delayreactionrefreshGuildMission(
      static_cast<float>(kTexts.size()) * kRewardStep, std::string(*sent));
  return {};
}

// Value 6: up to ten rewards of a daily mission box.
RecordResult ReactDailyMissionBox(const DataRecord& record, RewardFields& fields) {
  const std::optional<std::string_view> box = fields.Text(0);
  const std::optional<int32_t> row = fields.Int(0);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* list =
      Open(record, PartOf<ProcessButtonDailyMissionPart>(*ui).Menu_DailyMissionList, "the daily missions");
  if (list == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, list);
  target.Path("boxGrid/Box" + std::string(*box));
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
  eng::Object* list =
      Open(record, PartOf<ProcessButtonDailyMissionPart>(*ui).Menu_DailyMissionList, "the daily missions");
  if (list == nullptr) return RecordResult::EndedEarly();
  RewardTarget target(record, list);
  target.Path("PayReward/PayReward" + std::to_string(int64_t{*day} + 1));
  if (target.at() == nullptr) return target.Result();
  PairFlyIns(*ui, target.at(), GDM::DailyMissionPackage, *day + 1, GDM::DailyMissionPackage_::rewardtype1, 5);
  return {};
}

// Value 13: the ranking event reward button, after its place in the order.
RecordResult ReactRankingEventGetReward(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  const std::optional<int32_t> order = fields.Int(3);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).rankingeventrewardobj, "the ranking rewards");
  if (screen == nullptr) return RecordResult::EndedEarly();
  return FlyInAtPlace(record, *ui, screen, "Button", *order, *goods, *amount);
}

// Value 14: the PvP tab's reward button, after its place in the order.
RecordResult ReactPvpReward(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> order = fields.Int(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* tab = Tab(*ui, Tap::pvp);
  if (!Require(record, tab != nullptr, "the PvP tab")) return RecordResult::EndedEarly();
  return FlyInAtPlace(record, *ui, tab, "MyInfo/GetReward", *order, *goods, *amount);
}

// Value 37: a schedule row received (field 0 its key): its button off and green, its rewards flown in, and
// for a state of 2 the schedule redrawn once the last fly-in has shown.
RecordResult ReactDailySchedule(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> row = fields.Int(0);
  const std::optional<int32_t> goodsOrState = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  struct Entry {
    int32_t goods;
    int64_t amount;
  };
  std::vector<Entry> entries;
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
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).DailyScheduleObj, "the daily schedule");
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
  if (*amount != -1) {
    FlyIns(*ui).reactionreward(reward, *goodsOrState, *amount, false);
    return {};
  }
  for (std::size_t j = 0; j < entries.size(); ++j) {
    DelayedFlyIn(*ui, kScheduleStep * static_cast<float>(j), reward, entries[j].goods, entries[j].amount);
  }
  if (*goodsOrState == 2) {
    if (GameManager* game = LiveGameManager()) {
      AsBehaviour(*game).start_routine(RedrawScheduleLater(kScheduleStep * static_cast<float>(entries.size()) + kRewardStep));
    }
  }
  return {};
}

// Value 44: the daily mission with that name and target count is marked received.
RecordResult ReactDailyMissionReceive(const DataRecord& record, RewardFields& fields) {
  const std::optional<std::string_view> name = fields.Text(0);
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* list = PartOf<ProcessButtonDailyMissionPart>(*ui).Menu_DailyMissionList.get();
  if (!Require(record, list != nullptr && list->active_in_hierarchy(), "the daily missions")) {
    return RecordResult::EndedEarly();
  }
  eng::Object* grid = list->try_find("Scroll/Grid");
  if (!name->empty() && grid != nullptr) {
    const std::optional<std::string_view> target = fields.Text(3);
    if (!target) return fields.Failure();
    for (std::size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object& row = *grid->child(i);
      if (LabelText(row, "MissionName") != *name) continue;
      const std::string condition = LabelText(row, "Condition");
      const std::vector<std::string_view> counts = net::SplitView(condition, '/');
      if (counts.size() < 2) return RecordResult::Fail("a daily mission condition has no '/'");
      if (counts[1] != *target) continue;
      eng::Object* button = row.try_find("Button");
      FlyIns(*ui).reactionreward(button, *goods, *amount, false);
      SetLabel(row, "Button/Label", Text("PB_TEXT_FINISHED1"));
      if (button != nullptr) {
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
  PartOf<ProcessButtonDailyMissionPart>(*ui).updatedailymission_noSetScroll();
  return {};
}

// Value 45: every reward icon of the guide mission popup, then the next guide mission.
RecordResult ReactGuideMissionReceive(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  const auto& popup = PartOf<ProcessButtonScreensPart>(*ui).MainMissionObj;
  eng::Object* screen = Open(record, popup, "the guide mission");
  if (screen == nullptr) return RecordResult::EndedEarly();
  if (auto* button = screen->find<eng::ui::Button>("Window/reward")) button->set_enabled(false);
  if (eng::Object* grid = screen->try_find("Window/Grid")) {
    for (std::size_t i = 0; i < grid->child_count(); ++i) {
      FlyIns(*ui).reactionreward(grid->child(i)->try_find("Item"), *goods, *amount, false);
    }
  }
  if (popup.get() != nullptr) PartOf<ProcessButtonTutorialPart>(*ui).ClickMission({}, false, true, 1.5f);
  return {};
}

// Value 49: a growth package row's rewards.
RecordResult ReactGrowthPowerPackage(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> index = fields.Int(0);
  const std::optional<int32_t> package = fields.Int(1);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = Open(record, PartOf<ProcessButtonScreensPart>(*ui).GrowthPowerPackageObj, "the growth package");
  if (screen == nullptr) return RecordResult::EndedEarly();
  RewardTarget row(record, screen);
  row.Path("GrownPackageScrollView/Grid").Child(*index + 1);
  if (row.at() == nullptr) return row.Result();
  PartOf<ProcessButtonRewardReactionsPart>(*ui).ReactionGrowthPowerPackage(*index + 1, *package);
  return {};
}

}  // namespace replies

void ProcessButtonRewardReactionsPart::ReactionGrowthPowerPackage(int32_t Gridindex, int32_t item) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui).GrowthPowerPackageObj.get();
  eng::Object* grid = screen != nullptr ? screen->try_find("GrownPackageScrollView/Grid") : nullptr;
  eng::Object* row = grid != nullptr ? grid->child(static_cast<std::size_t>(Gridindex)) : nullptr;
  if (row == nullptr) return;
  using C = GameDataManager::GrowthPowerPackage_;
  const auto& table = GameDataManager::GrowthPowerPackage;
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t typeColumn = static_cast<int32_t>(C::rewardtype1) + 2 * (k - 1);
    const std::string_view type = table.Cell(item, typeColumn);
    if (type.empty()) break;
    eng::Object* slot = row->try_find("itemslot_items" + std::to_string(k));
    if (slot == nullptr) continue;
    slot->set_active(true);
    replies::DelayedFlyIn(ui, static_cast<float>(k - 1) * replies::kRewardStep, slot->try_find("GoodsIcon"),
                          net::Int32Or(type), net::Int64Or(table.Cell(item, typeColumn + 1)));
  }
}
