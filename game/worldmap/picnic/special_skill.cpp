// The picnic special skills: the popup of the levels with the next one to learn, and the
// red dots that say it can be learned.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/process_button_world_map_hub_part.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using Skill = GDM::PicnicSkillTemplate_;
using RP = ProcessButtonRedPointPart::redpointtype_;

// Without a player the slot reads as 0, so the callers go on as for someone with no experience and
// no skill learned.
int64_t PlayerSlot(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_int[slot] : 0;
}

// Bound of the row numbers tried, 0 to 99. Both the popup's scan and the red dot's lookup keep to
// it.
constexpr int32_t kSkillRows = 100;

}  // namespace

// Builds the popup anew at each click and sorts the rows by comparing their level with the learned
// one. With 3 learned, level 4 gets a working button, levels 1 to 3 lose both cover and button,
// and level 5 and up stay covered with the button disabled.
void ProcessButtonPicnicSkillPart::OnClickSpecialSkill() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(self);
  // The old popup goes first, because the handle is overwritten below and would no longer reach
  // it.
  if (eng::Object* old = screens.PicnicSpecialSkillObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  screens.PicnicSpecialSkillObj = core.GetPrefabs("PicnicEvent/PicnicSpecialSkill");
  eng::Object* popup = screens.PicnicSpecialSkillObj.get();
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "Scroll/Grid");
  girl_screens::ClearGrid(grid);
  const int64_t experience = PlayerSlot(Int::picnicExperience);
  ui::SetLabelAt(popup, "Exp", ui::Text("PB_TEXT_PICNICEXP") + Util::ToPrice(experience));
  const int64_t learned = PlayerSlot(Int::currentPicnicSkillIndex);
  eng::Object* back = ui::FindAt(popup, "PanelBack");
  girl_screens::ClearClicks(back);
  click.AddOnClickEvent(back, "OnClickPicnicCloseObj", eng::ui::ObjectRef(popup), eng::ui::ObjectRef{});
  int32_t items = 0;
  bool markShown = false;
  for (int32_t row = 0; row < kSkillRows; ++row) {
    const std::string_view levelText = GDM::picnicSkillTemplate(row, Skill::index);
    if (levelText.empty()) continue;
    // An unreadable level becomes -1, which cannot equal `learned + 1` while `learned` is 0 or
    // more, so such a row never offers learning.
    const int64_t level = net::Int64Or(levelText, -1);
    eng::Object* item = core.GetPrefabsBase("PicnicEvent/SpecialSkill_item", grid, false);
    if (item == nullptr) continue;
    // Counts the cells really built, not the rows tried, because the scroll below needs the length
    // of the list.
    ++items;
    item->set_name("SpecialSkill_item" + std::to_string(level));
    ui::ShowAt(item, "GetButton/On", false);
    ui::SetLabelAt(item, "SkillNumber", "LV " + std::to_string(level));
    ui::SetLabelAt(item, "SkillDesc", GameDataLookups::GetPicnicSkillTemplateTextData(row, Idx(Skill::desc)));
    // A missing price becomes the largest number, so the skill counts as out of reach instead of
    // free.
    const int64_t need = net::Int64Or(GDM::picnicSkillTemplate(row, Skill::exp), INT64_MAX);
    ui::SetLabelAt(item, "NeedExp",
                   Util::FormatText(ui::Text("PB_TEXT_PICNICEXPNEEDED"), std::vector<std::string>{Util::ToPrice(need)}));
    ui::SetLabelAt(item, "GetButton/Label", ui::Text("PB_TEXT_PICNIC_STUDY"));
    eng::Object* get = ui::FindAt(item, "GetButton");
    if (level == learned + 1) {
      ui::ShowAt(item, "Cover", false);
      // `markShown` keeps the mark to one cell even if two rows carry the same level.
      if (experience >= need && !markShown) {
        ui::ShowAt(item, "GetButton/On", true);
        markShown = true;
      }
      girl_screens::ClearClicks(get);
      // The question is bound whether or not the experience suffices; only the mark above depends
      // on that. The level travels as text.
      click.AddOnClickEvent(get, "askpopup", eng::ui::Arg{}, ProcessButtonConfirmPart::eAskType::picnicSkillUp,
                            std::to_string(level), true, 0.0f);
      continue;
    }
    // Rows that are not next start out locked; the learned ones are uncovered again just below.
    ui::ShowAt(item, "Cover", true);
    if (auto* button = get != nullptr ? get->get<eng::ui::Button>() : nullptr) button->set_enabled(false);
    if (level <= learned) {
      ui::ShowAt(item, "Cover", false);
      ui::SetLabelAt(item, "GetButton/Label", ui::Text("PB_TEXT_FINISHED"));
      ui::SetActive(get, false);
    }
  }
  // The cells are laid out once all of them exist, and before the scroll position is worked out
  // from them.
  girl_screens::Reposition(grid);
  // Up to level 2 the list stays at its start. Beyond that the target is two below the learned
  // level, so 5 learned passes 3.
  if (learned > 2) {
    const auto* cells = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr;
    PartOf<ProcessButtonHelpersPart>(self).MoveScroll(eng::ui::ObjectRef(ui::FindAt(popup, "Scroll")), true, items,
                                                      static_cast<int32_t>(learned - 2), 10, true,
                                                      cells != nullptr ? cells->cell_height() : 0, 1);
  }
  UpdatePicnicSkillRedPoint();
}

// Uses the next level directly as a row number, while the popup compares the level text in each
// row. The two agree only as long as row n holds level n.
void ProcessButtonPicnicSkillPart::UpdatePicnicSkillRedPoint() {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonRedPointPart& dots = PartOf<ProcessButtonRedPointPart>(self);
  const int64_t next = PlayerSlot(Int::currentPicnicSkillIndex) + 1;
  // The range check comes before the casts, so a slot value outside 0 to 99 is never narrowed or
  // looked up.
  if (next >= 0 && next < kSkillRows && !GDM::picnicSkillTemplate(static_cast<int32_t>(next), Skill::index).empty()) {
    const int64_t need = net::Int64Or(GDM::picnicSkillTemplate(static_cast<int32_t>(next), Skill::exp), INT64_MAX);
    const bool can = PlayerSlot(Int::picnicExperience) >= need;
    // An affordable skill lights the picnic and world map dots as well. Otherwise only the two
    // skill dots are cleared, and the two wider ones keep their state.
    if (can) {
      for (RP dot : {RP::picnic, RP::worldMap, RP::picnicSkill, RP::picnicSkill2}) dots.SetRedPointInfo(dot, true);
    } else {
      dots.SetRedPointInfo(RP::picnicSkill, false);
      dots.SetRedPointInfo(RP::picnicSkill2, false);
    }
  }
  // The hub is given what the dot table holds now, so this has to follow the changes above.
  ProcessButtonWorldMapHubPart& hub = PartOf<ProcessButtonWorldMapHubPart>(*this);
  hub.SetWorldMapReddot(ProcessButtonRedPointPart::worldMapType::picnicSkill, dots.GetRedPointInfo(RP::picnicSkill), true);
  hub.SetWorldMapReddot(ProcessButtonRedPointPart::worldMapType::picnicSkill2, dots.GetRedPointInfo(RP::picnicSkill2), false);
}
