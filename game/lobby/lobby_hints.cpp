// The lobby's hint balloons and the event banner's name.
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/lobby/lobby_links.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/lobby/process_button_lobby_banner_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;

// A balloon that showed waits this long before it may show again.
constexpr eng::Micros kBalloonRest = 30LL * 60 * eng::k_micros_per_second;
// From this guide mission on the hints show.
constexpr int64_t kHintsFromGuide = 22;

}  // namespace

void ProcessButtonTalkBalloonPart::UpdateTalkballon() {
  ProcessButton& ui = ControllerOf(*this);
  const playerinfo* game = Player();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* lobby = core.MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)].get();
  if (game == nullptr || lobby == nullptr) return;
  auto& hints = LobbyMenuStateOf(ui).lobbytalkballonobj;
  // The balloon object is made once and reused through its handle. When the handle has died, for
  // instance with the lobby that held it, a new one is made under the present lobby.
  if (!hints.alive()) {
    eng::Object* made = core.GetPrefabsBase("Tutorial/Talkballon", lobby, false);
    if (made == nullptr) return;
    hints = made->handle();
  }
  eng::Object* balloons = hints.get();
  // Hiding comes before the guide mission test, so a player below mission 22 sees no balloon even
  // if one was showing before. Nothing below shows box3 again.
  for (const char* box : {"box1", "box2", "box3", "box4"}) ui::ShowAt(balloons, box, false);
  const playerinfo& player = *game;
  const size_t found = player.inventory_girl.size();
  const size_t items = player.inventory_item.size();
  if (player.Data_int[Int::guidemission_curid] < kHintsFromGuide) return;
  // The wall clock is read in microseconds, the unit of kBalloonRest, so the two can be added
  // directly.
  const eng::Micros now = AsBehaviour(ui).world().wall_clock().now_unix();
  // box1 needs at least one girl and box4 needs none, so these two cannot show together; box2
  // depends on the items alone and can join either. Each balloon also needs its own talkballon
  // flag.
  if (found >= 1 && talkballon1) {
    ui::ShowAt(balloons, "box1", true);
    // Stores the moment the rest ends, not the moment of showing: a balloon shown at 12:00 stores
    // 12:30.
    core.talkballon1time = now + kBalloonRest;
  }
  if (found == 0 && talkballon4) {
    ui::ShowAt(balloons, "box4", true);
    core.talkballon4time = now + kBalloonRest;
  }
  if (items >= 1 && talkballon2) {
    ui::ShowAt(balloons, "box2", true);
    core.talkballon2time = now + kBalloonRest;
  }
}

void ProcessButtonLobbyBannerPart::SetEventName() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui).LobbyrankingeventBanner.get();
  // The hook is called before the banner is tested, so it must be filled by then: calling an empty
  // std::function throws. An index that is not a number leaves the old name standing.
  const std::optional<int32_t> row = net::ReadInt32(LinksAboveLobby().rankingeventindex(ui));
  if (banner == nullptr || !row) return;
  ui::SetLabelAt(banner, "Hunting/EventName",
                 GameDataManager::GetRankEventData(*row, Idx(GameDataManager::rankingevent_::title)));
}
