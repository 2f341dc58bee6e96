/*
 * Runs the timed popups that block the player while something is pending, and the loading popup.
 * Opening a wait finds the kind's row, turns the back key off, shows the popup and starts two
 * things side by side: a repeating gauge step and a routine that sleeps for the wait's length. The
 * routine, not the gauge, ends the wait: it destroys the popup, runs the row's end code and turns
 * the back key on again. The popup handle in the screens part is shared by all of them and also
 * tells whether a wait is under way.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/random_source.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/kind_tables.h"
#include "game/ui/loop_support.h"
#include "game/ui/modal_hold.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/wait_kind_rules.h"

namespace waitkinds {

namespace {

// The number of slots: kinds 0 to 23 can have a row. A kind numbered 24 or higher is refused by
// WaitRuleOf until this grows.
constexpr size_t kKinds = 24;

// The row of each kind; null for a value without one. The features' groups are the ones
// they registered.
const std::array<const WaitRule*, kKinds>& Rows() {
  // Gathered at the first lookup and then kept, so a group registered later is not seen. The slots
  // are pointers, so the rows must live as long as the table.
  static const std::array<const WaitRule*, kKinds> rows =
      kinds::Gather<WaitRule, kKinds>(UiWaitKinds(), Features().waitKinds, "waiting popup");
  return rows;
}

}  // namespace

const WaitRule* WaitRuleOf(Wait kind) {
  const auto at = static_cast<size_t>(Idx(kind));
  return Idx(kind) >= 0 && at < kKinds ? Rows()[at] : nullptr;
}

std::string Field(const std::string& param, int index) { return Util::getdataparse(param, index, ','); }

void PlayTween(eng::Object* obj, bool forward) {
  auto* tween = obj != nullptr ? obj->get<eng::ui::Tween>() : nullptr;
  if (tween == nullptr) return;
  if (forward) {
    tween->play_forward();
    tween->reset_to_beginning();
  } else {
    tween->play_reverse();
  }
}

}  // namespace waitkinds

namespace {

using Kind = ProcessButtonWaitingPart::eWaitingType;
using waitkinds::PlayTween;
using waitkinds::WaitRule;
using waitkinds::WaitRuleOf;

// Does nothing when the back key part is not live, as the null test shows.
void SetBackKey(bool on) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = on;
}

}  // namespace

float ProcessButtonWaitingPart::WaitingDuration(eWaitingType type) const {
  const WaitRule* kind = WaitRuleOf(type);
  if (kind == nullptr) return 0;
  // The row's own seconds are handed to `secondsOf` as its starting value, so a row can set both.
  return kind->secondsOf != nullptr ? kind->secondsOf(kind->seconds) : kind->seconds;
}

void ProcessButtonWaitingPart::waitingpopup(eWaitingType waitingtype, std::string param) {
  ProcessButton& self = ControllerOf(*this);
  const WaitRule* kind = WaitRuleOf(waitingtype);
  if (kind == nullptr) {
    eng::log_error("waiting popup: no kind {}", Idx(waitingtype));
    return;
  }
  // The first wait wins: a second call is dropped whole, so its text is not shown and its end code
  // does not run. A caller that depends on the end code must not open a wait during another.
  if (PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.alive()) {
    eng::log_debug("waiting popup {} dropped: a wait is under way", Idx(waitingtype));
    return;
  }
  baseGageValue = 0;
  // Turned off only after both early returns; a refused kind starts no routine that would turn it
  // on again.
  SetBackKey(false);
  eng::Object* popup =
      PartOf<ProcessButtonCorePart>(self).GetPrefabs(kind->window != nullptr ? kind->window : "PopUP/WaitingWindow");
  // Stored even when null. A popup that failed to load does not stop the wait: the routine still
  // sleeps and runs the end code, only without a gauge or text.
  PartOf<ProcessButtonScreensPart>(self).waitingpopupobj = popup;
  if (popup != nullptr) ModalHold::On(*popup);

  std::string text = kind->textOf != nullptr ? kind->textOf(param) : loops::Text(kind->text);
  if (kind->tutorial) PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(*kind->tutorial);
  if (popup != nullptr) loops::SetText(waitingParts.Get<eng::ui::Label>(*popup, "Name"), std::move(text));

  // Set before the first gauge step, which divides by it.
  waitingTime = WaitingDuration(waitingtype);
  // The first step at once, so even a wait that ends in the next frame shows its gauge.
  AsBehaviour(self).invoke_repeating("waitingGage", 0.01f, 0.01f, [this] { waitingGage(); });
  // Must follow the setup of the repeat: with no popup or a wait of zero seconds, this call is the
  // one that cancels it.
  waitingGage();
  waitType = waitingtype;
  // A copy, taken before `param` is moved into the routine below.
  waitParam = param;
  AsBehaviour(self).start_routine(watingStart(waitingTime, waitingtype, std::move(param)));
}

void ProcessButtonWaitingPart::waitingGage() {
  ProcessButton& self = ControllerOf(*this);
  // Only stops the repeat; the function goes on, so that the gauge is still drawn full once.
  if (waitingTime == 0) AsBehaviour(self).cancel_invoke("waitingGage");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.get();
  // This is how the repeat ends when the popup is destroyed before the gauge has stopped by
  // itself.
  if (popup == nullptr) {
    AsBehaviour(self).cancel_invoke("waitingGage");
    return;
  }
  // A wait of no length is over at once: its gauge is full.
  const float share = waitingTime > 0 ? baseGageValue / waitingTime : 1.0f;
  if (auto* bar = waitingParts.Get<eng::ui::ProgressBar>(*popup, "gagebox (1)/gagebar")) bar->set_value(share);
  // The gauge stops short of full: a 1 s wait at 0.8, a 2 s wait at 1.8. The small margin
  // keeps hundredths added up in floating point from missing their step.
  if (waitingTime > 0 && std::floor(baseGageValue + 0.2f + 1e-4f) / waitingTime >= 1) AsBehaviour(self).cancel_invoke("waitingGage");
  // Counts steps of 0.01, matching the repeat interval, and not measured time. After 50 steps of a
  // 2 s wait the value is about 0.5 and the gauge shows a quarter.
  baseGageValue += 0.01f;
}

// `param` is taken by value because the routine resumes long after its caller has returned; a
// reference would dangle after the first co_await.
eng::Routine ProcessButtonWaitingPart::watingStart(float time, eWaitingType type, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  // The popup may be gone already, for instance through DestroyWaitingPopupObj. The end code and
  // the back key are still handled below.
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.get()) popup->destroy();
  baseGageValue = 0;
  RunWaitEnd(type, param);
  SetBackKey(true);
}

void ProcessButtonWaitingPart::RunWaitEnd(eWaitingType type, const std::string& param) {
  const WaitRule* kind = WaitRuleOf(type);
  if (kind != nullptr && kind->end != nullptr) kind->end(ControllerOf(*this), param);
}

// Looks the screen up only after the delay, since it may close meanwhile. `param` is the suffix of
// an image name: "3" selects "ImageGrid/Image3".
eng::Routine ProcessButtonWaitingPart::afterwating(float time, eWaitingType type, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get();
  if (type != Kind::eWaitingtpye_Killing_property || screen == nullptr) co_return;
  PlayTween(screen->find("ImageGrid/Image" + param), false);
  PlayTween(screen->find("siner"), false);
  PlayTween(screen->find("Message"), false);
  loops::SetActive(screen->find("Message"), true);
}

// Removes only the popup. The routine of the wait keeps running, so the end code still comes at
// its time and the back key stays off until then.
void ProcessButtonWaitingPart::DestroyWaitingPopupObj() {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).waitingpopupobj.get()) popup->destroy();
}

void ProcessButtonWaitingPart::Loading() {
  using Girl = GameDataManager::somegirlTemplate_;
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(self).Loadingobj.alive()) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUp/Loading");
  PartOf<ProcessButtonScreensPart>(self).Loadingobj = popup;
  // Leaves before delayLoading starts, so a missing popup does not touch the back key.
  if (popup == nullptr) return;
  ModalHold::On(*popup);
  // One pick feeds the picture, star, name and stats, so they all describe the same girl.
  const int32_t girl = GameRandom().Range(23, 37);
  if (eng::Object* picture = popup->find("girl")) {
    auto* texture = picture->get<SetGirlTexture>();
    if (texture == nullptr) texture = &picture->add<SetGirlTexture>();
    texture->SetTexture(girl, 0, true);
  }
  if (auto* star = popup->find<eng::ui::Sprite>("Girl/Star")) {
    star->set_sprite_name("Star" + std::string(GameDataManager::somegirlTemplate(girl, Girl::grade)));
  }
  loops::SetText(popup->find<eng::ui::Label>("Girl/name"), Util::GetGirlName(std::to_string(girl)));
  int64_t stats = 0;
  for (Girl stat : {Girl::rich, Girl::manner, Girl::sexy}) {
    int64_t value = 0;
    // A stat that does not parse as a number adds nothing: 10, an unreadable value and 20 show as
    // 30.
    if (codec::ParseInt64(GameDataManager::somegirlTemplate(girl, stat), value)) stats += value;
  }
  loops::SetText(popup->find<eng::ui::Label>("Girl/State/Value"), std::to_string(stats));
  if (eng::Object* gauge = popup->find("LodingGage/Gage")) {
    if (auto* tween = gauge->get<eng::ui::TweenWidth>()) {
      // The same 2.5 s as the sleep in delayLoading, so the bar fills as the popup closes; change
      // both together.
      tween->set_duration(2.5f);
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  AsBehaviour(self).start_routine(delayLoading());
}

eng::Routine ProcessButtonWaitingPart::delayLoading() {
  SetBackKey(false);
  co_await eng::seconds(2.5f);
  // Fetched again after the sleep, since the popup may have been destroyed meanwhile; the back key
  // is turned on in either case.
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).Loadingobj.get()) popup->destroy();
  SetBackKey(true);
}
