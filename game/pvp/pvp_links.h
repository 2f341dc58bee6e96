#pragma once

#include <functional>
#include <string>

class GameManager;
class ProcessButton;

// What the arena's screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired.
struct PvpLinks {
  // The goods-use road counts the series' slider; the inventory checks its red dot.
  std::function<void()> UpdateLiveUseCountAll;
  std::function<std::string(ProcessButton&)> GetUseCountAll;
  std::function<void(GameManager&)> checkpropertydot;
};

PvpLinks& LinksAbovePvp();
