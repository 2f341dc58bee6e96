/*
 * Finds the open term of a content category in the admin setting of the live game object, or takes
 * one system data value, the same for each category, when that setting is empty.
 */
#include <string>

#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"

std::string ProcessButtonContentsOpenTermsPart::GetContentsOpenTerms(PlayerContentKinds::ContentsOpenTermCategories category) const {
  const GameManagerOpenSchedulePart* game = LivePart<GameManagerOpenSchedulePart>();
  // A missing game object reads as an empty setting and so takes the same fallback.
  const std::string setting = game != nullptr ? game->admin_contentsOpenTerms : std::string();
  if (setting.empty()) {
    return std::string(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::minContentsOpenTerm,
                                                           GameDataManager::systemdataTemplate_::value1));
  }
  return Util::getdataparse(setting, Idx(category), '#');
}
