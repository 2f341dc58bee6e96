// The picnic tent's actions: taking a free seat, fighting a seated player (asked first,
// then the count-down and the hit), the guard item, breaking a guard egg, and the popups of
// the experience gained and of the wait before the next fight.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_tent.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "game/worldmap/picnic/process_button_tent_actions_part.h"

namespace {

using T = Totalpacket_type;

// Both values are decimal text printed from parsed numbers, ready for object names and requests.
struct TentSeat {
  std::string tent, seat;
};

// The tent and the seat of a ','- or '#'-separated parameter. The seat names objects of the
// tent screen and the tent goes into requests, so both must be numbers, the seat 1 to 3.
std::optional<TentSeat> ReadTentSeat(std::string_view param, char sep) {
  // Fields after the second are ignored: "12,3,Ann,500" gives tent 12 and seat 3, while "12" and
  // "12,4" give nothing.
  const std::vector<std::string_view> f = net::SplitView(param, sep);
  const std::optional<int32_t> tent = f.size() >= 2 ? net::ReadInt32(f[0]) : std::nullopt;
  const std::optional<int32_t> seat = f.size() >= 2 ? net::ReadInt32(f[1]) : std::nullopt;
  if (!tent || !seat || *seat < 1 || *seat > 3) return std::nullopt;
  // The text is printed from the numbers and not copied from the parameter, so nothing else in the
  // input reaches a name or a request.
  return TentSeat{std::to_string(*tent), std::to_string(*seat)};
}

// The handle is reset even when its object is already gone, so calling this on a closed popup does
// no harm.
void Destroy(eng::Handle<eng::Object>& popup) {
  if (eng::Object* old = popup.get()) old->destroy();
  popup = {};
}

}  // namespace

// A parameter that names no seat is logged and nothing is sent; the fight and the guard item treat
// it the same way.
void ProcessButtonTentActionsPart::OnClickTentJoin(std::string param) {
  const std::optional<TentSeat> at = ReadTentSeat(param, ',');
  if (!at) return eng::log_warning("ProcessButton: tent seat \"{}\" is no seat", ui::EscapeMarkup(param));
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::PicnicJoinTent, at->tent, at->seat, false);
}

// Only asks whether the fight may start. The attack itself is set going by PicnicAttackAnswer,
// once an answer comes without a wait. The name and power in the parameter are not sent.
void ProcessButtonTentActionsPart::OnClickSeatFight(std::string param) {
  const std::optional<TentSeat> at = ReadTentSeat(param, ',');
  if (!at) return eng::log_warning("ProcessButton: tent seat \"{}\" is no seat", ui::EscapeMarkup(param));
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(T::GetPicnicTentAttackAvailable)),
                                        at->tent, at->seat);
}

void ProcessButtonTentActionsPart::OnClickUseTentGuardItem(std::string param) {
  const std::optional<TentSeat> at = ReadTentSeat(param, ',');
  if (!at) return eng::log_warning("ProcessButton: tent seat \"{}\" is no seat", ui::EscapeMarkup(param));
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::PicnicUserGuardItem, at->tent, at->seat, false);
}

void ProcessButtonTentActionsPart::OnClickBreakEgg(Totalpacket_type type, std::string value, std::string value2) {
  ProcessButton& self = ControllerOf(*this);
  // Joining the two values lets them pass the same check as the other actions: "12" and "2" are
  // read as "12,2".
  const std::optional<TentSeat> at = ReadTentSeat(value + "," + value2, ',');
  eng::Object* tent = PartOf<ProcessButtonScreensPart>(self).HanRiverPicnicTentObj.get();
  if (!at || tent == nullptr) {
    return eng::log_warning("ProcessButton: egg of seat \"{}\" answered without its tent; nothing is sent",
                            ui::EscapeMarkup(value2));
  }
  // The seat number picks the guard's object on the open screen, which is why the tent must still
  // be there.
  eng::Object* guard = ui::FindAt(tent, "Panel/GuardItem" + at->seat);
  // The request is left to a routine on the controller, which gets the objects to work on together
  // with the caller's request type.
  AsBehaviour(self).start_routine(PartOf<ProcessButtonRequestPart>(self)._delayPicnicAttackSendTotalPacket(
      1.2f, ui::FindAt(tent, "Panel/GuardItem" + at->seat + "/Attact"), guard, type, at->tent, at->seat));
}

// An answer without a wait starts the hit, one with a readable time opens the count-down popup,
// and one with an unreadable time is refused.
bool ProcessButtonPicnicAttackPart::PicnicAttackAnswer(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  GameManager* game = LiveGameManager();
  const std::optional<TentSeat> at = ReadTentSeat(data, '#');
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  // With no game manager the answer counts as handled, even if its record is bad; false is kept
  // for a record that cannot be read.
  if (!at || game == nullptr) return game == nullptr;
  GameManagerWorldmapPart& clocks = PartOf<GameManagerWorldmapPart>(*game);
  // A missing third field means the same as an empty one, so "12#2" and "12#2#" both let the fight
  // begin.
  const std::string_view wait = f.size() > 2 ? f[2] : std::string_view();
  if (wait.empty()) {
    eng::Object* tent = screens.HanRiverPicnicTentObj.get();
    // The player may have left the tent before the answer came. The attack is then dropped, but
    // the record was good, so the result is true.
    if (tent == nullptr) {
      eng::log_debug("ProcessButton: seat fight answered after its tent closed");
      return true;
    }
    const std::string user = "Panel/User" + at->seat;
    eng::Object* girl = ui::FindAt(tent, user + "/Girl/GirlTrap/Girl");
    ui::SetActive(girl, true);
    // Overwrites the end of an earlier wait, so it does not linger once a fight is allowed.
    clocks.TentAttackFailTime = "0";
    AsBehaviour(self).start_routine(PartOf<ProcessButtonRequestPart>(self)._delayPicnicAttackSendTotalPacket(
        1.2f, ui::FindAt(tent, user + "/HitFx"), girl, T::PicnicTentAttack, at->tent, at->seat));
    return true;
  }
  // The time is read before the old popup is destroyed, so a bad record leaves the screen as it
  // was.
  const std::optional<int64_t> end = devicetime::Parse(wait);
  if (!end) return false;
  // A second answer replaces the open popup rather than stacking on it.
  Destroy(screens.PicnicRemainAttackTimeObj);
  screens.PicnicRemainAttackTimeObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PicnicEvent/SocialMessage");
  eng::Object* popup = screens.PicnicRemainAttackTimeObj.get();
  if (popup == nullptr) return true;
  // Kept as text, because UpdateTentAttackRemainTIme parses it again at each tick.
  clocks.TentAttackFailTime = std::string(wait);
  ui::SetLabelAt(popup, "Message", ui::Text("GM_TEXT_PICNIC_CANTFIGHT"));
  // Filled in here because the repeating clock first runs a second later; the label would
  // otherwise wait for it.
  ui::SetLabelAt(popup, "Amount", ui::Text("GM_TEMP5") + picnic::ShortTimeLeft(*end, devicetime::Now()));
  eng::Object* back = ui::FindAt(popup, "Back");
  girl_screens::ClearClicks(back);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "ClosePicnicAttackRemainTime");
  // Cancelling first keeps a second answer from running two clocks under the same name.
  AsBehaviour(*game).cancel_invoke("UpdateTentAttackRemainTIme");
  AsBehaviour(*game).invoke_repeating("UpdateTentAttackRemainTIme", 1, 1, [&clocks] { clocks.UpdateTentAttackRemainTIme(); });
  return true;
}

// Kind "1" shows a gain and kind "2" a message box. Other kinds show nothing and still return
// true, so only an unreadable gain is refused.
bool ProcessButtonTentActionsPart::PicnicExpPopup(std::string_view st, std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (st == "1") {
    const std::optional<int64_t> gained = net::ReadInt64(data);
    if (!gained) return false;
    // A second gain replaces the open popup rather than stacking on it.
    Destroy(screens.PicnicPopUpObj);
    screens.PicnicPopUpObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PicnicEvent/PicnicGetWindow");
    eng::Object* popup = screens.PicnicPopUpObj.get();
    if (popup == nullptr) return true;
    popup->set_active(true);
    ui::SetLabelAt(popup, "addpoint", ui::Text("GM_TENT_EXP"));
    ui::SetLabelAt(popup, "addpoint2", "+" + Util::ToPrice(*gained));
    eng::Object* back = ui::FindAt(popup, "back");
    girl_screens::ClearClicks(back);
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "ClosePicnicGetExpWindow");
  } else if (st == "2") {
    const std::vector<std::string_view> f = net::SplitView(data, '#');
    std::vector<std::string> args;
    // The text gets three values in every case, with empty ones for missing fields: "Ann#5" gives
    // "Ann", "5" and "". They are escaped so that markup in the record shows as plain text.
    for (size_t i = 0; i < 3; ++i) args.push_back(i < f.size() ? ui::EscapeMarkup(f[i]) : std::string());
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("GM_BELL"),
                                                      Util::FormatText(ui::Text("GM_TENT_TEMP5"), args), "main");
  }
  return true;
}

void ProcessButtonTentActionsPart::ClosePicnicGetExpWindow() {
  Destroy(PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).PicnicPopUpObj);
}

// The count-down clock is not cancelled here. Its next tick finds the popup gone, clears the
// stored end and stops itself.
void ProcessButtonPicnicAttackPart::ClosePicnicAttackRemainTime() {
  Destroy(PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).PicnicRemainAttackTimeObj);
}
