#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"

// A game stage controller that runs no frames of its own, a UI controller with the lobby
// root ("Goods", "Profile") and, on request, the supply and guild screens built from the
// paths the top bar writes.
class TopBarFixture : public CleanStaticsFixture {
 protected:
  using Slot = playerinfo::ST_characterdata_int;

  void SetUp() override;

  eng::Object& OpenSupply();
  void OpenGuild(bool mission, bool store);

  std::string Text(eng::Object& root, std::string_view path) { return root.find<eng::ui::Label>(path)->text(); }
  std::string Sprite(eng::Object& root, std::string_view path) {
    return root.find<eng::ui::Sprite>(path)->sprite_name();
  }
  std::string Lobby(std::string_view path) { return Text(*m_main, path); }
  int64_t& Slots(Slot slot) { return Player(*m_game).Data_int[slot]; }
  // Runs count-up frames of one sixtieth of a second.
  void Frames(int count);
  // The click list of the button at the path, as "method(args); ...".
  static std::string Bindings(eng::Object& root, std::string_view path);

  ProcessButton* m_ui = nullptr;
  GameManager* m_game = nullptr;
  eng::Object* m_main = nullptr;
};
