// The reply headers of the girl search: the search, area 1's finish at once, a try and the take-all.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"

void GameManagerGirlsHeaderPart::Header_PT_choicegirl_fromArea(const ReplyHeader& header) {
  GameManagerStartChoicePart* game = LivePart<GameManagerStartChoicePart>();
  ProcessButton* ui = LiveProcessButton();
  if (game == nullptr) return;
  if (header.success) {
    const std::vector<std::string_view> ids = net::SplitView(header.field(2), '#');
    // Every place is written, so no girl of an earlier search stays behind: with two ids in the
    // reply the first two places are filled and the rest become 0. Ids beyond the last place are
    // ignored.
    for (size_t i = 0; i < game->choicegirlids.size(); ++i) {
      game->choicegirlids[i] = i < ids.size() ? net::Int32Or(ids[i]) : 0;
    }
    // The found girls need the stage's UI; a controller without it only keeps the girls.
    if (ui != nullptr && UIManager::instance.alive()) {
      PartOf<ProcessButtonWaitingPart>(*ui).waitingpopup(
          ProcessButtonWaitingPart::eWaitingType::eWaitingtype_entersearchchoice, "");
    }
  }
  // The finished marks follow the reply whether or not the search went through.
  const bool finished = header.field(3) == "1";
  // The reply has one mark for the whole search, so all entries get the same value.
  game->choicegirllistIDs.fill(finished);
  if (ui != nullptr) PartOf<ProcessButtonSearchCountPart>(*ui).UpdateSearchCount(1);
}

// Only a successful reply redraws the count and the hunting screen; a failed one, or one with no
// controller, changes nothing.
void GameManagerGirlsHeaderPart::Header_PT_HuntingCompleteAtOnce(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  PartOf<ProcessButtonSearchCountPart>(*ui).UpdateSearchCount(0);
  PartOf<ProcessButtonGirlRoadPart>(*ui).updateHuntingGangnam();
}

void GameManagerGirlsHeaderPart::Header_PT_girlchoicetry(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  const int32_t slot = net::Int32Or(header.field(4));
  // Found girls are numbered from 1 here, not from 0. A number outside 1 to 4 ends the reply
  // before the popup is opened.
  if (slot < 1 || slot > 4) {
    eng::log_warning("the try reply names found girl \"{}\", not 1 to 4; nothing is shown", header.field(4));
    return;
  }
  // The try's outcome still shows; an unreadable girl id only leaves her picture out.
  const int32_t girl =
      net::header::NumberField(header, 3, "Header_PT_girlchoicetry", "the popup shows no girl").value_or(0);
  // Fields 2 and 5 are handed over as text, unread; only the girl and her number are turned into
  // integers here.
  PartOf<ProcessButtonGirlRoadPart>(*ui).showCallgirl(header.field(2), girl, slot, header.field(5));
}

void GameManagerGirlsHeaderPart::Header_GetAllSearchChoiceGirl(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (!header.success || ui == nullptr) return;
  GirlsState& girls = GirlsStateOf(*ui);
  const std::vector<std::string_view> taken = net::SplitView(header.field(3), '*');
  // Checked once before the loop, which then reads taken[i] without a test of its own. A short
  // reply marks nobody rather than only the first few; extra marks are ignored.
  if (taken.size() < girls.searchchoiceItem.size()) {
    eng::log_warning("the take-all reply marks {} found girls, not {}; nothing is marked", taken.size(),
                     girls.searchchoiceItem.size());
    return;
  }
  for (size_t i = 0; i < girls.searchchoiceItem.size(); ++i) {
    eng::Object* item = girls.searchchoiceItem[i].get();
    // Only "1" marks a girl as taken. An item that is gone is skipped, and the others are still
    // marked.
    if (item == nullptr || taken[i] != "1") continue;
    ui::SetLabelAt(item, "Result/failLabel", TextManager::Instance().GetString("GM_COMPLETION"));
    ui::ShowAt(item, "Result/failLabel", true);
    ui::ShowAt(item, "Result/failback", true);
    if (auto* back = item->find<eng::ui::Sprite>("Result/failback")) back->set_alpha(0.1f);
  }
  // Runs even if no girl was marked as taken, but not after a short reply, which has returned
  // above. From here the back key is tied to the screen's own close button.
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).searchChoice.get()) {
    BackKeyManager::SetBackKeyAction(screen->find("Tab/Close"));
  }
}
