#include "game/stage/features.h"

#include "game/ui/process_button.h"

// The features of the game, in the order they register: one line each.
const FeatureRegistry& Features() {
  static const FeatureRegistry registry = [] {
    FeatureRegistry r;
    RegisterLobby(r);
    RegisterShop(r);
    RegisterEvents(r);
    RegisterWorldmap(r);
    RegisterGuild(r);
    RegisterPvp(r);
    RegisterGirls(r);
    RegisterItems(r);
    RegisterBattle(r);
    return r;
  }();
  return registry;
}
