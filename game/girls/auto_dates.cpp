// The automatic dates, once a second: while they are on, the next course's date is asked for as
// soon as the previous date's reply has come, and they switch themselves off when the
// player runs out of girls, money or item room.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/util.h"
#include "game/net/game_manager.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;

// Automatic dates stop below this much money.
constexpr int64_t kDateMoneyFloor = 1999;

void SwitchOff(ProcessButton& self) {
  if (self.autodate) self.onclickautodate();
}

int32_t Course(const std::vector<std::string>& courses, size_t at) {
  int32_t course = 0;
  if (at < courses.size()) codec::ParseInt32(courses[at], course);
  return course;
}

}  // namespace

void ProcessButtonGirlsPart::TickAutoDate() {
  ProcessButton& self = ControllerOf(*this);
  if (!self.autodate) return;
  const GameManager* game = GameManager::instance.get();
  eng::Object* date = self.date.get();
  const bool free = date != nullptr && !self.reactionobject_date.alive() && !self.askpopupobj.alive() &&
                    !self.reactionobject_lvgradeup.alive() && !(game != nullptr && game->popup.alive());
  if (free && self.autodateServerReceiveFlag) {
    self.autodateServerReceiveFlag = false;
    const bool normal = self.AutoDateSelectTab == 1;
    if (!normal && self.AutoDateSelectTab != 2) return;
    const std::vector<std::string>& courses = normal ? self.AutoDateListNormal : self.AutoDateList;
    if (courses.empty()) {
      // Nothing to date: stop rather than ask for a course that is not there.
      eng::log_warning("automatic dates: no course on tab {}; switched off", self.AutoDateSelectTab);
      SwitchOff(self);
      return;
    }
    if (normal ? self.autodateturn == 0 || self.autodateturn > 4 : self.autodateturn <= 4) {
      self.autodateturn = Course(courses, 0);
    }
    const int32_t position = self.autodateturn - (normal ? 1 : 5);
    eng::Object* list = date->find("scrollview/Cources");
    eng::Object* row = list != nullptr && position >= 0 ? list->child(static_cast<size_t>(position)) : nullptr;
    if (list != nullptr && row == nullptr) eng::log_warning("automatic dates: no course row {}", position);
    self.askpopupcheck(row != nullptr ? row->find("PressEffect") : nullptr, ProcessButton::eAskType::dategogo,
                       Util::MakeParam(std::to_string(self.dategirldbindex), std::to_string(self.autodateturn), ""));
    ++self.AutoDateCounter;
    if (self.AutoDateCounter < 0 || static_cast<size_t>(self.AutoDateCounter) >= courses.size()) self.AutoDateCounter = 0;
    self.autodateturn = Course(courses, static_cast<size_t>(self.AutoDateCounter));
    return;
  }
  eng::Object* relation = self.MainUIObj[static_cast<size_t>(ProcessButton::eMainUI::relation)].get();
  if (!loops::Shown(relation)) return;
  eng::Object* girls = relation->find("scrollview/MyRealation");
  if (girls != nullptr && girls->child_count() > 0 && game != nullptr && !game->playerinfo.inventory_girl.empty()) {
    const auto& first = game->playerinfo.inventory_girl.begin()->second;
    int32_t index = 0;
    codec::ParseInt32(first[playerinfo::ST_Inventory_girl::index], index);
    self.click_relation_date(nullptr, index);
  } else {
    SwitchOff(self);
  }
  if (!self.date.alive() || game == nullptr) return;
  if (self.userintdata(Int::money) <= kDateMoneyFloor) SwitchOff(self);
  const int64_t room = self.userintdata(Int::invenitemslot) +
                       game->playerinfo.GetUserVipAddSlot(playerinfo::vipAddSlotType::AddSlotInvenItem);
  if (static_cast<int64_t>(game->playerinfo.inventory_item.size()) >= room) SwitchOff(self);
}
