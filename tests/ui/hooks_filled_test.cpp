// Every hook a lower layer calls, and every single call of the feature registry, is filled
// once the layers are wired: an empty feature link throws when called, and an empty registry
// call silently does nothing, so a hook added without its filler fails here, not in play.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/battle_links.h"
#include "game/client/ui_links.h"
#include "game/data/combat/battle_hooks.h"
#include "game/events/events_links.h"
#include "game/girls/girls_links.h"
#include "game/guild/guild_links.h"
#include "game/layer_wiring.h"
#include "game/lobby/lobby_links.h"
#include "game/pvp/pvp_links.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/ui/show_reaction_steps.h"
#include "game/worldmap/worldmap_links.h"
#include "support/aggregate_fields.h"

namespace {

// Matches a plain std::function type only. A const or reference version falls to this false case,
// which is why Unfilled strips both before it asks.
template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// "Struct #index" of every field that is not filled: an empty function or a null pointer.
template <class Hooks>
std::vector<std::string> Unfilled(const char* name, const Hooks& hooks) {
  // Collects names instead of stopping at the first gap, so a single run reports each hook that
  // still needs a filler.
  std::vector<std::string> empty;
  aggregate::ForEachField(hooks, [&](size_t index, const auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    // Stops the build when a struct gains a field of another kind. A number or flag would also
    // convert to bool, and a plain zero would then be reported as an unfilled hook.
    static_assert(IsStdFunction<Field>::value || std::is_pointer_v<Field>, "a hook struct holds only callables");
    // The index counts from zero in declaration order, so an empty second field reads "Planted
    // #1".
    if (!static_cast<bool>(field)) empty.push_back(std::string(name) + " #" + std::to_string(index));
  });
  return empty;
}

// Mixes filled and empty fields, with one empty std::function and one null function pointer, so
// both kinds of gap are tried on known data before the real structs rely on the check.
struct Planted {
  std::function<void()> first = [] {};
  std::function<int(int)> second;
  void (*third)() = nullptr;
  std::function<void(std::string)> fourth = [](std::string) {};
};

TEST(Wiring, TheCheckNamesEachUnfilledHookOfAPlantedStruct) {
  // Pins the field counter the walk depends on: a count that came out short could leave the last
  // fields unchecked.
  static_assert(aggregate::FieldCount<Planted>() == 4);
  EXPECT_EQ(Unfilled("Planted", Planted{}), (std::vector<std::string>{"Planted #1", "Planted #2"}));
  Planted filled;
  filled.second = [](int v) { return v; };
  filled.third = [] {};
  EXPECT_TRUE(Unfilled("Planted", filled).empty());
}

TEST(Wiring, EveryHookOfTheLayersIsFilledOnceTheyAreWired) {
  // Has to run before the reads below, since the links are expected to be filled only after
  // wiring.
  WireGameLayers();
  std::vector<std::string> empty;
  auto add = [&](std::vector<std::string> more) { empty.insert(empty.end(), more.begin(), more.end()); };
  add(Unfilled("LobbyLinks", LinksAboveLobby()));
  add(Unfilled("EventsLinks", LinksAboveEvents()));
  add(Unfilled("GirlsLinks", LinksAboveGirls()));
  add(Unfilled("BattleLinks", LinksAboveBattle()));
  add(Unfilled("GuildLinks", LinksAboveGuild()));
  add(Unfilled("WorldmapLinks", LinksAboveWorldmap()));
  add(Unfilled("PvpLinks", LinksAbovePvp()));
  add(Unfilled("ClientUiLinks", UiLinks()));
  add(Unfilled("CombatBattleHooks", BattleHooks()));
  EXPECT_TRUE(empty.empty()) << ::testing::PrintToString(empty);
}

TEST(Wiring, EveryCallOfTheFeatureRegistryIsFilled) {
  const FeatureRegistry& registry = Features();
  std::vector<std::string> empty;
  auto add = [&](std::vector<std::string> more) { empty.insert(empty.end(), more.begin(), more.end()); };
  // Each group numbers its fields from zero again, so the group name in front is what tells two
  // equal indexes apart.
  add(Unfilled("FeatureRegistry::Calls", registry.calls));
  add(Unfilled("FeatureRegistry::RedDots", registry.redDots));
  add(Unfilled("FeatureRegistry::Popups", registry.popups));
  add(Unfilled("FeatureRegistry::Requests", registry.requests));
  EXPECT_TRUE(empty.empty()) << ::testing::PrintToString(empty);
}

TEST(Wiring, EveryReactionValueHasAStepOnceTheFeaturesRegistered) {
  std::vector<std::string> missing;
  // The bound is exclusive: the last value checked is kReactionRewardTypes - 1, and the count
  // itself must have no step, as checked below.
  for (int32_t value = 0; value < replies::kReactionRewardTypes; ++value) {
    if (!replies::RewardReactionHasStep(value)) missing.push_back("reward " + std::to_string(value));
  }
  for (int32_t value = 0; value < static_cast<int32_t>(ProcessButtonCorePart::ReactionType::max); ++value) {
    if (!replies::ShowReactionHasStep(value)) missing.push_back("show " + std::to_string(value));
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  // One value past the end and one below zero must be refused. Without these two, a lookup that
  // answers true for everything would pass the loops above.
  EXPECT_FALSE(replies::RewardReactionHasStep(replies::kReactionRewardTypes));
  EXPECT_FALSE(replies::ShowReactionHasStep(-1));
}

}  // namespace
