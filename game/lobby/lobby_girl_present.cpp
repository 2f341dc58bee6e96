/*
 * Shows how far the present of the lobby's girl has come by switching between four stage objects
 * under the lobby. The '#'-separated LobbyGirlData text supplies the state and the start moment,
 * the girl's grade supplies the waiting hours, and the device clock supplies the time left.
 * UpdateLobbyGirlTime works out the whole display afresh on each call and keeps nothing between
 * calls. It also cancels its own repeated invoke once the lobby is left or the start cannot be
 * read.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/time_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Girl = GameDataManager::somegirlTemplate_;

// The slot holds the girl's index with this base added, so 100000007 stands for card 7.
constexpr int64_t kMainGirlBase = 100'000'000;
constexpr const char* kStages[] = {"Girl/FriendShip/1GirlFriend", "Girl/FriendShip/2SomeGirl",
                                   "Girl/FriendShip/3Ing", "Girl/FriendShip/4Get"};

void HideStages(eng::Object* lobby) {
  for (const char* path : kStages) ui::ShowAt(lobby, path, false);
}

// Hours a present takes to ripen for a girl grade: grades 4 to 7 read their column of the
// system row, any other grade 3 hours.
int64_t RipeningHours(const std::string& grade) {
  using Col = GameDataManager::systemdataTemplate_;
  // Grade "4" keeps this column: it fails the three tests below and also the last one, which
  // returns 3 for grades outside 4 to 7.
  Col col = Col::value1;
  if (grade == "5") col = Col::value2;
  else if (grade == "6") col = Col::value3;
  else if (grade == "7") col = Col::value4;
  else if (grade != "4") return 3;
  return net::Int64Or(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::LobbyGirlFriendShipTime, col));
}

}  // namespace

void ProcessButtonMainGirlPart::UpdateLobbyGirlTime() {
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonCorePart>(self).curUIState != ProcessButtonCorePart::UI_STATE::lobby) {
    AsBehaviour(self).cancel_invoke("UpdateLobbyGirlTime");
    return;
  }
  const playerinfo* game = Player();
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(self).MainUIObj[0].get();
  if (game == nullptr || lobby == nullptr) return;
  const playerinfo& player = *game;
  const std::string& data = player.Data_string[Str::LobbyGirlData];
  // Any state but "2" hides all four stages, yet the invoke keeps running, so a later change of
  // the text is picked up by the next call.
  if (net::FieldAt(data, 0, '#') != "2") {
    HideStages(lobby);
    return;
  }
  const int32_t card = static_cast<int32_t>(player.Data_int[Int::maingirlindex] - kMainGirlBase);
  const int64_t hours = RipeningHours(player.GetmemoryGirlinfo(card, Girl::grade));
  const std::string_view started = net::FieldAt(data, 1, '#');
  const std::optional<int64_t> start = devicetime::Parse(started);
  // Without a start there is no time left to show. An empty field ends quietly, while other
  // unreadable text is logged; cancelling the invoke keeps that warning from repeating.
  if (!start) {
    if (!started.empty()) eng::log_warning("ProcessButton::UpdateLobbyGirlTime: start is not a date: {}", started);
    HideStages(lobby);
    AsBehaviour(self).cancel_invoke("UpdateLobbyGirlTime");
    return;
  }
  ui::ShowAt(lobby, kStages[0], false);
  ui::ShowAt(lobby, kStages[1], false);
  // Everything is in seconds: with 6 hours to wait and a start 2 hours ago, 21600 - 7200 leaves
  // 14400 and 3Ing shows. Exactly 0 already counts as ripe.
  const int64_t left = *start + hours * 3600 - devicetime::Now();
  const bool ripe = left <= 0;
  ui::ShowAt(lobby, kStages[2], !ripe);
  ui::ShowAt(lobby, kStages[3], ripe);
  if (ripe) {
    ui::SetLabelAt(lobby, "Girl/FriendShip/4Get/Name", player.GetmemoryGirlinfo(card, Girl::name));
  } else {
    // Total hours: a present of more than a day never loses its whole days.
    ui::SetLabelAt(lobby, "Girl/FriendShip/3Ing/Time", timetext::Format(left, timetext::Form::padded));
  }
}
