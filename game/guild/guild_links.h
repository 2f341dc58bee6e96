#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"

namespace eng {
class Object;
}
class ProcessButton;

// What the guild's screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired.
struct GuildLinks {
  // The arena keeps the one use-count popup and the player's total rank point.
  std::function<eng::Handle<eng::Object>&(ProcessButton&)> UseCountCheck;
  std::function<int64_t&(ProcessButton&)> mytotalpoint;
  // The goods-use road counts the scouting cost's slider.
  std::function<void(std::string Min)> UpdateLiveUseCountAllforGuildScout;
  std::function<std::string(ProcessButton&, std::string Min)> GetUseCountAllforGuildScout;
};

GuildLinks& LinksAboveGuild();
