// The tent screen's clocks on the game stage's controller: the tent's and the guards'
// times, the trap pulse, the 10 s refresh and the wait before the next fight; and the seat
// helpers that grey out what the viewer may not use.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/color.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/client/util.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_page.h"
#include "game/worldmap/picnic/picnic_tent.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"

namespace {

using T = Totalpacket_type;

// Null when there is no live controller as well as when the screen is closed; the clocks take both
// as their sign to stop.
eng::Object* TentScreen() {
  ProcessButton* ui = LiveProcessButton();
  return ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).HanRiverPicnicTentObj.get() : nullptr;
}

void SendTentInfo(const std::string& tent) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(T::PicnicGetTentInfo)), tent);
}

// Switching on touches only a disabled tween, so the repeated calls from UpdateTentTrap do not
// throw a running pulse back to its start. An object without the tween is skipped.
template <class Tw>
void Pulse(eng::Object* obj, bool on) {
  auto* tween = obj != nullptr ? obj->get<Tw>() : nullptr;
  if (tween == nullptr) return;
  if (!on) {
    tween->set_enabled(false);
  } else if (!tween->enabled()) {
    tween->play_forward();
    tween->reset_to_beginning();
  }
}

}  // namespace

// Stops the clocks first, so reopening or rebuilding a tent never leaves two of the same name
// running.
void GameManagerWorldmapPart::RestartTentClocks() {
  StopTentClocks();
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  self.invoke_repeating("UpdateTentTime", 1, 1, [this] { UpdateTentTime(); });
  self.invoke_repeating("UpdateTentTrap", 1.5f, 1.5f, [this] { UpdateTentTrap(); });
  self.invoke_repeating("UpdateTentExpInfo", 10, 10, [this] { UpdateTentExpInfo(); });
}

// The wait before the next fight is not in the list, as that clock ends with its own popup.
void GameManagerWorldmapPart::StopTentClocks() {
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  for (const char* clock : {"UpdateTentTime", "UpdateTentTrap", "UpdateTentExpInfo"}) self.cancel_invoke(clock);
}

// Runs each second for the tent's own end and the guards' ends. The first expiry in a tick asks
// the server for the tent again, and the clock then rests until RestartTentClocks is called.
void GameManagerWorldmapPart::UpdateTentTime() {
  if (LiveProcessButton() == nullptr) return;
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  eng::Object* tent = TentScreen();
  // An empty `TentTime` means that no tent is being timed.
  if (tent == nullptr || TentTime.empty()) {
    self.cancel_invoke("UpdateTentTime");
    TentTime.clear();
    return;
  }
  const int64_t now = devicetime::Now();
  const std::optional<int64_t> end = devicetime::Parse(TentTime);
  // Expiries ask for the tent on the screen: a visitor sits in no tent of their own.
  bool asked = false;
  // The end moment itself still counts as running. An unreadable time is handled like one that has
  // passed, so it cannot keep the clock going.
  if (end && now <= *end) {
    ui::SetLabelAt(tent, "Timer", ui::Text("GM_TENT_REMAIN_TIME1") + picnic::TimeLeft(*end, now));
  } else {
    self.cancel_invoke("UpdateTentTime");
    TentTime.clear();
    ui::SetLabelAt(tent, "Timer", ui::Text("GM_TENT_REMAIN_TIME1") + "00:00:00");
    SendTentInfo(stareTentIndex);
    // Limits the tick to one request: if the tent and two guards run out together, the tent is
    // asked for once.
    asked = true;
  }
  for (size_t i = 0; i < TentGuardTime.size(); ++i) {
    if (TentGuardTime[i].empty()) continue;
    // Slots count from 0 and the labels from 1, so slot 0 belongs to "GuardItemLabel1".
    eng::Object* label = ui::FindAt(tent, "Panel/GuardItemLabel" + std::to_string(i + 1));
    auto* text = label != nullptr ? label->get<eng::ui::Label>() : nullptr;
    const std::optional<int64_t> guardEnd = devicetime::Parse(TentGuardTime[i]);
    if (guardEnd && now <= *guardEnd) {
      if (text != nullptr) text->set_text(picnic::ShortTimeLeft(*guardEnd, now));
      continue;
    }
    // One guard's expiry stops the whole clock, but the loop goes on, so the other guards are
    // still brought up to date in this tick.
    self.cancel_invoke("UpdateTentTime");
    // Emptying the slot keeps a later tick from reporting the same expiry again.
    TentGuardTime[i].clear();
    if (text != nullptr) text->set_text("00:00");
    if (!asked) SendTentInfo(stareTentIndex);
    asked = true;
  }
}

void GameManagerWorldmapPart::UpdateTentTrap() {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* tent = TentScreen();
  if (tent == nullptr) {
    AsBehaviour(ControllerOf(*this)).cancel_invoke("UpdateTentTrap");
    return;
  }
  // `ui` needs no check of its own: a tent screen is found only through a live controller.
  const ProcessButtonPicnicTentPart& picnic = PartOf<ProcessButtonPicnicTentPart>(*ui);
  for (size_t i = 0; i < 3; ++i) {
    const std::string seat = std::to_string(i + 1);
    // A seat whose attack effect is running is left alone, so the pulse does not disturb it.
    if (seat == PartOf<ProcessButtonPicnicAttackPart>(*ui).picnicAttackEffectOn) continue;
    eng::Object* trap = tent->try_find("Panel/User" + seat + "/Girl/GirlTrap");
    // A slot without a user stops pulsing, and one with a user and trap value 1 pulses. With a
    // user and another value the tweens stay as they are.
    if (!picnic.TentinUser[i]) {
      Pulse<eng::ui::TweenScale>(trap, false);
      Pulse<eng::ui::TweenColor>(trap, false);
    } else if (picnic.TentTrapInfo[i] == 1) {
      Pulse<eng::ui::TweenScale>(trap, true);
      Pulse<eng::ui::TweenColor>(trap, true);
    }
  }
}

// The seat refresh goes out at each call, before any check. An open screen with a tent to ask for
// sends one request and ends the clock; an open screen without one lets it run on; a closed screen
// ends it with no tent request.
void GameManagerWorldmapPart::UpdateTentExpInfo() {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(T::userTentIndexRefresh)));
  if (LiveProcessButton() == nullptr) return;
  // Like the other tent clocks it ends with its screen; without a tent to ask for it keeps
  // the seat fresh.
  const bool open = TentScreen() != nullptr;
  if (open && tentIndexForExp.empty()) return;
  if (open) SendTentInfo(tentIndexForExp);
  AsBehaviour(ControllerOf(*this)).cancel_invoke("UpdateTentExpInfo");
  // Cleared after the request, which reads this very string by reference.
  tentIndexForExp.clear();
}

// Ends by itself once the popup is closed, since closing does not cancel it.
void GameManagerWorldmapPart::UpdateTentAttackRemainTIme() {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* popup = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).PicnicRemainAttackTimeObj.get() : nullptr;
  if (popup == nullptr) {
    TentAttackFailTime.clear();
    AsBehaviour(ControllerOf(*this)).cancel_invoke("UpdateTentAttackRemainTIme");
    return;
  }
  const std::optional<int64_t> end = devicetime::Parse(TentAttackFailTime);
  // An unreadable end shows as "00:00". Reaching zero leaves the popup and this clock in place.
  const std::string left = end ? picnic::ShortTimeLeft(*end, devicetime::Now()) : "00:00";
  ui::SetLabelAt(popup, "Amount", Util::FormatText(ui::Text("GM_TENT_REMAIN_TIME"), std::vector<std::string>{left}));
}

// The seat stays visible but cannot be pressed. Taking away the tween target also keeps the button
// from changing its look.
void GameManagerWorldmapPart::SetDisableJoinSeats(eng::ui::ObjectRef trans) {
  eng::Object* obj = trans.get();
  if (obj == nullptr) return;
  obj->set_active(true);
  if (auto* button = obj->get<eng::ui::Button>()) {
    button->set_enabled(false);
    button->set_tween_target(nullptr);
  }
}

// Unlike SetDisableJoinSeats this hides the object. The dark grey is set all the same, so it shows
// if the object is made active again.
void GameManagerWorldmapPart::SetDisableSeats(eng::ui::ObjectRef trans) {
  eng::Object* obj = trans.get();
  if (obj == nullptr) return;
  if (auto* button = obj->get<eng::ui::Button>()) {
    button->set_enabled(false);
    button->set_tween_target(nullptr);
  }
  obj->set_active(false);
  if (auto* sprite = obj->get<eng::ui::Sprite>()) sprite->set_color(eng::ui::Color{65 / 255.f, 62 / 255.f, 62 / 255.f, 1});
}

// Keeps the button in view without its click and press effect, and shows the time label beside it.
// If the button is missing, the label is left untouched too.
void GameManagerWorldmapPart::SetDisableGuardItemButton(eng::ui::ObjectRef trans, eng::ui::ObjectRef transTimeLabel) {
  eng::Object* obj = trans.get();
  if (obj == nullptr) return;
  obj->set_active(true);
  if (auto* button = obj->get<eng::ui::Button>()) button->set_enabled(false);
  if (auto* press = obj->get<eng::ui::TweenScale>()) press->set_enabled(false);
  if (eng::Object* label = transTimeLabel.get()) label->set_active(true);
}
