/*
 * Carries the checks that menu screens would otherwise repeat when they are built or closed.
 * Objects and player state are fetched as pointers that may be null, and text or wide numbers are
 * turned into narrower values with a fallback. Problems are logged and the caller goes on, so a
 * screen with a missing piece can still open. No state is kept here; changes go to the
 * controller's own objects.
 */
#include "game/lobby/menu_screen_kit.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/data/util_codec.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

namespace menus {

// A null screen is ignored quietly, while a screen that lacks the tween is logged with its path.
void EnableSlideIn(eng::Object* screen, bool play) {
  auto* tween = screen != nullptr ? screen->get<eng::ui::TweenPosition>() : nullptr;
  if (tween == nullptr) {
    if (screen != nullptr) eng::log_error("{}: no position tween for the slide-in", screen->path());
    return;
  }
  tween->set_enabled(play);
}

eng::Object* MainRoot(ProcessButton& ui, ProcessButtonCorePart::eMainUI root) {
  return PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<std::size_t>(root)].get();
}

void ShowBottomBarOnly(ProcessButton& ui) {
  using Menu = ProcessButtonCorePart::eLobbyMenu;
  if (eng::Object* lobby = MainRoot(ui, ProcessButtonCorePart::eMainUI::lobby)) lobby->set_active(true);
  for (std::size_t i = 0; i < static_cast<std::size_t>(Menu::LobbyBanner); ++i) {
    // One pass both hides and shows: the flag is true just for the LobbyBottom index, and slots
    // without an object are skipped.
    if (eng::Object* entry = PartOf<ProcessButtonCorePart>(ui).LobbymenuObj[i].get()) entry->set_active(i == static_cast<std::size_t>(Menu::LobbyBottom));
  }
  if (eng::Object* banner = PartOf<ProcessButtonCorePart>(ui).LobbyrankingeventBanner.get()) banner->set_active(false);
}

ProcessButtonCorePart::UI_STATE ReturnState(const std::string& actionvalue, ProcessButtonCorePart::UI_STATE fallback) {
  if (actionvalue.empty()) return fallback;
  int32_t state = 0;
  if (!codec::ParseInt32(actionvalue, state)) {
    eng::log_warning("ProcessButton: return state \"{}\" is not a number; the close returns to {}", actionvalue,
                     static_cast<int32_t>(fallback));
    return fallback;
  }
  // The number is cast as it stands, so "12" gives the state with value 12; the text must hold a
  // value that the enum knows.
  return static_cast<ProcessButtonCorePart::UI_STATE>(state);
}

playerinfo* Player(std::string_view what) {
  // The leading :: is needed: inside this namespace a plain Player would find this function, which
  // takes an argument.
  playerinfo* game = ::Player();
  if (game == nullptr) {
    eng::log_warning("ProcessButton: no game controller; {} is not drawn", what);
    return nullptr;
  }
  return game;
}

// 2147483648 is one past the top of the range and gives the fallback, where a bare cast would turn
// it negative.
int32_t Int32Or(int64_t value, int32_t fallback) {
  return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int32_t>(value);
}

}  // namespace menus
