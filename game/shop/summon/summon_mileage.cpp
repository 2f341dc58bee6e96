// The girl summon's mileage: the counter against the event's target, the claim that the
// server checks first, and the info panel with the reward girls.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/summon_rules.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {
using GachaEvent = ProcessButtonContentPart::GachaEvent;
// Path from the store object to the grid of reward girls. It lies inside the Info panel that
// OnClickGachaMileageInfo opens and closes.
constexpr std::string_view kRewardGrid = "GachaWindow2/Product1/MileageReward/Info/GirlListGridScrollView/GirlListGrid";
}  // namespace

// Shows the mileage counter and binds its buttons. It runs when the girl window opens and again
// after a ten-pull, so the text follows the player's slot.
void ProcessButtonSummonPart::RefreshGachaMileage() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get();
  if (store == nullptr) return;
  ui::ShowAt(store, "GachaWindow2/Product1/Mileage", true);
  ui::ShowAt(store, "GachaWindow2/Product1/MileageCount", true);
  const playerinfo* player = Player();
  // Without a player the counter reads 0. The target is text from the event setting and is joined
  // on unread: a count of 37 and a target of "200" show as "37/200".
  const int64_t count = player != nullptr ? player->Data_int[playerinfo::ST_characterdata_int::gachamisscount] : 0;
  ui::SetLabelAt(store, "GachaWindow2/Product1/MileageCount",
                 std::to_string(count) + "/" + GetAdminEventcontent(GachaEvent::GachaEventMileage));
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/Mileage"), "OnClickGachaMileage");
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/MileageReward"), "OnClickGachaMileageInfo");
  // The area behind the panel gets the same action as the button that opens it. Since the action
  // is a toggle, a touch there closes the open panel.
  click.AddOnClickEvent(ui::FindAt(store, "GachaWindow2/Product1/MileageReward/Info/TouchBack"),
                        "OnClickGachaMileageInfo");
}

// Builds the reward girls from the comma-separated ids of the event setting. The grid is emptied
// first, because the window can be entered many times and the items would pile up.
void ProcessButtonSummonPart::BuildGachaMileageRewards() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* grid = ui::FindAt(PartOf<ProcessButtonScreensPart>(self).vipstoreobj.get(), kRewardGrid);
  if (grid == nullptr) return;
  summon::ClearGrid(grid);
  // Every part, an empty one too, has its item; an empty part stays blank.
  const std::string rewards = GetAdminEventcontent(GachaEvent::GachaMileageReward);
  for (const std::string_view id : net::SplitView(rewards, ',')) {
    eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("GachaGirlList_Item", grid, true);
    if (item == nullptr) break;
    // The item was made before this test, so an empty part keeps its place in the grid: "5,,8"
    // gives three items with the middle one left as the prefab has it.
    if (id.empty()) continue;
    // The picture may belong to another girl, with "0" meaning that there is none to share. The
    // label below still uses the id from the setting.
    std::string shown = CommonFunction::GetSameTextureGirlID(id);
    if (shown == "0") shown = std::string(id);
    if (auto* sprite = item->get<eng::ui::Sprite>()) sprite->set_sprite_name("Girl" + shown);
    ui::SetLabelAt(item, "GachaGirlList_Item", Util::GetGirlName(id));
  }
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Asks the server whether the mileage can be claimed. Nothing is granted and the counter is not
// changed here.
void ProcessButtonSummonPart::OnClickGachaMileage() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(Totalpacket_type::CheckGachaMileageAvailable, "", "", false);
}

// Flips the info panel, so one handler serves for opening and for closing. Without a store or
// panel the click just makes its sound.
void ProcessButtonSummonPart::OnClickGachaMileageInfo() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* info = ui::FindAt(PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).vipstoreobj.get(),
                                 "GachaWindow2/Product1/MileageReward/Info");
  if (info != nullptr) info->set_active(!info->active_self());
}

// Destroys the reward selection popup if it still exists; calling it with none open does nothing.
void ProcessButtonSummonPart::CloseSelectMileageReward() {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).selectMileageReward.get()) {
    popup->destroy();
  }
}
