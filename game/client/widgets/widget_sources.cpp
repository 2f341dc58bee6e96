/*
 * Holds the one process-wide set of callbacks through which widgets reach other subsystems.
 * SetSources swaps the whole set and Content hands out a reference to it; both go through a
 * function-local static, which is built with defaults on first use, so Content works even before
 * SetSources was called.
 */
#include "game/client/widgets/widget_sources.h"

#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/ui_links.h"

namespace widgets {

namespace {

// The kind of the character content for IsExistAsset.
constexpr int32_t kCharacterContent = 6;

// Fills only the empty members, so a caller can override one call and keep the defaults for the
// others.
void FillDefaults(Sources& s) {
  if (!s.loadCharacter) s.loadCharacter = [](std::string_view path) { return ResourceLoader::Load_Character(path); };
  if (!s.hasCharacterAsset) {
    s.hasCharacterAsset = [](std::string_view path) { return ResourceLoader::IsExistAsset(kCharacterContent, path); };
  }
  if (!s.getSameTextureGirlID) {
    s.getSameTextureGirlID = [](int32_t girlID) {
      return ResourceLoader::Content().getSameTextureGirlID(std::to_string(girlID));
    };
  }
  // Installed at set-up from the game's own calls; without it, no tint and no flags.
  if (!s.setupSilhouette) s.setupSilhouette = [] { return eng::ui::Color{}; };
  if (!s.contentTutorialFlags) s.contentTutorialFlags = [] { return std::string(); };
  if (!s.sendtotalpacket) {
    s.sendtotalpacket = [](Totalpacket_type type, std::string_view value1, std::string_view value2, bool sound) {
      const auto& send = UiLinks().sendtotalpacket;
      // A missing link and a link that returns false end the same way: the request is dropped with
      // a warning.
      if (!send || !send(type, value1, value2, sound)) {
        eng::log_warning("widgets: no UI controller to send request {}", static_cast<int32_t>(type));
      }
    };
  }
}

Sources& Stored() {
  static Sources sources = [] {
    Sources s;
    FillDefaults(s);
    return s;
  }();
  return sources;
}

}  // namespace

void SetSources(Sources sources) {
  // Filled before storing, so the stored set gets no empty member from here. Members left empty
  // return to the defaults, not to what an earlier call installed.
  FillDefaults(sources);
  Stored() = std::move(sources);
}

Sources& Content() { return Stored(); }

}  // namespace widgets
