// The PvP share of the controller's frame and tick: the entry count-down, the duel
// history's refresh and the tabs' week count-downs.
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/net/network_manager.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button.h"
#include "game/ui/time_text.h"

namespace {

using loops::SetText;
using loops::Shown;
using loops::Text;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using Label = eng::ui::Label;
using timetext::Form;

// 23:59:59 of the next such weekday (0 Sunday to 6 Saturday), today when it is that day.
int64_t EndOfComing(int32_t weekday, int64_t now) {
  const int32_t days = (weekday - timetext::Weekday(now) + 7) % 7;
  return timetext::StartOfDay(now) + days * loops::kDay + loops::kDay - 1;
}

}  // namespace

void ProcessButtonPvpPart::UpdatePvpEntry(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tab = self.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::pvp)].get();
  const battlefieldPVP* pvp = battlefieldPVP::instance;
  if (tab == nullptr || (pvp != nullptr && pvp->PVPFieldObj.alive())) return;
  if (self.pvpchecktime >= now) return;
  self.pvpchecktime = now + loops::kSecond;
  auto* label = pvpParts.Get<eng::ui::Label>(*tab, "BtnReady/base/Fillter/Number/label");
  if (self.userintdata(Slot::pvpcount) > 4) {
    SetText(label, "-");
    return;
  }
  SetText(label, fmt::format("{}:{}", self.pvptime / 60, self.pvptime % 60));
  --self.pvptime;
  // Asked again each second while the count-down stays out (the PvP lobby build that
  // answers sets it anew), but never over a request still on its way.
  if (self.pvptime <= 0 && !NetworkManager::instance().sendPacket) {
    self.sendtotalpacket(Totalpacket_type::enterpvp, std::to_string(self.pvppageindex), "", false);
  }
}

void ProcessButtonPvpPart::UpdateDuelHistory(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (!Shown(self.DirtyFightTotalObj.get()) || self.dirtyFightHistoryUpdateTime >= now) return;
  if (self.DirtyFightHistoryAutoUpdate.empty() || self.DirtyFightHistoryAutoUpdate == "1") {
    self.sendtotalpacket(Totalpacket_type::dirtyFightHistoryUpdateTime, "", "", false);
    self.dirtyFightHistoryUpdateTime = now + loops::kSecond;
  }
}

void ProcessButtonPvpPart::TickPvpTabs(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  using Tab = ProcessButton::eMenuTap;
  const auto show = [now](eng::Object* tab, int64_t end) {
    if (tab == nullptr) return;
    SetText(tab->find<Label>("MyInfo/Time"), std::to_string(timetext::WholeDays(end - now)) + Text("PB_TEXT_DAY2") +
                                                 timetext::Format(end - now, Form::clock));
  };
  show(self.menuTapObj[static_cast<size_t>(Tab::pvp)].get(), EndOfComing(0, now));
  const bool sunday = self.pvpRewardDay.empty() || self.pvpRewardDay == "0";
  show(self.menuTapObj[static_cast<size_t>(Tab::pvpTotal)].get(), EndOfComing(sunday ? 0 : 5, now));
}
