#pragma once

#include <functional>
#include <string>

#include "game/data/player/content_kinds.h"

class ProcessButton;

// What the girls' screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired.
struct GirlsLinks {
  // The shop sells the girl search's hunting tickets.
  std::function<void(ProcessButton&, int32_t buytype, std::string itemid)> buyitem;
  // The world map knows which contents the player has opened.
  std::function<std::string(ProcessButton&, PlayerContentKinds::ContentsOpenTermCategories)> GetContentsOpenTerms;
};

GirlsLinks& LinksAboveGirls();
