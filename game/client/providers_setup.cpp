/*
 * Hooks the resource loader and the widgets up to game functions and player data through
 * callbacks.
 */
#include "game/client/providers_setup.h"

#include "game/client/common_function.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/client/widgets/widget_sources.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"

namespace {

}  // namespace

void InstallGameProviders() {
  ResourceLoader::Content().getSameTextureGirlID = [](std::string_view girlID) {
    return CommonFunction::GetSameTextureGirlID(girlID);
  };
  // Starts from the current sources, so fields not assigned below are handed back unchanged.
  widgets::Sources s = widgets::Content();
  s.getSameTextureGirlID = [](int32_t girlID) { return CommonFunction::GetSameTextureGirlID(girlID); };
  s.setupSilhouette = [] {
    // Looked up on each call rather than captured, so installing needs no player yet; until one
    // exists the result is a default color.
    const playerinfo* player = Player();
    return player != nullptr ? Util::SetupSilhouette(*player, false) : eng::ui::Color{};
  };
  s.contentTutorialFlags = [] {
    const playerinfo* player = Player();
    return player != nullptr ? player->Data_string[playerinfo::ST_characterdata_string::contentTutorial]
                             : std::string();
  };
  widgets::SetSources(std::move(s));
}
