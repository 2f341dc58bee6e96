#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/lobby/minigame_window.h"
#include "game/net/request_kinds.h"

// What tells the two mini games apart: their table rows, templates, requests, window and
// deal handler. The kit's code reads everything game-specific from here.
namespace minigame {

struct GameKind {
  bool coffee = false;
  std::string_view page;  // main page template
  std::string_view rulePopup;
  GameDataManager::systemdataid playTime;
  int32_t firstDealRow = 1;  // MarketTemplate row of deal 1
  Totalpacket_type info, start, use, check;
  std::string_view dealHandler;
  playerinfo::ContentsOnOffCategories window;
};

const GameKind& Market();
const GameKind& CoffeeHouse();

}  // namespace minigame
