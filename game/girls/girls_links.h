#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"

#include "game/data/player/content_kinds.h"

namespace eng {
class Object;
}
class ProcessButton;

// What the girls' screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired.
struct GirlsLinks {
  // The shop sells the girl search's hunting tickets.
  std::function<void(ProcessButton&, int32_t buytype, std::string itemid)> buyitem;
  // The world map knows which contents the player has opened.
  std::function<std::string(ProcessButton&, PlayerContentKinds::ContentsOpenTermCategories)> GetContentsOpenTerms;
  // The one use-count popup, kept by the arena, that the friendship pane opens too.
  std::function<eng::Handle<eng::Object>&(ProcessButton&)> UseCountCheck;
  // The inventory: its girl tab's refresh and filter, and the private items' button.
  std::function<void(int32_t index)> UpdateLiveInvenGirl;
  std::function<std::string(const ProcessButton&)> invenGirlFilterType;
  std::function<bool(ProcessButton&, int32_t pictureGirlId)> ShowsGirlStateButton;
};

GirlsLinks& LinksAboveGirls();
