// The game-start girl choice: one starting girl a guide mission, of the grade that mission
// offers, confirmed to the server, which grants her and moves the mission on.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Girl = GameDataManager::somegirlTemplate_;

// The highest girl id offered. The loop also stops at the table's row count, so a shorter table is
// fine.
constexpr int32_t kLastGirl = 100;

// Maps the guide mission to the grade on offer: mission 1 gives "6", 2 gives "5" and 3 gives "4".
// Null means no grade filter, which a step below 1 reaches; steps above 3 close the window before
// this is asked.
const char* GradeOfStep(int64_t step) {
  switch (step) {
    case 1: return "6";
    case 2: return "5";
    case 3: return "4";
    default: return nullptr;
  }
}

const char* TypeIcon(std::string_view type) {
  if (type == "1") return "IconGanzi";
  if (type == "2") return "IconWealthy";
  if (type == "3") return "IconSense";
  return "";
}

}  // namespace

// Redraws the whole window from the player's mission step and the chosen id. It runs after each
// tap and after the server's reply, so it must cope with a window that is already open: the window
// is reused, its items are rebuilt and its button is bound anew.
void ProcessButtonStartChoicePart::updategamestartchoicegirl() {
  eng::log_debug("ProcessButton::updategamestartchoicegirl()");
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  if (!gamestartchoicegirl.alive()) {
    if (eng::Object* window = core.GetPrefabs("Tutorial/ChoiceGirl")) gamestartchoicegirl = window->handle();
  }
  const int64_t step = player->Data_int[Int::guidemission_curid];
  // All three choices are made: the window goes, and the missions and the lobby's tutorial effect
  // are refreshed, since no further redraw follows.
  if (step > 3) {
    if (eng::Object* window = gamestartchoicegirl.get()) window->destroy();
    PartOf<ProcessButtonGuideMissionsPart>(*this).updatemission(false);
    PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::lobby);
    return;
  }
  eng::Object* window = gamestartchoicegirl.get();
  if (window == nullptr) return;
  eng::Object* grid = window->find("Scroll/Grid");
  if (grid == nullptr) return;
  while (grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
  ui::SetLabelAt(window, "EA", std::to_string(step) + "/3");

  auto& click = PartOf<ProcessButtonClickPart>(self);
  const char* grade = GradeOfStep(step);
  for (int32_t id = 1; id <= kLastGirl && id < GameDataManager::somegirlTemplate.Rows(); ++id) {
    const std::string_view girlGrade = GameDataManager::somegirlTemplate(id, Girl::grade);
    // An empty grade marks the end of the girls, while a different grade only skips one.
    if (girlGrade.empty()) break;
    if (grade != nullptr && girlGrade != grade) continue;
    eng::Object* item = core.GetPrefabsBase("Date/ChoiceGirl_item", grid, false);
    if (item == nullptr) continue;
    const std::string text = std::to_string(id);
    if (auto* picture = item->find<SetGirlTexture>("Girl")) picture->SetTexture(id, 0, true);
    ui::SetLabelAt(item, "Name", Util::GetGirlName(text));
    ui::SetSpriteAt(item, "Star", "Star" + std::string(girlGrade));
    ui::SetSpriteAt(item, "IconType", TypeIcon(GameDataManager::somegirlTemplate(id, Girl::type)));
    // The cover marks the chosen girl. The choice lives in the field, not in the items, so it
    // survives the rebuild.
    ui::ShowAt(item, "Cover", choicegirlid == text);
    click.AddOnClickEvent(item, "choicegirl", text);
  }
  if (auto* confirm = window->find<eng::ui::Button>("Button")) {
    // The window outlives a redraw, so without this each tap on a girl would add another confirm
    // request to the button.
    confirm->on_click().clear();
    click.AddOnClickEvent(&confirm->object(), "sendtotalpacket", Totalpacket_type::startchoicegirl, std::string());
  }
  // Laid out last, once all items are in the grid.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

void ProcessButtonStartChoicePart::choicegirl(std::string girlid) {
  SoundManager::Instance().Play(SoundType::Button12);
  // A second tap on the same girl takes the choice back: "12" then "12" leaves it empty, while
  // "12" then "15" leaves "15".
  choicegirlid = girlid == choicegirlid ? std::string() : girlid;
  updategamestartchoicegirl();
}

// A failed reply changes nothing, so the window and the choice stay for another try. On success
// the choice is cleared before the redraw, because the next mission offers another grade; the
// redraw then shows that step or closes the window after the third.
void GameManagerEventsHeaderPart::Header_startchoicegirl(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  auto& part = PartOf<ProcessButtonStartChoicePart>(*ui);
  part.choicegirlid.clear();
  part.updategamestartchoicegirl();
}
