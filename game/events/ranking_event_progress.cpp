// The theme pictures of the ranking-event play screen: the stage progress of themes
// "Event4" to "Event8" by hit count, and the five-step picture of "Event1" to "Event3".
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_event_theme_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/events/process_button_event_effects_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Event = GameDataManager::rankingevent_;
using Product = playerinfo::ST_rankingeventproduct;

// One theme's stages, with sizes in hits per stage and not running totals, so the lookup below
// adds them up as it walks. The span only points at the arrays below, which live for the whole
// program.
struct StageTable {
  std::string_view theme;
  std::span<const int64_t> sizes;
};
// The sizes add up to 140 hits. This total is also the length of a round, because this theme
// starts again after its last stage, so changing one size moves every later round.
constexpr int64_t kEvent4[] = {5, 10, 15, 20, 25, 30, 35};
// Adds up to 75 hits, the round length of the other theme that starts over.
constexpr int64_t kEvent5[] = {5, 10, 15, 20, 25};
// The first six stages add up to 250 hits, the point where the hit label disappears. The stage
// count is tied to the six entries of kHidden further down.
constexpr int64_t kEvent6[] = {15, 15, 40, 50, 60, 70, 200};
// Thirteen stages for eleven hideable pictures: the twelfth completed stage, at 250 hits, swaps in
// the last picture. A changed stage count needs the limits 11 and 12 in UpdateThemeProgress
// changed too.
constexpr int64_t kEvent7[] = {10, 10, 10, 10, 15, 15, 15, 25, 25, 35, 35, 45, 200};
// Eight stages for seven pictures; the seventh is complete at 150 hits, which is where the label
// goes.
constexpr int64_t kEvent8[] = {5, 5, 10, 10, 30, 40, 50, 200};
constexpr StageTable kTables[] = {
    {"Event4", kEvent4}, {"Event5", kEvent5}, {"Event6", kEvent6}, {"Event7", kEvent7}, {"Event8", kEvent8}};

// Returns a pointer into the static table, or null for a theme without hit stages, such as
// "Event1". Both lookups below turn that null into their own empty answer.
const StageTable* FindTable(std::string_view theme) {
  for (const StageTable& t : kTables) {
    if (t.theme == theme) return &t;
  }
  return nullptr;
}

// The texture `name` on the widget at `path`; a texture that cannot be loaded leaves none.
void SetTextureAt(eng::Object& root, const std::string& path, const std::string& name) {
  auto* texture = root.try_find<eng::ui::Texture>(path);
  if (texture == nullptr) return;
  // The asset is loaded first only to learn whether the name can be shown. If it has no texture
  // the widget's name is emptied, so the picture of an earlier stage does not stay up.
  const AssetRef asset = ResourceLoader::Load_Texture(name);
  texture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? name : std::string());
}

void Tint(eng::Object& root, const std::string& path, const eng::ui::Color& colour) {
  if (auto* texture = root.try_find<eng::ui::Texture>(path)) texture->set_color(colour);
}

}  // namespace

namespace rankingevents {

// Adds stage sizes until the sum passes `hits`. The comparison is strict, so a count that exactly
// fills a stage already belongs to the next one: "Event5" with 15 hits passes 5 and 10 and returns
// stage 2, before 15, size 15.
std::optional<ThemeStage> FindThemeStage(std::string_view theme, int64_t hits) {
  const StageTable* table = FindTable(theme);
  if (table == nullptr) return std::nullopt;
  ThemeStage at;
  at.stages = static_cast<int32_t>(table->sizes.size());
  for (const int64_t size : table->sizes) {
    if (at.before + size > hits) {
      at.size = size;
      return at;
    }
    at.before += size;
    ++at.stage;
  }
  // Reached when the hits meet or exceed the total: `stage` equals `stages`, `before` is the total
  // and `size` keeps its 0.
  return at;
}

int64_t ThemeStageSize(std::string_view theme, int32_t stage) {
  const StageTable* table = FindTable(theme);
  // The range check matters because a finished theme hands in its stage count, one past the last
  // valid index.
  if (table == nullptr || stage < 0 || stage >= static_cast<int32_t>(table->sizes.size())) return 0;
  return table->sizes[static_cast<size_t>(stage)];
}

}  // namespace rankingevents

// Redraws a hit-count theme from the player's stored hits. Themes without a stage table leave at
// once, so only "Event4" to "Event8" get past the lookup. Nothing is counted here; the method only
// turns the count into pictures and a label.
void ProcessButtonEventThemePart::UpdateThemeProgress(eng::Object& screen, const std::string& theme) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  int64_t hits = 0;
  if (player != nullptr) codec::ParseInt64(player->Data_rankingevent[Product::hitcount], hits);
  auto at = rankingevents::FindThemeStage(theme, hits);
  if (!at) return;
  eng::Object* root = screen.try_find("EventMain/" + theme);
  if (root == nullptr) return;
  // "Event4" and "Event5" start over at their total: the hits past it count in a new round, so
  // the picture and the label follow that round's stage (85 hits of "Event5" read "5 / 10").
  int64_t round = hits;
  // At the total `before` holds the sum of all sizes, which makes it the divisor. For 85 hits of
  // "Event5" the round is 85 % 75 = 10, which is stage 1 with 5 hits before it. Afterwards `stage`
  // is below `stages` again, so the picture number stays within the table.
  if ((theme == "Event4" || theme == "Event5") && at->stage == at->stages && at->before > 0) {
    round = hits % at->before;
    at = rankingevents::FindThemeStage(theme, round);
  }
  // A stage just completed lights up; no hit yet completes nothing, whatever the last event
  // played left in the use-reply flag.
  const bool flashed =
      hits > 0 && round - at->before == 0 && !PartOf<ProcessButtonEventPlayPart>(self).bfirsteventstorecount;
  // Starts the light effect on the theme's own object. It does nothing unless a stage boundary was
  // just met, so the branches below can call it without a check.
  const auto flash = [&] {
    if (!flashed) return;
    auto& effects = PartOf<ProcessButtonEventEffectsPart>(self);
    AsBehaviour(self).start_routine(
        effects.delaytweenscale(0.0f, eng::ui::ObjectRef(root->try_find("EventImage/ChangeLight"))));
  };
  // Captures by reference, so it shows the wrapped round and stage. Past the last stage the size
  // would read 0, which is why the themes that do not wrap hide the label near their end.
  const auto label = [&] {
    ui::TrySetLabelAt(root, "EventImage/Label", std::to_string(round - at->before) + " / " +
                                                     std::to_string(rankingevents::ThemeStageSize(theme, at->stage)));
  };
  // Without a player record the tint falls back to a default colour.
  const eng::ui::Color silhouette = player != nullptr ? Util::SetupSilhouette(*player, false) : eng::ui::Color{};
  // Each theme's completed stages, counted from 1.
  const int32_t completed = at->stage;

  if (theme == "Event4" || theme == "Event5") {
    if (theme == "Event4") {
      Tint(*root, "EventImage/Girl", silhouette);
      flash();
      label();
      // Stages count from 0 but pictures from 1, so no hits show picture 1 and the seventh stage
      // shows picture 7.
      SetTextureAt(*root, "EventImage/Girl", "Event/6StarCos_04_" + std::to_string(at->stage + 1));
    } else {
      label();
      SetTextureAt(*root, "EventImage/target/Cat2", "Event/Badman_0" + std::to_string(at->stage + 1));
    }
    return;
  }
  if (theme == "Event6") {
    Tint(*root, "EventImage/Girl", silhouette);
    for (int32_t i = 1; i <= 4; ++i) Tint(*root, "EventImage/Girl/0" + std::to_string(i), silhouette);
    // Listed in the order they vanish: completed stage s hides entry s - 1. At 30 hits two stages
    // are done, so "BG/06" and "BG/05" are hidden.
    static constexpr std::array<const char*, 6> kHidden = {"EventImage/BG/06",     "EventImage/BG/05",
                                                           "EventImage/Girl/04",   "EventImage/Girl/03",
                                                           "EventImage/Girl/02",   "EventImage/Girl/01"};
    // The table has seven stages but this list six entries, so the second limit keeps a finished
    // theme from reading past its end.
    for (int32_t s = 1; s <= completed && s <= 6; ++s) ui::TryShowAt(root, kHidden[static_cast<size_t>(s - 1)], false);
    flash();
    if (at->stage >= 6) {
      ui::TryShowAt(root, "EventImage/Label", false);
    } else {
      label();
    }
    return;
  }
  // "Event7" and "Event8": one picture hidden per completed stage, the last girl at the end.
  const bool seven = theme == "Event7";
  // The number of hideable pictures, which is lower than the stage count of either theme.
  const int32_t pictures = seven ? 11 : 7;
  Tint(*root, "EventImage/Girl", silhouette);
  for (int32_t i = 1; i <= pictures; ++i) Tint(*root, "EventImage/Girl/" + std::to_string(i), silhouette);
  // Runs upwards through all completed stages, so the full state is rebuilt on every call.
  // Pictures go from the highest number down: for "Event7", stage 1 hides picture 11 and stage 11
  // hides picture 1. The order matters, since each of these steps also hides the last girl and
  // only a later step may show her.
  for (int32_t s = 1; s <= completed; ++s) {
    if (s <= pictures) {
      ui::TryShowAt(root, "EventImage/Girl/" + std::to_string(pictures + 1 - s), false);
      ui::TryShowAt(root, "EventImage/LastGirl", false);
    } else if (seven) {
      // Reached from the twelfth stage of "Event7" on; a thirteenth repeats the same calls with
      // the same result. "Event8" has no such step.
      ui::TryShowAt(root, "EventImage/LastGirl", true);
      SetTextureAt(*root, "EventImage/LastGirl", "Event/sin_event_12");
      ui::TryShowAt(root, "EventImage/Girl", false);
    }
  }
  flash();
  // Written for "Event7" and "Event8" alone, since the other themes have returned by now. It is
  // overwritten each time, so it tells whether the latest update met a stage boundary.
  changeCharacter = flashed;
  if (at->stage >= (seven ? 12 : 7)) {
    ui::TryShowAt(root, "EventImage/Label", false);
  } else {
    label();
  }
}

// Draws the current step of the five-step themes and then moves the counter on, so every call
// advances it. With no play screen open it returns before either happens.
void ProcessButtonEventThemePart::updaterankingeventmainimg() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  if (screen == nullptr) return;
  auto& data = RunningEventsOf(self);
  auto& play = PartOf<ProcessButtonEventPlayPart>(self);
  const std::string theme = rankingevents::EventCell(data.rankingeventindex, Event::prefab_play);
  const std::string step = std::to_string(play.eventstorecount);
  const bool fiveSteps = theme == "Event1" || theme == "Event2" || theme == "Event3";
  // Other themes give no root and skip the drawing, but still reach the flag and counter below.
  if (eng::Object* root = fiveSteps ? screen->try_find("EventMain/" + theme) : nullptr) {
    if (theme == "Event1") {
      SetTextureAt(*root, "EventImage/EventImage/Ice", "Event/event1_Ice" + step);
    } else if (theme == "Event2") {
      SetTextureAt(*root, "EventImage/Man/Scar", "Event/event1_Scar" + step);
    } else if (theme == "Event3") {
      SetTextureAt(*root, "EventImage/Cat/LV", "Event/SiroBody_" + step);
      SetTextureAt(*root, "EventImage/Foot/LV", "Event/Foot_" + step);
    }
  }
  // UpdateThemeProgress lights up a completed stage only while this flag is false, so clearing it
  // here allows the effect on a later update.
  play.bfirsteventstorecount = false;
  // Counts down 5, 4, 3, 2, 1 and returns to 5: at 1 the next value would be 0, which fails the
  // test. The step drawn above was taken before this change.
  play.eventstorecount = play.eventstorecount - 1 > 0 ? play.eventstorecount - 1 : 5;
}
