// The guide-mission line of the lobby, the trigger-mission line beside it, and the
// evaluation of a mission's condition that the popup and the pointers share.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/missions/mission_rows.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/events/tutorial_calls.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;

// Ties a condition type to the player slot that holds its progress. checkmission searches these
// rows first, so a type listed here never reaches its other rules.
struct CounterRow {
  int32_t type;
  Int slot;
};

// Condition types counted by a player slot of their own.
constexpr std::array<CounterRow, 29> kCounterRows{{
    {21, Int::achieve39count},  {201, Int::achieve2count},  {202, Int::achieve3count},
    {203, Int::achieve6count},  {204, Int::achieve14count}, {205, Int::achieve5count},
    {206, Int::achieve11count}, {209, Int::achieve13count}, {215, Int::achieve26count},
    {216, Int::achieve27count}, {217, Int::achieve21count}, {218, Int::achieve22count},
    {219, Int::achieve23count}, {220, Int::achieve24count}, {221, Int::achieve25count},
    {222, Int::achieve28count}, {223, Int::achieve29count}, {224, Int::achieve30count},
    {225, Int::achieve31count}, {226, Int::achieve32count}, {227, Int::achieve33count},
    {229, Int::achieve4count},  {230, Int::achieve15count}, {231, Int::achieve34count},
    {232, Int::achieve35count}, {233, Int::achieve36count}, {234, Int::achieve37count},
    {235, Int::achieve38count}, {240, Int::achieve40count},
}};

// Progress for these three types is worked out from the inventory on each call: summed item
// levels, summed girl levels, and the number of girls at or above a friendship value.
constexpr int32_t kHaveItem = 207, kHaveGirlfriend = 208, kFriendshipGirls = 241;
// The trigger mission whose reward girl is always this one.
constexpr int64_t kFixedGirlMission = 109;
constexpr int32_t kFixedGirl = 48;

// Sum of the levels of the records whose grade lies in [from, last].
int64_t ItemLevels(const playerinfo& player, int32_t from) {
  // A starting grade outside 4 to 7 yields 0. With a start of 6, a grade 5 item at level 10 adds
  // nothing, while a grade 6 item at level 3 and a grade 7 item at level 4 give 7.
  if (from < 4 || from > 7) return 0;
  int64_t sum = 0;
  for (const auto& [key, item] : player.inventory_item) {
    const int32_t grade = net::Int32Or(GDM::itemTemplate(item[playerinfo::ST_Inventory_items::id], GDM::itemTemplate_::grade));
    if (grade >= from && grade <= 7) sum += item[playerinfo::ST_Inventory_items::level];
  }
  return sum;
}

int64_t GirlLevels(const playerinfo& player, int32_t from) {
  // The same sum as ItemLevels, but grades here run up to 8, and id and level are stored as text
  // that must be parsed.
  if (from < 4 || from > 8) return 0;
  int64_t sum = 0;
  for (const auto& [key, girl] : player.inventory_memory) {
    const std::optional<int32_t> id = net::ReadInt32(girl[playerinfo::ST_Inventory_memory::id]);
    if (!id) continue;
    const int32_t grade = net::Int32Or(GDM::somegirlTemplate(*id, GDM::somegirlTemplate_::grade));
    if (grade >= from && grade <= 8) sum += net::Int64Or(girl[playerinfo::ST_Inventory_memory::level]);
  }
  return sum;
}

int64_t FriendshipGirls(const playerinfo& player, int32_t atLeast) {
  return std::count_if(player.inventory_memory.begin(), player.inventory_memory.end(), [&](const auto& entry) {
    const std::string_view cell = entry.second[playerinfo::ST_Inventory_memory::skillfriendship];
    // The empty check matters when atLeast is 0 or less: a blank cell must not count as a girl
    // with friendship 0.
    return !cell.empty() && net::Int64Or(cell) >= atLeast;
  });
}

void ShowTweenOf(eng::Object* obj, bool running) {
  if (obj == nullptr) return;
  // An object can carry several tweens, so all its components are visited instead of stopping at
  // the first. Stopping a tween just disables it; nothing here rewinds it to its start.
  for (std::size_t i = 0; i < obj->component_count(); ++i) {
    auto* tween = dynamic_cast<eng::ui::Tween*>(obj->component(i));
    if (tween == nullptr || !tween->alive()) continue;
    if (running) {
      tween->play_forward();
    } else {
      tween->set_enabled(false);
    }
  }
}

// A running trigger mission takes the guide line's place.
void ShowTriggerOrGuideLine(eng::Object* lobby, const playerinfo& player) {
  // The two tests are exact opposites for a whole number, so one of the two lines is shown and the
  // other hidden.
  if (lobby == nullptr) return;
  const int64_t trigger = player.Data_int[Int::triggermissionid];
  ui::ShowAt(lobby, "Mission", trigger < 1);
  ui::ShowAt(lobby, "SuddenMission", trigger > 0);
}

void Colour(eng::Object* obj, eng::ui::Color color) {
  if (obj == nullptr) return;
  if (auto* label = obj->get<eng::ui::Label>()) label->set_color(color);
}

}  // namespace

namespace missions {

MissionRow ReadRow(int64_t id) {
  using C = GDM::newMissionTemplate_;
  // The id is clamped while still 64 bits wide. Narrowing first could turn a huge id into a valid
  // one: 4294967297 would become row 1.
  const auto row = static_cast<int32_t>(std::clamp<int64_t>(id, 0, GDM::newMissionTemplate.Rows()));
  const auto cell = [row](C col) { return GDM::newMissionTemplate(row, col); };
  const auto text = [row](C col) { return GDM::GetNewMissionTemplateTextData(row, static_cast<int32_t>(col)); };
  MissionRow r;
  r.need = net::Int32Or(cell(C::needvalue));
  // The need is kept twice, as a number for comparisons and as the table's own text for the
  // "(count/need)" label.
  r.needText = std::string(cell(C::needvalue));
  r.need2 = std::string(cell(C::needvalue2));
  r.conditiontype = net::Int32Or(cell(C::conditiontype));
  r.conditionvalue = net::Int32Or(cell(C::conditionvalue));
  r.title = text(C::title);
  r.title2 = text(C::title2);
  r.desc = text(C::desc);
  r.desc2 = text(C::desc2);
  r.linkui = net::Int32Or(cell(C::linkui));
  r.linkui2 = net::Int32Or(cell(C::linkui2));
  r.rewardtype = std::string(cell(C::rewardtype));
  r.rewardvalue = std::string(cell(C::rewardvalue));
  return r;
}

// For these types the label shows the stored guide count. Type 21 is the exception below 200
// because it has its own row in kCounterRows.
bool ServerCounted(int32_t conditiontype) { return conditiontype <= 200 && conditiontype != 21; }

}  // namespace missions

// The count is written even when the mission is not reached, since the caller prints it as
// progress. Without a player it is 0.
bool ProcessButtonGuideMissionsPart::checkmissiondetail(Int slot, bool secondGoalMet, int32_t need, int64_t& count) const {
  const playerinfo* player = Player();
  count = player != nullptr ? player->Data_int[slot] : 0;
  return secondGoalMet && count >= need;
}

// Decides whether a mission is reached and reports its progress through count. A listed counter
// slot comes first, then the inventory types, then the stored count passed in as curcount.
bool ProcessButtonGuideMissionsPart::checkmission(int32_t conditiontype, bool secondGoalMet, int32_t need,
                                             int32_t curcount, int32_t conditionvalue, int64_t& count) const {
  for (const CounterRow& row : kCounterRows) {
    if (row.type == conditiontype) return checkmissiondetail(row.slot, secondGoalMet, need, count);
  }
  const playerinfo* player = Player();
  const bool serverReached = curcount >= need && secondGoalMet;
  if (player != nullptr && (conditiontype == kHaveItem || conditiontype == kHaveGirlfriend ||
                            conditiontype == kFriendshipGirls)) {
    if (conditiontype == kHaveItem) count = ItemLevels(*player, conditionvalue);
    if (conditiontype == kHaveGirlfriend) count = GirlLevels(*player, conditionvalue);
    if (conditiontype == kFriendshipGirls) count = FriendshipGirls(*player, conditionvalue);
    if (count >= need) return true;
    return serverReached;
  }
  // Here the count stays 0 until the goal is met: with a need of 5, a curcount of 3 reports 0 and
  // a curcount of 5 reports 5. updatemission_new puts the real progress back for server-counted
  // types.
  count = serverReached ? curcount : 0;
  return serverReached;
}

void ProcessButtonGuideMissionsPart::updatemission(bool isLobby) {
  eng::log_debug("ProcessButton::updatemission({})", isLobby);
  updatemission_new(isLobby);
}

// Redraws the guide line, then refreshes the parts that depend on mission progress. Those
// refreshes also run when the lobby object is missing, but not when there is no player or no
// current guide mission.
void ProcessButtonGuideMissionsPart::updatemission_new(bool isLobby) {
  eng::log_debug("ProcessButton::updatemission_new({})", isLobby);
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const int64_t id = player->Data_int[Int::guidemission_curid];
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[0].get();
  if (id == 0) {
    // No guide line to draw, but a trigger mission runs without one.
    updatetriggermission_new();
    ShowTriggerOrGuideLine(lobby, *player);
    return;
  }
  const missions::MissionRow row = missions::ReadRow(id);
  const int64_t curcount = player->Data_int[Int::guidemission_curcount];
  const int64_t curcount2 = player->Data_int[Int::guidemission_curcount2];

  bool secondMet = true;
  std::string second;
  // A second goal exists when both its need and its title are filled in. Otherwise secondMet stays
  // true, so a mission with one goal is not held back.
  if (!row.need2.empty() && !row.title2.empty()) {
    second = fmt::format("\n{} ({}/{})", row.title2, curcount2, row.need2);
    secondMet = curcount2 >= net::Int64Or(row.need2);
  }
  int64_t count = 0;
  const bool reached = checkmission(row.conditiontype, secondMet, row.need, static_cast<int32_t>(curcount),
                                    row.conditionvalue, count);
  // This has to follow checkmission, which overwrites count. For type 5 with 3 of 10 done,
  // checkmission leaves 0 and this line restores 3, so the label reads "(3/10)".
  if (missions::ServerCounted(row.conditiontype)) count = curcount;

  if (lobby != nullptr) {
    ui::SetLabelAt(lobby, "Mission/Label (1)", fmt::format("{} ({}/{}){}", row.title, count, row.needText, second));
    // Outside the lobby the effects stay off even for a reached mission; the text above is updated
    // either way.
    const bool lit = reached && isLobby;
    ui::ShowAt(lobby, "Mission/SearchFX", lit);
    ui::ShowAt(lobby, "Mission/GuideEffect", lit);
    eng::Object* label = lobby->find("Mission/Label");
    Colour(label, Util::GetMainLobbyMissionOn(lit));
    ShowTweenOf(label, lit);
  }

  PartOf<ProcessButtonDailyMissionPart>(self).updatedailymission();
  updatetriggermission_new();
  PartOf<ProcessButtonAchievementPart>(self).updateAchieve();
  PartOf<ProcessButtonRedPointPart>(self).updateredpoint();
  // Visibility is set last, after both lines have their new text, so the line that appears is
  // already up to date.
  ShowTriggerOrGuideLine(lobby, *player);
}

// Fills the trigger-mission line but does not decide whether it is shown; ShowTriggerOrGuideLine
// does that. With id 0 the old contents are left in place.
void ProcessButtonGuideMissionsPart::updatetriggermission_new() {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const int64_t id = player->Data_int[Int::triggermissionid];
  if (id == 0) return;
  const auto count = static_cast<int32_t>(player->Data_int[Int::triggermissioncount1]);
  const auto count2 = static_cast<int32_t>(player->Data_int[Int::triggermissioncount2]);
  const missions::MissionRow row = missions::ReadRow(id);
  // The reward value doubles as the girl id for the picture, except for mission 109, which uses
  // girl 48 whatever its row says.
  const int32_t girl = id == kFixedGirlMission ? kFixedGirl : net::Int32Or(row.rewardvalue);

  bool secondMet = true;
  std::string second;
  if (!row.need2.empty() && !row.title2.empty()) {
    second = fmt::format("\n{} ({}/{})", row.title2, count2, row.need2);
    secondMet = count2 >= net::Int64Or(row.need2);
  }
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[0].get();
  if (lobby == nullptr) return;
  eng::Object* line = lobby->find("SuddenMission");
  if (line == nullptr) return;
  ui::SetLabelAt(line, "Label", fmt::format("{} ({}/{}){}", row.title, count, row.needText, second));
  if (auto* picture = line->find<SetGirlTexture>("girltexture")) picture->SetTexture(girl, 0, true);
  // Trigger missions are judged by their two stored counts alone; checkmission and its counter
  // slots are not consulted, and being in the lobby plays no part.
  const bool lit = secondMet && count >= row.need;
  ui::ShowAt(line, "SearchFX", lit);
  ui::ShowAt(line, "GuideEffect", lit);
  Colour(line->find("Label"), Util::GetMainLobbyMissionOn(lit));
  if (auto* tween = eng::ui::find_tween<eng::ui::TweenColor>(*line)) {
    if (lit) {
      tween->set_enabled(false);
    } else {
      tween->play_forward();
    }
  }
}

// Lets code that holds just the ProcessButton refresh the missions without knowing which part does
// the work.
void tutorialcalls::updatemission(ProcessButton& ui, bool isLobby) {
  PartOf<ProcessButtonGuideMissionsPart>(ui).updatemission(isLobby);
}
