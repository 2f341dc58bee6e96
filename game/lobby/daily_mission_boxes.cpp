/*
 * Draws the state of the five daily mission boxes and the popup that lists what one of them holds.
 * A box number from 1 to 5 is used directly as the row in the reward table, while the player's
 * flags are counted from 0. Drawing a box joins that row's threshold with the player's points and
 * flags; the popup reads its title and rewards from the same row. Both methods only display:
 * neither claims a box nor changes the player's data.
 */
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/data/text_fields.h"
#include "game/ui/loop_support.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;

// Tint of a box that has been taken; the others get the default colour.
constexpr eng::ui::Color kClaimed{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// `name` is the box's child name and must exist under both BoxContainer, for the threshold label,
// and boxGrid, for the box itself. A closed list or a number outside 1 to 5 changes nothing.
void ProcessButtonDailyMissionBoxesPart::dailymissionboxOnOff(int32_t box, std::string name) {
  eng::Object* list = DailyMissionIconsOf(ControllerOf(*this)).Menu_DailyMissionList.get();
  if (list == nullptr || box < 1 || box > 5) return;
  const auto& content = PartOf<ProcessButtonContentPart>(*this);
  const int64_t points = content.userintdata(Int::dailymissionpoint);
  const std::string_view needText =
      GameDataManager::dailymissionreward(box, GameDataManager::dailymissionreward_::getpoint);
  // A box without its threshold never opens.
  const std::optional<int64_t> need = net::ReadInt64(needText);
  // Flags shorter than five boxes read the missing ones as not taken.
  const char flag =
      ProcessButtonHelpersPart::FlagAt(content.userintdata(Str::binary_dailymissionbox), static_cast<size_t>(box - 1));
  ui::SetLabelAt(list, "BoxContainer/" + name + "/Label", std::string(needText) + loops::Text("PB_TEXT_GOODJOB"));
  // Three things must hold for the glow: not taken, a readable threshold, and enough points. With
  // a threshold of 50, 50 points light the box and 49 do not; once its flag is '1' it stays dark
  // at any score.
  ui::ShowAt(list, "boxGrid/" + name + "/On", flag == '0' && need && points >= *need);
  eng::Object* sprite = ui::FindAt(list, "boxGrid/" + name);
  if (sprite == nullptr) return;
  // The colour is written in both cases, so a box that was grey returns to normal when its flag is
  // reset.
  if (auto* widget = sprite->get<eng::ui::Widget>()) widget->set_color(flag == '1' ? kClaimed : eng::ui::Color{});
  if (auto* button = sprite->get<eng::ui::Button>()) button->set_tween_target(nullptr);
}

void ProcessButtonDailyMissionBoxesPart::openDailymissionboxreward(int32_t box) {
  using Reward = GameDataManager::dailymissionreward_;
  auto& screens = PartOf<ProcessButtonScreensPart>(*this);
  // A popup still open from another box is removed first, so that its handle is not overwritten
  // while it stays on screen.
  if (eng::Object* open = screens.dailymissionboxreawwrdobj.get()) open->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(*this);
  eng::Object* popup = core.GetPrefabs("MainUI/DailymissionBoxReward");
  if (popup == nullptr) return;
  screens.dailymissionboxreawwrdobj = popup->handle();
  const std::string_view need = GameDataManager::dailymissionreward(box, Reward::getpoint);
  ui::SetLabelAt(popup, "Container/title", std::string(need) + loops::Text("PB_TEXT_GOODJOBREWARD"));
  auto& click = PartOf<ProcessButtonClickPart>(*this);
  // The close handler gets a handle to this popup, not a raw pointer, so it can tell when the
  // object no longer exists.
  click.AddOnClickEvent(popup->find("backbutton"), "deletepopupobj", popup->handle());
  eng::Object* grid = popup->find("Container/Grid");
  if (grid == nullptr) return;
  const auto& content = PartOf<ProcessButtonContentPart>(*this);
  for (int32_t pair = 0; pair < 10; ++pair) {
    // Type and value columns each advance by two, since the pairs lie side by side: pair 3 reads
    // rewardtype1 + 6 and rewardvalue1 + 6.
    const auto typeCol = static_cast<Reward>(static_cast<int32_t>(Reward::rewardtype1) + 2 * pair);
    const auto valueCol = static_cast<Reward>(static_cast<int32_t>(Reward::rewardvalue1) + 2 * pair);
    const std::string type(GameDataManager::dailymissionreward(box, typeCol));
    const std::string_view value = GameDataManager::dailymissionreward(box, valueCol);
    // An empty pair is skipped and the later ones are still read, whereas a slot that cannot be
    // created ends the loop below.
    if (type.empty() || value.empty()) continue;
    eng::Object* slot = core.GetPrefabsBase("itemslot_items2", grid, true);
    if (slot == nullptr) break;
    ui::SetSpriteAt(slot, "Sprite", content.rewardtypename(type));
    ui::ShowAt(slot, "desc", true);
    ui::SetLabelAt(slot, "desc", std::string(value));
    // The click passes the goods type alone, so the detail popup describes the kind of reward and
    // not the amount in this box.
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", type);
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}
