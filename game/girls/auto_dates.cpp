// The automatic dates, once a second: while they are on, the next course's date is asked for as
// soon as the previous date's reply has come, and they switch themselves off when the
// player runs out of girls, money or item room.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/data/playerinfo.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_girls_ticks_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;

// Automatic dates stop below this much money.
constexpr int64_t kDateMoneyFloor = 1999;

void SwitchOff(ProcessButton& self) {
  if (GirlsStateOf(self).autodate) PartOf<ProcessButtonAutoDateSwitchPart>(self).onclickautodate();
}

int32_t Course(const std::vector<std::string>& courses, size_t at) {
  int32_t course = 0;
  if (at < courses.size()) codec::ParseInt32(courses[at], course);
  return course;
}

}  // namespace

void ProcessButtonGirlsTicksPart::TickAutoDate() {
  ProcessButton& self = ControllerOf(*this);
  if (!GirlsStateOf(self).autodate) return;
  const GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>();
  eng::Object* date = PartOf<ProcessButtonScreensPart>(self).date.get();
  const bool free = date != nullptr && !PartOf<ProcessButtonScreensPart>(self).reactionobject_date.alive() && !PartOf<ProcessButtonScreensPart>(self).askpopupobj.alive() &&
                    !PartOf<ProcessButtonScreensPart>(self).reactionobject_lvgradeup.alive() && !(game != nullptr && game->popup.alive());
  if (free && GirlsStateOf(self).autodateServerReceiveFlag) {
    GirlsStateOf(self).autodateServerReceiveFlag = false;
    const bool normal = GirlsStateOf(self).AutoDateSelectTab == 1;
    if (!normal && GirlsStateOf(self).AutoDateSelectTab != 2) return;
    const std::vector<std::string>& courses = normal ? GirlsStateOf(self).AutoDateListNormal : GirlsStateOf(self).AutoDateList;
    if (courses.empty()) {
      // Nothing to date: stop rather than ask for a course that is not there.
      eng::log_warning("automatic dates: no course on tab {}; switched off", GirlsStateOf(self).AutoDateSelectTab);
      SwitchOff(self);
      return;
    }
    if (normal ? GirlsStateOf(self).autodateturn == 0 || GirlsStateOf(self).autodateturn > 4 : GirlsStateOf(self).autodateturn <= 4) {
      GirlsStateOf(self).autodateturn = Course(courses, 0);
    }
    // The course's row is found by its id in the list shown: the rows follow `dateids`, so a
    // course the tab leaves out does not shift the others.
    const int32_t course = GirlsStateOf(self).autodateturn;
    int32_t position = -1;
    for (const auto& [at, id] : GirlsStateOf(self).dateids) {
      if (id == course) position = at - 1;
    }
    eng::Object* list = date->find("scrollview/Cources");
    eng::Object* row = list != nullptr && position >= 0 ? list->child(static_cast<size_t>(position)) : nullptr;
    if (list != nullptr && row == nullptr) eng::log_warning("automatic dates: course {} has no row", course);
    PartOf<ProcessButtonConfirmPart>(self).askpopupcheck(row != nullptr ? row->find("PressEffect") : nullptr, ProcessButtonConfirmPart::eAskType::dategogo,
                       Util::MakeParam(std::to_string(GirlsStateOf(self).dategirldbindex), std::to_string(GirlsStateOf(self).autodateturn), ""));
    ++GirlsStateOf(self).AutoDateCounter;
    if (GirlsStateOf(self).AutoDateCounter < 0 || static_cast<size_t>(GirlsStateOf(self).AutoDateCounter) >= courses.size()) GirlsStateOf(self).AutoDateCounter = 0;
    GirlsStateOf(self).autodateturn = Course(courses, static_cast<size_t>(GirlsStateOf(self).AutoDateCounter));
    return;
  }
  eng::Object* relation = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get();
  if (loops::Shown(relation)) {
    eng::Object* girls = relation->find("scrollview/MyRealation");
    if (girls != nullptr && girls->child_count() > 0 && game != nullptr &&
        !Player(ControllerOf(*game)).inventory_girl.empty()) {
      const auto& first = Player(ControllerOf(*game)).inventory_girl.begin()->second;
      int32_t index = 0;
      codec::ParseInt32(first[playerinfo::ST_Inventory_girl::index], index);
      PartOf<ProcessButtonDateCoursePart>(self).click_relation_date(nullptr, index);
    } else {
      SwitchOff(self);
    }
  }
  // Money and item room are checked whichever screen is up, while the dates still run.
  if (!GirlsStateOf(self).autodate || !PartOf<ProcessButtonScreensPart>(self).date.alive() ||
      game == nullptr) {
    return;
  }
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::money) <= kDateMoneyFloor) SwitchOff(self);
  const int64_t room = PartOf<ProcessButtonContentPart>(self).userintdata(Int::invenitemslot) +
                       Player(ControllerOf(*game)).GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenItem);
  if (static_cast<int64_t>(Player(ControllerOf(*game)).inventory_item.size()) >= room) SwitchOff(self);
}
