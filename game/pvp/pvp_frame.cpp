// The PvP share of the controller's frame and tick: the entry count-down, the duel
// history's refresh and the tabs' week count-downs.
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/battle/process_button_battle_part.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/player/player_slots.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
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
  // Adding 7 keeps the difference from going negative: Sunday (0) seen from Friday (5) is (0 - 5 +
  // 7) % 7 = 2 days ahead. The last term then moves to that day's final second.
  const int32_t days = (weekday - timetext::Weekday(now) + 7) % 7;
  return timetext::StartOfDay(now) + days * loops::kDay + loops::kDay - 1;
}

}  // namespace

void ProcessButtonPvpPart::UpdatePvpEntry(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tab = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get();
  const battlefieldPVP* pvp = battlefieldPVP::instance;
  // Without the PvP tab, or while a PvP field is alive, the count-down stands still: it neither
  // shows nor loses a second.
  if (tab == nullptr || (pvp != nullptr && pvp->PVPFieldObj.alive())) return;
  // The frame calls this far more often than once a second. Since `pvptime` drops by one for each
  // pass beyond this gate, the gate is what makes it count seconds.
  if (PartOf<ProcessButtonCorePart>(self).pvpchecktime >= now) return;
  PartOf<ProcessButtonCorePart>(self).pvpchecktime = now + loops::kSecond;
  auto* label = pvpParts.Get<eng::ui::Label>(*tab, "BtnReady/base/Fillter/Number/label");
  // With five or more entries left there is nothing to wait for, so the count-down is hidden and
  // not lowered.
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Slot::pvpcount) > 4) {
    SetText(label, "-");
    return;
  }
  SetText(label, fmt::format("{}:{}", PartOf<ProcessButtonPvpPart>(self).pvptime / 60, PartOf<ProcessButtonPvpPart>(self).pvptime % 60));
  --PartOf<ProcessButtonPvpPart>(self).pvptime;
  // Asked again each second while the count-down stays out (the PvP lobby build that
  // answers sets it anew), but never over a request still on its way.
  if (PartOf<ProcessButtonPvpPart>(self).pvptime <= 0 && !NetworkManager::instance().sendPacket) {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::enterpvp, std::to_string(PartOf<ProcessButtonPvpPart>(self).pvppageindex), "", false);
  }
}

void ProcessButtonPvpPart::UpdateDuelHistory(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (!Shown(PartOf<ProcessButtonScreensPart>(self).DirtyFightTotalObj.get()) || PartOf<ProcessButtonCorePart>(self).dirtyFightHistoryUpdateTime >= now) return;
  // An empty setting counts as switched on, like "1".
  if (PartOf<ProcessButtonBattlePart>(self).DirtyFightHistoryAutoUpdate.empty() || PartOf<ProcessButtonBattlePart>(self).DirtyFightHistoryAutoUpdate == "1") {
    PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::dirtyFightHistoryUpdateTime, "", "", false);
    // The time moves on only after a request was sent. With the setting off it stays in the past,
    // so switching it on takes effect at the next frame.
    PartOf<ProcessButtonCorePart>(self).dirtyFightHistoryUpdateTime = now + loops::kSecond;
  }
}

// `now` is in seconds here, unlike the microseconds of the two frame sections above, so the two
// kinds of time must not be mixed.
void ProcessButtonPvpPart::TickPvpTabs(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  using Tab = ProcessButtonCorePart::eMenuTap;
  // A tab that isn't built is skipped, so either one can be open without the other.
  const auto show = [now](eng::Object* tab, int64_t end) {
    if (tab == nullptr) return;
    SetText(tab->find<Label>("MyInfo/Time"), std::to_string(timetext::WholeDays(end - now)) + Text("PB_TEXT_DAY2") +
                                                 timetext::Format(end - now, Form::clock));
  };
  // The own-server tab counts to the end of Sunday, whatever the reward day is.
  show(PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(Tab::pvp)].get(), EndOfComing(0, now));
  // The all-server tab follows `pvpRewardDay`: empty or "0" means Sunday, and any other value
  // means Friday (5).
  const bool sunday = PartOf<ProcessButtonPvpPart>(self).pvpRewardDay.empty() || PartOf<ProcessButtonPvpPart>(self).pvpRewardDay == "0";
  show(PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(Tab::pvpTotal)].get(), EndOfComing(sunday ? 0 : 5, now));
}

// Lets other sources reach the shared PvP values through the base class alone. The reference
// points into the controller itself, so it must not outlive it.
PvpState& PvpStateOf(ProcessButton& ui) { return PartOf<ProcessButtonPvpPart>(ui); }
