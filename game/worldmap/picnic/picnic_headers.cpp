// The picnic's reply header cases: the expulsion's shake of the expelled girl, then the
// tent's result and refresh.
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"

// Plays the expulsion on the open tent screen, then starts the tent's refresh with the reply's
// result. On success the expelled girl's tweens run first and the refresh waits for them; on
// failure it starts with no delay. Without a live controller, or on success without a tent screen,
// nothing happens at all.
void GameManagerWorldmapHeaderPart::Header_TentExpulsion(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  float delay = 0;
  if (header.success) {
    eng::Object* tent = PartOf<ProcessButtonScreensPart>(*ui).HanRiverPicnicTentObj.get();
    if (tent == nullptr) return;
    SoundManager::Instance().Play(SoundType::Voice_GirlOnDamage);
    // The seat number becomes part of a path, so only a seat of the tent is taken.
    const std::optional<int32_t> seat = net::ReadInt32(header.field(4));
    // Seat "2" gives "Panel/User2/Girl/GirlTrap/Girl". Text that is no number, or a seat outside 1
    // to 3, gives no girl: that is logged, and the refresh below still runs.
    eng::Object* girl = seat && *seat >= 1 && *seat <= 3
                            ? tent->try_find("Panel/User" + std::to_string(*seat) + "/Girl/GirlTrap/Girl")
                            : nullptr;
    if (girl == nullptr) eng::log_warning("GameManager: tent expulsion of seat \"{}\" has no girl to shake", header.field(4));
    if (girl != nullptr) {
      if (auto* position = girl->get<eng::ui::TweenPosition>()) {
        position->set_enabled(true);
        position->set_duration(0.5f);
        position->play_forward();
        position->reset_to_beginning();
      }
      if (auto* rotation = girl->get<eng::ui::TweenRotation>()) {
        rotation->set_enabled(true);
        rotation->play_forward();
        rotation->reset_to_beginning();
      }
    }
    // The same half second as the position tween's duration, so the refresh doesn't cut the shake
    // short.
    delay = 0.5f;
  }
  AsBehaviour(*ui).start_routine(PartOf<ProcessButtonRequestPart>(*ui).UpdateTentInfo(
      delay, std::string(header.field(3)), header.success, std::string(header.field(5))));
}
