// The stage info panel of the floor window and the lists it shares with the monster-reward
// popup; static tables only, nothing is sent.
#include "game/worldmap/mystery/mystery_stage_info.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/ui/grid.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/goods_kinds.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"

namespace mysterydungeon {

namespace {
using GDM = GameDataManager;
using MCol = GDM::MysteryDungeonMonsterTemplate_;
using RCol = GDM::MysteryDungeonKillRewardTemplate_;

// item, somegirl, girlfriend, EmblemGoods, BackgorundGoods, CostumeGoods, AccessoryGoods
constexpr int32_t kValueKinds[] = {21, 23, 24, 237, 239, 243, 322};
// Accessories have a name of their own because they are the one value kind ordered by
// AccessoryOrderKey instead of by plain number.
constexpr int32_t kAccessory = 322;

// Tells whether a reward kind is listed once per distinct value. Kinds for which this is false
// shrink to a single entry, however many rows they have.
bool KeepsValues(int32_t kind) { return std::find(std::begin(kValueKinds), std::end(kValueKinds), kind) != std::end(kValueKinds); }

// The linear search keeps the entries in the order they were first met, which is the order the
// monster icons are drawn in.
void AddOnce(std::vector<std::string>& list, std::string_view value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}
}  // namespace

// Packs grade, subgrade and number into one sortable value: accessory 42 with grade 3 and subgrade
// 2 gives 42 + 300000 + 2000 = 302042. The levels stay apart while the number is below 1000 and
// the subgrade below 100; beyond that a lower level can outweigh a higher one.
int64_t AccessoryOrderKey(int64_t accessory) {
  using A = GDM::AccessoryTemplate_;
  const auto& table = GDM::AccessoryTemplate;
  // A number outside the table counts as grade 0 and subgrade 0, so its key is the number itself
  // and the table is not read out of range.
  const bool row = accessory >= 0 && accessory < table.Rows();
  const int64_t grade = row ? net::Int64Or(table(accessory, A::grade)) : 0;
  const int64_t subgrade = row ? net::Int64Or(table(accessory, A::subgrade)) : 0;
  return accessory + grade * 100000 + subgrade * 1000;
}

// Finds the monster kinds that appear on a stage; these are the groups StageRewards looks up. A
// type such as "3#7" adds both "3" and "7". The sprites are collected in the same pass when the
// caller passes a list, and null skips them.
std::vector<std::string> StageGroups(int32_t stage, std::vector<std::string>* sprites) {
  std::vector<std::string> groups;
  const std::string wanted = std::to_string(stage);
  const auto& table = GDM::MysteryDungeonMonsterTemplate;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, MCol::index).empty()) break;
    const std::string_view type = table(row, MCol::MonsterType);
    const size_t hash = type.find('#');
    const std::string_view main = type.substr(0, hash);
    const std::string_view second = hash == std::string_view::npos ? std::string_view() : type.substr(hash + 1);
    const std::string_view stages = table(row, MCol::MonsterStage);
    if (stages.empty()) continue;
    const std::vector<std::string_view> parts = net::SplitView(stages, '#');
    // Whole entries are compared, so stage 1 is not found in "10#11" as a plain text search would
    // find it.
    if (std::find(parts.begin(), parts.end(), wanted) == parts.end()) continue;
    AddOnce(groups, main);
    if (!second.empty()) AddOnce(groups, second);
    if (sprites != nullptr) AddOnce(*sprites, table(row, MCol::MonsterSprite));
  }
  return groups;
}

// Builds the reward list for the given groups, highest kind first and highest value first within a
// kind. Rows (3, 500), (21, 7), (21, 9) and (21, 7) give (21, 9), (21, 7), (3, 1).
std::vector<std::pair<int32_t, int64_t>> StageRewards(const std::vector<std::string>& groups) {
  std::vector<int32_t> kinds;
  std::map<int32_t, std::vector<int64_t>> values;
  const auto& table = GDM::MysteryDungeonKillRewardTemplate;
  for (int32_t row = 0; row < table.Rows(); ++row) {
    // An empty row is passed over and does not end the scan, so rows behind a gap still count
    // here, unlike in StageGroups.
    if (table(row, RCol::index).empty()) continue;
    if (std::find(groups.begin(), groups.end(), table(row, RCol::monsterType)) == groups.end()) continue;
    const std::optional<int32_t> kind = net::ReadInt32(table(row, RCol::rewardType));
    const std::optional<int64_t> value = net::ReadInt64(table(row, RCol::rewardValue));
    if (!kind || !value) {
      // A row that names no goods cannot be drawn; the others still are.
      eng::log_warning("ProcessButton: kill reward row {} is not numeric", row);
      continue;
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) kinds.push_back(*kind);
    if (!KeepsValues(*kind)) continue;
    std::vector<int64_t>& list = values[*kind];
    if (std::find(list.begin(), list.end(), *value) == list.end()) list.push_back(*value);
  }
  std::sort(kinds.begin(), kinds.end(), std::greater<>());
  std::vector<std::pair<int32_t, int64_t>> out;
  for (int32_t kind : kinds) {
    if (!KeepsValues(kind)) {
      // The 1 is a fixed value: the amount in the table row is not carried into the list.
      out.emplace_back(kind, 1);
      continue;
    }
    std::vector<int64_t> list = values[kind];
    if (kind == kAccessory) {
      // The stable sort keeps accessories with equal keys in table order.
      std::stable_sort(list.begin(), list.end(),
                       [](int64_t a, int64_t b) { return AccessoryOrderKey(a) > AccessoryOrderKey(b); });
    } else {
      std::sort(list.begin(), list.end(), std::greater<>());
    }
    for (int64_t v : list) out.emplace_back(kind, v);
  }
  return out;
}

// Draws one icon per distinct sprite and returns the stage's groups, which the callers pass on to
// FillStageRewards.
std::vector<std::string> FillStageMonsters(ProcessButton& ui, int32_t stage, eng::Object* grid) {
  girl_screens::ClearGrid(grid);
  std::vector<std::string> sprites;
  std::vector<std::string> groups = StageGroups(stage, &sprites);
  // The groups are worked out before this test, so a missing grid costs the icons but not the
  // reward list.
  if (grid == nullptr) return groups;
  for (const std::string& sprite : sprites) {
    eng::Object* icon = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/MysteryFloorMonsterList_Item", grid, false);
    ui::SetSpriteAt(icon, "IconMonster", sprite);
  }
  girl_screens::Reposition(grid);
  return groups;
}

// Draws the rewards and returns how many there are, which OnClickStageInfo needs for its scroll.
// The number counts rewards, not created items, so an item that failed to load is still included;
// a null grid gives 0.
size_t FillStageRewards(ProcessButton& ui, const std::vector<std::string>& groups, eng::Object* grid) {
  girl_screens::ClearGrid(grid);
  if (grid == nullptr) return 0;
  const auto rewards = StageRewards(groups);
  GameManager* game = LiveGameManager();
  for (const auto& [kind, value] : rewards) {
    eng::Object* entry = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("MysteryDungeon/MysteryDungeonReward_Item", grid, false);
    if (entry == nullptr) continue;
    ui::ShowAt(entry, "needlevel", false);
    // Without a live game manager the items are still created, but their content is not filled in.
    if (game != nullptr) {
      PartOf<GameManagerRewardPart>(*game).GetTypeRewardOnlyGoodsName(std::to_string(kind), std::to_string(value), entry,
                                                                       ui::FindAt(entry, "RewardName"), entry, nullptr);
    }
  }
  girl_screens::Reposition(grid);
  return rewards.size();
}

}  // namespace mysterydungeon

// Refills the info panel of the open floor window for the chosen stage. The stage is remembered
// only when that window exists, so a click without it changes nothing.
void ProcessButtonMysteryFloorPart::OnClickStageInfo(int32_t stage) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* floor = PartOf<ProcessButtonScreensPart>(self).MysteryDungeonOpenFloorObj.get();
  if (floor == nullptr) return;
  LastSelectStage = stage;
  const std::vector<std::string> groups =
      mysterydungeon::FillStageMonsters(self, stage, ui::FindAt(floor, "monsterListScrollView/Grid"));
  // Back to the first entry also when the stage has no rewards: the old offset would stay.
  const size_t count = mysterydungeon::FillStageRewards(self, groups, ui::FindAt(floor, "RewardListScrollView/Grid"));
  // The cell width comes from the floor grid, not from the reward grid being scrolled, and falls
  // back to 0 when that grid is missing.
  auto* cells = ui::FindAt(floor, "FloorScrollView/Grid") != nullptr
                    ? ui::FindAt(floor, "FloorScrollView/Grid")->get<eng::ui::Grid>()
                    : nullptr;
  PartOf<ProcessButtonHelpersPart>(self).MoveScroll(eng::ui::ObjectRef(ui::FindAt(floor, "RewardListScrollView")), false,
                                                    static_cast<int32_t>(count), 1, 10, true,
                                                    cells != nullptr ? cells->cell_width() : 0.0f, 1);
}
