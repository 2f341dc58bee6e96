// The reply headers of the girl search: the search itself and area 1's finish at once.
#include <string>
#include <vector>

#include "game/girls/girls_header_seams.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager.h"
#include "game/net/text_fields.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_waiting_part.h"

void GameManagerGirlsHeaderPart::Header_PT_choicegirl_fromArea(const ReplyHeader& header) {
  GameManager* game = GameManager::instance.get();
  ProcessButton* ui = LiveProcessButton();
  if (game == nullptr) return;
  if (header.success) {
    const std::vector<std::string_view> ids = net::SplitView(header.field(2), '#');
    for (size_t i = 0; i < game->choicegirlids.size(); ++i) {
      game->choicegirlids[i] = i < ids.size() ? net::Int32Or(ids[i]) : 0;
    }
    if (ui != nullptr) {
      PartOf<ProcessButtonWaitingPart>(*ui).waitingpopup(
          ProcessButtonWaitingPart::eWaitingType::eWaitingtype_entersearchchoice, "");
    }
  }
  // The finished marks follow the reply whether or not the search went through.
  const bool finished = header.field(3) == "1";
  game->choicegirllistIDs.fill(finished);
  if (ui != nullptr) PartOf<ProcessButtonGirlsPart>(*ui).UpdateSearchCount(1);
}

void GameManagerGirlsHeaderPart::Header_PT_HuntingCompleteAtOnce(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  PartOf<ProcessButtonGirlsPart>(*ui).UpdateSearchCount(0);
  PartOf<ProcessButtonGirlRoadPart>(*ui).updateHuntingGangnam();
}
