// The date reactions: the date result popup and the girlfriend popup of a date reply, their
// timed and early closes, and the chance rewards announced one per close.
#include "game/girls/girls_kinds.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girls_ticks_part.h"
#include "game/ui/show_reaction_steps.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/date_courses.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using RT = ProcessButtonCorePart::ReactionType;
using UI = ProcessButtonCorePart::UI_STATE;

// This is how long the date result popup stays up when nobody clicks it away; the girlfriend popup
// has its own, longer time below.
constexpr float kDateReactionSeconds = 2.0f;
constexpr float kGirlfriendSeconds = 4.0f;
// The guide mission that keeps the girlfriend popup up until its own step closes it.
constexpr int64_t kGuideMissionGirlfriend = 9;

// The date result and the girlfriend popup share this one slot, so the call closes whichever is
// up, and does nothing when the slot is empty.
void DestroyReaction(ProcessButton& ui) {
  if (eng::Object* open = PartOf<ProcessButtonScreensPart>(ui).reactionobject_date.get()) open->destroy();
}

// The stored handle is emptied after the stop, so a later close finds nothing to stop. An already
// empty handle is skipped, which the gogirlfriend case of Reaction relies on.
void StopRoutine(ProcessButton& ui) {
  auto& dates = PartOf<ProcessButtonGirlDatePart>(ui);
  if (!dates.DateReactionRoutine.empty()) AsBehaviour(ui).stop_routine(dates.DateReactionRoutine);
  dates.DateReactionRoutine = {};
}

}  // namespace

// This is the timed close: it sleeps for the given time, then does the closing work for its
// reaction type. The text parameter is taken by value because the coroutine outlives the call that
// started it. An early close through deleteuichangeui stops this routine before it wakes.
eng::Routine ProcessButtonGirlDatePart::Reaction(RT reactiontype, float time, std::string /*param*/) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  switch (reactiontype) {
    case RT::date:
      // The panel is read again from the inventory, so it shows the points the date has brought.
      LoaddataGirlData();
      DestroyReaction(self);
      tutorialcalls::ProcessTutorial(self, 0, false);
      PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::date);
      // The reward box is asked for after the popup has been told to close, and at most one queued
      // reward is taken per close.
      showdatereawrd();
      break;
    // Unlike the date case, this one neither advances the tutorial nor announces a queued reward.
    case RT::dateonenight:
      DestroyReaction(self);
      LoaddataGirlData();
      PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::date);
      break;
    case RT::levelup:
      if (eng::Object* banner = screens.reactionobject_levelup.get()) banner->destroy();
      break;
    case RT::killingtimecontent_search:
      if (eng::Object* popup = screens.reactionobject_killingtime.get()) popup->destroy();
      break;
    case RT::gogirlfriend:
      // This routine is ending: the close must not stop it from inside.
      DateReactionRoutine = {};
      // With the handle emptied, StopRoutine inside this call has nothing to stop, and the rest of
      // the close runs as it does for a click: destroy the popup, change to the relation screen,
      // announce a reward.
      deleteuichangeui(1);
      break;
    default:
      break;
  }
}

// This closes a popup early: type 2 is the click on the date result, type 1 the girlfriend popup,
// by click or by time. Other types do nothing. When the slot holds no live popup the call is
// ignored, so a late close cannot take a second reward from the queue.
void ProcessButtonGirlDatePart::deleteuichangeui(int32_t type) {
  ProcessButton& self = ControllerOf(*this);
  if (!PartOf<ProcessButtonScreensPart>(self).reactionobject_date.alive()) return;
  if (type == 2) {
    // The routine must be stopped first. Left running, it would wake later, destroy whatever popup
    // the shared slot holds by then and announce one more reward.
    StopRoutine(self);
    GirlsState& girls = GirlsStateOf(self);
    if (girls.isdategage && PartOf<ProcessButtonScreensPart>(self).date.alive()) {
      // The gauge jumps to its end: one frame of a second's length finishes it.
      girls.dategagepointtime = 1;
      PartOf<ProcessButtonGirlsTicksPart>(self).UpdateDateGauge(0);
    }
    // This comes after the gauge has been finished, so the last values written to the panel are
    // those of the girl's record.
    LoaddataGirlData();
    DestroyReaction(self);
    tutorialcalls::ProcessTutorial(self, 0, false);
    PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::date);
    showdatereawrd();
  } else if (type == 1) {
    StopRoutine(self);
    DestroyReaction(self);
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::relation, "");
    showdatereawrd();
  }
}

void ProcessButtonGirlDatePart::showdatereawrd() {
  GameManagerGirlsPart* game = LivePart<GameManagerGirlsPart>();
  if (game == nullptr || game->daterewardQueue.empty()) return;
  const int32_t goods = game->daterewardQueue.front();
  // The entry leaves the queue before its box is asked for, so it is announced once. With three
  // rewards queued, three closes are needed to show them all.
  game->daterewardQueue.pop_front();
  PartOf<ProcessButtonMessagePart>(ControllerOf(*this))
      .MessageBox_TextKey(false, std::string(GDM::goodstype(goods, GDM::goodstype_::icon)), "PB_TEXT_REWARD1",
                          "PB_TEXT_GOTITEM", "main");
}

// The data is girl, result, stat and bonus. For example "12#2#0#5" shows girl 12, the Great layer
// with its line of talk, and the ability's name followed by "+ 5".
void ProcessButtonGirlDatePart::ShowDateReaction(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  auto& slot = PartOf<ProcessButtonScreensPart>(self).reactionobject_date;
  // One popup at a time: while the slot is alive a further reaction is dropped, not queued.
  if (slot.alive()) return;
  const int32_t girlId = net::Int32Or(net::FieldAt(data, 0, '#'));
  const std::string_view result = net::FieldAt(data, 1, '#');
  const std::string_view stat = net::FieldAt(data, 2, '#');
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/Reaction");
  if (popup == nullptr) return;
  // The slot is filled as soon as the popup exists. The closes find the popup through it, and
  // TickAutoDate asks for no further course while it is alive.
  slot = popup->handle();
  static constexpr std::pair<const char*, const char*> kResults[] = {
      {"Layer/Good", "GM_OPPAGOOD1"}, {"Layer/Great", "GM_OPPAGOOD2"}, {"Layer/Perfect", "GM_OPPAGOOD3"}};
  // Results count from 1, the table from 0. A result outside 1 to 3 hides all three layers and
  // leaves the talk label as the prefab has it.
  const int32_t shown = net::Int32Or(result);
  for (int32_t i = 0; i < 3; ++i) ui::ShowAt(popup, kResults[i].first, shown == i + 1);
  if (shown >= 1 && shown <= 3) ui::SetLabelAt(popup, "Layer/TalkBox/Good", ui::Text(kResults[shown - 1].second));
  static constexpr const char* kStats[] = {"GM_STATE_ABILITY", "GM_STATE_SENSE", "GM_STATE_SWAG"};
  // The fallback is -1 and not 0, because 0 is a real stat; an unreadable stat then shows the
  // bonus without a name.
  const int32_t statIndex = net::Int32Or(stat, -1);
  const std::string statName = statIndex >= 0 && statIndex <= 2 ? ui::Text(kStats[statIndex]) : std::string();
  ui::SetLabelAt(popup, "Layer/BonusState/Bonus", statName + "+ " + std::string(net::FieldAt(data, 3, '#')));
  dates::ShowGirlPicture(popup, "Layer/Girl", girlId);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("boxcheck"), "deleteuichangeui", int32_t{2});
  // The handle is kept so that a click on the popup can cancel the timed close.
  DateReactionRoutine = AsBehaviour(self).start_routine(Reaction(RT::date, kDateReactionSeconds, ""));
  SoundManager::Instance().Play(SoundType::SE_Date);
}

// It works like ShowDateReaction and uses the same slot, so it is dropped while a date result is
// still up. Its data needs only the girl's id.
void ProcessButtonGirlDatePart::ShowGirlfriendReaction(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  auto& slot = PartOf<ProcessButtonScreensPart>(self).reactionobject_date;
  if (slot.alive()) return;
  const int32_t girlId = net::Int32Or(net::FieldAt(data, 0, '#'));
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/Reaction2");
  if (popup == nullptr) return;
  slot = popup->handle();
  dates::ShowGirlPicture(popup, "Layer/Mask/Girl", girlId);
  ui::SetLabelAt(popup, "Layer/Mask/TalkBox/Good", std::string(GDM::somegirlTemplate(girlId, GDM::somegirlTemplate_::madement)));
  ui::ShowAt(popup, "Layer/GirlBody", false);
  const playerinfo* game = Player();
  const bool guided = game != nullptr &&
                      game->Data_int[playerinfo::ST_characterdata_int::guidemission_curid] == kGuideMissionGirlfriend;
  // In the guide mission no click is attached, but the routine below is started either way, so the
  // popup still closes after its four seconds.
  if (!guided) PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("button"), "deleteuichangeui", int32_t{1});
  DateReactionRoutine = AsBehaviour(self).start_routine(Reaction(RT::gogirlfriend, kGirlfriendSeconds, ""));
  SoundManager::Instance().Play(SoundType::SE_Date);
}

namespace replies {

RecordResult ShowDate(const DataRecord& record, RewardFields& fields) {
  // Only the girl and the result must be numbers. The stat and the bonus may be missing, since
  // ShowDateReaction copes with both.
  if (!fields.Int(0) || !fields.Int(1)) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  PartOf<ProcessButtonGirlDatePart>(*ui).ShowDateReaction(record.Data);
  return {};
}

RecordResult ShowGirlfriend(const DataRecord& record, RewardFields& fields) {
  // The number is checked before the controller is looked up, so a bad record is reported as a
  // failure whether or not the UI is live.
  if (!fields.Int(0)) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  PartOf<ProcessButtonGirlDatePart>(*ui).ShowGirlfriendReaction(record.Data);
  return {};
}

}  // namespace replies
