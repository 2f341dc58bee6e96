/*
 * Defines the two AccessoryStage setup steps that need the owned-girl list and the chosen-girl
 * index, which keeps their includes out of the fixture header.
 */
#include "accessory_fixture.h"

#include <string>

#include "game/items/game_manager_owned_girls_part.h"
#include "game/items/item_choices.h"
#include "game/net/game_manager_access.h"

namespace accessory_test {

void AccessoryStage::ListTheGirls() {
  PartOf<GameManagerOwnedGirlsPart>(game()).MemoryData = {{"2", std::to_string(kGirl)}, {"1", std::to_string(kOtherGirl)}};
}

void AccessoryStage::ChooseNoGirl() { item_choices::g_iSelectGirlIndex(ui()) = 0; }

}  // namespace accessory_test
