// The daily mission window: the day's mission rows, the five boxes and the claim-all
// button.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"

// A shortcut to the daily mission part of a given controller, handed out as its DailyMissionIcons
// side. The gauge tick in lobby_frame.cpp reaches the icon and list handles through it.
DailyMissionIcons& DailyMissionIconsOf(ProcessButton& ui) { return PartOf<ProcessButtonDailyMissionPart>(ui); }

// Rebuilds the mission rows from nothing, then refreshes the boxes, the package and the click
// bindings. With the icon hidden or the list gone it returns before touching any of them.
void ProcessButtonDailyMissionPart::updatedailymission() {
  ProcessButton& ui = ControllerOf(*this);
  const eng::Object* icon = Menu_DailyMission.get();
  eng::Object* list = Menu_DailyMissionList.get();
  if (icon == nullptr || !icon->active_in_hierarchy() || list == nullptr) return;
  if (eng::Object* grid = list->find("Scroll/Grid")) {
    // Handles are gathered before the first destroy, so the loop over child indices has finished
    // by the time rows start to go, and a row that has already gone resolves to null.
    std::vector<eng::Handle<eng::Object>> old;
    for (size_t i = 0; i < grid->child_count(); ++i) old.push_back(grid->child(i)->handle());
    for (const auto& row : old) {
      if (eng::Object* o = row.get()) o->destroy();
    }
    for (int32_t group = 1; group <= 3; ++group) dailymissionitemadd(group);
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
  }
  for (int32_t box = 1; box <= 5; ++box) PartOf<ProcessButtonDailyMissionBoxesPart>(*this).dailymissionboxOnOff(box, "Box" + std::to_string(box));
  PartOf<ProcessButtonDailyMissionPackagePart>(*this).updatedailymissionpackage();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  for (int32_t box = 1; box <= 5; ++box) {
    click.AddOnClickEvent(list->find("boxGrid/Box" + std::to_string(box)), "sendtotalpacket", Totalpacket_type::dailymissionbox,
                          std::to_string(box), std::string(), false);
  }
  if (auto* all = list->find<eng::ui::Button>("GetAll/Sprite")) {
    // Append adds to what is there, so without this clear a second refresh would make one press
    // send the packet twice.
    all->on_click().clear();
    all->on_click().append(eng::ui::callback_entry(
        &AsBehaviour(ui), [] { NetworkManager::instance().SendPacket(PACKETTYPE::PT_missionclearAll, "2", ""); }));
  }
}
