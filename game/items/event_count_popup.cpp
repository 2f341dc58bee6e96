// The ranking event's count popup: the first owned event item is used the chosen number
// of times, or all four items at once, through the event play screen's hit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/running_events.h"
#include "game/items/process_button_event_count_part.h"
#include "game/items/use_count.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/data/text_fields.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using GDM = GameDataManager;
using Event = playerinfo::ST_rankingeventproduct;
// Indexed by item position 0 to 3, in step with kIconColumns and kShots: position 2 reads
// item3count, icon column 30 and BigShot. A change of order in one array has to be made in the
// others.
constexpr std::array kCountFields{Event::item1count, Event::item2count, Event::item3count, Event::item4count};
// The `rankingevent` columns of the four items' icons, and of the event's theme.
constexpr std::array kIconColumns{14, 22, 30, 38};
constexpr int32_t kThemeColumn = 6;
constexpr std::array<const char*, 4> kShots{"SmallShot", "MediumShot", "BigShot", "BigShot"};
constexpr float kHitSeconds = 1.2f;

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// The four item counts of the event record, as sent.
std::array<std::string, 4> Counts() {
  // The "0" defaults keep the result sendable without a player: Joined then gives 0#0#0#0.
  std::array<std::string, 4> out{"0", "0", "0", "0"};
  if (const playerinfo* game = Player()) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = game->Data_rankingevent[kCountFields[i]];
  }
  return out;
}

// The first item the player holds one or more of; none when he holds none.
std::optional<size_t> FirstOwned(const std::array<std::string, 4>& counts) {
  for (size_t i = 0; i < counts.size(); ++i) {
    // The lowest position wins, not the largest count: counts of 0, 3, 5 and 0 give position 1.
    if (net::Int64Or(counts[i], 0) >= 1) return i;
  }
  return std::nullopt;
}

// An item is known only by its place between the # signs, so unused items still need their "0":
// three of the second item is 0#3#0#0.
std::string Joined(const std::array<std::string, 4>& values) {
  return values[0] + "#" + values[1] + "#" + values[2] + "#" + values[3];
}

}  // namespace

// Offers the first owned item, with its count as the upper limit of the choice. Only the click
// handlers bound at the end send anything or close the popup by hand.
void ProcessButtonEventCountPart::ClickEventCountAll() {
  ProcessButton& ui = ControllerOf(*this);
  auto& slot = PvpStateOf(ui).UseCountCheck;
  // A popup still open from an earlier click is destroyed before a new one is created;
  // CloseEventCount finds the open popup through the same slot.
  if (eng::Object* open = slot.get()) open->destroy();
  Click();
  const std::array<std::string, 4> counts = Counts();
  const std::optional<size_t> first = FirstOwned(counts);
  const int64_t max = first ? net::Int64Or(counts[*first], 0) : 0;
  const int32_t event = net::Int32Or(RunningEventsOf(ui).rankingeventindex, 0);
  // Without an owned item there is no icon position to look up, so the sprite name comes from the
  // theme column instead.
  const int32_t column = first ? kIconColumns[*first] : kThemeColumn;
  eng::Object* popup = use_count::CreateUseCount(ControllerOf(*this));
  if (popup == nullptr) return;
  ui::ShowAt(popup, "treasureslot_items", false);
  ui::ShowAt(popup, "treasureslot_items/needlevel", false);
  ui::ShowAt(popup, "EventItem", true);
  ui::SetSpriteAt(popup, "EventItem/EventItem1", GDM::GetRankEventData(event, column));
  // With nothing to use there is no count to offer: the popup closes at once.
  if (!use_count::SetUseCountRange(ControllerOf(*this), max)) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* back = popup->find("Back");
  click.AddOnClickEvent(back, "CloseEventCount");
  BackKeyManager::SetBackKeyAction(back);
  click.AddOnClickEvent(popup->find("BtnUseAll"), "EventCountUseAll");
  click.AddOnClickEvent(popup->find("BtnUse"), "EventCountUse");
}

void ProcessButtonEventCountPart::CloseEventCount() {
  if (eng::Object* open = PvpStateOf(ControllerOf(*this)).UseCountCheck.get()) open->destroy();
}

// Sends the counts as they stand at the click and ignores the number chosen in the popup: holdings
// of 2, 0, 5 and 1 go out as 2#0#5#1.
void ProcessButtonEventCountPart::EventCountUseAll() {
  ProcessButton& ui = ControllerOf(*this);
  auto& events = PartOf<ProcessButtonEventPlayPart>(ui);
  eng::Object* play = PartOf<ProcessButtonScreensPart>(ui).rankingeventplayobj.get();
  // Without the play screen the effect object is null, but the request is still made.
  events.delaysendtotalpacketobj(kHitSeconds, play != nullptr ? play->try_find("Button/PressFX") : nullptr, nullptr,
                                 Totalpacket_type::rankingeventplayAll,
                                 "NotAll4|" + RunningEventsOf(ui).rankingeventindex,
                                 Joined(Counts()), "1");
  CloseEventCount();
  Click();
}

// Uses the chosen number of one item and sends zero for the other three. Counts are read again
// here, so the item is picked from the current holdings, not from those at the time the popup
// opened.
void ProcessButtonEventCountPart::EventCountUse() {
  ProcessButton& ui = ControllerOf(*this);
  auto& events = PartOf<ProcessButtonEventPlayPart>(ui);
  std::array<std::string, 4> values = Counts();
  std::string shot = kShots[0];
  if (const std::optional<size_t> first = FirstOwned(values)) {
    // The chosen number is fetched before CloseEventCount destroys the popup. With holdings of 0,
    // 4, 0 and 2 and a choice of 3, the values become 0#3#0#0 and the shot MediumShot.
    const std::string n = use_count::GetUseCountAll(ControllerOf(*this));
    values = {"0", "0", "0", "0"};
    values[*first] = n;
    shot = kShots[*first];
  }
  const int32_t event = net::Int32Or(RunningEventsOf(ui).rankingeventindex, 0);
  std::string theme = GDM::GetRankEventData(event, kThemeColumn);
  const playerinfo* game = Player();
  // While this mission is current, the tutorial theme replaces the one from the table. This has to
  // come before the path below is built from the theme.
  if (game != nullptr && game->Data_int[playerinfo::ST_characterdata_int::guidemission_curid] == 11) {
    theme = "EventTutorial";
  }
  eng::Object* play = PartOf<ProcessButtonScreensPart>(ui).rankingeventplayobj.get();
  eng::Object* themed = nullptr;
  // Event1 has EventImage nested twice, the other two themes once, as in
  // EventMain/Event6/EventImage/BigShot. For a theme not named here themed stays null and is
  // passed on as such.
  if (play != nullptr && theme == "Event1") {
    themed = play->try_find("EventMain/" + theme + "/EventImage/EventImage/" + shot);
  } else if (play != nullptr && (theme == "EventTutorial" || theme == "Event6")) {
    themed = play->try_find("EventMain/" + theme + "/EventImage/" + shot);
  }
  Click();
  events.delaysendtotalpacketobj(kHitSeconds, play != nullptr ? play->try_find("Button/PressFX") : nullptr, themed,
                                 Totalpacket_type::rankingeventplayAll,
                                 "NotAll4|" + RunningEventsOf(ui).rankingeventindex, Joined(values),
                                 "1");
  CloseEventCount();
}
