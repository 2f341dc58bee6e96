// The answer to an event-item use: the result window of the play screen, shown at once or
// after the stage change of the themes that change their picture.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/grid.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/util_codec.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_theme_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// Rewinds before playing, so that an object shown a second time animates from its start again. A
// null object, or one without this tween, is passed over.
template <class Tween>
void Restart(eng::Object* obj) {
  if (auto* tween = obj != nullptr ? obj->get<Tween>() : nullptr) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
}

// A reward slot's label: the goods name (smaller) for a single one, else the amount.
void SetSlotLabel(const ProcessButton& ui, eng::Object* slot, std::string_view kind, std::string_view value) {
  auto* desc = slot != nullptr ? slot->find<eng::ui::Label>("desc") : nullptr;
  if (desc == nullptr) return;
  int32_t amount = 0;
  // The text must parse and equal 1 to be replaced by the goods name; "5", an empty value or text
  // that is no number is shown as it came.
  if (codec::ParseInt32(value, amount) && amount == 1) {
    desc->set_text(PartOf<ProcessButtonContentPart>(ui).rewardtypegoods(kind));
    desc->set_font_size(15);
  } else {
    desc->set_text(std::string(value));
  }
}

void SetSlotIcon(const ProcessButton& ui, eng::Object* slot, std::string_view kind) {
  // The sprite sits on the slot object itself, while the label is looked up under the name "desc".
  // A null slot is accepted, so callers need not test what they found or created.
  if (auto* sprite = slot != nullptr ? slot->get<eng::ui::Sprite>() : nullptr) {
    sprite->set_sprite_name(PartOf<ProcessButtonContentPart>(ui).rewardtypename(kind));
  }
}

// Sets the badge both ways, because the window is reused and may still show the bonus of an
// earlier use. An empty bonus and "0" both mean none; any other text is appended unchanged to the
// label.
void ShowHotTime(eng::Object& window, const std::string& bonus) {
  eng::Object* hot = window.find("HotTime");
  if (hot == nullptr) return;
  const bool on = !bonus.empty() && bonus != "0";
  hot->set_active(on);
  if (!on) return;
  Restart<eng::ui::TweenScale>(hot);
  Restart<eng::ui::TweenAlpha>(hot);
  ui::SetLabelAt(hot, "HotTimeScore", ui::Text("GM_TEXT_EVENTBUFFADDPOINT") + bonus);
}

}  // namespace

// Fills and shows the result window inside the play screen. Without a live controller, an open
// play screen or its "GetWindow" child it does nothing, which also covers a screen closed while
// the delayed variant was waiting. A reward type without '#' uses the fixed slot; one with '#'
// uses slots built in the grid.
void GameManagerEventsPart::RankingEventPlayRewardPopup(std::string point, std::string rewardType,
                                                        std::string rewardValue, std::string hotTime) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* screen = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).rankingeventplayobj.get() : nullptr;
  eng::Object* window = screen != nullptr ? screen->find("GetWindow") : nullptr;
  if (window == nullptr) return;
  eng::Object* grid = window->find("Grid");
  // Hidden first, so the grid of an earlier multiple result does not stay up behind a single one.
  if (grid != nullptr) grid->set_active(false);
  // One '#' is enough: "7#" takes the grid path although it yields a single slot.
  const bool several = rewardType.find('#') != std::string::npos;
  if (several && grid != nullptr) grid->set_active(true);
  window->set_active(true);
  Restart<eng::ui::TweenScale>(window);
  ui::SetLabelAt(window, "addpoint", ui::Text("GM_EVENT_POINT") + point);
  eng::Object* single = window->find("itemslot_items2");
  if (!several) {
    if (single != nullptr) single->set_active(true);
    SetSlotIcon(*ui, single, rewardType);
    ShowHotTime(*window, hotTime);
    SetSlotLabel(*ui, single, rewardType, rewardValue);
    return;
  }
  // The fixed slot and the grid exclude each other, so the single path's slot is switched off
  // here.
  if (single != nullptr) single->set_active(false);
  ShowHotTime(*window, hotTime);
  if (grid == nullptr) return;
  while (grid->child_count() > 0) grid->child(0)->destroy();
  // Only pieces closed by '#' are rewards; a value missing for a kind reads as empty.
  const std::string_view types = rewardType, values = rewardValue;
  // Two cursors walk the lists in step. Types "3#7#" with values "10#1#" give 3 with 10, then 7
  // with 1. With values "10" the first piece ends at 2 and the cursor moves to 3, past the size,
  // so kind 7 gets an empty value. Types "3#7" build a slot for 3 alone. The views point into the
  // by-value parameters, which live until the function returns.
  size_t from = 0, valueFrom = 0;
  for (size_t end; (end = types.find('#', from)) != std::string_view::npos; from = end + 1) {
    const std::string_view kind = types.substr(from, end - from);
    std::string_view value;
    // substr throws when its start lies beyond the end, so an exhausted value list has to be
    // caught here. A start equal to the size is allowed and gives an empty piece.
    if (valueFrom <= values.size()) {
      const size_t valueEnd = std::min(values.find('#', valueFrom), values.size());
      value = values.substr(valueFrom, valueEnd - valueFrom);
      valueFrom = valueEnd + 1;
    }
    eng::Object* slot = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("itemslot_items2", grid, true);
    SetSlotIcon(*ui, slot, kind);
    SetSlotLabel(*ui, slot, kind, value);
  }
  // Laid out once, after the last slot has been added, so that all of them are placed.
  if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
}

// Takes its strings by value because the body goes on after a suspension, when the caller's own
// strings may be gone.
eng::Routine GameManagerEventsPart::RankingEventPlayRewardPopupDelay(std::string point, std::string rewardType,
                                                                     std::string rewardValue, std::string hotTime) {
  // Looked up afresh on each side of the wait instead of keeping a pointer, since the screen can
  // close or be replaced during that second.
  const auto blocker = [] {
    ProcessButton* ui = LiveProcessButton();
    eng::Object* screen = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).rankingeventplayobj.get() : nullptr;
    return screen != nullptr ? screen->find("DelayTouchBack") : nullptr;
  };
  if (eng::Object* block = blocker()) block->set_active(true);
  co_await eng::seconds(1.0f);
  // The strings are not used after this, so they can be moved on.
  RankingEventPlayRewardPopup(std::move(point), std::move(rewardType), std::move(rewardValue), std::move(hotTime));
  if (eng::Object* block = blocker()) block->set_active(false);
}

void GameManagerEventsPart::DelayRankingEventPlayRewardPopup(std::string point, std::string rewardType,
                                                             std::string rewardValue, std::string hotTime) {
  // The routine is started on the controller's behaviour, not on this part.
  AsBehaviour(ControllerOf(*this))
      .start_routine(RankingEventPlayRewardPopupDelay(std::move(point), std::move(rewardType), std::move(rewardValue),
                                                      std::move(hotTime)));
}

namespace {

// Common answer to both item-use replies; a failed reply changes nothing on screen. Reply fields 3
// to 6 are, in order, the points, the reward types, the reward values and the hot time bonus.
void ShowUseResult(GameManagerEventsHeaderPart& header, const ReplyHeader& reply) {
  if (!reply.success) return;
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  GameManagerEventsPart& events = PartOf<GameManagerEventsPart>(header);
  const std::string& event = RunningEventsOf(*ui).rankingeventindex;
  // The index is compared as text. Both conditions are needed: themes 42 and 62 without a
  // character change show the window at once, like every other theme.
  if ((event == "42" || event == "62") && PartOf<ProcessButtonEventThemePart>(*ui).changeCharacter) {
    events.DelayRankingEventPlayRewardPopup(reply.field(3), reply.field(4), reply.field(5), reply.field(6));
  } else {
    events.RankingEventPlayRewardPopup(reply.field(3), reply.field(4), reply.field(5), reply.field(6));
  }
  // Called here for both paths, not from the delayed routine, so the main picture does not depend
  // on that routine reaching its end.
  PartOf<ProcessButtonEventThemePart>(*ui).updaterankingeventmainimg();
}

}  // namespace

void GameManagerEventsHeaderPart::Header_rankingeventplay(const ReplyHeader& header) { ShowUseResult(*this, header); }

void GameManagerEventsHeaderPart::Header_rankingeventplayAll(const ReplyHeader& header) {
  ShowUseResult(*this, header);
}
