#include "game/worldmap/worldmap_wiring.h"

#include <string>

#include "game/events/events_links.h"
#include "game/girls/girls_links.h"
#include "game/net/game_manager_fwd.h"
#include "game/ui/process_button_fwd.h"
#include "game/worldmap/process_button_worldmap_part.h"

void WireWorldmapLinks() {
  using Category = PlayerContentKinds::ContentsOpenTermCategories;
  LinksAboveGirls().GetContentsOpenTerms = [](ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonWorldmapPart>(ui).GetContentsOpenTerms(category);
  };
  LinksAboveEvents().GetContentsOpenTerms = [](const ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonWorldmapPart>(ui).GetContentsOpenTerms(category);
  };
}
